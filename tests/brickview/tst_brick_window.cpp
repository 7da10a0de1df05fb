// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_on_pty.h"
#include "dialog_answerer.h"

#include "brick_face.h"
#include "brick_window.h"
#include "course_file.h"
#include "field_view.h"
#include "installed_robot.h"
#include "sent_pieces_view.h"
#include "view_clock.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace velt;

namespace {

const QString Square =
    QStringLiteral("FORWARD 40 RIGHT 90 FORWARD 40 RIGHT 90 FORWARD 40 RIGHT 90 FORWARD 40 *");

// Runs the window's clock frame by frame (of wall milliseconds) until the brick's program has
// ended, or at most maxFrames.
int runUntilIdle(BrickWindow &window, brick::Brick &brick, double frame, int maxFrames)
{
    int frames = 0;
    while (frames < maxFrames && (frames == 0 || brick.isBusy())) {
        window.clock().elapse(frame);
        ++frames;
    }
    return frames;
}

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

QPointF position(const brick::Pose &pose)
{
    return {pose.x, pose.y};
}

// The trace's path from point first on, as the field draws it: a turn on the spot adds no point.
QList<QPointF> drawnPositions(const brick::Trace &trace, qsizetype first)
{
    QList<QPointF> points;
    for (qsizetype i = first; i < trace.path().size(); ++i) {
        const QPointF p = position(trace.path()[i].pose);
        if (points.isEmpty() || points.last() != p)
            points << p;
    }
    return points;
}

}  // namespace

class TestBrickWindow : public QObject {
    Q_OBJECT
private slots:
    void runAfterDownloadDrivesThePath();
    void sentPiecesShowTheirDisassembly();
    void keepsUpWithTenTimes_data();
    void keepsUpWithTenTimes();
    void slowerRobotFallsShortOfThePreview();
    void backToStart();
    void penDrawsOnTheFloorOnlyWhereDown();
    void stoppedByACourseWall();
    void settingsDialogButtons();
    void robotBuiltAsAModel();
    void robotFollowsTheMainProgramInstalled();
    void faceShowsButtonsAndMotors();
    void droppedProgramIsCompared_data();
    void droppedProgramIsCompared();
};

void TestBrickWindow::runAfterDownloadDrivesThePath()
{
    BrickOnPty served;
    BrickWindow window(served.brick);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(served.installAndDownload(rcx::RobotModel::Tobo1, Square));

    // The transfers were each answered with a sound.
    window.refresh();
    QVERIFY(window.face()->isSounding());
    QVERIFY(window.face()->findChild<QLabel *>("BeepLabel")->text().contains("sweep up"));

    QCOMPARE(window.field()->robotPose().position, QPointF(0, 0));
    QCOMPARE(window.field()->drivenPath().size(), 1);

    QTest::mouseClick(window.findChild<QPushButton *>("RunButton"), Qt::LeftButton);
    QVERIFY(served.brick.firmware().isRunning());
    QCOMPARE(window.face()->findChild<QLabel *>("TaskLabel")->text(), QString("task 0 running"));

    // One second of the brick's time: the first side is driven halfway (10 cm take 0.5 s).
    for (int i = 0; i < 10; ++i)
        window.clock().elapse(100);
    QVERIFY(window.face()->findChild<QLabel *>("TaskLabel")->text().contains("task 1"));
    const QPointF halfway = window.field()->robotPose().position;
    QVERIFY2(halfway.y() > 10 && halfway.y() < 30 && std::abs(halfway.x()) < 0.01,
             qPrintable(QStringLiteral("%1, %2").arg(halfway.x()).arg(halfway.y())));
    QCOMPARE(window.field()->robotPose().position, position(served.brick.robot().pose()));
    QVERIFY(window.face()->findChild<QLabel *>("MotorA")->text().contains("on"));

    runUntilIdle(window, served.brick, 100, 400);
    QVERIFY(!served.brick.isBusy());
    // The square was driven: the corners are on the drawn path and the robot is home again.
    const QList<QPointF> &path = window.field()->drivenPath();
    for (QPointF corner : {QPointF(0, 40), QPointF(40, 40), QPointF(40, 0)}) {
        const bool reached =
            std::any_of(path.begin(), path.end(), [&](QPointF p) { return distance(p, corner) < 0.5; });
        QVERIFY2(reached, qPrintable(QStringLiteral("corner %1, %2").arg(corner.x()).arg(corner.y())));
    }
    QVERIFY(distance(window.field()->robotPose().position, QPointF(0, 0)) < 0.5);
    QCOMPARE(window.face()->findChild<QLabel *>("TaskLabel")->text(), QString("no program running"));
}

void TestBrickWindow::sentPiecesShowTheirDisassembly()
{
    BrickOnPty served;
    const qint64 before = served.brick.now();
    QVERIFY(served.installAndDownload(rcx::RobotModel::Tobo2, Square, 2));
    BrickWindow window(served.brick);
    // The window came after the download: what it found has no known arrival. A second
    // download while it is open arrives at a time on the brick's clock.
    window.clock().elapse(1234);
    QVERIFY(served.installAndDownload(rcx::RobotModel::Tobo2, "FORWARD 10 *", 2));
    window.refresh();

    const QList<SentPiece> &pieces = window.sentLog().pieces();
    QStringList names;
    for (const SentPiece &p : pieces) {
        QCOMPARE(p.slot, 2);
        QCOMPARE(p.code, *served.brick.firmware().piece(2, p.kind, p.number));
        QVERIFY(p.arrived);
        QVERIFY(*p.arrived >= before + 1234);
        names << p.name();
    }
    QCOMPARE(names, QStringList({"task 0", "subroutine 0", "subroutine 1", "subroutine 2", "subroutine 4",
                                 "task 1"}));

    QTreeWidget *tree = window.sentPieces()->tree();
    QCOMPARE(tree->topLevelItem(2)->childCount(), 6);
    QCOMPARE(tree->topLevelItem(0)->text(1), QString("empty"));
    QTreeWidgetItem *task1 = tree->topLevelItem(2)->child(5);
    QCOMPARE(task1->text(0), QString("task 1"));
    QCOMPARE(task1->text(1), QString::number(pieces.last().code.size()));
    // The piece sent last is shown at once; another is shown when selected.
    QCOMPARE(tree->currentItem(), task1);
    tree->setCurrentItem(tree->topLevelItem(2)->child(1));
    QVERIFY(window.sentPieces()->disassembly()->toPlainText().startsWith("Slot 3, subroutine 0"));
    tree->setCurrentItem(task1);
    const QString shown = window.sentPieces()->disassembly()->toPlainText();
    QVERIFY(shown.startsWith(QStringLiteral("Slot 3, task 1: %1 bytes").arg(pieces.last().code.size())));
    for (const QString &line : rcx::disassemble(pieces.last().code))
        QVERIFY(shown.contains(line));
}

void TestBrickWindow::keepsUpWithTenTimes_data()
{
    QTest::addColumn<double>("frame");
    QTest::newRow("60 frames a second") << 1000.0 / 60;
    QTest::newRow("a slow machine's 45 ms frames") << 45.0;
    QTest::newRow("uneven 7.3 ms frames") << 7.3;
}

void TestBrickWindow::keepsUpWithTenTimes()
{
    QFETCH(double, frame);
    BrickOnPty served;
    // 140 s on the brick: 40 sides of 50 cm (2.5 s each) with their turns (0.9 s), and ten
    // turns of 36 degrees (0.36 s).
    QVERIFY(served.installAndDownload(rcx::RobotModel::Tobo1,
                                      "REPEAT 10 [ REPEAT 4 [ FORWARD 50 RIGHT 90 ] LEFT 36 ] *"));
    BrickWindow window(served.brick);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction *>("Speed10x")->trigger();
    QCOMPARE(window.clock().speed(), 10);

    const qint64 brickStart = served.brick.now();
    const qint64 accountedStart = window.clock().accountedMilliseconds();
    // The window opened after the download: its path starts at the trace's last point.
    const qsizetype pathStart = served.brick.trace().path().size() - 1;
    served.brick.pressRun();
    int frames = 0;
    do {
        window.clock().elapse(frame);
        ++frames;
        const qint64 ran = served.brick.now() - brickStart;
        QCOMPARE(ran, window.clock().accountedMilliseconds() - accountedStart);
        // Ten brick milliseconds for every wall millisecond, to the millisecond.
        QVERIFY(std::abs(double(ran) - frames * frame * 10) < 1);
        // The field shows the robot where the brick has it now, and every point it passed.
        QCOMPARE(window.field()->robotPose().position, position(served.brick.robot().pose()));
        QCOMPARE(window.field()->drivenPath(), drawnPositions(served.brick.trace(), pathStart));
    } while (served.brick.isBusy() && frames < 100000);
    QVERIFY(!served.brick.isBusy());
    QVERIFY(served.brick.now() - brickStart > 139600);
    QCOMPARE(window.field()->drivenPath().last(), position(served.brick.trace().path().last().pose));
}

void TestBrickWindow::slowerRobotFallsShortOfThePreview()
{
    BrickOnPty served;
    QVERIFY(served.installAndDownload(rcx::RobotModel::Tobo1, "FORWARD 40 *"));
    BrickWindow window(served.brick);

    // The pupil makes the robot half as fast through the settings dialog.
    DialogAnswerer answers;
    answers.on<QDialog>([](QDialog *dialog) {
        dialog->findChild<QSpinBox *>("TenCentimetreTime")->setValue(100);
        dialog->accept();
    });
    window.RobotSettingsClick();
    QVERIFY(answers.allAnswered());
    QCOMPARE(window.calibration().tenCentimetreTime, 100);
    QCOMPARE(served.brick.robot().settings().centimetresPerSecond(), 10.0);

    QTemporaryDir dir;
    const QString file = dir.filePath("forward.vlt");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("FORWARD 40 *\r\n");
    out.close();
    QVERIFY(window.openPreview(file));
    QCOMPARE(window.field()->previewPath().points, QList<QPointF>({{0, 0}, {0, 40}}));

    served.brick.pressRun();
    runUntilIdle(window, served.brick, 50, 2000);
    // The resident program still waits 2 s for 40 cm: the robot drives only 20.
    QVERIFY(distance(window.field()->robotPose().position, QPointF(0, 20)) < 0.3);
}

void TestBrickWindow::backToStart()
{
    BrickOnPty served;
    QVERIFY(served.installAndDownload(rcx::RobotModel::Tobo1, Square));
    BrickWindow window(served.brick);
    served.brick.pressRun();
    for (int i = 0; i < 50; ++i)
        window.clock().elapse(100);
    QVERIFY(window.field()->drivenPath().size() > 2);
    QVERIFY(served.brick.firmware().isRunning());
    const qint16 calibration = served.brick.firmware().variable(2);

    window.findChild<QAction *>("BackToStartAction")->trigger();
    QVERIFY(!served.brick.firmware().isRunning());
    QVERIFY(!served.brick.robot().isMoving());
    QCOMPARE(window.field()->robotPose().position, QPointF(0, 0));
    QCOMPARE(window.field()->robotPose().heading, 0.0);
    QCOMPARE(window.field()->drivenPath(), QList<QPointF>({{0, 0}}));
    QCOMPARE(served.brick.firmware().variable(2), calibration);
    QVERIFY(served.brick.firmware().piece(0, brick::PieceKind::Task, 1));

    // Run again: the new path starts at the start.
    served.brick.pressRun();
    for (int i = 0; i < 10; ++i)
        window.clock().elapse(100);
    QCOMPARE(window.field()->drivenPath().first(), QPointF(0, 0));
    QVERIFY(window.field()->robotPose().position.y() > 5);
}

// A program with the pen, downloaded over the pty with VELT's own link and run: motor B lifts and
// lowers the pen, the face says so, and the floor shows the path only where the pen was down.
void TestBrickWindow::penDrawsOnTheFloorOnlyWhereDown()
{
    BrickOnPty served;
    QVERIFY(served.installAndDownload(
        rcx::RobotModel::Tobo1,
        "/ level 2\nFORWARD 20 PENUP RIGHT 90 FORWARD 20 PENDOWN RIGHT 90 FORWARD 20 PENUP *"));
    BrickWindow window(served.brick);
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *penLabel = window.face()->findChild<QLabel *>("PenLabel");
    QVERIFY(penLabel);
    QVERIFY(penLabel->text().contains("down"));

    served.brick.pressRun();
    QStringList shown;
    for (int frames = 0; frames < 4000 && (frames == 0 || served.brick.isBusy()); ++frames) {
        window.clock().elapse(20);
        if (shown.isEmpty() || shown.last() != penLabel->text())
            shown << penLabel->text();
    }
    QVERIFY(!served.brick.isBusy());
    QVERIFY2(shown.contains("<b>lifting</b>") && shown.contains("<b>lowering</b>"),
             qPrintable(shown.join(", ")));
    QCOMPARE(shown.last(), QString("<b>up</b>"));
    QVERIFY(!window.field()->penDown());

    // The points the robot drove to, and whether the pen drew on the way to each.
    const QList<QPointF> &path = window.field()->drivenPath();
    const QList<bool> &down = window.field()->drivenPenDown();
    QCOMPARE(down.size(), path.size());
    auto drewTo = [&](QPointF corner) {
        for (qsizetype i = 1; i < path.size(); ++i) {
            if (distance(path[i], corner) < 0.5 && path[i - 1] != path[i])
                return std::optional<bool>(down[i]);
        }
        return std::optional<bool>();
    };
    QCOMPARE(drewTo(QPointF(0, 20)), std::optional<bool>(true));
    QCOMPARE(drewTo(QPointF(20, 20)), std::optional<bool>(false));
    QCOMPARE(drewTo(QPointF(20, 0)), std::optional<bool>(true));

    // On the floor: the path's colour half way along the sides drawn, none along the side driven
    // with the pen up.
    window.field()->showFloorRect(QRectF(-10, -10, 40, 40));
    const QImage floor = window.field()->grab().toImage();
    auto inked = [&](QPointF floorPoint) {
        const QColor c =
            floor.pixelColor((window.field()->toWidget(floorPoint) * floor.devicePixelRatio()).toPoint());
        return c.red() > 180 && c.green() < 140 && c.blue() < 110;
    };
    QVERIFY(inked(QPointF(0, 10)));
    QVERIFY(inked(QPointF(20, 10)));
    QVERIFY(!inked(QPointF(10, 20)));
    QVERIFY(!inked(QPointF(15, 20)));

    // Back to start: the robot as it stood at the start, its pen down.
    window.backToStart();
    QVERIFY(served.brick.robot().penDown());
    QCOMPARE(penLabel->text(), QString("<b>down</b>, drawing"));
}

void TestBrickWindow::stoppedByACourseWall()
{
    // The robot starts facing east, 30 cm before a wall across the floor: on the brick's floor,
    // whose north is the start's heading, the wall runs along y = 30.
    const auto course = ParseCourse(QStringLiteral("floor 300 200\nstart 100 40 90\nwall 130 0 130 200\n"));
    QVERIFY(std::holds_alternative<Course>(course));
    BrickOnPty served;
    QVERIFY(served.installAndDownload(rcx::RobotModel::Tobo1, "FORWARD 60 RIGHT 90 FORWARD 20 *"));
    BrickWindow window(served.brick);
    window.setCourse(std::get<Course>(course));
    QCOMPARE(window.field()->course().walls.size(), std::size_t(1));
    const QLineF wall = window.field()->course().walls.front();
    QVERIFY(distance(wall.p1(), QPointF(40, 30)) < 1e-9 && distance(wall.p2(), QPointF(-160, 30)) < 1e-9);

    served.brick.pressRun();
    runUntilIdle(window, served.brick, 50, 2000);
    // It pushed against the wall for the rest of its 60 cm, turned there and drove on along it.
    QVERIFY(distance(window.field()->robotPose().position, QPointF(20, 29.95)) < 0.3);
    for (const QPointF &point : window.field()->drivenPath())
        QVERIFY2(point.y() < 30, qPrintable(QString::number(point.y())));
}

void TestBrickWindow::settingsDialogButtons()
{
    brick::Brick brick;
    brick.robot().place({30, 40, 90});
    BrickWindow window(brick);
    int seenTime = 0;
    DialogAnswerer answers;
    answers.on<QDialog>([&](QDialog *dialog) {
        auto *time = dialog->findChild<QSpinBox *>("QuarterTurnTime");
        time->setValue(120);
        dialog->findChild<QPushButton *>("Defaults")->click();
        seenTime = time->value();
        dialog->findChild<QPushButton *>("BackToStart")->click();
        time->setValue(200);
        dialog->reject();
    });
    window.RobotSettingsClick();
    QVERIFY(answers.allAnswered());
    QCOMPARE(seenTime, 90);
    // Back to start acts at once; Cancel keeps the speeds the robot had.
    QCOMPARE(window.field()->robotPose().position, QPointF(0, 0));
    QCOMPARE(brick.robot().pose().heading, 0.0);
    QCOMPARE(window.calibration(), RobotCalibration());
}

// The Robot menu builds the robot on the floor as either model's, and shows which one it is: none
// once the settings have changed it.
void TestBrickWindow::robotBuiltAsAModel()
{
    brick::Brick brick;
    BrickWindow window(brick);
    auto *tobo1 = window.findChild<QAction *>("RobotTobo1");
    auto *tobo2 = window.findChild<QAction *>("RobotTobo2");
    QVERIFY(tobo1 && tobo2);
    QVERIFY(tobo1->isChecked() && !tobo2->isChecked());

    tobo2->trigger();
    QVERIFY(brick.robot().settings() == robots::Tobo2Robot());
    QVERIFY(!tobo1->isChecked() && tobo2->isChecked());
    QCOMPARE(window.calibration().impulsesPerTenCentimetres, 32);

    RobotCalibration slower = window.calibration();
    slower.tenCentimetreTime *= 2;
    window.setCalibration(slower);
    QVERIFY(!tobo1->isChecked() && !tobo2->isChecked());

    QCOMPARE(window.face()->findChild<QLabel *>("RobotModelLabel")->text(),
             QString("built by settings of its own"));

    tobo1->trigger();
    QVERIFY(brick.robot().settings() == robots::Tobo1Robot());
    QVERIFY(tobo1->isChecked() && !tobo2->isChecked());
    QCOMPARE(window.face()->findChild<QLabel *>("RobotModelLabel")->text(), QString("Tobo 1's"));

    // Rebuilt from outside the window (the main program of the other model installed): the face
    // and the menu follow at the next frame.
    brick.robot().setSettings(robots::Tobo2Robot());
    window.clock().elapse(10);
    QVERIFY(!tobo1->isChecked() && tobo2->isChecked());
    QCOMPARE(window.face()->findChild<QLabel *>("RobotModelLabel")->text(), QString("Tobo 2's"));
}

// The robot follows the main program that lands: Tobo 2's install on Tobo 1's robot makes it Tobo
// 2's robot, on the brick's battery; a Download after it changes nothing; a robot of its own
// settings stays.
void TestBrickWindow::robotFollowsTheMainProgramInstalled()
{
    BrickOnPty served;
    InstalledRobot follower(served.brick);
    QCOMPARE(follower.follow(), std::nullopt);
    QVERIFY(served.installAndDownload(rcx::RobotModel::Tobo2, "FORWARD 10 *", 2));
    QCOMPARE(follower.follow(), std::optional(rcx::RobotModel::Tobo2));
    QVERIFY(served.brick.robot().settings() == robots::Tobo2Robot());
    QCOMPARE(ModelOfRobot(served.brick), std::optional(rcx::RobotModel::Tobo2));
    QCOMPARE(follower.follow(), std::nullopt);

    // A Download stores no main program: the robot the pupil chose in the Robot menu stays.
    served.brick.robot().setSettings(RobotOfModelOn(served.brick, rcx::RobotModel::Tobo1));
    QVERIFY(served.installAndDownload(rcx::RobotModel::Tobo2, "FORWARD 10 *", 2));
    QCOMPARE(follower.follow(), std::optional(rcx::RobotModel::Tobo2));
    served.brick.robot().setSettings(RobotOfModelOn(served.brick, rcx::RobotModel::Tobo1));
    QVERIFY(served.download("FORWARD 30 *", 2));
    QCOMPARE(follower.follow(), std::nullopt);
    QCOMPARE(ModelOfRobot(served.brick), std::optional(rcx::RobotModel::Tobo1));

    robots::WheelRobot own = robots::Tobo1Robot();
    robots::SetTenCentimetreTime(own, 60);
    served.brick.robot().setSettings(own);
    QVERIFY(served.installAndDownload(rcx::RobotModel::Tobo1, "FORWARD 10 *", 4));
    QCOMPARE(follower.follow(), std::nullopt);
    QVERIFY(served.brick.robot().settings() == own);

    // A brick whose memory came back holds its main programs: a follower made then follows them,
    // the selected slot's first.
    served.brick.robot().setSettings(robots::Tobo1Robot());
    QVERIFY(served.brick.execute(QByteArray::fromHex("9102")));
    InstalledRobot afterRestart(served.brick);
    QCOMPARE(afterRestart.follow(), std::optional(rcx::RobotModel::Tobo2));
}

void TestBrickWindow::faceShowsButtonsAndMotors()
{
    brick::Brick brick;
    BrickWindow window(brick);
    auto *face = window.face();
    auto *slot = face->findChild<QLabel *>("SlotLabel");
    QCOMPARE(slot->text(), QString("slot <b>1</b>"));
    QTest::mouseClick(face->findChild<QPushButton *>("PrgmButton"), Qt::LeftButton);
    QTest::mouseClick(face->findChild<QPushButton *>("PrgmButton"), Qt::LeftButton);
    QCOMPARE(brick.firmware().selectedSlot(), 2);
    QCOMPARE(slot->text(), QString("slot <b>3</b>"));

    // Motors set directly, as a direct command from the link would: C reverse at power 5.
    brick.firmware().setPower(rcx::output::C, 5);
    brick.firmware().setDirection(rcx::output::C);
    brick.firmware().setOutputs(rcx::output::C | rcx::output::On);
    brick.firmware().setVariable(7, 270);
    window.clock().elapse(10);
    const QString motorC = face->findChild<QLabel *>("MotorC")->text();
    QVERIFY2(motorC.contains("on") && motorC.contains("reverse") && motorC.contains("power 5"),
             qPrintable(motorC));
    QVERIFY(face->findChild<QLabel *>("MotorA")->text().startsWith("float"));
    auto *variables = face->findChild<QTableWidget *>("VariablesTable");
    QCOMPARE(variables->rowCount(), 9);
    QCOMPARE(variables->item(7, 1)->text(), QString("270"));
    QCOMPARE(variables->item(7, 2)->text(), QString("heading (degrees)"));

    QTest::mouseClick(face->findChild<QPushButton *>("OnOffButton"), Qt::LeftButton);
    QVERIFY(!brick.isOn());
    QCOMPARE(slot->text(), QString("the brick is off"));
    QTest::mouseClick(face->findChild<QPushButton *>("RunButton"), Qt::LeftButton);
    QVERIFY(!brick.firmware().isRunning());
}

void TestBrickWindow::droppedProgramIsCompared_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QList<QPointF>>("preview");
    QTest::addColumn<QString>("error");
    QTest::newRow("an L") << QByteArray("FORWARD 30 RIGHT 90 FORWARD 20 *\r\n")
                          << QList<QPointF>{{0, 0}, {0, 30}, {20, 30}} << QString();
    QTest::newRow("no closing star") << QByteArray("FORWARD 30\r\n") << QList<QPointF>{} << "prog.vlt:";
    QTest::newRow("a negative REPEAT keeps the part Test draws")
        << QByteArray("FORWARD 30 REPEAT -2 [ RIGHT 90 ] FORWARD 20 *") << QList<QPointF>{{0, 0}, {0, 30}}
        << "Number of REPEATs must be positive!";
}

void TestBrickWindow::droppedProgramIsCompared()
{
    QFETCH(QByteArray, program);
    QFETCH(QList<QPointF>, preview);
    QFETCH(QString, error);
    brick::Brick brick;
    BrickWindow window(brick);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir dir;
    const QString file = dir.filePath("prog.vlt");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(program);
    out.close();

    DialogAnswerer answers;
    if (!error.isEmpty())
        answers.answerBox();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // Qt hands a drop only to the widget that took the drag as it entered.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.field(), &enter);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.field(), &drop);
    QCoreApplication::processEvents();

    QCOMPARE(window.field()->previewPath().points, preview);
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unanswered(), QStringList());
    if (!error.isEmpty())
        QVERIFY2(answers.boxTexts().value(0).contains(error), qPrintable(answers.boxTexts().join('\n')));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestBrickWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_brick_window.moc"
