// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "brick_actions.h"
#include "checker.h"
#include "command_list.h"
#include "path_runner.h"
#include "program_file_session.h"
#include "step_run_controls.h"
#include "surface.h"

#include <QMainWindow>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSettings;

namespace velt {

class CheckErrorReport;
class LanguageLevelMenu;
struct Lesson;
class PreviewMarks;
class PreviewView;
class ProgramEditor;
class CourseView;
class RobotPathView;
class StatusSentences;
class VirtualBrick;
struct VeltWindows;
namespace rcx {
class SpiritView;
}

// The main window: the program editor on the left, the path preview on the right, "Test" and
// "Download" below them, the main menu and the status bar. Every feature is reached from here
// through a handler; the program file, the brick and the status bar's sentences are objects of
// their own (ProgramFileSession, BrickActions, StatusSentences) that the handlers call.
class TFormVelt : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormVelt(QWidget *parent = nullptr);
    ~TFormVelt() override;

    // The other windows of the program, reached by the handlers; they are created after this one.
    void reachWindows(const VeltWindows *windows);

    // An Open without the dialog, for a file named when the program is started (from the desktop).
    void OpenFile(const QString &path);
    // An example program from the guide or the examples' menu, as an untitled program, after
    // the save question.
    void openExample(const QString &program);
    // A lesson: its task as an untitled program, after the save question, and its course.
    void openLesson(const Lesson &lesson);

    // Where the window keeps what it remembers between runs (the robot path's choice and the
    // calibration); without it nothing is kept.
    void keepSettingsIn(QSettings *settings);
    RobotPathView &robotPath() { return *robotPath_; }
    // Install > "Virtual brick": VELT's own brick on COM1.
    VirtualBrick &virtualBrick() { return brick_->virtualBrick(); }
    CourseView &courseView() { return *courseView_; }
    ProgramFileSession &files() { return *files_; }
    // View > Language level.
    LanguageLevelMenu &languageLevel() { return *levels_; }

    // The preview picture and the drawing of a path in progress.
    const Surface &surface() const { return surface_; }
    bool drawing() const { return runner_.isRunning(); }
    // The step-by-step run (View menu); the robot path tells it the robot's model and turtle.
    StepRunControls &stepRun() const { return *stepRun_; }

    // Unsaved changes of the editor.
    bool modified() const { return files_->modified(); }
    // The path that Save writes to; empty while the program is untitled.
    const QString &currentFileName() const { return files_->fileName(); }
    // Where the file dialogs start when they propose no file.
    ProgramFolders &programFolders() { return files_->folders(); }

    // The layout of the controls, then the preview's reset. Run on every paint and resize, and
    // by New and Open.
    void FormPaint();

    // Handlers.
    void Memo1Change();
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Button1Click();
    void Button2Click();
    // View > Download and run: Download, then the slot started once the transfer has landed.
    void DownloadRun1Click();
    void Testgitter1Click();
    void ZoomoutClick();
    void Zoomin1Click();
    void FitDrawing1Click();
    void Image1MouseUp(QPoint point);
    void Send1Click();
    void Hauptprogramm2Click();
    void Parameters1Click();
    void Slot1Click();
    void Firmware1Click();
    void Spirit1DownloadDone(int ErrorCode, int DownloadNo);
    void Help1Click();
    void RobotPathMessageClick(int entry);

    // Draws the path of the checked program; a long one goes on drawing from the event loop.
    void DrawPath();
    // Looks for the brick on serial ports 1 to 4; the window handles its events meanwhile. The
    // status bar then shows the brick found, and lastProbe() what each port showed.
    bool ProbeBrick();
    const rcx::ProbeReport &lastProbe() const { return brick_->lastProbe(); }
    // The firmware dialog, made when Install > Firmware... is first chosen.
    rcx::TFormFirmware *formFirmware() const { return brick_->formFirmware(); }

signals:
    // The window has closed; the program ends with it.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    void createComponents();
    void createMenu();
    void createStepRun();
    void languageLevelChosen(LanguageLevel level);
    QAction *addMenuItem(QMenu *menu, const QString &objectName, const QString &caption,
                         void (TFormVelt::*handler)());
    // Every handler runs through the default error box's guard, also when triggered from code.
    void connectHandler(QAction *action, void (TFormVelt::*handler)());
    void clientPainted();
    // True when the layout gave Image1 a new size.
    bool layOutControls();
    void resetPreview();
    // Ends a drawing in progress and a step run; the picture stays as it is.
    void stopDrawing();
    // Test's check of the editor's text, without drawing.
    TestResult checkProgram();
    // The check before a step run, and what the run starts from.
    std::optional<StepRunControls::Program> checkForStepRun();
    void showPreviewChange();
    void showDrawingProgress(qint64 done, qint64 total);

    // False when the window must stay open: a save that the pupil asked for did not happen.
    bool FormClose();

    void showCheckError();
    void selectInEditor(const EditorSelection &selection);

    StatusSentences *status_ = nullptr;
    ProgramFileSession *files_ = nullptr;
    BrickActions *brick_ = nullptr;

    CommandList commandList_;
    Checker checker_{commandList_};
    QString checkedText_;  // the text of the last check, for mapping its error's selection
    CheckErrorReport *checkErrorReport_ = nullptr;

    Surface surface_;
    PathRunner runner_;
    StepRunControls *stepRun_ = nullptr;
    bool downloadable_ = false;    // the last Test passed: the robot path can follow it
    quint64 drawnClearCount_ = 0;  // the picture's clearing that the last Test's drawing began with
    RobotPathView *robotPath_ = nullptr;
    PreviewMarks *previewMarks_ = nullptr;
    CourseView *courseView_ = nullptr;
    LanguageLevelMenu *levels_ = nullptr;

    const VeltWindows *windows_ = nullptr;

    QMenu *File1 = nullptr;
    QMenu *Install1 = nullptr;  // the View menu
    QLabel *Image2 = nullptr;
    ProgramEditor *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;
    rcx::SpiritView *Spirit1 = nullptr;
    QFrame *Panel1 = nullptr;
    PreviewView *Image1 = nullptr;
    QPushButton *Button2 = nullptr;
    QListWidget *ListBox1 = nullptr;
};

}  // namespace velt
