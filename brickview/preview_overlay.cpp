// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "preview_overlay.h"

#include "check_report.h"
#include "checker.h"
#include "path_drawing.h"
#include "program_text.h"

#include <QFileInfo>

namespace velt {

namespace {

// Collects the turtle's position after every forward move, in floor centimetres, and its pen.
class FloorPathSink final : public MoveSink {
public:
    FloorPathSink(const PathGeometry &geometry, qint64 mostMoves)
        : geometry_(geometry)
        , centimetresPerPixel_(10.0 * geometry.gridUnit / geometry.gridStep)
        , mostMoves_(mostMoves)
    {
        path_.points.append(floorPoint(Turtle{0, geometry.startX, geometry.startY}));
        path_.penDown.append(true);
    }

    void move(const Move &move) override
    {
        if (!move.forward || path_.truncated)
            return;
        if (path_.points.size() > mostMoves_)
            path_.truncated = true;
        else {
            path_.points.append(floorPoint(move.to));
            path_.penDown.append(move.to.PenDown);
        }
    }

    bool full() const { return path_.truncated; }
    PreviewPath take() { return std::move(path_); }

private:
    QPointF floorPoint(const Turtle &t) const
    {
        return QPointF((t.PosX - geometry_.startX) * centimetresPerPixel_,
                       (geometry_.startY - t.PosY) * centimetresPerPixel_);
    }

    const PathGeometry geometry_;
    const double centimetresPerPixel_;
    const qint64 mostMoves_;
    PreviewPath path_;
};

// Steps between two looks at whether the path is full.
constexpr qint64 TraceSlice = 4096;

}  // namespace

PreviewPath TracePreviewPath(const CommandList &list, int gridStep, qint64 mostMoves)
{
    // The start point of Test's picture at start-up scale, at gridStep pixels a decimetre.
    const PathGeometry geometry{5.0 * gridStep, double(gridStep), gridStep, 1};
    FloorPathSink sink(geometry, mostMoves);
    const std::unique_ptr<PathDrawing> drawing = TracePath(geometry, list, sink);
    while (!sink.full() && drawing->step(TraceSlice)) {
    }
    return sink.take();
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
    // After error 32 the path up to the negative count is traced beside the error, as Test draws it.
    if (TestProgram(checker, program->text) == TestResult::TextRejected)
        return result;
    result.path = TracePreviewPath(list);
    return result;
}

}  // namespace velt
