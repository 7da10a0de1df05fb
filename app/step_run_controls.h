// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "checker.h"
#include "robot_path.h"
#include "step_runner.h"
#include "step_summary.h"

#include <QElapsedTimer>
#include <QTimer>

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace velt {
class RobotPathSink;
}

namespace velt {

class PreviewView;
class ProgramEditor;
class Surface;

// The step-by-step run of the main window: its items in the View menu with their keys, the run
// itself, the command being run selected in the editor, the turtle over the picture and the
// REPEAT passes in the status bar. The editor is read-only while a run is on; an edit in it, a
// click into it or the end() that the window calls (New, Open, zoom, a click on the picture,
// Escape, Test) ends the run, leaving Test's picture up to the current command.
class StepRunControls : public QObject {
    Q_OBJECT
public:
    // What a run starts from, after a check that the window runs: the compiled list and where
    // each entry stands in the editor (entries[n - 1] for entry n), and for an entry that calls of
    // procedures put in, where those calls stand, the innermost first (calls[n - 1]). Nothing
    // when the check failed.
    // An error that the run meets (a negative REPEAT count): told at its end as Test tells it.
    struct RunError {
        QString sentence;
        EditorSelection mark;
    };
    struct Program {
        const CommandList *list = nullptr;
        std::vector<EditorSelection> entries;
        std::vector<std::vector<EditorSelection>> calls;
        std::optional<RunError> error;
    };
    using CheckProgram = std::function<std::optional<Program>()>;

    StepRunControls(QMainWindow *window, ProgramEditor *editor, PreviewView *preview, Surface &surface,
                    CheckProgram check);
    ~StepRunControls() override;

    // The items: "Run step by step" F5 (continues a paused run), "Pause" F6, "One step" F10,
    // "Stop" Shift+F5, and the speeds.
    void addTo(QMenu *menu);

    void StepRun1Click();  // start, or continue a paused run
    void StepPause1Click();
    void StepOne1Click();  // one command; starts a run paused at its first command
    void StepStop1Click();
    // Ends a run that is on, keeping the picture; nothing when none is.
    void end();
    // Test is pressed: a run that is on ends without a word, and the sentence of one that ended
    // goes from the status bar, so that what the bar says is Test's.
    void giveWayToTest();

    bool isOn() const { return runner_.isOn(); }
    const StepRunner &runner() const { return runner_; }
    // The robot whose times "as fast as the robot" takes: its model (also chosen in the Speed
    // menu), calibration and geometry. Takes effect at the next start.
    void setRobot(const RobotPathOptions &options);
    const RobotPathOptions &robot() const { return robot_; }
    // With the robot path on, the robot's own turtle moves beside the preview's, where the
    // robot path library puts it.
    void showRobotTurtle(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start(bool paused);
    QAction *addItem(QMenu *menu, const QString &objectName, const QString &caption, const QKeySequence &key,
                     void (StepRunControls::*handler)());
    void addSpeed(QMenu *menu, QActionGroup *group, const QString &objectName, const QString &caption,
                  int key, StepSpeed speed);
    void showStep();
    // The turtles part of the way through the current command (0..1); the picture as it was
    // before the command with the line driven so far until the command's time is over.
    void showGlide(double progress);
    void glideOn();
    void finishGlide();
    void showStatus();
    void ended(const QString &message, int milliseconds);
    void finished();
    void updateItems();

    QMainWindow *window_;
    ProgramEditor *editor_;
    PreviewView *preview_;
    Surface &surface_;
    CheckProgram check_;
    StepRunner runner_;
    std::vector<EditorSelection> entries_;
    std::vector<std::vector<EditorSelection>> calls_;
    const CommandList *list_ = nullptr;
    std::optional<RunError> error_;
    StepTally tally_;
    QString sentence_;    // the last run's sentence on the status bar
    bool quiet_ = false;  // the run ends without its sentence
    // The current command's glide: at the display's refresh rate over the command's time.
    QTimer glideTimer_;
    QElapsedTimer glideClock_;
    double glideMilliseconds_ = 0;
    PathPoint robotBefore_;  // the robot turtle where the current command began
    RobotPathOptions robot_;
    bool robotTurtleShown_ = false;
    // The robot's path of the run on, fed command by command; the start point and scale in
    // pixels that it is drawn at.
    std::shared_ptr<RobotPathSink> robotPath_;
    QPointF robotStart_;
    double pixelsPerCentimetre_ = 0;
    QList<QAction *> models_;
    QAction *run_ = nullptr;
    QAction *pause_ = nullptr;
    QAction *stop_ = nullptr;
};

}  // namespace velt
