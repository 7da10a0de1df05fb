#include "draw_picture.h"

#include "checker.h"
#include "path_drawing.h"
#include "program_check.h"
#include "surface.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <optional>
#include <variant>

namespace veltc {

namespace {

struct DrawOptions {
    QString file;
    QString output;
    int cells = 10;
    int gridItem = 0;              // of the grid dialog: 10 cm, 100 cm, 10 m
    std::optional<QPoint> start;   // pixels; the default start point when not given
    QSize area = QSize(228, 294);  // of the image control at start-up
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

// The options, or an error message.
std::variant<DrawOptions, QString> parse(const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringLiteral("o"), {}, QStringLiteral("OUT.png"));
    const QCommandLineOption cells(QStringLiteral("cells"), {}, QStringLiteral("N"));
    const QCommandLineOption grid(QStringLiteral("grid"), {}, QStringLiteral("UNIT"));
    const QCommandLineOption start(QStringLiteral("start"), {}, QStringLiteral("X,Y"));
    const QCommandLineOption area(QStringLiteral("area"), {}, QStringLiteral("WxH"));
    parser.addOptions({output, cells, grid, start, area});
    parser.addPositionalArgument(QStringLiteral("FILE"), {});
    if (!parser.parse(QStringList(QStringLiteral("veltc")) + args))
        return parser.errorText();
    if (parser.positionalArguments().size() != 1)
        return QStringLiteral("one program file expected");
    if (!parser.isSet(output))
        return QStringLiteral("-o OUT.png is missing");

    DrawOptions options;
    options.file = parser.positionalArguments().first();
    options.output = parser.value(output);
    if (parser.isSet(cells)) {
        bool ok = false;
        options.cells = parser.value(cells).toInt(&ok);
        if (!ok || options.cells < 5 || options.cells > 30 || options.cells % 5 != 0)
            return QStringLiteral("--cells takes 5, 10, 15, 20, 25 or 30");
    }
    if (parser.isSet(grid)) {
        const QStringList units = {QStringLiteral("10cm"), QStringLiteral("100cm"), QStringLiteral("10m")};
        options.gridItem = int(units.indexOf(parser.value(grid)));
        if (options.gridItem < 0)
            return QStringLiteral("--grid takes 10cm, 100cm or 10m");
    }
    if (parser.isSet(start)) {
        options.start = parsePoint(parser.value(start));
        if (!options.start)
            return QStringLiteral("--start takes X,Y in pixels");
    }
    if (parser.isSet(area)) {
        const auto size = parseArea(parser.value(area));
        if (!size)
            return QStringLiteral("--area takes WxH in pixels, such as 228x294");
        options.area = *size;
    }
    return options;
}

// Draws a program as Test leaves it on the preview after the given zoom, grid and start point,
// and writes the 400 x 600 bitmap as PNG. A negative REPEAT count is reported as Test reports it;
// the picture drawn up to it is still written.
}  // namespace

int runDraw(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const auto parsed = parse(args);
    if (const QString *problem = std::get_if<QString>(&parsed)) {
        err << "veltc draw: " << *problem << "\nusage: veltc " << DrawUsage << '\n';
        return UsageError;
    }
    const DrawOptions &options = std::get<DrawOptions>(parsed);

    velt::CommandList list;
    velt::Checker checker(list);
    QString text;
    if (const auto unreadable = ReadProgram(options.file, text, err))
        return *unreadable;
    const velt::TestResult result = velt::TestProgram(checker, text);
    if (result == velt::TestResult::TextRejected)
        return PrintCheckError(options.file, text, checker, out);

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
    velt::DrawPath(surface, list)->finish();

    if (!surface.image().save(options.output, "PNG")) {
        err << "veltc: cannot write " << options.output << '\n';
        return UsageError;
    }
    if (result == velt::TestResult::NegativeRepeat)
        return PrintCheckError(options.file, text, checker, out);
    return Success;
}

}  // namespace veltc
