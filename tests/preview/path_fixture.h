#pragma once

#include "checker.h"
#include "path_drawing.h"
#include "surface.h"

#include <QList>
#include <QTest>

#include <memory>

// A reporter that behaves as the checker's: the first error of a check is shown, every error
// sets the flag.
struct Reports {
    bool failed = false;
    QList<int> shown;

    velt::ErrorReporting reporting()
    {
        return {[this] { return failed; },
                [this](int number) {
                    if (!failed)
                        shown << number;
                    failed = true;
                }};
    }
};

// Compiles a program text as Test does; empty optional when the checker rejects it.
inline std::unique_ptr<velt::CommandList> compiled(const QString &text)
{
    auto list = std::make_unique<velt::CommandList>();
    velt::Checker checker(*list);
    if (!checker.check(text))
        return nullptr;
    return list;
}

// The straightforward drawing: DrawGrid, then RunCommands over the whole list, every line
// rasterised.
inline void drawWithReference(velt::Surface &surface, const velt::CommandList &list, Reports &reports)
{
    surface.canvas().setSkipRepeatedLines(false);
    surface.DrawGrid();
    if (list.CommandCount >= 1)
        velt::RunCommands(surface, list, 1, list.CommandCount, reports.reporting());
    surface.canvas().end();
    surface.canvas().setSkipRepeatedLines(true);
}

// The drawing as Test does it, in slices of budget steps; returns the number of moves drawn.
inline qint64 drawInSlices(velt::Surface &surface, const velt::CommandList &list, Reports &reports,
                           qint64 budget)
{
    auto drawing = velt::DrawPath(surface, list, reports.reporting());
    while (drawing->step(budget)) {
    }
    if (!drawing->finished() || drawing->movesDone() != drawing->totalMoves())
        return -1;
    return drawing->movesDone();
}

// A surface at the start-up size, zoomed out the given number of times.
inline void prepare(velt::Surface &surface, QSize area, int zoomOuts)
{
    surface.paint(area);
    for (int k = 0; k < zoomOuts; ++k)
        surface.zoomOut();
}
