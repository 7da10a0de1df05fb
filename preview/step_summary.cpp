// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "step_summary.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velt {

namespace {

// lupdate files a free function's tr() under its namespace: the same context here.
QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("velt", text, disambiguation, n);
}

// The user's locale with its grouping of digits, whatever the bare system's locale.
QLocale GroupingLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale;
}

// Digits grouped and the decimal point in the user's way.
QString Number(double value, int decimals)
{
    return GroupingLocale().toString(value, 'f', decimals);
}

// One decimal for a small value, none from ten on, nor for a whole one: "3.2", "2", "12".
QString Rounded(double value)
{
    const double tenths = std::round(value * 10) / 10;
    if (tenths >= 10)
        return Number(std::round(value), 0);
    return Number(tenths, tenths == std::round(tenths) ? 0 : 1);
}

}  // namespace

QString GroupedNumber(qint64 number)
{
    return GroupingLocale().toString(number);
}

int PluralCount(qint64 count)
{
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

QString DistanceText(double centimetres)
{
    if (std::round(centimetres) < 100)
        return tr("%1 cm").arg(Number(std::round(centimetres), 0));
    if (centimetres < 100000)
        return tr("%1 m").arg(Rounded(centimetres / 100));
    return tr("%1 km").arg(Rounded(centimetres / 100000));
}

QString DurationText(double seconds)
{
    if (std::round(seconds * 10) / 10 < 10)
        return tr("%1 s").arg(Rounded(seconds));
    const qint64 whole = qint64(std::llround(seconds));
    if (whole < 60)
        return tr("%1 s").arg(whole);
    if (whole < 3600)
        return tr("%1 min %2 s").arg(whole / 60).arg(whole % 60);
    const qint64 hours = whole / 3600;
    return tr("%1 h %2 min").arg(Number(double(hours), 0)).arg((whole % 3600) / 60);
}

QString StepRunFinishedText(const StepTally &tally)
{
    const QString commands =
        tr("%1 command(s)", nullptr, PluralCount(tally.commands)).arg(GroupedNumber(tally.commands));
    return tr("Step run finished: %1, %2, %3")
        .arg(commands, DistanceText(tally.centimetres), DurationText(tally.seconds));
}

}  // namespace velt
