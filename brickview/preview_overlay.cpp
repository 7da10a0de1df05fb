#include "preview_overlay.h"

#include "check_report.h"
#include "checker.h"
#include "program_text.h"
#include "surface.h"

#include <QFileInfo>

namespace velt {

PreviewPath TracePreviewPath(const CommandList &list, const ErrorReporting &errors, int gridStep,
                             qint64 mostMoves)
{
    // Ten cells across an image control two cells high put the start point on a grid crossing
    // one cell down, at (5 * gridStep, gridStep), with cells of one decimetre.
    Surface surface;
    surface.paint(QSize(10 * gridStep, 2 * gridStep));
    const double startX = surface.StartX();
    const double startY = surface.StartY();
    const double centimetresPerPixel = 10.0 * surface.GridUnit() / surface.GridStep();
    auto floorPoint = [&](const Turtle &t) {
        return QPointF((t.PosX - startX) * centimetresPerPixel,
                       (startY - t.PosY) * centimetresPerPixel);
    };

    PreviewPath path;
    std::unique_ptr<PathDrawing> drawing = DrawPath(surface, list, errors);
    path.points.append(floorPoint(surface.turtle()));
    // One step acts on one entry, so every forward move is seen on its own.
    while (drawing->step(1)) {
        if (drawing->movesDone() >= path.points.size()) {
            path.points.append(floorPoint(surface.turtle()));
            if (path.points.size() > mostMoves) {
                path.truncated = true;
                break;
            }
        }
    }
    if (!path.truncated && drawing->movesDone() >= path.points.size())
        path.points.append(floorPoint(surface.turtle()));
    return path;
}

PreviewFile LoadPreviewFile(const QString &filePath)
{
    PreviewFile result;
    QString reason;
    const std::optional<ProgramText> program = ReadProgramFile(filePath, &result.error, &reason);
    if (!program) {
        result.error += QStringLiteral(": ") + reason;
        return result;
    }
    CommandList list;
    Checker checker(list);
    const QString name = QFileInfo(filePath).fileName();
    auto describe = [&](const CheckError &error) {
        result.error = FormatCheckError(name, program->text, error);
    };
    checker.setErrorSink(describe);
    if (!checker.check(program->text))
        return result;
    result.path = TracePreviewPath(list, reportingTo(checker));
    return result;
}

} // namespace velt
