// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "surface.h"

#include "word_table.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <iterator>

namespace velt {

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Silver(192, 192, 192);
const QColor Navy(0, 0, 128);
// Of the same sixteen colours as the navy path, the silver grid and the missions' colours, and
// apart from every other mark of the picture (a course's grey edge and brown walls, the robot's
// red-orange path among them).
const QColor Teal(0, 128, 128);

// Brush colours of the missions ALPHA to EPSILON: lime, fuchsia, aqua, yellow, silver.
const std::array<QColor, MissionCount> MissionColours = {
    QColor(0, 255, 0), QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 0), QColor(192, 192, 192)};

// Where the scale label's top-left corner stands, in pixels.
constexpr int LabelX = 23;
constexpr int LabelY = 25;

// The start marker's side is twice half a decimetre, but at least this many pixels.
constexpr int SmallestMarkerHalf = 2;

int pathPenWidthFor(int cellsAcross)
{
    if (cellsAcross <= 10)
        return 3;
    if (cellsAcross <= 20)
        return 2;
    return 1;
}

}  // namespace

QString ScaleLabel(int gridUnit)
{
    switch (gridUnit) {
    case 1:
        return QStringLiteral("dm");
    case 10:
        return QStringLiteral("m");
    case 100:
        return QStringLiteral("dam");
    default:
        return {};
    }
}

const QImage &StartMarkerPicture()
{
    static const QImage picture =
        QImage(QStringLiteral(":/preview/start_marker.xpm")).convertToFormat(QImage::Format_RGB32);
    return picture;
}

Surface::Surface()
    : image_(BitmapWidth, BitmapHeight, QImage::Format_RGB32)
    , canvas_(image_)
{
    image_.fill(White);
}

void Surface::paint(QSize area, qreal devicePixelRatio)
{
    if (devicePixelRatio != image_.devicePixelRatio()) {
        // The canvas paints on image_ itself: its painter must let go of the old bitmap first.
        canvas_.end();
        image_ = QImage(BitmapSize * devicePixelRatio, QImage::Format_RGB32);
        image_.setDevicePixelRatio(devicePixelRatio);
        image_.fill(White);
    }
    area_ = area;
    gridStep_ = std::max(1, area_.width() / cellsAcross_);
    startX_ = 5 * gridStep_;
    startY_ = ((area_.height() / gridStep_) / 2) * gridStep_;
    DrawGrid();
    DrawStartMarker();
}

QColor Surface::PathPenColour()
{
    return Navy;
}

QColor Surface::PenUpColour()
{
    return Teal;
}

void Surface::takeLinePen(bool penDown, bool toLimit)
{
    lineDown_ = penDown;
    lineToLimit_ = toLimit;
    const LineStyle style = lineStyle(penDown, toLimit);
    canvas_.setPenColor(style.colour);
    canvas_.setPenWidth(style.width);
    canvas_.setPenDashed(style.dashed);
}

void Surface::DrawGrid()
{
    ++clearCount_;
    // An image control narrower than the number of cells would give cells of no pixels.
    gridStep_ = std::max(1, area_.width() / cellsAcross_);

    canvas_.setPenDashed(false);
    canvas_.setPenWidth(1);
    canvas_.setPenColor(Black);
    canvas_.setBrushColor(White);
    canvas_.rectangle(0, 0, BitmapWidth, BitmapHeight);

    canvas_.setPenColor(Silver);
    for (int i = 1; i <= cellsAcross_; ++i) {
        canvas_.moveTo(QPointF(i * gridStep_, 0));
        canvas_.lineTo(QPointF(i * gridStep_, area_.height()));
    }
    for (int j = 1; j <= area_.height() / gridStep_; ++j) {
        canvas_.moveTo(QPointF(0, j * gridStep_));
        canvas_.lineTo(QPointF(area_.width(), j * gridStep_));
    }

    canvas_.setPenColor(Navy);
    const QString label = ScaleLabel(gridUnit_);
    if (!label.isEmpty())
        canvas_.textOut(LabelX, LabelY, label);

    pathPenWidth_ = pathPenWidthFor(cellsAcross_);
    canvas_.setPenWidth(pathPenWidth_);
    lineDown_ = true;
    lineToLimit_ = false;
    turtle_ = Turtle{};
    canvas_.moveTo(QPointF(startX_, startY_));
    turtle_.PosX = startX_;
    turtle_.PosY = startY_;
    canvas_.end();
}

int Surface::StartMarkerHalfSide() const
{
    return std::max(SmallestMarkerHalf, ToPixels(0.5));
}

void Surface::DrawStartMarker()
{
    const int a = StartMarkerHalfSide();
    canvas_.stretchDraw(QRect(startX_ - a, startY_, 2 * a, 2 * a), StartMarkerPicture());
    canvas_.moveTo(QPointF(startX_, startY_));
    turtle_.PosX = startX_;
    turtle_.PosY = startY_;
    canvas_.end();
}

// A MISSION disc of radius twice the pen width, centred on the turtle, navy rim; the current
// point moves to the turtle.
void Surface::drawMissionDisc(const Turtle &at, qint32 mission)
{
    canvas_.setBrushColor(MissionColour(mission));
    const int w = 2 * pathPenWidth_;
    // A disc wholly off the bitmap paints nothing, and its corners might not fit an int.
    const double reach = w + pathPenWidth_;
    const bool visible = at.PosX + reach >= 0 && at.PosX - reach <= BitmapWidth && at.PosY + reach >= 0
                      && at.PosY - reach <= BitmapHeight;
    if (visible)
        canvas_.ellipse(int(RoundHalfEven(at.PosX - w)), int(RoundHalfEven(at.PosY - w)),
                        int(RoundHalfEven(at.PosX + w)), int(RoundHalfEven(at.PosY + w)));
    canvas_.setBrushColor(White);
    canvas_.moveTo(RoundHalfEven(at.PosX), RoundHalfEven(at.PosY));
}

QColor MissionColour(qint32 mission)
{
    const bool known = mission >= 0 && mission < qint32(MissionColours.size());
    return known ? MissionColours[mission] : White;
}

void Surface::zoomOut()
{
    if (cellsAcross_ < MostCellsAcross)
        cellsAcross_ += CellsAcrossStep;
    DrawGrid();
    DrawStartMarker();
}

void Surface::zoomIn()
{
    if (cellsAcross_ > FewestCellsAcross)
        cellsAcross_ -= CellsAcrossStep;
    DrawGrid();
    DrawStartMarker();
}

void Surface::chooseGridItem(int itemIndex)
{
    static constexpr int UnitOfItem[] = {1, 10, 100};
    if (itemIndex >= 0 && itemIndex < int(std::size(UnitOfItem)))
        gridUnit_ = UnitOfItem[itemIndex];
    DrawGrid();
    DrawStartMarker();
}

void Surface::moveStart(QPoint point)
{
    startX_ = point.x();
    startY_ = point.y();
    DrawGrid();
    DrawStartMarker();
}

void Surface::showView(const PictureView &view)
{
    gridUnit_ = view.gridUnit;
    cellsAcross_ = std::clamp(view.cellsAcross, FewestCellsAcross, MostCellsAcross);
    startX_ = view.start.x();
    startY_ = view.start.y();
    DrawGrid();
    DrawStartMarker();
}

}  // namespace velt
