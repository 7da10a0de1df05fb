// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>

class QWidget;

namespace velt::rcx {

// The pupil's answer to a Download into a slot without a main program.
enum class SlotAnswer { InstallTobo1, InstallTobo2, DownloadAnyway, Cancel };

// Asks over the window, with the slot's warning (SlotWarning) as the box's text: install Tobo 1
// or Tobo 2 into the slot first, download anyway, or cancel (also Escape and the close box).
SlotAnswer AskAboutSlot(QWidget *window, const QString &warning);

}  // namespace velt::rcx
