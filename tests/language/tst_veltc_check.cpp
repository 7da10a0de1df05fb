#include "veltc_process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestVeltcCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void run_data();
    void run();

private:
    QTemporaryDir dir;
};

void TestVeltcCheck::initTestCase()
{
    QVERIFY(dir.isValid());
    const QList<std::pair<QString, QByteArray>> files = {
        {"square.vlt", "REPEAT 4 [ FORWARD 10 RIGHT 90 ] *\r\n"},
        {"jump.vlt", "FORWARD 10 JUMP 5 *"},
        {"bracket.vlt", "FORWARD 10\r\n]\r\n"},
        {"linebreak.vlt", "FORWARD 10 JUMP\n5 *"},
        {"empty.vlt", ""},
        {"negative.vlt", "REPEAT 2 [ REPEAT -1 [ FORWARD 10 ] ]\r\n*"},
        {"umlaut.vlt", "FORWARD 10 \xE4 *"},  // not UTF-8, so read as Windows-1252
        {"escape.vlt", "FORWARD 10 \x1B]0;owned\x07\x1B[2J *"},
        {"long.vlt", "REPEAT 2 [ " + QByteArray("FORWARD 1 ").repeated(300) + "\x1B[31mJUMP "
                         + QByteArray("LEFT 1 ").repeated(700) + "] *"},
    };
    QVERIFY(WriteFiles(dir.path(), files));
}

void TestVeltcCheck::run_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("check passing") << QStringList{"check", "square.vlt"} << 0 << "" << "";
    QTest::newRow("check several files")
        << QStringList{"check", "square.vlt", "jump.vlt", "bracket.vlt"} << 1
        << "jump.vlt:1:12: Error : Code error\nFORWARD 10 JUMP 5 *\n           ^~~~\n"
           "bracket.vlt:2:1: Error : Problem with brakets!\n]\n^\n"
        << "";
    QTest::newRow("check token ended by a line break")
        << QStringList{"check", "linebreak.vlt"} << 1
        << "linebreak.vlt:1:12: Error : Code error\nFORWARD 10 JUMP\n           ^~~~\n" << "";
    QTest::newRow("check negative REPEAT, which Test refuses before drawing")
        << QStringList{"check", "negative.vlt", "square.vlt"} << 1
        << "negative.vlt:1:1: Error : Number of REPEATs must be positive!\n"
           "REPEAT 2 [ REPEAT -1 [ FORWARD 10 ] ]\n^~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
        << "";
    QTest::newRow("check empty file") << QStringList{"check", "empty.vlt"} << 1
                                      << "empty.vlt:1:1: Error : No Code\n\n^\n" << "";
    QTest::newRow("check Windows-1252 file")
        << QStringList{"check", "umlaut.vlt"} << 1
        << QString::fromUtf8("umlaut.vlt:1:12: Error : Code error\nFORWARD 10 \xC3\xA4 *\n           ^\n")
        << "";
    QTest::newRow("check unreadable file") << QStringList{"check", "jump.vlt", "missing.vlt"} << 2
                                           << "jump.vlt:1:12: Error : Code error\nFORWARD 10 JUMP 5 *\n           ^~~~\n"
                                           << "veltc: Cannot open file missing.vlt: No such file or directory\n";
    // What a file holds must not act on the terminal, and one long line must not flood it.
    QTest::newRow("check control characters")
        << QStringList{"check", "escape.vlt"} << 1
        << "escape.vlt:1:12: Error : Problem with brakets!\n"
           "FORWARD 10 \\x1B]0;owned\\x07\\x1B[2J *\n"
           "           ^~~~\n"
        << "";
    QTest::newRow("check long line")
        << QStringList{"check", "long.vlt"} << 1
        << "long.vlt:1:3012: Error : Code error\n..." + QString("FORWARD 1 ").repeated(4) + "\\x1B[31mJUMP "
               + QString("LEFT 1 ").repeated(10) + "...\n" + QString(43, u' ') + "^~~~~~~~~~~~\n"
        << "";
    QTest::newRow("check a folder") << QStringList{"check", "."} << 2 << ""
                                    << "veltc: Cannot open file .: Is a directory\n";
    QTest::newRow("check a device") << QStringList{"check", "/dev/null"} << 2 << ""
                                    << "veltc: Cannot open file /dev/null: Not a file but a pipe or a device\n";
    QTest::newRow("check without files") << QStringList{"check"} << 2 << ""
                                         << "usage: veltc check FILE...\n";
    QTest::newRow("list passing") << QStringList{"list", "square.vlt"} << 0
                                  << "D1 4\nF 10\nR 90\n]1 0\n" << "";
    QTest::newRow("list failing") << QStringList{"list", "jump.vlt"} << 1 << ""
                                  << "jump.vlt:1:12: Error : Code error\nFORWARD 10 JUMP 5 *\n           ^~~~\n";
    QTest::newRow("list two files") << QStringList{"list", "square.vlt", "jump.vlt"} << 2 << ""
                                    << "usage: veltc list FILE\n";
}

void TestVeltcCheck::run()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const VeltcRun run = RunVeltc(args, dir.path());
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(TestVeltcCheck)
#include "tst_veltc_check.moc"
