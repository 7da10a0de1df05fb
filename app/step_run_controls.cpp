// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "step_run_controls.h"

#include "app_error.h"
#include "preview_marks.h"
#include "preview_view.h"
#include "program_editor.h"
#include "robot_path_picture.h"
#include "robot_path_sink.h"
#include "step_glide.h"
#include "surface.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace velt {

namespace {

// Runs a checked program one command at a time and shows each step in the editor, the picture and
// the status bar. The menu items drive the runner, whose signals come back here: a step marks its
// command and starts a glide, a pause completes the glide, and a stop or a finish goes through
// ended(), which gives the editor back. Beside the drawing, a robot path follows the same
// commands; it supplies the time each one takes and the place of the second turtle. The editor is
// read-only during a run, and an editing key or a click in the text ends it.
constexpr int StoppedMessageMilliseconds = 3000;
// Long enough to read the run's summary, or its error with what to do.
constexpr int EndedMessageMilliseconds = 20000;

// A key that would change the text, were the editor not read-only.
bool isEdit(const QKeyEvent *key)
{
    static const QList<QKeySequence::StandardKey> edits{QKeySequence::Paste,
                                                        QKeySequence::Cut,
                                                        QKeySequence::Undo,
                                                        QKeySequence::Redo,
                                                        QKeySequence::Delete,
                                                        QKeySequence::Backspace,
                                                        QKeySequence::DeleteEndOfWord,
                                                        QKeySequence::DeleteStartOfWord,
                                                        QKeySequence::InsertParagraphSeparator,
                                                        QKeySequence::InsertLineSeparator};
    for (const QKeySequence::StandardKey edit : edits) {
        if (key->matches(edit))
            return true;
    }
    // The standard keys above cover the platform's own bindings; Backspace or Delete with other
    // modifiers is caught here.
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
        return true;
    // Enter gives a control character, not a printable one, so it counts as an edit through the
    // separators in the list above. Ctrl, Alt and Meta chords are left to the shortcuts.
    const QString text = key->text();
    // Tab moves the focus out of the editor: no edit.
    return !text.isEmpty() && text.front().isPrint()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

QString passesText(const std::vector<RepeatPass> &repeats)
{
    // Two nested loops give "REPEAT 4: pass 2 of 4, REPEAT 3: pass 1 of 3". Outside any loop the
    // text is empty, and showStatus then falls back to the step's number.
    QStringList parts;
    for (const RepeatPass &r : repeats)
        parts << StepRunControls::tr("REPEAT %1: pass %2 of %3").arg(r.count).arg(r.pass).arg(r.passes);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

StepRunControls::StepRunControls(QMainWindow *window, ProgramEditor *editor, PreviewView *preview,
                                 Surface &surface, CheckProgram check)
    : QObject(window)
    , window_(window)
    , editor_(editor)
    , preview_(preview)
    , surface_(surface)
    , check_(std::move(check))
{
    // A 60 Hz screen gives frames of about 16.7 ms. Without a screen or a known rate the runner
    // keeps its own value.
    if (const QScreen *screen = QGuiApplication::primaryScreen(); screen && screen->refreshRate() > 0)
        runner_.setFrameMilliseconds(1000.0 / screen->refreshRate());
    connect(&runner_, &StepRunner::changed, preview_, &PreviewView::showChanged);
    connect(&runner_, &StepRunner::stepped, this, &StepRunControls::showStep);
    // The command in hand jumps to its end, so that no turtle goes on moving while the status says
    // paused.
    connect(&runner_, &StepRunner::paused, this, [this] {
        finishGlide();
        showStatus();
    });
    connect(&runner_, &StepRunner::resumed, this, &StepRunControls::showStatus);
    connect(&runner_, &StepRunner::finished, this, &StepRunControls::finished);
    glideTimer_.setTimerType(Qt::PreciseTimer);
    connect(&glideTimer_, &QTimer::timeout, this, &StepRunControls::glideOn);
    connect(&runner_, &StepRunner::stopped, this,
            [this] { ended(tr("Step run stopped."), StoppedMessageMilliseconds); });
    // Keys arrive at the editor but mouse presses at its viewport, so the filter has to sit on
    // both.
    editor_->installEventFilter(this);
    editor_->viewport()->installEventFilter(this);
}

StepRunControls::~StepRunControls()
{
    // The runner's signals must not reach the editor and the picture while they go.
    runner_.disconnect(this);
    runner_.disconnect(preview_);
}

QAction *StepRunControls::addItem(QMenu *menu, const QString &objectName, const QString &caption,
                                  const QKeySequence &key, void (StepRunControls::*handler)())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(objectName);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this,
            [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    return action;
}

void StepRunControls::addSpeed(QMenu *menu, QActionGroup *group, const QString &objectName,
                               const QString &caption, int key, StepSpeed speed)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(objectName);
    action->setCheckable(true);
    // The tick follows the runner's speed when the menu is built; from then on the group,
    // exclusive by default, moves it. The choice goes straight to the runner, with or without a
    // run.
    action->setChecked(runner_.speed() == speed);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(key)));
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, speed] { runner_.setSpeed(speed); });
}

void StepRunControls::addTo(QMenu *menu)
{
    run_ = addItem(menu, QStringLiteral("StepRun1"), tr("Run step &by step"), QKeySequence(Qt::Key_F5),
                   &StepRunControls::StepRun1Click);
    pause_ = addItem(menu, QStringLiteral("StepPause1"), tr("&Pause"), QKeySequence(Qt::Key_F6),
                     &StepRunControls::StepPause1Click);
    addItem(menu, QStringLiteral("StepOne1"), tr("On&e step"), QKeySequence(Qt::Key_F10),
            &StepRunControls::StepOne1Click);
    stop_ = addItem(menu, QStringLiteral("StepStop1"), tr("Stop the step r&un"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F5), &StepRunControls::StepStop1Click);

    QMenu *speeds = menu->addMenu(tr("Step &speed"));
    speeds->setObjectName(QStringLiteral("StepSpeed1"));
    auto *group = new QActionGroup(speeds);
    addSpeed(speeds, group, QStringLiteral("SpeedRobot1"), tr("As fast as the &robot"), Qt::Key_1,
             StepSpeed::Robot);
    addSpeed(speeds, group, QStringLiteral("SpeedTwice1"), tr("&2 times as fast"), Qt::Key_2,
             StepSpeed::Twice);
    addSpeed(speeds, group, QStringLiteral("SpeedFive1"), tr("&5 times as fast"), Qt::Key_5,
             StepSpeed::FiveTimes);
    addSpeed(speeds, group, QStringLiteral("SpeedTen1"), tr("1&0 times as fast"), Qt::Key_0,
             StepSpeed::TenTimes);
    addSpeed(speeds, group, QStringLiteral("SpeedScreen1"), tr("As fast as the &screen"), Qt::Key_9,
             StepSpeed::Screen);

    speeds->addSeparator();
    // A group of its own, so that choosing a robot does not untick the speed.
    auto *models = new QActionGroup(speeds);
    for (const auto &[name, caption, model] :
         {std::tuple(QStringLiteral("SpeedTobo1"), tr("The robot is Tobo &1"), rcx::RobotModel::Tobo1),
          std::tuple(QStringLiteral("SpeedTobo2"), tr("The robot is T&obo 2"), rcx::RobotModel::Tobo2)}) {
        QAction *action = speeds->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setData(int(model));
        models->addAction(action);
        models_ << action;
        // A plain copy, since a lambda cannot capture a structured binding before C++20.
        const rcx::RobotModel chosen = model;
        connect(action, &QAction::triggered, this, [this, chosen] {
            // Starts from the present options, so that everything but the model keeps its value.
            RobotPathOptions options = robot_;
            options.model = chosen;
            setRobot(options);
        });
    }
    setRobot(robot_);
    updateItems();
}

void StepRunControls::setRobot(const RobotPathOptions &options)
{
    // The options are handed to a robot path in start(), and a path already under way is not built
    // anew here. setChecked does not emit triggered, so ticking the item does not call this method
    // again.
    robot_ = options;
    for (QAction *action : std::as_const(models_))
        action->setChecked(action->data().toInt() == int(robot_.model));
}

void StepRunControls::showRobotTurtle(bool shown)
{
    robotTurtleShown_ = shown;
    // Draws the turtles anew with or without the robot's. When there is no run, showStep returns
    // at once, so this may be called at any time.
    showStep();
}

void StepRunControls::StepRun1Click()
{
    if (runner_.isOn())
        runner_.resume();
    else
        start(false);
}

void StepRunControls::StepPause1Click()
{
    runner_.pause();
}

void StepRunControls::StepOne1Click()
{
    if (runner_.isOn())
        runner_.stepOnce();
    else
        start(true);
}

void StepRunControls::StepStop1Click()
{
    end();
}

void StepRunControls::end()
{
    runner_.stop();
}

void StepRunControls::giveWayToTest()
{
    // While quiet_ is set, ended() tidies up but says nothing, so "Step run stopped." does not
    // cover what Test has to say. That needs ended() to be reached within the call of stop().
    quiet_ = true;
    runner_.stop();
    quiet_ = false;
    // A sentence left from an earlier run goes too, but only if it still stands; one that somebody
    // else has put up stays.
    if (!sentence_.isEmpty() && window_->statusBar()->currentMessage() == sentence_)
        window_->statusBar()->clearMessage();
    sentence_.clear();
}

void StepRunControls::start(bool paused)
{
    // With no program from the check no run begins, and what is kept from the run before is left
    // as it is.
    const std::optional<Program> program = check_();
    if (!program)
        return;
    entries_ = program->entries;
    calls_ = program->calls;
    list_ = program->list;
    error_ = program->error;
    tally_ = {};
    // The marks in entries_ and calls_ are positions in the text, so the text must not change
    // while the run uses them. ended() takes this back.
    editor_->setReadOnly(true);
    // The robot follows the commands in the order they run, from the task's start; its time for
    // each is what "as fast as the robot" waits.
    robotPath_ = std::make_shared<RobotPathSink>(*program->list, robot_);
    auto run = std::make_unique<StepRun>(surface_, *program->list);
    robotStart_ = QPointF(surface_.StartX(), surface_.StartY());
    // A grid step stands for ten units, so a step of 20 pixels at a unit of 1 gives 2 pixels per
    // centimetre. The 10.0 keeps the division from being cut to a whole number.
    pixelsPerCentimetre_ = surface_.GridStep() / (10.0 * surface_.GridUnit());
    robotBefore_ = {};
    runner_.start(
        std::move(run),
        [this, robot = robotPath_](const StepRun &step) {
            // The path's clock runs on over the whole program, so a command's time is the
            // difference: from 3.0 s to 4.5 s the runner is told 1500 ms. The place before the
            // move is also taken first, as the glide of the robot's turtle starts there. The
            // function holds its own share of the path, which therefore outlives the reset in
            // ended().
            const double before = robot->path().seconds();
            robotBefore_ = robot->path().robot();
            // The robot path takes only the entry of a move.
            robot->move(Move{step.entry(), {}, {}, false, std::nullopt});
            // The steps are taken and dropped; here the robot's place and its time are what
            // counts.
            std::vector<RobotPathStep> steps;
            robot->takeSteps(steps);
            ++tally_.commands;
            // Distance driven, not distance from the start: forward 30 and then -20 add up to 50.
            // An argument that gives no number adds 0.
            if (KindOfCode(step.command().Code) == CommandKind::Forward)
                tally_.centimetres += std::abs(TextToInt(step.command().Argument).value_or(0));
            tally_.seconds = robot->path().seconds();
            return 1000 * (robot->path().seconds() - before);
        },
        paused);
    updateItems();
}

void StepRunControls::showStep()
{
    const StepRun *run = runner_.run();
    if (!run)
        return;
    const int entry = run->entry();
    // Entries count from 1, so entry 3 is entries_[2]. A number outside the list leaves the mark
    // where it was.
    if (entry >= 1 && entry <= int(entries_.size())) {
        // Marked, not selected: a key that ends the run types at the caret and replaces nothing.
        const EditorSelection &selection = entries_[entry - 1];
        std::vector<std::pair<int, int>> calls;
        if (entry <= int(calls_.size())) {
            for (const EditorSelection &call : calls_[entry - 1])
                calls.emplace_back(call.start, call.length);
        }
        editor_->markStep(selection.start, selection.length, calls);
    }
    // A command run by hand (F10) shows its end at once; a running one glides over its time.
    glideMilliseconds_ = runner_.isPaused() ? 0 : runner_.currentMilliseconds();
    glideClock_.start();
    // A command that takes no longer than one frame has nothing between its start and its end to
    // show, so it goes to the end at once.
    if (glideMilliseconds_ > runner_.frameMilliseconds()) {
        glideTimer_.start(int(std::lround(runner_.frameMilliseconds())));
        showGlide(0);
    } else {
        finishGlide();
    }
    showStatus();
}

void StepRunControls::glideOn()
{
    // Progress comes from the clock and not from a count of ticks: 375 ms into 1500 ms is 0.25. A
    // late tick or the timer's rounding to whole milliseconds therefore does not add up. A length
    // of 0 counts as done, which avoids dividing by it.
    const double progress = glideMilliseconds_ > 0 ? double(glideClock_.elapsed()) / glideMilliseconds_ : 1;
    if (progress >= 1)
        finishGlide();
    else
        showGlide(progress);
}

void StepRunControls::finishGlide()
{
    glideTimer_.stop();
    showGlide(1);
}

void StepRunControls::showGlide(double progress)
{
    const StepRun *run = runner_.run();
    if (!run)
        return;
    // An entry below 1 stands for no command, so the command is not asked for.
    const CommandKind kind = run->entry() >= 1 ? KindOfCode(run->command().Code) : CommandKind::Other;
    // The surface already holds the end of the command. The glide runs from the turtle before it
    // to the surface's turtle, and changes what the preview shows, not the drawing itself.
    const GlideFrame frame = GlideAt(kind, run->turtleBefore(), surface_.turtle(), progress);
    const int side = 2 * surface_.StartMarkerHalfSide();
    std::vector<TurtleMark> turtles{
        TurtleMark{QPointF(frame.turtle.PosX, frame.turtle.PosY), frame.turtle.Heading, side, {}}};
    if (robotTurtleShown_ && robotPath_) {
        // cm east and north of the start point, as pixels with y growing downwards.
        const PathPoint &after = robotPath_->path().robot();
        const double p = std::clamp(progress, 0.0, 1.0);
        const QPointF from(robotBefore_.x, robotBefore_.y);
        // Place and heading are both taken in a straight line between the two ends: a turn from 0
        // to 90 stands at 45 when half its time is over.
        const QPointF at = from + (QPointF(after.x, after.y) - from) * p;
        const double heading = robotBefore_.heading + (after.heading - robotBefore_.heading) * p;
        // With 2 pixels per centimetre, 10 cm east and 5 cm north of the start is 20 pixels right
        // and 10 up, hence the minus on y.
        turtles.push_back(
            {robotStart_ + QPointF(at.x(), -at.y()) * pixelsPerCentimetre_, heading, side, RobotPathColour});
    }
    preview_->setTurtles(std::move(turtles));
    // While a line grows, the picture from before the command lies beneath it, since the surface
    // already shows the line whole. In the other case the last overlay is taken away.
    if (frame.drivenLine) {
        preview_->setGlide(
            GlideOverlay{run->imageBefore(), frame.drivenLine, surface_.linePen(surface_.turtle().PenDown)});
    } else {
        preview_->setGlide(std::nullopt);
    }
}

void StepRunControls::showStatus()
{
    const StepRun *run = runner_.run();
    if (!run)
        return;
    QString text = passesText(run->repeats());
    if (text.isEmpty())
        text = tr("Step %1").arg(run->steps());
    // A command of a procedure: the call it runs in.
    if (list_ && run->entry() >= 1 && run->entry() <= list_->CommandCount) {
        // The range is checked before the list is asked, and of several calls the first is the one
        // named.
        if (const std::vector<const CallSite *> calls = list_->callsOf(run->entry()); !calls.empty())
            text += tr(", in %1 at %2:%3")
                        .arg(calls.front()->text)
                        .arg(calls.front()->line)
                        .arg(calls.front()->column);
    }
    if (runner_.isPaused())
        text += tr(" (paused)");
    // No time is given, so the text stands until the next step or the end of the run replaces it.
    window_->statusBar()->showMessage(text);
    updateItems();
}

void StepRunControls::finished()
{
    if (!error_) {
        ended(StepRunFinishedText(tally_), EndedMessageMilliseconds);
        return;
    }
    // The error's mark is set after ended() has cleared the step's mark and made the editor
    // writable again.
    const RunError error = *error_;
    ended(error.sentence, EndedMessageMilliseconds);
    editor_->markError(error.mark.start, error.mark.length);
}

void StepRunControls::ended(const QString &message, int milliseconds)
{
    // Stopped and finished runs both come through here. The timer goes first, so that no further
    // tick draws a glide once the robot path is gone.
    glideTimer_.stop();
    robotPath_.reset();
    editor_->setReadOnly(false);
    editor_->clearStepMark();
    preview_->setGlide(std::nullopt);
    // What Test shows of the path run so far: the bitmap and its turtle where the path stands.
    preview_->setTurtles({TurtleOfPath(surface_)});
    if (!quiet_) {
        // Kept so that giveWayToTest can tell this sentence from another one on the bar.
        sentence_ = message;
        window_->statusBar()->showMessage(message, milliseconds);
    }
    updateItems();
}

void StepRunControls::updateItems()
{
    // The items exist once addTo has run; until then there is nothing to set.
    if (!run_)
        return;
    // One item does both jobs, matching StepRun1Click, which resumes a run that is on and
    // otherwise starts one.
    run_->setText(runner_.isPaused() ? tr("&Continue the step run") : tr("Run step &by step"));
    pause_->setEnabled(runner_.isOn() && !runner_.isPaused());
    stop_->setEnabled(runner_.isOn());
}

bool StepRunControls::eventFilter(QObject *watched, QEvent *event)
{
    if (runner_.isOn()) {
        // The type is tested before the cast, as only then is the event known to be a key event.
        const bool edit = event->type() == QEvent::KeyPress && isEdit(static_cast<QKeyEvent *>(event));
        const bool click = watched == editor_->viewport() && event->type() == QEvent::MouseButtonPress;
        // The run ends and the editor takes the key or the click as usual.
        if (edit || click)
            end();
    }
    // end() has already run by now, so the editor can be written in when the same key arrives. The
    // event is passed on, not swallowed.
    return QObject::eventFilter(watched, event);
}

}  // namespace velt
