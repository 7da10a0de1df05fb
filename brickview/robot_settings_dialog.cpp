// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "robot_settings_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velt {

namespace {

// A robot slower than 30 s for 10 cm or faster than a hundredth of a second is no robot a pupil
// would calibrate; the sensor's counts stay within the brick's 16-bit variables.
constexpr int LongestTime = 3000;
// Also the upper end of both impulse fields, so a figure from impulsesFor fits its field without
// being cut.
constexpr int MostImpulses = 1000;

// A time of hundredths of a second for a distance at a speed, within the fields' range; a robot
// that does not move at all shows the longest time.
int timeFor(double distance, double speed)
{
    // Written as a negation so that NaN is caught along with zero and negative speeds, before the
    // division below.
    if (!(speed > 0))
        return LongestTime;
    // 10 cm at 20 cm/s gives 100 * 10 / 20 = 50 hundredths. The clamp works on the double, before
    // the conversion: a very slow robot's quotient could exceed an int, and converting that is
    // undefined.
    return int(std::clamp<double>(std::round(100.0 * distance / speed), 1, LongestTime));
}

int impulsesFor(double impulses)
{
    // 1.9 impulses per cm arrive here as 19 for 10 cm. A sensor that counts nothing still shows 1,
    // the least its field accepts.
    return int(std::clamp<double>(std::round(impulses), 1, MostImpulses));
}

}  // namespace

RobotCalibration CalibrationOf(const brick::RobotSettings &settings)
{
    // The order is that of RobotCalibration's fields: both times first, then both impulse counts.
    // All four are ints, so a swap would compile unnoticed.
    return {timeFor(10, settings.centimetresPerSecond()), timeFor(90, settings.degreesPerSecond()),
            impulsesFor(settings.impulsesPerCentimetre() * 10),
            impulsesFor(settings.impulsesPerDegree() * 90)};
}

brick::RobotSettings RobotSettingsFor(const RobotCalibration &calibration, const brick::RobotSettings &robot)
{
    // The new numbers are compared with the robot's rounded ones, not with its exact settings. A
    // robot of 19.04 impulses per 10 cm shows 19; if the pupil leaves that field alone, the 19.04
    // stays instead of becoming 19.
    const RobotCalibration before = CalibrationOf(robot);
    brick::RobotSettings settings = robot;
    // The straight course goes in before the turn: a turn's figures depend on how the wheels drive
    // as well as on the track, so the track has to be worked out for the final wheel figures.
    if (calibration.tenCentimetreTime != before.tenCentimetreTime)
        robots::SetTenCentimetreTime(settings, calibration.tenCentimetreTime);
    if (calibration.impulsesPerTenCentimetres != before.impulsesPerTenCentimetres)
        robots::SetImpulsesPerTenCentimetres(settings, calibration.impulsesPerTenCentimetres);
    // One track cannot meet two independent turn figures, hence the else. If the time goes from 90
    // to 100 and the impulses from 35 to 40, the 100 is applied and the 40 is dropped; reading the
    // robot back may then show another impulse count.
    if (calibration.quarterTurnTime != before.quarterTurnTime)
        robots::SetQuarterTurnTime(settings, calibration.quarterTurnTime);
    else if (calibration.impulsesPerQuarterTurn != before.impulsesPerQuarterTurn)
        robots::SetImpulsesPerQuarterTurn(settings, calibration.impulsesPerQuarterTurn);
    return settings;
}

RobotSettingsDialog::RobotSettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RobotSettings"));
    setWindowTitle(tr("Robot settings"));

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("How the virtual robot drives at power 3. Change a value, then "
                                "calibrate it with VELT's parameters dialog."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    // Has to exist before the first addField call, which puts its row into it.
    form_ = new QFormLayout;
    layout->addLayout(form_);
    tenCentimetreTime_ =
        addField(tr("Duration of a 10 cm course"), tr("1/100 s"), QStringLiteral("TenCentimetreTime"));
    quarterTurnTime_ =
        addField(tr("Duration of a 90 degrees rotation"), tr("1/100 s"), QStringLiteral("QuarterTurnTime"));
    impulsesPerTenCentimetres_ = addField(tr("Sensor impulses per 10 cm"), tr("impulses"),
                                          QStringLiteral("ImpulsesPerTenCentimetres"));
    impulsesPerQuarterTurn_ = addField(tr("Sensor impulses per 90 degrees"), tr("impulses"),
                                       QStringLiteral("ImpulsesPerQuarterTurn"));
    // A new QSpinBox runs from 0 to 99 and would cut a time of 300 to 99, so the ranges are set
    // before any value is.
    tenCentimetreTime_->setRange(1, LongestTime);
    quarterTurnTime_->setRange(1, LongestTime);
    impulsesPerTenCentimetres_->setRange(1, MostImpulses);
    impulsesPerQuarterTurn_->setRange(1, MostImpulses);

    auto *actions = new QHBoxLayout;
    auto *defaults = new QPushButton(tr("&Defaults"));
    defaults->setObjectName(QStringLiteral("Defaults"));
    auto *backToStart = new QPushButton(tr("&Back to start"));
    backToStart->setObjectName(QStringLiteral("BackToStart"));
    backToStart->setToolTip(tr("Put the robot back where it started and wipe its path"));
    actions->addWidget(defaults);
    actions->addWidget(backToStart);
    actions->addStretch();
    layout->addLayout(actions);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);

    // Fills the fields and no more; the robot itself is not touched from here, and Cancel still
    // discards the values.
    connect(defaults, &QPushButton::clicked, this, [this] { setCalibration(RobotCalibration()); });
    // Passed on at the click, without closing the dialog or waiting for OK, so a later Cancel does
    // not take it back.
    connect(backToStart, &QPushButton::clicked, this, &RobotSettingsDialog::backToStartRequested);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setCalibration(RobotCalibration());
}

QSpinBox *RobotSettingsDialog::addField(const QString &label, const QString &unit, const QString &objectName)
{
    // Made without a parent: addRow hands it to the dialog, which owns the form's layout and
    // deletes the field with itself.
    auto *field = new QSpinBox;
    field->setObjectName(objectName);
    field->setSuffix(QLatin1Char(' ') + unit);
    field->setMinimumWidth(120);
    form_->addRow(label, field);
    return field;
}

// A number outside a field's range is pulled to the nearest end, so calibration() can return
// something other than what was set: a time of 0 comes back as 1.
void RobotSettingsDialog::setCalibration(const RobotCalibration &calibration)
{
    tenCentimetreTime_->setValue(calibration.tenCentimetreTime);
    quarterTurnTime_->setValue(calibration.quarterTurnTime);
    impulsesPerTenCentimetres_->setValue(calibration.impulsesPerTenCentimetres);
    impulsesPerQuarterTurn_->setValue(calibration.impulsesPerQuarterTurn);
}

RobotCalibration RobotSettingsDialog::calibration() const
{
    return {tenCentimetreTime_->value(), quarterTurnTime_->value(), impulsesPerTenCentimetres_->value(),
            impulsesPerQuarterTurn_->value()};
}

}  // namespace velt
