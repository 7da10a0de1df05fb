// velt-brick --view as the run script starts it: the window runs the brick's clock, VELT's
// downloads arrive over the pty, and the commands on standard input still work.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The brick's clock in a status answer, in seconds; -1 when there is none.
double clockOf(const QString &status)
{
    const QRegularExpressionMatch m = QRegularExpression("clock ([0-9.]+) s").match(status);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

QString binary(const QString &relative)
{
    return qEnvironmentVariable("VELT_BINARY_DIR") + QLatin1Char('/') + relative;
}

} // namespace

class TestVeltBrickView : public QObject {
    Q_OBJECT
private slots:
    void servesAndDrivesWithItsWindow();

private:
    // Sends a command and collects velt-brick's answer until a line matches until.
    QString ask(QProcess &brick, const QByteArray &command, const QRegularExpression &until);
    int veltc(const QStringList &args, const QString &link);
};

QString TestVeltBrickView::ask(QProcess &brick, const QByteArray &command, const QRegularExpression &until)
{
    brick.write(command + '\n');
    QString answer;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (brick.waitForReadyRead(200))
            answer += QString::fromUtf8(brick.readAllStandardOutput());
        if (until.match(answer).hasMatch())
            break;
    }
    return answer;
}

int TestVeltBrickView::veltc(const QStringList &args, const QString &link)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELT_COM1", link);
    process.setProcessEnvironment(env);
    process.start(binary("veltc/veltc"), args);
    if (!process.waitForFinished(60000))
        return -1;
    return process.exitCode();
}

void TestVeltBrickView::servesAndDrivesWithItsWindow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath("rcx");
    const QString program = dir.filePath("square.vlt");
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("REPEAT 4 [ FORWARD 40 RIGHT 90 ] *\r\n");
    file.close();

    QProcess brick;
    brick.start(binary("velt-brick/velt-brick"), {"--view", "--speed", "10", "--quiet", "--link", link});
    QVERIFY(brick.waitForStarted());
    const QString banner = ask(brick, "help", QRegularExpression("quit"));
    QVERIFY2(banner.contains("serving a virtual RCX"), qPrintable(banner + brick.readAllStandardError()));

    QCOMPARE(veltc({"install", "tobo1"}, link), 0);
    QCOMPARE(veltc({"download", program}, link), 0);
    const QString listed = ask(brick, "list", QRegularExpression("program memory"));
    QVERIFY2(listed.contains("task 1"), qPrintable(listed));

    // Run, then wait for the square to be driven: only the window's clock can drive it. Four
    // sides of 2 s and four turns of 0.9 s take 11.6 s of the brick's time.
    const QString before = ask(brick, "status", QRegularExpression("robot: .*\\n"));
    QVERIFY(before.contains("robot: x 0.0 cm, y 0.0 cm"));
    const double start = clockOf(before);
    QVERIFY(start >= 0);
    brick.write("run\n");
    QString status;
    QDeadlineTimer deadline(90000);
    const QRegularExpression ended("tasks running: none\\s*\\nmotors: .*\\nrobot: x (-?[0-9.]+) cm, y (-?[0-9.]+) cm");
    QRegularExpressionMatch end;
    do {
        QTest::qWait(250);
        status = ask(brick, "status", QRegularExpression("robot: .*\\n"));
        end = ended.match(status);
    } while (!deadline.hasExpired() && !(end.hasMatch() && clockOf(status) > start + 11.6));
    QVERIFY2(end.hasMatch(), qPrintable(status));
    // The status after the path marks the path's end.
    const QString path = ask(brick, "path\nstatus", QRegularExpression("robot: .*\\n"));
    QVERIFY2(path.contains("x 0.0 cm  y 40.0 cm") && path.contains("x 40.0 cm  y 40.0 cm"),
             qPrintable(path));
    QVERIFY(std::abs(end.captured(1).toDouble()) < 0.5 && std::abs(end.captured(2).toDouble()) < 0.5);

    brick.write("quit\n");
    QVERIFY(brick.waitForFinished(30000));
    QCOMPARE(brick.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(link));
}

QTEST_GUILESS_MAIN(TestVeltBrickView)
#include "tst_velt_brick_view.moc"
