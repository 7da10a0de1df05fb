// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "veltc_process.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// veltc report for three programs of a class, one of them faulty, against a course: the summary
// in the order of the file names, each program's result, the pictures embedded as PNG.

namespace {

const QByteArray Classroom = "floor 300 200\nstart 50 40 0\ntarget ALPHA 150 120 10\ntarget BETA 250 60 10\n"
                             "wall 200 0 200 100\n";

// Given out of order: the report sorts them.
const QList<std::pair<QString, QByteArray>> Programs = {
    {QStringLiteral("zoe.vlt"), "FORWARD 80 RIGHT 90 FORWARD 100 MISSION ALPHA\nRIGHT 90 FORWARD 60 LEFT 90\n"
                                "FORWARD 100 MISSION BETA *"},
    {QStringLiteral("anna.vlt"), "FORWARD 80 RIGHT 90 FORWARD 100 MISSION ALPHA FORWARD 100 RIGHT 90 "
                                 "FORWARD 60 MISSION BETA *"},
    {QStringLiteral("max.vlt"), "FORWARD 10\nJUMP 5 *"},
};

QStringList Captured(const QString &html, const QString &pattern)
{
    QStringList found;
    auto matches = QRegularExpression(pattern).globalMatch(html);
    while (matches.hasNext())
        found << matches.next().captured(1);
    return found;
}

}  // namespace

class TestVeltcReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void classAgainstACourse();
    void withoutACourse();
    void refused_data();
    void refused();

private:
    QTemporaryDir dir;
};

void TestVeltcReport::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(WriteFiles(dir.path(), Programs));
    QVERIFY(WriteFiles(dir.path(), {{QStringLiteral("task.VCOURSE"), Classroom}}));
}

void TestVeltcReport::classAgainstACourse()
{
    const VeltcRun run = RunVeltc({"report", "zoe.vlt", "anna.vlt", "max.vlt", "--course", "task.VCOURSE",
                                   "--robot", "tobo2", "-o", "report.html"},
                                  dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("report.html: 3 programs, 1 faulty\n"));
    QFile file(dir.filePath(QStringLiteral("report.html")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());

    QCOMPARE(Captured(html, QStringLiteral("<tr><td><a href=\"#p\\d\">([^<]*)</a>")),
             (QStringList{"anna.vlt", "max.vlt", "zoe.vlt"}));
    QCOMPARE(Captured(html, QStringLiteral("<h2>([^<]*)</h2>")),
             (QStringList{"anna.vlt", "max.vlt", "zoe.vlt"}));
    QVERIFY(
        html.contains(QStringLiteral("<td>passed</td><td>Tobo 2, about 41 s on the robot</td><td>2 of 2</td>"
                                     "<td>no wall hit</td><td>yes</td>")));
    QVERIFY(html.contains(QStringLiteral("<td>max.vlt:2:1: Error : ")));
    QVERIFY(html.contains(QStringLiteral("<pre class=\"fault\">max.vlt:2:1: Error : ")));
    // Zoe's robot stops at the wall and runs MISSION BETA there, as the brick's robot does.
    QVERIFY(html.contains(QStringLiteral("<td>1 of 2</td><td>wall hit at 3:1 FORWARD 100</td><td>no</td>")));
    QVERIFY(html.contains(QStringLiteral(
        "<li>ALPHA reached</li>\n<li>BETA missed by 40.1 cm</li>\n<li>wall hit at 3:1 FORWARD 100</li>")));

    // Two pictures, none for the faulty program, each the preview's whole bitmap.
    const QStringList pictures =
        Captured(html, QStringLiteral("src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""));
    QCOMPARE(pictures.size(), 2);
    for (const QString &picture : pictures) {
        const QImage image = QImage::fromData(QByteArray::fromBase64(picture.toLatin1()), "PNG");
        QCOMPARE(image.size(), QSize(400, 600));
    }
    QVERIFY(!html.contains(QStringLiteral("src=\"http")));
}

void TestVeltcReport::withoutACourse()
{
    const VeltcRun run = RunVeltc({"report", "anna.vlt", "-o", "plain.html"}, dir.path());
    QCOMPARE(run.exitCode, 0);
    QFile file(dir.filePath(QStringLiteral("plain.html")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.contains(QStringLiteral("<tr><th>Program</th><th>Check</th><th>Robot's time</th></tr>")));
    QVERIFY(html.contains(QStringLiteral("<p>Tobo 1, about 19 s on the robot</p>")));
    QVERIFY(!html.contains(QStringLiteral("wall")));
}

void TestVeltcReport::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");  // what stderr begins with

    QTest::newRow("no program") << QStringList{"report", "-o", "r.html"}
                                << "veltc report: one program file or more expected\nusage: veltc report ";
    QTest::newRow("no output") << QStringList{"report", "anna.vlt"}
                               << "veltc report: -o REPORT.html is missing\n";
    QTest::newRow("a bad course") << QStringList{"report", "anna.vlt", "--course", "anna.vlt", "-o", "r.html"}
                                  << "veltc: anna.vlt:1:1: Error : FORWARD is no course line";
    QTest::newRow("an unwritable output") << QStringList{"report", "anna.vlt", "-o", "no/such/r.html"}
                                          << "veltc: cannot write no/such/r.html: ";
}

void TestVeltcReport::refused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    const VeltcRun run = RunVeltc(args, dir.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestVeltcReport)
#include "tst_veltc_report.moc"
