// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "path_fixture.h"
#include "picture_fit.h"
#include "pixels.h"
#include "robot_path_picture.h"
#include "robot_path_sink.h"
#include "veltc_process.h"

#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace velt;

// Each test runs veltc draw on a program file and compares the PNG, exit code and messages with
// what the same drawing classes give inside the test. A slot whose name ends in _data fills the
// rows for the slot of the same name, which Qt Test then calls once per row.
class TestVeltcDraw : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void picture_data();
    void picture();
    void fit_data();
    void fit();
    void errors_data();
    void errors();
    void failedWriteKeepsTheOldPicture_data();
    void failedWriteKeepsTheOldPicture();
    void folderWithoutTemporaryFiles();
    void boundedDrawing_data();
    void boundedDrawing();

private:
    VeltcRun veltc(const QStringList &args);
    QString writeProgram(const QString &name, const QByteArray &bytes);

    // One folder for nearly all tests, so files from an earlier row are still there in the next
    // one. Tests that read a picture back therefore use their own file names or delete the old
    // picture first.
    VeltcFolder dir;
};

void TestVeltcDraw::initTestCase()
{
    QVERIFY(dir.isValid());
}

QString TestVeltcDraw::writeProgram(const QString &name, const QByteArray &bytes)
{
    // An empty string means that the write failed; callers can test for it with isEmpty().
    return dir.write({{name, bytes}}) ? dir.filePath(name) : QString();
}

VeltcRun TestVeltcDraw::veltc(const QStringList &args)
{
    return dir.run(QStringList(QStringLiteral("draw")) + args);
}

// Each row gives its view twice: as options for veltc and as area, cells, gridItem and start for
// the Surface that draws the expected picture. The two must agree, or the comparison fails for a
// reason that has nothing to do with veltc.
void TestVeltcDraw::picture_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("gridItem");
    QTest::addColumn<QPoint>("start");  // (-1, -1): the default start point
    QTest::addColumn<int>("exitCode");

    // At start-up 10 cm are 22 pixels, so each side is 110 pixels: from (110, 132) to (110, 22),
    // (220, 22), (220, 132) and back.
    const QByteArray square =
        "FORWARD 50 RIGHT 90 FORWARD 50 RIGHT 90\r\nFORWARD 50 RIGHT 90 FORWARD 50 *\r\n";
    QTest::newRow("square at start-up")
        << square << QStringList() << QSize(228, 294) << 10 << 0 << QPoint(-1, -1) << 0;
    // An area 420 wide with 20 cells gives a grid step of 21 pixels; a cell is 1 m, so each
    // FORWARD 100 is 21 pixels long.
    QTest::newRow("zoomed, 1 m cells, moved start, larger area")
        << QByteArray("REPEAT 8 [ FORWARD 100 MISSION BETA RIGHT 135 ] *")
        << QStringList{"--cells", "20", "--grid", "100cm", "--start", "150,250", "--area", "420x500"}
        << QSize(420, 500) << 20 << 1 << QPoint(150, 250) << 0;
    // 228 / 5 gives cells of 45 pixels. 2000 cm are two cells of 10 m, so the line runs 90 pixels
    // east, from x = 110 to x = 200.
    QTest::newRow("10 m cells at 5 across")
        << QByteArray("DIRECTION E FORWARD 2000 *") << QStringList{"--cells", "5", "--grid", "10m"}
        << QSize(228, 294) << 5 << 2 << QPoint(-1, -1) << 0;
    // Each square ends facing as it began, so the pen-up part moves the next one 30 cm, or 66
    // pixels, to the east: the squares start at x = 110, 176 and 242.
    QTest::newRow("the pen up between squares") << QByteArray(
        "/ level 2\r\nREPEAT 3 [ REPEAT 4 [ FORWARD 20 RIGHT 90 ] PENUP RIGHT 90 FORWARD 30 LEFT 90 "
        "PENDOWN ] *\r\n") << QStringList() << QSize(228, 294)
                                                << 10 << 0 << QPoint(-1, -1) << 0;
    QTest::newRow("negative REPEAT: reported, the picture before it kept")
        << QByteArray("FORWARD 30 REPEAT -2 [ LEFT 5 ] FORWARD 10 *") << QStringList() << QSize(228, 294)
        << 10 << 0 << QPoint(-1, -1) << 1;
}

void TestVeltcDraw::picture()
{
    QFETCH(QByteArray, program);
    QFETCH(QStringList, options);
    QFETCH(QSize, area);
    QFETCH(int, cells);
    QFETCH(int, gridItem);
    QFETCH(QPoint, start);
    QFETCH(int, exitCode);
    const QString file = writeProgram(QStringLiteral("program.vlt"), program);
    QVERIFY(!file.isEmpty());
    const QString png = dir.filePath(QStringLiteral("out.png"));
    // Without this, a run that writes nothing could be compared with the picture of the row
    // before.
    QFile::remove(png);

    const VeltcRun run = veltc(QStringList{file, "-o", png} + options);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode != 0)
        QVERIFY(run.err.contains(QStringLiteral("Error : Number of REPEATs must be positive!")));

    // The picture Test leaves after the same zoom, grid and click.
    const auto list = compiled(QString::fromLatin1(program));
    QVERIFY(list);
    Surface expected;
    // paint comes first because it puts the start point back to its default; a moveStart before it
    // would be lost. Zooming keeps the start point in pixels, so it may come in between.
    expected.paint(area);
    // The zoom goes in steps of 5 from 10, so 20 cells take two zoomOut calls and 5 cells one
    // zoomIn. A row must not ask for more than 30: zoomOut stops there and this loop would not
    // end.
    while (expected.CellsAcross() < cells)
        expected.zoomOut();
    while (expected.CellsAcross() > cells)
        expected.zoomIn();
    expected.chooseGridItem(gridItem);
    if (start != QPoint(-1, -1))
        expected.moveStart(start);
    DrawPath(expected, *list)->finish();

    const QImage written(png);
    QCOMPARE(written.size(), QSize(400, 600));
    // A PNG may load in another pixel format; converting it makes this a comparison of pixels
    // alone.
    QVERIFY(written.convertToFormat(QImage::Format_RGB32) == expected.image());
    // The scale label is navy too, but ends above y = 44. Looking from y = 45 down shows that the
    // path itself was drawn, so two equally empty pictures cannot pass.
    QVERIFY(pixels::contains(written, pixels::Navy, QRect(QPoint(0, 45), QPoint(399, 599))));
    QCOMPARE(pixels::contains(written, Surface::PenUpColour()), program.contains("PENUP"));
}

void TestVeltcDraw::fit_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<bool>("robot");  // --robot tobo2

    // The circle is about 115 cm across, some 252 pixels at the start-up scale, and lies west of
    // the start at x = 110, so it runs off the left edge unless the view is changed.
    QTest::newRow("the 36-step circle, clipped at start-up")
        << QByteArray("REPEAT 36 [ FORWARD 10 LEFT 10 ] *") << false;
    // 3000 cm would be 6600 pixels at the start-up scale, against a bitmap of 400 x 600.
    QTest::newRow("far to the south-west") << QByteArray("DIRECTION SW FORWARD 3000 *") << false;
    // Tobo 2 turns 7.2 degrees for each RIGHT 10 and ends more than half a metre away.
    QTest::newRow("with the robot's path") << QByteArray("REPEAT 36 [ FORWARD 5 RIGHT 10 ] *") << true;
}

void TestVeltcDraw::fit()
{
    QFETCH(QByteArray, program);
    QFETCH(bool, robot);
    const QString file = writeProgram(QStringLiteral("fit.vlt"), program);
    const QString png = dir.filePath(QStringLiteral("fit.png"));
    QStringList args{file, "-o", png, "--fit"};
    if (robot)
        args << "--robot"
             << "tobo2";
    const VeltcRun run = veltc(args);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    // The view that Fit the drawing chooses for both paths, then Test's picture at it.
    const auto list = compiled(QString::fromLatin1(program));
    QVERIFY(list);
    RobotPathOptions options;
    // Must be the same model as the --robot argument above. The options are used only in rows with
    // a robot.
    options.model = rcx::RobotModel::Tobo2;
    // Without a robot the list stays empty, and the program's path alone decides the view.
    const std::vector<QPointF> points =
        robot ? RobotPathPoints(*list, options, MostMovesToFit) : std::vector<QPointF>();
    Surface expected;
    expected.paint(QSize(228, 294));
    const std::optional<PictureView> view = FitPicture(*list, points, expected.area());
    // The view is dereferenced below, so a missing one has to end the test here.
    QVERIFY(view && view->whole);
    expected.showView(*view);
    DrawPath(expected, *list)->finish();
    if (robot) {
        // The robot's path goes on top of the program's path, so this block has to follow
        // DrawPath. The trace is finished before takeSteps, so that the steps of the whole path
        // are handed to the picture.
        RobotPathSink sink(*list, options);
        RobotPathPicture picture(expected);
        TraceRobotPath(*list, sink)->finish();
        std::vector<RobotPathStep> steps;
        sink.takeSteps(steps);
        picture.draw(steps);
    }
    QVERIFY(QImage(png).convertToFormat(QImage::Format_RGB32) == expected.image());
}

// Exit code 1 stands for a program that cannot be drawn as asked, 2 for wrong arguments or files
// that cannot be read or written. errStart is only the beginning of the message; where it is just
// the usage prefix, the rest is left open.
void TestVeltcDraw::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("errStart");

    const QString usage = QStringLiteral("veltc draw: ");
    // JUMP opens the second line, hence 2:1: the CR LF before it counts as one line break. The
    // marker is as wide as the word.
    QTest::newRow("program with an error") << QStringList{"bad.vlt", "-o", "bad.png"} << 1 << QString()
                                           << "bad.vlt:2:1: Error : Code error\nJUMP 5 *\n^~~~\n";
    QTest::newRow("no output") << QStringList{"good.vlt"} << 2 << QString()
                               << usage + "-o OUT.png is missing";
    QTest::newRow("the program file as the picture")
        << QStringList{"-o", "good.vlt", "good.vlt"} << 2 << QString()
        << usage + "-o good.vlt is one of the files read: it would be overwritten";
    // The same file under another spelling, which comparing the two names as text would not catch.
    QTest::newRow("the program file by another path")
        << QStringList{"-o", "./good.vlt", "good.vlt"} << 2 << QString()
        << usage + "-o ./good.vlt is one of the files read: it would be overwritten";
    QTest::newRow("no file") << QStringList{"-o", "x.png"} << 2 << QString() << usage;
    QTest::newRow("two files") << QStringList{"good.vlt", "bad.vlt", "-o", "x.png"} << 2 << QString()
                               << usage;
    // 12 lies between the zoom steps 10 and 15; the next row has a multiple of 5 that is past the
    // last step.
    QTest::newRow("cells not a zoom step")
        << QStringList{"good.vlt", "-o", "x.png", "--cells", "12"} << 2 << QString() << usage + "--cells";
    QTest::newRow("cells beyond 30") << QStringList{"good.vlt", "-o", "x.png", "--cells", "35"} << 2
                                     << QString() << usage + "--cells";
    QTest::newRow("unknown grid") << QStringList{"good.vlt", "-o", "x.png", "--grid", "1m"} << 2 << QString()
                                  << usage + "--grid";
    QTest::newRow("start without y") << QStringList{"good.vlt", "-o", "x.png", "--start", "10"} << 2
                                     << QString() << usage + "--start";
    QTest::newRow("fit beside a zoom") << QStringList{"good.vlt", "-o", "x.png", "--fit", "--cells", "10"}
                                       << 2 << QString() << usage + "--fit chooses";
    // long.vlt makes 3000 x 1000 = 3,000,000 FORWARD moves: too many for --fit, though far below
    // the default drawing bound of 1,000,000,000 moves.
    QTest::newRow("fit of a path too long to trace") << QStringList{"long.vlt", "-o", "x.png", "--fit"} << 1
                                                     << QString() << usage + "the path is too long to fit";
    QTest::newRow("empty area") << QStringList{"good.vlt", "-o", "x.png", "--area", "0x294"} << 2 << QString()
                                << usage + "--area";
    QTest::newRow("unknown option") << QStringList{"good.vlt", "-o", "x.png", "--zoom", "2"} << 2 << QString()
                                    << usage;
    QTest::newRow("unreadable file") << QStringList{"missing.vlt", "-o", "x.png"} << 2 << QString()
                                     << "veltc: Cannot open file missing.vlt";
    QTest::newRow("no move bound") << QStringList{"good.vlt", "-o", "x.png", "--max-moves", "0"} << 2
                                   << QString() << usage + "--max-moves";
    // On Linux /dev/full can be opened, but each write to it fails with "No space left on device".
    // This reaches the failure of the write itself, not of the opening.
    QTest::newRow("a device that refuses every byte")
        << QStringList{"good.vlt", "-o", "/dev/full"} << 2 << QString()
        << "veltc: cannot write /dev/full: No space left on device\n";
    QTest::newRow("unwritable picture") << QStringList{"good.vlt", "-o", "no/such/folder/x.png"} << 2
                                        << QString() << "veltc: cannot write no/such/folder/x.png";
}

void TestVeltcDraw::errors()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, errStart);
    QVERIFY(!writeProgram(QStringLiteral("good.vlt"), "FORWARD 10 *").isEmpty());
    QVERIFY(!writeProgram(QStringLiteral("bad.vlt"), "FORWARD 10\r\nJUMP 5 *").isEmpty());
    QVERIFY(
        !writeProgram(QStringLiteral("long.vlt"), "REPEAT 3000 [ REPEAT 1000 [ FORWARD 1 ] ] *").isEmpty());
    const VeltcRun run = veltc(args);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QVERIFY2(run.err.startsWith(errStart), qPrintable(run.err));
    // In two rows good.vlt is also the output, so its bytes are read back to show that the refusal
    // came before anything was written.
    QFile program(dir.filePath(QStringLiteral("good.vlt")));
    QVERIFY(program.open(QIODevice::ReadOnly));
    QCOMPARE(program.readAll(), QByteArray("FORWARD 10 *"));
    // Only rows of the form "file -o picture" are checked here. The absolute path test leaves out
    // /dev/full, which exists whatever veltc does.
    if (exitCode != 0 && args.size() >= 3 && args[1] == "-o" && !QDir::isAbsolutePath(args[2]))
        QVERIFY(!QFile::exists(dir.filePath(args[2])));
}

// A file size limit makes every write past it fail as on a full disk, root or not.
void limitFileSize()
{
    // SIGXFSZ would by default kill the process at the first write past the limit. Ignored, it
    // lets the write fail with EFBIG, an error that veltc can report. Both the ignored signal and
    // the limit outlast an exec.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Hidden files are listed as well, so a leftover temporary file with a leading dot would show.
// QDir sorts by name, which makes two lists comparable.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

void TestVeltcDraw::failedWriteKeepsTheOldPicture_data()
{
    QTest::addColumn<QByteArray>("old");  // empty: no picture before

    // 20 lines of 17 bytes make 340 bytes, which is no PNG at all: the test needs only bytes it
    // can recognise afterwards.
    QTest::newRow("an existing picture stays whole") << QByteArray("an older picture\n").repeated(20);
    QTest::newRow("no picture, and none is left") << QByteArray();
}

void TestVeltcDraw::failedWriteKeepsTheOldPicture()
{
    QFETCH(QByteArray, old);
    // A folder of its own for each row, so that the listings hold nothing from other tests.
    VeltcFolder folder;
    // Lines every which way: a PNG far larger than the limit.
    QVERIFY(folder.write({{"star.vlt", "REPEAT 180 [ FORWARD 150 RIGHT 179 ] *"}}));
    const QString picture = folder.filePath(QStringLiteral("star.png"));
    if (!old.isEmpty())
        QVERIFY(folder.write({{"star.png", old}}));
    // Taken after the inputs are written. Equal listings before and after mean that the failed run
    // left neither a temporary file nor a new picture.
    const QStringList before = entries(folder.path());

    const VeltcRun run = folder.run({"draw", "star.vlt", "-o", "star.png"},
                                    QProcessEnvironment::systemEnvironment(), limitFileSize);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QStringLiteral("veltc: cannot write star.png: File too large\n"));
    QCOMPARE(entries(folder.path()), before);
    if (!old.isEmpty()) {
        QFile file(picture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
}

// A picture that may be written in a folder that may not: it is overwritten in place, and veltc
// says so. Run as another user when the test runs as root, whom no folder refuses.
void TestVeltcDraw::folderWithoutTemporaryFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString locked = folder.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(locked));
    // The files have to be in place before the folder loses its write permission below.
    QVERIFY(WriteFiles(locked, {{"good.vlt", "FORWARD 10 *"}, {"good.png", "old"}}));
    const QString picture = QDir(locked).filePath(QStringLiteral("good.png"));
    const bool root = geteuid() == 0;
    const auto perms = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                     | QFile::ReadOther | QFile::ExeOther;
    // QTemporaryDir makes a folder that only its owner may enter; the other user needs read and
    // execute permission here to reach the one inside.
    QVERIFY(QFile::setPermissions(folder.path(), perms));
    // When run as root, the owner keeps write permission. That does not help user 65534, for whom
    // the permissions of others count, and these allow no writing.
    QVERIFY(QFile::setPermissions(locked, perms | (root ? QFile::WriteOwner : QFile::Permissions())));
    // Writable for the owner and for others, so the picture can be overwritten whether or not the
    // user is changed.
    QVERIFY(QFile::setPermissions(picture, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                               | QFile::WriteOther));
    const auto asAnotherUser = [root] {
        // The group goes first: after setuid the process is no longer root and could not change
        // it. If either call fails, exit code 99 makes the check for 0 below fail, so the run does
        // not go on as root.
        if (root && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(99);
    };

    const VeltcRun run = RunVeltc({"draw", "good.vlt", "-o", "good.png"}, locked,
                                  QProcessEnvironment::systemEnvironment(), asAnotherUser);
    // Done before the checks on the run, because a failing QVERIFY or QCOMPARE returns from the
    // test at once.
    QVERIFY(QFile::setPermissions(locked, perms | QFile::WriteOwner));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(QStringLiteral(
                 "veltc: the folder of good.png allows no temporary file; written in place\n")),
             qPrintable(run.err));
    QCOMPARE(QImage(picture).size(), QSize(400, 600));
    QCOMPARE(entries(locked), QStringList({"good.png", "good.vlt"}));
}

void TestVeltcDraw::boundedDrawing_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QStringList>("bound");
    QTest::addColumn<qint64>("moves");  // the bound in effect; 0: the drawing ends before it

    // 32767 cubed is about 35 million million FORWARD moves, so only a bound can end this drawing
    // in reasonable time.
    const QByteArray endless = "REPEAT 32767 [ REPEAT 32767 [ REPEAT 32767 [ FORWARD 1 LEFT 1 ] ] ] *";
    QTest::newRow("three REPEAT 32767 stop at the default bound")
        << endless << QStringList() << qint64(1'000'000'000);
    QTest::newRow("a bound of 1000 moves") << endless << QStringList{"--max-moves", "1000"} << qint64(1000);
    QTest::newRow("a program within its bound")
        << QByteArray("REPEAT 4 [ FORWARD 50 RIGHT 90 ] *") << QStringList{"--max-moves", "14"} << qint64(0);
}

void TestVeltcDraw::boundedDrawing()
{
    QFETCH(QByteArray, program);
    QFETCH(QStringList, bound);
    QFETCH(qint64, moves);
    QVERIFY(!writeProgram(QStringLiteral("bounded.vlt"), program).isEmpty());
    const QString png = dir.filePath(QStringLiteral("bounded.png"));
    QFile::remove(png);

    const VeltcRun run = veltc(QStringList{"bounded.vlt", "-o", png} + bound);
    // A drawing cut off by its bound still writes its picture but exits with 1.
    QCOMPARE(run.exitCode, moves ? 1 : 0);
    // The count is written with the system locale's digit grouping, for example 1,000 for 1000 in
    // an English one, so the expected text is built the same way.
    QCOMPARE(run.err,
             moves ? QStringLiteral("veltc draw: stopped after %1 moves; %2 shows the path drawn so far\n")
                         .arg(QLocale::system().toString(moves))
                         .arg(png)
                   : QString());

    if (moves > 1'000'000) {
        // Drawing a billion moves a second time to compare shows nothing more.
        QCOMPARE(QImage(png).size(), QSize(400, 600));
        return;
    }
    // The picture that the same number of steps of the drawing leaves.
    const auto list = compiled(QString::fromLatin1(program));
    QVERIFY(list);
    Surface expected;
    expected.paint(QSize(228, 294));
    const auto drawing = DrawPath(expected, *list);
    // The step count is the bound itself, so both drawings stop at the same move. For the row
    // without a stop, 1,000,000 is far more than the square needs.
    drawing->step(moves ? moves : 1'000'000);
    // The drawing must be unfinished exactly when a bound was reported; otherwise the row would
    // not test the cut.
    QCOMPARE(drawing->finished(), moves == 0);
    QVERIFY(QImage(png).convertToFormat(QImage::Format_RGB32) == expected.image());
}

// Supplies main(), which runs the private slots in the order they are declared. The .moc file is
// included after it because a Q_OBJECT class defined in a .cpp file needs its generated code
// there.
QTEST_MAIN(TestVeltcDraw)
#include "tst_veltc_draw.moc"
