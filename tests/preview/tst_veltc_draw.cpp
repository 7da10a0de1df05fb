#include "veltc_process.h"
#include "path_fixture.h"
#include "pixels.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace velt;

class TestVeltcDraw : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void picture_data();
    void picture();
    void errors_data();
    void errors();

private:
    VeltcRun veltc(const QStringList &args);
    QString writeProgram(const QString &name, const QByteArray &bytes);

    QTemporaryDir dir;
};

void TestVeltcDraw::initTestCase()
{
    QVERIFY(dir.isValid());
}

QString TestVeltcDraw::writeProgram(const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

VeltcRun TestVeltcDraw::veltc(const QStringList &args)
{
    return RunVeltc(QStringList(QStringLiteral("draw")) + args, dir.path());
}

void TestVeltcDraw::picture_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("gridItem");
    QTest::addColumn<QPoint>("start");  // (-1, -1): the default start point
    QTest::addColumn<int>("exitCode");

    const QByteArray square = "FORWARD 50 RIGHT 90 FORWARD 50 RIGHT 90\r\nFORWARD 50 RIGHT 90 FORWARD 50 *\r\n";
    QTest::newRow("square at start-up") << square << QStringList() << QSize(228, 294) << 10 << 0
                                        << QPoint(-1, -1) << 0;
    QTest::newRow("zoomed, 1 m cells, moved start, larger area")
        << QByteArray("REPEAT 8 [ FORWARD 100 MISSION BETA RIGHT 135 ] *")
        << QStringList{"--cells", "20", "--grid", "100cm", "--start", "150,250", "--area", "420x500"}
        << QSize(420, 500) << 20 << 1 << QPoint(150, 250) << 0;
    QTest::newRow("10 m cells at 5 across") << QByteArray("DIRECTION E FORWARD 2000 *")
                                            << QStringList{"--cells", "5", "--grid", "10m"} << QSize(228, 294)
                                            << 5 << 2 << QPoint(-1, -1) << 0;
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
    QFile::remove(png);

    const VeltcRun run = veltc(QStringList{file, "-o", png} + options);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode != 0)
        QVERIFY(run.out.contains(QStringLiteral("Error : Number of REPEATs must be positive!")));

    // The picture Test leaves after the same zoom, grid and click.
    const auto list = compiled(QString::fromLatin1(program));
    QVERIFY(list);
    Surface expected;
    expected.paint(area);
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
    QVERIFY(written.convertToFormat(QImage::Format_RGB32) == expected.image());
    QVERIFY(pixels::contains(written, pixels::Navy, QRect(QPoint(0, 45), QPoint(399, 599))));
}

void TestVeltcDraw::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("errStart");

    const QString usage = QStringLiteral("veltc draw: ");
    QTest::newRow("program with an error") << QStringList{"bad.vlt", "-o", "bad.png"} << 1
                                           << "bad.vlt:2:1: Error : Code error\nJUMP 5 *\n^~~~\n" << QString();
    QTest::newRow("no output") << QStringList{"good.vlt"} << 2 << QString() << usage + "-o OUT.png is missing";
    QTest::newRow("no file") << QStringList{"-o", "x.png"} << 2 << QString() << usage;
    QTest::newRow("two files") << QStringList{"good.vlt", "bad.vlt", "-o", "x.png"} << 2 << QString() << usage;
    QTest::newRow("cells not a zoom step") << QStringList{"good.vlt", "-o", "x.png", "--cells", "12"} << 2
                                           << QString() << usage + "--cells";
    QTest::newRow("cells beyond 30") << QStringList{"good.vlt", "-o", "x.png", "--cells", "35"} << 2
                                     << QString() << usage + "--cells";
    QTest::newRow("unknown grid") << QStringList{"good.vlt", "-o", "x.png", "--grid", "1m"} << 2 << QString()
                                  << usage + "--grid";
    QTest::newRow("start without y") << QStringList{"good.vlt", "-o", "x.png", "--start", "10"} << 2
                                     << QString() << usage + "--start";
    QTest::newRow("empty area") << QStringList{"good.vlt", "-o", "x.png", "--area", "0x294"} << 2 << QString()
                                << usage + "--area";
    QTest::newRow("unknown option") << QStringList{"good.vlt", "-o", "x.png", "--zoom", "2"} << 2 << QString()
                                    << usage;
    QTest::newRow("unreadable file") << QStringList{"missing.vlt", "-o", "x.png"} << 2 << QString()
                                     << "veltc: Cannot open file missing.vlt";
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
    const VeltcRun run = veltc(args);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QVERIFY2(run.err.startsWith(errStart), qPrintable(run.err));
    if (exitCode != 0 && args.size() >= 3 && args[1] == "-o")
        QVERIFY(!QFile::exists(dir.filePath(args[2])));
}

QTEST_MAIN(TestVeltcDraw)
#include "tst_veltc_draw.moc"
