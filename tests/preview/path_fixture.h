// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "checker.h"
#include "path_drawing.h"
#include "surface.h"

#include <QList>
#include <QTest>

#include <memory>

// The errors a drawing met: error 32 once when it met a negative REPEAT count.
struct Reports {
    QList<int> shown;

    void negativeRepeat(bool met)
    {
        if (met)
            shown << int(velt::CheckErrorNumber::NegativeRepeat);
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
        reports.negativeRepeat(velt::RunCommands(surface, list, 1, list.CommandCount));
    surface.canvas().end();
    surface.canvas().setSkipRepeatedLines(true);
}

// The drawing as Test does it, in slices of budget steps; returns the number of moves drawn.
inline qint64 drawInSlices(velt::Surface &surface, const velt::CommandList &list, Reports &reports,
                           qint64 budget)
{
    auto drawing = velt::DrawPath(surface, list);
    reports.negativeRepeat(drawing->meetsNegativeRepeat());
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
