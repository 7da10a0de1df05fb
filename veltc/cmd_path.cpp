// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command.h"

#include "path_listing.h"

namespace veltc {

namespace {

const bool registered = registerCommand({PathLine, nullptr, PathHelper});

}  // namespace

}  // namespace veltc
