// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "robot_options.h"

#include "command_list.h"

#include <QCoreApplication>
#include <limits>

namespace veltc {

// The variant's string alternative means a bad command line, while an empty optional is a good
// result meaning that no robot was asked for. A caller has to tell these two apart.
RobotChoice ReadRobotOptions(const Arguments &parser)
{
    // Without --robot the other two options have nothing to apply to, so they are refused instead
    // of being silently ignored. If both are given, the message names --calibration.
    if (!parser.isSet("robot")) {
        if (parser.isSet("calibration"))
            return QCoreApplication::translate("veltc", "--calibration needs --robot");
        if (parser.isSet("battery"))
            return QCoreApplication::translate("veltc", "--battery needs --robot");
        return std::optional<velt::RobotPathOptions>();
    }
    velt::RobotPathOptions options;
    const QString robot = parser.value("robot");
    // The comparison is exact, so Tobo1 with a capital is refused.
    if (robot == QLatin1String("tobo1"))
        options.model = velt::rcx::RobotModel::Tobo1;
    else if (robot == QLatin1String("tobo2"))
        options.model = velt::rcx::RobotModel::Tobo2;
    else
        return QCoreApplication::translate("veltc", "--robot takes tobo1 or tobo2");
    if (parser.isSet("calibration")) {
        const QStringList values = parser.value("calibration").split(u',');
        const QString problem = QCoreApplication::translate(
            "veltc", "--calibration takes four whole numbers from -32768 to 32767, A,B,C,D");
        // The count is settled before the loop indexes values. Split keeps empty parts, so
        // 50,90,32,25, with a trailing comma makes five and is refused.
        if (values.size() != int(options.calibration.size()))
            return problem;
        for (std::size_t i = 0; i < options.calibration.size(); ++i) {
            const auto value = velt::TextToInt(values[int(i)]);
            // The range is tested on the wider number, before the cast to qint16 could change it:
            // 32768 does not fit and is refused.
            if (!value || *value < std::numeric_limits<qint16>::min()
                || *value > std::numeric_limits<qint16>::max())
                return problem;
            options.calibration[i] = qint16(*value);
        }
    }
    if (parser.isSet("battery")) {
        // A brick reports up to 16 bits of millivolts; a brick on no battery runs nothing.
        const auto millivolts = velt::TextToInt(parser.value("battery"));
        if (!millivolts || *millivolts < 1 || *millivolts > 65535)
            return QCoreApplication::translate("veltc", "--battery takes millivolts from 1 to 65535");
        options.batteryMillivolts = *millivolts;
    }
    return std::optional<velt::RobotPathOptions>(options);
}

}  // namespace veltc
