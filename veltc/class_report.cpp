// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "class_report.h"

#include "check_report.h"
#include "course_check.h"
#include "course_file.h"
#include "course_picture.h"
#include "file_save.h"
#include "program_check.h"
#include "robot_options.h"
#include "robot_path_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace veltc {

namespace {

// lupdate files a free function's tr() under its namespace: the same context here.
QString tr(const char *text)
{
    return QCoreApplication::translate("veltc", text);
}

// The picture: the whole bitmap, the start point where the floor fits, the zoom that shows most.
constexpr QSize PictureArea = velt::Surface::BitmapSize;
constexpr int PictureCells = velt::Surface::MostCellsAcross;

struct ReportOptions {
    QStringList files;
    QString output;
    std::optional<velt::Course> course;
    velt::RobotPathOptions robot;
};

// What one program came to.
struct ProgramResult {
    QString file;
    QString fault;    // the check's message as veltc check prints it, or why it could not be read
    QString picture;  // PNG, base64
    QString robotTime;
    QStringList targets;  // "ALPHA reached", ...
    int reached = 0;      // of the targets
    QString wall;         // "wall hit at 3:1 FORWARD 50", "no wall hit"; empty without a course
    bool passed = false;  // against the course: every target, no wall
};

QString pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

ProgramResult judge(const QString &file, const ReportOptions &options)
{
    ProgramResult result{QFileInfo(file).fileName(), {}, {}, {}, {}, 0, {}, false};
    velt::CommandList list;
    velt::Checker checker(list);
    QString text;
    QString diagnostics;
    QString fault;
    QTextStream diagnosticsStream(&diagnostics);
    QTextStream faultStream(&fault);
    if (ReadAndCheck(file, checker, text, faultStream, diagnosticsStream)) {
        diagnosticsStream.flush();
        faultStream.flush();
        result.fault = (fault + diagnostics).trimmed();
        return result;
    }

    const velt::Course course = options.course.value_or(velt::Course{});
    velt::Surface surface;
    surface.paint(PictureArea);
    while (surface.CellsAcross() < PictureCells)
        surface.zoomOut();
    if (options.course)
        surface.moveStart(velt::StartShowingFloor(surface, course));
    const auto drawing = velt::DrawPath(surface, list);
    if (options.course)
        velt::DrawCourse(surface, course);
    drawing->step(velt::CourseStepLimit);
    velt::CourseSink sink(course, list, options.robot, true);
    velt::RobotPathPicture robotPicture(surface);
    // The robot's steps drawn a slice at a time, so a long path is never held whole.
    const bool complete = velt::RunAgainstCourse(list, sink, velt::CourseStepLimit,
                                                 [&] { robotPicture.draw(sink.takeSteps()); });
    result.picture = pngOf(surface.image());
    result.robotTime = velt::RobotName(options.robot.model) + QStringLiteral(", ")
                     + velt::RobotTimeText(sink.robotPath().seconds());
    if (!complete) {
        result.fault = tr("The path is too long to check");
        return result;
    }
    if (!options.course)
        return result;
    for (const velt::TargetOutcome &target : sink.robot().targets) {
        result.targets << velt::TargetText(target);
        result.reached += target.reached() ? 1 : 0;
    }
    const auto &hit = sink.robot().wallHit;
    result.wall = velt::WallText(hit, hit ? velt::CommandPlaceText(text, checker, hit->entry) : QString());
    result.passed = sink.robot().passed();
    return result;
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString summaryRow(const ProgramResult &result, int index, bool withCourse)
{
    QString row =
        QStringLiteral("<tr><td><a href=\"#p%1\">%2</a></td><td>%3</td>")
            .arg(index)
            .arg(escaped(result.file),
                 result.fault.isEmpty() ? tr("passed") : escaped(result.fault.section(u'\n', 0, 0)));
    row += QStringLiteral("<td>%1</td>").arg(escaped(result.robotTime));
    if (withCourse) {
        row += QStringLiteral("<td>%1</td><td>%2</td><td>%3</td>")
                   .arg(result.fault.isEmpty() ? tr("%1 of %2").arg(result.reached).arg(result.targets.size())
                                               : QString(),
                        escaped(result.wall),
                        result.fault.isEmpty() ? (result.passed ? tr("yes") : tr("no")) : QString());
    }
    return row + QStringLiteral("</tr>\n");
}

QString programSection(const ProgramResult &result, int index)
{
    QString section =
        QStringLiteral("<section id=\"p%1\">\n<h2>%2</h2>\n").arg(index).arg(escaped(result.file));
    if (!result.fault.isEmpty())
        section += QStringLiteral("<pre class=\"fault\">%1</pre>\n").arg(escaped(result.fault));
    if (!result.picture.isEmpty())
        section += QStringLiteral("<img alt=\"%1\" src=\"data:image/png;base64,%2\">\n")
                       .arg(escaped(tr("The path of %1").arg(result.file)), result.picture);
    if (!result.robotTime.isEmpty())
        section += QStringLiteral("<p>%1</p>\n").arg(escaped(result.robotTime));
    if (!result.wall.isEmpty()) {
        section += QStringLiteral("<ul>\n");
        for (const QString &line : result.targets + QStringList{result.wall})
            section += QStringLiteral("<li>%1</li>\n").arg(escaped(line));
        section += QStringLiteral("</ul>\n");
    }
    return section + QStringLiteral("</section>\n");
}

QString page(const std::vector<ProgramResult> &results, const ReportOptions &options)
{
    const bool withCourse = options.course.has_value();
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                       "<style>table{border-collapse:collapse}td,th{border:1px solid #888;padding:2px 6px}"
                       ".fault{color:#a00}img{border:1px solid #888}</style>\n</head>\n<body>\n<h1>%1</h1>\n")
            .arg(escaped(tr("The class's programs")));
    html += QStringLiteral("<table>\n<tr><th>%1</th><th>%2</th><th>%3</th>")
                .arg(tr("Program"), tr("Check"), tr("Robot's time"));
    if (withCourse)
        html += QStringLiteral("<th>%1</th><th>%2</th><th>%3</th>")
                    .arg(tr("Targets reached"), tr("Walls"), tr("Done"));
    html += QStringLiteral("</tr>\n");
    for (std::size_t i = 0; i < results.size(); ++i)
        html += summaryRow(results[i], int(i + 1), withCourse);
    html += QStringLiteral("</table>\n");
    for (std::size_t i = 0; i < results.size(); ++i)
        html += programSection(results[i], int(i + 1));
    return html + QStringLiteral("</body>\n</html>\n");
}

std::variant<ReportOptions, QString> parse(const QStringList &args, QTextStream &err, int &status)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringLiteral("o"), {}, QStringLiteral("REPORT.html"));
    const QCommandLineOption course(QStringLiteral("course"), {}, QStringLiteral("COURSE"));
    parser.addOptions({output, course});
    const RobotOptionNames robotNames;
    robotNames.addTo(parser);
    parser.addPositionalArgument(QStringLiteral("FILE"), {});
    if (!parser.parse(QStringList(QStringLiteral("veltc")) + args))
        return parser.errorText();
    if (parser.positionalArguments().isEmpty())
        return tr("one program file or more expected");
    if (!parser.isSet(output))
        return tr("-o REPORT.html is missing");
    const RobotChoice robot = ReadRobotOptions(parser, robotNames);
    if (const QString *problem = std::get_if<QString>(&robot))
        return *problem;

    ReportOptions options;
    options.files = parser.positionalArguments();
    options.output = parser.value(output);
    options.robot = std::get<std::optional<velt::RobotPathOptions>>(robot).value_or(velt::RobotPathOptions{});
    if (parser.isSet(course)) {
        QString courseError;
        options.course = velt::ReadCourseFile(parser.value(course), &courseError);
        if (!options.course) {
            err << "veltc: " << courseError << (courseError.endsWith(u'\n') ? "" : "\n");
            status = UsageError;
            return QString();
        }
    }
    return options;
}

}  // namespace

// One HTML page for a class: a summary table, then each program (sorted by file name) with its
// check's result, its picture with the robot's path over the preview's (and the course under
// both), the robot's time and, against a course, the targets and the wall as the robot's path
// meets them. Pictures are embedded, so the one file can be mailed or opened anywhere. A program
// that fails its check or cannot be read is shown with its message; the report is still written.
int runReport(const QStringList &args, QTextStream &out, QTextStream &err)
{
    int status = Success;
    const auto parsed = parse(args, err, status);
    if (status != Success)
        return status;
    if (const QString *problem = std::get_if<QString>(&parsed)) {
        err << "veltc report: " << *problem << "\nusage: veltc " << ReportUsage << '\n';
        return UsageError;
    }
    const ReportOptions &options = std::get<ReportOptions>(parsed);
    QStringList files = options.files;
    std::stable_sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).fileName() < QFileInfo(b).fileName();
    });
    std::vector<ProgramResult> results;
    for (const QString &file : files)
        results.push_back(judge(file, options));

    const velt::FileSave saved = velt::SaveFile(options.output, page(results, options).toUtf8());
    if (!saved.ok) {
        err << tr("veltc: cannot write %1: %2").arg(options.output, saved.reason) << '\n';
        return UsageError;
    }
    const auto faulty = std::count_if(results.begin(), results.end(),
                                      [](const ProgramResult &r) { return !r.fault.isEmpty(); });
    out << options.output << ": " << results.size() << " programs, " << faulty << " faulty\n";
    return Success;
}

}  // namespace veltc
