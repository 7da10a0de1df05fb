// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_window.h"

#include "brick.h"
#include "brick_face.h"
#include "field_view.h"
#include "installed_robot.h"
#include "preview_overlay.h"
#include "sent_pieces_view.h"
#include "tobo_robots.h"
#include "view_clock.h"

#include <QAction>
#include <QActionGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt {

namespace {

QPointF position(const brick::PathPoint &point)
{
    return {point.pose.x, point.pose.y};
}

// The floor shown when the window opens: the start and a metre around it to the north-east,
// where a pupil's first squares go.
const QRectF FirstView(-40, -40, 140, 140);

// Sets a label's text only when it changes: the status is refreshed every frame.
void showText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

// The heading goes over unchanged, whole turns included; only showStatus() folds it into 0 to 360.
FloorPose floorPose(const brick::Pose &pose)
{
    return {QPointF(pose.x, pose.y), pose.heading};
}

}  // namespace

// The floor, the face and the sent view are made without a parent and get one when they are put
// into the splitters and the group box. The brick is only referenced and must outlive the window.
BrickWindow::BrickWindow(brick::Brick &brick, QWidget *parent)
    : QMainWindow(parent)
    , brick_(brick)
    , clock_(new ViewClock(brick, this))
    , field_(new FieldView)
    , face_(new BrickFace(brick))
    , sentView_(new SentPiecesView)
    , settingsDialog_(new RobotSettingsDialog(this))
{
    setObjectName(QStringLiteral("BrickWindow"));
    setWindowTitle(tr("VELT virtual brick"));
    field_->setObjectName(QStringLiteral("Field"));

    auto *side = new QSplitter(Qt::Vertical);
    side->addWidget(face_);
    auto *sentBox = new QGroupBox(tr("What was sent"));
    auto *sentLayout = new QVBoxLayout(sentBox);
    sentLayout->setContentsMargins(6, 6, 6, 6);
    sentLayout->addWidget(sentView_);
    side->addWidget(sentBox);
    // Extra height goes to the list of what was sent, while the face keeps its size. In the outer
    // splitter extra width goes to the floor in the same way.
    side->setStretchFactor(0, 0);
    side->setStretchFactor(1, 1);
    side->setChildrenCollapsible(false);
    side->setMinimumWidth(420);

    auto *split = new QSplitter(Qt::Horizontal);
    split->addWidget(field_);
    split->addWidget(side);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setChildrenCollapsible(false);
    setCentralWidget(split);

    timeLabel_ = new QLabel;
    timeLabel_->setObjectName(QStringLiteral("BrickTime"));
    poseLabel_ = new QLabel;
    poseLabel_->setObjectName(QStringLiteral("RobotPose"));
    // Empty until a program is dropped: the floor says how.
    previewLabel_ = new QLabel;
    previewLabel_->setObjectName(QStringLiteral("PreviewLabel"));
    linkLabel_ = new QLabel;
    statusBar()->addWidget(timeLabel_);
    statusBar()->addWidget(poseLabel_);
    // The stretch gives the preview's name whatever width the time and the pose leave over.
    statusBar()->addWidget(previewLabel_, 1);
    statusBar()->addPermanentWidget(linkLabel_);

    // Needs the clock, floor and face, which its actions are connected to. It must come before
    // updateRobotSize(), which ticks the robot actions made here.
    createActions();
    updateRobotSize();

    // The clock drives the display: each advance of the brick's time leads to one refresh of
    // floor, face and status bar.
    connect(clock_, &ViewClock::advanced, this, &BrickWindow::refresh);
    // Queued: an error box must not open while the file manager still waits for its drop to end.
    connect(field_, &FieldView::programDropped, this, &BrickWindow::openPreview, Qt::QueuedConnection);
    connect(settingsDialog_, &RobotSettingsDialog::backToStartRequested, this, &BrickWindow::backToStart);

    // Takes in what the brick already holds. Setting eventsSeen_ below to the present count then
    // keeps older sounds and downloads from being played back as new.
    sentLog_.update(brick_.firmware());
    sentView_->setPieces(sentLog_.pieces());
    eventsSeen_ = brick_.trace().eventsAdded();
    if (!brick_.trace().path().isEmpty()) {
        // Only the last point is taken: the drawn path begins where the robot stands now, and what
        // it drove before the window opened is left out.
        const brick::PathPoint &last = brick_.trace().path().last();
        field_->setDrivenPath({QPointF(last.pose.x, last.pose.y)});
    }
    pathSeen_ = brick_.trace().pathPointsAdded();
    resize(1280, 860);
    refresh();
}

BrickWindow::~BrickWindow() = default;

void BrickWindow::createActions()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *open = file->addAction(tr("&Open program to compare..."), this, &BrickWindow::OpenPreviewClick);
    open->setObjectName(QStringLiteral("OpenPreview"));
    open->setShortcut(QKeySequence::Open);
    open->setToolTip(tr("Draw a program's preview path faintly under the robot's path"));
    QAction *clear = file->addAction(tr("&Clear comparison"), this, &BrickWindow::clearPreview);
    clear->setObjectName(QStringLiteral("ClearPreview"));
    file->addSeparator();
    // The receiver is the face, so the menu, the shortcut and the On-Off button all end in the
    // same slot.
    QAction *onOff = file->addAction(tr("Switch the brick o&ff or on"), face_, &BrickFace::pressOnOff);
    onOff->setObjectName(QStringLiteral("OnOffAction"));
    onOff->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    file->addSeparator();
    QAction *close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);

    QMenu *view = menuBar()->addMenu(tr("&View"));
    QAction *fit = view->addAction(tr("&Fit the drive"), field_, &FieldView::fitAll);
    fit->setObjectName(QStringLiteral("FitField"));
    fit->setShortcut(Qt::Key_F);
    // Zooms about the middle of the floor view. The factors 1.25 and 0.8 multiply to 1, so one
    // step in and one step out restore the scale.
    QAction *zoomIn = view->addAction(tr("Zoom &in"), this, [this] {
        field_->zoomBy(1.25, QPointF(field_->width() / 2.0, field_->height() / 2.0));
    });
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    QAction *zoomOut = view->addAction(tr("Zoom &out"), this, [this] {
        field_->zoomBy(0.8, QPointF(field_->width() / 2.0, field_->height() / 2.0));
    });
    zoomOut->setShortcut(QKeySequence::ZoomOut);

    QMenu *speed = menuBar()->addMenu(tr("&Speed"));
    speeds_ = new QActionGroup(this);
    for (int factor : ViewClock::Speeds) {
        QAction *a = speed->addAction(tr("%1x").arg(factor));
        a->setObjectName(QStringLiteral("Speed%1x").arg(factor));
        a->setCheckable(true);
        a->setChecked(factor == clock_->speed());
        a->setToolTip(factor == 1 ? tr("Real time")
                                  : tr("%n time(s) faster than real time", nullptr, factor));
        speeds_->addAction(a);
        // The factor is captured by value, since the loop's variable is gone when the action is
        // triggered.
        connect(a, &QAction::triggered, this, [this, factor] { clock_->setSpeed(factor); });
    }
    // The ticks follow the clock, so they are also right when the speed is set from code.
    // setChecked() does not emit triggered(), so this does not call setSpeed() again. The action
    // is found by its object name, which must keep the form given above.
    connect(clock_, &ViewClock::speedChanged, this, [this](int factor) {
        for (QAction *a : speeds_->actions())
            a->setChecked(a->objectName() == QStringLiteral("Speed%1x").arg(factor));
    });

    QMenu *robot = menuBar()->addMenu(tr("&Robot"));
    robotModels_ = new QActionGroup(this);
    // Allows neither to be ticked, for a robot with settings of its own. A click on the ticked one
    // unticks it, but useRobotOf() then leads to showRobotModel(), which sets the ticks anew.
    robotModels_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // The order matters: showRobotModel() takes the group's first action for Tobo 1 and its second
    // for Tobo 2.
    for (const rcx::RobotModel model : {rcx::RobotModel::Tobo1, rcx::RobotModel::Tobo2}) {
        const bool tobo1 = model == rcx::RobotModel::Tobo1;
        QAction *a = robot->addAction(tobo1 ? tr("Tobo &1's robot") : tr("Tobo &2's robot"), this,
                                      [this, model] { useRobotOf(model); });
        a->setObjectName(tobo1 ? QStringLiteral("RobotTobo1") : QStringLiteral("RobotTobo2"));
        a->setCheckable(true);
        robotModels_->addAction(a);
    }
    // Only possible once both actions are in the group, as it reaches them by position.
    showRobotModel();
    robot->addSeparator();
    QAction *settings = robot->addAction(tr("Robot &settings..."), this, &BrickWindow::RobotSettingsClick);
    settings->setObjectName(QStringLiteral("RobotSettingsAction"));
    QAction *back = robot->addAction(tr("&Back to start"), this, &BrickWindow::backToStart);
    back->setObjectName(QStringLiteral("BackToStartAction"));
    back->setShortcut(Qt::Key_Home);

    tools_ = addToolBar(tr("Tools"));
    tools_->setObjectName(QStringLiteral("Tools"));
    tools_->setMovable(false);
    tools_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools_->addAction(open);
    tools_->addAction(clear);
    tools_->addSeparator();
    tools_->addAction(fit);
    // The speeds and the robot in a toolbar of their own, which goes below the first where both
    // do not fit side by side (a larger font), so that none of its buttons hides.
    robotTools_ = addToolBar(tr("Speed and robot"));
    robotTools_->setObjectName(QStringLiteral("RobotTools"));
    robotTools_->setMovable(false);
    robotTools_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    robotTools_->addWidget(new QLabel(tr(" Speed: ")));
    // These are the menu's own actions, so a speed chosen in either place is ticked in both.
    for (QAction *a : speeds_->actions())
        robotTools_->addAction(a);
    robotTools_->addSeparator();
    robotTools_->addAction(settings);
    robotTools_->addAction(back);
}

void BrickWindow::arrangeToolBars()
{
    // Compares the widths both bars would like with the window's: 500 and 700 fit side by side in
    // 1280, while 600 and 800 do not.
    const bool fit = tools_->sizeHint().width() + robotTools_->sizeHint().width() <= width();
    // toolBarBreak() is true when the second bar already starts a new line. If that agrees with
    // what is needed, nothing is touched, so a resize that changes nothing causes no new layout.
    if (fit == !toolBarBreak(robotTools_))
        return;
    if (fit)
        removeToolBarBreak(robotTools_);
    else
        insertToolBarBreak(robotTools_);
}

void BrickWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    arrangeToolBars();
}

void BrickWindow::setLinkDescription(const QString &text)
{
    linkLabel_->setText(text);
}

void BrickWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    arrangeToolBars();
    // Only the first show sets the view, to x and y from -40 to 100. When the window is hidden and
    // shown again, the pupil's own zoom and place stay.
    if (firstShow_) {
        firstShow_ = false;
        field_->showFloorRect(FirstView);
    }
}

void BrickWindow::refresh()
{
    // Comes first, so that the path has caught up with the robot before its new pose is drawn.
    takeNewTrace();
    // The robot may have been rebuilt meanwhile (the main program of another model installed).
    if (brick_.robot().settings() != shownRobot_)
        updateRobotSize();
    const FloorPose pose = floorPose(brick_.robot().pose());
    field_->setRobotPose(pose);
    field_->setBumperPressed(brick_.robot().bumperPressed());
    // The view follows only a moving robot; while it stands, the pupil can look at another part of
    // the floor.
    if (brick_.robot().isMoving())
        field_->keepInView(pose.position);
    face_->refresh();
    showStatus();
}

void BrickWindow::takeNewTrace()
{
    const brick::Trace &trace = brick_.trace();
    // Example: the trace holds 100 points, 250 were added in all and 247 were seen, so 3 are new
    // and the first has index 97. If more were added than it still holds, the minimum gives index
    // 0 and all the points kept are taken.
    const QList<brick::PathPoint> &path = trace.path();
    // The trace keeps only the most recent points and events, and its last point moves on while
    // the robot drives straight on: what is new is counted from the end.
    const qsizetype firstNewPoint =
        path.size() - std::min<qint64>(trace.pathPointsAdded() - pathSeen_, path.size());
    // The point before the first new one was drawn last time and may have moved on since, so it
    // gets its final place before others follow it. With nothing new this is the path's last
    // point, which makes the line grow. At index 0 there is no such point.
    if (firstNewPoint > 0)
        field_->moveLastDrivenPoint(position(path[firstNewPoint - 1]));
    for (qsizetype i = firstNewPoint; i < path.size(); ++i)
        field_->appendDrivenPoint(position(path[i]), path[i].penDown);
    pathSeen_ = trace.pathPointsAdded();
    field_->setPenDown(brick_.robot().penDown());

    const QList<brick::TraceEvent> &events = trace.events();
    const qsizetype firstNewEvent =
        events.size() - std::min<qint64>(trace.eventsAdded() - eventsSeen_, events.size());
    eventsSeen_ = trace.eventsAdded();
    // Several downloads can come in one frame; the list is filled again once, after the loop.
    bool sent = false;
    for (qsizetype i = firstNewEvent; i < events.size(); ++i) {
        const brick::TraceEvent &event = events[i];
        if (event.kind == brick::TraceEvent::Kind::Sound) {
            face_->soundPlayed(event.text);
        } else if (event.kind == brick::TraceEvent::Kind::Download) {
            sentLog_.update(brick_.firmware(), &event);
            sent = true;
        }
    }
    if (sent)
        showSent();
}

void BrickWindow::showSent()
{
    sentView_->setPieces(sentLog_.pieces());
    // The piece that came last is the one a pupil has just sent: show its instructions.
    const SentPiece *latest = nullptr;
    for (const SentPiece &p : sentLog_.pieces()) {
        // Pieces without an arrival time are passed over. On a tie the later one in the list wins:
        // arrivals of 1200, 3400 and 3400 choose the third.
        if (p.arrived && (!latest || *p.arrived >= *latest->arrived))
            latest = &p;
    }
    // If no piece has an arrival time, the selection is left alone.
    if (latest)
        sentView_->selectPiece(latest->slot, latest->kind, latest->number);
}

void BrickWindow::showStatus()
{
    // The brick counts in milliseconds: 12345 is shown as 12.3 s, with the decimal sign of the
    // user's locale.
    showText(timeLabel_, tr("Brick time %1 s").arg(QLocale().toString(brick_.now() / 1000.0, 'f', 1)));
    const brick::Pose &pose = brick_.robot().pose();
    // The heading as a compass would show it; the brick's own count keeps every turn.
    double compass = std::fmod(pose.heading, 360.0);
    // fmod keeps the sign of the heading: 450 becomes 90, but -90 stays -90 and needs a full turn
    // added to read 270.
    if (compass < 0)
        compass += 360;
    showText(poseLabel_, tr("Robot at x %1 cm, y %2 cm, heading %3°")
                             .arg(QLocale().toString(pose.x, 'f', 1), QLocale().toString(pose.y, 'f', 1),
                                  QLocale().toString(compass, 'f', 0)));
}

// Returns whether the file loaded without an error. A path and an error can come together: then
// the path is drawn first and the error shown after it.
bool BrickWindow::openPreview(const QString &path)
{
    // Its drives until touch meet the walls on the floor, at the bumper of the robot on it.
    const PreviewFile loaded =
        LoadPreviewFile(path, WallsAsFloor(brick_.robot().barriers(), brick_.robot().settings().bumper));
    const QString name = QFileInfo(path).fileName();
    // A file that gives no points leaves the earlier preview and its name in place.
    if (!loaded.path.points.isEmpty()) {
        field_->setPreviewPath(loaded.path, name);
        // A path of n moves has n + 1 points, its start included: 11 points are announced as 10
        // moves.
        previewLabel_->setText(loaded.path.truncated ? tr("Preview: %1 (its first %n move(s))", nullptr,
                                                          int(loaded.path.points.size() - 1))
                                                           .arg(name)
                                                     : tr("Preview: %1").arg(name));
    }
    if (!loaded.error.isEmpty()) {
        QMessageBox box(QMessageBox::Critical, tr("Error"), QString(), QMessageBox::Ok, this);
        box.setTextFormat(Qt::RichText);
        // The pre element keeps the message's line breaks and spacing; escaping keeps its < and &
        // from being read as markup.
        box.setText(QStringLiteral("<pre>%1</pre>").arg(loaded.error.toHtmlEscaped()));
        box.exec();
    }
    return loaded.error.isEmpty();
}

void BrickWindow::clearPreview()
{
    field_->setPreviewPath({});
    previewLabel_->clear();
}

void BrickWindow::setCourse(const std::optional<Course> &course)
{
    // Must be read before the floor gets the new course, or it would never be empty when one is
    // set for the first time.
    const bool first = field_->course().isEmpty();
    // Without a course an empty one is placed, which clears the walls from the robot and the floor
    // alike. Both get theirs from the same placed course, so the walls drawn are the walls the
    // robot meets.
    const CourseOnFloor placed = course ? PlaceCourse(*course) : CourseOnFloor{};
    brick_.robot().setBarriers(BarriersOf(placed));
    field_->setCourse(placed);
    // A course that only changed (a wall added in VELT) leaves the pupil's view as it is.
    if (first && course)
        field_->fitAll();
}

void BrickWindow::OpenPreviewClick()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Program to compare"), QString(),
                                                      tr("VELT programs (*.vlt *.VLT)"));
    // The path is empty when the dialog was cancelled.
    if (!path.isEmpty())
        openPreview(path);
}

void BrickWindow::backToStart()
{
    // Stopped before it is placed, or the running program or the motors would drive the robot away
    // from the start again.
    if (brick_.firmware().isRunning() || brick_.robot().isMoving())
        brick_.stop();
    brick_.robot().place(brick::Pose{});
    // As the robot stood at its start: the pen down.
    brick_.robot().placePen(robots::PenLowered);
    // The trace gets the start as a new point, and pathSeen_ then moves past it. Otherwise
    // takeNewTrace() would draw a line across the floor from the old place to the start.
    brick_.trace().addPathPoint(brick_.now(), brick_.robot().pose(), brick_.robot().penDown());
    pathSeen_ = brick_.trace().pathPointsAdded();
    field_->setDrivenPath({QPointF(0, 0)});
    refresh();
}

void BrickWindow::setCalibration(const RobotCalibration &calibration)
{
    brick_.robot().setSettings(RobotSettingsFor(calibration, brick_.robot().settings()));
    // Called after each change of the settings made here: it redraws the robot and notes the
    // settings in shownRobot_, so the next refresh() finds no difference.
    updateRobotSize();
}

RobotCalibration BrickWindow::calibration() const
{
    // Worked out from the robot at each call, with no copy in the window, so it is also right
    // after a download has rebuilt the robot.
    return CalibrationOf(brick_.robot().settings());
}

void BrickWindow::useRobotOf(rcx::RobotModel model)
{
    brick_.robot().setSettings(RobotOfModelOn(brick_, model));
    updateRobotSize();
}

void BrickWindow::showRobotModel()
{
    const std::optional<rcx::RobotModel> model = ModelOfRobot(brick_);
    // An empty model equals neither value, so a robot with settings of its own leaves both
    // unticked.
    robotModels_->actions().at(0)->setChecked(model == rcx::RobotModel::Tobo1);
    robotModels_->actions().at(1)->setChecked(model == rcx::RobotModel::Tobo2);
    face_->showRobotModel(model);
}

void BrickWindow::RobotSettingsClick()
{
    // The dialog is kept and used again, so it is filled from the robot before each opening;
    // values left from a cancelled visit do not come back.
    settingsDialog_->setCalibration(calibration());
    if (settingsDialog_->exec() == QDialog::Accepted)
        setCalibration(settingsDialog_->calibration());
}

void BrickWindow::updateRobotSize()
{
    // Drawn within what a Lego robot can be.
    shownRobot_ = brick_.robot().settings();
    // Limits only the drawing; the robot keeps its real track. A track of 12 is drawn 12 by 10.2,
    // one of 50 as 30 by 25.5.
    const double clamped = std::clamp(brick_.robot().settings().track, 8.0, 30.0);
    field_->setRobotSize(clamped, clamped * 0.85);
    // The bumper is passed on as set, without the limits used for the body.
    field_->setBumper(brick_.robot().settings().bumper.reach, brick_.robot().settings().bumper.width);
    showRobotModel();
}

}  // namespace velt
