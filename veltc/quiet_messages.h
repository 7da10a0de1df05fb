// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

namespace veltc {

// veltc speaks for itself on stdout and stderr; Qt's own notes (a missing XDG_RUNTIME_DIR, font
// lookups, platform plugins) would only confuse a teacher's script reading its output. A fatal
// message is still printed before the program ends.
void KeepQtQuiet();

}  // namespace veltc
