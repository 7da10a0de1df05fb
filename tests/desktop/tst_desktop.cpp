// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// VELT on a real desktop: the built velt (and the virtual brick that scripts/start-velt starts
// beside it) on an X server with a window manager, driven from outside with xdotool. What is
// checked here depends on the window manager (frames that come after mapping, activation from
// another program, closing by Alt+F4), which the offscreen tests cannot see.

#include "x11_desktop.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

X11Desktop *desktop = nullptr;

// Where the windows first stand, in screen pixels: outer rectangles, frame included.
constexpr QRect MainWindowOuter(142, 94, 476, 446);
constexpr QRect HelpWindowOuter(200, 108, 435, 300);

const QString MainTitle = QStringLiteral("^VELT$");
const QString HelpTitle = QStringLiteral("^VELT-Hilfe$");
const QString BrickTitle = QStringLiteral("^VELT virtual brick$");

constexpr int WindowTimeout = 20000;  // ms for a window to appear, be framed or go
constexpr int EndTimeout = 10000;     // ms for a process to end

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Silver = qRgb(192, 192, 192);
const QRgb Lime = qRgb(0, 255, 0);

QString sourceDir()
{
    return qEnvironmentVariable("VELT_SOURCE_DIR");
}
QString binaryDir()
{
    return qEnvironmentVariable("VELT_BINARY_DIR");
}

// Where Image1 shows the bitmap's top-left pixel in a picture of the main window's client area:
// the corner of the bitmap's one-pixel black frame. Panel1 stands at x 238 with a frame of one
// pixel; how far down depends on the menu bar's height.
QPoint findPreview(const QImage &client)
{
    constexpr int x = 239;
    for (int y = 0; y + 6 < std::min(client.height(), 80); ++y) {
        if (client.pixel(x + 5, y) == Black && client.pixel(x + 5, y + 1) == White
            && client.pixel(x, y + 5) == Black && client.pixel(x + 1, y + 5) == White)
            return {x, y};
    }
    return {-1, -1};
}

// The first preview at the main window's first size, against the formulas: Image1 is 228 x 294,
// so the grid step is 22 px, ten vertical and thirteen horizontal lines, the last at y 286 (the
// grid reaches the bottom), and the start marker's square from (99, 132) to (121, 154). The
// failures, if any.
QStringList checkFirstPreview(const QImage &client)
{
    QStringList failures;
    const QPoint at = findPreview(client);
    if (at.x() < 0)
        return {QStringLiteral("the preview's bitmap is not where Panel1 should be")};
    const auto expect = [&](int x, int y, bool wanted, QRgb colour, const char *what) {
        const QRgb seen = client.pixel(at + QPoint(x, y));
        if ((seen == colour) != wanted)
            failures << QStringLiteral("(%1, %2) %3 (seen %4)")
                            .arg(x)
                            .arg(y)
                            .arg(QLatin1String(what))
                            .arg(seen, 6, 16);
    };
    for (int j = 1; j <= 13; ++j)
        expect(11, 22 * j, true, Silver, "horizontal grid line");
    for (int y = 287; y < 294; ++y)
        expect(11, y, true, White, "white below the last line");
    // Panel1's lowered bevel is white at the bottom and right: the window's background lies beyond.
    expect(11, 295, false, White, "outside Panel1, below it");
    for (int i = 1; i <= 10; ++i)
        expect(22 * i, 11, true, Silver, "vertical grid line");
    for (int x = 221; x < 228; ++x)
        expect(x, 11, true, White, "white right of the last line");
    expect(229, 11, false, White, "outside Panel1, right of it");
    expect(102, 150, true, Lime, "start marker's field");
    expect(118, 150, true, Lime, "start marker's field");
    expect(102, 158, false, Lime, "below the start marker");
    return failures;
}

QImage grab(const QRect &screenRect)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, screenRect.x(), screenRect.y(), screenRect.width(), screenRect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Keeps a screenshot for a person to look at.
void keep(const QImage &image, const QString &name)
{
    const QString folder = binaryDir() + QStringLiteral("/tests/desktop/screenshots");
    QDir().mkpath(folder);
    image.save(folder + u'/' + name + QStringLiteral(".png"));
}

// A window of another program than VELT: this test's own, to switch to and back from.
class OtherProgram : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent *) override { }
};

}  // namespace

class TstDesktop : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpPlacesTheWindows_data();
    void startUpPlacesTheWindows();
    void closingTheBrickWindowKeepsVeltAndItsText();
    void everyEndingLeavesNothingBehind_data();
    void everyEndingLeavesNothingBehind();
    void helpKeepsTypedTextAcrossAnotherProgram();
    void scaledScreenShowsTheWholeWindow_data();
    void scaledScreenShowsTheWholeWindow();
    void mainWindowKeysFromTheHelpWindow();
    void aStateChosenWhileThePlaceIsWatchedStays_data();
    void aStateChosenWhileThePlaceIsWatchedStays();
    void courseShownUnderThePath();
    void firstSaveGoesToThePupilsFolder();
    void fitShowsTheWholePathAndAFailedTestDimsIt();
    void anExampleOfTheGuideOpensInTheEditor();
    void veltIsActiveAfterEveryStart_data();
    void veltIsActiveAfterEveryStart();
    void theWholeSentenceCoversNoButton();
    void theCourseIsOnTheBricksFloor();
    void aDownloadAfterTheBrickWasClosedSaysSo();
    void parametersDialogCentredAtItsOuterSize();

private:
    QProcessEnvironment programEnvironment() const;
    // scripts/start-velt, as the README's run command ends; the process becomes VELT.
    bool startVeltWithBrick(QProcess &run);
    bool startVelt(QProcess &run, const QProcessEnvironment &extra = {});
    // VELT started, at its place for good and active: its main window, or nothing.
    QString startVeltPlaced(QProcess &run);
    QString runOutput(QProcess &run) const;
    // VELT started, its main window active and the help window opened from the menu; no run
    // where VELT did not start, an empty id where a window did not come.
    struct HelpOpened {
        QProcess *run = nullptr;
        QString main;
        QString help;
    };
    HelpOpened startVeltWithHelp();
    // VELT and its brick, both windows up.
    struct Pair {
        QProcess *run = nullptr;
        QString main;
        QString brick;
        qint64 brickPid = 0;
    };
    void startPair(Pair &pair);
    bool closeVelt(const QString &mainWindow);
    QString copiedText(const QString &window);

    X11Tools tools{QProcessEnvironment()};
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QTemporaryDir> runtime;
    QList<QProcess *> runs;
};

void TstDesktop::init()
{
    home = std::make_unique<QTemporaryDir>();
    runtime = std::make_unique<QTemporaryDir>();
    QFile::setPermissions(runtime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    tools = X11Tools(programEnvironment());
}

void TstDesktop::cleanup()
{
    for (QProcess *run : std::as_const(runs)) {
        if (run->state() != QProcess::NotRunning) {
            run->kill();
            run->waitForFinished(EndTimeout);
        }
        delete run;
    }
    runs.clear();
    // A brick whose VELT is gone ends by itself; wait for it so that the next test starts clean.
    QTest::qWait(200);
}

QProcessEnvironment TstDesktop::programEnvironment() const
{
    QProcessEnvironment environment = desktop->environmentFor(QProcessEnvironment::systemEnvironment());
    environment.insert(QStringLiteral("HOME"), home->path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime->path());
    environment.remove(QStringLiteral("VELT_COM1"));
    return environment;
}

bool TstDesktop::startVeltWithBrick(QProcess &run)
{
    run.setProcessEnvironment(programEnvironment());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(sourceDir() + QStringLiteral("/scripts/start-velt"), {binaryDir()});
    return run.waitForStarted(EndTimeout);
}

void TstDesktop::startPair(Pair &pair)
{
    pair.run = runs.emplace_back(new QProcess);
    QVERIFY(startVeltWithBrick(*pair.run));
    pair.main = tools.waitForWindow(MainTitle, pair.run->processId(), WindowTimeout);
    pair.brick = tools.waitForWindow(BrickTitle, 0, WindowTimeout);
    QVERIFY2(!pair.main.isEmpty() && !pair.brick.isEmpty(), qPrintable(runOutput(*pair.run)));
    pair.brickPid = tools.windowPid(pair.brick);
    QVERIFY(ProcessRuns(pair.brickPid));
}

TstDesktop::HelpOpened TstDesktop::startVeltWithHelp()
{
    HelpOpened opened;
    auto *run = runs.emplace_back(new QProcess);
    if (!startVelt(*run))
        return opened;
    opened.run = run;
    opened.main = tools.waitForWindow(MainTitle, run->processId(), WindowTimeout);
    if (opened.main.isEmpty() || !tools.activate(opened.main) || !tools.key(QStringLiteral("alt+h")))
        return opened;
    opened.help = tools.waitForWindow(HelpTitle, run->processId(), WindowTimeout);
    return opened;
}

bool TstDesktop::startVelt(QProcess &run, const QProcessEnvironment &extra)
{
    QProcessEnvironment environment = programEnvironment();
    environment.insert(extra);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(binaryDir() + QStringLiteral("/app/velt"), {});
    return run.waitForStarted(EndTimeout);
}

QString TstDesktop::startVeltPlaced(QProcess &run)
{
    if (!startVelt(run))
        return {};
    const QString main = tools.waitForWindow(MainTitle, run.processId(), WindowTimeout);
    if (main.isEmpty()
        || !WaitUntil([&] { return tools.window(main).outer() == MainWindowOuter; }, WindowTimeout))
        return {};
    QTest::qWait(1500);
    return tools.activate(main) ? main : QString();
}

QString TstDesktop::runOutput(QProcess &run) const
{
    return QString::fromLocal8Bit(run.readAll());
}

bool TstDesktop::closeVelt(const QString &mainWindow)
{
    return tools.activate(mainWindow) && tools.key(QStringLiteral("alt+F4"));
}

// The whole text of the window's focused editor, through the clipboard, as a pupil copies it.
QString TstDesktop::copiedText(const QString &window)
{
    QGuiApplication::clipboard()->clear();
    if (!tools.activate(window) || !tools.key(QStringLiteral("ctrl+a"))
        || !tools.key(QStringLiteral("ctrl+c")))
        return QStringLiteral("(could not copy)");
    QString text;
    WaitUntil(
        [&] {
            text = QGuiApplication::clipboard()->text();
            return !text.isEmpty();
        },
        5000);
    return text;
}

void TstDesktop::startUpPlacesTheWindows_data()
{
    QTest::addColumn<int>("start");
    for (int start = 1; start <= 3; ++start)
        QTest::addRow("start %d", start) << start;
}

void TstDesktop::startUpPlacesTheWindows()
{
    QFETCH(int, start);
    auto *run = runs.emplace_back(new QProcess);
    QVERIFY(startVeltWithBrick(*run));
    const QString main = tools.waitForWindow(MainTitle, run->processId(), WindowTimeout);
    QVERIFY2(!main.isEmpty(), qPrintable(runOutput(*run)));

    // Whenever the frame comes, the window ends up at its outer place and stays there.
    QVERIFY(WaitUntil([&] { return tools.window(main).outer() == MainWindowOuter; }, WindowTimeout));
    QTest::qWait(1500);
    const X11Window placed = tools.window(main);
    QCOMPARE(placed.outer(), MainWindowOuter);

    // The paint that follows the last placement may come late on a busy machine.
    QStringList failures;
    WaitUntil(
        [&] {
            failures = checkFirstPreview(grab(placed.client));
            return failures.isEmpty();
        },
        WindowTimeout);
    keep(grab(placed.outer()), QStringLiteral("main-window-start-%1").arg(start));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));

    // The brick's window opens beside VELT's, not over it.
    const QString brick = tools.waitForWindow(BrickTitle, 0, WindowTimeout);
    QVERIFY2(!brick.isEmpty(), qPrintable(runOutput(*run)));
    QVERIFY(WaitUntil([&] { return tools.window(brick).outer().left() >= MainWindowOuter.right(); },
                      WindowTimeout));

    QVERIFY(tools.activate(main));
    QVERIFY(tools.key(QStringLiteral("alt+h")));
    const QString help = tools.waitForWindow(HelpTitle, run->processId(), WindowTimeout);
    QVERIFY(!help.isEmpty());
    QVERIFY(WaitUntil([&] { return tools.window(help).outer() == HelpWindowOuter; }, WindowTimeout));
    QTest::qWait(1500);
    QCOMPARE(tools.window(help).outer(), HelpWindowOuter);
    keep(grab(QRect(QPoint(0, 0), QSize(1600, 1000))), QStringLiteral("desktop-start-%1").arg(start));
}

void TstDesktop::closingTheBrickWindowKeepsVeltAndItsText()
{
    Pair pair;
    startPair(pair);
    if (QTest::currentTestFailed())
        return;
    QProcess *run = pair.run;
    const QString &main = pair.main;
    const qint64 brickPid = pair.brickPid;

    const QString program = QStringLiteral("FORWARD 10 RIGHT 90 *");
    QVERIFY(tools.activate(main));
    QVERIFY(tools.type(program));
    QCOMPARE(copiedText(main), program);

    QVERIFY(tools.activate(pair.brick));
    QVERIFY(tools.key(QStringLiteral("alt+F4")));
    QVERIFY(WaitUntil([&] { return !ProcessRuns(brickPid); }, EndTimeout));
    QVERIFY(!QFileInfo(runtime->filePath(QStringLiteral("velt-rcx-%1").arg(getuid()))).isSymLink());

    // VELT carries on without its brick, with the pupil's text.
    QTest::qWait(3000);
    QCOMPARE(run->state(), QProcess::Running);
    QCOMPARE(tools.visibleWindows(MainTitle, run->processId()), QStringList{main});
    QCOMPARE(copiedText(main), program);

    // Closing VELT asks to save; Yes and a name keep the text in a file.
    QVERIFY(closeVelt(main));
    const QString question =
        tools.waitForWindow(QStringLiteral("^Confirm$"), run->processId(), WindowTimeout);
    QVERIFY(!question.isEmpty());
    QVERIFY(tools.activate(question));
    QVERIFY(tools.key(QStringLiteral("Return")));
    const QString saveDialog = tools.waitForWindow(QStringLiteral("^Save"), run->processId(), WindowTimeout);
    QVERIFY(!saveDialog.isEmpty());
    const QString saved = home->filePath(QStringLiteral("kept.VLT"));
    QVERIFY(tools.activate(saveDialog));
    QVERIFY(tools.type(saved));
    QVERIFY(tools.key(QStringLiteral("Return")));
    QVERIFY(run->waitForFinished(EndTimeout));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), program);
}

void TstDesktop::everyEndingLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("VELT closed") << QStringLiteral("close velt");
    QTest::newRow("VELT killed") << QStringLiteral("kill velt");
    QTest::newRow("brick killed, then VELT closed") << QStringLiteral("kill brick");
    QTest::newRow("brick's window closed, then VELT closed") << QStringLiteral("close brick");
}

void TstDesktop::everyEndingLeavesNothingBehind()
{
    QFETCH(QString, ending);
    for (int round = 1; round <= 2; ++round) {
        Pair pair;
        startPair(pair);
        if (QTest::currentTestFailed())
            return;
        QProcess *run = pair.run;
        const QString &main = pair.main;
        const qint64 brickPid = pair.brickPid;
        // The second run serves the link as the first did: a link left behind would be refused.
        QTest::qWait(1000);
        QVERIFY(ProcessRuns(brickPid));
        const QString output = runOutput(*run);
        QVERIFY2(output.contains(QStringLiteral("serving a virtual RCX")), qPrintable(output));

        if (round == 2 || ending == QStringLiteral("close velt")) {
            QVERIFY(closeVelt(main));
        } else if (ending == QStringLiteral("kill velt")) {
            run->kill();
        } else {
            if (ending == QStringLiteral("kill brick")) {
                QCOMPARE(::kill(pid_t(brickPid), SIGKILL), 0);
            } else {
                QVERIFY(tools.activate(pair.brick));
                QVERIFY(tools.key(QStringLiteral("alt+F4")));
            }
            QVERIFY(WaitUntil([&] { return !ProcessRuns(brickPid); }, EndTimeout));
            QTest::qWait(500);
            QCOMPARE(run->state(), QProcess::Running);
            QVERIFY(closeVelt(main));
        }
        QVERIFY(run->waitForFinished(EndTimeout));
        QVERIFY2(WaitUntil([&] { return !ProcessRuns(brickPid); }, EndTimeout), "the brick outlived VELT");
        QVERIFY(tools.waitUntilGone(BrickTitle, 0, WindowTimeout));
    }
}

void TstDesktop::helpKeepsTypedTextAcrossAnotherProgram()
{
    const HelpOpened opened = startVeltWithHelp();
    QVERIFY(opened.run && !opened.help.isEmpty());
    const QString &main = opened.main;
    const QString &help = opened.help;
    QVERIFY(tools.activate(help));
    const QString guide = copiedText(help);
    QVERIFY(guide.size() > 1000);

    const QString typed = QStringLiteral("my note ");
    QVERIFY(tools.key(QStringLiteral("ctrl+Home")));
    QVERIFY(tools.type(typed));

    OtherProgram other;
    other.setTitle(QStringLiteral("Another program"));
    other.resize(300, 200);
    other.setPosition(700, 500);
    other.show();
    const QString otherWindow = tools.waitForWindow(QStringLiteral("^Another program$"),
                                                    QCoreApplication::applicationPid(), WindowTimeout);
    QVERIFY(!otherWindow.isEmpty());
    QVERIFY(tools.activate(otherWindow));
    // A while in the other program: Qt takes VELT for inactive only 400 ms after it lost the focus
    // (a switch between two of its own windows passes through no window of the program).
    QTest::qWait(1000);
    QVERIFY(tools.activate(help));
    keep(grab(tools.window(help).outer()), QStringLiteral("help-after-another-program"));
    QCOMPARE(copiedText(help), typed + guide);

    // A move into the help window from VELT's own main window loads the guide again.
    QVERIFY(tools.activate(main));
    QVERIFY(tools.activate(help));
    QCOMPARE(copiedText(help), guide);
}

// The navy pixels of the path in the preview's part of a picture of the main window's client area.
int pathPixels(const QImage &client)
{
    const QPoint at = findPreview(client);
    if (at.x() < 0)
        return -1;
    int count = 0;
    for (int y = at.y(); y < std::min(client.height(), at.y() + 294); ++y) {
        for (int x = at.x(); x < std::min(client.width(), at.x() + 228); ++x)
            count += client.pixel(x, y) == qRgb(0, 0, 128);
    }
    return count;
}

void TstDesktop::firstSaveGoesToThePupilsFolder()
{
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral("Documents")));
    auto *run = runs.emplace_back(new QProcess);
    QVERIFY(startVelt(*run));
    const QString main = tools.waitForWindow(MainTitle, run->processId(), WindowTimeout);
    QVERIFY(!main.isEmpty());
    QVERIFY(tools.activate(main));
    QVERIFY(tools.type(QStringLiteral("FORWARD 10 *")));
    QVERIFY(tools.key(QStringLiteral("ctrl+s")));
    const QString saveDialog = tools.waitForWindow(QStringLiteral("^Save"), run->processId(), WindowTimeout);
    QVERIFY(!saveDialog.isEmpty());
    QTest::qWait(1000);
    keep(grab(tools.window(saveDialog).outer()), QStringLiteral("first-save-as"));
    // A bare name lands in the folder the dialog started in.
    QVERIFY(tools.activate(saveDialog));
    QVERIFY(tools.type(QStringLiteral("first")));
    QVERIFY(tools.key(QStringLiteral("Return")));
    const QString saved = home->filePath(QStringLiteral("Documents/VELT/first.VLT"));
    QVERIFY2(WaitUntil([&] { return QFileInfo::exists(saved); }, WindowTimeout), qPrintable(runOutput(*run)));
}

void TstDesktop::fitShowsTheWholePathAndAFailedTestDimsIt()
{
    auto *run = runs.emplace_back(new QProcess);
    const QString main = startVeltPlaced(*run);
    QVERIFY(!main.isEmpty());
    // From the default start, the circle leaves the picture on the left.
    QVERIFY(tools.type(QStringLiteral("REPEAT 36 [ FORWARD 10 LEFT 10 ] *")));
    QVERIFY(tools.key(QStringLiteral("F9")));
    QTest::qWait(1000);
    const X11Window window = tools.window(main);
    const int clipped = pathPixels(grab(window.client));
    keep(grab(window.outer()), QStringLiteral("fit-before"));

    QVERIFY(tools.key(QStringLiteral("alt+v")));
    QVERIFY(tools.key(QStringLiteral("f")));
    QTest::qWait(1000);
    const QImage fitted = grab(window.client);
    keep(grab(window.outer()), QStringLiteral("fit-after"));
    QVERIFY2(pathPixels(fitted) > clipped,
             qPrintable(QStringLiteral("%1 against %2").arg(pathPixels(fitted)).arg(clipped)));

    // A mistake: the box, then the old picture pale, with its line.
    QVERIFY(tools.key(QStringLiteral("ctrl+Home")));
    QVERIFY(tools.type(QStringLiteral("FORWRD 5 ")));
    QVERIFY(tools.key(QStringLiteral("F9")));
    const QString box = tools.waitForWindow(QStringLiteral("^Error$"), run->processId(), WindowTimeout);
    QVERIFY(!box.isEmpty());
    QTest::qWait(500);
    keep(grab(QRect(QPoint(0, 0), QSize(1000, 700))), QStringLiteral("error-box"));
    QVERIFY(tools.activate(box));
    QVERIFY(tools.key(QStringLiteral("Return")));
    QVERIFY(tools.waitUntilGone(QStringLiteral("^Error$"), run->processId(), WindowTimeout));
    QTest::qWait(500);
    const QImage dimmed = grab(window.client);
    keep(grab(window.outer()), QStringLiteral("failed-test-dimmed"));
    // The bitmap's black frame is pale now, and so is the navy path.
    QCOMPARE(findPreview(dimmed), QPoint(-1, -1));
    int navy = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 238; x < std::min(dimmed.width(), 468); ++x)
            navy += dimmed.pixel(x, y) == qRgb(0, 0, 128);
    }
    QCOMPARE(navy, 0);
}

// A screen scaled by 2 (a 1600 x 1200 screen as 800 x 600) and by 2.5 (as 640 x 480, too low for the
// window's 446 pixels at 94): the window is whole on the screen, moved up where it must be, with
// its status bar.
void TstDesktop::scaledScreenShowsTheWholeWindow_data()
{
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QRect>("outer");  // in screen pixels
    QTest::newRow("2") << "2" << QRect(284, 188, 952, 892);
    QTest::newRow("2.5, moved up") << "2.5" << QRect(355, 85, 1190, 1115);
}

void TstDesktop::scaledScreenShowsTheWholeWindow()
{
    QFETCH(QString, factor);
    QFETCH(QRect, outer);
    QProcessEnvironment scaled;
    scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
    auto *run = runs.emplace_back(new QProcess);
    QVERIFY(startVelt(*run, scaled));
    const QString main = tools.waitForWindow(MainTitle, run->processId(), WindowTimeout);
    QVERIFY2(!main.isEmpty(), qPrintable(runOutput(*run)));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Within a pixel of the place: the frame is measured in whole pixels at either scale.
    const auto near = [](const QRect &a, const QRect &b) {
        return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1
            && std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
    };
    QVERIFY2(WaitUntil([&] { return near(tools.window(main).outer(), outer); }, WindowTimeout),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(tools.window(main).outer().x())
                            .arg(tools.window(main).outer().y())
                            .arg(tools.window(main).outer().width())
                            .arg(tools.window(main).outer().height())));
    QTest::qWait(1500);
    const X11Window placed = tools.window(main);
    QVERIFY(screen.contains(placed.outer()));
    // The status bar: the last rows of the client area are the window's own grey, below the
    // buttons, not cut off by the screen's edge.
    const QImage client = grab(placed.client);
    keep(grab(placed.outer()), QStringLiteral("main-window-scale-") + factor);
    QCOMPARE(client.height(), placed.client.height());
    const QRgb statusBar = client.pixel(client.width() / 2, client.height() - 3);
    QVERIFY(statusBar != White && statusBar != Black);
}

// F9 in the help window tests the program, as in the main window: the empty program's error box.
void TstDesktop::mainWindowKeysFromTheHelpWindow()
{
    const HelpOpened opened = startVeltWithHelp();
    QVERIFY(opened.run && !opened.help.isEmpty());
    QProcess *run = opened.run;
    const QString &help = opened.help;
    QVERIFY(tools.activate(help));
    QVERIFY(tools.key(QStringLiteral("F9")));
    const QString box = tools.waitForWindow(QStringLiteral("^Error$"), run->processId(), WindowTimeout);
    QVERIFY2(!box.isEmpty(), "F9 in the help window showed no error box");
    keep(grab(tools.window(box).outer()), QStringLiteral("f9-from-the-help-window"));
    QVERIFY(tools.activate(box));
    QVERIFY(tools.key(QStringLiteral("Return")));
    QVERIFY(tools.waitUntilGone(QStringLiteral("^Error$"), run->processId(), WindowTimeout));
}

// VELT watches the main window's frame for a while after it is shown, to place the window again
// when the frame comes; a window the pupil maximizes or minimizes at once keeps that state and
// the place the window manager gave it.
void TstDesktop::aStateChosenWhileThePlaceIsWatchedStays_data()
{
    QTest::addColumn<bool>("maximize");  // or else minimize
    QTest::addColumn<QStringList>("states");
    QTest::newRow("maximized") << true
                               << QStringList{"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"};
    QTest::newRow("minimized") << false << QStringList{"_NET_WM_STATE_HIDDEN"};
}

void TstDesktop::aStateChosenWhileThePlaceIsWatchedStays()
{
    QFETCH(bool, maximize);
    QFETCH(QStringList, states);
    auto *run = runs.emplace_back(new QProcess);
    QVERIFY(startVelt(*run));
    // As soon as the window manager has framed it: the watch goes on until the window has stood
    // in place for a second.
    const QString main = tools.waitForWindow(MainTitle, run->processId(), WindowTimeout);
    QVERIFY2(!main.isEmpty(), qPrintable(runOutput(*run)));
    QVERIFY(maximize ? tools.maximize(main) : tools.minimize(main));
    const auto inState = [&] {
        const QStringList now = tools.states(main);
        return std::all_of(states.begin(), states.end(), [&](const QString &s) { return now.contains(s); });
    };
    QVERIFY(WaitUntil(inState, WindowTimeout));
    const QRect chosen = tools.window(main).outer();
    // Longer than the watch lasts after the last change, and than its placements asked again.
    QTest::qWait(3000);
    QVERIFY2(inState(), qPrintable(tools.states(main).join(u' ')));
    QCOMPARE(tools.window(main).outer(), chosen);
    if (maximize) {
        QVERIFY(chosen.width() > MainWindowOuter.width() && chosen.height() > MainWindowOuter.height());
        keep(grab(QRect(QPoint(0, 0), QSize(1600, 1200))), QStringLiteral("maximized-at-once"));
    }
}

// A course opened from the menu by the keyboard, as a pupil would, then Test: the target's lime
// disc on the preview under the path, kept as a screenshot to look at.
void TstDesktop::courseShownUnderThePath()
{
    const QString course = home->filePath(QStringLiteral("task.VCOURSE"));
    QFile file(course);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("floor 300 200\nstart 50 40 0\ntarget ALPHA 90 80 10\nwall 200 0 200 100\n");
    file.close();
    auto *run = runs.emplace_back(new QProcess);
    QVERIFY(startVelt(*run));
    const QString main = tools.waitForWindow(MainTitle, run->processId(), WindowTimeout);
    QVERIFY(!main.isEmpty());
    QVERIFY(tools.activate(main));
    QVERIFY(tools.key(QStringLiteral("alt+v")) && tools.key(QStringLiteral("c"))
            && tools.key(QStringLiteral("o")));
    const QString title = QStringLiteral("^Open course$");
    QVERIFY(!tools.waitForWindow(title, run->processId(), WindowTimeout).isEmpty());
    QVERIFY(tools.type(course) && tools.key(QStringLiteral("Return")));
    QVERIFY(tools.waitUntilGone(title, run->processId(), WindowTimeout));

    QVERIFY(tools.activate(main));
    QVERIFY(tools.type(QStringLiteral("FORWARD 40 RIGHT 90 FORWARD 40 MISSION ALPHA *")));
    QVERIFY(tools.key(QStringLiteral("F9")));
    const auto limePixels = [&] {
        const QImage client = grab(tools.window(main).client);
        int count = 0;
        for (int y = 0; y < client.height(); ++y)
            for (int x = 0; x < client.width(); ++x)
                count += client.pixel(x, y) == Lime;
        return count;
    };
    // ALPHA's disc, 22 pixels across its radius, mostly inside the picture; no start marker
    // after Test.
    QVERIFY(WaitUntil([&] { return limePixels() > 600; }, WindowTimeout));
    keep(grab(tools.window(main).outer()), QStringLiteral("course-under-the-path"));
}

void TstDesktop::anExampleOfTheGuideOpensInTheEditor()
{
    const HelpOpened opened = startVeltWithHelp();
    QVERIFY(opened.run && !opened.help.isEmpty());
    const QString &main = opened.main;
    const QString &help = opened.help;
    QVERIFY(WaitUntil([&] { return tools.window(help).outer() == HelpWindowOuter; }, WindowTimeout));
    QTest::qWait(1000);
    QVERIFY(tools.activate(help));
    // The first chapter from the contents on the left; its example begins three lines below its
    // title, of 20 px each.
    const QRect client = tools.window(help).client;
    QVERIFY(tools.succeeds(QStringLiteral("xdotool"),
                           {QStringLiteral("mousemove"), QString::number(client.x() + 30),
                            QString::number(client.y() + 33), QStringLiteral("click"), QStringLiteral("1")}));
    QTest::qWait(500);
    keep(grab(tools.window(help).outer()), QStringLiteral("guide-first-chapter"));
    QVERIFY(tools.succeeds(QStringLiteral("xdotool"),
                           {QStringLiteral("mousemove"), QString::number(client.x() + 190),
                            QString::number(client.y() + 26 + 3 * 20 + 10), QStringLiteral("click"),
                            QStringLiteral("1")}));
    QTest::qWait(1000);
    keep(grab(QRect(QPoint(0, 0), QSize(1000, 700))), QStringLiteral("guide-example-opened"));
    QCOMPARE(copiedText(main), QStringLiteral("FORWARD 50\nRIGHT 90\nFORWARD 50\n*"));
}

// Whatever way VELT starts with its virtual brick, VELT's window is the active one with the caret
// in the editor, and the brick's window opens behind it: what the pupil types goes into the
// program. A Space in the brick's window switches nothing off.
void TstDesktop::veltIsActiveAfterEveryStart_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the run command") << "scripts/start-velt";
    QTest::newRow("velt --virtual-brick, as the menu entry's action") << "--virtual-brick";
    QTest::newRow("Install > Virtual brick turned on") << "menu";
}

void TstDesktop::veltIsActiveAfterEveryStart()
{
    QFETCH(QString, how);
    auto *run = runs.emplace_back(new QProcess);
    if (how == QLatin1String("scripts/start-velt")) {
        QVERIFY(startVeltWithBrick(*run));
    } else {
        run->setProcessEnvironment(programEnvironment());
        run->setProcessChannelMode(QProcess::MergedChannels);
        run->start(binaryDir() + QStringLiteral("/app/velt"),
                   how == QLatin1String("menu") ? QStringList() : QStringList{how});
        QVERIFY(run->waitForStarted(EndTimeout));
    }
    const QString main = tools.waitForWindow(MainTitle, run->processId(), WindowTimeout);
    QVERIFY2(!main.isEmpty(), qPrintable(runOutput(*run)));
    if (how == QLatin1String("menu")) {
        QVERIFY(WaitUntil([&] { return tools.activeWindow() == main; }, WindowTimeout));
        QVERIFY(tools.key(QStringLiteral("alt+i")) && tools.key(QStringLiteral("v")));
    }
    const QString brick = tools.waitForWindow(BrickTitle, 0, WindowTimeout);
    QVERIFY2(!brick.isEmpty(), qPrintable(runOutput(*run)));
    // Time for a late window manager to have given the focus away, had it done so.
    QTest::qWait(2000);
    keep(grab(QRect(QPoint(0, 0), QSize(1600, 1000))), QStringLiteral("active-after-start-%1")
                                                           .arg(how == QLatin1String("menu") ? "menu"
                                                                : how.contains(u'/')         ? "script"
                                                                                             : "option"));
    QCOMPARE(tools.activeWindow(), main);

    const QString program = QStringLiteral("FORWARD 10 RIGHT 90 *");
    QVERIFY(tools.type(program));
    QCOMPARE(copiedText(main), program);

    QVERIFY(tools.activate(brick));
    QVERIFY(tools.key(QStringLiteral("space")) && tools.key(QStringLiteral("space")));
    QTest::qWait(500);
    const QString output = runOutput(*run);
    QVERIFY2(!output.contains(QStringLiteral("brick switched off")), qPrintable(output));
}

// The robot path's sentence, cut off at the window's width, is shown whole in a popup below the
// window when clicked; the status bar stays one line high, so Test and Download stay in sight.
void TstDesktop::theWholeSentenceCoversNoButton()
{
    auto *run = runs.emplace_back(new QProcess);
    const QString main = startVeltPlaced(*run);
    QVERIFY(!main.isEmpty());
    QVERIFY(tools.key(QStringLiteral("alt+v")) && tools.key(QStringLiteral("r"))
            && tools.key(QStringLiteral("2")));
    QVERIFY(tools.type(QStringLiteral("REPEAT 36 [ FORWARD 5 RIGHT 10 ] *")));
    QVERIFY(tools.key(QStringLiteral("F9")));
    QTest::qWait(2000);
    const X11Window window = tools.window(main);
    // The rows of the buttons, above the status bar.
    const QRect buttons(window.client.left(), window.client.bottom() - 95, window.client.width(), 70);
    const QRect below(window.outer().left(), window.outer().bottom() + 1, window.outer().width(), 40);
    const QImage buttonsBefore = grab(buttons);
    const auto anything = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != Black)
                    return true;
        return false;
    };
    QVERIFY(!anything(grab(below)));
    QVERIFY(tools.succeeds(QStringLiteral("xdotool"),
                           {QStringLiteral("mousemove"), QString::number(window.client.left() + 30),
                            QString::number(window.client.bottom() - 8), QStringLiteral("click"),
                            QStringLiteral("1")}));
    QTest::qWait(800);
    keep(grab(QRect(QPoint(0, 0), QSize(1000, 700))), QStringLiteral("whole-sentence-clicked"));
    QVERIFY2(anything(grab(below)), "no popup below the window");
    QCOMPARE(grab(buttons), buttonsBefore);
}

// A course opened in VELT is on its virtual brick's floor, and goes from there when it is closed.
void TstDesktop::theCourseIsOnTheBricksFloor()
{
    const QString course = home->filePath(QStringLiteral("beta.VCOURSE"));
    QFile file(course);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("floor 300 200\nstart 50 40 0\ntarget BETA 90 80 15\n");
    file.close();
    Pair pair;
    startPair(pair);
    if (QTest::currentTestFailed())
        return;
    const auto magenta = [&] {
        const QImage image = grab(tools.window(pair.brick).client);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 200 && c.green() < 120 && c.blue() > 200;
            }
        }
        return count;
    };
    QCOMPARE(magenta(), 0);
    QVERIFY(tools.activate(pair.main));
    QVERIFY(tools.key(QStringLiteral("alt+v")) && tools.key(QStringLiteral("c"))
            && tools.key(QStringLiteral("o")));
    const QString title = QStringLiteral("^Open course$");
    QVERIFY(!tools.waitForWindow(title, pair.run->processId(), WindowTimeout).isEmpty());
    QVERIFY(tools.type(course) && tools.key(QStringLiteral("Return")));
    QVERIFY(tools.waitUntilGone(title, pair.run->processId(), WindowTimeout));
    QVERIFY2(WaitUntil([&] { return magenta() > 100; }, WindowTimeout), "no course on the brick's floor");
    keep(grab(tools.window(pair.brick).outer()), QStringLiteral("course-on-the-bricks-floor"));

    QVERIFY(tools.activate(pair.main));
    QVERIFY(tools.key(QStringLiteral("alt+v")) && tools.key(QStringLiteral("c"))
            && tools.key(QStringLiteral("c")));
    QVERIFY2(WaitUntil([&] { return magenta() == 0; }, WindowTimeout),
             "the course stayed on the brick's floor");
}

// The brick's window closed, a Download brings the box that says the virtual brick is switched off
// (kept as a screenshot to look at), and VELT goes on.
void TstDesktop::aDownloadAfterTheBrickWasClosedSaysSo()
{
    Pair pair;
    startPair(pair);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(tools.activate(pair.brick));
    QVERIFY(tools.key(QStringLiteral("alt+F4")));
    QVERIFY(WaitUntil([&] { return !ProcessRuns(pair.brickPid); }, EndTimeout));
    QVERIFY(tools.activate(pair.main));
    QVERIFY(tools.type(QStringLiteral("FORWARD 10 *")));
    QVERIFY(tools.key(QStringLiteral("ctrl+F9")));
    const QString box = tools.waitForWindow(QStringLiteral("^Error$"), pair.run->processId(), WindowTimeout);
    QVERIFY(!box.isEmpty());
    QTest::qWait(500);
    keep(grab(tools.window(box).outer()), QStringLiteral("download-after-the-brick-was-closed"));
    // Its words are held in tests/app/tst_brick_from_window; here the box comes on a desktop.
    QVERIFY(tools.activate(box));
    QVERIFY(tools.key(QStringLiteral("Return")));
    QVERIFY(tools.waitUntilGone(QStringLiteral("^Error$"), pair.run->processId(), WindowTimeout));
    QCOMPARE(pair.run->state(), QProcess::Running);
}

// The parameters dialog's outer 440 x 246, centred on the screen, once the window manager has
// framed it: a frame read before the window is mapped is none.
void TstDesktop::parametersDialogCentredAtItsOuterSize()
{
    Pair pair;
    startPair(pair);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(tools.activate(pair.main));
    QVERIFY(tools.key(QStringLiteral("alt+i")) && tools.key(QStringLiteral("p")));
    const QString dialog =
        tools.waitForWindow(QStringLiteral("^VELT-Parameter$"), pair.run->processId(), WindowTimeout);
    QVERIFY(!dialog.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect centred(screen.center() - QPoint(220, 123), QSize(440, 246));
    QVERIFY2(WaitUntil([&] { return tools.window(dialog).outer() == centred; }, WindowTimeout),
             qPrintable(QStringLiteral("%1,%2 %3 x %4")
                            .arg(tools.window(dialog).outer().x())
                            .arg(tools.window(dialog).outer().y())
                            .arg(tools.window(dialog).outer().width())
                            .arg(tools.window(dialog).outer().height())));
    QTest::qWait(1500);
    QCOMPARE(tools.window(dialog).outer(), centred);
    keep(grab(tools.window(dialog).outer()), QStringLiteral("parameters-dialog"));
    QVERIFY(tools.activate(dialog) && tools.key(QStringLiteral("alt+F4")));
    QVERIFY(tools.waitUntilGone(QStringLiteral("^VELT-Parameter$"), pair.run->processId(), WindowTimeout));
}

int main(int argc, char **argv)
{
    X11Desktop ownDesktop;
    if (!ownDesktop.startForThisProcess(QSize(1600, 1200)))
        return 1;
    desktop = &ownDesktop;
    QGuiApplication app(argc, argv);
    TstDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
