// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "field_view.h"

#include "brick_colours.h"
#include "surface.h"
#include "trace.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>

namespace velt {

namespace {

// Pixels per centimetre at the limits of zooming: 20 m across a small window, a hand's width.
constexpr double SmallestScale = 0.04;
constexpr double LargestScale = 40;
// One notch of a mouse wheel (120 eighths of a degree) zooms by this factor.
constexpr double WheelStepFactor = 1.25;
// Grid lines closer than this many pixels are left out; the next coarser grid shows instead.
constexpr double FinestGridPixels = 6;
constexpr double FitMargin = 0.12;      // of the widget's size, on each side
constexpr double CellCentimetres = 10;  // side of the finest grid cell

const QColor Floor(250, 248, 242);
const QColor FineLine(222, 226, 232);
const QColor CoarseLine(178, 188, 204);
const QColor PreviewLine(40, 60, 160, 70);
const QColor DrivenLine(226, 74, 26);
const QColor RobotBody = BrickYellow;
const QColor RobotEdge(110, 84, 0);
const QColor Wheel(40, 40, 40);
const QColor Display(140, 160, 140);
const QColor Nose(200, 30, 30);
const QColor CourseEdge(120, 120, 120);
const QColor WallColour(64, 32, 0);

// The stretches of a path that the pen drew, or did not, in one go: each as one line, from the
// point before its first move to the end of its last; penDown holds per point whether the move to
// it was made with the pen down (a point it has no word on was). before(drawn) readies the
// painter, or says to leave the stretch out.
void drawStretches(QPainter &painter, const QList<QPointF> &points, const QList<bool> &penDown,
                   const std::function<bool(bool)> &before)
{
    const qsizetype count = points.size();
    const auto downAt = [&](qsizetype i) { return i >= penDown.size() || penDown[i]; };
    for (qsizetype first = 1; first < count;) {
        const bool drawn = downAt(first);
        qsizetype last = first;
        while (last + 1 < count && downAt(last + 1) == drawn)
            ++last;
        if (before(drawn))
            painter.drawPolyline(points.constData() + first - 1, int(last - first + 2));
        first = last + 1;
    }
}

QString lengthText(double centimetres)
{
    if (centimetres >= 100)
        return FieldView::tr("%1 m").arg(QLocale().toString(centimetres / 100));
    return FieldView::tr("%1 cm").arg(QLocale().toString(centimetres));
}

// A cosmetic pen: its width is in pixels whatever the floor's scale.
QPen screenPen(const QColor &colour, double pixels)
{
    QPen pen(colour, pixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}

}  // namespace

FieldView::FieldView(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::OpenHandCursor);
}

void FieldView::setRobotPose(const FloorPose &pose)
{
    // The pose is set at every advance of the clock; a robot standing still should not cost a
    // repaint each time.
    if (pose.position == robot_.position && pose.heading == robot_.heading)
        return;
    robot_ = pose;
    update();
}

void FieldView::setRobotSize(double trackCentimetres, double lengthCentimetres)
{
    trackCentimetres_ = trackCentimetres;
    lengthCentimetres_ = lengthCentimetres;
    update();
}

void FieldView::setDrivenPath(const QList<QPointF> &points)
{
    driven_ = points;
    drivenPenDown_ = QList<bool>(points.size(), true);
    update();
}

void FieldView::appendDrivenPoint(QPointF point, bool penDown)
{
    if (!driven_.isEmpty() && driven_.last() == point)
        return;
    if (driven_.size() >= brick::Trace::PathCapacity) {
        const qsizetype dropped =
            driven_.size() - brick::Trace::PathCapacity + brick::Trace::PathCapacity / 10;
        driven_.remove(0, dropped);
        drivenPenDown_.remove(0, dropped);
    }
    driven_.append(point);
    drivenPenDown_.append(penDown);
    update();
}

void FieldView::setPenDown(bool down)
{
    if (down == penDown_)
        return;
    penDown_ = down;
    update();
}

// Moves the end of the line instead of adding to it, so a long straight drive stays a single
// segment. An empty line has no end to move and stays empty.
void FieldView::moveLastDrivenPoint(QPointF point)
{
    if (driven_.isEmpty() || driven_.last() == point)
        return;
    driven_.last() = point;
    update();
}

void FieldView::setPreviewPath(const PreviewPath &path, const QString &name)
{
    preview_ = path;
    previewName_ = name;
    update();
}

void FieldView::setCentre(QPointF floorPoint)
{
    centre_ = floorPoint;
    update();
    emit viewChanged();
}

void FieldView::zoomBy(double factor, QPointF aboutWidgetPoint)
{
    // Has to be read before scale_ changes, since toFloor() uses the old scale.
    const QPointF fixed = toFloor(aboutWidgetPoint);
    scale_ = std::clamp(scale_ * factor, SmallestScale, LargestScale);
    // Keep the floor point under the pointer where it was on the screen.
    const QPointF offset = aboutWidgetPoint - QPointF(width() / 2.0, height() / 2.0);
    // This is toFloor() solved for the centre. With scale 2, the centre at x 0 and the pointer 100
    // pixels right of the middle, the fixed point is x 50. At scale 2.5 the centre becomes 50 - 40
    // = 10, and (50 - 10) * 2.5 is 100 pixels again. At a zoom limit the scale does not change,
    // and neither does the centre.
    centre_ = QPointF(fixed.x() - offset.x() / scale_, fixed.y() + offset.y() / scale_);
    update();
    emit viewChanged();
}

QRectF FieldView::floorBounds() const
{
    // Grown point by point: QRectF::united passes over a rectangle of no size, which a point is.
    double left = robot_.position.x();
    double right = left;
    double bottom = robot_.position.y();
    double top = bottom;
    const auto take = [&](QPointF p) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    };
    take(QPointF(0, 0));
    for (const QPointF &p : driven_)
        take(p);
    for (const QPointF &p : preview_.points)
        take(p);
    for (const QPointF &p : course_.edge)
        take(p);
    const double reach = std::max(trackCentimetres_, lengthCentimetres_);
    return QRectF(QPointF(left, bottom), QPointF(right, top)).adjusted(-reach, -reach, reach, reach);
}

void FieldView::setCourse(const CourseOnFloor &course)
{
    course_ = course;
    update();
}

void FieldView::fitAll()
{
    showFloorRect(floorBounds());
}

void FieldView::keepInView(QPointF floorPoint)
{
    constexpr double Margin = 24;  // pixels
    // A view the user is dragging is not moved under the pointer. In a widget of 96 pixels or less
    // either way the margins would leave so little room that the view would jump at nearly every
    // step.
    if (dragging_ || width() <= 4 * Margin || height() <= 4 * Margin)
        return;
    const QRectF inner = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    // The view stays still until the robot comes within the margin of an edge, then jumps to put
    // it in the middle, instead of scrolling with it all the time.
    if (!inner.contains(toWidget(floorPoint)))
        setCentre(floorPoint);
}

void FieldView::showFloorRect(const QRectF &floorRect)
{
    const QRectF bounds = floorRect.normalized();
    const double usableWidth = std::max(1.0, width() * (1 - 2 * FitMargin));
    const double usableHeight = std::max(1.0, height() * (1 - 2 * FitMargin));
    const double fit =
        std::min(usableWidth / std::max(bounds.width(), 1.0), usableHeight / std::max(bounds.height(), 1.0));
    scale_ = std::clamp(fit, SmallestScale, LargestScale);
    centre_ = bounds.center();
    update();
    emit viewChanged();
}

QPointF FieldView::toWidget(QPointF floorPoint) const
{
    // With the centre at the origin, scale 4 and a widget of 800 by 600, the floor point (10, 10)
    // lands at (440, 260): north is up, so y gets smaller.
    return {width() / 2.0 + (floorPoint.x() - centre_.x()) * scale_,
            height() / 2.0 - (floorPoint.y() - centre_.y()) * scale_};
}

QPointF FieldView::toFloor(QPointF widgetPoint) const
{
    return {centre_.x() + (widgetPoint.x() - width() / 2.0) / scale_,
            centre_.y() - (widgetPoint.y() - height() / 2.0) / scale_};
}

void FieldView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Floor);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    // From here on the painter speaks floor centimetres, y to the north.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(scale_, -scale_);
    painter.translate(-centre_);
    paintGrid(painter);
    paintCourse(painter);
    paintPreview(painter);
    paintStart(painter);
    paintDriven(painter);
    paintRobot(painter);
    painter.restore();
    paintTargetNames(painter);
    paintScaleBar(painter);
    paintLegend(painter);
}

void FieldView::paintGrid(QPainter &painter) const
{
    // As y grows to the north, the top left corner has the larger y; the horizontal lines below
    // therefore run from bottomRight.y() up to topLeft.y().
    const QPointF topLeft = toFloor(QPointF(0, 0));
    const QPointF bottomRight = toFloor(QPointF(width(), height()));
    auto drawLines = [&](double step, const QColor &colour, double pixels) {
        painter.setPen(screenPen(colour, pixels));
        // Lines counted in whole steps, so that no sum of steps drifts off the grid.
        for (auto i = qint64(std::ceil(topLeft.x() / step)); double(i) * step <= bottomRight.x(); ++i)
            painter.drawLine(QPointF(double(i) * step, bottomRight.y()),
                             QPointF(double(i) * step, topLeft.y()));
        for (auto j = qint64(std::ceil(bottomRight.y() / step)); double(j) * step <= topLeft.y(); ++j)
            painter.drawLine(QPointF(topLeft.x(), double(j) * step),
                             QPointF(bottomRight.x(), double(j) * step));
    };
    double fine = CellCentimetres;
    // At scale 0.5 a 10 cm cell would be 5 pixels, under the limit of 6, so the step becomes 100
    // cm or 50 pixels.
    while (fine * scale_ < FinestGridPixels)
        fine *= 10;
    drawLines(fine, FineLine, 1);
    const double coarse = fine * 10;
    // Drawn after the fine grid, as every tenth fine line is also a coarse one and has to end up
    // in the darker colour. When the step is at least twice the widget's longer side, the coarse
    // grid is left out.
    if (coarse * scale_ < std::max(width(), height()) * 2)
        drawLines(coarse, CoarseLine, 1.2);
}

void FieldView::paintStart(QPainter &painter) const
{
    // VELT's start marker, as on the preview: a 10 cm square hanging below the start point, its
    // arrow's tip on the point; never smaller than a few pixels.
    const double side = std::max(10.0, 12 / scale_);
    painter.save();
    // The picture's rows run downwards and the floor's y upwards.
    painter.scale(1, -1);
    painter.setOpacity(0.85);
    // After the flip y runs south, so a rectangle from 0 to side hangs below the start point.
    painter.drawImage(QRectF(-side / 2, 0, side, side), StartMarkerPicture());
    painter.restore();
}

void FieldView::paintCourse(QPainter &painter) const
{
    if (course_.isEmpty())
        return;
    painter.setPen(screenPen(CourseEdge, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(course_.edge);
    painter.setPen(screenPen(Qt::black, 1));
    for (const CourseOnFloor::Disc &target : course_.targets) {
        painter.setBrush(MissionColour(target.mission));
        painter.drawEllipse(target.centre, target.radius, target.radius);
    }
    // 4 cm wide, as on the mat, and never thinner than a few pixels.
    painter.setPen(QPen(WallColour, std::max(4.0, 4 / scale_), Qt::SolidLine, Qt::FlatCap));
    for (const QLineF &wall : course_.walls)
        painter.drawLine(wall);
}

// In widget pixels, so the names read upright at every zoom.
void FieldView::paintTargetNames(QPainter &painter) const
{
    painter.setPen(QColor(30, 30, 30));
    for (const CourseOnFloor::Disc &target : course_.targets) {
        const QPointF at = toWidget(target.centre + QPointF(target.radius, 0));
        painter.drawText(at + QPointF(4, 4), MissionName(target.mission));
    }
}

void FieldView::paintPreview(QPainter &painter) const
{
    if (preview_.points.size() < 2)
        return;
    painter.setBrush(Qt::NoBrush);
    // As the preview draws it: wide where the pen is down, a thin dashed line where it is up.
    const QPen down = screenPen(PreviewLine, 7);
    QPen up = screenPen(PreviewLine, 2);
    up.setStyle(Qt::DashLine);
    drawStretches(painter, preview_.points, preview_.penDown, [&](bool drawn) {
        painter.setPen(drawn ? down : up);
        return true;
    });
}

void FieldView::paintDriven(QPainter &painter) const
{
    if (driven_.isEmpty())
        return;
    painter.setPen(screenPen(DrivenLine, 2.5));
    painter.setBrush(Qt::NoBrush);
    // Where the pen was up the floor stays clean.
    drawStretches(painter, driven_, drivenPenDown_, [](bool drawn) { return drawn; });
    if (penDown_ && driven_.last() != robot_.position)
        painter.drawLine(driven_.last(), robot_.position);
}

void FieldView::paintRobot(QPainter &painter) const
{
    painter.save();
    painter.translate(robot_.position);
    // The painter's y points north; a clockwise heading turns the robot to the east.
    painter.rotate(-robot_.heading);

    const double halfTrack = trackCentimetres_ / 2;
    const double wheelLength = std::min(5.6, lengthCentimetres_ * 0.45);
    const double wheelWidth = std::max(1.2, trackCentimetres_ * 0.14);
    const double front = lengthCentimetres_ * 0.62;  // the axle sits behind the body's middle
    const double back = lengthCentimetres_ - front;
    const double bodyHalf = halfTrack - wheelWidth * 0.6;

    painter.setPen(screenPen(Wheel, 1));
    painter.setBrush(Wheel);
    for (double side : {-1.0, 1.0})
        painter.drawRoundedRect(
            QRectF(side * halfTrack - wheelWidth / 2, -wheelLength / 2, wheelWidth, wheelLength),
            wheelWidth / 3, wheelWidth / 3);

    const QRectF body(-bodyHalf, -back, 2 * bodyHalf, lengthCentimetres_);
    painter.setPen(screenPen(RobotEdge, 1.5));
    painter.setBrush(RobotBody);
    painter.drawRoundedRect(body, bodyHalf * 0.35, bodyHalf * 0.35);

    // The brick's grey display, then an arrow in the heading.
    const double d = bodyHalf * 0.55;
    painter.setPen(screenPen(RobotEdge, 1));
    painter.setBrush(Display);
    painter.drawRect(QRectF(-d, -back * 0.2 - d * 0.6, 2 * d, d * 1.2));
    QPolygonF arrow{{0, front - 0.4},
                    {bodyHalf * 0.7, front - bodyHalf * 0.9},
                    {-bodyHalf * 0.7, front - bodyHalf * 0.9}};
    painter.setPen(screenPen(Nose.darker(130), 1));
    painter.setBrush(Nose);
    painter.drawPolygon(arrow);

    // The pen over the middle of the axle: a dot of the path's colour while it draws, a ring
    // while it is up.
    const double pen = std::max(0.9, 3 / scale_);
    painter.setPen(screenPen(DrivenLine.darker(140), 1.5));
    painter.setBrush(penDown_ ? QBrush(DrivenLine) : QBrush(Qt::NoBrush));
    painter.drawEllipse(QPointF(0, 0), pen, pen);

    // A robot too small to see at this zoom still shows where it is and where it heads.
    if (lengthCentimetres_ * scale_ < 14) {
        const double r = 7 / scale_;
        QPolygonF marker{{0, 1.6 * r}, {r, -r}, {-r, -r}};
        painter.setPen(screenPen(RobotEdge, 1.5));
        painter.setBrush(RobotBody);
        painter.drawPolygon(marker);
    }
    painter.restore();
}

void FieldView::paintScaleBar(QPainter &painter) const
{
    double cell = CellCentimetres;
    while (cell * scale_ < FinestGridPixels)
        cell *= 10;
    // The bar is one, two or five grid steps, whichever is at least 60 pixels.
    double bar = cell;
    for (double m : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
        bar = cell * m;
        if (bar * scale_ >= 60)
            break;
    }
    const double pixels = bar * scale_;
    const QPointF left(16, height() - 18);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QString caption = tr("%1 (grid %2)").arg(lengthText(bar), lengthText(cell));
    const QFontMetrics metrics(font());
    const QRect textBox = metrics.boundingRect(caption);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(QRectF(left.x() - 8, left.y() - textBox.height() - 12,
                                   std::max(pixels, double(textBox.width())) + 16, textBox.height() + 22),
                            4, 4);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.drawLine(left, left + QPointF(pixels, 0));
    painter.drawLine(left + QPointF(0, -4), left + QPointF(0, 4));
    painter.drawLine(left + QPointF(pixels, -4), left + QPointF(pixels, 4));
    painter.drawText(QPointF(left.x(), left.y() - 8), caption);
}

void FieldView::paintLegend(QPainter &painter) const
{
    QList<std::pair<QPen, QString>> rows{{screenPen(DrivenLine, 3), tr("the robot's path")}};
    if (preview_.points.size() >= 2) {
        const QString name = previewName_.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(previewName_);
        rows.append({screenPen(PreviewLine, 7), tr("the preview%1").arg(name)});
    }
    const QFontMetrics metrics(font());
    const int lineHeight = metrics.height() + 6;
    int textWidth = 0;
    for (const auto &row : rows)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(row.second));
    const QRectF box(10, 10, textWidth + 56, rows.size() * lineHeight + 10);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawRoundedRect(box, 5, 5);
    for (int i = 0; i < rows.size(); ++i) {
        const double y = box.top() + 5 + i * lineHeight + lineHeight / 2.0;
        painter.setPen(rows[i].first);
        painter.drawLine(QPointF(box.left() + 10, y), QPointF(box.left() + 38, y));
        painter.setPen(QColor(50, 50, 50));
        painter.drawText(QPointF(box.left() + 46, y + metrics.ascent() / 2.0 - 1), rows[i].second);
    }
    if (preview_.points.size() >= 2)
        return;
    // Until a program is dropped: how to have its preview, on as many lines as the floor's width
    // needs at any font.
    const QString hint = tr("Drop a .vlt program on the floor to compare it with the preview");
    const int flags = Qt::AlignLeft | Qt::TextWordWrap;
    const QRect words = metrics.boundingRect(QRect(0, 0, std::max(100, width() - 40), height()), flags, hint);
    const QRectF hintBox(box.left(), box.bottom() + 6, words.width() + 20, words.height() + 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawRoundedRect(hintBox, 5, 5);
    painter.setPen(QColor(50, 50, 50));
    painter.drawText(hintBox.adjusted(10, 5, -10, -5), flags, hint);
}

void FieldView::wheelEvent(QWheelEvent *event)
{
    // Fine wheels and touchpads send parts of a notch. As the factor is raised to that power, two
    // halves of about 1.118 zoom exactly as far as one notch of 1.25, and negative values zoom
    // out. A purely sideways turn gives 0 and leaves the view alone.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        zoomBy(std::pow(WheelStepFactor, notches), event->position());
    event->accept();
}

void FieldView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // While this is set, keepInView() leaves the view to the user.
    dragging_ = true;
    dragFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void FieldView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_)
        return QWidget::mouseMoveEvent(event);
    const QPointF moved = event->position() - dragFrom_;
    // Taken anew at each move, so the next event adds only its own small step to a centre that has
    // already been shifted.
    dragFrom_ = event->position();
    // The floor goes with the pointer, so the centre goes the other way: 20 pixels to the right at
    // scale 4 move it 5 cm west, and 20 pixels down move it 5 cm north.
    setCentre(centre_ + QPointF(-moved.x() / scale_, moved.y() / scale_));
}

void FieldView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
}

void FieldView::mouseDoubleClickEvent(QMouseEvent *)
{
    // The base class is not called, as it would treat the second click as a press and start a
    // drag.
    fitAll();
}

void FieldView::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag that is not accepted here brings no drop event, so the pointer shows at once that a
    // file of another kind is not taken.
    if (event->mimeData()->hasUrls() && !DroppedProgramFile(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
}

void FieldView::dropEvent(QDropEvent *event)
{
    const QString path = DroppedProgramFile(event->mimeData()->urls());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    emit programDropped(path);
}

// The first local file ending in .vlt, in either case, wins and the rest are ignored. Only the
// name is checked, not whether the file can be read. An empty string means there was none, which
// both drag handlers rely on.
QString DroppedProgramFile(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        QString path = url.toLocalFile();
        if (path.endsWith(QLatin1String(".vlt"), Qt::CaseInsensitive))
            return path;
    }
    return {};
}

}  // namespace velt
