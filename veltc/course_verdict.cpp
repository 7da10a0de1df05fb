// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_verdict.h"

#include "course_check.h"
#include "course_file.h"
#include "program_check.h"
#include "robot_options.h"

#include <QCoreApplication>

namespace veltc {

// One line a target ("ALPHA reached", "ALPHA missed by 12.3 cm"), then "wall hit at LINE:COLUMN
// COMMAND" for the first crossing or "no wall hit". The preview's path decides, or with --robot
// the robot's. Exit 0 when every target is reached and no wall is hit, 1 otherwise, 2 for bad
// arguments, a bad course or a program that fails its check (printed as veltc check prints it).
int runCourse(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const RobotOptionNames names;
    names.addTo(parser);
    parser.addPositionalArgument(QStringLiteral("COURSE"), {});
    parser.addPositionalArgument(QStringLiteral("FILE"), {});
    QString problem;
    if (!parser.parse(QStringList(QStringLiteral("veltc")) + args))
        problem = parser.errorText();
    else if (parser.positionalArguments().size() != 2)
        problem = QCoreApplication::translate("veltc", "a course file and a program file expected");
    const RobotChoice choice = ReadRobotOptions(parser, names);
    if (problem.isEmpty())
        if (const QString *bad = std::get_if<QString>(&choice))
            problem = *bad;
    if (!problem.isEmpty()) {
        err << "veltc course: " << problem << "\nusage: veltc " << CourseUsage << '\n';
        return UsageError;
    }
    const auto robot = std::get<std::optional<velt::RobotPathOptions>>(choice);
    const QString courseFile = parser.positionalArguments().at(0);
    const QString file = parser.positionalArguments().at(1);

    QString courseError;
    const auto course = velt::ReadCourseFile(courseFile, &courseError);
    if (!course) {
        err << "veltc: " << courseError << (courseError.endsWith(u'\n') ? "" : "\n");
        return UsageError;
    }
    velt::CommandList list;
    velt::Checker checker(list);
    QString text;
    if (ReadAndCheck(file, checker, text, out, err))
        return UsageError;

    velt::CourseSink sink(*course, list, robot.value_or(velt::RobotPathOptions{}));
    if (!velt::RunAgainstCourse(list, sink, velt::CourseStepLimit)) {
        err << QCoreApplication::translate(
                   "veltc", "veltc course: %1 runs more than %2 steps; its path is too long to check")
                   .arg(file)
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
