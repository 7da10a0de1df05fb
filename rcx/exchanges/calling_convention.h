// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QtGlobal>

#include <array>

namespace velt::rcx {

// How a downloaded task and the resident programs meet on the brick: which variable carries what
// and which subroutine does what. The brick's variables are 16-bit signed.

inline constexpr qint16 ArgumentVariable = 0;       // the argument of a call
inline constexpr qint16 DriveTimeVariable = 2;      // Tobo 1: hundredths of a second for 10 cm
inline constexpr qint16 TurnTimeVariable = 3;       // Tobo 1: hundredths of a second for 90 degrees
inline constexpr qint16 DriveImpulsesVariable = 4;  // Tobo 2: sensor impulses for 10 cm
inline constexpr qint16 TurnImpulsesVariable = 5;   // Tobo 2: sensor impulses for 90 degrees
inline constexpr qint16 RotationCountVariable = 6;  // Tobo 2: impulses counted in the move so far
inline constexpr qint16 HeadingVariable = 7;        // degrees clockwise from north, 0..360
inline constexpr qint16 DirectionTurnVariable = 8;  // a DIRECTION's turn, then its time or impulses

// The four calibration values in the order of the parameters dialog: variables 2 to 5.
inline constexpr std::array<qint16, 4> CalibrationVariables{DriveTimeVariable, TurnTimeVariable,
                                                            DriveImpulsesVariable, TurnImpulsesVariable};

// Tobo 2's rotation sensor, on input 1 (index 0): its main task sets the input's kind, which a
// downloaded task reads to tell the model.
inline constexpr qint16 RotationInput = 0;

inline constexpr qint16 MainTask = 0;        // a resident program's, started by Run
inline constexpr qint16 DownloadedTask = 1;  // Download's (the install's sample until then)

// The pen, on output B (the free output of both robots): the downloaded task lifts and lowers it
// itself, so that the resident programs stay as they are. Lowering runs motor B forwards for
// PenRunHundredths, lifting runs it in reverse as long, against the arm's stops (the run is twice
// what the arm needs at this power, so that a weaker battery or a stiffer arm still gets there;
// a run against a stop only holds the arm there). A task whose program lifts or lowers the pen
// sets B's power and lowers the pen first, since every program starts with the pen down, however
// the last one left it.
inline constexpr char PenOutput[] = "1";
inline constexpr qint16 PenPower = 3;           // half power, as the wheels run: 0 to 7
inline constexpr qint16 PenRunHundredths = 25;  // 0.25 s each way

namespace Subroutine {
inline constexpr qint16 Forward = 0;
inline constexpr qint16 Left = 1;
inline constexpr qint16 Right = 2;
inline constexpr qint16 Mission = 3;  // installed by neither resident program
inline constexpr qint16 Direction = 4;
}  // namespace Subroutine

// The subroutines an install stores beside its main task.
inline constexpr std::array<qint16, 4> MainProgramSubroutines{Subroutine::Forward, Subroutine::Left,
                                                              Subroutine::Right, Subroutine::Direction};

}  // namespace velt::rcx
