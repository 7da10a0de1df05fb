// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course_on_floor.h"
#include "floor_path.h"

#include <QPointF>
#include <QWidget>

namespace velt {

// The floor seen from above: a metric grid, the robot drawn to scale with its heading, the path
// it has driven, and faintly beneath it the path the preview expects. Floor coordinates are
// centimetres, x to the east, y to the north; headings are degrees clockwise from north. The
// mouse wheel zooms about the pointer, dragging pans, a double click brings the whole drive into
// view. A program file (.vlt) dropped on the field is announced by programDropped.
class FieldView : public QWidget {
    Q_OBJECT
public:
    explicit FieldView(QWidget *parent = nullptr);

    void setRobotPose(const FloorPose &pose);
    const FloorPose &robotPose() const { return robot_; }
    // The robot's outline: wheel track (distance between the wheels) and body length, in cm.
    void setRobotSize(double trackCentimetres, double lengthCentimetres);

    // The path the robot drove, one point per change of its motors (and along curves), drawn
    // only where its pen was down, as the pen leaves it on the floor; the last stretch, to where
    // the robot stands now, is drawn as it grows while the pen is down. As many points are kept
    // as the brick's trace keeps; the oldest go first.
    void setDrivenPath(const QList<QPointF> &points);
    // A point reached with the pen down (drawn from the point before) or up.
    void appendDrivenPoint(QPointF point, bool penDown = true);
    // The last point moved on (the robot drove straight on from it, the pen as it was).
    void moveLastDrivenPoint(QPointF point);
    const QList<QPointF> &drivenPath() const { return driven_; }
    // Per point of drivenPath: the pen was down on the way to it.
    const QList<bool> &drivenPenDown() const { return drivenPenDown_; }

    // The pen on the robot, down (drawing) or up.
    void setPenDown(bool down);
    bool penDown() const { return penDown_; }

    // The preview's path (faint, under the driven one) and its name for the legend; an empty
    // path hides it.
    void setPreviewPath(const PreviewPath &path, const QString &name = {});
    const PreviewPath &previewPath() const { return preview_; }

    // The course on the floor, under both paths: its edge, its targets in the missions' colours
    // with their names, its walls. An empty one shows none.
    void setCourse(const CourseOnFloor &course);
    const CourseOnFloor &course() const { return course_; }

    // Pixels per centimetre, and the floor point shown at the widget's centre.
    double scale() const { return scale_; }
    QPointF centre() const { return centre_; }
    void setCentre(QPointF floorPoint);
    void zoomBy(double factor, QPointF aboutWidgetPoint);
    // Shows the start, the robot and both paths with a margin.
    void fitAll();
    // Shows at least this part of the floor (cm), centred.
    void showFloorRect(const QRectF &floorRect);
    // Pans so that the point is in view again once it has come close to an edge; not while the
    // pupil drags the field.
    void keepInView(QPointF floorPoint);

    QPointF toWidget(QPointF floorPoint) const;
    QPointF toFloor(QPointF widgetPoint) const;

    QSize sizeHint() const override { return {640, 560}; }
    QSize minimumSizeHint() const override { return {200, 200}; }

signals:
    void programDropped(const QString &path);
    // The view was zoomed or panned (to show the scale elsewhere).
    void viewChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void paintGrid(QPainter &painter) const;
    void paintStart(QPainter &painter) const;
    void paintCourse(QPainter &painter) const;
    void paintTargetNames(QPainter &painter) const;
    void paintPreview(QPainter &painter) const;
    void paintDriven(QPainter &painter) const;
    void paintRobot(QPainter &painter) const;
    void paintScaleBar(QPainter &painter) const;
    void paintLegend(QPainter &painter) const;
    QRectF floorBounds() const;

    FloorPose robot_;
    double trackCentimetres_ = 12;
    double lengthCentimetres_ = 16;
    QList<QPointF> driven_;
    QList<bool> drivenPenDown_;
    bool penDown_ = true;
    PreviewPath preview_;
    QString previewName_;
    CourseOnFloor course_;
    double scale_ = 3;  // pixels per cm
    QPointF centre_;    // floor point at the widget's centre
    bool dragging_ = false;
    QPointF dragFrom_;  // widget point of the last drag step
};

// A program file dropped from a file manager: the first local file whose name ends in .vlt
// (in any case); empty if there is none.
QString DroppedProgramFile(const QList<QUrl> &urls);

}  // namespace velt
