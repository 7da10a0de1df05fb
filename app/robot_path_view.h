// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "path_drawing.h"
#include "robot_path_picture.h"
#include "robot_path_sink.h"

#include <QLabel>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QSettings;
class QStatusBar;
class QTimer;

namespace velt {

class Surface;

// The status bar's text about the robot path (or the course); a click on it shows it whole in a
// popup below the window and asks for the command it names.
class RobotPathMessage : public QLabel {
    Q_OBJECT
public:
    explicit RobotPathMessage(QWidget *parent = nullptr);

    // A new sentence (empty: none); the popup of the old one goes.
    void setSentence(const QString &sentence);
    // The popup that shows the sentence whole, while it is shown.
    const QLabel *popup() const { return popup_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showWhole();

    QLabel *popup_;
    QTimer *popupTime_;
};

// View > Robot path: which robot's path Test draws over the preview's ("None", "Tobo 1",
// "Tobo 2"), the robot's calibration and battery as VELT last saw them on the brick, the drawing of the robot
// path after the preview's, and the status message that tells where the two part. The choice
// defaults to the model last installed from VELT; choice, installed model and calibration are
// kept in the settings when the window is given a place for them.
class RobotPathView : public QObject {
    Q_OBJECT
public:
    RobotPathView(Surface &surface, QMenu *viewMenu, QStatusBar *statusBar, QObject *parent = nullptr);
    ~RobotPathView() override;

    void keepSettingsIn(QSettings *settings);

    // The robot whose path Test draws, or none.
    std::optional<rcx::RobotModel> robot() const;
    const rcx::Calibration &calibration() const { return calibration_; }
    // The robot and calibration its path is drawn with, or nothing while the choice is None.
    std::optional<RobotPathOptions> options() const;

    // After Test has drawn the preview's path of a list that can be downloaded: the robot's path
    // over it, a slice at a time with its progress on the status bar, then the message. After the
    // first, a slice is followed by a turn of the event loop, then its steps are drawn, then
    // another turn, so that the window answers within a frame.
    void draw(const CommandList &list);
    // The picture was cleared: the robot path and its message go.
    void stop();
    // The pupil pressed Escape: a robot path being drawn ends, and the message says so.
    void interrupt();
    bool drawing() const { return run_ != nullptr; }

    // What the brick was told: an install resets the model's two calibration values.
    void installed(rcx::RobotModel model);
    // A Download found this model's main program in its slot: as installed, the values kept.
    void foundOnBrick(rcx::RobotModel model);
    void calibrationKnown(const rcx::Calibration &values,
                          rcx::CalibrationSource source = rcx::CalibrationSource::ReadFromBrick);
    rcx::CalibrationSource calibrationSource() const { return calibrationSource_; }
    // The battery the brick reported last: its motors run slower on a weak one.
    void batteryKnown(int millivolts) { batteryMillivolts_ = millivolts; }
    // Whether its sentence stands on the status bar.
    bool showsMessage() const;
    // Once the robot's path is drawn: how far the robot ends from the preview's end, in words
    // ("Tobo 2 ends 0.5 cm away"); else empty.
    const QString &endSummary() const { return endSummary_; }

signals:
    // Part of the picture painted.
    void changed(const QRect &rect);
    // The pupil clicked the message that names a command: entry number, 1-based.
    void commandChosen(int entry);
    // The pupil chose another robot (or none) in the menu.
    void choiceChanged();
    // Its sentence on the status bar was put up, changed or taken away.
    void messageChanged();

private:
    enum class Choice { None, Tobo1, Tobo2 };
    void choose(Choice choice);
    Choice effectiveChoice() const;
    void showChoice();
    void runSlice();
    void computeSlice();
    void drawSlice();
    void finished();
    void save() const;

    Surface &surface_;
    std::unique_ptr<RobotPathSink> sink_;
    std::unique_ptr<PathDrawing> run_;
    std::vector<RobotPathStep> steps_;  // one slice's, the buffer kept from slice to slice
    QTimer slice_;
    bool drawNext_ = false;  // the next turn draws the slice computed, or computes the next
    std::unique_ptr<RobotPathPicture> picture_;
    RobotPathMessage *message_;
    int namedEntry_ = 0;
    QString endSummary_;

    QActionGroup *choices_;
    QAction *none_;
    QAction *tobo1_;
    QAction *tobo2_;
    std::optional<Choice> chosen_;  // by the pupil in the menu
    std::optional<rcx::RobotModel> installed_;
    rcx::Calibration calibration_ = rcx::InstalledCalibration;
    int batteryMillivolts_ = robots::NominalBatteryMillivolts;
    rcx::CalibrationSource calibrationSource_ = rcx::CalibrationSource::InstallDefaults;
    QSettings *settings_ = nullptr;
};

}  // namespace velt
