// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "button_keys_dialog.h"
#include "parameters.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velt::rcx {

// The parameters dialog: the four calibration values as the brick holds them (Edit5..Edit8,
// read-only) beside the four inputs that OK writes (Edit1..Edit4). Created hidden at start-up and
// kept for the whole run: the inputs keep their texts from one opening to the next.
class TFormResetTobo1 : public ButtonKeysDialog {
    Q_OBJECT
public:
    explicit TFormResetTobo1(QWidget *parent = nullptr);

    // The window's outer size, frame included, in pixels; centred on the screen.
    static constexpr QSize OuterSize{440, 246};
    static QRect OuterGeometry();

    // The values read from the brick, or "?" in every field when there was no brick to ask.
    void showBrickValues(const std::optional<Calibration> &values);
    // The inputs as numbers; valid after the dialog closed with OK.
    const Calibration &inputValues() const { return inputValues_; }
    // Each input gets back its text at the opening (after a write that found no brick).
    void putBackInputs();
    // The inputs' texts at the opening, each cut to 10 characters.
    const std::array<QString, 4> &savedTexts() const { return SavedTexts; }

    void FormActivate();
    void Button1Click();
    void Button2Click();

    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QLineEdit *Edit7 = nullptr;
    QLineEdit *Edit8 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::array<QLineEdit *, 4> inputs() const { return {Edit1, Edit2, Edit3, Edit4}; }
    std::array<QLineEdit *, 4> brickValues() const { return {Edit5, Edit6, Edit7, Edit8}; }
    void placeOnScreen();
    // The labels are the inputs' buddies; the brick's values are named after them.
    void nameFields();

    std::array<QString, 4> SavedTexts;
    Calibration inputValues_{};
};

}  // namespace velt::rcx
