// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "canvas.h"
#include "picture_fit.h"
#include "turtle.h"

#include <QImage>
#include <QPoint>
#include <QSize>

namespace velt {

// The preview picture: a 400 x 600 bitmap shown unscaled at the top left of the image control
// (Image1), the metric grid over it, the zoom and scale, the start point and the turtle.
// Everything that clears the picture goes through DrawGrid.
class Surface {
public:
    static constexpr int BitmapWidth = 400;
    static constexpr int BitmapHeight = 600;
    static constexpr QSize BitmapSize{BitmapWidth, BitmapHeight};
    // The zoom: cells across the image control, from the finest grid to the coarsest in steps.
    static constexpr int FewestCellsAcross = 5;
    static constexpr int MostCellsAcross = 30;
    static constexpr int CellsAcrossStep = 5;

    // Initial state, before the first paint: white bitmap, 10 cells across, cells of 1 dm.
    Surface();
    Surface(const Surface &) = delete;
    Surface &operator=(const Surface &) = delete;

    // The bitmap, to be shown unscaled at the top left of the image control; its
    // deviceIndependentSize() is 400 x 600.
    const QImage &image() const { return image_; }
    Canvas &canvas() { return canvas_; }

    int CellsAcross() const { return cellsAcross_; }  // the zoom, FewestCellsAcross to MostCellsAcross
    int GridStep() const { return gridStep_; }        // pixels per cell
    int GridUnit() const { return gridUnit_; }        // decimetres per cell: 1, 10 or 100
    int StartX() const { return startX_; }            // pixels
    int StartY() const { return startY_; }
    // Where the turtle of the last drawing stands; the start point after every clearing.
    const Turtle &turtle() const { return turtle_; }
    QSize area() const { return area_; }  // size of the image control
    int PathPenWidth() const { return pathPenWidth_; }
    // The colour Test's path is drawn in.
    static QColor PathPenColour();
    // A move with the pen up: a thin dashed teal line, so that the pupil sees where the robot
    // goes without drawing (it still drives there, and a wall is still in its way).
    static QColor PenUpColour();
    static constexpr int PenUpWidth = 1;
    // The pen a FORWARD's line is drawn with, with the turtle's pen down or up; a drive until touch
    // to its limit dashes the path pen.
    QPen linePen(bool penDown, bool toLimit) const
    {
        const LineStyle style = lineStyle(penDown, toLimit);
        return Canvas::LinePen(style.colour, style.width, style.dashed);
    }

    // The paint step, run after the window has laid out its controls: the image control now has
    // the size area. Resets the start point to its default, then DrawGrid and DrawStartMarker.
    // A screen of devicePixelRatio device pixels to a pixel (2 on a screen scaled by 2) gets a
    // bitmap of that many more pixels: the same picture in pixels of the bitmap's own coordinates
    // (400 x 600, as everything here counts), drawn sharp on that screen.
    void paint(QSize area, qreal devicePixelRatio = 1);

    // Clears the bitmap, draws the grid and the scale label, takes the path pen and puts the
    // turtle on the start point with heading 0.
    void DrawGrid();
    // Draws the start marker hanging below the start point; puts the turtle on the start point.
    void DrawStartMarker();
    // Half the side of the start marker's square at the current scale, in pixels.
    int StartMarkerHalfSide() const;

    // A length in decimetres as whole pixels at the current scale, halves to the even neighbour.
    int ToPixels(double decimetres) const { return geometry().ToPixels(decimetres); }
    // The start point and the scale, as the path interpreter needs them, with the floor.
    PathGeometry geometry() const { return {double(startX_), double(startY_), gridStep_, gridUnit_, floor_}; }
    // The floor the drives until touch meet in the drawings to come (a course's), or none.
    void setTouchFloor(std::shared_ptr<const TouchFloor> floor) { floor_ = std::move(floor); }
    const std::shared_ptr<const TouchFloor> &touchFloor() const { return floor_; }

    // The path drawn on the picture: lines in the path pen (thin and dashed where the turtle's
    // pen is up), mission discs, the turtle kept up. Final, and defined here, so that the
    // interpreter's loop calls it directly: every move of the turtle comes through it.
    class PathSink final : public MoveSink {
    public:
        explicit PathSink(Surface &surface)
            : surface_(surface)
        {
        }

        void move(const Move &move) override
        {
            surface_.turtle_ = move.to;
            // A line ends on the nearest pixel; the turtle keeps the fractions.
            if (move.forward) {
                if (move.to.PenDown != surface_.lineDown_ || move.toLimit != surface_.lineToLimit_)
                    surface_.takeLinePen(move.to.PenDown, move.toLimit);
                surface_.canvas_.lineTo(RoundHalfEven(move.to.PosX), RoundHalfEven(move.to.PosY));
            } else if (move.disc) {
                // A disc is the mission's mark, not the pen's: drawn in the path pen either way.
                if (!surface_.lineDown_ || surface_.lineToLimit_)
                    surface_.takeLinePen(true, false);
                surface_.drawMissionDisc(move.to, *move.disc);
            }
        }

    private:
        Surface &surface_;
    };
    PathSink &pathSink() { return pathSink_; }

    // "Zoom out" (more, smaller cells) and "Zoom in"; both redraw grid and marker, even at a limit.
    void zoomOut();
    void zoomIn();
    // The grid dialog's choice confirmed with OK: item 0 is 1 dm, 1 is 10 dm, 2 is 100 dm; any
    // other index (no item selected) keeps the unit. Redraws grid and marker.
    void chooseGridItem(int itemIndex);
    // A click on the picture at point (any point, also outside the bitmap) becomes the start point.
    void moveStart(QPoint point);
    // Grid, zoom and start point at once (View > Fit the drawing); redraws grid and marker.
    void showView(const PictureView &view);

    // Counts the clearings of the picture, so that a drawing in progress sees that its picture is gone.
    quint64 clearCount() const { return clearCount_; }

private:
    // A FORWARD's line with the turtle's pen down (the path pen, dashed for a drive to its limit)
    // or up (thin, teal, always dashed): what linePen gives and takeLinePen sets on the canvas.
    struct LineStyle {
        QColor colour;
        int width = 1;
        bool dashed = false;
    };
    LineStyle lineStyle(bool penDown, bool toLimit) const
    {
        return penDown ? LineStyle{PathPenColour(), pathPenWidth_, toLimit}
                       : LineStyle{PenUpColour(), PenUpWidth, true};
    }
    void drawMissionDisc(const Turtle &at, qint32 mission);
    // Gives the canvas the pen of lineStyle for the lines to come.
    void takeLinePen(bool penDown, bool toLimit);

    QImage image_;
    Canvas canvas_;
    QSize area_;
    int cellsAcross_ = 10;
    int gridStep_ = 0;
    int gridUnit_ = 1;
    int startX_ = 0;
    int startY_ = 0;
    int pathPenWidth_ = 3;
    bool lineDown_ = true;      // the canvas holds the path pen (not the pen-up line's)
    bool lineToLimit_ = false;  // dashed, for a drive until touch to its limit
    Turtle turtle_;
    std::shared_ptr<const TouchFloor> floor_;
    quint64 clearCount_ = 0;
    PathSink pathSink_{*this};
};

// The label of a cell size in decimetres: "dm", "m", "dam"; empty for any other value.
QString ScaleLabel(int gridUnit);

// A MISSION disc's colour: lime, fuchsia, aqua, yellow, silver for ALPHA to EPSILON, white for any
// other number.
QColor MissionColour(qint32 mission);

// The start marker: a red arrow pointing up on a lime field in a black frame, 32 x 32.
const QImage &StartMarkerPicture();

}  // namespace velt
