// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "path_listing.h"

#include "program_check.h"
#include "robot_options.h"
#include "robot_path_sink.h"

#include <QCoreApplication>
#include <cmath>

namespace veltc {

namespace {

// Steps of the interpreter between two printings.
constexpr qint64 Slice = 65536;

// Hundredths, and no "-0.00" for a value that only rounding made negative.
QString hundredths(double value)
{
    const double rounded = std::round(value * 100) / 100;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
}

void printPoint(QTextStream &out, const velt::PathPoint &p)
{
    out << hundredths(p.x) << ' ' << hundredths(p.y) << ' ' << hundredths(p.heading) << '\n';
}

// What the window says of the robot path, for a script: the robot's time, where the paths part
// (LINE:COLUMN and the command's text) or none, and the window's sentence.
void printSummary(QTextStream &out, const velt::CommandList &list, const velt::RobotPath &path)
{
    out << "time " << QString::number(path.seconds(), 'f', 2) << '\n';
    const velt::Parting parting = path.parting();
    if (parting.responsible) {
        const velt::CommandEntry &entry = list.entry(parting.responsible->entry);
        out << "parts " << entry.line << ':' << entry.column << ' ' << parting.responsible->command << '\n';
    } else {
        out << "parts none\n";
    }
    out << velt::PartingText(path) << '\n';
}

}  // namespace

// The path of a program, one line a point: the start, then the point after each movement command,
// as "x y heading" (cm east, cm north, degrees clockwise from north). With --robot it is the path
// the robot drives with the installed resident program; without, the program's own path, as the
// preview draws it but without the rounding to pixels. A negative REPEAT count is reported as Test
// reports it; the program's own path up to it is printed first, the robot's not at all, since no
// Download sends such a program. --summary prints, for the robot, what the window says instead of
// the points.
int runPath(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const RobotOptionNames names;
    names.addTo(parser);
    const QCommandLineOption summary(QStringLiteral("summary"));
    parser.addOption(summary);
    parser.addPositionalArgument(QStringLiteral("FILE"), {});
    QString problem;
    if (!parser.parse(QStringList(QStringLiteral("veltc")) + args))
        problem = parser.errorText();
    else if (parser.positionalArguments().size() != 1)
        problem = QCoreApplication::translate("veltc", "one program file expected");
    const RobotChoice choice = ReadRobotOptions(parser, names);
    if (problem.isEmpty())
        if (const QString *bad = std::get_if<QString>(&choice))
            problem = *bad;
    if (problem.isEmpty() && parser.isSet(summary) && !parser.isSet(names.robot))
        problem = QCoreApplication::translate("veltc", "--summary needs --robot");
    if (!problem.isEmpty()) {
        err << "veltc path: " << problem << "\nusage: veltc " << PathUsage << '\n';
        return UsageError;
    }
    const auto robot = std::get<std::optional<velt::RobotPathOptions>>(choice);
    const QString file = parser.positionalArguments().first();

    velt::CommandList list;
    velt::Checker checker(list);
    QString text;
    if (const auto unreadable = ReadProgram(file, text, err))
        return *unreadable;
    const velt::TestResult result = velt::TestProgram(checker, text);
    if (result == velt::TestResult::TextRejected || (robot && result == velt::TestResult::NegativeRepeat))
        return PrintCheckError(file, text, checker, out);

    velt::RobotPathSink sink(list, robot.value_or(velt::RobotPathOptions{}));
    const bool points = !parser.isSet(summary);
    if (points)
        printPoint(out, {});
    const auto run = velt::TraceRobotPath(list, sink);
    bool more = true;
    std::vector<velt::RobotPathStep> steps;
    while (more) {
        more = run->step(Slice);
        sink.takeSteps(steps);
        for (const velt::RobotPathStep &step : steps) {
            if (points)
                printPoint(out, robot ? step.robot : step.exact);
        }
    }
    if (!points)
        printSummary(out, list, sink.path());
    if (result == velt::TestResult::NegativeRepeat)
        return PrintCheckError(file, text, checker, out);
    return Success;
}

}  // namespace veltc
