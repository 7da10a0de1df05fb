// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "veltc_process.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// veltc mat as a teacher runs it, read back with poppler's pdfinfo and pdftoppm: how many sheets
// of which size, the floor's own size with --single, and a scale bar 10 cm long on the paper.

namespace {

const QByteArray Classroom = "floor 300 200\nstart 50 40 0\ntarget ALPHA 150 120 10\ntarget BETA 250 60 10\n"
                             "wall 200 0 200 100\n";

// pdfinfo's answer for the file, with every page's size when pages is given.
QString PdfInfo(const QString &file, int pages = 0)
{
    QProcess pdfinfo;
    QStringList args{file};
    if (pages > 0)
        args = QStringList{QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QString::number(pages), file};
    pdfinfo.start(QStringLiteral("pdfinfo"), args);
    if (!pdfinfo.waitForFinished(60000) || pdfinfo.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

int PageCount(const QString &info)
{
    const auto match =
        QRegularExpression(QStringLiteral("^Pages: +(\\d+)$"), QRegularExpression::MultilineOption)
            .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// How many pages pdfinfo gives the size "W x H pts".
int PagesOfSize(const QString &info, const QString &size)
{
    const QRegularExpression line(QStringLiteral("^Page +\\d+ size: +") + QRegularExpression::escape(size)
                                      + " pts",
                                  QRegularExpression::MultilineOption);
    return int(info.count(line));
}

// The longest run of dark pixels in one row of the image, within the rows from top down.
int LongestDarkRun(const QImage &image, int top)
{
    int longest = 0;
    for (int y = top; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

}  // namespace

class TestVeltcMat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sheets_data();
    void sheets();
    void scaleBarIsTenCentimetres();
    void neighbouringSheetsShareTheOverlap();
    void refused_data();
    void refused();

private:
    QTemporaryDir dir;
};

void TestVeltcMat::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(WriteFiles(dir.path(), {{QStringLiteral("task.VCOURSE"), Classroom},
                                    {QStringLiteral("largest.VCOURSE"), "floor 451 505\nstart 0 0 0\n"},
                                    {QStringLiteral("small.VCOURSE"), "floor 15 20\nstart 5 5 0\n"},
                                    {QStringLiteral("large.VCOURSE"), "floor 452 505\nstart 0 0 0\n"},
                                    {QStringLiteral("overlap.VCOURSE"),
                                     "floor 30 20\nstart 5 5 0\nwall 18.5 2 18.5 18\n"}}));
}

void TestVeltcMat::sheets_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("size");  // of every page, in whole points as pdfinfo gives them
    QTest::addColumn<QString>("out");

    // A4 portrait: 190 x 262 mm of floor a sheet (10 mm margins, a 15 mm band), 10 mm overlap, so
    // sheets start every 180 x 252 mm: 17 columns for 3000 mm, 8 rows for 2000 mm (landscape: 156).
    QTest::newRow("A4 by default") << "task.VCOURSE" << QStringList() << 136 << "595 x 842"
                                   << "mat.pdf: 136 pages of A4, 8 rows of 17\n";
    // A3 landscape, 400 x 262 mm a sheet: 8 x 8 (portrait: 72).
    QTest::newRow("A3 turned") << "task.VCOURSE" << QStringList{"--paper", "a3"} << 64 << "1191 x 842"
                               << "mat.pdf: 64 pages of A3, 8 rows of 8\n";
    // Letter landscape, 259.4 x 155.9 mm a sheet: 12 x 12 (portrait: 153).
    QTest::newRow("Letter turned") << "task.VCOURSE" << QStringList{"--paper", "letter"} << 144 << "792 x 612"
                                   << "mat.pdf: 144 pages of Letter / ANSI A, 12 rows of 12\n";
    // 25 columns of 20 rows on A4 portrait: the most sheets a mat may take.
    QTest::newRow("the most sheets") << "largest.VCOURSE" << QStringList() << 500 << "595 x 842"
                                     << "mat.pdf: 500 pages of A4, 20 rows of 25\n";
    // One sheet and one row: the singular, in words as in numbers.
    QTest::newRow("one sheet") << "small.VCOURSE" << QStringList() << 1 << "595 x 842"
                               << "mat.pdf: 1 page of A4, 1 row of 1\n";
    // 3000 x 2000 mm is 8503.94 x 5669.29 points.
    QTest::newRow("one page of the floor's size")
        << "task.VCOURSE" << QStringList{"--single"} << 1 << "8504 x 5669"
        << "mat.pdf: one page of 300 x 200 cm\n";
}

void TestVeltcMat::sheets()
{
    QFETCH(QString, course);
    QFETCH(QStringList, options);
    QFETCH(int, pages);
    QFETCH(QString, size);
    QFETCH(QString, out);
    const VeltcRun run = RunVeltc(QStringList{"mat", course, "-o", "mat.pdf"} + options, dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, out);
    const QString info = PdfInfo(dir.filePath(QStringLiteral("mat.pdf")), pages);
    QCOMPARE(PageCount(info), pages);
    QCOMPARE(PagesOfSize(info, size), pages);
}

void TestVeltcMat::scaleBarIsTenCentimetres()
{
    QCOMPARE(RunVeltc({"mat", "task.VCOURSE", "-o", "bar.pdf"}, dir.path()).exitCode, 0);
    // At 254 dots an inch a mm is 10 dots: the bar is 1000 dots long, in the band below the floor,
    // which begins 272 mm down the sheet.
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {"-f", "1", "-l", "1", "-r", "254", "-gray", "-png", "-singlefile",
                  dir.filePath(QStringLiteral("bar.pdf")), dir.filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    // The page box is in whole points: 842 of them are 2970.5 dots.
    QCOMPARE(page.width(), 2100);
    QVERIFY(std::abs(page.height() - 2970) <= 1);
    const int bar = LongestDarkRun(page, 2725);
    QVERIFY2(std::abs(bar - 1000) <= 2, qPrintable(QString::number(bar)));
}

// Page page of the PDF at 254 dots an inch (a mm is 10 dots), in grey.
QImage RenderedPage(const QString &pdf, int page, const QString &png)
{
    QProcess render;
    const QString number = QString::number(page);
    render.start(QStringLiteral("pdftoppm"),
                 {"-f", number, "-l", number, "-r", "254", "-gray", "-png", "-singlefile", pdf, png});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return {};
    return QImage(png + QStringLiteral(".png"));
}

void TestVeltcMat::neighbouringSheetsShareTheOverlap()
{
    // A4 portrait: the first sheet shows 0..190 mm of the floor, the second from 180 mm on, so a
    // wall at 185 mm stands on both: 195 mm from the first sheet's left edge (10 mm margin), 15 mm
    // from the second's. It is 4 mm wide.
    QCOMPARE(RunVeltc({"mat", "overlap.VCOURSE", "-o", "overlap.pdf"}, dir.path()).exitCode, 0);
    const QString pdf = dir.filePath(QStringLiteral("overlap.pdf"));
    QCOMPARE(PageCount(PdfInfo(pdf)), 2);
    const QImage first = RenderedPage(pdf, 1, dir.filePath(QStringLiteral("first")));
    const QImage second = RenderedPage(pdf, 2, dir.filePath(QStringLiteral("second")));
    QVERIFY(!first.isNull() && !second.isNull());
    const int middle = 1100;  // 10 cm of the floor's 20 north of its south edge
    const auto dark = [middle](const QImage &page, int x) { return qGray(page.pixel(x, middle)) < 128; };
    QVERIFY(dark(first, 1950));
    QVERIFY(dark(second, 150));
    QVERIFY(!dark(second, 110));
    QVERIFY(!dark(second, 190));
}

void TestVeltcMat::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");  // what stderr begins with

    QTest::newRow("a paper it does not know")
        << QStringList{"mat", "task.VCOURSE", "-o", "x.pdf", "--paper", "a5"}
        << "veltc mat: --paper takes a4, a3 or letter\nusage: veltc mat ";
    QTest::newRow("one page of the floor's size on a paper")
        << QStringList{"mat", "task.VCOURSE", "-o", "x.pdf", "--single", "--paper", "a3"}
        << "veltc mat: --single makes one page of the floor's size: no --paper with it\n";
    QTest::newRow("no output") << QStringList{"mat", "task.VCOURSE"} << "veltc mat: -o MAT.pdf is missing\n";
    QTest::newRow("no course") << QStringList{"mat", "none.VCOURSE", "-o", "x.pdf"}
                               << "veltc: Cannot open file none.VCOURSE: No such file or directory\n";
    // 26 columns of 20 rows on A4 portrait (17 of 31 turned): past the 500 sheets.
    QTest::newRow("too many sheets")
        << QStringList{"mat", "large.VCOURSE", "-o", "x.pdf"}
        << "veltc mat: The mat would take 520 sheets of A4, more than 500: check the "
           "floor's size, or print it on one page of the floor's size (a plotter) "
           "(--single)\n";
    QTest::newRow("an unwritable output")
        << QStringList{"mat", "task.VCOURSE", "-o", "no/such/x.pdf"} << "veltc: cannot write no/such/x.pdf: ";
}

void TestVeltcMat::refused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    const VeltcRun run = RunVeltc(args, dir.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

QTEST_GUILESS_MAIN(TestVeltcMat)
#include "tst_veltc_mat.moc"
