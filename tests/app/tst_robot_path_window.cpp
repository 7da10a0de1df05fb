// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "Reset_Tobo1.h"
#include "VELT_Tobo1.h"
#include "dialog_answerer.h"
#include "path_drawing.h"
#include "robot_path_view.h"
#include "start_up.h"
#include "velt_application.h"
#include "virtual_brick_process.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

// View > Robot path on the real main window: the picture Test leaves with the robot path off and
// on, the status message and the command a click on it selects, the choice that follows the
// install, what the settings keep, and the hooks from the brick commands against velt-brick.

using namespace velt;

Q_DECLARE_METATYPE(rcx::Calibration)

class TstRobotPathWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pictureUnchangedWithTheRobotPathOff();
    void robotPathDrawnOverThePreviewsPath();
    void robotPathOverMissionDiscsAtEveryZoom_data();
    void robotPathOverMissionDiscsAtEveryZoom();
    void messageNamesTheCommandAClickSelects_data();
    void messageNamesTheCommandAClickSelects();
    void clearingThePictureClearsTheMessage();
    void anotherChoiceDrawsTheTestedPathAgain();
    void choiceFollowsTheInstallUntilChosen();
    void settingsKeepChoiceAndCalibration();
    void theSentenceNamesItsCalibration_data();
    void theSentenceNamesItsCalibration();
    void installAndParametersOnTheBrickReachTheRobotPath();
    void theBrickReportsItsBattery();
    void longRobotPathShowsProgressAndStopsOnEscape();

private:
    template <class T>
    T *child(const char *name) const
    {
        return windows_->FormVelt->findChild<T *>(QString::fromLatin1(name));
    }
    void trigger(const char *action) const { child<QAction>(action)->trigger(); }
    void test(const QString &program) const
    {
        child<QPlainTextEdit>("Memo1")->setPlainText(program);
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        QTRY_VERIFY(!windows_->FormVelt->drawing() && !windows_->FormVelt->robotPath().drawing());
    }
    // The picture Test draws without the robot, on a surface of the same size.
    QImage previewAlone(const QString &program) const;
    static int robotPixels(const QImage &image);

    std::unique_ptr<VeltWindows> windows_;
};

void TstRobotPathWindow::init()
{
    windows_ = CreateWindows();
    windows_->FormVelt->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows_->FormVelt.get()));
}

void TstRobotPathWindow::cleanup()
{
    windows_.reset();
}

QImage TstRobotPathWindow::previewAlone(const QString &program) const
{
    CommandList list;
    Checker checker(list);
    if (TestProgram(checker, program) == TestResult::TextRejected)
        return {};
    Surface surface;
    surface.paint(windows_->FormVelt->surface().area());
    DrawPath(surface, list)->finish();
    return surface.image();
}

int TstRobotPathWindow::robotPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == RobotPathColour;
    }
    return count;
}

void TstRobotPathWindow::pictureUnchangedWithTheRobotPathOff()
{
    QVERIFY(child<QAction>("RobotPathNone")->isChecked());
    const QString program = QStringLiteral("REPEAT 36 [ FORWARD 5 RIGHT 10 ] MISSION BETA *");
    test(program);
    QCOMPARE(windows_->FormVelt->surface().image(), previewAlone(program));
    QCOMPARE(child<QLabel>("RobotPathMessage")->text(), QString());
}

// Over the navy path, in its own colour; where Tobo 1 drives the preview's path exactly, the navy
// path still shows on both sides of the robot's narrower line.
void TstRobotPathWindow::robotPathDrawnOverThePreviewsPath()
{
    const QString program = QStringLiteral("REPEAT 4 [ FORWARD 20 RIGHT 90 ] *");
    trigger("RobotPathTobo1");
    test(program);
    const QImage drawn = windows_->FormVelt->surface().image();
    const QImage alone = previewAlone(program);
    QVERIFY(robotPixels(drawn) > 0);
    QCOMPARE(robotPixels(alone), 0);
    // Every robot pixel lies on the preview's navy line of three pixels: the robot path is its middle.
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixelColor(x, y) == RobotPathColour)
                QCOMPARE(alone.pixelColor(x, y), QColor(0, 0, 128));
            else
                QCOMPARE(drawn.pixel(x, y), alone.pixel(x, y));
        }
    }

    // Tobo 2's circle of 7.2-degree turns leaves the preview's circle.
    trigger("RobotPathTobo2");
    const QString circle = QStringLiteral("REPEAT 36 [ FORWARD 5 RIGHT 10 ] *");
    test(circle);
    const QImage circles = windows_->FormVelt->surface().image();
    const QImage circleAlone = previewAlone(circle);
    int apart = 0;
    for (int y = 0; y < circles.height(); ++y) {
        for (int x = 0; x < circles.width(); ++x)
            apart += circles.pixelColor(x, y) == RobotPathColour
                  && circleAlone.pixelColor(x, y) != QColor(0, 0, 128);
    }
    QVERIFY2(apart > 100, qPrintable(QString::number(apart)));
}

void TstRobotPathWindow::robotPathOverMissionDiscsAtEveryZoom_data()
{
    QTest::addColumn<QStringList>("zoom");  // menu items, from 10 cells across
    QTest::newRow("5 cells") << QStringList{"Zoomin1"};
    QTest::newRow("10 cells") << QStringList();
    QTest::newRow("20 cells") << QStringList{"Zoomout", "Zoomout"};
    QTest::newRow("30 cells") << QStringList{"Zoomout", "Zoomout", "Zoomout", "Zoomout"};
}

// The robot's line is drawn last: it runs across the coloured discs and the preview's line at
// every pen width, one pixel wide where the preview's is wider, two where it is one.
void TstRobotPathWindow::robotPathOverMissionDiscsAtEveryZoom()
{
    QFETCH(QStringList, zoom);
    for (const QString &item : zoom)
        trigger(qPrintable(item));
    trigger("RobotPathTobo1");
    test(QStringLiteral("MISSION ALPHA FORWARD 30 MISSION GAMMA FORWARD 30 MISSION DELTA *"));
    const Surface &surface = windows_->FormVelt->surface();
    const QImage &image = surface.image();
    const int x = surface.StartX();
    for (int cm : {0, 30, 60}) {
        const int y = surface.StartY() - surface.ToPixels(cm / 10.0);
        if (y < 0)
            continue;  // above the picture at the larger cells
        QCOMPARE(image.pixelColor(x, y), RobotPathColour);
        // Beside the robot's line lies the preview's navy one, or the disc where the line is thin.
        const int width = RobotPathPenWidth(surface.PathPenWidth());
        QVERIFY(image.pixelColor(x + width, y) != RobotPathColour);
    }
    QVERIFY(robotPixels(image) >= std::min(surface.ToPixels(6.0), surface.StartY()));
}

void TstRobotPathWindow::messageNamesTheCommandAClickSelects_data()
{
    QTest::addColumn<QString>("robot");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("selected");  // after a click on the message; empty: nothing selected

    QTest::newRow("Tobo 2's small turns")
        << "RobotPathTobo2"
        << "FORWARD 10\nREPEAT 36 [ FORWARD 5\n  RIGHT 10 ] *"
        << "RIGHT 10 (36 runs, 93.6 degrees off in all): Tobo 2 turns in steps of 3.6 degrees and turns 7.4 a time"
        << "RIGHT 10";
    QTest::newRow("Tobo 1's overflow")
        << "RobotPathTobo1"
        << "FORWARD 10 RIGHT 90\nFORWARD 700 *"
        << "FORWARD 700: too far for one move, Tobo 1 drives 610.6 cm backwards; split it into two moves"
        << "FORWARD 700";
    QTest::newRow("a compass word")
        << "RobotPathTobo2"
        << "DIRECTION NW FORWARD 100 *"
        << "DIRECTION 315: Tobo 2 turns in steps of 3.6 degrees and turns 43.4 of the 45 it needs"
        << "DIRECTION NW";
    QTest::newRow("paths that never part but end facing apart")
        << "RobotPathTobo2"
        << "REPEAT 0 [ LEFT 18 ] *"
        << "LEFT 18 (500 runs, 99.9 degrees off in all): the motors run on a little past their count, Tobo 2 turns "
           "18.20 degrees a time. Tobo 2 ends 0 cm from the preview's end, facing 99.9 degrees further left"
        << "LEFT 18";
    QTest::newRow("the square names nothing")
        << "RobotPathTobo1"
        << "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *"
        << "Tobo 1 keeps to the preview's path all the way and ends 0.02 cm from its end, about 8 s on the robot."
        << "";
}

void TstRobotPathWindow::messageNamesTheCommandAClickSelects()
{
    QFETCH(QString, robot);
    QFETCH(QString, program);
    QFETCH(QString, message);
    QFETCH(QString, selected);

    trigger(qPrintable(robot));
    test(program);
    auto *label = child<QLabel>("RobotPathMessage");
    QVERIFY2(label->text().startsWith(message), qPrintable(label->text()));
    QVERIFY(label->isVisible());
    auto *memo = child<QPlainTextEdit>("Memo1");
    QTextCursor cursor = memo->textCursor();
    cursor.clearSelection();
    memo->setTextCursor(cursor);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(memo->textCursor().selectedText(), selected);
    if (!selected.isEmpty())
        QCOMPARE(windows_->FormVelt->focusWidget(), memo);

    // After an edit the places of the last Test are no longer the text's: nothing is selected.
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClicks(memo, " ");
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(memo->textCursor().selectedText(), QString());
}

void TstRobotPathWindow::clearingThePictureClearsTheMessage()
{
    trigger("RobotPathTobo2");
    test(QStringLiteral("REPEAT 36 [ FORWARD 5 RIGHT 10 ] *"));
    auto *label = child<QLabel>("RobotPathMessage");
    QVERIFY(!label->text().isEmpty());
    // The brick found steps aside while the sentence stands, and comes back with it gone.
    auto *brickStatus = child<QLabel>("BrickStatus1");
    QVERIFY(brickStatus->isHidden());
    trigger("Zoomout");
    QCOMPARE(label->text(), QString());
    QVERIFY(!brickStatus->isHidden());
    QCOMPARE(robotPixels(windows_->FormVelt->surface().image()), 0);
    // A negative count: Test draws the path up to it, but the robot gets nothing to drive.
    DialogAnswerer answerer;
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    test(QStringLiteral("FORWARD 10 REPEAT -1 [ FORWARD 10 ] *"));
    QCOMPARE(answerer.seenNames(), QStringList({"ErrorBox"}));
    QCOMPARE(label->text(), QString());
    QCOMPARE(robotPixels(windows_->FormVelt->surface().image()), 0);
}

void TstRobotPathWindow::anotherChoiceDrawsTheTestedPathAgain()
{
    const QString circle = QStringLiteral("REPEAT 36 [ FORWARD 5 RIGHT 10 ] *");
    test(circle);
    auto *label = child<QLabel>("RobotPathMessage");
    trigger("RobotPathTobo2");
    QTRY_VERIFY(!windows_->FormVelt->drawing() && !windows_->FormVelt->robotPath().drawing());
    QVERIFY(robotPixels(windows_->FormVelt->surface().image()) > 0);
    QVERIFY(label->text().startsWith(QLatin1String("RIGHT 10 (36 runs")));
    trigger("RobotPathNone");
    QTRY_VERIFY(!windows_->FormVelt->drawing());
    QCOMPARE(windows_->FormVelt->surface().image(), previewAlone(circle));
    QCOMPARE(label->text(), QString());
    // A picture cleared since Test stays clear.
    trigger("Zoomin1");
    const QImage cleared = windows_->FormVelt->surface().image();
    trigger("RobotPathTobo1");
    QCOMPARE(windows_->FormVelt->surface().image(), cleared);
    QVERIFY(!windows_->FormVelt->drawing());
}

void TstRobotPathWindow::choiceFollowsTheInstallUntilChosen()
{
    RobotPathView &view = windows_->FormVelt->robotPath();
    QCOMPARE(view.robot(), std::nullopt);
    view.installed(rcx::RobotModel::Tobo2);
    QCOMPARE(view.robot(), rcx::RobotModel::Tobo2);
    QVERIFY(child<QAction>("RobotPathTobo2")->isChecked());
    view.installed(rcx::RobotModel::Tobo1);
    QVERIFY(child<QAction>("RobotPathTobo1")->isChecked());
    trigger("RobotPathNone");
    view.installed(rcx::RobotModel::Tobo2);
    QCOMPARE(view.robot(), std::nullopt);
    QVERIFY(child<QAction>("RobotPathNone")->isChecked());
    // An install resets its own model's two values, as on the brick.
    view.calibrationKnown({60, 80, 40, 20});
    view.installed(rcx::RobotModel::Tobo1);
    QCOMPARE(view.calibration(), (rcx::Calibration{50, 90, 40, 20}));
}

void TstRobotPathWindow::settingsKeepChoiceAndCalibration()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("velt.conf"));
    {
        QSettings settings(file, QSettings::IniFormat);
        windows_->FormVelt->keepSettingsIn(&settings);
        trigger("RobotPathTobo2");
        windows_->FormVelt->robotPath().calibrationKnown({48, 92, 30, 27});
    }
    windows_ = CreateWindows();
    QSettings settings(file, QSettings::IniFormat);
    windows_->FormVelt->keepSettingsIn(&settings);
    QCOMPARE(windows_->FormVelt->robotPath().robot(), rcx::RobotModel::Tobo2);
    QVERIFY(child<QAction>("RobotPathTobo2")->isChecked());
    QCOMPARE(windows_->FormVelt->robotPath().calibration(), (rcx::Calibration{48, 92, 30, 27}));
    // The robot path follows the kept calibration: 300 impulses for 100 cm are 93.75 cm.
    windows_->FormVelt->show();
    test(QStringLiteral("FORWARD 100 *"));
    QVERIFY2(child<QLabel>("RobotPathMessage")
                 ->text()
                 .startsWith(
                     QStringLiteral("FORWARD 100: with the calibration 30 for 10 cm, Tobo 2 drives 93.8 cm")),
             qPrintable(child<QLabel>("RobotPathMessage")->text()));
    // The sentence says which values it took, and that no brick told them this time.
    QVERIFY2(child<QLabel>("RobotPathMessage")
                 ->text()
                 .endsWith(QStringLiteral(" (values 30 and 27 kept from an earlier session)")),
             qPrintable(child<QLabel>("RobotPathMessage")->text()));
}

void TstRobotPathWindow::theSentenceNamesItsCalibration_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("clause");

    QTest::newRow("no brick seen") << ""
                                   << " (values 32 and 25 as an install sets them)";
    QTest::newRow("an install") << "install"
                                << " (values 32 and 25 set by the install)";
    QTest::newRow("read from a brick") << "read"
                                       << " (values 40 and 20 read from the brick)";
    QTest::newRow("written to a brick") << "written"
                                        << " (values 41 and 21 written to the brick)";
}

void TstRobotPathWindow::theSentenceNamesItsCalibration()
{
    QFETCH(QString, how);
    QFETCH(QString, clause);
    RobotPathView &view = windows_->FormVelt->robotPath();
    trigger("RobotPathTobo2");
    if (how == "install")
        view.installed(rcx::RobotModel::Tobo2);
    else if (how == "read")
        view.calibrationKnown({50, 90, 40, 20}, rcx::CalibrationSource::ReadFromBrick);
    else if (how == "written")
        view.calibrationKnown({50, 90, 41, 21}, rcx::CalibrationSource::WrittenToBrick);
    test(QStringLiteral("REPEAT 36 [ FORWARD 5 RIGHT 10 ] *"));
    auto *label = child<QLabel>("RobotPathMessage");
    QVERIFY2(label->text().endsWith(clause), qPrintable(label->text()));

    // Cut off at the window's width, it is read whole in its tooltip, by a screen reader, or by a
    // click on it, which shows it in a popup: the status bar stays one line high, below the
    // buttons.
    QCOMPARE(label->toolTip().section(u'\n', 0, 0), label->text());
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) > label->width());
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());
    auto *bar = windows_->FormVelt->statusBar();
    const int barHeight = bar->height();
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    const QLabel *popup = static_cast<RobotPathMessage *>(label)->popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->text(), label->text());
    QVERIFY(popup->height() > popup->fontMetrics().height() * 2);
    QTest::qWait(50);
    QCOMPARE(bar->height(), barHeight);
    QVERIFY(!label->wordWrap());
    for (const char *button : {"Button1", "Button2"}) {
        const QWidget *shown = windows_->FormVelt->findChild<QWidget *>(button);
        QVERIFY(shown->mapTo(windows_->FormVelt.get(), QPoint(0, shown->height())).y() <= bar->y());
        QVERIFY(!popup->geometry().intersects(QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size())));
    }
    // The next Test's sentence takes the popup of the old one away.
    test(QStringLiteral("FORWARD 10 *"));
    QVERIFY(!popup->isVisible());
}

void TstRobotPathWindow::installAndParametersOnTheBrickReachTheRobotPath()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    VirtualBrickProcess brick(QDir(folder.path()).filePath(QStringLiteral("brick")));
    QVERIFY(brick.start({QStringLiteral("--speed"), QStringLiteral("0")}));
    brick.pointPortsHere();

    trigger("Hauptprogramm2");
    QCOMPARE(windows_->FormVelt->robotPath().robot(), rcx::RobotModel::Tobo2);

    DialogAnswerer answerer;
    answerer.queue([](QWidget *dialog) {
        auto *parameters = qobject_cast<rcx::TFormResetTobo1 *>(dialog);
        QVERIFY(parameters);
        // The brick's values, read when the dialog opened.
        QCOMPARE(parameters->Edit7->text(), QStringLiteral("32"));
        parameters->Edit1->setText(QStringLiteral("55"));
        parameters->Edit3->setText(QStringLiteral("35"));
        parameters->Button1->click();
    });
    trigger("Parameter1");
    QVERIFY(answerer.allAnswered());
    QCOMPARE(windows_->FormVelt->robotPath().calibration(), (rcx::Calibration{55, 90, 35, 25}));
}

// A brick found on weak batteries: Tobo 1's robot path drives short, and says why.
void TstRobotPathWindow::theBrickReportsItsBattery()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    VirtualBrickProcess brick(QDir(folder.path()).filePath(QStringLiteral("brick")));
    QVERIFY(brick.start({QStringLiteral("--speed"), QStringLiteral("0"), QStringLiteral("--battery"),
                         QStringLiteral("7000")}));
    brick.pointPortsHere();

    trigger("Hauptprogramm1");
    QCOMPARE(windows_->FormVelt->robotPath().robot(), rcx::RobotModel::Tobo1);
    test(QStringLiteral("REPEAT 4 [ FORWARD 50 RIGHT 90 ] *"));
    QCOMPARE(child<QLabel>("RobotPathMessage")->text(),
             QStringLiteral(
                 "FORWARD 50 (4 runs, 42.7 cm off in all): on a battery of 7.0 V the motors run slower, "
                 "Tobo 1 drives 39.3 cm a time. Tobo 1 ends 42.2 cm from the preview's end, facing 76.9 "
                 "degrees further left, about 14 s on the robot. "
                 "(values 50 and 90 set by the install)"));
}

// 125 million moves: the robot path's progress as the preview's drawing shows its, and Escape
// ends it with a sentence that says so.
void TstRobotPathWindow::longRobotPathShowsProgressAndStopsOnEscape()
{
    trigger("RobotPathTobo1");
    CommandList list;
    Checker checker(list);
    QCOMPARE(
        TestProgram(checker, QStringLiteral("REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ FORWARD 1 RIGHT 1 ] ] ] *")),
        TestResult::Passed);
    RobotPathView &view = windows_->FormVelt->robotPath();
    view.draw(list);
    auto *message = child<QLabel>("RobotPathMessage");
    static const QRegularExpression progress(
        QStringLiteral("^Tobo 1's path: [0-9,]+ of 125,000,000 moves\\. Escape stops\\.$"));
    QTRY_VERIFY2(progress.match(message->text()).hasMatch()
                     && !message->text().startsWith(QLatin1String("Tobo 1's path: 0 ")),
                 qPrintable(message->text()));
    QVERIFY(view.drawing());
    QTest::keyClick(windows_->FormVelt.get(), Qt::Key_Escape);
    QVERIFY(!view.drawing());
    QCOMPARE(message->text(), QStringLiteral("Robot path stopped."));
    // Another Escape leaves the sentence.
    QTest::keyClick(windows_->FormVelt.get(), Qt::Key_Escape);
    QCOMPARE(message->text(), QStringLiteral("Robot path stopped."));
}

int main(int argc, char **argv)
{
    VeltApplication app(argc, argv);
    TstRobotPathWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_robot_path_window.moc"
