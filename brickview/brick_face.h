// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "resident_programs.h"

#include <QElapsedTimer>
#include <QFrame>

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace velt {

// The width an item's text needs in a table, with the margins its delegate draws around it.
int ItemWidth(const QTableWidget &table, int row, int column);

namespace brick {
class Brick;
}
class BrickDisplay;

// The brick's face: its display (program slot, running figure, watch, note), its buttons
// (On-Off, Run, Prgm, and a Stop that ends the program at once), which tasks run, the motors on
// A and C, the rotation sensor's count and the variables 0 to 8 with what the resident programs
// keep in them. The buttons act on the brick directly, as pressing them on an RCX would.
class BrickFace : public QFrame {
    Q_OBJECT
public:
    // How long the note of a sound stays lit, in wall milliseconds (a pupil must see it even
    // at ten times real time).
    static constexpr int SoundShownMilliseconds = 700;

    explicit BrickFace(brick::Brick &brick, QWidget *parent = nullptr);

    // Shows the brick as it is now.
    void refresh();
    // The On-Off button: switches the brick off, or on again.
    void pressOnOff();
    // Which robot the brick drives: built as Tobo 1's or Tobo 2's, or by settings of its own.
    void showRobotModel(std::optional<rcx::RobotModel> model);
    // The brick played a sound (its name, as the trace gives it).
    void soundPlayed(const QString &name);
    bool isSounding() const;

    // The meaning of a variable 0 to 8 in the resident programs, short and as a tooltip.
    static QString variableMeaning(int number);
    static QString variableExplanation(int number);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitVariables();
    QPushButton *addButton(const QString &text, const QString &objectName, const QString &colour);
    void refreshMotors();
    void refreshVariables();

    brick::Brick &brick_;
    BrickDisplay *display_;
    QLabel *slotLabel_;
    QLabel *taskLabel_;
    QLabel *motorLabels_[2];
    QLabel *penLabel_;
    QLabel *rotationLabel_;
    QLabel *beepLabel_;
    QLabel *robotLabel_;
    QTableWidget *variables_ = nullptr;  // made after the style sheet, whose change fits it
    QTimer *soundTimer_;
};

}  // namespace velt
