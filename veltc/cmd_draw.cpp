// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command.h"

#include "draw_picture.h"

namespace veltc {

namespace {

const bool registered = registerCommand({DrawLine, nullptr, DrawHelper});

}  // namespace

}  // namespace veltc
