// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "Reset_Tobo1.h"

#include "error_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace velt::rcx {

namespace {

// Builds and runs a dialog with four calibration inputs beside the four values read from the
// brick. The constructor lays the controls out in fixed pixels, ties labels to fields and centres
// the window. Each time the program shows the window, FormActivate copies the input texts into
// SavedTexts. OK turns the inputs into a Calibration or puts back the first one that fails, and
// putBackInputs restores all four from the same copies. The inputs, the brick's fields, SavedTexts
// and Calibration share one order, so an index means the same parameter in each.
constexpr int SavedTextCapacity = 10;
constexpr int FieldHeight = 21;
constexpr double DialogPointSize = 8;
// FitColumn shrinks no further than this: from 8 points in steps of 0.5 that is at most four
// steps, after which a text may still be wider than its room.
constexpr double MinimumPointSize = 6;
// Pixels from a label's left edge to what stands right of it: the input column, the window's edge.
constexpr int LabelRoom = 175 - 14 - 4;
// Comes to 121 pixels, counted from the unit labels' left edge at 313; LabelRoom comes to 157,
// counted from 14 up to the inputs at 175.
constexpr int UnitRoom = 440 - 4 - 313 - 2;
// The system's inactive-border grey, behind the values read from the brick.
constexpr QColor BrickValueGrey(212, 208, 200);

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QPoint at)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(at);
    // With the height fixed first, adjustSize changes only the width, so the label stays as high
    // as the field beside it and their texts line up.
    label->setFixedHeight(FieldHeight);
    label->adjustSize();
    return label;
}

// The font's letters may be wider than those the layout was made for: a column of labels whose
// widest would run into the field beside it, or out of the window, gets a smaller font, the same
// for every label of the column, instead of losing an end.
void FitColumn(const QList<QLabel *> &column, int room)
{
    // The first label's font stands for the whole column, so the column must not be empty.
    QFont font = column.constFirst()->font();
    const auto widest = [&column](const QFont &candidate) {
        int width = 0;
        for (const QLabel *label : column)
            width = std::max(width, QFontMetrics(candidate).horizontalAdvance(label->text()));
        return width;
    };
    while (widest(font) > room && font.pointSizeF() > MinimumPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    // The labels were sized for the font they were made with, so each is measured again after the
    // change.
    for (QLabel *label : column) {
        label->setFont(font);
        label->adjustSize();
    }
}

QLineEdit *MakeEdit(QWidget *parent, const char *name, QPoint at)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(at.x(), at.y(), 52, FieldHeight);
    return edit;
}

QLineEdit *MakeBrickValueField(QWidget *parent, const char *name, QPoint at)
{
    QLineEdit *edit = MakeEdit(parent, name, at);
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, BrickValueGrey);
    edit->setPalette(palette);
    return edit;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, int left)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Qt makes push buttons in a dialog auto-default, which lets Enter press them by Qt's own
    // rule; the constructor hands both buttons to setKeyButtons instead.
    button->setAutoDefault(false);
    button->setGeometry(left, 167, 75, 25);
    return button;
}

}  // namespace

TFormResetTobo1::TFormResetTobo1(QWidget *parent)
    : ButtonKeysDialog(parent)
{
    setObjectName(QStringLiteral("FormResetTobo1"));
    setWindowTitle(QStringLiteral("VELT-Parameter"));
    // While the dialog is open, the other windows of the program take no input.
    setWindowModality(Qt::ApplicationModal);
    // Set before any control is made: the children inherit it, and FitColumn starts its shrinking
    // from this size.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(DialogPointSize);
    setFont(font);

    // Rows at the tops 34, 64, 94 and 124: label, input, brick value, unit.
    const int rows[] = {34, 64, 94, 124};
    FitColumn({MakeLabel(this, "Label1", tr("Duration of a 10 cm course"), {14, rows[0]}),
               MakeLabel(this, "Label2", tr("Duration of a 90 degrees rotation"), {14, rows[1]}),
               MakeLabel(this, "Label3", tr("Sensorimpulses per 10 cm"), {14, rows[2]}),
               MakeLabel(this, "Label4", tr("Sensorimpulses per 90 degrees"), {14, rows[3]})},
              LabelRoom);
    Edit1 = MakeEdit(this, "Edit1", {175, rows[0]});
    Edit2 = MakeEdit(this, "Edit2", {175, rows[1]});
    Edit3 = MakeEdit(this, "Edit3", {175, rows[2]});
    Edit4 = MakeEdit(this, "Edit4", {175, rows[3]});
    Edit5 = MakeBrickValueField(this, "Edit5", {250, rows[0]});
    Edit6 = MakeBrickValueField(this, "Edit6", {250, rows[1]});
    Edit7 = MakeBrickValueField(this, "Edit7", {250, rows[2]});
    Edit8 = MakeBrickValueField(this, "Edit8", {250, rows[3]});
    FitColumn({MakeLabel(this, "Label5", tr("1/100 Sec (Tobo 1)"), {313, rows[0]}),
               MakeLabel(this, "Label6", tr("1/100 Sec (Tobo 1)"), {313, rows[1]}),
               MakeLabel(this, "Label7", tr("Impulses      (Tobo 2)"), {313, rows[2]}),
               MakeLabel(this, "Label8", tr("Impulses      (Tobo 2)"), {313, rows[3]})},
              UnitRoom);

    QLabel *heading = MakeLabel(this, "Label9", QStringLiteral("RCX-Werte"), {250, 9});
    FitColumn({heading}, UnitRoom);
    // A label does not fill its background by itself; without this the navy Window colour would
    // not show and the white text would stand on the dialog's own colour.
    heading->setAutoFillBackground(true);
    QPalette headingPalette = heading->palette();
    headingPalette.setColor(QPalette::Window, QColor(0, 0, 128));
    headingPalette.setColor(QPalette::WindowText, Qt::white);
    heading->setPalette(headingPalette);

    Edit1->setText(QStringLiteral("50"));
    Edit2->setText(QStringLiteral("90"));
    Edit3->setText(QStringLiteral("32"));
    Edit4->setText(QStringLiteral("25"));

    Button1 = MakeButton(this, "Button1", tr("OK"), 102);
    Button2 = MakeButton(this, "Button2", tr("Cancel"), 261);
    setKeyButtons(Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &TFormResetTobo1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormResetTobo1::Button2Click);

    // Tab goes from the two durations to the buttons and only then to the impulse inputs and the
    // brick's values. Each call puts one widget behind its predecessor, so the pairs must be
    // linked from front to back.
    QWidget *const tabOrder[] = {Edit1, Edit2, Button1, Button2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    nameFields();
    placeOnScreen();
}

// Finds the labels by object name, so it must run after the constructor has made all eight. Index
// 0 pairs Edit1 and Edit5 with the name in Label1 and the unit in Label5; index 3 pairs Edit4 and
// Edit8 with Label4 and Label8. simplified() reduces the run of spaces in the impulse units to
// one.
void TFormResetTobo1::nameFields()
{
    const auto fields = inputs();
    const auto values = brickValues();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto *label = findChild<QLabel *>(QStringLiteral("Label%1").arg(i + 1));
        const QString unit = findChild<QLabel *>(QStringLiteral("Label%1").arg(i + 5))->text().simplified();
        label->setBuddy(fields[i]);
        fields[i]->setAccessibleDescription(unit);
        values[i]->setAccessibleName(tr("%1, on the RCX").arg(label->text()));
        values[i]->setAccessibleDescription(unit);
    }
}

void TFormResetTobo1::placeOnScreen()
{
    // The size is the outer one; take the frame off once the platform has told it.
    create();
    // The frame margins belong to the native window, which exists only after create(); without a
    // window handle they count as zero.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    resize(OuterSize.width() - frame.left() - frame.right(),
           OuterSize.height() - frame.top() - frame.bottom());
    // For a top-level window move() places the frame's corner, not the contents', so the outer
    // rectangle fits as it is.
    move(OuterGeometry().topLeft());
}

// Centres on the part of the primary screen that is free of task bars. With 1920 x 1080 free at
// the origin, the integer centre is (959, 539), and taking off 220 and 123 puts the corner at
// (739, 416).
QRect TFormResetTobo1::OuterGeometry()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    return QRect(screen.center() - QPoint(OuterSize.width() / 2, OuterSize.height() / 2), OuterSize);
}

void TFormResetTobo1::showEvent(QShowEvent *event)
{
    ButtonKeysDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. It is no new opening, and saving then would replace the opening texts with
    // half-edited ones.
    if (!event->spontaneous())
        FormActivate();
}

void TFormResetTobo1::showBrickValues(const std::optional<Calibration> &values)
{
    const auto fields = brickValues();
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(values ? QString::number((*values)[i]) : QStringLiteral("?"));
}

void TFormResetTobo1::putBackInputs()
{
    const auto fields = inputs();
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(SavedTexts[i]);
}

void TFormResetTobo1::FormActivate()
{
    const auto fields = inputs();
    // The cut applies to the copy only: the field keeps a longer text, but putting it back brings
    // only the first 10 characters.
    for (std::size_t i = 0; i < fields.size(); ++i)
        SavedTexts[i] = fields[i]->text().left(SavedTextCapacity);
    // The dialog is kept between openings and the focus may still be where the last one left it.
    if (!Edit1->hasFocus())
        Edit1->setFocus();
}

// Checks the inputs in order and stops at the first that cannot be read: that field gets its
// opening text back and the focus, the others keep what was typed, and the dialog stays open. The
// numbers gather in a local, so inputValues_ never holds a half-read set.
void TFormResetTobo1::Button1Click()
{
    const auto fields = inputs();
    Calibration values{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const CalibrationInput input = ReadCalibrationInput(fields[i]->text());
        if (!input.value) {
            ShowErrorBox(this, input.error);
            fields[i]->setText(SavedTexts[i]);
            fields[i]->setFocus();
            return;
        }
        values[i] = *input.value;
    }
    // Stored before accept(), because the caller reads inputValues() as soon as exec() returns.
    inputValues_ = values;
    accept();
}

// Typed texts stay in the inputs and become the saved texts of the next opening; inputValues_
// keeps the numbers of the last OK.
void TFormResetTobo1::Button2Click()
{
    reject();
}

}  // namespace velt::rcx
