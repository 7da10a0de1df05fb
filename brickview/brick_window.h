// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course.h"
#include "resident_programs.h"
#include "robot_settings_dialog.h"
#include "sent_pieces.h"
#include "tobo_robots.h"

#include <QMainWindow>

#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QToolBar;

namespace velt {

namespace brick {
class Brick;
}
class BrickFace;
class FieldView;
class SentPiecesView;
class ViewClock;

// The brick window, kept open beside VELT: the floor with the robot driving and, faintly beneath
// its path, the path the preview draws for a program; the brick's face; what was sent. The
// window runs the brick's clock (ViewClock) at 1x, 2x, 5x or 10x and shows the brick after every
// advance.
class BrickWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit BrickWindow(brick::Brick &brick, QWidget *parent = nullptr);
    ~BrickWindow() override;

    ViewClock &clock() const { return *clock_; }
    FieldView *field() const { return field_; }
    BrickFace *face() const { return face_; }
    SentPiecesView *sentPieces() const { return sentView_; }
    const SentPieceLog &sentLog() const { return sentLog_; }

    // Where the brick is reached (the link's path), for the status bar.
    void setLinkDescription(const QString &text);

    // Shows the brick as it is now; run after every advance of its clock.
    void refresh();

    // The preview of a program file under the robot's path. False (after an error box) when the
    // file cannot be read or fails its check; a program that fails while it is drawn (a negative
    // REPEAT) shows the part Test draws, and the error.
    bool openPreview(const QString &path);
    void clearPreview();

    // Puts the robot back at its start, facing north, stops a running program and wipes the
    // robot's path from the field; the brick's memory and variables stay.
    void backToStart();

    void setCalibration(const RobotCalibration &calibration);
    RobotCalibration calibration() const;
    // The robot on the floor built as Tobo 1's or Tobo 2's (each model's installed calibration
    // fits its own robot).
    void useRobotOf(rcx::RobotModel model);

    // The course on the floor around the robot's start, and its walls in the robot's way; none
    // takes the course away.
    void setCourse(const std::optional<Course> &course);

    // Menu commands.
    void OpenPreviewClick();
    void RobotSettingsClick();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createActions();
    // The second toolbar beside the first, or below it where they do not fit side by side.
    void arrangeToolBars();
    void updateRobotSize();
    // The Robot menu's model checked when the robot is built as that model's, none otherwise.
    void showRobotModel();
    void takeNewTrace();
    void showSent();
    void showStatus();

    brick::Brick &brick_;
    ViewClock *clock_;
    FieldView *field_;
    BrickFace *face_;
    SentPiecesView *sentView_;
    SentPieceLog sentLog_;
    RobotSettingsDialog *settingsDialog_;
    QActionGroup *speeds_;
    QActionGroup *robotModels_;
    QToolBar *tools_;       // the preview's and the view's
    QToolBar *robotTools_;  // the speeds and the robot, beside or below tools_
    QLabel *timeLabel_;
    QLabel *poseLabel_;
    QLabel *previewLabel_;
    QLabel *linkLabel_;
    robots::WheelRobot shownRobot_;  // the robot the floor and the Robot menu show
    qint64 pathSeen_ = 0;            // trace path points already on the field, as Trace counts them
    qint64 eventsSeen_ = 0;          // trace events already looked at, as Trace counts them
    bool firstShow_ = true;
};

}  // namespace velt
