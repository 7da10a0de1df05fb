// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELT_Tobo1.h"
#include "course_file.h"
#include "course_picture.h"
#include "course_view.h"
#include "dialog_answerer.h"
#include "floor_mat.h"
#include "robot_path_view.h"
#include "start_up.h"
#include "surface.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

#include <cmath>

// The course on the real main window: Course > Open course (Close course, an error box for a bad
// one), the course on the preview under the path, Test's sentence of the targets and the wall and
// the command a click on it selects, the robot's path deciding when a robot is chosen, and
// File > Print floor mat to a PDF printer.

using namespace velt;

namespace {

const QByteArray Classroom = "floor 300 200\nstart 50 40 0\ntarget ALPHA 90 80 10\nwall 200 0 200 100\n";
const QString ThroughTheWall = QStringLiteral("FORWARD 40 RIGHT 90 FORWARD 40 MISSION ALPHA\n"
                                              "RIGHT 90 FORWARD 20 LEFT 90\nFORWARD 150 *");

std::optional<Course> ParseCourseText(const QByteArray &text)
{
    auto read = ParseCourse(QString::fromLatin1(text));
    return std::holds_alternative<Course>(read) ? std::optional(std::get<Course>(read)) : std::nullopt;
}

}  // namespace

class TstCourseWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void courseUnderThePathAndItsSentence();
    void theRobotsPathDecides();
    void drivesUntilTouchMeetTheCourse();
    void closedCourseLeavesThePicture();
    void badCourseIsToldWithItsLine_data();
    void badCourseIsToldWithItsLine();
    void floorMatPrinted_data();
    void floorMatPrinted();
    void courseMadeWithTheMouse();
    void floorMatOfTooManySheetsRefused();
    void courseDialogsStartWhereProgramsAre();

private:
    template <class T>
    T *child(const char *name) const
    {
        return windows_->FormVelt->findChild<T *>(QString::fromLatin1(name));
    }
    QString courseFile(const QByteArray &text) const
    {
        QString path = dir_.filePath(QStringLiteral("task.VCOURSE"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return {};
        return path;
    }
    // Test, and the course's sentence once the check is done.
    QString test(const QString &program) const
    {
        child<QPlainTextEdit>("Memo1")->setPlainText(program);
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        const QLabel *message = child<QLabel>("CourseMessage1");
        if (!QTest::qWaitFor([&] { return !message->text().isEmpty(); }))
            return QStringLiteral("no sentence");
        return message->text();
    }
    // The colour of the picture at a floor point, seen from the course's start facing north.
    QColor colourAt(double east, double north) const
    {
        const Surface &surface = windows_->FormVelt->surface();
        const double pixels = PixelsPerCentimetre(surface);
        return surface.image().pixelColor(int(surface.StartX() + east * pixels),
                                          int(surface.StartY() - north * pixels));
    }

    std::unique_ptr<VeltWindows> windows_;
    QTemporaryDir dir_;
};

void TstCourseWindow::init()
{
    windows_ = CreateWindows();
    windows_->FormVelt->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows_->FormVelt.get()));
}

void TstCourseWindow::cleanup()
{
    windows_.reset();
}

void TstCourseWindow::courseUnderThePathAndItsSentence()
{
    QVERIFY(!child<QAction>("PrintFloorMat1")->isEnabled());
    QVERIFY(windows_->FormVelt->courseView().openCourse(courseFile(Classroom)));
    QVERIFY(child<QAction>("PrintFloorMat1")->isEnabled());
    // ALPHA is 40 cm east and 40 cm north of the start; north-west of its centre no path passes.
    QCOMPARE(colourAt(35, 45), QColor(0, 255, 0));
    QCOMPARE(test(ThroughTheWall),
             QStringLiteral("ALPHA reached; wall hit at 3:1 FORWARD 150 (click to select)"));
    QCOMPARE(colourAt(35, 45), QColor(0, 255, 0));

    QTest::mouseClick(child<QLabel>("CourseMessage1"), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>("Memo1")->textCursor().selectedText(), QStringLiteral("FORWARD 150"));
}

void TstCourseWindow::theRobotsPathDecides()
{
    // Tobo 2 turns 7.3 degrees for RIGHT 10: its MISSION lies 7.1 cm from the preview's.
    QVERIFY(windows_->FormVelt->courseView().openCourse(
        courseFile("floor 300 200\nstart 50 20 0\ntarget ALPHA 76 168 3\n")));
    const QString program = QStringLiteral("RIGHT 10 FORWARD 150 MISSION ALPHA *");
    child<QAction>("RobotPathNone")->trigger();
    QCOMPARE(test(program), QStringLiteral("ALPHA reached; no wall hit"));
    child<QAction>("RobotPathTobo2")->trigger();
    QCOMPARE(test(program), QStringLiteral("ALPHA missed by 4.0 cm; no wall hit"));
}

// With the course open, Test's drives until touch end at its walls, where the bumper of the robot
// whose path is drawn meets them, and the course's sentence judges the target against the wall;
// once it is closed they run to their limits, dashed, and the status bar says that the floor
// decides.
void TstCourseWindow::drivesUntilTouchMeetTheCourse()
{
    QVERIFY(windows_->FormVelt->courseView().openCourse(
        courseFile("floor 300 200\nstart 50 40 0\ntarget ALPHA 239 169 10 touching\n"
                   "wall 0 180 300 180\nwall 250 0 250 200\n")));
    const QString program =
        QStringLiteral("/ level 3\nFORWARD UNTIL TOUCH RIGHT 90 FORWARD UNTIL TOUCH MISSION ALPHA *");
    const Surface &surface = windows_->FormVelt->surface();
    // Where Test's turtle ended, in cm east and north of the start.
    const auto ended = [&] {
        const double pixels = PixelsPerCentimetre(surface);
        return QPointF((surface.turtle().PosX - surface.StartX()) / pixels,
                       (surface.StartY() - surface.turtle().PosY) / pixels);
    };
    const auto near = [](QPointF a, QPointF b, double cm) {
        return std::hypot(a.x() - b.x(), a.y() - b.y()) <= cm;
    };
    for (const auto &[choice, reach] : {std::pair{"RobotPathNone", 14.0}, std::pair{"RobotPathTobo1", 14.0},
                                        std::pair{"RobotPathTobo2", 8.0}}) {
        child<QAction>(choice)->trigger();
        QCOMPARE(test(program), QStringLiteral("ALPHA reached; no wall hit"));
        const double pixel = 1 / PixelsPerCentimetre(surface);
        QVERIFY2(near(ended(), QPointF(200 - reach, 140 - reach), 2 * pixel), choice);
        QVERIFY(windows_->FormVelt->statusBar()->currentMessage().isEmpty());
    }
    // The same program measured: beside ALPHA with the bumper free.
    QCOMPARE(
        test(QStringLiteral("FORWARD 126 RIGHT 90 FORWARD 182 MISSION ALPHA *")),
        QStringLiteral("ALPHA missed: no MISSION ALPHA ran with the bumper against a wall; no wall hit"));

    windows_->FormVelt->courseView().closeCourse();
    child<QAction>("RobotPathNone")->trigger();
    child<QPlainTextEdit>("Memo1")->setPlainText(program);
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    QVERIFY(
        QTest::qWaitFor([&] { return near(ended(), QPointF(300, 300), 2 / PixelsPerCentimetre(surface)); }));
    QVERIFY2(windows_->FormVelt->statusBar()->currentMessage().contains(
                 QLatin1String("how far the robot really drives depends on what it meets on the floor")),
             qPrintable(windows_->FormVelt->statusBar()->currentMessage()));
}

void TstCourseWindow::closedCourseLeavesThePicture()
{
    QVERIFY(windows_->FormVelt->courseView().openCourse(courseFile(Classroom)));
    test(ThroughTheWall);
    child<QAction>("CloseCourse1")->trigger();
    QVERIFY(!windows_->FormVelt->courseView().course());
    QCOMPARE(child<QLabel>("CourseMessage1")->text(), QString());
    QCOMPARE(colourAt(35, 45), QColor(255, 255, 255));
    QVERIFY(!child<QAction>("PrintFloorMat1")->isEnabled());
}

void TstCourseWindow::badCourseIsToldWithItsLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("the start off the floor") << QByteArray("floor 300 200\nstart 400 40 0\n");
    // What the file holds is shown as it stands, never taken for HTML.
    QTest::newRow("a word that looks like HTML") << QByteArray("floor 300 200\nstart 40 40 0\n<i>box 1 2\n");
}

void TstCourseWindow::badCourseIsToldWithItsLine()
{
    QFETCH(QByteArray, text);
    QString informative;
    DialogAnswerer answers;
    answers.on<QMessageBox>([&](QMessageBox *box) {
        informative = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    const QString path = courseFile(text);
    QVERIFY(!windows_->FormVelt->courseView().openCourse(path));
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.seenNames(), QStringList{"CourseError"});
    QVERIFY2(answers.seen().first().detail.isEmpty(), "the error is the box's own text");
    QString error;
    QVERIFY(!ReadCourseFile(path, &error));
    // The file's line and the caret under its fault, as veltc prints them.
    QCOMPARE(QTextDocumentFragment::fromHtml(informative).toPlainText() + u'\n', error);
    QVERIFY(!windows_->FormVelt->courseView().course());
}

void TstCourseWindow::floorMatPrinted_data()
{
    QTest::addColumn<QString>("button");  // in the question that tells the sheets
    QTest::addColumn<QString>("pages");   // pdfinfo's count, empty: nothing printed
    QTest::addColumn<QString>("paper");
    // As veltc mat on A4: 8 rows of 17 sheets.
    QTest::newRow("the sheets of A4") << "PrintTiled"
                                      << "136"
                                      << "(A4)";
    QTest::newRow("on A3") << "PrintA3"
                           << QString::number(
                                  PlanMat(*ParseCourseText(Classroom), QPageSize(QPageSize::A3)).pages())
                           << "(A3)";
    QTest::newRow("one sheet of the floor's size") << "PrintSingle"
                                                   << "1"
                                                   << "8504 x 5669 pts";
    QTest::newRow("cancelled") << "Cancel" << QString() << QString();
}

// Before the printer takes 136 sheets, the pupil is told so and chooses: those, A3, one sheet of
// the floor's size, or nothing.
void TstCourseWindow::floorMatPrinted()
{
    QFETCH(QString, button);
    QFETCH(QString, pages);
    QFETCH(QString, paper);
    QVERIFY(windows_->FormVelt->courseView().openCourse(courseFile(Classroom)));
    QPrinter &printer = windows_->FormVelt->courseView().printer();
    const QString pdf = dir_.filePath(QStringLiteral("mat.pdf"));
    QFile::remove(pdf);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    DialogAnswerer answers;
    answers.on<QPrintDialog>([](QPrintDialog *dialog) { dialog->accept(); });
    answers.on<QMessageBox>([&button](QMessageBox *box) {
        QCOMPARE(box->objectName(), QStringLiteral("FloorMatSheets"));
        QCOMPARE(box->text(), QStringLiteral("Sheets of A4 for the floor mat at 1:1: 136 (8 x 17)."));
        if (button == QLatin1String("Cancel"))
            box->button(QMessageBox::Cancel)->click();
        else
            box->findChild<QPushButton *>(button)->click();
    });
    child<QAction>("PrintFloorMat1")->trigger();
    QVERIFY(answers.allAnswered());
    if (pages.isEmpty()) {
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(pdfinfo.waitForFinished(60000));
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\\n").arg(pages))), qPrintable(info));
    QVERIFY2(info.contains(paper), qPrintable(info));
}

void TstCourseWindow::courseMadeWithTheMouse()
{
    child<QAction>("NewCourse1")->trigger();
    QVERIFY(windows_->FormVelt->courseView().course());
    const Surface &surface = windows_->FormVelt->surface();
    const QPoint start(surface.StartX(), surface.StartY());
    // 22 pixels a dm at the start-up zoom; the new course's start is (150, 100), facing north.
    auto *image = child<QWidget>("Image1");
    child<QAction>("PlaceTargetBETA")->trigger();
    QTest::mouseClick(image, Qt::LeftButton, {}, start + QPoint(44, -22));
    child<QAction>("PlaceWall")->trigger();
    QTest::mouseClick(image, Qt::LeftButton, {}, start + QPoint(-22, -44));
    QCOMPARE(child<QLabel>("CourseMessage1")->text(), QStringLiteral("Click where the wall ends."));
    QTest::mouseClick(image, Qt::LeftButton, {}, start + QPoint(22, -44));
    QCOMPARE(
        CourseText(*windows_->FormVelt->courseView().course()),
        QStringLiteral("floor 300 200\nstart 150 100 0\ntarget BETA 170 110 10\nwall 140 120 160 120\n"));
    // Drawn at once, and the picture's start point stayed.
    QCOMPARE(surface.StartX(), start.x());
    QCOMPARE(colourAt(20, 15), QColor(255, 0, 255));

    // Off the floor: told, nothing placed.
    child<QAction>("PlaceCourseStart")->trigger();
    QTest::mouseClick(image, Qt::LeftButton, {}, start + QPoint(-22 * 16, 0));
    QCOMPARE(child<QLabel>("CourseMessage1")->text(),
             QStringLiteral("The start is off the floor (300 x 200 cm)"));
    QCOMPARE(windows_->FormVelt->courseView().course()->start.at, (FloorPoint{150, 100}));

    const QString path = dir_.filePath(QStringLiteral("made.VCOURSE"));
    QVERIFY(windows_->FormVelt->courseView().saveCourseAs(path));
    QString error;
    QCOMPARE(ReadCourseFile(path, &error), windows_->FormVelt->courseView().course());

    // Back to moving the picture's start point.
    child<QAction>("PlacePictureStart")->trigger();
    QTest::mouseClick(image, Qt::LeftButton, {}, start + QPoint(22, 0));
    QCOMPARE(surface.StartX(), start.x() + 22);
}

void TstCourseWindow::floorMatOfTooManySheetsRefused()
{
    QVERIFY(windows_->FormVelt->courseView().openCourse(courseFile("floor 452 505\nstart 0 0 0\n")));
    QPrinter &printer = windows_->FormVelt->courseView().printer();
    const QString pdf = dir_.filePath(QStringLiteral("large.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    DialogAnswerer answers;
    answers.on<QPrintDialog>([](QPrintDialog *dialog) { dialog->accept(); });
    answers.answerBox();
    child<QAction>("PrintFloorMat1")->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.boxTexts(),
             QStringList{"The mat would take 520 sheets of A4, more than 500: check the floor's "
                         "size, or print it on one page of the floor's size (a plotter)"});
    QVERIFY(!QFile::exists(pdf));
}

// Before any course was opened or saved, its dialogs start where the program file dialogs do (the
// pupils' folder), not in the folder VELT was started from; then where the last course was.
void TstCourseWindow::courseDialogsStartWhereProgramsAre()
{
    QStringList started;
    const DialogAnswerer::Answer noteWhereItStarts = DialogAnswerer::noteFolder(&started);
    DialogAnswerer answers;
    answers.queue(noteWhereItStarts);
    answers.queue(noteWhereItStarts);
    child<QAction>("OpenCourse1")->trigger();
    child<QAction>("NewCourse1")->trigger();
    child<QAction>("SaveCourse1")->trigger();
    QVERIFY(answers.allAnswered());
    const QString pupils = windows_->FormVelt->files().folders().pupilsFolder();
    QCOMPARE(started, (QStringList{pupils, pupils}));
    QVERIFY(QDir::currentPath() != pupils);

    QVERIFY(windows_->FormVelt->courseView().openCourse(courseFile(Classroom)));
    answers.queue(noteWhereItStarts);
    child<QAction>("SaveCourse1")->trigger();
    QCOMPARE(started.last(), QFileInfo(dir_.path()).absoluteFilePath());
}

QTEST_MAIN(TstCourseWindow)
#include "tst_course_window.moc"
