#pragma once

#include "canvas.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <cmath>
#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace velt {

// The turtle that the path interpreter moves: heading in degrees clockwise from north (0 up,
// 90 right; never brought back into 0..360), position in pixels with fractions.
struct Turtle {
    double Heading = 0;
    double PosX = 0;
    double PosY = 0;
};

// The preview picture: a 400 x 600 bitmap shown unscaled at the top left of the image control
// (Image1), the metric grid over it, the zoom and scale, the start point and the turtle.
// Everything that clears the picture goes through DrawGrid.
class Surface {
public:
    static constexpr int BitmapWidth = 400;
    static constexpr int BitmapHeight = 600;

    // Initial state, before the first paint: white bitmap, 10 cells across, cells of 1 dm.
    Surface();
    Surface(const Surface &) = delete;
    Surface &operator=(const Surface &) = delete;

    // The bitmap, to be shown unscaled at the top left of the image control.
    const QImage &image() const { return image_; }
    Canvas &canvas() { return canvas_; }

    int CellsAcross() const { return cellsAcross_; }  // zoom: 5, 10, ..., 30
    int GridStep() const { return gridStep_; }        // pixels per cell
    int GridUnit() const { return gridUnit_; }        // decimetres per cell: 1, 10 or 100
    int StartX() const { return startX_; }            // pixels
    int StartY() const { return startY_; }
    const Turtle &turtle() const { return turtle_; }
    Turtle &turtle() { return turtle_; }
    QSize area() const { return area_; }              // size of the image control
    int PathPenWidth() const { return pathPenWidth_; }

    // The paint step, run after the window has laid out its controls: the image control now has
    // the size area. Resets the start point to its default, then DrawGrid and DrawStartMarker.
    void paint(QSize area);

    // Clears the bitmap, draws the grid and the scale label, takes the path pen and puts the
    // turtle on the start point with heading 0.
    void DrawGrid();
    // Draws the start marker hanging below the start point; puts the turtle on the start point.
    void DrawStartMarker();

    // A length in decimetres as whole pixels at the current scale, halves to the even neighbour.
    int ToPixels(double decimetres) const;

    // "Zoom out" (more, smaller cells) and "Zoom in"; both redraw grid and marker, even at a limit.
    void zoomOut();
    void zoomIn();
    // The grid dialog's choice confirmed with OK: item 0 is 1 dm, 1 is 10 dm, 2 is 100 dm; any
    // other index (no item selected) keeps the unit. Redraws grid and marker.
    void chooseGridItem(int itemIndex);
    // A click on the picture at point (any point, also outside the bitmap) becomes the start point.
    void moveStart(QPoint point);

    // Counts the clearings of the picture, so that a drawing in progress sees that its picture is gone.
    quint64 clearCount() const { return clearCount_; }

private:
    QImage image_;
    Canvas canvas_;
    QSize area_;
    int cellsAcross_ = 10;
    int gridStep_ = 0;
    int gridUnit_ = 1;
    int startX_ = 0;
    int startY_ = 0;
    int pathPenWidth_ = 3;
    Turtle turtle_;
    quint64 clearCount_ = 0;
};

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double value)
{
    // Beyond 2^52 every double is whole already.
    constexpr double TwoPow52 = 4503599627370496.0;
    if (!(std::fabs(value) < TwoPow52))
        return value;
#if defined(__SSE2__) && defined(__x86_64__)
    // The processor's conversion rounds as the floating-point unit does: to nearest, halves to even.
    return double(_mm_cvtsd_si64(_mm_set_sd(value)));
#else
    return std::nearbyint(value);
#endif
}

// The label of a cell size in decimetres: "dm", "m", "dam"; empty for any other value.
QString ScaleLabel(int gridUnit);

// The start marker: a red arrow pointing up on a lime field in a black frame, 32 x 32.
const QImage &StartMarkerPicture();

} // namespace velt
