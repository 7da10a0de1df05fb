// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "robot_path_view.h"

#include "step_summary.h"
#include "surface.h"

#include <QActionGroup>
#include <QElapsedTimer>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace velt {

namespace {

// Follows a program's path for a chosen robot model and draws it in short turns on the event loop,
// so the window stays responsive. Starting a drawing builds the sink, the picture and the run; a
// zero timer then alternates between computing steps and drawing them until the run is done, when
// the summary goes to the status bar. Clicking that summary reports the program entry it names.
// The menu choice, the installed model and the calibration values outlive a drawing and are kept
// in the settings.
const QString ChoiceKey = QStringLiteral("robotPath/choice");
const QString InstalledKey = QStringLiteral("robotPath/installed");
const QString CalibrationKey = QStringLiteral("robotPath/calibration");

// A slice of the robot path's computing, and the drawing of its steps after it, each well within
// a frame of 16.7 ms: a key pressed meanwhile waits at most for one of them.
constexpr int SliceMilliseconds = 5;
// Steps between looks at the clock.
constexpr qint64 StepsBetweenClockChecks = 1024;

QString modelName(rcx::RobotModel model)
{
    return model == rcx::RobotModel::Tobo1 ? QStringLiteral("tobo1") : QStringLiteral("tobo2");
}

// Reads back what modelName writes, so the two must use the same words. An unknown or missing name
// gives no model rather than a default.
std::optional<rcx::RobotModel> modelNamed(const QString &name)
{
    if (name == QLatin1String("tobo1"))
        return rcx::RobotModel::Tobo1;
    if (name == QLatin1String("tobo2"))
        return rcx::RobotModel::Tobo2;
    return std::nullopt;
}

}  // namespace

namespace {
// How long the popup stands: time to read a sentence twice at a pupil's pace, in milliseconds.
int ReadingMilliseconds(const QString &sentence)
{
    // 120 ms for each character, but at least 6 seconds: 40 characters would give 4800 and get
    // 6000, 100 characters get 12000.
    return std::max(6000, int(sentence.size()) * 120);
}
}  // namespace

// The popup is a child of the label and so is freed with it, but the ToolTip flag makes it a
// window of its own, which the status bar does not clip.
RobotPathMessage::RobotPathMessage(QWidget *parent)
    : QLabel(parent)
    , popup_(new QLabel(this, Qt::ToolTip))
    , popupTime_(new QTimer(this))
{
    popup_->setObjectName(QStringLiteral("SentencePopup"));
    popup_->setWordWrap(true);
    popup_->setForegroundRole(QPalette::ToolTipText);
    popup_->setBackgroundRole(QPalette::ToolTipBase);
    popup_->setAutoFillBackground(true);
    popup_->setMargin(6);
    popup_->setFrameStyle(QFrame::Box | QFrame::Plain);
    popupTime_->setSingleShot(true);
    connect(popupTime_, &QTimer::timeout, popup_, &QWidget::hide);
}

void RobotPathMessage::setSentence(const QString &sentence)
{
    // The popup holds a copy of the text made at the click, so it is closed before the sentence
    // changes under it.
    popupTime_->stop();
    popup_->hide();
    setText(sentence);
}

void RobotPathMessage::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (!text().isEmpty())
        showWhole();
    emit clicked();
}

void RobotPathMessage::showWhole()
{
    // The whole sentence where one line of the status bar cuts it off: in a popup of the window's
    // width just below the window, which stays one line high and so covers neither Test nor
    // Download. A window at the screen's foot has it above its status bar.
    const QWidget *frame = window();
    const int width = std::max(frame->width(), 200);
    // The order matters: the height of wrapped text follows from the text and the fixed width, and
    // the check against the screen's bottom below needs that height.
    popup_->setText(text());
    popup_->setFixedWidth(width);
    popup_->adjustSize();
    QPoint at = frame->mapToGlobal(QPoint(0, frame->height()));
    if (const QScreen *screen = frame->screen();
        screen && at.y() + popup_->height() > screen->availableGeometry().bottom())
        at.setY(mapToGlobal(QPoint(0, 0)).y() - popup_->height());
    popup_->move(at);
    popup_->show();
    popupTime_->start(ReadingMilliseconds(text()));
}

RobotPathView::RobotPathView(Surface &surface, QMenu *viewMenu, QStatusBar *statusBar, QObject *parent)
    : QObject(parent)
    , surface_(surface)
    , message_(new RobotPathMessage(statusBar))
{
    message_->setObjectName(QStringLiteral("RobotPathMessage"));
    statusBar->addWidget(message_, 1);
    connect(message_, &RobotPathMessage::clicked, this, [this] {
        if (namedEntry_ > 0)
            emit commandChosen(namedEntry_);
    });

    QMenu *menu = viewMenu->addMenu(tr("&Robot path"));
    menu->setObjectName(QStringLiteral("RobotPath1"));
    choices_ = new QActionGroup(this);
    auto addChoice = [&](const QString &objectName, const QString &caption, Choice choice) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(objectName);
        action->setCheckable(true);
        choices_->addAction(action);
        // triggered comes from the user's pick and not from setChecked, so showChoice can tick an
        // action without ending up in choose again.
        connect(action, &QAction::triggered, this, [this, choice] { choose(choice); });
        return action;
    };
    none_ = addChoice(QStringLiteral("RobotPathNone"), tr("&None"), Choice::None);
    tobo1_ = addChoice(QStringLiteral("RobotPathTobo1"), tr("Tobo &1"), Choice::Tobo1);
    tobo2_ = addChoice(QStringLiteral("RobotPathTobo2"), tr("Tobo &2"), Choice::Tobo2);
    showChoice();

    slice_.setSingleShot(true);
    // A zero interval fires once the waiting window events are handled, which lets keys and clicks
    // in between two slices. Being single-shot, the timer must be started again by each slice that
    // wants another.
    slice_.setInterval(0);
    connect(&slice_, &QTimer::timeout, this, &RobotPathView::runSlice);
}

RobotPathView::~RobotPathView() = default;

// The pointer is kept for later saves, so the settings must outlive their use here. Names that are
// not recognised leave the choice as it was.
void RobotPathView::keepSettingsIn(QSettings *settings)
{
    settings_ = settings;
    const QString chosen = settings->value(ChoiceKey).toString();
    if (chosen == QLatin1String("none"))
        chosen_ = Choice::None;
    else if (const auto model = modelNamed(chosen))
        chosen_ = *model == rcx::RobotModel::Tobo1 ? Choice::Tobo1 : Choice::Tobo2;
    installed_ = modelNamed(settings->value(InstalledKey).toString());
    const QVariantList values = settings->value(CalibrationKey).toList();
    // The stored list is taken whole or not at all: with another length the current values and
    // their source stay.
    if (values.size() == int(calibration_.size())) {
        for (std::size_t i = 0; i < calibration_.size(); ++i)
            calibration_[i] = qint16(values[int(i)].toInt());
        calibrationSource_ = rcx::CalibrationSource::Remembered;
    }
    showChoice();
}

void RobotPathView::save() const
{
    if (!settings_)
        return;
    // An unset choice is not written, so that after the next start the menu still follows the
    // installed model.
    if (chosen_) {
        // Indexed by the value of Choice, so the order must follow that enum, and the words must
        // be those keepSettingsIn reads.
        static const char *const names[] = {"none", "tobo1", "tobo2"};
        settings_->setValue(ChoiceKey, QString::fromLatin1(names[int(*chosen_)]));
    }
    if (installed_)
        settings_->setValue(InstalledKey, modelName(*installed_));
    QVariantList values;
    for (qint16 value : calibration_)
        values.append(int(value));
    settings_->setValue(CalibrationKey, values);
}

// The user's own pick wins, even None: with None chosen and Tobo 2 installed, no path is drawn.
// Without a pick the installed model decides.
RobotPathView::Choice RobotPathView::effectiveChoice() const
{
    if (chosen_)
        return *chosen_;
    if (installed_)
        return *installed_ == rcx::RobotModel::Tobo1 ? Choice::Tobo1 : Choice::Tobo2;
    return Choice::None;
}

std::optional<rcx::RobotModel> RobotPathView::robot() const
{
    switch (effectiveChoice()) {
    case Choice::Tobo1:
        return rcx::RobotModel::Tobo1;
    case Choice::Tobo2:
        return rcx::RobotModel::Tobo2;
    case Choice::None:
        break;
    }
    return std::nullopt;
}

std::optional<RobotPathOptions> RobotPathView::options() const
{
    const auto model = robot();
    if (!model)
        return std::nullopt;
    RobotPathOptions options;
    options.model = *model;
    options.calibration = calibration_;
    options.batteryMillivolts = batteryMillivolts_;
    return options;
}

void RobotPathView::showChoice()
{
    const Choice choice = effectiveChoice();
    (choice == Choice::None ? none_ : choice == Choice::Tobo1 ? tobo1_ : tobo2_)->setChecked(true);
}

void RobotPathView::choose(Choice choice)
{
    const Choice before = effectiveChoice();
    // Set even if the effective choice stays the same: picking Tobo 1 while it is merely the
    // installed model emits nothing, but from then on installing Tobo 2 no longer moves the
    // choice.
    chosen_ = choice;
    save();
    showChoice();
    if (choice != before)
        emit choiceChanged();
}

void RobotPathView::installed(rcx::RobotModel model)
{
    installed_ = model;
    // Each model has two neighbouring values, Tobo 1 at 0 and 1, Tobo 2 at 2 and 3. Only the
    // installed model's pair is reset; the other keeps what was known.
    const std::size_t first = model == rcx::RobotModel::Tobo1 ? 0 : 2;
    calibration_[first] = rcx::InstalledCalibration[first];
    calibration_[first + 1] = rcx::InstalledCalibration[first + 1];
    calibrationSource_ = rcx::CalibrationSource::Installed;
    save();
    showChoice();
}

void RobotPathView::foundOnBrick(rcx::RobotModel model)
{
    installed_ = model;
    save();
    showChoice();
}

void RobotPathView::calibrationKnown(const rcx::Calibration &values, rcx::CalibrationSource source)
{
    calibration_ = values;
    calibrationSource_ = source;
    save();
}

void RobotPathView::draw(const CommandList &list)
{
    // Clears the earlier path's state and message first, so choosing no robot also leaves no old
    // sentence standing.
    stop();
    const auto options = this->options();
    if (!options)
        return;
    sink_ = std::make_unique<RobotPathSink>(list, *options);
    picture_ = std::make_unique<RobotPathPicture>(surface_);
    message_->setSentence(tr("%1: following the path ...").arg(RobotName(options->model)));
    emit messageChanged();
    run_ = TraceRobotPath(list, *sink_);
    // The first slice at once, as the preview's: a short program is drawn before Test returns.
    computeSlice();
    drawSlice();
}

void RobotPathView::runSlice()
{
    // A tick can arrive after the end: draw calls computeSlice, which starts the timer, and then
    // drawSlice directly. A short program is finished there, with run_ gone and the timer still
    // pending.
    if (!run_)
        return;
    if (drawNext_)
        drawSlice();
    else
        computeSlice();
}

void RobotPathView::computeSlice()
{
    QElapsedTimer clock;
    clock.start();
    // The clock is read after each batch, so at least one batch runs per slice and the limit is
    // overrun by one batch at most.
    while (run_->step(StepsBetweenClockChecks) && !clock.hasExpired(SliceMilliseconds)) {
    }
    drawNext_ = true;
    slice_.start();
}

void RobotPathView::drawSlice()
{
    drawNext_ = false;
    sink_->takeSteps(steps_);
    if (!picture_->draw(steps_)) {
        // stop destroys run_ and picture_, so nothing below may run after it.
        stop();
        return;
    }
    const QRect rect = picture_->takeChangedRect();
    if (!rect.isEmpty())
        emit changed(rect);
    // Asked only after drawing, so that the last steps are in the picture before the summary
    // appears.
    if (run_->done()) {
        finished();
        return;
    }
    message_->setSentence(
        tr("%1's path: %2 of %3 move(s). Escape stops.", nullptr, PluralCount(run_->totalMoves()))
            .arg(RobotName(sink_->path().options().model), GroupedNumber(run_->movesDone()),
                 GroupedNumber(run_->totalMoves())));
    slice_.start();
}

void RobotPathView::finished()
{
    // Only the run is dropped; the sink is still read below, and it stays with the picture until
    // stop.
    run_.reset();
    const Parting parting = sink_->path().parting();
    // Which values the robot was taken to have, and why: a brick may hold others.
    const std::size_t first = sink_->path().options().model == rcx::RobotModel::Tobo1 ? 0 : 2;
    const QString text = PartingText(sink_->path())
                       + tr(" (values %1 and %2 %3)")
                             .arg(calibration_[first])
                             .arg(calibration_[first + 1])
                             .arg(rcx::CalibrationSourceText(calibrationSource_));
    message_->setSentence(text);
    // The responsible departure is preferred to the facing one. With neither, the entry is 0,
    // which makes the message unclickable.
    const std::optional<Departure> &named = parting.responsible ? parting.responsible : parting.facing;
    namedEntry_ = named ? named->entry : 0;
    endSummary_ = tr("%1 ends %2 cm away")
                      .arg(RobotName(sink_->path().options().model))
                      .arg(QLocale().toString(parting.endDistance, 'f', 1));
    // The whole text, also where the status bar is too narrow for it.
    message_->setToolTip(namedEntry_ > 0 ? text + tr("\nClick to select the command in the program.") : text);
    message_->setCursor(namedEntry_ > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    emit messageChanged();
}

void RobotPathView::interrupt()
{
    if (!drawing())
        return;
    // stop empties the message, so the new sentence has to come after it.
    stop();
    message_->setSentence(tr("Robot path stopped."));
    emit messageChanged();
}

void RobotPathView::stop()
{
    slice_.stop();
    // The run was made to feed the sink, so it goes first.
    run_.reset();
    sink_.reset();
    picture_.reset();
    namedEntry_ = 0;
    endSummary_.clear();
    message_->setSentence({});
    message_->setToolTip(QString());
    message_->unsetCursor();
    emit messageChanged();
}

bool RobotPathView::showsMessage() const
{
    return !message_->text().isEmpty();
}

}  // namespace velt
