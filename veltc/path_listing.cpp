// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "path_listing.h"

#include "file_names.h"
#include "program_check.h"
#include "robot_options.h"
#include "robot_path_sink.h"

#include <QCoreApplication>
#include <QSaveFile>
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

void printPoint(QTextStream &out, const velt::PathPoint &p, bool penDown)
{
    out << hundredths(p.x) << ' ' << hundredths(p.y) << ' ' << hundredths(p.heading);
    if (!penDown)
        out << " up";
    out << '\n';
}

// What the window says of the robot path, for a script: the robot's time, where the paths part
// (LINE:COLUMN and the command's text, then the calls that led to a command of a procedure) or
// none, and the window's sentence.
void printSummary(QTextStream &out, const velt::CommandList &list, const velt::RobotPath &path)
{
    out << "time " << QString::number(path.seconds(), 'f', 2) << '\n';
    const velt::Parting parting = path.parting();
    if (parting.responsible) {
        const int number = parting.responsible->entry;
        const velt::CommandEntry &entry = list.entry(number);
        out << "parts " << entry.line << ':' << entry.column << ' ' << parting.responsible->command
            << velt::CallsOf(list, number) << '\n';
    } else {
        out << "parts none\n";
    }
    out << velt::PartingText(path) << '\n';
}

// Where the points go: standard output, or a file that replaces the old one only once every
// point is written (QSaveFile), so that a failure leaves the old file as it was.
class PointsOutput {
public:
    explicit PointsOutput(const QString &path)
        : file_(path)
    {
    }
    // False, with the reason, when the file cannot be made.
    bool open(QTextStream &standardOutput, QString &reason)
    {
        if (file_.fileName().isEmpty() || file_.fileName() == StandardStream) {
            stream_ = &standardOutput;
            return true;
        }
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Text)) {
            reason = file_.errorString();
            return false;
        }
        fileStream_.setDevice(&file_);
        stream_ = &fileStream_;
        return true;
    }
    QTextStream &stream() { return *stream_; }
    bool commit(QString &reason)
    {
        if (stream_ != &fileStream_)
            return true;
        fileStream_.flush();
        if (file_.commit())
            return true;
        reason = file_.errorString();
        return false;
    }

private:
    QSaveFile file_;
    QTextStream fileStream_;
    QTextStream *stream_ = nullptr;
};

}  // namespace

// The path of a program, one line a point: the start, then the point after each movement command,
// as "x y heading" (cm east, cm north, degrees clockwise from north) and "up" after it where the
// pen was up, on stdout or into -o FILE.
// With --robot it is the path the robot drives with the installed resident program; without, the
// program's own path, as the preview draws it but without the rounding to pixels. A negative
// REPEAT count is reported as Test reports it; the program's own path up to it is printed first,
// the robot's not at all, since no Download sends such a program. --summary prints, for the
// robot, what the window says instead of the points.
int runPath(const QStringList &arguments, QTextStream &standardOutput, QTextStream &err)
{
    const Arguments args(PathLine(), arguments);
    if (!args.valid(err))
        return UsageError;
    const RobotChoice choice = ReadRobotOptions(args);
    if (const QString *bad = std::get_if<QString>(&choice))
        return args.refuse(*bad, err);
    if (args.isSet("summary") && !args.isSet("robot"))
        return args.refuse(QCoreApplication::translate("veltc", "--summary needs --robot"), err);
    const QString file = args.positional().first();
    const QString output = args.value("o");
    if (const QString refused = RefusedOutput({{QStringLiteral("-o"), output}}, {file}); !refused.isEmpty())
        return args.refuse(refused, err);
    const auto robot = std::get<std::optional<velt::RobotPathOptions>>(choice);

    velt::CommandList list;
    velt::Checker checker(list);
    checker.setLevel(args.level());
    QString text;
    if (const auto unreadable = ReadProgram(file, text, err))
        return *unreadable;
    const velt::TestResult result = velt::TestProgram(checker, text);
    if (result == velt::TestResult::TextRejected || (robot && result == velt::TestResult::NegativeRepeat))
        return PrintCheckError(file, text, checker, err);

    PointsOutput points(output);
    QString reason;
    if (!points.open(standardOutput, reason)) {
        err << QCoreApplication::translate("veltc", "veltc: cannot write %1: %2")
                   .arg(ShownFileName(output), reason)
            << '\n';
        return UsageError;
    }
    QTextStream &out = points.stream();
    velt::RobotPathSink sink(list, robot.value_or(velt::RobotPathOptions{}));
    const bool listPoints = !args.isSet("summary");
    if (listPoints)
        printPoint(out, {}, true);
    const auto run = velt::TraceRobotPath(list, sink);
    bool more = true;
    std::vector<velt::RobotPathStep> steps;
    while (more) {
        more = run->step(Slice);
        sink.takeSteps(steps);
        for (const velt::RobotPathStep &step : steps) {
            if (listPoints)
                printPoint(out, robot ? step.robot : step.exact,
                           robot ? step.robotPenDown : step.exactPenDown);
        }
    }
    if (!listPoints)
        printSummary(out, list, sink.path());
    if (!points.commit(reason)) {
        err << QCoreApplication::translate("veltc", "veltc: cannot write %1: %2")
                   .arg(ShownFileName(output), reason)
            << '\n';
        return UsageError;
    }
    if (result == velt::TestResult::NegativeRepeat)
        return PrintCheckError(file, text, checker, err);
    return Success;
}

}  // namespace veltc
