// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_tokens.h"

#include <QTest>

using namespace velt;

// Checks how a program's text is split into words and how its language level follows from them.
// ProgramTokens gives each word with its place, counted from 1, and the number of opening brackets
// skipped before and inside it. NeededLevel names the level a text calls for, and LevelLineToSave
// decides whether a save must put a level line at the top or correct the one there. Its edit is
// applied by WithLevelLine.
class TestProgramTokens : public QObject {
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void neededLevel_data();
    void neededLevel();
    void levelLineToSave_data();
    void levelLineToSave();
};

void TestProgramTokens::tokens_data()
{
    QTest::addColumn<QString>("text");
    // Each token as "TEXT LINE:COLUMN OPENS-BEFORE/OPENS-WITHIN".
    QTest::addColumn<QStringList>("tokens");

    QTest::newRow("blanks and stars end a word")
        << "FORWARD 10*LEFT" << QStringList{"FORWARD 1:1 0/0", "10 1:9 0/0", "LEFT 1:12 0/0"};
    // The bracket at column 10 counts as before FORWARD and the one at column 15 as within it. The
    // word is joined across the gap, yet columns still follow the text, so the 1 stands at 21.
    QTest::newRow("a [ is skipped, before and inside a word")
        << "REPEAT 4 [ FOR[WARD 1 ]"
        << QStringList{"REPEAT 1:1 0/0", "4 1:8 0/0", "FORWARD 1:12 1/1", "1 1:21 0/0", "] 1:23 0/0"};
    QTest::newRow("a comment hides its words, a line break ends one")
        << "LEARN SQ / [ x\r\nSIZE[\n]"
        << QStringList{"LEARN 1:1 0/0", "SQ 1:7 0/0", "SIZE 2:1 0/1", "] 3:1 0/0"};
    QTest::newRow("a tab belongs to the word") << "A\tB" << QStringList{"A\tB 1:1 0/0"};
    QTest::newRow("the word the text ends in") << "* JUMP" << QStringList{"JUMP 1:3 0/0"};
}

void TestProgramTokens::tokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);
    QStringList read;
    for (const ProgramToken &token : ProgramTokens(text))
        read << QStringLiteral("%1 %2:%3 %4/%5")
                    .arg(token.text)
                    .arg(token.line)
                    .arg(token.column)
                    .arg(token.opensBefore)
                    .arg(token.opensWithin);
    QCOMPARE(read, tokens);
}

void TestProgramTokens::neededLevel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    QTest::newRow("the first level's words") << "REPEAT 4 [ FORWARD 10 RIGHT NE ] *" << 1;
    // Small letters count as well: penup asks for level 2 just as PENUP does.
    QTest::newRow("a pen word") << "FORWARD 10 penup *" << 2;
    QTest::newRow("a pen word in a comment") << "FORWARD 10 / PENUP\n*" << 1;
    // An unknown word does not raise the level, which stays at the lowest.
    QTest::newRow("a word no level has") << "JUMP *" << 1;
}

void TestProgramTokens::neededLevel()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    QCOMPARE(int(NeededLevel(text)), level);
}

void TestProgramTokens::levelLineToSave_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("writtenAt");
    QTest::addColumn<QString>("saved");

    QTest::newRow("a first level program stays as it is") << "FORWARD 10\n*\n" << 2 << "FORWARD 10\n*\n";
    QTest::newRow("a second level program gets its line")
        << "PENUP FORWARD 10\n*" << 2 << "/ level 2\nPENUP FORWARD 10\n*";
    // The level is taken from the text's own line, so being written at level 1 changes nothing.
    QTest::newRow("a program that names its level already")
        << "/ level 2\nPENUP\n*" << 1 << "/ level 2\nPENUP\n*";
    QTest::newRow("a level line naming a lower level is put right")
        << "/ level 1\nPENUP\n*" << 2 << "/ level 2\nPENUP\n*";
    // PENUP needs level 2 but the program was written at 1, so no line is added that would make
    // the word valid.
    QTest::newRow("a word of a level above the one written at stays a fault")
        << "PENUP FORWARD 10\n*" << 1 << "PENUP FORWARD 10\n*";
    QTest::newRow("a comment first line stays below the level line")
        << "/ my house\nPENDOWN *" << 2 << "/ level 2\n/ my house\nPENDOWN *";
}

void TestProgramTokens::levelLineToSave()
{
    QFETCH(QString, text);
    QFETCH(int, writtenAt);
    QFETCH(QString, saved);
    const std::optional<LevelLineEdit> edit = LevelLineToSave(text, LanguageLevel(writtenAt));
    QCOMPARE(edit ? WithLevelLine(text, *edit) : text, saved);
    // An edit may exist only if it changes the text; one that changed nothing would fail here.
    QCOMPARE(edit.has_value(), saved != text);
}

QTEST_APPLESS_MAIN(TestProgramTokens)
#include "tst_program_tokens.moc"
