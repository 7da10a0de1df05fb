// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "robot.h"

#include <QDialog>

class QFormLayout;
class QSpinBox;

namespace velt {

// What a pupil may change of the virtual robot to practise calibration: how fast it drives and
// turns at the resident programs' power level, and what its rotation sensor counts. The defaults
// are Tobo 1's robot, which Tobo 1's installed calibration fits.
// The defaults: Tobo 1's robot (robots::Tobo1Robot()), the virtual brick's own.
struct RobotCalibration {
    int tenCentimetreTime = 50;  // 1/100 s for a 10 cm course
    int quarterTurnTime = 90;    // 1/100 s for a 90 degree turn on the spot
    int impulsesPerTenCentimetres = 19;
    int impulsesPerQuarterTurn = 35;

    friend bool operator==(const RobotCalibration &, const RobotCalibration &) = default;
};

// The robot's speeds as these four numbers, each rounded to a whole number; and the robot rebuilt
// to the numbers that differ from its own (a changed figure for 90 degrees sets the track, the
// time's when both changed).
RobotCalibration CalibrationOf(const brick::RobotSettings &settings);
brick::RobotSettings RobotSettingsFor(const RobotCalibration &calibration, const brick::RobotSettings &robot);

// The robot's settings: four fields, "Defaults", "Back to start" (the robot returns to its start
// and its path is wiped; the brick's memory is untouched), OK and Cancel.
class RobotSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit RobotSettingsDialog(QWidget *parent = nullptr);

    void setCalibration(const RobotCalibration &calibration);
    RobotCalibration calibration() const;

signals:
    void backToStartRequested();

private:
    QSpinBox *addField(const QString &label, const QString &unit, const QString &objectName);

    QSpinBox *tenCentimetreTime_;
    QSpinBox *quarterTurnTime_;
    QSpinBox *impulsesPerTenCentimetres_;
    QSpinBox *impulsesPerQuarterTurn_;
    QFormLayout *form_;
};

}  // namespace velt
