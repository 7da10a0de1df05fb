// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_verdict.h"

#include "course_input.h"
#include "program_check.h"
#include "robot_options.h"

#include "course_check.h"

#include <QCoreApplication>

namespace veltc {

// One line a target ("ALPHA reached", "ALPHA missed by 12.3 cm"), then "wall hit at LINE:COLUMN
// COMMAND" for the first crossing or "no wall hit". The preview's path decides, or with --robot
// the robot's. Exit 0 when every target is reached and no wall is hit, 1 otherwise, 2 for bad
// arguments, a bad course or a program that fails its check (printed as veltc check prints it).
int runCourse(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Arguments args(CourseLine(), arguments);
    if (!args.valid(err))
        return UsageError;
    const RobotChoice choice = ReadRobotOptions(args);
    if (const QString *bad = std::get_if<QString>(&choice))
        return args.refuse(*bad, err);
    const auto robot = std::get<std::optional<velt::RobotPathOptions>>(choice);
    const QString courseFile = args.positional().at(0);
    const QString file = args.positional().at(1);

    const auto course = ReadCourse(courseFile, err);
    if (!course)
        return UsageError;
    velt::CommandList list;
    velt::Checker checker(list);
    checker.setLevel(args.level());
    QString text;
    if (ReadAndCheck(file, checker, text, err))
        return UsageError;

    velt::CourseSink sink(*course, list, robot.value_or(velt::RobotPathOptions{}));
    if (!velt::RunAgainstCourse(list, sink, velt::CourseStepLimit)) {
        err << QCoreApplication::translate(
                   "veltc", "veltc course: %1 runs more than %2 steps; its path is too long to check")
                   .arg(ProgramName(file))
                   .arg(velt::CourseStepLimit)
            << '\n';
        return Failure;
    }
    const velt::CourseOutcome &outcome = robot ? sink.robot() : sink.preview();
    for (const velt::TargetOutcome &target : outcome.targets)
        out << velt::TargetText(target) << '\n';
    const QString place =
        outcome.wallHit ? velt::CommandPlaceText(text, checker, outcome.wallHit->entry) : QString();
    out << velt::WallText(outcome.wallHit, place) << '\n';
    return outcome.passed() ? Success : Failure;
}

}  // namespace veltc
