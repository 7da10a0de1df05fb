// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>

namespace velt {

// What a step run did, for the sentence at its end.
struct StepTally {
    qint64 commands = 0;
    double centimetres = 0;  // driven by the FORWARDs, backwards counted too
    double seconds = 0;      // the robot's time for them
};

// "Step run finished: 12 commands, 3.2 m, 24 s".
QString StepRunFinishedText(const StepTally &tally);

// A count with its digits grouped in the user's way ("125,000,000"), also where the bare system's
// C locale would leave them ungrouped.
QString GroupedNumber(qint64 number);

// A count as the translation functions take it to choose a text's plural form
// (QCoreApplication::translate's n), for a count that may pass an int's range.
int PluralCount(qint64 count);

// A distance as a pupil reads it: "85 cm" below a metre, then "3.2 m", "2 m", "12 m", and
// "1.5 km" from a kilometre on.
QString DistanceText(double centimetres);

// A time: "2.5 s" or "3 s" below ten seconds, "24 s" below a minute, then "3 min 12 s", and "1 h 5 min"
// from an hour on.
QString DurationText(double seconds);

}  // namespace velt
