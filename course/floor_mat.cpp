// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "floor_mat.h"

#include "surface.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <cmath>
#include <numbers>

namespace velt {

namespace {

constexpr double MillimetresPerCentimetre = 10;
constexpr double GridCell = 10;     // cm of floor between thin lines
constexpr int CellsPerMetre = 10;   // a thick line every metre
constexpr double CutMark = 5;       // mm
constexpr double WallWidth = 4;     // mm
constexpr double StartRadius = 40;  // mm, the robot's place
constexpr double NameHeight = 15;   // mm, a target's name

// How many sheets of tile length, each step further on, cover length: the last one may stick out.
int sheetsAlong(double length, double tile, double step)
{
    if (length <= tile)
        return 1;
    return int(std::ceil((length - tile) / step - 1e-9)) + 1;
}

MatPlan planIn(const Course &course, const QPageSize &paper, QPageLayout::Orientation orientation)
{
    QSizeF sheet = paper.size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        sheet.transpose();
    MatPlan plan{paper, orientation, 1, 1, {}, {}};
    plan.tile = QSizeF(sheet.width() - 2 * MatMargin, sheet.height() - 2 * MatMargin - MatLabelBand);
    plan.step = plan.tile - QSizeF(MatOverlap, MatOverlap);
    plan.columns = sheetsAlong(course.width * MillimetresPerCentimetre, plan.tile.width(), plan.step.width());
    plan.rows = sheetsAlong(course.height * MillimetresPerCentimetre, plan.tile.height(), plan.step.height());
    return plan;
}

// lupdate files a free function's tr() under its namespace: the same context here.
QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("velt", text, disambiguation, n);
}

// A font whose letters are that many mm high on the paper, for a painter that draws in mm: the
// font's points are turned into the device's dots before the painter's scaling.
QFont fontOf(const QPainter &painter, double millimetres)
{
    QFont font;
    font.setPointSizeF(millimetres * 72 / painter.device()->logicalDpiY());
    return font;
}

// Draws the floor in mm on the page, the floor's point (west, north) of the sheet at the painter's
// origin.
class FloorDrawing {
public:
    FloorDrawing(QPainter &painter, const Course &course, double west, double north)
        : painter_(painter)
        , course_(course)
        , west_(west)
        , north_(north)
    {
    }

    // The part of the floor in view, in cm.
    void draw(double fromX, double toX, double fromY, double toY)
    {
        grid(fromX, toX, fromY, toY);
        for (const Target &target : course_.targets)
            drawTarget(target);
        for (const Wall &wall : course_.walls)
            drawWall(wall);
        drawStart();
    }

private:
    QPointF at(double x, double y) const
    {
        return {(x - west_) * MillimetresPerCentimetre, (north_ - y) * MillimetresPerCentimetre};
    }
    QPointF at(const FloorPoint &p) const { return at(p.x, p.y); }

    // The line of the cell-th grid line from the west or south edge.
    void gridLine(int cell, bool vertical)
    {
        const bool metre = cell % CellsPerMetre == 0;
        const double value = cell * GridCell;
        painter_.setPen(QPen(metre ? QColor(80, 80, 80) : QColor(170, 170, 170), metre ? 0.6 : 0.2));
        if (vertical)
            painter_.drawLine(at(value, 0), at(value, course_.height));
        else
            painter_.drawLine(at(0, value), at(course_.width, value));
    }

    void grid(double fromX, double toX, double fromY, double toY)
    {
        for (int cell = int(std::ceil(std::max(0.0, fromX) / GridCell));
             cell * GridCell <= std::min(toX, course_.width); ++cell)
            gridLine(cell, true);
        for (int cell = int(std::ceil(std::max(0.0, fromY) / GridCell));
             cell * GridCell <= std::min(toY, course_.height); ++cell)
            gridLine(cell, false);
        // The floor's own edge, where it is not a grid line.
        painter_.setPen(QPen(Qt::black, 0.6));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRectF(at(0, course_.height), at(course_.width, 0)));
    }

    void drawTarget(const Target &target)
    {
        const double radius = target.radius * MillimetresPerCentimetre;
        painter_.setPen(QPen(Qt::black, 0.5));
        painter_.setBrush(MissionColour(target.mission));
        painter_.drawEllipse(at(target.centre), radius, radius);
        painter_.setFont(fontOf(painter_, NameHeight));
        const QString name = MissionName(target.mission);
        const QPointF centre = at(target.centre);
        painter_.drawText(QRectF(centre.x() - 100, centre.y() - NameHeight, 200, 2 * NameHeight),
                          Qt::AlignCenter, name);
    }

    void drawWall(const Wall &wall)
    {
        painter_.setPen(QPen(Qt::black, WallWidth, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(at(wall.from), at(wall.to));
    }

    // A circle where the robot stands and an arrow the way it faces.
    void drawStart()
    {
        const QPointF centre = at(course_.start.at);
        painter_.setPen(QPen(Qt::red, 1));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawEllipse(centre, StartRadius, StartRadius);
        const double turn = course_.start.heading * std::numbers::pi / 180;
        const QPointF ahead(std::sin(turn), -std::cos(turn));  // on the page, y down
        const QPointF side(-ahead.y(), ahead.x());
        QPainterPath arrow;
        arrow.moveTo(centre + ahead * StartRadius);
        arrow.lineTo(centre - ahead * StartRadius * 0.4 + side * StartRadius * 0.5);
        arrow.lineTo(centre - ahead * StartRadius * 0.2);
        arrow.lineTo(centre - ahead * StartRadius * 0.4 - side * StartRadius * 0.5);
        arrow.closeSubpath();
        painter_.setBrush(Qt::red);
        painter_.drawPath(arrow);
    }

    QPainter &painter_;
    const Course &course_;
    double west_;
    double north_;
};

// Short marks outside the sheet's own part of the floor, at its corners: cut there, and glue the
// overlap under the next sheet.
void cutMarks(QPainter &painter, const QRectF &own)
{
    painter.setPen(QPen(Qt::black, 0.3));
    for (const QPointF corner : {own.topLeft(), own.topRight(), own.bottomLeft(), own.bottomRight()}) {
        const double outX = corner.x() == own.left() ? -1 : 1;
        const double outY = corner.y() == own.top() ? -1 : 1;
        painter.drawLine(corner, corner + QPointF(outX * CutMark, 0));
        painter.drawLine(corner, corner + QPointF(0, outY * CutMark));
    }
}

void labelBand(QPainter &painter, const QRectF &band, int row, int column, int rows, int columns)
{
    // Filled without a rim, which would make it longer by the pen's width.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QRectF bar(band.left(), band.top() + 5, ScaleBarLength, 2);
    painter.drawRect(bar);
    painter.setPen(QPen(Qt::black, 0.3));
    painter.setFont(fontOf(painter, 3.5));
    painter.drawText(QRectF(bar.left(), bar.bottom() + 1, ScaleBarLength, 6), Qt::AlignCenter,
                     tr("10 cm: measure this bar"));
    painter.drawText(QRectF(band.left() + ScaleBarLength + 5, band.top(), band.width() - ScaleBarLength - 5,
                            band.height()),
                     Qt::AlignRight | Qt::AlignVCenter,
                     tr("row %1 of %2, column %3 of %4").arg(row).arg(rows).arg(column).arg(columns));
}

void setLayout(QPagedPaintDevice &device, const QPageSize &size, QPageLayout::Orientation orientation)
{
    device.setPageLayout(QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

}  // namespace

MatPlan PlanMat(const Course &course, const QPageSize &paper)
{
    const MatPlan portrait = planIn(course, paper, QPageLayout::Portrait);
    const MatPlan landscape = planIn(course, paper, QPageLayout::Landscape);
    return landscape.pages() < portrait.pages() ? landscape : portrait;
}

QString TooManySheets(const MatPlan &plan)
{
    if (plan.pages() <= MostSheets)
        return {};
    return tr("The mat would take %n sheet(s) of %1, more than %2: check the floor's size, or print it on one "
              "page of the floor's size (a plotter)",
              nullptr, plan.pages())
        .arg(plan.paper.name())
        .arg(MostSheets);
}

bool DrawFloorMat(const Course &course, const std::optional<MatPlan> &plan, QPagedPaintDevice &device)
{
    if (plan)
        setLayout(device, plan->paper, plan->orientation);
    else
        setLayout(device,
                  QPageSize(QSizeF(course.width * MillimetresPerCentimetre,
                                   course.height * MillimetresPerCentimetre),
                            QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                  QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything is drawn in mm of paper.
    const double dotsPerMillimetre = device.logicalDpiX() / 25.4;
    painter.scale(dotsPerMillimetre, device.logicalDpiY() / 25.4);
    if (!plan) {
        FloorDrawing(painter, course, 0, course.height).draw(0, course.width, 0, course.height);
        return painter.end();
    }
    for (int row = 1; row <= plan->rows; ++row) {
        for (int column = 1; column <= plan->columns; ++column) {
            if (row > 1 || column > 1)
                device.newPage();
            const double west = (column - 1) * plan->step.width() / MillimetresPerCentimetre;
            const double north = course.height - (row - 1) * plan->step.height() / MillimetresPerCentimetre;
            const QRectF tile(MatMargin, MatMargin, plan->tile.width(), plan->tile.height());
            painter.save();
            painter.setClipRect(tile);
            painter.translate(tile.topLeft());
            FloorDrawing(painter, course, west, north)
                .draw(west, west + plan->tile.width() / MillimetresPerCentimetre,
                      north - plan->tile.height() / MillimetresPerCentimetre, north);
            painter.restore();
            // The sheet's own part: west and north edges are the tile's; the overlap lies east and south.
            cutMarks(painter, QRectF(tile.topLeft(), plan->step));
            labelBand(painter, QRectF(MatMargin, tile.bottom(), tile.width(), MatLabelBand), row, column,
                      plan->rows, plan->columns);
        }
    }
    return painter.end();
}

QByteArray FloorMatPdf(const Course &course, const std::optional<MatPlan> &plan)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("VELT"));
        writer.setTitle(tr("Floor mat"));
        if (!DrawFloorMat(course, plan, writer))
            return {};
    }
    return pdf;
}

}  // namespace velt
