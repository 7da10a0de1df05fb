#include "VELT_Tobo1.h"

#include "Firmware.h"
#include "Grid.h"
#include "Reset_Tobo1.h"
#include "Slots.h"
#include "VELTHELP.h"
#include "app_error.h"
#include "brick_commands.h"
#include "check_error_report.h"
#include "editor_text.h"
#include "error_box.h"
#include "examples_menu.h"
#include "path_drawing.h"
#include "preview_marks.h"
#include "preview_view.h"
#include "probe.h"
#include "probe_reason.h"
#include "program_editor.h"
#include "robot_path_view.h"
#include "spirit_view.h"
#include "start_up.h"
#include "step_run_controls.h"
#include "view_fit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QWindow>

namespace velt {

namespace {

const QString Caption = QStringLiteral("VELT");
// Description, then the patterns Qt's dialog matches; the dialog shows only the description.
// Linux file names are case-sensitive, so the lower-case extension is offered too.
const QString ProgramFileFilter = QStringLiteral("*.VLT (VELT-Files) (*.VLT *.vlt)");
const QString DefaultExtension = QStringLiteral("VLT");

// The window's fixed sizes, in pixels at 96 dots per inch.
constexpr int ButtonWidth = 93;
constexpr int ButtonHeight = 44;
constexpr int StoppedMessageMilliseconds = 3000;
const QString DrawingProgressPrefix = QStringLiteral("Drawing: ");
constexpr int SavedInPlaceMessageMilliseconds = 10000;
// Long enough to be read after the brick's beep, short enough not to describe a later command.
constexpr int BrickMessageMilliseconds = 20000;

// A count with its digits grouped in the user's way ("125,000,000"); the C locale of a bare
// system would leave them ungrouped, so its grouping is asked for.
QString GroupedNumber(qint64 number)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(number);
}

QFont designFont(int pixelSize)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

// The client area of the main window. Its paint runs the window's paint handler.
class ClientArea : public QWidget {
public:
    using PaintHandler = std::function<void()>;
    ClientArea(PaintHandler handler, QWidget *parent)
        : QWidget(parent), handler_(std::move(handler))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override { handler_(); }

private:
    PaintHandler handler_;
};

// The chosen folder must exist: like the open dialog with a missing file, the save dialog keeps
// the pupil in it rather than taking a path that no save can write to.
class ProgramFileDialog : public QFileDialog {
public:
    ProgramFileDialog(QWidget *parent, const ProgramFolders &folders)
        : QFileDialog(parent)
        , folders_(folders)
    {
    }

protected:
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (acceptMode() == AcceptSave && !chosen.isEmpty() && folders_.isExample(chosen.constFirst())) {
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate("ProgramFileDialog",
                                            "The examples that come with VELT stay as they are: save "
                                            "your program in a folder of your own, such as %1.")
                    .arg(folders_.pupilsFolder()));
            return;
        }
        if (acceptMode() == AcceptSave && !chosen.isEmpty()) {
            const QFileInfo file(chosen.constFirst());
            if (!file.isDir() && !QFileInfo(file.path()).isDir()) {
                // Qt's own wording for a missing folder, translated with the dialog.
                const QString message = QCoreApplication::translate(
                    "QFileDialog",
                    "%1\nDirectory not found.\nPlease verify the correct directory name was given.");
                QMessageBox::warning(this, windowTitle(), message.arg(file.path()));
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    const ProgramFolders &folders_;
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

QFileDialog *programFileDialog(QWidget *parent, const QString &objectName, QFileDialog::AcceptMode mode,
                               const ProgramFolders &folders)
{
    auto *dialog = new ProgramFileDialog(parent, folders);
    dialog->setObjectName(objectName);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setNameFilter(ProgramFileFilter);
    dialog->setDefaultSuffix(DefaultExtension);
    dialog->setSidebarUrls(folders.sidebar());
    return dialog;
}

// Shows a program file dialog proposing the given path, else starting in the given folder; the
// chosen path, or empty when cancelled.
QString runProgramFileDialog(QWidget *parent, const QString &objectName, QFileDialog::AcceptMode mode,
                             const QString &proposed, const ProgramFolders &folders)
{
    std::unique_ptr<QFileDialog> dialog(programFileDialog(parent, objectName, mode, folders));
    if (proposed.isEmpty())
        dialog->setDirectory(folders.startFolder());
    else
        dialog->selectFile(proposed);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

} // namespace

TFormVelt::TFormVelt(QWidget *parent)
    : QMainWindow(parent), programFolders_(HelpDataFolders())
{
    setObjectName(QStringLiteral("FormVelt"));
    setWindowTitle(Caption);
    setFont(designFont(11));
    createComponents();
    createStepRun();
    createMenu();
    // Room for the progress of long drawings, below the buttons; the layout measures the whole
    // window, so it does not move the controls.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    BrickStatus1 = new QLabel(statusBar());
    BrickStatus1->setObjectName(QStringLiteral("BrickStatus1"));
    statusBar()->addPermanentWidget(BrickStatus1);
    checkErrorReport_ = new CheckErrorReport(Memo1, statusBar(), this, [this](const QString &heading) {
        windows_->FormHelp->showSection(heading);
    });
    checker_.setErrorSink([this](const CheckError &) { showCheckError(); });

    connect(&runner_, &PathRunner::changed, Image1, &PreviewView::showChanged);
    previewMarks_ = new PreviewMarks(Image1, surface_, runner_, this);
    connect(&runner_, &PathRunner::progress, this, &TFormVelt::showDrawingProgress);
    connect(&runner_, &PathRunner::finished, this, &TFormVelt::clearDrawingProgress);
    connect(&runner_, &PathRunner::stopped, this, [this] {
        statusBar()->showMessage(QStringLiteral("Drawing stopped."), StoppedMessageMilliseconds);
    });
    // Escape stops a long drawing and a step run, wherever the focus is in the window.
    auto *stopDrawing = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stopDrawing, &QShortcut::activated, this, &TFormVelt::stopDrawing);

    // The robot's path follows the preview's once that is drawn.
    robotPath_ = new RobotPathView(surface_, findChild<QMenu *>(QStringLiteral("Install1")), statusBar(), this);
    connect(&runner_, &PathRunner::finished, this, [this] {
        if (downloadable_)
            RunGuarded([this] { robotPath_->draw(commandList_); });
    });
    // Another robot chosen while the picture still shows Test's drawing: Test's drawing again.
    connect(robotPath_, &RobotPathView::choiceChanged, this, [this] {
        if (downloadable_ && surface_.clearCount() == drawnClearCount_ && !runner_.isRunning())
            RunGuarded([this] { DrawPath(); });
    });
    connect(robotPath_, &RobotPathView::changed, Image1, &PreviewView::showChanged);
    connect(robotPath_, &RobotPathView::messageChanged, this, &TFormVelt::makeRoomOnStatusBar);
    connect(statusBar(), &QStatusBar::messageChanged, this, &TFormVelt::makeRoomOnStatusBar);
    connect(robotPath_, &RobotPathView::commandChosen, this, [this](int entry) {
        RunGuarded([&] { RobotPathMessageClick(entry); });
    });
    connect(stopDrawing, &QShortcut::activated, robotPath_, [this] {
        if (robotPath_->drawing())
            robotPath_->stop();
    });
    connect(&spirit_, &rcx::TSpirit::OnDownloadDone, this, [this](int ErrorCode, int DownloadNo) {
        RunGuarded([&] { Spirit1DownloadDone(ErrorCode, DownloadNo); });
    });
    FormCreate();
}

TFormVelt::~TFormVelt() = default;

void TFormVelt::reachWindows(const VeltWindows *windows)
{
    windows_ = windows;
    brickCommands_ = std::make_unique<rcx::BrickCommands>(
        spirit_, [this] { return ProbeBrick(); }, *windows->FormSlot, *windows->FormResetTobo1, this);
    brickCommands_->installed = [this](rcx::RobotModel model) { robotPath_->installed(model); };
    brickCommands_->modelFound = [this](rcx::RobotModel model) { robotPath_->foundOnBrick(model); };
    brickCommands_->calibrationKnown = [this](const rcx::Calibration &values, rcx::CalibrationSource source) {
        robotPath_->calibrationKnown(values, source);
    };
    brickCommands_->setProbeDetails([this] { return lastProbe_.detailedText(); });
    brickCommands_->setProbeReason([this] { return rcx::ClosestReason(lastProbe_); });
    connect(windows->FormHelp.get(), &TFormHelp::exampleChosen, this,
            [this](const QString &program) { RunGuarded([&] { openExample(program); }); });
    brickCommands_->setStatusSink([this](const QString &sentence) {
        statusBar()->showMessage(sentence, BrickMessageMilliseconds);
    });
}

void TFormVelt::makeRoomOnStatusBar()
{
    // The window is 476 px wide: a sentence of a transfer, a drawing or the robot path beside the
    // brick found would be cut off. The brick's line steps aside while a sentence is shown.
    BrickStatus1->setVisible(statusBar()->currentMessage().isEmpty() && !robotPath_->showsMessage());
}

void TFormVelt::keepSettingsIn(QSettings *settings)
{
    robotPath_->keepSettingsIn(settings);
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
    Memo1->setFont(designFont(13));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->installEventFilter(new PlainLineBreaks(Memo1));
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(memoPalette);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { RunGuarded([this] { Memo1Change(); }); });

    Button1 = new QPushButton(QStringLiteral("Test"), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(248, 328, ButtonWidth, ButtonHeight);
    Button1->setFont(designFont(16));
    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });

    Spirit1 = new rcx::SpiritView(spirit_, client);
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
    connect(Image1, &PreviewView::mouseReleased, this, [this](QPoint point) {
        RunGuarded([&] { Image1MouseUp(point); });
    });

    Button2 = new QPushButton(QStringLiteral("Download"), client);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(120, 328, ButtonWidth, ButtonHeight);
    Button2->setFont(designFont(16));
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
    connect(action, &QAction::triggered, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
}

void TFormVelt::createMenu()
{
    QMenuBar *MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *File1 = MainMenu1->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    // Ctrl+N, Ctrl+O and Ctrl+S, as in every other program a pupil knows.
    addMenuItem(File1, QStringLiteral("New1"), QStringLiteral("&New"), &TFormVelt::New1Click)->setShortcut(QKeySequence::New);
    addMenuItem(File1, QStringLiteral("Open1"), QStringLiteral("&Open"), &TFormVelt::Open1Click)->setShortcut(QKeySequence::Open);
    addMenuItem(File1, QStringLiteral("Save1"), QStringLiteral("&Save"), &TFormVelt::Save1Click)->setShortcut(QKeySequence::Save);
    addMenuItem(File1, QStringLiteral("SaveAs1"), QStringLiteral("Save &as"), &TFormVelt::SaveAs1Click);
    new ExamplesMenu(
        File1, programFolders_, [this](const QString &program) { openExample(program); }, this);

    QMenu *Install1 = MainMenu1->addMenu(QStringLiteral("&View"));
    Install1->setObjectName(QStringLiteral("Install1"));
    addMenuItem(Install1, QStringLiteral("Testgitter1"), QStringLiteral("&Grid"), &TFormVelt::Testgitter1Click);
    addMenuItem(Install1, QStringLiteral("Zoomout"), QStringLiteral("Zoom &out"), &TFormVelt::ZoomoutClick);
    addMenuItem(Install1, QStringLiteral("Zoomin1"), QStringLiteral("Zoom &in"), &TFormVelt::Zoomin1Click);
    addMenuItem(Install1, QStringLiteral("FitDrawing1"), tr("&Fit the drawing"),
                &TFormVelt::FitDrawing1Click);
    Install1->addSeparator();
    addMenuItem(Install1, QStringLiteral("Test1"), QStringLiteral("&Test"), &TFormVelt::Button1Click)
        ->setShortcut(QKeySequence(Qt::Key_F9));
    addMenuItem(Install1, QStringLiteral("Download1"), QStringLiteral("&Download"), &TFormVelt::Button2Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F9));
    Install1->addSeparator();
    stepRun_->addTo(Install1);

    QMenu *Installieren1 = MainMenu1->addMenu(QStringLiteral("&Install"));
    Installieren1->setObjectName(QStringLiteral("Installieren1"));
    addMenuItem(Installieren1, QStringLiteral("Hauptprogramm1"), QStringLiteral("Mainprogram Tobo&1"), &TFormVelt::Send1Click);
    addMenuItem(Installieren1, QStringLiteral("Hauptprogramm2"), QStringLiteral("Mainprogram Tobo&2"), &TFormVelt::Hauptprogramm2Click);
    addMenuItem(Installieren1, QStringLiteral("Parameter1"), QStringLiteral("&Parameter"), &TFormVelt::Parameters1Click);
    addMenuItem(Installieren1, QStringLiteral("Slot1"), QStringLiteral("&Slot"), &TFormVelt::Slot1Click);
    addMenuItem(Installieren1, QStringLiteral("Firmware1"), QStringLiteral("&Firmware..."), &TFormVelt::Firmware1Click);

    QAction *Hilfe1 = MainMenu1->addAction(QStringLiteral("&Help"));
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
    StepRunControls::Program program{&commandList_, {}, std::nullopt};
    if (result == TestResult::NegativeRepeat)
        program.error =
            StepRunControls::RunError{checkErrorReport_->lastSentence(), checkErrorReport_->lastMark()};
    for (int n = 1; n <= commandList_.CommandCount; ++n)
        program.entries.push_back(ToEditorSelection(checkedText_, checker_.commandSpan(n)));
    return program;
}

void TFormVelt::FormCreate()
{
    ModifiedFlag = false;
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

    const int memoWidth = std::max(0, W / 2 - 4);
    const int memoHeight = std::max(0, H - 150);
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
    surface_.paint(Image1->size());
    showPreviewChange();
}

void TFormVelt::showPreviewChange()
{
    // Every clearing of the picture ends here: the robot path and the marks went with it.
    robotPath_->stop();
    previewMarks_->cleared();
    Image1->update();
}

void TFormVelt::showDrawingProgress(qint64 done, qint64 total)
{
    if (runner_.isRunning())
        statusBar()->showMessage(
            DrawingProgressPrefix
            + QStringLiteral("%1 of %2 moves. Escape stops.").arg(GroupedNumber(done), GroupedNumber(total)));
}

void TFormVelt::clearDrawingProgress()
{
    // Only the drawing's own sentence goes: error 32's advice stays while its path is drawn.
    if (statusBar()->currentMessage().startsWith(DrawingProgressPrefix))
        statusBar()->clearMessage();
}

void TFormVelt::DrawPath()
{
    robotPath_->stop();
    std::unique_ptr<PathDrawing> drawing = ::velt::DrawPath(surface_, commandList_);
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
        statusBar()->showMessage(said, BrickMessageMilliseconds);
}

void TFormVelt::Image1MouseUp(QPoint point)
{
    stopDrawing();
    surface_.moveStart(point);
    showPreviewChange();
}

void TFormVelt::Memo1Change()
{
    ModifiedFlag = true;
}

bool TFormVelt::askToSave()
{
    if (!ModifiedFlag)
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                    QStringLiteral("Do you want to save?"), QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("SaveQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return true;
    return saveProgram();
}

void TFormVelt::New1Click()
{
    stopDrawing();
    if (!askToSave())
        return;
    Memo1->clear();
    ListBox1->clear();
    ModifiedFlag = false;
    FormPaint();
    setWindowTitle(Caption);
    Memo1->setFocus();
    fileName_.clear();
    encoding_ = TextEncoding::Utf8;
}

void TFormVelt::Open1Click()
{
    stopDrawing();
    if (!askToSave())
        return;
    const QString path = runProgramFileDialog(this, QStringLiteral("OpenDialog1"), QFileDialog::AcceptOpen,
                                              openedFileName_, programFolders_);
    if (path.isEmpty())
        return;
    OpenFile(path);
}

void TFormVelt::openExample(const QString &program)
{
    New1Click();
    // A Yes to the save question whose save did not happen keeps the pupil's program.
    if (ModifiedFlag || !EditorText(Memo1).isEmpty())
        return;
    Memo1->setPlainText(program);
    // Untitled: Save asks where, and an example is never saved over.
    ModifiedFlag = false;
    activateWindow();
}

void TFormVelt::OpenFile(const QString &path)
{
    openedFileName_ = path;
    programFolders_.remember(path);
    FormPaint();
    setWindowTitle(Caption + u' ' + path);
    ListBox1->clear();
    readProgram(path);
    // An example is opened untitled: Save asks where, and the examples stay as they came.
    fileName_ = programFolders_.isExample(path) ? QString() : path;
    ModifiedFlag = false;
    Memo1->setFocus();
}

void TFormVelt::readProgram(const QString &path)
{
    QString error;
    QString reason;
    const std::optional<ProgramText> program = ReadProgramFile(path, &error, &reason);
    if (!program)
        throw AppError(error, reason);
    Memo1->setPlainText(program->text);
    encoding_ = program->encoding;
}

void TFormVelt::Save1Click()
{
    saveProgram();
}

void TFormVelt::SaveAs1Click()
{
    saveProgramAs();
}

bool TFormVelt::saveProgram()
{
    if (fileName_.isEmpty())
        return saveProgramAs();
    writeProgram(fileName_);
    ModifiedFlag = false;
    Memo1->setFocus();
    return true;
}

bool TFormVelt::saveProgramAs()
{
    const QString path = runProgramFileDialog(this, QStringLiteral("SaveDialog1"), QFileDialog::AcceptSave,
                                              fileName_, programFolders_);
    if (path.isEmpty())
        return false;
    fileName_ = path;
    programFolders_.remember(path);
    setWindowTitle(Caption + u' ' + path);
    writeProgram(path);
    ModifiedFlag = false;
    Memo1->setFocus();
    return true;
}

void TFormVelt::writeProgram(const QString &path)
{
    QString error;
    TextEncoding written = encoding_;
    FileSave save;
    // An atomic write: a failure leaves the old file as it was.
    if (!WriteProgramFile(path, EditorText(Memo1), encoding_, &error, &written, &save))
        throw AppError(error, save.reason);
    encoding_ = written;
    if (save.inPlace) {
        statusBar()->showMessage(
            QStringLiteral("Saved in place: the folder of %1 allows no temporary file.").arg(path),
            SavedInPlaceMessageMilliseconds);
    }
}

bool TFormVelt::FormClose()
{
    return askToSave();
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
    // After error 32 the path is still drawn up to the negative count, as the pupil should see it.
    if (checkProgram() != TestResult::TextRejected)
        DrawPath();
    else
        previewMarks_->testFailed();
}

void TFormVelt::Button2Click()
{
    Button1Click();
    if (checker_.CheckFailed() || firmwareBusy())
        return;
    brickCommands_->download(commandList_);
}

bool TFormVelt::firmwareBusy()
{
    // A command now would wait behind minutes of firmware blocks, and find no firmware to talk to.
    if (!FormFirmware || !FormFirmware->isSending())
        return false;
    rcx::ShowErrorBox(this, QStringLiteral("The firmware is still being sent to the brick. Wait until it is done, "
                                           "or cancel it under Install > Firmware..."));
    return true;
}

bool TFormVelt::ProbeBrick()
{
    return diagnoseBrick().found;
}

rcx::ProbeReport TFormVelt::diagnoseBrick()
{
    lastProbe_ = rcx::DiagnoseBrick(spirit_, [] { QCoreApplication::processEvents(); });
    QString status = lastProbe_.statusText();
    if (const rcx::PortFinding *brick = lastProbe_.brick(); brick && brick->batteryLow())
        status += QStringLiteral(": Tobo 1 drives short");
    BrickStatus1->setText(status);
    // The whole story, ports and advice, for whoever points at it.
    BrickStatus1->setToolTip(lastProbe_.detailedText());
    return lastProbe_;
}

void TFormVelt::Firmware1Click()
{
    if (!FormFirmware)
        FormFirmware = new rcx::TFormFirmware(spirit_, [this] { return diagnoseBrick(); }, this);
    FormFirmware->show();
    FormFirmware->raise();
    FormFirmware->activateWindow();
}

void TFormVelt::Send1Click()
{
    if (!firmwareBusy())
        brickCommands_->install(rcx::RobotModel::Tobo1);
}

void TFormVelt::Hauptprogramm2Click()
{
    if (!firmwareBusy())
        brickCommands_->install(rcx::RobotModel::Tobo2);
}

void TFormVelt::Parameters1Click()
{
    if (!firmwareBusy())
        brickCommands_->editParameters();
}

void TFormVelt::Slot1Click()
{
    brickCommands_->chooseSlot();
}

void TFormVelt::Spirit1DownloadDone(int ErrorCode, int DownloadNo)
{
    brickCommands_->downloadDone(qint16(ErrorCode), qint16(DownloadNo));
}

void TFormVelt::showCheckError()
{
    checkErrorReport_->show(checkedText_, checker_);
}

void TFormVelt::RobotPathMessageClick(int entry)
{
    // The places are those of the text that Test checked.
    if (EditorText(Memo1) != checkedText_) {
        statusBar()->showMessage(QStringLiteral("The program has changed since Test: press Test again."),
                                 StoppedMessageMilliseconds);
        return;
    }
    const EditorSelection selection = ToEditorSelection(checkedText_, checker_.commandSpan(entry));
    QTextCursor cursor = Memo1->textCursor();
    cursor.setPosition(selection.start);
    cursor.setPosition(selection.start + selection.length, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
    Memo1->setFocus();
}

void TFormVelt::Help1Click()
{
    TFormHelp *help = windows_->FormHelp.get();
    help->show();
    help->raise();
    help->activateWindow();
}

} // namespace velt
