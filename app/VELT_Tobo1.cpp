#include "VELT_Tobo1.h"

#include "Grid.h"
#include "Reset_Tobo1.h"
#include "Slots.h"
#include "VELTHELP.h"
#include "app_error.h"
#include "brick_commands.h"
#include "editor_text.h"
#include "path_drawing.h"
#include "preview_view.h"
#include "probe.h"
#include "spirit_view.h"
#include "start_up.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>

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

QFont designFont(int pixelSize)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

// The client area of the main window. Its paint runs the window's paint routine.
class ClientArea : public QWidget {
public:
    using PaintHandler = std::function<void(const QRegion &region, const QRect &clientRect)>;
    ClientArea(PaintHandler handler, QWidget *parent)
        : QWidget(parent), handler_(std::move(handler))
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override { handler_(event->region(), rect()); }

private:
    PaintHandler handler_;
};

// The chosen folder must exist: like the open dialog with a missing file, the save dialog keeps
// the pupil in it rather than taking a path that no save can write to.
class ProgramFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        const QStringList chosen = selectedFiles();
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

QFileDialog *programFileDialog(QWidget *parent, const QString &objectName,
                               QFileDialog::AcceptMode mode)
{
    auto *dialog = new ProgramFileDialog(parent);
    dialog->setObjectName(objectName);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setNameFilter(ProgramFileFilter);
    dialog->setDefaultSuffix(DefaultExtension);
    return dialog;
}

// Shows a program file dialog proposing the given path; the chosen path, or empty when cancelled.
QString runProgramFileDialog(QWidget *parent, const QString &objectName,
                             QFileDialog::AcceptMode mode, const QString &proposed)
{
    std::unique_ptr<QFileDialog> dialog(programFileDialog(parent, objectName, mode));
    if (!proposed.isEmpty())
        dialog->selectFile(proposed);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

} // namespace

TFormVelt::TFormVelt(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormVelt"));
    setWindowTitle(Caption);
    setFont(designFont(11));
    createComponents();
    createMenu();
    // Room for the progress of long drawings, below the buttons; the layout measures the whole
    // window, so it does not move the controls.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    checker_.setErrorSink([this](const CheckError &error) { showCheckError(error); });

    connect(&runner_, &PathRunner::changed, Image1, &PreviewView::showChanged);
    connect(&runner_, &PathRunner::progress, this, &TFormVelt::showDrawingProgress);
    connect(&runner_, &PathRunner::finished, statusBar(), &QStatusBar::clearMessage);
    connect(&runner_, &PathRunner::stopped, this, [this] {
        statusBar()->showMessage(QStringLiteral("Drawing stopped."), StoppedMessageMilliseconds);
    });
    // Escape stops a long drawing, wherever the focus is in the window.
    auto *stopDrawing = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stopDrawing, &QShortcut::activated, &runner_, &PathRunner::stop);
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
}

void TFormVelt::createComponents()
{
    auto *client = new ClientArea(
        [this](const QRegion &region, const QRect &clientRect) { clientPainted(region, clientRect); },
        this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);

    Image2 = new QLabel(client);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(376, 330, 54, 54);
    Image2->hide();

    Memo1 = new QPlainTextEdit(client);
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
    addMenuItem(File1, QStringLiteral("New1"), QStringLiteral("&New"), &TFormVelt::New1Click);
    addMenuItem(File1, QStringLiteral("Open1"), QStringLiteral("&Open"), &TFormVelt::Open1Click);
    addMenuItem(File1, QStringLiteral("Save1"), QStringLiteral("&Save"), &TFormVelt::Save1Click);
    addMenuItem(File1, QStringLiteral("SaveAs1"), QStringLiteral("Save &as"), &TFormVelt::SaveAs1Click);

    QMenu *Install1 = MainMenu1->addMenu(QStringLiteral("&View"));
    Install1->setObjectName(QStringLiteral("Install1"));
    addMenuItem(Install1, QStringLiteral("Testgitter1"), QStringLiteral("&Grid"), &TFormVelt::Testgitter1Click);
    addMenuItem(Install1, QStringLiteral("Zoomout"), QStringLiteral("Zoom &out"), &TFormVelt::ZoomoutClick);
    addMenuItem(Install1, QStringLiteral("Zoomin1"), QStringLiteral("Zoom &in"), &TFormVelt::Zoomin1Click);

    QMenu *Installieren1 = MainMenu1->addMenu(QStringLiteral("&Install"));
    Installieren1->setObjectName(QStringLiteral("Installieren1"));
    addMenuItem(Installieren1, QStringLiteral("Hauptprogramm1"), QStringLiteral("Mainprogram Tobo&1"), &TFormVelt::Send1Click);
    addMenuItem(Installieren1, QStringLiteral("Hauptprogramm2"), QStringLiteral("Mainprogram Tobo&2"), &TFormVelt::Hauptprogramm2Click);
    addMenuItem(Installieren1, QStringLiteral("Parameter1"), QStringLiteral("&Parameter"), &TFormVelt::Parameters1Click);
    addMenuItem(Installieren1, QStringLiteral("Slot1"), QStringLiteral("&Slot"), &TFormVelt::Slot1Click);

    QAction *Hilfe1 = MainMenu1->addAction(QStringLiteral("&Help"));
    Hilfe1->setObjectName(QStringLiteral("Hilfe1"));
    connectHandler(Hilfe1, &TFormVelt::Help1Click);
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

void TFormVelt::clientPainted(const QRegion &region, const QRect &clientRect)
{
    layOutControls();
    // Only a repaint of the whole window resets the preview. A control that repaints itself
    // (a button under the pointer, a caret) makes Qt repaint the client area behind it, which is
    // no repaint of the window and must not wipe a drawn path.
    if (QRegion(clientRect).subtracted(region).isEmpty())
        resetPreview();
}

void TFormVelt::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormPaint();
}

void TFormVelt::layOutControls()
{
    // The window's outer size, frame included; a div b rounds toward zero, as C++ does.
    const QSize outer = frameGeometry().size();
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
}

void TFormVelt::resetPreview()
{
    runner_.stop();
    surface_.paint(Image1->size());
    showPreviewChange();
}

void TFormVelt::showPreviewChange()
{
    Image1->update();
}

void TFormVelt::showDrawingProgress(qint64 done, qint64 total)
{
    if (runner_.isRunning())
        statusBar()->showMessage(QStringLiteral("Drawing: %1 of %2 moves. Escape stops.").arg(done).arg(total));
}

void TFormVelt::DrawPath()
{
    runner_.start(::velt::DrawPath(surface_, commandList_));
}

void TFormVelt::Testgitter1Click()
{
    if (windows_->FormGrid->exec() != QDialog::Accepted)
        return;
    runner_.stop();
    surface_.chooseGridItem(windows_->FormGrid->itemIndex());
    showPreviewChange();
}

void TFormVelt::ZoomoutClick()
{
    runner_.stop();
    surface_.zoomOut();
    showPreviewChange();
}

void TFormVelt::Zoomin1Click()
{
    runner_.stop();
    surface_.zoomIn();
    showPreviewChange();
}

void TFormVelt::Image1MouseUp(QPoint point)
{
    runner_.stop();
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
    if (!askToSave())
        return;
    const QString path = runProgramFileDialog(this, QStringLiteral("OpenDialog1"),
                                              QFileDialog::AcceptOpen, openedFileName_);
    if (path.isEmpty())
        return;
    OpenFile(path);
}

void TFormVelt::OpenFile(const QString &path)
{
    openedFileName_ = path;
    FormPaint();
    setWindowTitle(Caption + u' ' + path);
    ListBox1->clear();
    readProgram(path);
    fileName_ = path;
    ModifiedFlag = false;
    Memo1->setFocus();
}

void TFormVelt::readProgram(const QString &path)
{
    QString error;
    const std::optional<ProgramText> program = ReadProgramFile(path, &error);
    if (!program)
        throw AppError(error);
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
    const QString path = runProgramFileDialog(this, QStringLiteral("SaveDialog1"),
                                              QFileDialog::AcceptSave, fileName_);
    if (path.isEmpty())
        return false;
    fileName_ = path;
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
    // An atomic write: a failure leaves the old file as it was.
    if (!WriteProgramFile(path, EditorText(Memo1), encoding_, &error, &written))
        throw AppError(error);
    encoding_ = written;
}

bool TFormVelt::FormClose()
{
    return askToSave();
}

void TFormVelt::closeEvent(QCloseEvent *event)
{
    runner_.stop();
    bool mayClose = false;
    RunGuarded([&] { mayClose = FormClose(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

void TFormVelt::Button1Click()
{
    runner_.stop();
    if (!Memo1->hasFocus())
        Memo1->setFocus();
    ListBox1->clear();
    checkedText_ = EditorText(Memo1);
    const TestResult result = TestProgram(checker_, checkedText_);
    ListBox1->addItems(checker_.listing());
    // After error 32 the path is still drawn up to the negative count, as the pupil should see it.
    if (result != TestResult::TextRejected)
        DrawPath();
}

void TFormVelt::Button2Click()
{
    Button1Click();
    if (checker_.CheckFailed())
        return;
    brickCommands_->download(commandList_);
}

bool TFormVelt::ProbeBrick()
{
    return rcx::ProbeBrick(spirit_, [] { QCoreApplication::processEvents(); });
}

void TFormVelt::Send1Click()
{
    brickCommands_->install(rcx::RobotModel::Tobo1);
}

void TFormVelt::Hauptprogramm2Click()
{
    brickCommands_->install(rcx::RobotModel::Tobo2);
}

void TFormVelt::Parameters1Click()
{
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

void TFormVelt::showCheckError(const CheckError &error)
{
    const EditorSelection selection = ToEditorSelection(checkedText_, error);
    QTextCursor cursor = Memo1->textCursor();
    cursor.setPosition(selection.start);
    cursor.setPosition(selection.start + selection.length, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);

    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                    QStringLiteral("Error : ") + error.message, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

void TFormVelt::Help1Click()
{
    TFormHelp *help = windows_->FormHelp.get();
    help->show();
    help->raise();
    help->activateWindow();
}

} // namespace velt
