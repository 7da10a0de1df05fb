// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "veltc_process.h"

#include <QDate>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <unistd.h>

// veltc report for three programs of a class, one of them faulty, against a course: the summary
// in the order of the file names, each program's result, the pictures embedded as PNG.

namespace {

// Runs veltc report on small programs and searches the HTML it writes. initTestCase() puts the
// programs and the course into one directory that all the tests share, so each later test only
// names files in it. One test covers a class with a course, one a single program without, and the
// refused rows check the exit status and the start of stderr.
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

// The page or table veltc wrote, as text.
QString Written(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A tool's standard output, or nothing when it failed.
std::optional<QString> Output(const QString &program, const QStringList &args)
{
    QProcess tool;
    tool.start(program, args);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Returns the first capture group of every match, in document order, so a comparison with a list
// checks number and order together. The pattern needs a capture group, or the entries are empty.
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
    void followsThePen();
    void refused_data();
    void refused();
    void namesEscaped();
    void titleAndLanguage_data();
    void titleAndLanguage();
    void tableForASpreadsheet_data();
    void tableForASpreadsheet();
    void printedPages();

private:
    // A member rather than a local, so the files written once in initTestCase() last until the
    // final test; the directory is removed with this object.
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
    // No --robot is given here, so this also pins the default robot.
    QVERIFY(html.contains(QStringLiteral("<p>Tobo 1, about 19 s on the robot</p>")));
    // Without a course the word must not appear anywhere in the page, not even in a heading or an
    // empty column.
    QVERIFY(!html.contains(QStringLiteral("wall")));
}

// Anna's program with the pen up for the first two moves and lifted and lowered 20 times at the
// end: the same targets reached, its picture with the pen-up line and the robot's dashed, and the
// robot's time with every run of motor B (0.25 s each, 42 of them).
void TestVeltcReport::followsThePen()
{
    QVERIFY(WriteFiles(dir.path(),
                       {{QStringLiteral("lena.vlt"),
                         "/ level 2\nPENUP FORWARD 80 RIGHT 90 FORWARD 100 MISSION ALPHA PENDOWN "
                         "FORWARD 100 RIGHT 90 FORWARD 60 MISSION BETA REPEAT 20 [ PENUP PENDOWN ] *"}}));
    const VeltcRun run =
        RunVeltc({"report", "lena.vlt", "--course", "task.VCOURSE", "-o", "pen.html"}, dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QString html = Written(dir.filePath(QStringLiteral("pen.html")));
    QVERIFY(
        html.contains(QStringLiteral("<td>passed</td><td>Tobo 1, about 30 s on the robot</td><td>2 of 2</td>"
                                     "<td>no wall hit</td><td>yes</td>")));
    const QStringList pictures =
        Captured(html, QStringLiteral("src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""));
    QCOMPARE(pictures.size(), 1);
    const QImage image = QImage::fromData(QByteArray::fromBase64(pictures.first().toLatin1()), "PNG")
                             .convertToFormat(QImage::Format_RGB32);
    int penUp = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            penUp += image.pixelColor(x, y) == QColor(0, 128, 128);
    }
    // 180 cm at 30 cells of 1 dm, 23 pixels, half of them dashes, under the robot's dashed line.
    QVERIFY2(penUp > 20 && penUp < 120, qPrintable(QString::number(penUp)));
}

void TestVeltcReport::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");  // what stderr begins with

    QTest::newRow("no program") << QStringList{"report", "-o", "r.html"}
                                << "veltc report: one program file or more expected\nusage: veltc report ";
    QTest::newRow("no output") << QStringList{"report", "anna.vlt"}
                               << "veltc report: -o REPORT.html or --csv TABLE.csv is missing\n";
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
    // Only the beginning is compared, because a usage text or a system message may follow it.
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
}

// A name the page shows is text, never markup: in the table, the heading, the picture's
// description and the check's message.
void TestVeltcReport::namesEscaped()
{
    QVERIFY(WriteFiles(dir.path(), {{QStringLiteral("a<b>&c.vlt"), "FORWARD 10 JUMP 5 *"},
                                    {QStringLiteral("\"q\".vlt"), "FORWARD 10 *"}}));
    const VeltcRun run = RunVeltc({"report", "a<b>&c.vlt", "\"q\".vlt", "-o", "names.html"}, dir.path());
    QCOMPARE(run.exitCode, 0);
    const QString html = Written(dir.filePath(QStringLiteral("names.html")));
    QVERIFY(html.contains(QStringLiteral("<td><a href=\"#p2\">a&lt;b&gt;&amp;c.vlt</a></td>")));
    QVERIFY(html.contains(QStringLiteral("<td>a&lt;b&gt;&amp;c.vlt:1:12: Error : Code error</td>")));
    QVERIFY(html.contains(QStringLiteral("<h2>a&lt;b&gt;&amp;c.vlt</h2>")));
    QVERIFY(html.contains(QStringLiteral("<pre class=\"fault\">a&lt;b&gt;&amp;c.vlt:1:12: ")));
    QVERIFY(html.contains(QStringLiteral("<img alt=\"The path of &quot;q&quot;.vlt\"")));
    QVERIFY2(!html.contains(QStringLiteral("a<b>")), "a name put markup into the page");
}

void TestVeltcReport::titleAndLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("course");
    QTest::addColumn<QStringList>("expected");  // each must be in the page

    const QByteArray named = "name Round the wall / the second lesson\n" + Classroom;
    QTest::newRow("English, the course's name line")
        << "en"
        << "C.UTF-8" << named
        << QStringList{"<html lang=\"en\">",       "<title>Round the wall</title>",
                       "<h1>Round the wall</h1>",  "Tobo 2, calibration 50, 90, 32, 25, battery 8.9 V</p>",
                       "<th>Targets reached</th>", "<td>2 of 2</td>"};
    // The name is a file's text: escaped as every message quotes one, then as HTML (a "/" would
    // begin a comment).
    QTest::newRow("a name with an escape sequence and markup")
        << "en"
        << "C.UTF-8"
        << "name Round \x1b[2J<b>the wall\n" + Classroom
        << QStringList{"<title>Round \\x1b[2J&lt;b&gt;the wall</title>",
                       "<h1>Round \\x1b[2J&lt;b&gt;the wall</h1>"};
    QTest::newRow("no name line: the course's file name")
        << "en"
        << "C.UTF-8" << Classroom << QStringList{"<title>lesson</title>", "<h1>lesson</h1>"};
    QTest::newRow("German: its language, its decimal comma")
        << "de"
        << "de_DE.UTF-8" << named
        << QStringList{"<html lang=\"de\">",
                       "<h1>Round the wall</h1>",
                       "Tobo 2, Kalibrierung 50, 90, 32, 25, Batterie 8,9 V</p>",
                       "<th>Erreichte Ziele</th>",
                       "<td>2 von 2</td>",
                       "<td>bestanden</td>"};
}

// The title says what the page is: the course, the date, the robot and its calibration.
void TestVeltcReport::titleAndLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QByteArray, course);
    QFETCH(QStringList, expected);
    QVERIFY(WriteFiles(dir.path(), {{QStringLiteral("lesson.VCOURSE"), course}}));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LC_ALL"), locale);
    const VeltcRun run =
        RunVeltc({"report", "anna.vlt", "--course", "lesson.VCOURSE", "--robot", "tobo2", "-o", "title.html"},
                 dir.path(), env);
    QCOMPARE(run.exitCode, 0);
    const QString html = Written(dir.filePath(QStringLiteral("title.html")));
    for (const QString &text : expected)
        QVERIFY2(html.contains(text), qPrintable(text));
    const QString today =
        QLocale(locale.section(u'.', 0, 0)).toString(QDate::currentDate(), QLocale::LongFormat);
    QVERIFY2(html.contains(QStringLiteral("<p class=\"about\">") + today + u','), qPrintable(today));
}

void TestVeltcReport::tableForASpreadsheet_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("table");  // the file veltc writes the table into
    QTest::addColumn<QStringList>("rows");

    const QStringList course{"--course", "task.VCOURSE", "--robot", "tobo2"};
    QTest::newRow("English: commas, a decimal point")
        << "C.UTF-8" << QStringList{"-o", "t.html", "--csv", "t.csv"} + course << "t.csv"
        << QStringList{"Program,Check,Robot's time in s,Targets reached,Targets,Walls,Done",
                       "'=1+1.vlt,passed,1.2,0,2,no wall hit,no",
                       "anna.vlt,passed,41.0,2,2,no wall hit,yes",
                       "\"b,c.vlt\",passed,1.2,0,2,no wall hit,no",
                       "max.vlt,max.vlt:2:1: Error : Code error,,,,,",
                       "zoe.vlt,passed,41.9,1,2,wall hit at 3:1 FORWARD 100,no"};
    QTest::newRow("German: semicolons, a decimal comma, by -o's name")
        << "de_DE.UTF-8" << QStringList{"-o", "t.csv"} + course << "t.csv"
        << QStringList{"Program;Check;Robot's time in s;Targets reached;Targets;Walls;Done",
                       "'=1+1.vlt;passed;1,2;0;2;no wall hit;no",
                       "anna.vlt;passed;41,0;2;2;no wall hit;yes",
                       "b,c.vlt;passed;1,2;0;2;no wall hit;no",
                       "max.vlt;max.vlt:2:1: Error : Code error;;;;;",
                       "zoe.vlt;passed;41,9;1;2;wall hit at 3:1 FORWARD 100;no"};
}

// The HTML table's rows for a spreadsheet: RFC 4180 in UTF-8 with a byte-order mark, each row
// ended by CR LF, the separator and the numbers as the locale's spreadsheet reads them, and no
// file name turned into a formula.
void TestVeltcReport::tableForASpreadsheet()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, args);
    QFETCH(QString, table);
    QFETCH(QStringList, rows);
    QVERIFY(WriteFiles(dir.path(), {{QStringLiteral("=1+1.vlt"), "FORWARD 10 *"},
                                    {QStringLiteral("b,c.vlt"), "FORWARD 10 *"}}));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    const VeltcRun run =
        RunVeltc(QStringList{"report", "zoe.vlt", "anna.vlt", "max.vlt", "=1+1.vlt", "b,c.vlt"} + args,
                 dir.path(), env);
    QCOMPARE(run.exitCode, 0);
    QFile file(dir.filePath(table));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(bytes.mid(3)), rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The page printed by a browser (Chromium, headless, to PDF) and read back page by page: the
// class's table on the first page, then every pupil on a page of their own, the name with the
// picture, and the faulty program with its message and no picture.
void TestVeltcReport::printedPages()
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    QVERIFY2(!chromium.isEmpty(), "chromium is not installed (scripts/install-deps installs it)");
    const VeltcRun run =
        RunVeltc({"report", "zoe.vlt", "anna.vlt", "max.vlt", "--course", "task.VCOURSE", "-o", "print.html"},
                 dir.path());
    QCOMPARE(run.exitCode, 0);
    QTemporaryDir profile;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    QStringList args{"--headless",
                     "--disable-gpu",
                     "--disable-quic",
                     "--no-first-run",
                     "--disable-background-networking",
                     "--disable-component-update",
                     "--disable-sync",
                     "--no-pdf-header-footer",
                     "--user-data-dir=" + profile.path(),
                     "--print-to-pdf=" + pdf,
                     QUrl::fromLocalFile(dir.filePath(QStringLiteral("print.html"))).toString()};
    // Chromium will not start as root without it; as anyone else its sandbox stays on.
    if (::geteuid() == 0)
        args.prepend(QStringLiteral("--no-sandbox"));
    QVERIFY(Output(chromium, args));

    const auto info = Output(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info);
    QVERIFY2(info->contains(
                 QRegularExpression(QStringLiteral("^Pages: +4$"), QRegularExpression::MultilineOption)),
             qPrintable(*info));
    const auto textOf = [&](int page) {
        return Output(QStringLiteral("pdftotext"),
                      {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"})
            .value_or(QString());
    };
    // pdfimages -list: two lines of heading, then one line an image.
    const auto picturesOn = [&](int page) {
        const auto list = Output(QStringLiteral("pdfimages"),
                                 {"-list", "-f", QString::number(page), "-l", QString::number(page), pdf});
        return list ? int(list->trimmed().split(u'\n').size()) - 2 : -1;
    };
    const QString first = textOf(1);
    QVERIFY2(first.contains(QStringLiteral("Program")) && first.contains(QStringLiteral("zoe.vlt")),
             qPrintable(first));
    QCOMPARE(picturesOn(1), 0);
    const QStringList pupils{"anna.vlt", "max.vlt", "zoe.vlt"};
    for (int page = 2; page <= 4; ++page) {
        const QString text = textOf(page);
        const QString pupil = pupils[page - 2];
        QVERIFY2(text.trimmed().startsWith(pupil), qPrintable(text));
        for (const QString &other : pupils) {
            if (other != pupil)
                QVERIFY2(!text.contains(other),
                         qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text)));
        }
        QCOMPARE(picturesOn(page), pupil == QLatin1String("max.vlt") ? 0 : 1);
    }
}

QTEST_GUILESS_MAIN(TestVeltcReport)
#include "tst_veltc_report.moc"
