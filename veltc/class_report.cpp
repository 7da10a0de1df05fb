// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "class_report.h"

#include "course_input.h"
#include "file_names.h"
#include "program_check.h"
#include "report_picture.h"
#include "report_table.h"
#include "robot_options.h"

#include "course_check.h"
#include "course_picture.h"
#include "file_save.h"
#include "printable_text.h"
#include "robot_path_picture.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <thread>

namespace veltc {

namespace {

// lupdate files a free function's tr() under its namespace: the same context here.
QString tr(const char *text, const char *comment = nullptr, int n = -1)
{
    return QCoreApplication::translate("veltc", text, comment, n);
}

// The picture: the whole bitmap, the start point where the floor fits, the zoom that shows most.
constexpr QSize PictureArea = velt::Surface::BitmapSize;
constexpr int PictureCells = velt::Surface::MostCellsAcross;

struct ReportOptions {
    QStringList files;
    QString page;   // the HTML page's file, "-" for stdout, empty for none
    QString table;  // the CSV table's file, "-" for stdout, empty for none
    std::optional<velt::Course> course;
    QString courseFile;
    velt::RobotPathOptions robot;
    velt::LanguageLevel level = velt::LowestLevel;
    bool quiet = false;
};

ProgramResult judge(const QString &file, const ReportOptions &options)
{
    ProgramResult result;
    result.file = file == StandardStream ? ProgramName(file) : ShownFileName(QFileInfo(file).fileName());
    velt::CommandList list;
    velt::Checker checker(list);
    checker.setLevel(options.level);
    QString text;
    QString fault;
    QTextStream faultStream(&fault);
    if (ReadAndCheck(file, checker, text, faultStream)) {
        faultStream.flush();
        result.fault = fault.trimmed();
        return result;
    }

    const velt::Course course = options.course.value_or(velt::Course{});
    velt::Surface surface;
    surface.paint(PictureArea);
    while (surface.CellsAcross() < PictureCells)
        surface.zoomOut();
    if (options.course) {
        surface.moveStart(velt::StartShowingFloor(surface, course));
        // Its drives until touch end where the robot's bumper meets the course's walls.
        surface.setTouchFloor(
            std::make_shared<velt::CourseTouchFloor>(course, velt::RobotOf(options.robot.model).bumper));
    }
    const auto drawing = velt::DrawPath(surface, list);
    if (options.course)
        velt::DrawCourse(surface, course);
    drawing->step(velt::CourseStepLimit);
    velt::CourseSink sink(course, list, options.robot, true);
    velt::RobotPathPicture robotPicture(surface);
    // The robot's steps drawn a slice at a time, so a long path is never held whole.
    const bool complete = velt::RunAgainstCourse(list, sink, velt::CourseStepLimit,
                                                 [&] { robotPicture.draw(sink.takeSteps()); });
    result.picture = ReportPicture(surface.image());
    result.seconds = sink.robotPath().seconds();
    result.robotTime = velt::RobotName(options.robot.model) + QStringLiteral(", ")
                     + velt::RobotTimeText(sink.robotPath().seconds());
    if (!complete) {
        result.fault = tr("The path is too long to check");
        return result;
    }
    if (!options.course)
        return result;
    result.targetCount = int(sink.robot().targets.size());
    for (const velt::TargetOutcome &target : sink.robot().targets) {
        result.targets << velt::TargetText(target);
        result.reached += target.reached() ? 1 : 0;
    }
    const auto &hit = sink.robot().wallHit;
    result.wall = velt::WallText(hit, hit ? velt::CommandPlaceText(text, checker, hit->entry) : QString());
    result.passed = sink.robot().passed();
    return result;
}

// Every program judged, on every core the machine has: each picture is drawn into an image of its
// own, and each result lands in its program's place whatever order the programs finish in.
std::vector<ProgramResult> judgeAll(const QStringList &files, const ReportOptions &options)
{
    std::vector<ProgramResult> results(std::size_t(files.size()));
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < results.size(); i = next++)
            results[i] = judge(files[qsizetype(i)], options);
    };
    const std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, results.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
    return results;
}

// What the page is about: the course's name (its name line, else its file's name) or the class,
// the date, and the robot with its calibration and battery.
ReportTitle titleOf(const ReportOptions &options)
{
    const QLocale locale;
    ReportTitle title;
    if (options.course)
        title.heading = !options.course->name.isEmpty()
                          ? velt::PrintableText(options.course->name)
                          : ShownFileName(QFileInfo(options.courseFile).completeBaseName());
    else
        title.heading = tr("The class's programs");
    QStringList calibration;
    for (const qint16 value : options.robot.calibration)
        calibration << locale.toString(value);
    title.about = tr("%1, %2, calibration %3, battery %4 V")
                      .arg(locale.toString(QDate::currentDate(), QLocale::LongFormat),
                           velt::RobotName(options.robot.model), calibration.join(QStringLiteral(", ")),
                           locale.toString(options.robot.batteryMillivolts / 1000.0, 'f', 1));
    title.withCourse = options.course.has_value();
    return title;
}

// The options, or nothing when they were refused (told on err).
std::optional<ReportOptions> parse(const Arguments &args, QTextStream &err)
{
    if (!args.valid(err))
        return std::nullopt;
    const auto refuse = [&](const QString &problem) {
        args.refuse(problem, err);
        return std::nullopt;
    };
    const RobotChoice robot = ReadRobotOptions(args);
    if (const QString *problem = std::get_if<QString>(&robot))
        return refuse(*problem);
    ReportOptions options;
    options.files = args.positional();
    options.quiet = args.isSet("q");
    options.level = args.level();
    options.robot = std::get<std::optional<velt::RobotPathOptions>>(robot).value_or(velt::RobotPathOptions{});
    const OutputFile page{QStringLiteral("-o"), args.value("o")};
    const OutputFile table{QStringLiteral("--csv"), args.value("csv")};
    if (page.path.isEmpty() && table.path.isEmpty())
        return refuse(tr("-o REPORT.html or --csv TABLE.csv is missing"));
    // A page's name says what it holds: the HTML page, or the table alone.
    const bool pageIsTable = page.path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    if (page.path == StandardStream && table.path == StandardStream)
        return refuse(tr("-o - and --csv - both name standard output"));
    if (pageIsTable && !table.path.isEmpty())
        return refuse(tr("-o names a table already: no --csv with it"));
    QStringList inputs = options.files;
    if (args.isSet("course"))
        inputs << args.value("course");
    std::vector<OutputFile> outputs;
    for (const OutputFile &output : {page, table}) {
        if (!output.path.isEmpty())
            outputs.push_back(output);
    }
    if (const QString refused = RefusedOutput(outputs, inputs); !refused.isEmpty())
        return refuse(refused);
    const QStringList pageEndings{QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("csv")};
    for (const QString &refused :
         {RefusedExtension(page, pageEndings), RefusedExtension(table, {QStringLiteral("csv")})}) {
        if (!refused.isEmpty())
            return refuse(refused);
    }
    options.page = pageIsTable ? QString() : page.path;
    options.table = pageIsTable ? page.path : table.path;
    if (args.isSet("course")) {
        options.courseFile = args.value("course");
        options.course = ReadCourse(options.courseFile, err);
        if (!options.course)
            return std::nullopt;
    }
    return options;
}

// Writes bytes to the file or to stdout ("-"); false when that failed (told on err).
bool write(const QString &path, const QByteArray &bytes, QTextStream &out, QTextStream &err)
{
    if (path == StandardStream) {
        out.flush();
        QFile standardOutput;
        if (standardOutput.open(stdout, QIODevice::WriteOnly) && standardOutput.write(bytes) == bytes.size()
            && standardOutput.flush())
            return true;
        err << tr("veltc: cannot write %1: %2").arg(QStringLiteral("<stdout>"), standardOutput.errorString())
            << '\n';
        return false;
    }
    const velt::FileSave saved = velt::SaveFile(path, bytes);
    if (!saved.ok)
        err << tr("veltc: cannot write %1: %2").arg(ShownFileName(path), saved.reason) << '\n';
    return saved.ok;
}

}  // namespace

// One HTML page for a class: a summary table, then each program (sorted by file name) with its
// check's result, its picture with the robot's path over the preview's (and the course under
// both), the robot's time and, against a course, the targets and the wall as the robot's path
// meets them. Pictures are embedded, so the one file can be mailed or opened anywhere. A program
// that fails its check or cannot be read is shown with its message; the report is still written.
// The same table can be written for a spreadsheet (--csv, or -o NAME.csv).
int runReport(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Arguments args(ReportLine(), arguments);
    const auto parsed = parse(args, err);
    if (!parsed)
        return UsageError;
    const ReportOptions &options = *parsed;
    QStringList files = options.files;
    std::stable_sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).fileName() < QFileInfo(b).fileName();
    });
    const std::vector<ProgramResult> results = judgeAll(files, options);

    const ReportTitle title = titleOf(options);
    if (!options.page.isEmpty() && !write(options.page, ReportPage(title, results).toUtf8(), out, err))
        return UsageError;
    if (!options.table.isEmpty() && !write(options.table, ReportTable(title, results), out, err))
        return UsageError;
    if (options.quiet)
        return Success;
    const int faulty = int(std::count_if(results.begin(), results.end(),
                                         [](const ProgramResult &r) { return !r.fault.isEmpty(); }));
    // What was written, where no data goes: on stderr when stdout carries a page or a table.
    const bool toStdout = options.page == StandardStream || options.table == StandardStream;
    const QString written = !options.page.isEmpty() && options.page != StandardStream ? options.page
                          : !options.table.isEmpty() && options.table != StandardStream
                              ? options.table
                              : QStringLiteral("<stdout>");
    (toStdout ? err : out) << tr("%1: %Ln program(s)", "", int(results.size()))
                                  .arg(written == QLatin1String("<stdout>") ? written
                                                                            : ShownFileName(written))
                           << tr(", %Ln faulty", "", faulty) << '\n';
    return Success;
}

}  // namespace veltc
