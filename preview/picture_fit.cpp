// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "picture_fit.h"

#include "path_drawing.h"
#include "surface.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace velt {

namespace {

constexpr int GridUnits[] = {1, 10, 100};
// The widest pen is 3 px and a mission disc reaches three pen widths from its centre.
constexpr double Margin = 9;

// The extent of the moves, in pixels from the start point (y growing downwards).
class ExtentSink final : public MoveSink {
public:
    void move(const Move &move) override { include(QPointF(move.to.PosX, move.to.PosY)); }
    void include(QPointF point)
    {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

struct Candidate {
    int gridUnit;
    int cellsAcross;
    int gridStep;
    double pixelsPerDecimetre() const { return double(gridStep) / gridUnit; }
};

std::vector<Candidate> CandidatesLargestFirst(QSize area)
{
    std::vector<Candidate> candidates;
    for (const int unit : GridUnits) {
        for (int cells = Surface::FewestCellsAcross; cells <= Surface::MostCellsAcross;
             cells += Surface::CellsAcrossStep)
            candidates.push_back({unit, cells, std::max(1, area.width() / cells)});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.pixelsPerDecimetre() > b.pixelsPerDecimetre();
    });
    return candidates;
}

// The start point's coordinate that puts the extent [low, high] in the middle of length, on a
// multiple of the grid step when the extent still fits from there.
int StartFor(double low, double high, int length, int gridStep)
{
    const int middle = int(std::lround(length / 2.0 - (low + high) / 2));
    const int onGrid = int(std::lround(double(middle) / gridStep)) * gridStep;
    const bool fits = onGrid + low >= Margin && onGrid + high <= length - Margin;
    return fits ? onGrid : middle;
}

}  // namespace

std::optional<PictureView> FitPicture(const CommandList &list, const std::vector<QPointF> &centimetres,
                                      QSize area)
{
    const std::vector<Candidate> candidates = CandidatesLargestFirst(area);
    std::optional<PictureView> view;
    for (const Candidate &candidate : candidates) {
        ExtentSink extent;
        const PathGeometry geometry{0, 0, candidate.gridStep, candidate.gridUnit};
        const std::unique_ptr<PathDrawing> trace = TracePath(geometry, list, extent);
        if (trace->totalMoves() > MostMovesToFit)
            return std::nullopt;
        trace->finish();
        const double perCentimetre = candidate.pixelsPerDecimetre() / 10;
        for (const QPointF &point : centimetres)
            extent.include(QPointF(point.x(), -point.y()) * perCentimetre);
        // The start marker hangs below the start point, as wide as a decimetre.
        const double marker = std::max(2, geometry.ToPixels(0.5));
        extent.include(QPointF(-marker, 2 * marker));
        extent.include(QPointF(marker, 0));

        const bool whole = extent.right - extent.left + 2 * Margin <= area.width()
                        && extent.bottom - extent.top + 2 * Margin <= area.height();
        view = PictureView{candidate.gridUnit, candidate.cellsAcross,
                           QPoint(StartFor(extent.left, extent.right, area.width(), candidate.gridStep),
                                  StartFor(extent.top, extent.bottom, area.height(), candidate.gridStep)),
                           whole};
        if (whole)
            break;
    }
    return view;
}

}  // namespace velt
