// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "guide_outline.h"

#include <QTest>

using namespace velt;

// Checks what OutlineOfGuide finds in the text of a guide: its chapters, its example programs and
// the lessons it names. One test gives it a small guide that mixes real entries with near misses
// and compares titles, line numbers and program text. The other is driven by rows, each putting
// one line into the same short guide, where it either names a lesson or must be passed over. Line
// numbers count from 0 throughout.
class TestGuideOutline : public QObject {
    Q_OBJECT

private slots:
    void chaptersAndExamples();
    void lessons_data();
    void lessons();
};

void TestGuideOutline::chaptersAndExamples()
{
    // The number at the end of each row is the line number the checks below rely on, so a line put
    // in or taken out moves the expected values after it.
    const QString guide = QStringLiteral("The guide\n"             // 0
                                         "=========\n"             // 1: the guide's own title is no chapter
                                         "\n"                      // 2
                                         "1. A first program\n"    // 3
                                         "------------------\n"    // 4
                                         "\n"                      // 5
                                         "    FORWARD 50\n"        // 6
                                         "    *\n"                 // 7
                                         "\n"                      // 8
                                         "2. Keys\n"               // 9
                                         "--\n"                    // 10: too short for an underline
                                         "    Ctrl+N      New\n"   // 11: indented, but no program
                                         "    F9          Test\n"  // 12
                                         "Error : Code error\n"    // 13
                                         "    A word is wrong.\n"  // 14
                                         "3. Last\n"               // 15
                                         "---\n"                   // 16
                                         "    / a square\n"        // 17
                                         "    REPEAT 4 [ FORWARD 10 RIGHT 90 ]\n"  // 18
                                         "    *");  // 19: at the very end of the text
    const GuideOutline outline = OutlineOfGuide(guide);

    // Three dashes make "3. Last" a chapter although its title has seven characters; the two under
    // "2. Keys" do not.
    QCOMPARE(outline.chapters.size(), std::size_t(2));
    QCOMPARE(outline.chapters[0].title, QStringLiteral("1. A first program"));
    QCOMPARE(outline.chapters[0].line, 3);
    QCOMPARE(outline.chapters[1].title, QStringLiteral("3. Last"));
    QCOMPARE(outline.chapters[1].line, 15);

    QCOMPARE(outline.examples.size(), std::size_t(2));
    QCOMPARE(outline.examples[0].firstLine, 6);
    QCOMPARE(outline.examples[0].lastLine, 7);
    // The four blanks of the indent are gone, the closing star belongs to the program, and no
    // break follows it.
    QCOMPARE(outline.examples[0].program, QStringLiteral("FORWARD 50\n*"));
    QCOMPARE(outline.examples[1].firstLine, 17);
    QCOMPARE(outline.examples[1].lastLine, 19);
    QCOMPARE(outline.examples[1].program, QStringLiteral("/ a square\nREPEAT 4 [ FORWARD 10 RIGHT 90 ]\n*"));
}

void TestGuideOutline::lessons_data()
{
    QTest::addColumn<QString>("line");
    // An empty name stands for a line that must give no lesson.
    QTest::addColumn<QString>("name");
    QTest::newRow("a lesson") << "    lessons/1-square"
                              << "1-square";
    QTest::newRow("blanks after it") << "    lessons/6-maze  "
                                     << "6-maze";
    QTest::newRow("not indented") << "lessons/1-square" << QString();
    QTest::newRow("a folder below") << "    lessons/1-square/task.vlt" << QString();
    QTest::newRow("no name") << "    lessons/" << QString();
    QTest::newRow("words after it") << "    lessons/1-square opens it" << QString();
    QTest::newRow("another folder") << "    examples/square" << QString();
}

// A lesson is named on a line of its own indented by four blanks, "lessons/NAME".
void TestGuideOutline::lessons()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    const GuideOutline outline = OutlineOfGuide("1. Lessons\n----------\n\n" + line + "\n\nThe end.");
    // The line is indented like a program but has no star after it, so it must not count as an
    // example either.
    QCOMPARE(outline.examples.size(), std::size_t(0));
    if (name.isEmpty()) {
        QCOMPARE(outline.lessons.size(), std::size_t(0));
        return;
    }
    QCOMPARE(outline.lessons.size(), std::size_t(1));
    QCOMPARE(outline.lessons[0].name, name);
    QCOMPARE(outline.lessons[0].line, 3);
}

QTEST_APPLESS_MAIN(TestGuideOutline)
#include "tst_guide_outline.moc"
