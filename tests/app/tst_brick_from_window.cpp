// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "Slots.h"
#include "VELT_Tobo1.h"
#include "dialog_answerer.h"
#include "firmware_dialog.h"
#include "radio_group.h"
#include "robot_path_view.h"
#include "start_up.h"
#include "test_firmware.h"
#include "velt_application.h"
#include "veltc_process.h"
#include "virtual_brick.h"
#include "virtual_brick_process.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace velt;

namespace {
// What an install writes into its slot: the main program, its four subroutines, the sample task.
constexpr std::array InstalledPieces = {"task 0 (",       "task 1 (",       "subroutine 0 (",
                                        "subroutine 1 (", "subroutine 2 (", "subroutine 4 ("};
}  // namespace

// The main window's brick commands the whole way to velt-brick over its pseudo-terminal: the slot
// dialog, an install, a Download, and the path that the virtual robot then drives.
class TstBrickFromWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void installAndDownloadDriveTheTestedPath();
    void firmwareFromTheMenu_data();
    void firmwareFromTheMenu();
    void communicationProblemTellsWhatEachPortShowed_data();
    void communicationProblemTellsWhatEachPortShowed();
    void lowBatteriesShowOnTheStatusBar();
    void downloadKnowsTheSlot_data();
    void downloadKnowsTheSlot();
    void brickCommandsWaitForTheFirmwareOrItsCancel();
    void downloadAndRunStartsTheSlot();
    void aVirtualBrickSwitchedOffIsToldInTheBox();

private:
    // Behind the answerers of each step: a box that no step expects fails the test at once
    // instead of waiting for the timeout of the whole program.
    std::unique_ptr<DialogAnswerer> guard;
    // velt-brick on COM1 with these options, no device on COM2 to COM4, and the windows.
    struct Setup {
        QTemporaryDir folder;
        std::unique_ptr<VirtualBrickProcess> brick;
        std::unique_ptr<VeltWindows> windows;
        TFormVelt *form = nullptr;
        void trigger(const char *item) const
        {
            form->menuBar()->findChild<QAction *>(QString::fromLatin1(item))->trigger();
        }
        QString brickStatus() const
        {
            return form->findChild<QLabel *>(QStringLiteral("BrickStatus1"))->text();
        }
    };
    // Failure comes back as false because QVERIFY leaves a function with a bare return, which does
    // not fit a bool result. The caller puts the call into its own QVERIFY.
    static bool setUp(Setup &setup, const QStringList &options);
    // What the brick has stored in the slot ("slot 3: task 0 (24 bytes), ..."), asked for after the
    // window has handled its events for a while (the transfers' reports among them).
    static QString storedPieces(VirtualBrickProcess &brick, const QString &slot);
};

void TstBrickFromWindow::init()
{
    guard = std::make_unique<DialogAnswerer>();
    guard->failUnanswered();
}

void TstBrickFromWindow::cleanup()
{
    guard.reset();
}

QString TstBrickFromWindow::storedPieces(VirtualBrickProcess &brick, const QString &slot)
{
    QTest::qWait(200);
    // Marked before the command is sent, so that an earlier listing of the same slot is not taken
    // for the answer.
    const qsizetype from = brick.mark();
    brick.command(QStringLiteral("list"));
    // This line is waited for as the sign that the listing is complete: the loop below does not
    // wait, so the slot's line must be there by then.
    if (!brick.waitForLine(QStringLiteral("program memory"), from, 5000))
        return {};
    for (qsizetype i = from; i < brick.lines().size(); ++i) {
        if (brick.lines()[i].startsWith(slot))
            return brick.lines()[i];
    }
    // Empty stands both for a slot without a line and for a listing that did not come in time; a
    // caller inside a QTRY macro simply asks again.
    return {};
}

void TstBrickFromWindow::installAndDownloadDriveTheTestedPath()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    VirtualBrickProcess brick(QDir(folder.path()).filePath(QStringLiteral("brick")));
    QVERIFY(brick.start({QStringLiteral("--speed"), QStringLiteral("0")}));
    brick.pointPortsHere();

    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    TFormVelt *form = windows->FormVelt.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const auto trigger = [form](const char *item) {
        form->menuBar()->findChild<QAction *>(QString::fromLatin1(item))->trigger();
    };

    DialogAnswerer answerer;
    answerer.queue([](QWidget *dialog) {
        auto *slotDialog = qobject_cast<rcx::TFormSlot *>(dialog);
        QVERIFY(slotDialog);
        slotDialog->RadioGroup1->setItemIndex(2);
        slotDialog->Button1->click();
    });
    trigger("Slot1");
    QCOMPARE(windows->FormSlot->programSlot(), 2);

    trigger("Hauptprogramm1");
    const auto installed = [](const QString &stored) {
        return std::all_of(InstalledPieces.begin(), InstalledPieces.end(),
                           [&stored](const char *piece) { return stored.contains(QLatin1String(piece)); });
    };
    QString pieces;
    QTRY_VERIFY_WITH_TIMEOUT(installed(pieces = storedPieces(brick, "slot 3")), 30000);
    // Beside the beep, the status bar says so, with the time it took.
    static const QRegularExpression installedSentence(
        QStringLiteral("^Mainprogram Tobo 1 in slot 3 installed in \\d+\\.\\d s\\.$"));
    QTRY_VERIFY_WITH_TIMEOUT(installedSentence.match(form->statusBar()->currentMessage()).hasMatch(), 10000);
    // Whole: the brick found steps aside while the sentence stands, and comes back after it.
    auto *brickStatus = form->findChild<QLabel *>(QStringLiteral("BrickStatus1"));
    QVERIFY(brickStatus->isHidden());
    form->statusBar()->clearMessage();
    QVERIFY(!brickStatus->isHidden());

    const QString afterInstall = pieces;

    auto *memo = form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    auto *downloadButton = form->findChild<QPushButton *>(QStringLiteral("Button2"));
    memo->setPlainText(QStringLiteral("REPEAT 4 [ FORWARD 50 RIGHT 90 ] *"));
    const qsizetype beforeDownload = brick.mark();
    QTest::mouseClick(downloadButton, Qt::LeftButton);
    QVERIFY(!form->drawing());  // Download ran Test, which drew the square
    // Only task 1 is replaced: the sample task of the install by the square.
    static const QRegularExpression task1(QStringLiteral("task 1 \\(\\d+ bytes\\)"));
    const QString sampleTask = task1.match(afterInstall).captured();
    QTRY_VERIFY_WITH_TIMEOUT(!(pieces = storedPieces(brick, "slot 3")).contains(sampleTask), 30000);
    QCOMPARE(QString(pieces).remove(task1), QString(afterInstall).remove(task1));
    static const QRegularExpression downloadedSentence(
        QStringLiteral("^Program downloaded to slot 3 \\(Mainprogram Tobo 1\\) in \\d+\\.\\d s\\.$"));
    QTRY_VERIFY_WITH_TIMEOUT(downloadedSentence.match(form->statusBar()->currentMessage()).hasMatch(), 10000);
    QVERIFY2(answerer.seenNames() == QStringList({"FormSlot"}), qPrintable(answerer.seenNames().join(", ")));
    // The window answers the transfer's report: success plays sound 3 on the brick.
    QVERIFY2(brick.waitForLine(QStringLiteral("3 sweep up"), beforeDownload, 10000),
             qPrintable(brick.lines().join('\n')));

    QVERIFY2(brick.runToEnd(3, VirtualBrickProcess::FullSpeedRunMilliseconds),
             qPrintable(brick.lines().join('\n')));
    const QList<VirtualBrickProcess::PathPoint> path = brick.path();
    QVERIFY(!path.isEmpty());
    const auto reaches = [&path](QPointF corner) {
        return std::any_of(path.begin(), path.end(), [corner](const VirtualBrickProcess::PathPoint &point) {
            return QLineF(point.position, corner).length() < 1.0;
        });
    };
    // North 50 cm, then east, south and west again: the square of the preview, in centimetres.
    QVERIFY2(reaches({0, 50}) && reaches({50, 50}) && reaches({50, 0}), qPrintable(brick.lines().join('\n')));
    QVERIFY(QLineF(path.constLast().position, QPointF(0, 0)).length() < 1.0);

    // A task of 1100 moves (7 bytes each) takes more than the brick's 6144 bytes of program
    // memory: the memory map shows it before anything is sent, and the window tells the pupil so.
    memo->setPlainText(QStringLiteral("FORWARD 1\n").repeated(1100) + QStringLiteral("*"));
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    QTest::mouseClick(downloadButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 2, 30000);
    QCOMPARE(answerer.seen().last().title, QStringLiteral("Error"));
    QCOMPARE(
        answerer.seen().last().text,
        QStringLiteral(
            "The program does not fit into the brick: task 1 needs 7705 bytes, and the brick has 5801 bytes free. "
            "Make the program shorter, or delete programs in other slots of the brick."));
    QCOMPARE(storedPieces(brick, "slot 3"), pieces);
}

void TstBrickFromWindow::downloadKnowsTheSlot_data()
{
    QTest::addColumn<QString>("installed");  // by veltc into slot 2 before; empty: nothing
    QTest::addColumn<QString>("question");   // the box's text; empty: no box
    QTest::addColumn<QString>("robot");      // the robot path's choice afterwards
    QTest::addColumn<QString>("said");       // the status bar's sentence, before " in N s."

    // The only row that expects a box. Its empty first column keeps veltc from installing, so the
    // slot has no main program when Download looks.
    QTest::newRow("an empty slot: asked, then downloaded anyway")
        << ""
        << "Slot 2 holds no main program: the robot would not move. Install Mainprogram Tobo 1 or Tobo 2 into it first."
        << "RobotPathNone"
        << "Program downloaded to slot 2 (no main program there)";
    QTest::newRow("Tobo 1's slot") << "tobo1"
                                   << ""
                                   << "RobotPathTobo1"
                                   << "Program downloaded to slot 2 (Mainprogram Tobo 1)";
    QTest::newRow("Tobo 2's slot") << "tobo2"
                                   << ""
                                   << "RobotPathTobo2"
                                   << "Program downloaded to slot 2 (Mainprogram Tobo 2)";
}

// The memory map that Download reads tells the slot's main program; the robot path then follows
// that robot with the values the brick holds, not those an earlier session kept.
void TstBrickFromWindow::downloadKnowsTheSlot()
{
    QFETCH(QString, installed);
    QFETCH(QString, question);
    QFETCH(QString, robot);
    QFETCH(QString, said);
    Setup setup;
    QVERIFY(setUp(setup, {}));
    // veltc runs as a process of its own and reaches this test's brick through the environment it
    // is given.
    const QProcessEnvironment env = setup.brick->veltcEnvironment();
    if (!installed.isEmpty())
        QCOMPARE(RunVeltc({"install", installed, "--slot", "2"}, setup.folder.path(), env).exitCode, 0);
    // The brick gets 45, 88, 30, 27 while the window is told 50, 90, 32, 25 below. As no value is
    // the same in both, the calibration at the end shows which of the two it came from.
    QCOMPARE(RunVeltc({"params", "--set", "45,88,30,27"}, setup.folder.path(), env).exitCode, 0);
    // Index 1 is slot 2. Setting the radio group directly chooses the slot without opening the
    // dialog.
    setup.windows->FormSlot->RadioGroup1->setItemIndex(1);
    setup.form->robotPath().calibrationKnown({50, 90, 32, 25}, rcx::CalibrationSource::Remembered);

    DialogAnswerer answerer;
    QString asked;
    // Rows without a question set no handler, so a box that comes up all the same is reported by
    // unanswered() below.
    if (!question.isEmpty()) {
        answerer.on<QMessageBox>([&](QMessageBox *box) {
            asked = box->text();
            for (QAbstractButton *button : box->buttons()) {
                // The button is looked for by its text, without the ampersand that marks its
                // shortcut key.
                if (button->text().remove(u'&') == QLatin1String("Download anyway"))
                    button->click();
            }
        });
    }
    setup.form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))
        ->setPlainText(QStringLiteral("FORWARD 20 *"));
    QTest::mouseClick(setup.form->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
    // After an install the sample task is already task 1, so this holds at once in the Tobo rows;
    // there the sentence waited for next shows that the download is done. In the empty slot, task
    // 1 can only come from Download.
    QTRY_VERIFY_WITH_TIMEOUT(storedPieces(*setup.brick, "slot 2").contains(QLatin1String("task 1 (")), 30000);
    QCOMPARE(asked, question);
    QTRY_VERIFY2_WITH_TIMEOUT(setup.form->statusBar()->currentMessage().startsWith(said + " in "),
                              qPrintable(setup.form->statusBar()->currentMessage()), 10000);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unanswered(), QStringList());
    QVERIFY(setup.form->menuBar()->findChild<QAction *>(robot)->isChecked());
    // Without a main program there is no robot to follow, so the remembered values stay in use
    // although the brick holds others.
    if (installed.isEmpty()) {
        QCOMPARE(setup.form->robotPath().calibrationSource(), rcx::CalibrationSource::Remembered);
    } else {
        QCOMPARE(setup.form->robotPath().calibration(), (rcx::Calibration{45, 88, 30, 27}));
        QCOMPARE(setup.form->robotPath().calibrationSource(), rcx::CalibrationSource::ReadFromBrick);
    }
}

bool TstBrickFromWindow::setUp(Setup &setup, const QStringList &options)
{
    if (!setup.folder.isValid())
        return false;
    setup.brick =
        std::make_unique<VirtualBrickProcess>(QDir(setup.folder.path()).filePath(QStringLiteral("brick")));
    if (!setup.brick->start(QStringList{QStringLiteral("--speed"), QStringLiteral("0")} + options))
        return false;
    qputenv("VELT_COM1", setup.brick->linkPath().toLocal8Bit());
    for (int port = 2; port <= 4; ++port)
        qputenv(qPrintable(QStringLiteral("VELT_COM%1").arg(port)),
                QDir(setup.folder.path()).filePath("nothing").toLocal8Bit());
    setup.windows = CreateWindows();
    setup.form = setup.windows->FormVelt.get();
    setup.form->show();
    return QTest::qWaitForWindowExposed(setup.form);
}

void TstBrickFromWindow::firmwareFromTheMenu_data()
{
    QTest::addColumn<bool>("quad");
    QTest::newRow("normal speed") << false;
    QTest::newRow("quad speed") << true;
}

// A teacher with a ROM-only brick loads the firmware from Install > Firmware..., then installs as
// usual; a broken file first is refused without a byte sent.
void TstBrickFromWindow::firmwareFromTheMenu()
{
    QFETCH(bool, quad);
    Setup setup;
    QVERIFY(setUp(setup, {QStringLiteral("--no-firmware")}));
    const QString good = QDir(setup.folder.path()).filePath(QStringLiteral("firm.lgo"));
    const QString broken = QDir(setup.folder.path()).filePath(QStringLiteral("broken.lgo"));
    const QByteArray text = test::TestFirmwareFile(test::TestFirmwareImage(3000));
    for (const auto &[path, contents] :
         {std::pair{good, text}, std::pair{broken, QByteArray(text).replace("S1", "X1")}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
    }

    setup.trigger("Firmware1");
    rcx::TFormFirmware *dialog = setup.form->formFirmware();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(!dialog->isModal());

    DialogAnswerer answerer;
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    dialog->Edit1->setText(broken);
    QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 1, 10000);
    QCOMPARE(answerer.seen().first().text,
             broken + QStringLiteral(": line 2: not an S-record (it must start with S0 to S9)"));
    QVERIFY(!setup.brick->lines().join('\n').contains(QLatin1String("firmware")));

    dialog->Edit1->setText(good);
    dialog->CheckBox1->setChecked(quad);
    QSignalSpy finished(dialog, &rcx::TFormFirmware::finished);
    QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    QVERIFY(finished.wait(60000) || finished.size() == 1);
    QCOMPARE(dialog->Label1->text(), QStringLiteral("Firmware 3.9 runs on the brick on COM1."));
    QCOMPARE(setup.brickStatus(), QStringLiteral("Brick on COM1: firmware 3.9, battery 8.9 V"));
    QVERIFY(setup.brick->waitForLine(QStringLiteral("firmware 3.9 started (3000 bytes)"), 0, 5000));

    setup.trigger("Hauptprogramm1");
    QTRY_VERIFY_WITH_TIMEOUT(storedPieces(*setup.brick, "slot 1").contains(QLatin1String("subroutine 4 (")),
                             30000);
    QCOMPARE(answerer.seen().size(), 1);
}

void TstBrickFromWindow::communicationProblemTellsWhatEachPortShowed_data()
{
    QTest::addColumn<QString>("command");  // "install" or "download"
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("com1");    // what the box's details say of COM1
    QTest::addColumn<QString>("others");  // and of COM2 to COM4
    QTest::addColumn<QString>("reason");  // the box's line below its text
    for (const char *command : {"install", "download"}) {
        QTest::addRow("%s: a tower without a brick", command)
            << command << QStringList{"--no-answer"}
            << "the tower answers but no brick does (brick off, too far, or not pointing at the tower)"
            << "the device is missing (no tower plugged in there)"
            << "The tower on COM1 answers but no brick does: switch the brick on and put it "
               "close to the tower, pointing at it.";
        QTest::addRow("%s: a brick without firmware", command)
            << command << QStringList{"--no-firmware"}
            << "the brick answers but has no firmware: load it with Install > Firmware...; battery 8.9 V"
            << "not tried, the brick was found before"
            << "The brick on COM1 answers but has no firmware: load it with Install > Firmware...";
        QTest::addRow("%s: the virtual brick has ended", command)
            << command << QStringList{"ended"} << "the device is missing (no tower plugged in there)"
            << "the device is missing (no tower plugged in there)"
            << "The virtual brick on COM1 has ended (its window was closed): turn it on "
               "again with Install > Virtual brick, or start it with velt-brick --link %1.";
    }
}

void TstBrickFromWindow::communicationProblemTellsWhatEachPortShowed()
{
    QFETCH(QString, command);
    QFETCH(QStringList, options);
    QFETCH(QString, com1);
    QFETCH(QString, others);
    QFETCH(QString, reason);
    const bool ended = options == QStringList{"ended"};
    Setup setup;
    QVERIFY(setUp(setup, ended ? QStringList() : options));
    if (ended)
        QVERIFY(setup.brick->stop());
    DialogAnswerer answerer;
    QString details;
    QString informative;
    answerer.queue([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        details = box->detailedText();
        informative = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    if (command == QLatin1String("install")) {
        setup.trigger("Hauptprogramm1");
    } else {
        setup.form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))
            ->setPlainText(QStringLiteral("FORWARD 10 *"));
        QTest::mouseClick(setup.form->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
    }
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 1, 30000);
    QCOMPARE(answerer.seen().first().text, QStringLiteral("Communicationproblem"));
    const QString nothing = QDir(setup.folder.path()).filePath("nothing");
    QStringList lines{QStringLiteral("COM1 (%1): %2").arg(setup.brick->linkPath(), com1)};
    for (int port = 2; port <= 4; ++port)
        lines << QStringLiteral("COM%1 (%2): %3").arg(port).arg(nothing, others);
    // Where no brick answered, the details end with how to turn the virtual brick on.
    const QString expected = lines.join('\n');
    QVERIFY2(details.startsWith(expected), qPrintable(details));
    QCOMPARE(details.mid(expected.size()).contains(QStringLiteral("Install > Virtual brick")),
             others != QStringLiteral("not tried, the brick was found before"));
    QCOMPARE(informative, reason.arg(setup.brick->linkPath()));
}

void TstBrickFromWindow::lowBatteriesShowOnTheStatusBar()
{
    Setup setup;
    QVERIFY(setUp(setup, {QStringLiteral("--battery"), QStringLiteral("6500")}));
    DialogAnswerer answerer;
    setup.trigger("Hauptprogramm1");
    QTRY_VERIFY_WITH_TIMEOUT(!setup.brickStatus().isEmpty(), 30000);
    QCOMPARE(setup.brickStatus(),
             QStringLiteral("Brick on COM1: firmware 3.9, battery 6.5 V, low: Tobo 1 drives short"));
    // Pointing at it tells the rest: the port's device, and what low batteries do.
    const QString tip = setup.form->findChild<QLabel *>(QStringLiteral("BrickStatus1"))->toolTip();
    QVERIFY2(tip.startsWith(QStringLiteral("COM1 (%1): brick found, firmware 3.9, battery 6.5 V (low)")
                                .arg(setup.brick->linkPath())),
             qPrintable(tip));
    QVERIFY2(tip.endsWith(QStringLiteral(
                 "Tobo 1 measures its moves by time and will drive shorter than the preview shows; "
                 "Tobo 2's rotation sensor may miscount.")),
             qPrintable(tip));
    QVERIFY(answerer.seen().isEmpty());
}

// The virtual brick's window closed (its process ended), a Download's box says that it is switched
// off and how to turn it on, in the line below its text; the ports' findings stay in its details.
void TstBrickFromWindow::aVirtualBrickSwitchedOffIsToldInTheBox()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The brick's link and its memory in a folder of this test's.
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", runtimeBefore); });
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    PointPortsAt(QDir(folder.path()).filePath(QStringLiteral("nothing")), folder.path());
    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    TFormVelt *form = windows->FormVelt.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    VirtualBrick &brick = form->virtualBrick();
    brick.setOn(true);
    QCOMPARE(::kill(pid_t(brick.processId()), SIGTERM), 0);
    QTRY_VERIFY(!brick.isOn());

    DialogAnswerer answerer;
    QString informative;
    QString details;
    answerer.queue([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        informative = box->informativeText();
        details = box->detailedText();
        box->button(QMessageBox::Ok)->click();
    });
    form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("FORWARD 10 *"));
    form->menuBar()->findChild<QAction *>(QStringLiteral("Download1"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 1, 30000);
    QCOMPARE(answerer.seen().first().text, QStringLiteral("Communicationproblem"));
    QCOMPARE(informative,
             QStringLiteral("VELT's virtual brick is switched off (its window was closed): Install > "
                            "Virtual brick turns it on again, with its programs."));
    QVERIFY2(details.startsWith(QStringLiteral("COM1 (")), qPrintable(details));
}

// View > Download and run: the program lands, then its slot is selected and started as the
// brick's Run button does; a plain Download starts nothing.
void TstBrickFromWindow::downloadAndRunStartsTheSlot()
{
    Setup setup;
    QVERIFY(setUp(setup, {}));
    DialogAnswerer answerer;
    setup.trigger("Hauptprogramm1");
    QTRY_VERIFY_WITH_TIMEOUT(
        setup.form->statusBar()->currentMessage().contains(QLatin1String("installed in")), 30000);
    setup.form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))
        ->setPlainText(QStringLiteral("REPEAT 4 [ FORWARD 20 RIGHT 90 ] *"));

    qsizetype before = setup.brick->mark();
    setup.trigger("Download1");
    QTRY_VERIFY_WITH_TIMEOUT(
        setup.form->statusBar()->currentMessage().startsWith(QLatin1String("Program downloaded")), 30000);
    QTest::qWait(500);
    QVERIFY(!setup.brick->waitForLine(QStringLiteral("program  slot 1 started"), before, 0));

    before = setup.brick->mark();
    auto *item = setup.form->menuBar()->findChild<QAction *>(QStringLiteral("DownloadRun1"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    item->trigger();
    // The window's events go on meanwhile: the transfer's report starts the slot.
    const auto printed = [&](const char *line) {
        return setup.brick->waitForLine(QString::fromLatin1(line), before, 0);
    };
    QTRY_VERIFY_WITH_TIMEOUT(printed("program  slot 1 started"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(setup.form->statusBar()->currentMessage().endsWith(
                                 QLatin1String("Started: the robot drives it now.")),
                             10000);
    QTRY_VERIFY_WITH_TIMEOUT(printed("program  slot 1 ended"), VirtualBrickProcess::FullSpeedRunMilliseconds);
    QVERIFY(answerer.seen().isEmpty());
}

// While the firmware goes, the window stays usable, a brick command says why it must wait, and
// Cancel leaves the brick with its ROM only.
void TstBrickFromWindow::brickCommandsWaitForTheFirmwareOrItsCancel()
{
    Setup setup;
    QVERIFY(setUp(setup, {QStringLiteral("--no-firmware"), QStringLiteral("--speed"), QStringLiteral("2")}));
    const QString good = QDir(setup.folder.path()).filePath(QStringLiteral("firm.lgo"));
    QFile file(good);
    const QByteArray text = test::TestFirmwareFile(test::TestFirmwareImage(16000));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    setup.trigger("Firmware1");
    rcx::TFormFirmware *dialog = setup.form->formFirmware();
    dialog->Edit1->setText(good);
    QSignalSpy finished(dialog, &rcx::TFormFirmware::finished);
    QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    QVERIFY(dialog->isSending());
    QTRY_VERIFY_WITH_TIMEOUT(dialog->Label1->text().contains(QLatin1String("left")), 20000);
    QCOMPARE(dialog->Button2->text(), QStringLiteral("&Cancel"));

    DialogAnswerer answerer;
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    setup.trigger("Hauptprogramm1");
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 1, 10000);
    QCOMPARE(answerer.seen().first().text,
             QStringLiteral("The firmware is still being sent to the brick. Wait until it is done, "
                            "or cancel it under Install > Firmware..."));
    // The window took a Test meanwhile.
    setup.form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))
        ->setPlainText(QStringLiteral("FORWARD 10 *"));
    setup.form->Button1Click();
    QVERIFY(dialog->isSending());

    QTest::mouseClick(dialog->Button2, Qt::LeftButton);
    QVERIFY(finished.wait(20000) || finished.size() == 1);
    QVERIFY2(
        dialog->Label1->text().startsWith(QLatin1String("The firmware download was cancelled after block ")),
        qPrintable(dialog->Label1->text()));
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY(!setup.form->ProbeBrick());
    QCOMPARE(setup.brickStatus(), QStringLiteral("Brick on COM1: no firmware, battery 8.9 V"));
}

int main(int argc, char **argv)
{
    // Built here instead of by QTEST_MAIN, so that the windows run under the program's own
    // application class.
    VeltApplication app(argc, argv);
    TstBrickFromWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_brick_from_window.moc"
