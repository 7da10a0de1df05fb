// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "draw_picture.h"

#include "checker.h"
#include "file_names.h"
#include "file_save.h"
#include "path_drawing.h"
#include "picture_fit.h"
#include "program_check.h"
#include "robot_options.h"
#include "robot_path_picture.h"
#include "robot_path_sink.h"
#include "surface.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>
#include <variant>

namespace veltc {

namespace {

// Far beyond any classroom program, yet reached within seconds: three nested REPEAT 32767 would
// otherwise draw for days. A move is one command carried out or one repetition begun.
constexpr qint64 DefaultMaxMoves = 1'000'000'000;

struct DrawOptions {
    QString file;
    QString output;
    int cells = 10;
    int gridItem = 0;                             // of the grid dialog: 10 cm, 100 cm, 10 m
    std::optional<QPoint> start;                  // pixels; the default start point when not given
    bool fit = false;                             // grid, zoom and start chosen to show the whole path
    QSize area = QSize(228, 294);                 // of the image control at start-up
    std::optional<velt::RobotPathOptions> robot;  // drawn over the preview's path when given
    qint64 maxMoves = DefaultMaxMoves;
};

std::optional<QPoint> parsePoint(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(-?\\d{1,6}),(-?\\d{1,6})$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

std::optional<QSize> parseArea(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1)
        return std::nullopt;
    return size;
}

// The picture's formats, by the output's name.
const QStringList PictureExtensions = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                       QStringLiteral("bmp")};

// The options, or an error message.
std::variant<DrawOptions, QString> parse(const Arguments &parser)
{
    DrawOptions options;
    options.fit = parser.isSet("fit");
    if (options.fit && (parser.isSet("cells") || parser.isSet("grid") || parser.isSet("start")))
        return QCoreApplication::translate("veltc", "--fit chooses the cells, the grid and the start itself");
    options.file = parser.positional().first();
    options.output = parser.value("o");
    // The picture would replace the program: by its name, a link or another path to it.
    const OutputFile output{QStringLiteral("-o"), options.output};
    for (const QString &refused :
         {RefusedOutput({output}, {options.file}), RefusedExtension(output, PictureExtensions)}) {
        if (!refused.isEmpty())
            return refused;
    }
    if (parser.isSet("cells")) {
        bool ok = false;
        options.cells = parser.value("cells").toInt(&ok);
        if (!ok || options.cells < velt::Surface::FewestCellsAcross
            || options.cells > velt::Surface::MostCellsAcross
            || options.cells % velt::Surface::CellsAcrossStep != 0)
            return QCoreApplication::translate("veltc", "--cells takes a multiple of %1 from %2 to %3")
                .arg(velt::Surface::CellsAcrossStep)
                .arg(velt::Surface::FewestCellsAcross)
                .arg(velt::Surface::MostCellsAcross);
    }
    if (parser.isSet("grid")) {
        const QStringList units = {QStringLiteral("10cm"), QStringLiteral("100cm"), QStringLiteral("10m")};
        options.gridItem = int(units.indexOf(parser.value("grid")));
        if (options.gridItem < 0)
            return QCoreApplication::translate("veltc", "--grid takes 10cm, 100cm or 10m");
    }
    if (parser.isSet("start")) {
        options.start = parsePoint(parser.value("start"));
        if (!options.start)
            return QCoreApplication::translate("veltc", "--start takes X,Y in pixels");
    }
    if (parser.isSet("area")) {
        const auto size = parseArea(parser.value("area"));
        if (!size)
            return QCoreApplication::translate("veltc", "--area takes WxH in pixels, such as 228x294");
        options.area = *size;
    }
    if (parser.isSet("max-moves")) {
        bool ok = false;
        options.maxMoves = parser.value("max-moves").toLongLong(&ok);
        if (!ok || options.maxMoves < 1)
            return QCoreApplication::translate("veltc", "--max-moves takes a number of 1 or more");
    }
    const RobotChoice robot = ReadRobotOptions(parser);
    if (const QString *problem = std::get_if<QString>(&robot))
        return *problem;
    options.robot = std::get<std::optional<velt::RobotPathOptions>>(robot);
    return options;
}

// Runs the drawing for at most maxMoves moves; false when it had to stop before its end.
bool drawWithin(velt::PathDrawing &drawing, qint64 maxMoves)
{
    constexpr qint64 Slice = 1 << 20;
    for (qint64 left = maxMoves; !drawing.done(); left -= std::min(left, Slice)) {
        if (left == 0)
            return false;
        drawing.step(std::min(left, Slice));
    }
    return true;
}

// The PNG's bytes, written through SaveFile: a full disk or a failing device leaves an old
// picture as it was and is told, which QImage::save, writing in place, would not notice.
velt::FileSave writePicture(const QImage &image, const QString &path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QByteArray format = suffix.isEmpty() ? QByteArray("png") : suffix.toLatin1();
    if (!image.save(&buffer, format.constData()))
        return {false, false, false,
                QCoreApplication::translate("veltc", "the picture could not be encoded")};
    return velt::SaveFile(path, png);
}

// View > Fit the drawing: the view that shows the whole path, and the robot's when it is drawn.
bool fitPicture(velt::Surface &surface, const velt::CommandList &list,
                const std::optional<velt::RobotPathOptions> &robot, QTextStream &err)
{
    const std::vector<QPointF> robotPoints =
        robot ? velt::RobotPathPoints(list, *robot, velt::MostMovesToFit) : std::vector<QPointF>();
    const std::optional<velt::PictureView> view = velt::FitPicture(list, robotPoints, surface.area());
    if (!view) {
        err << QCoreApplication::translate("veltc",
                                           "veltc draw: the path is too long to fit (more than %L1 moves)")
                   .arg(velt::MostMovesToFit)
            << '\n';
        return false;
    }
    if (!view->whole)
        err << QCoreApplication::translate(
            "veltc", "veltc draw: the path does not fit even at cells of 10 m; the picture shows its middle")
            << '\n';
    surface.showView(*view);
    return true;
}

}  // namespace

// Draws a program as Test leaves it on the preview after the given zoom, grid and start point,
// with the robot's path over it when --robot is given, and writes the 400 x 600 bitmap as PNG. A
// negative REPEAT count is reported as Test reports it; the picture drawn up to it is still written,
// as is the picture of a drawing stopped after --max-moves.

int runDraw(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    const Arguments args(DrawLine(), arguments);
    if (!args.valid(err))
        return UsageError;
    const auto parsed = parse(args);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return args.refuse(*problem, err);
    const DrawOptions &options = std::get<DrawOptions>(parsed);

    velt::CommandList list;
    velt::Checker checker(list);
    checker.setLevel(args.level());
    QString text;
    if (const auto unreadable = ReadProgram(options.file, text, err))
        return *unreadable;
    const velt::TestResult result = velt::TestProgram(checker, text);
    if (result == velt::TestResult::TextRejected)
        return PrintCheckError(options.file, text, checker, err);

    velt::Surface surface;
    surface.paint(options.area);
    while (surface.CellsAcross() < options.cells)
        surface.zoomOut();
    while (surface.CellsAcross() > options.cells)
        surface.zoomIn();
    if (options.gridItem != 0)
        surface.chooseGridItem(options.gridItem);
    if (options.start)
        surface.moveStart(*options.start);
    if (options.fit
        && !fitPicture(surface, list, result == velt::TestResult::Passed ? options.robot : std::nullopt, err))
        return Failure;
    const bool complete = drawWithin(*velt::DrawPath(surface, list), options.maxMoves);
    // A program with a negative count is never downloaded: the robot drives nothing of it.
    if (options.robot && complete && result == velt::TestResult::Passed) {
        velt::RobotPathSink sink(list, *options.robot);
        velt::RobotPathPicture picture(surface);
        velt::TraceRobotPath(list, sink)->finish();
        std::vector<velt::RobotPathStep> steps;
        sink.takeSteps(steps);
        picture.draw(steps);
    }

    const velt::FileSave saved = writePicture(surface.image(), options.output);
    if (!saved.ok) {
        err << QCoreApplication::translate("veltc", "veltc: cannot write %1: %2")
                   .arg(ShownFileName(options.output), saved.reason)
            << '\n';
        return UsageError;
    }
    if (saved.inPlace)
        err << QCoreApplication::translate(
                   "veltc", "veltc: the folder of %1 allows no temporary file; written in place")
                   .arg(ShownFileName(options.output))
            << '\n';
    if (!complete) {
        const int shownMoves = int(std::min(options.maxMoves, qint64(std::numeric_limits<int>::max())));
        err << QCoreApplication::translate(
                   "veltc", "veltc draw: stopped after %Ln move(s); %1 shows the path drawn so far", "",
                   shownMoves)
                   .arg(ShownFileName(options.output))
            << '\n';
        return Failure;
    }
    if (result == velt::TestResult::NegativeRepeat)
        return PrintCheckError(options.file, text, checker, err);
    return Success;
}

}  // namespace veltc
