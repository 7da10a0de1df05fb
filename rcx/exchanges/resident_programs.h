// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "brick_operations.h"
#include "parameters.h"

namespace velt::rcx {

// The two robots: Tobo 1 measures its moves by time, Tobo 2 by the impulses of a rotation sensor
// on the first input. Both drive with motors on outputs A and C.
enum class RobotModel { Tobo1, Tobo2 };

// The calibration that each install sets for its model (variables 2 to 5, in the order of
// Calibration): 50 and 90 hundredths of a second, 32 and 25 impulses.
inline constexpr Calibration InstalledCalibration{50, 90, 32, 25};

// An install after a successful probe: the model's two calibration variables and the heading are
// set at once (they are the brick's, not the slot's), then the slot (0..4) receives task 0,
// subroutines 0, 1, 2 and 4 and the sample task 1, each handed over for transfer as it closes.
// Every piece is issued whatever the brick answers. False when the brick did not confirm one of
// the three settings: that is a failed transfer like any other (a Tobo 1 whose drive time stayed 0
// drives 0 cm for every FORWARD), which the caller reports as "Communicationproblem".
bool RecordInstall(BrickOperations &brick, RobotModel model, qint16 slot);

// The pieces that an install hands over for transfer, so the transfers' reports it will have.
inline constexpr int InstalledPieceCount = 6;

}  // namespace velt::rcx
