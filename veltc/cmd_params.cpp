// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_session.h"

#include "parameters.h"

#include <QCoreApplication>

namespace veltc {

namespace {

// The four values of --set, each read by the rule of the parameters dialog.
std::optional<velt::rcx::Calibration> ParseSet(const QString &text, QTextStream &err)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) {
        err << QCoreApplication::translate("veltc", "veltc: --set takes four values: A,B,C,D") << '\n';
        return std::nullopt;
    }
    velt::rcx::Calibration values{};
    for (int i = 0; i < 4; ++i) {
        const velt::rcx::CalibrationInput input = velt::rcx::ReadCalibrationInput(parts[i]);
        if (!input.value) {
            err << "veltc: --set: \"" << parts[i] << "\" " << input.error << '\n';
            return std::nullopt;
        }
        values[i] = *input.value;
    }
    return values;
}

// The parameters dialog without the window: writes the calibration when asked, then prints the
// values the brick holds in variables 2 to 5, one "V2 = 50" line each.
int runParams(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Arguments args(ParamsLine(), arguments);
    if (!args.valid(err))
        return UsageError;
    std::optional<velt::rcx::Calibration> toWrite;
    if (args.isSet("set")) {
        toWrite = ParseSet(args.value("set"), err);
        if (!toWrite)
            return UsageError;
    }
    BrickSession session(err);
    if (!session.probe())
        return Failure;
    velt::rcx::TSpirit &spirit = session.spirit();
    if (toWrite && !velt::rcx::WriteCalibration(spirit, *toWrite)) {
        session.communicationProblem();
        return Failure;
    }
    const auto values = velt::rcx::ReadCalibration(spirit);
    if (!values) {
        session.communicationProblem();
        return Failure;
    }
    for (std::size_t i = 0; i < values->size(); ++i)
        out << 'V' << velt::rcx::CalibrationVariables[i] << " = " << (*values)[i] << '\n';
    return Success;
}

const bool registered = registerCommand({ParamsLine, runParams});

}  // namespace

}  // namespace veltc
