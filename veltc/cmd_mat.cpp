// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command.h"

#include "floor_mat_writer.h"

namespace veltc {

namespace {

const bool registered = registerCommand({MatLine, nullptr, MatHelper});

}  // namespace

}  // namespace veltc
