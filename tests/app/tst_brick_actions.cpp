// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "Reset_Tobo1.h"
#include "Slots.h"
#include "brick_actions.h"
#include "dialog_answerer.h"
#include "firmware_dialog.h"
#include "status_sentences.h"
#include "test_firmware.h"
#include "velt_application.h"
#include "virtual_brick_process.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace velt;

// The brick commands of a bare window against velt-brick on COM1, with nothing on COM2 to COM4:
// the probe and the brick found, an install and the parameters and what they tell, and the
// commands that wait while the firmware is sent.
class TstBrickActions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void probeShowsTheBrickFound_data();
    void probeShowsTheBrickFound();
    void installTellsTheModelAndReportsTheTransfer();
    void parametersTellTheCalibration();
    void brickCommandsWaitForTheFirmware();

private:
    bool startBrick(const QStringList &options);
    // Looked up by name at each call, so it follows the window that init made last.
    QLabel *brickFound() const { return window->findChild<QLabel *>(QStringLiteral("BrickStatus1")); }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<VirtualBrickProcess> brick;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<rcx::TFormSlot> formSlot;
    std::unique_ptr<rcx::TFormResetTobo1> formResetTobo1;
    // Not held by a smart pointer like the others; init sets it anew for each test, and it must
    // not be used after cleanup.
    BrickActions *actions = nullptr;
};

void TstBrickActions::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    brick = std::make_unique<VirtualBrickProcess>(QDir(folder->path()).filePath(QStringLiteral("brick")));
    // Done before the commands are made, so that they meet the test's ports from the start.
    brick->pointPortsHere();
    window = std::make_unique<QMainWindow>();
    auto *status = new StatusSentences(window->statusBar());
    actions = new BrickActions(window.get(), *status);
    formSlot = std::make_unique<rcx::TFormSlot>();
    formResetTobo1 = std::make_unique<rcx::TFormResetTobo1>();
    // The dialogs are handed over by reference and stay owned by the test, so they have to exist
    // as long as the commands may open them.
    actions->reachDialogs(*formSlot, *formResetTobo1);
    // As the window does: each transfer's outcome goes back to the commands.
    connect(&actions->spirit(), &rcx::TSpirit::OnDownloadDone, actions, &BrickActions::downloadDone);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TstBrickActions::cleanup()
{
    // The window goes first, while the dialogs its commands were given still exist. The brick goes
    // before the folder that its path lies in.
    window.reset();
    formSlot.reset();
    formResetTobo1.reset();
    brick.reset();
    folder.reset();
}

bool TstBrickActions::startBrick(const QStringList &options)
{
    // The speed comes first and the test's options after it, so a test with a --speed of its own,
    // as brickCommandsWaitForTheFirmware has, puts it behind this one.
    return brick->start(QStringList{QStringLiteral("--speed"), QStringLiteral("0")} + options);
}

void TstBrickActions::probeShowsTheBrickFound_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text");

    QTest::newRow("a brick with firmware")
        << true << QStringList{} << true << "Brick on COM1: firmware 3.9, battery 8.9 V";
    // The option takes thousandths of a volt: 6500 shows as 6.5 V, which already brings the
    // warning.
    QTest::newRow("low batteries") << true << QStringList{"--battery", "6500"} << true
                                   << "Brick on COM1: firmware 3.9, battery 6.5 V, low: Tobo 1 drives short";
    // The text names the brick and its battery, yet the probe answers false: without firmware it
    // does not count as found.
    QTest::newRow("a brick without firmware")
        << true << QStringList{"--no-firmware"} << false << "Brick on COM1: no firmware, battery 8.9 V";
    QTest::newRow("no brick") << false << QStringList{} << false << "No brick found";
}

void TstBrickActions::probeShowsTheBrickFound()
{
    QFETCH(bool, running);
    QFETCH(QStringList, options);
    QFETCH(bool, found);
    QFETCH(QString, text);

    if (running)
        QVERIFY(startBrick(options));
    QCOMPARE(actions->probe(), found);
    QCOMPARE(brickFound()->text(), text);
    QCOMPARE(brickFound()->toolTip(), actions->lastProbe().detailedText());
    // All four ports are listed even when the brick answers on the first.
    QCOMPARE(actions->lastProbe().ports.size(), 4);
    // Holds in the row without a brick too, as the path tried on COM1 is told either way.
    QVERIFY(brickFound()->toolTip().startsWith("COM1 (" + brick->linkPath() + "): "));
}

void TstBrickActions::installTellsTheModelAndReportsTheTransfer()
{
    QVERIFY(startBrick({}));
    // The spy must be in place before the call, because the signal is expected by the time install
    // returns.
    QSignalSpy installed(actions, &BrickActions::installed);
    DialogAnswerer answerer;
    actions->install(rcx::RobotModel::Tobo2);
    QCOMPARE(installed.size(), 1);
    QCOMPARE(installed.constFirst().constFirst().value<rcx::RobotModel>(), rcx::RobotModel::Tobo2);
    // The time taken differs from run to run, so only its form is fixed: seconds with one decimal.
    static const QRegularExpression sentence(
        QStringLiteral("^Mainprogram Tobo 2 in slot 1 installed in \\d+\\.\\d s\\.$"));
    // The sentence comes when the transfer is over, which is later than the signal, so it is
    // waited for up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(sentence.match(window->statusBar()->currentMessage()).hasMatch(), 30000);
    // A status bar hides its ordinary widgets while a passing message is shown.
    QVERIFY(!brickFound()->isVisible());
    QVERIFY(answerer.seen().isEmpty());
}

void TstBrickActions::parametersTellTheCalibration()
{
    QVERIFY(startBrick({}));
    QSignalSpy known(actions, &BrickActions::calibrationKnown);
    DialogAnswerer answerer;
    // Set up before editParameters is called, because the dialog has to be filled in and confirmed
    // while that call is running.
    answerer.on<rcx::TFormResetTobo1>([](rcx::TFormResetTobo1 *parameters) {
        parameters->Edit1->setText(QStringLiteral("55"));
        parameters->Button1->click();
    });
    actions->editParameters();
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.seenNames(), QStringList({"FormResetTobo1"}));
    // Read when the dialog opened, then written with the pupil's value.
    QCOMPARE(known.size(), 2);
    // Edit1 holds the first value of the calibration, so the 55 typed there comes back at index 0
    // of the last signal.
    QCOMPARE(known.constLast().constFirst().value<rcx::Calibration>()[0], 55);
}

void TstBrickActions::brickCommandsWaitForTheFirmware()
{
    // Sets a speed of its own, because the firmware must still be on its way while the three
    // commands below are tried.
    QVERIFY(startBrick({QStringLiteral("--no-firmware"), QStringLiteral("--speed"), QStringLiteral("2")}));
    const QString firmware = QDir(folder->path()).filePath(QStringLiteral("firm.lgo"));
    QFile file(firmware);
    const QByteArray text = test::TestFirmwareFile(test::TestFirmwareImage(16000));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    // Closed before the dialog gets the path, so that the whole text is on the disk when it is
    // read.
    file.close();

    actions->showFirmwareDialog();
    rcx::TFormFirmware *dialog = actions->formFirmware();
    // The call returns with the dialog still open, so the window's commands can be called beside
    // it.
    QVERIFY(dialog && dialog->isVisible());
    dialog->Edit1->setText(firmware);
    QSignalSpy finished(dialog, &rcx::TFormFirmware::finished);
    QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    QVERIFY(dialog->isSending());
    // The dialog's probe is the window's: the brick found shows the brick without its firmware.
    QCOMPARE(brickFound()->text(), QStringLiteral("Brick on COM1: no firmware, battery 8.9 V"));

    QSignalSpy installed(actions, &BrickActions::installed);
    DialogAnswerer answerer;
    // One answer for each of the three commands below; allAnswered then shows that every one of
    // them brought up its box.
    for (int box = 0; box < 3; ++box)
        answerer.answerBox();
    // An empty list will do, since the download is to be refused.
    CommandList list;
    actions->download(list);
    actions->install(rcx::RobotModel::Tobo1);
    actions->editParameters();
    QVERIFY(answerer.allAnswered());
    const QString wait =
        QStringLiteral("The firmware is still being sent to the brick. Wait until it is done, "
                       "or cancel it under Install > Firmware...");
    QCOMPARE(answerer.boxTexts(), QStringList({wait, wait, wait}));
    // A refused install must not report a model, and the check after it shows that the refusals
    // left the transfer running.
    QCOMPARE(installed.size(), 0);
    QVERIFY(dialog->isSending());

    QTest::mouseClick(dialog->Button2, Qt::LeftButton);
    // The wait sees only a signal that comes after it has begun; the count covers a dialog that
    // finished during the click.
    QVERIFY(finished.wait(20000) || finished.size() == 1);
}

int main(int argc, char **argv)
{
    // Made first, since the window and the dialogs that init creates need an application object.
    VeltApplication app(argc, argv);
    TstBrickActions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_brick_actions.moc"
