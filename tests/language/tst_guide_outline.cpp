// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "guide_outline.h"

#include <QTest>

using namespace velt;

// Feeds one small guide text to OutlineOfGuide and checks the two lists that come back: the
// chapters with their titles and the example programs, both with line numbers counted from 0. The
// text mixes real chapters and programs with near misses, so the sizes of the lists prove what was
// left out.
class TestGuideOutline : public QObject {
    Q_OBJECT

private slots:
    void chaptersAndExamples();
};

void TestGuideOutline::chaptersAndExamples()
{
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

    // Only two headings qualify: "2. Keys" fails because its underline has two dashes, while the
    // three under "3. Last" are enough.
    QCOMPARE(outline.chapters.size(), std::size_t(2));
    QCOMPARE(outline.chapters[0].title, QStringLiteral("1. A first program"));
    QCOMPARE(outline.chapters[0].line, 3);
    QCOMPARE(outline.chapters[1].title, QStringLiteral("3. Last"));
    QCOMPARE(outline.chapters[1].line, 15);

    // The indented key table and the indented line under the error heading are not taken as
    // programs.
    QCOMPARE(outline.examples.size(), std::size_t(2));
    QCOMPARE(outline.examples[0].firstLine, 6);
    QCOMPARE(outline.examples[0].lastLine, 7);
    // The indentation is removed and the lines are joined by single breaks with none at the end,
    // so the text can stand as a program of its own.
    QCOMPARE(outline.examples[0].program, QStringLiteral("FORWARD 50\n*"));
    // The comment line belongs to the program, so the example starts at 17 and not at REPEAT. It
    // ends at 19 although no line break follows the *.
    QCOMPARE(outline.examples[1].firstLine, 17);
    QCOMPARE(outline.examples[1].lastLine, 19);
    QCOMPARE(outline.examples[1].program, QStringLiteral("/ a square\nREPEAT 4 [ FORWARD 10 RIGHT 90 ]\n*"));
}

QTEST_APPLESS_MAIN(TestGuideOutline)
#include "tst_guide_outline.moc"
