// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_face.h"

#include "brick.h"
#include "brick_colours.h"
#include "brick_display.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace velt {

namespace {

// The robot's motors: output A is 0, output C is 2.
constexpr int MotorOutputs[2] = {0, 2};
// Paired by index with MotorOutputs and motorLabels_: entry 1 is 'C', read from output 2. The
// three must keep the same length and order.
constexpr char MotorNames[2] = {'A', 'C'};
constexpr int PenOutputIndex = 1;  // output B
// Also the upper bound for variableMeaning() and variableExplanation(), whose cases end at 8: a
// tenth row would read "not used".
constexpr int ShownVariables = 9;
constexpr int GridLine = 1;  // pixels

// Sets a label's text only when it changes: the face is refreshed every frame.
void showText(QLabel *label, const QString &text)
{
    // text() hands back the string as it was set, markup included, so the comparison also holds
    // for labels that show rich text.
    if (label->text() != text)
        label->setText(text);
}

// Returns rich text with tags and entities, so it belongs in a label set to Qt::RichText, as
// addFact() makes them.
QString motorText(const brick::Motor &motor)
{
    // There is no default: Float leaves the switch for the return below it, which also gives a
    // result for a value outside the enumerators.
    switch (motor.mode) {
    case brick::MotorMode::On:
        return BrickFace::tr("<b>on</b> %1, power %2")
            .arg(motor.forward ? BrickFace::tr("&#9650; forward") : BrickFace::tr("&#9660; reverse"))
            .arg(motor.power);
    case brick::MotorMode::Off:
        return BrickFace::tr("off (brake), %1, power %2")
            .arg(motor.forward ? BrickFace::tr("forward") : BrickFace::tr("reverse"))
            .arg(motor.power);
    case brick::MotorMode::Float:
        break;
    }
    return BrickFace::tr("float, %1, power %2")
        .arg(motor.forward ? BrickFace::tr("forward") : BrickFace::tr("reverse"))
        .arg(motor.power);
}

// The pen on output B: where its arm stands, and which way motor B moves it.
QString penText(const brick::Robot &robot)
{
    // Only a motor that is on counts as moving the arm. Off and Float both go on to penDown(),
    // which tells where the arm stands.
    const brick::Motor &motor = robot.motors()[PenOutputIndex];
    if (motor.mode == brick::MotorMode::On)
        return motor.forward ? BrickFace::tr("<b>lowering</b>") : BrickFace::tr("<b>lifting</b>");
    return robot.penDown() ? BrickFace::tr("<b>down</b>, drawing") : BrickFace::tr("<b>up</b>");
}

QString runningText(const brick::Firmware &firmware)
{
    QStringList tasks;
    for (int n = 0; n < rcx::TasksPerSlot; ++n) {
        if (firmware.isTaskRunning(n))
            tasks << QString::number(n);
    }
    if (tasks.isEmpty())
        return BrickFace::tr("no program running");
    // The count only picks the plural form; the numbers come from the joined list. Tasks 0 and 3
    // running give a count of 2 and the text "0, 3".
    return BrickFace::tr("task(s) %1 running", nullptr, int(tasks.size()))
        .arg(tasks.join(QStringLiteral(", ")));
}

}  // namespace

// The row and column must exist in the table's model, as the index made from them goes straight to
// the delegate.
int ItemWidth(const QTableWidget &table, int row, int column)
{
    // As the view's delegate measures it: the text with the style's margins around it.
    QStyleOptionViewItem option;
    option.initFrom(&table);
    // initFrom() fills the part common to all style options and not the view item's own font, so
    // the font is set here, with the metrics that belong to it.
    option.font = table.font();
    option.fontMetrics = table.fontMetrics();
    const QModelIndex index = table.model()->index(row, column);
    return table.itemDelegateForIndex(index)->sizeHint(option, index).width();
}

// The default serves variable 1, which the table shows, and any number outside 0 to 8.
QString BrickFace::variableMeaning(int number)
{
    switch (number) {
    case 0:
        return tr("argument (cm or degrees)");
    case 2:
        return tr("Tobo 1: 1/100 s for 10 cm");
    case 3:
        return tr("Tobo 1: 1/100 s for 90°");
    case 4:
        return tr("Tobo 2: impulses for 10 cm");
    case 5:
        return tr("Tobo 2: impulses for 90°");
    case 6:
        return tr("rotation count of a move");
    case 7:
        return tr("heading (degrees)");
    case 8:
        return tr("turn of a DIRECTION");
    default:
        return tr("not used");
    }
}

// Uses the same numbering as variableMeaning(); the constructor puts both on one row, so a
// variable that changes its use must change in both.
QString BrickFace::variableExplanation(int number)
{
    switch (number) {
    case 0:
        return tr("The downloaded task puts each move's number here before it calls the move.");
    case 2:
        return tr("How long Tobo 1 drives for 10 cm; the parameters dialog sets it.");
    case 3:
        return tr("How long Tobo 1 turns for 90 degrees; the parameters dialog sets it.");
    case 4:
        return tr("Rotation sensor impulses Tobo 2 counts for 10 cm.");
    case 5:
        return tr("Rotation sensor impulses Tobo 2 counts for a 90 degree turn.");
    case 6:
        return tr("Tobo 2 counts the sensor's impulses here while it moves.");
    case 7:
        return tr("Where the robot heads: 0 north, 90 east, counted clockwise.");
    case 8:
        return tr("How far a DIRECTION turns, first in degrees, then in 1/100 s or impulses.");
    default:
        return tr("The resident programs keep nothing here.");
    }
}

// The face keeps a reference to the brick, which must outlive it. The label pointers have no value
// until the body makes them, so refresh() may run only at the end.
BrickFace::BrickFace(brick::Brick &brick, QWidget *parent)
    : QFrame(parent)
    , brick_(brick)
    , soundTimer_(new QTimer(this))
{
    // The style sheet's #BrickFace selectors match this name; under another name the face would
    // lose its colours and borders.
    setObjectName(QStringLiteral("BrickFace"));
    // The RCX's yellow case with its grey buttons, the same on every desktop: the face's own
    // colours for every text on it (a dark palette's white text would stand on cream), each at
    // least 4.5:1 against what it stands on.
    setStyleSheet(
        QStringLiteral(
            "#BrickFace { background: %1; border: 2px solid %2; border-radius: 14px; }"
            "#BrickFace QLabel { color: #2b2200; }"
            "#BrickFace QPushButton { border-radius: 8px; padding: 6px 10px; font-weight: bold;"
            "  border: 1px solid #333; }"
            "#BrickFace QPushButton:pressed { padding-top: 8px; }"
            "#BrickFace QTableWidget { background: #fff7d6; color: #2b2200; gridline-color: #e0cf8a;"
            "  border: 1px solid #b89a2a; }"
            "#BrickFace QHeaderView::section { background: #f0dc8c; color: #2b2200; border: none;"
            "  border-right: 1px solid #b89a2a; border-bottom: 1px solid #b89a2a; padding: 2px 4px; }")
            .arg(BrickYellow.name(), BrickEdge.name()));
    // One timeout per sound: it calls refresh(), which puts the sound line back to "silent".
    soundTimer_->setSingleShot(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    // Made without a parent: adding it to the face's layout gives it one, and with it an owner.
    // The same goes for the buttons, labels and table below.
    display_ = new BrickDisplay;
    layout->addWidget(display_);

    auto *buttons = new QHBoxLayout;
    // Dark enough for their white words (4.5:1 or more).
    auto *onOff = addButton(tr("On-Off"), QStringLiteral("OnOffButton"), QStringLiteral("#b3261e"));
    auto *run = addButton(tr("Run"), QStringLiteral("RunButton"), QStringLiteral("#1e7a32"));
    auto *stop = addButton(tr("Stop"), QStringLiteral("StopButton"), QStringLiteral("#444444"));
    auto *prgm = addButton(tr("Prgm"), QStringLiteral("PrgmButton"), QStringLiteral("#5f5f5f"));
    run->setToolTip(tr("Runs the program in the slot shown; pressed while it runs, stops it"));
    stop->setToolTip(tr("Stops the program and the motors"));
    prgm->setToolTip(tr("Chooses the next program slot"));
    onOff->setToolTip(tr("Switches the brick off or on; its programs stay in its memory"));
    for (QPushButton *b : {onOff, run, stop, prgm})
        buttons->addWidget(b);
    // No single key may switch the brick off (a Space meant for the program): On-Off is a click,
    // or the window's Ctrl+Shift+O.
    onOff->setFocusPolicy(Qt::NoFocus);
    layout->addLayout(buttons);

    auto *facts = new QGridLayout;
    int row = 0;
    // Takes the next free row at each call, so the order of the calls below is the order of the
    // lines on the face. It captures row by reference to count on.
    auto addFact = [&](const QString &caption, const QString &objectName) {
        auto *label = new QLabel;
        label->setObjectName(objectName);
        // Set outright, so that Qt need not guess from the text whether it holds markup. Text from
        // elsewhere must therefore be escaped before it is shown, as soundPlayed() does.
        label->setTextFormat(Qt::RichText);
        facts->addWidget(new QLabel(caption), row, 0, Qt::AlignLeft | Qt::AlignTop);
        facts->addWidget(label, row, 1);
        ++row;
        return label;
    };
    slotLabel_ = addFact(tr("Program:"), QStringLiteral("SlotLabel"));
    taskLabel_ = addFact(tr("Running:"), QStringLiteral("TaskLabel"));
    // The letter goes into both the caption and the object name, giving MotorA and MotorC.
    for (int i = 0; i < 2; ++i)
        motorLabels_[i] =
            addFact(tr("Motor %1:").arg(MotorNames[i]), QStringLiteral("Motor%1").arg(MotorNames[i]));
    penLabel_ = addFact(tr("Pen (motor B):"), QStringLiteral("PenLabel"));
    rotationLabel_ = addFact(tr("Rotation sensor:"), QStringLiteral("RotationLabel"));
    beepLabel_ = addFact(tr("Sound:"), QStringLiteral("BeepLabel"));
    robotLabel_ = addFact(tr("Robot:"), QStringLiteral("RobotModelLabel"));
    facts->setColumnStretch(1, 1);
    layout->addLayout(facts);

    variables_ = new QTableWidget(ShownVariables, 3);
    variables_->setObjectName(QStringLiteral("VariablesTable"));
    variables_->setHorizontalHeaderLabels({tr("Var"), tr("Value"), tr("Meaning")});
    variables_->verticalHeader()->hide();
    variables_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    variables_->setSelectionMode(QAbstractItemView::NoSelection);
    variables_->setFocusPolicy(Qt::NoFocus);
    variables_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    variables_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    variables_->horizontalHeader()->setStretchLastSection(true);
    for (int n = 0; n < ShownVariables; ++n) {
        auto *number = new QTableWidgetItem(QString::number(n));
        number->setTextAlignment(Qt::AlignCenter);
        auto *value = new QTableWidgetItem;
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        variables_->setItem(n, 0, number);
        variables_->setItem(n, 1, value);
        auto *meaning = new QTableWidgetItem(variableMeaning(n));
        const QString explanation = variableExplanation(n);
        for (QTableWidgetItem *item : {number, value, meaning})
            item->setToolTip(explanation);
        // Of the rows shown, variable 1 is the only one without a meaning of its own, so its "not
        // used" gets a colour apart from the others.
        if (n == 1)
            meaning->setForeground(QColor(120, 100, 40));
        variables_->setItem(n, 2, meaning);
        // The same height, font plus 6, goes into the minimum height below; the two must change
        // together. With a font 15 pixels high a row is 21 and the nine rows take 189.
        variables_->setRowHeight(n, variables_->fontMetrics().height() + 6);
    }
    // Runs after the loop because it measures the items, which must be in the table by then.
    fitVariables();
    variables_->setMinimumHeight(variables_->horizontalHeader()->sizeHint().height()
                                 + ShownVariables * (variables_->fontMetrics().height() + 6) + 4);
    variables_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(variables_);

    connect(onOff, &QPushButton::clicked, this, &BrickFace::pressOnOff);
    // Refreshing at once shows the effect of the press without waiting for the next tick of the
    // clock. Stop and Prgm do the same.
    connect(run, &QPushButton::clicked, this, [this] {
        brick_.pressRun();
        refresh();
    });
    connect(stop, &QPushButton::clicked, this, [this] {
        brick_.stop();
        refresh();
    });
    // Slots count from 0 and wrap: after ProgramSlots - 1 comes 0, shown as slot 1. While the
    // brick is off the press leaves the slot as it is.
    connect(prgm, &QPushButton::clicked, this, [this] {
        if (brick_.isOn())
            brick_.firmware().selectProgram((brick_.firmware().selectedSlot() + 1) % rcx::ProgramSlots);
        refresh();
    });
    // A single-shot timer is already inactive when it reports its timeout, so isSounding() is
    // false by the time refresh() asks.
    connect(soundTimer_, &QTimer::timeout, this, &BrickFace::refresh);
    // Fills every line but the robot's, which stays empty until showRobotModel() is called.
    refresh();
}

QPushButton *BrickFace::addButton(const QString &text, const QString &objectName, const QString &colour)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    // The button's own sheet gives only its two colours; border, padding and bold type come from
    // the face's sheet, which applies to it as a child.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; }").arg(colour));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Adds up the widest cell or header of each column. Columns of 40, 60 and 200 pixels in a 1-pixel
// frame give 2 + 42 + 62 + 202 = 308.
void BrickFace::fitVariables()
{
    // Wide enough for every meaning whole, at the font and the style's margins in effect.
    int width = 2 * variables_->frameWidth();
    for (int column = 0; column < variables_->columnCount(); ++column) {
        // The header's own width is the least a column gets, so a short column such as "Var" still
        // shows its caption whole.
        int widest = variables_->horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < variables_->rowCount(); ++row)
            widest = std::max(widest, ItemWidth(*variables_, row, column));
        // The grid line between the columns, and a pixel so that no text is drawn cut off at
        // exactly its width.
        width += widest + 2 * GridLine;
    }
    variables_->setMinimumWidth(width);
}

void BrickFace::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // Such an event can come while the constructor is still setting the style sheet, before there
    // is a table to measure; hence the test for null.
    if (variables_ && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        fitVariables();
}

void BrickFace::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // The style sheet's margins are known once the face is polished for its first show.
    fitVariables();
}

void BrickFace::pressOnOff()
{
    // The window's menu action calls this slot too, so the button and the shortcut switch by the
    // same test of the brick's present state.
    brick_.isOn() ? brick_.switchOff() : brick_.switchOn();
    refresh();
}

void BrickFace::showRobotModel(std::optional<rcx::RobotModel> model)
{
    // The empty case is tested first, since reading *model without a value is undefined.
    showText(robotLabel_, !model                             ? tr("built by settings of its own")
                          : *model == rcx::RobotModel::Tobo1 ? tr("Tobo 1's")
                                                             : tr("Tobo 2's"));
}

void BrickFace::soundPlayed(const QString &name)
{
    // The name is escaped because the label reads markup: "a<b" would otherwise open a tag.
    beepLabel_->setText(tr("<b>&#9835; %1</b>").arg(name.toHtmlEscaped()));
    // Must come before refresh(), which writes "silent" over the name when the timer is not
    // running. Starting it again restarts the full time: a second sound 300 ms after the first
    // keeps the line lit until 1000 ms after the first.
    soundTimer_->start(SoundShownMilliseconds);
    refresh();
}

bool BrickFace::isSounding() const
{
    return soundTimer_->isActive();
}

void BrickFace::refresh()
{
    const brick::Firmware &firmware = brick_.firmware();
    const bool on = brick_.isOn();
    // Running and sounding are passed as false while the brick is off, whatever the firmware or
    // the timer says. The slot and the time are passed either way.
    display_->setState(
        {on, firmware.selectedSlot(), on && firmware.isRunning(), brick_.now(), on && isSounding()});
    showText(slotLabel_, on ? tr("slot <b>%1</b>").arg(firmware.selectedSlot() + 1) : tr("the brick is off"));
    showText(taskLabel_, on ? runningText(firmware) : QString());
    // While a sound is lit, the text that soundPlayed() wrote stays untouched.
    if (!isSounding())
        showText(beepLabel_, tr("silent"));
    // The count can be negative, but a plural form needs a count of 0 or more: -3 takes the form
    // for 3 and is still shown as -3.
    showText(rotationLabel_,
             tr("<b>%1</b> impulse(s)", nullptr, std::abs(int(brick_.robot().rotationCount())))
                 .arg(brick_.robot().rotationCount()));
    refreshMotors();
    refreshVariables();
}

void BrickFace::refreshMotors()
{
    for (int i = 0; i < 2; ++i) {
        showText(motorLabels_[i], motorText(brick_.robot().motors()[MotorOutputs[i]]));
    }
    showText(penLabel_, penText(brick_.robot()));
}

void BrickFace::refreshVariables()
{
    for (int n = 0; n < ShownVariables; ++n) {
        // Read whether the brick is on or off, unlike the slot and task lines. The constructor
        // gave each row a value item, so item() is not null here.
        const QString value = QString::number(brick_.firmware().variable(n));
        QTableWidgetItem *item = variables_->item(n, 1);
        if (item->text() != value)
            item->setText(value);
    }
}

}  // namespace velt
