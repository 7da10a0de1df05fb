// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELT_Tobo1.h"

#include "Grid.h"
#include "VELTHELP.h"
#include "app_error.h"
#include "check_error_report.h"
#include "command_walker.h"
#include "course_view.h"
#include "desktop_font.h"
#include "editor_text.h"
#include "editor_text_size.h"
#include "examples_menu.h"
#include "language_level_menu.h"
#include "lessons.h"
#include "path_drawing.h"
#include "preview_description.h"
#include "preview_marks.h"
#include "preview_view.h"
#include "printable_text.h"
#include "program_editor.h"
#include "program_text.h"
#include "robot_path_view.h"
#include "spirit_view.h"
#include "start_up.h"
#include "status_sentences.h"
#include "step_run_controls.h"
#include "user_language.h"
#include "view_fit.h"
#include "virtual_brick.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QWindow>

namespace velt {

namespace {

// The window's fixed sizes, in pixels at 96 dots per inch.
constexpr int ButtonWidth = 93;
constexpr int ButtonHeight = 44;

// The main window's pixel font at that size.
QFont windowFont(int pixelSize)
{
    return PixelFont(QStringLiteral("MS Sans Serif"), pixelSize);
}

// The client area of the main window. Its paint runs the window's paint handler.
class ClientArea : public QWidget {
public:
    using PaintHandler = std::function<void()>;
    ClientArea(PaintHandler handler, QWidget *parent)
        : QWidget(parent)
        , handler_(std::move(handler))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override { handler_(); }

private:
    PaintHandler handler_;
};

// Shift+Return would put a line separator into the editor: the pupil sees a new line, but neither
// the checker nor the file takes it for one. Every typed break becomes a plain line break.
class PlainLineBreaks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->matches(QKeySequence::InsertLineSeparator)) {
            QKeyEvent plainReturn(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(watched, &plainReturn);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

TFormVelt::TFormVelt(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormVelt"));
    setFont(windowFont(11));
    // Below the buttons; the layout measures the whole window, so it does not move the controls.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    status_ = new StatusSentences(statusBar());
    brick_ = new BrickActions(this, *status_);
    createComponents();
    files_ = new ProgramFileSession(this, Memo1, *status_, LanguageFolders(HelpDataFolders()));
    createStepRun();
    createMenu();
    checkErrorReport_ = new CheckErrorReport(Memo1, statusBar(), this, [this](const QString &heading) {
        windows_->FormHelp->showSection(heading);
    });
    checker_.setErrorSink([this](const CheckError &) { showCheckError(); });

    connect(&runner_, &PathRunner::changed, Image1, &PreviewView::showChanged);
    previewMarks_ = new PreviewMarks(Image1, surface_, runner_, this);
    connect(&runner_, &PathRunner::progress, this, &TFormVelt::showDrawingProgress);
    // Only the drawing's own sentence goes: error 32's advice stays while its path is drawn.
    connect(&runner_, &PathRunner::finished, status_, &StatusSentences::clearDrawingProgress);
    connect(&runner_, &PathRunner::stopped, this,
            [this] { status_->say(tr("Drawing stopped."), StatusSentences::HintMilliseconds); });
    // Escape stops a long drawing and a step run, wherever the focus is in the window.
    auto *stopDrawing = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stopDrawing, &QShortcut::activated, this, &TFormVelt::stopDrawing);

    // The robot's path follows the preview's once that is drawn.
    robotPath_ = new RobotPathView(surface_, Install1, statusBar(), this);
    courseView_ = new CourseView(surface_, Install1, File1, statusBar(), this);
    courseView_->startCoursesWhere([this] { return files_->folders().startFolder(); });
    connect(&runner_, &PathRunner::finished, this, [this] {
        if (downloadable_)
            RunGuarded([this] {
                tellOfDrivesToLimits();
                robotPath_->draw(commandList_);
                courseView_->check(commandList_, checkedText_, checker_, robotPath_->options());
            });
    });
    connect(courseView_, &CourseView::courseChanged, this, [this] {
        // The course VELT shows is the one on its virtual brick's floor.
        brick_->virtualBrick().showCourse(courseView_->course());
        chooseTouchFloor();
        RunGuarded([this] { resetPreview(); });
    });
    status_->stepAsideWhile([this] { return courseView_->showsMessage(); });
    connect(courseView_, &CourseView::messageChanged, status_, &StatusSentences::arrange);
    connect(courseView_, &CourseView::commandChosen, this,
            [this](int entry) { RunGuarded([&] { RobotPathMessageClick(entry); }); });
    // Another robot chosen while the picture still shows Test's drawing: Test's drawing again.
    connect(robotPath_, &RobotPathView::choiceChanged, this, [this] {
        if (downloadable_ && surface_.clearCount() == drawnClearCount_ && !runner_.isRunning())
            RunGuarded([this] { DrawPath(); });
    });
    connect(robotPath_, &RobotPathView::changed, Image1, &PreviewView::showChanged);
    auto *description = new PreviewDescription(Image1, surface_, *robotPath_);
    connect(&runner_, &PathRunner::finished, description,
            [this, description] { description->describe(commandList_); });
    status_->stepAsideWhile([this] { return robotPath_->showsMessage(); });
    connect(robotPath_, &RobotPathView::messageChanged, status_, &StatusSentences::arrange);
    connect(robotPath_, &RobotPathView::commandChosen, this,
            [this](int entry) { RunGuarded([&] { RobotPathMessageClick(entry); }); });
    connect(stopDrawing, &QShortcut::activated, robotPath_, &RobotPathView::interrupt);
    connect(brick_, &BrickActions::installed, robotPath_, &RobotPathView::installed);
    connect(brick_, &BrickActions::calibrationKnown, robotPath_, &RobotPathView::calibrationKnown);
    connect(brick_, &BrickActions::modelFound, robotPath_, &RobotPathView::foundOnBrick);
    connect(brick_, &BrickActions::batteryKnown, robotPath_, &RobotPathView::batteryKnown);
    connect(&brick_->spirit(), &rcx::TSpirit::OnDownloadDone, this, [this](int ErrorCode, int DownloadNo) {
        RunGuarded([&] { Spirit1DownloadDone(ErrorCode, DownloadNo); });
    });
    FormCreate();
}

TFormVelt::~TFormVelt() = default;

void TFormVelt::reachWindows(const VeltWindows *windows)
{
    windows_ = windows;
    brick_->reachDialogs(*windows->FormSlot, *windows->FormResetTobo1);
    connect(windows->FormHelp.get(), &TFormHelp::exampleChosen, this,
            [this](const QString &program) { RunGuarded([&] { openExample(program); }); });
    connect(windows->FormHelp.get(), &TFormHelp::lessonChosen, this, [this](const QString &name) {
        RunGuarded([&] {
            const std::optional<Lesson> lesson = FindLesson(files_->folders().dataFolders(), name);
            if (!lesson)
                throw AppError(tr("There is no lesson %1").arg(PrintableText(LessonLink(name))));
            openLesson(*lesson);
        });
    });
}

void TFormVelt::keepSettingsIn(QSettings *settings)
{
    robotPath_->keepSettingsIn(settings);
    brick_->virtualBrick().keepSettingsIn(settings);
    levels_->keepSettingsIn(settings);
}

void TFormVelt::languageLevelChosen(LanguageLevel level)
{
    checker_.setLevel(level);
    files_->setLanguageLevel(level);
    Memo1->setLanguageLevel(level);
}

void TFormVelt::createComponents()
{
    auto *client = new ClientArea([this] { clientPainted(); }, this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);

    Image2 = new QLabel(client);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(376, 330, 54, 54);
    Image2->hide();

    Memo1 = new ProgramEditor(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(3, 2, 229, 302);
    Memo1->setFont(windowFont(13));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->installEventFilter(new PlainLineBreaks(Memo1));
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { RunGuarded([this] { Memo1Change(); }); });

    //: The button that checks the program and draws its path; "Test" in German too.
    Button1 = new QPushButton(tr("Test"), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(248, 328, ButtonWidth, ButtonHeight);
    Button1->setFont(windowFont(16));
    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });

    Spirit1 = new rcx::SpiritView(brick_->spirit(), client);
    Spirit1->setObjectName(QStringLiteral("Spirit1"));
    Spirit1->setGeometry(376, 331, 35, 34);

    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(241, 2, 220, 303);

    Image1 = new PreviewView(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Panel1->contentsRect());
    connect(Image1, &PreviewView::mouseReleased, this,
            [this](QPoint point) { RunGuarded([&] { Image1MouseUp(point); }); });

    //: The button that sends the program to the brick; "Download" in German too.
    Button2 = new QPushButton(tr("Download"), client);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(120, 328, ButtonWidth, ButtonHeight);
    Button2->setFont(windowFont(16));
    connect(Button2, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button2Click(); }); });

    ListBox1 = new QListWidget(client);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(363, 315, 80, 79);
    ListBox1->hide();

    setTabOrder(Memo1, Button1);
    setTabOrder(Button1, Spirit1);
    setTabOrder(Spirit1, ListBox1);
    setTabOrder(ListBox1, Panel1);
    setTabOrder(Panel1, Button2);
}

QAction *TFormVelt::addMenuItem(QMenu *menu, const QString &objectName, const QString &caption,
                                void (TFormVelt::*handler)())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(objectName);
    connectHandler(action, handler);
    return action;
}

void TFormVelt::connectHandler(QAction *action, void (TFormVelt::*handler)())
{
    connect(action, &QAction::triggered, this,
            [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
}

void TFormVelt::createMenu()
{
    QMenuBar *MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    File1 = MainMenu1->addMenu(tr("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    // Ctrl+N, Ctrl+O and Ctrl+S, as in every other program a pupil knows.
    addMenuItem(File1, QStringLiteral("New1"), tr("&New"), &TFormVelt::New1Click)
        ->setShortcut(QKeySequence::New);
    addMenuItem(File1, QStringLiteral("Open1"), tr("&Open"), &TFormVelt::Open1Click)
        ->setShortcut(QKeySequence::Open);
    addMenuItem(File1, QStringLiteral("Save1"), tr("&Save"), &TFormVelt::Save1Click)
        ->setShortcut(QKeySequence::Save);
    addMenuItem(File1, QStringLiteral("SaveAs1"), tr("Save &as"), &TFormVelt::SaveAs1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    new ExamplesMenu(
        File1, files_->folders(),
        [this](const QString &program) { RunGuarded([&] { openExample(program); }); },
        [this](const Lesson &lesson) { openLesson(lesson); }, this);
    File1->addSeparator();
    // Closing the window, with its save question.
    QAction *Quit1 = File1->addAction(tr("&Quit"));
    Quit1->setObjectName(QStringLiteral("Quit1"));
    Quit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(Quit1, &QAction::triggered, this, &QWidget::close);

    Install1 = MainMenu1->addMenu(tr("&View"));
    Install1->setObjectName(QStringLiteral("Install1"));
    addMenuItem(Install1, QStringLiteral("Testgitter1"), tr("&Grid"), &TFormVelt::Testgitter1Click);
    addMenuItem(Install1, QStringLiteral("Zoomout"), tr("Zoom &out"), &TFormVelt::ZoomoutClick);
    addMenuItem(Install1, QStringLiteral("Zoomin1"), tr("Zoom &in"), &TFormVelt::Zoomin1Click);
    addMenuItem(Install1, QStringLiteral("FitDrawing1"), tr("&Fit the drawing"),
                &TFormVelt::FitDrawing1Click);
    new EditorTextSize(Install1, Memo1);
    levels_ = new LanguageLevelMenu(Install1, this);
    connect(levels_, &LanguageLevelMenu::chosenChanged, this, &TFormVelt::languageLevelChosen);
    Install1->addSeparator();
    addMenuItem(Install1, QStringLiteral("Test1"), tr("&Test"), &TFormVelt::Button1Click)
        ->setShortcut(QKeySequence(Qt::Key_F9));
    addMenuItem(Install1, QStringLiteral("Download1"), tr("&Download"), &TFormVelt::Button2Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F9));
    addMenuItem(Install1, QStringLiteral("DownloadRun1"), tr("Download &and run"),
                &TFormVelt::DownloadRun1Click)
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    Install1->addSeparator();
    stepRun_->addTo(Install1);

    QMenu *Installieren1 = MainMenu1->addMenu(tr("&Install"));
    Installieren1->setObjectName(QStringLiteral("Installieren1"));
    //: Installs the resident program that drives the robot model Tobo 1 on the brick.
    addMenuItem(Installieren1, QStringLiteral("Hauptprogramm1"), tr("Mainprogram Tobo&1"),
                &TFormVelt::Send1Click);
    addMenuItem(Installieren1, QStringLiteral("Hauptprogramm2"), tr("Mainprogram Tobo&2"),
                &TFormVelt::Hauptprogramm2Click);
    addMenuItem(Installieren1, QStringLiteral("Parameter1"), tr("&Parameter"), &TFormVelt::Parameters1Click);
    addMenuItem(Installieren1, QStringLiteral("Slot1"), tr("&Slot"), &TFormVelt::Slot1Click);
    addMenuItem(Installieren1, QStringLiteral("Firmware1"), tr("&Firmware..."), &TFormVelt::Firmware1Click);
    Installieren1->addSeparator();
    Installieren1->addAction(brick_->virtualBrick().action());

    QAction *Hilfe1 = MainMenu1->addAction(tr("&Help"));
    Hilfe1->setObjectName(QStringLiteral("Hilfe1"));
    connectHandler(Hilfe1, &TFormVelt::Help1Click);
}

void TFormVelt::createStepRun()
{
    stepRun_ = new StepRunControls(this, Memo1, Image1, surface_, [this] { return checkForStepRun(); });
}

std::optional<StepRunControls::Program> TFormVelt::checkForStepRun()
{
    const TestResult result = checkProgram();
    if (result == TestResult::TextRejected)
        return std::nullopt;
    // The run draws the preview's path only; the robot's is its turtle, when the robot path is on,
    // and that robot's times set the pace. Otherwise the Speed menu's robot does.
    robotPath_->stop();
    RobotPathOptions robot = stepRun_->robot();
    robot.model = robotPath_->robot().value_or(robot.model);
    robot.calibration = robotPath_->calibration();
    stepRun_->setRobot(robot);
    stepRun_->showRobotTurtle(robotPath_->robot().has_value());
    previewMarks_->drawingBegins();
    StepRunControls::Program program{&commandList_, {}, {}, std::nullopt};
    if (result == TestResult::NegativeRepeat)
        program.error =
            StepRunControls::RunError{checkErrorReport_->lastSentence(), checkErrorReport_->lastMark()};
    for (int n = 1; n <= commandList_.CommandCount; ++n) {
        program.entries.push_back(ToEditorSelection(checkedText_, checker_.commandSpan(n)));
        std::vector<EditorSelection> &calls = program.calls.emplace_back();
        for (const Checker::CommandSpan &call : checker_.callSpans(n))
            calls.push_back(ToEditorSelection(checkedText_, call));
    }
    return program;
}

void TFormVelt::FormCreate()
{
    // The surface starts with its 400 x 600 bitmap, cells of 1 dm, 10 cells across, heading 0.
    Image1->setImage(&surface_.image());
    Image2->setPixmap(QPixmap::fromImage(StartMarkerPicture()));
}

void TFormVelt::FormPaint()
{
    layOutControls();
    resetPreview();
}

void TFormVelt::clientPainted()
{
    // A repaint keeps a drawn path: the pupil's picture must not vanish because a box passed over
    // the window or the window was uncovered. The layout is applied all the same, since the outer
    // size can change without a resize of the client area (a window manager's frame arriving
    // after the window was mapped); a new size of Image1 is a resize, and resets the preview.
    if (layOutControls())
        resetPreview();
}

void TFormVelt::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormPaint();
}

bool TFormVelt::layOutControls()
{
    const QSize imageBefore = Image1->size();
    // The window's outer size, frame included, as the platform knows the frame now (QWidget's own
    // frameGeometry() learns of a new frame only at the next move or resize event); a div b
    // rounds toward zero, as C++ does.
    const QSize outer = windowHandle() ? windowHandle()->frameGeometry().size() : frameGeometry().size();
    const int W = outer.width();
    const int H = outer.height();

    // 93 x 44 pixels at the default font, or larger where the buttons' words need it (a larger
    // desktop font, a style with wider margins), so that no word is cut.
    const QSize button =
        QSize(ButtonWidth, ButtonHeight).expandedTo(Button1->sizeHint()).expandedTo(Button2->sizeHint());
    Button1->resize(button);
    Button2->resize(button);

    const int memoWidth = std::max(0, W / 2 - 4);
    int memoHeight = std::max(0, H - 150);
    // The buttons stand above the status bar: where a larger font makes the menu and status bars
    // (or the buttons) taller than the layout's fixed offsets leave room for, the editor and the
    // picture give way.
    const int lowestButtonTop = centralWidget()->height() - button.height() - 2;
    if (memoHeight + 30 > lowestButtonTop)
        memoHeight = std::max(0, lowestButtonTop - 30);
    Memo1->setGeometry(2, Memo1->y(), memoWidth, memoHeight);
    Panel1->setGeometry(memoWidth + 4, Panel1->y(), std::max(0, memoWidth - 4), memoHeight);
    Image1->setGeometry(Panel1->contentsRect());
    Button1->move(W / 4 - Button1->width() / 2, memoHeight + 30);
    Button2->move((3 * W) / 4 - Button1->width() / 2, Button1->y());
    Spirit1->move(W / 2 - 18, Button2->y() + 10);
    return Image1->size() != imageBefore;
}

void TFormVelt::stopDrawing()
{
    runner_.stop();
    stepRun_->end();
}

void TFormVelt::resetPreview()
{
    stopDrawing();
    surface_.paint(Image1->size(), Image1->devicePixelRatioF());
    showPreviewChange();
}

void TFormVelt::showPreviewChange()
{
    // Every clearing of the picture ends here: the robot path and the marks went with it.
    robotPath_->stop();
    previewMarks_->cleared();
    courseView_->drawOnPicture();
    Image1->update();
}

void TFormVelt::chooseTouchFloor()
{
    const std::optional<Course> &course = courseView_->course();
    const rcx::RobotModel model = robotPath_->robot().value_or(rcx::RobotModel::Tobo1);
    std::shared_ptr<const TouchFloor> floor;
    if (course)
        floor = std::make_shared<CourseTouchFloor>(*course, RobotOf(model).bumper);
    surface_.setTouchFloor(floor);
    robotPath_->setTouchFloor(floor);
}

void TFormVelt::tellOfDrivesToLimits()
{
    if (surface_.touchFloor() || !DrivesUntilTouch(DecodedCommands(commandList_)))
        return;
    status_->say(tr("The dashed lines are drives until touch, drawn to their limits: how far the "
                    "robot really drives depends on what it meets on the floor. View > Course puts "
                    "walls there."),
                 StatusSentences::SaveMilliseconds);
}

void TFormVelt::showDrawingProgress(qint64 done, qint64 total)
{
    if (runner_.isRunning())
        status_->sayDrawingProgress(done, total);
}

void TFormVelt::DrawPath()
{
    robotPath_->stop();
    chooseTouchFloor();
    std::unique_ptr<PathDrawing> drawing = ::velt::DrawPath(surface_, commandList_);
    courseView_->drawOnPicture();
    drawnClearCount_ = surface_.clearCount();
    previewMarks_->drawingBegins();
    runner_.start(std::move(drawing));
}

void TFormVelt::Testgitter1Click()
{
    if (windows_->FormGrid->exec() != QDialog::Accepted)
        return;
    stopDrawing();
    surface_.chooseGridItem(windows_->FormGrid->itemIndex());
    showPreviewChange();
}

void TFormVelt::ZoomoutClick()
{
    stopDrawing();
    surface_.zoomOut();
    showPreviewChange();
}

void TFormVelt::Zoomin1Click()
{
    stopDrawing();
    surface_.zoomIn();
    showPreviewChange();
}

void TFormVelt::FitDrawing1Click()
{
    // Test at the view that shows the whole path, the robot's too when it is drawn.
    if (checkProgram() == TestResult::TextRejected) {
        previewMarks_->testFailed();
        return;
    }
    const QString said =
        FitViewToPath(surface_, commandList_, downloadable_ ? robotPath_->options() : std::nullopt);
    showPreviewChange();
    DrawPath();
    if (!said.isEmpty())
        status_->say(said, StatusSentences::BrickMilliseconds);
}

void TFormVelt::Image1MouseUp(QPoint point)
{
    stopDrawing();
    if (courseView_->placeAt(point))
        return;
    surface_.moveStart(point);
    showPreviewChange();
}

void TFormVelt::Memo1Change()
{
    files_->markModified();
}

void TFormVelt::New1Click()
{
    stopDrawing();
    if (!files_->startNew())
        return;
    ListBox1->clear();
    FormPaint();
}

void TFormVelt::Open1Click()
{
    stopDrawing();
    const QString path = files_->chooseFileToOpen();
    if (!path.isEmpty())
        OpenFile(path);
}

void TFormVelt::openExample(const QString &program)
{
    stopDrawing();
    if (!files_->openExample(program))
        return;
    ListBox1->clear();
    FormPaint();
    activateWindow();
}

void TFormVelt::openLesson(const Lesson &lesson)
{
    QString error;
    QString reason;
    const std::optional<ProgramText> task = ReadProgramFile(lesson.task, &error, &reason);
    if (!task)
        throw AppError(error, reason);
    stopDrawing();
    if (!files_->openExample(task->text))
        return;
    ListBox1->clear();
    if (!courseView_->openCourse(lesson.course))
        courseView_->closeCourse();
    FormPaint();
    activateWindow();
}

void TFormVelt::OpenFile(const QString &path)
{
    FormPaint();
    ListBox1->clear();
    files_->open(path);
}

void TFormVelt::Save1Click()
{
    files_->save();
}

void TFormVelt::SaveAs1Click()
{
    files_->saveAs();
}

bool TFormVelt::FormClose()
{
    return files_->askToSave();
}

void TFormVelt::closeEvent(QCloseEvent *event)
{
    stopDrawing();
    bool mayClose = false;
    RunGuarded([&] { mayClose = FormClose(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

TestResult TFormVelt::checkProgram()
{
    stopDrawing();
    if (!Memo1->hasFocus())
        Memo1->setFocus();
    ListBox1->clear();
    checkedText_ = EditorText(Memo1);
    const TestResult result = TestProgram(checker_, checkedText_);
    downloadable_ = result == TestResult::Passed;
    ListBox1->addItems(checker_.listing());
    return result;
}

void TFormVelt::Button1Click()
{
    stepRun_->giveWayToTest();
    // After error 32 the path is still drawn up to the negative count, as the pupil should see it.
    if (checkProgram() != TestResult::TextRejected)
        DrawPath();
    else
        previewMarks_->testFailed();
}

void TFormVelt::Button2Click()
{
    Button1Click();
    if (!checker_.CheckFailed())
        brick_->download(commandList_);
}

void TFormVelt::DownloadRun1Click()
{
    Button1Click();
    if (!checker_.CheckFailed())
        brick_->download(commandList_, true);
}

bool TFormVelt::ProbeBrick()
{
    return brick_->probe();
}

void TFormVelt::Firmware1Click()
{
    brick_->showFirmwareDialog();
}

void TFormVelt::Send1Click()
{
    brick_->install(rcx::RobotModel::Tobo1);
}

void TFormVelt::Hauptprogramm2Click()
{
    brick_->install(rcx::RobotModel::Tobo2);
}

void TFormVelt::Parameters1Click()
{
    brick_->editParameters();
}

void TFormVelt::Slot1Click()
{
    brick_->chooseSlot();
}

void TFormVelt::Spirit1DownloadDone(int ErrorCode, int DownloadNo)
{
    brick_->downloadDone(ErrorCode, DownloadNo);
}

void TFormVelt::showCheckError()
{
    checkErrorReport_->show(checkedText_, checker_);
}

void TFormVelt::RobotPathMessageClick(int entry)
{
    // The places are those of the text that Test checked.
    if (EditorText(Memo1) != checkedText_) {
        status_->say(tr("The program has changed since Test: press Test again."),
                     StatusSentences::HintMilliseconds);
        return;
    }
    selectInEditor(ToEditorSelection(checkedText_, checker_.commandSpan(entry)));
    Memo1->setFocus();
}

void TFormVelt::selectInEditor(const EditorSelection &selection)
{
    QTextCursor cursor = Memo1->textCursor();
    cursor.setPosition(selection.start);
    cursor.setPosition(selection.start + selection.length, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
}

void TFormVelt::Help1Click()
{
    TFormHelp *help = windows_->FormHelp.get();
    help->show();
    help->raise();
    help->activateWindow();
}

}  // namespace velt
