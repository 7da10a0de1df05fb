// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "word_kinds.h"

#include <QTest>

using namespace velt;

namespace {

// Spans written as the text they cover, where it starts and its kind, so a failing row reads
// like the line.
QString describe(QStringView line, const std::vector<WordSpan> &spans)
{
    // The array is indexed by the numeric value of a span's kind, so its order has to follow the
    // enumeration's. A kind inserted there needs its name at the same position here, or later
    // kinds print under wrong names.
    static const char *const names[] = {"command", "compass", "mission",   "number",   "comment",
                                        "bracket", "star",    "procedure", "parameter"};
    QStringList parts;
    for (const WordSpan &span : spans)
        parts << QStringLiteral("%1@%2:%3")
                     .arg(line.mid(span.start, span.length).toString())
                     .arg(span.start)
                     .arg(QLatin1String(names[int(span.kind)]));
    return parts.join(u' ');
}

}  // namespace

// Qt Test runs each slot once per row of the slot with the same name and the suffix _data, so
// every pair here is a table and the check applied to it. The rows compare classified lines as
// text, context sets as sets, and bracket partners as plain positions.
class TestWordKinds : public QObject {
    Q_OBJECT

private slots:
    void classifyLine_data();
    void classifyLine();
    void classifyLineOfALevel_data();
    void classifyLineOfALevel();
    void contextOfText_data();
    void contextOfText();
    void matchingBracket_data();
    void matchingBracket();
};

void TestWordKinds::classifyLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("spans");

    // Words are judged one by one: JUMP is unknown and gets no span, yet the 5 behind it is still
    // a number. The slash takes the rest of the line, so "go" is part of the comment span.
    QTest::newRow("every kind of word, and unknown ones")
        << "REPEAT 4 [ forward 10 JUMP 5 MISSION Beta DIRECTION nww ] * / go"
        << "REPEAT@0:command 4@7:number [@9:bracket forward@11:command 10@19:number 5@27:number "
           "MISSION@29:command Beta@37:mission DIRECTION@42:command nww@52:compass ]@56:bracket "
           "*@58:star / go@60:comment";
    // A sign or a $ needs digits after it. The lone $ and + at the end get no span, while the
    // leading zeros of 007 do no harm.
    QTest::newRow("numbers as the checker reads them")
        << "+10 -5 $1F 007 $ +"
        << "+10@0:number -5@4:number $1F@7:number 007@11:number";
    QTest::newRow("a star ends a word") << "FORWARD 10*LEFT"
                                        << "FORWARD@0:command 10@8:number *@10:star LEFT@11:command";
    // An opening bracket gets its own span and the letters around it are read as one word. FOR and
    // WARD are thus two spans of one command, whereas "4[FORWARD" reads as the unknown 4FORWARD
    // and only its bracket is marked.
    QTest::newRow("a bracket inside a word is skipped")
        << "FOR[WARD 4[ 4[FORWARD"
        << "FOR@0:command [@3:bracket WARD@4:command 4@9:number [@10:bracket [@13:bracket";
    // Unlike an opening bracket, a closing one does not split a word. "10]" and "]x" are unknown
    // words as a whole, and only the bracket standing alone at 7 gets a span.
    QTest::newRow("a closing bracket belongs to its word") << "10] ]x ]"
                                                           << "]@7:bracket";
    QTest::newRow("a tab is part of the word") << "FORWARD\t10 E"
                                               << "E@11:compass";
    QTest::newRow("a comment hides brackets and stars") << "LEFT 90/ [ * ]"
                                                        << "LEFT@0:command 90@5:number / [ * ]@7:comment";
    QTest::newRow("a word with a slash ends at the comment") << "FORWARD/x"
                                                             << "FORWARD@0:command /x@7:comment";
    QTest::newRow("compass and mission words")
        << "N S E W NE SEE NEE ALPHA EPSILON gamma"
        << "N@0:compass S@2:compass E@4:compass W@6:compass NE@8:compass SEE@11:compass "
           "NEE@15:compass ALPHA@19:mission EPSILON@25:mission gamma@33:mission";
    QTest::newRow("near misses stay plain") << "FORWARDS NORTH ALPH 1e3 0x10"
                                            << "";
    QTest::newRow("empty line") << ""
                                << "";
}

void TestWordKinds::classifyLine()
{
    QFETCH(QString, line);
    QFETCH(QString, spans);
    QCOMPARE(describe(line, ClassifyLine(line)), spans);
}

// Read against a text's context: the level's words, the procedures and parameters its LEARNs name.
void TestWordKinds::classifyLineOfALevel_data()
{
    QTest::addColumn<QString>("text");
    // The level chosen outside the text; a level line in the text can raise it.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("line");  // 0-based, of the text's lines
    QTest::addColumn<QString>("spans");

    const QString house = "LEARN WALL SIZE [ FORWARD SIZE ]\nwall 20 size";
    QTest::newRow("level 1: LEARN and the names are plain")
        << house << 1 << 0 << "[@16:bracket FORWARD@18:command ]@31:bracket";
    QTest::newRow("level 2: LEARN a command, the name a procedure, the parameter a parameter")
        << house << 2 << 0
        << "LEARN@0:command WALL@6:procedure SIZE@11:parameter [@16:bracket FORWARD@18:command "
           "SIZE@26:parameter ]@31:bracket";
    QTest::newRow("level 2: names in any case")
        << house << 2 << 1 << "wall@0:procedure 20@5:number size@8:parameter";
    QTest::newRow("a level line raises the level")
        << "/ level 2\nPENUP GO\nLEARN GO [ ]" << 1 << 1 << "PENUP@0:command GO@6:procedure";
    QTest::newRow("the pen at level 1 is plain")
        << "PENUP FORWARD 5" << 1 << 0 << "FORWARD@6:command 5@14:number";
}

void TestWordKinds::classifyLineOfALevel()
{
    QFETCH(QString, text);
    QFETCH(int, chosen);
    QFETCH(int, line);
    QFETCH(QString, spans);
    const WordContext context = ContextOfText(text, LanguageLevel(chosen));
    // Taking the section from line to line leaves out the line break, so the expected positions
    // count from the start of that line and not of the text.
    const QString shown = text.section(u'\n', line, line);
    QCOMPARE(describe(shown, ClassifyLine(shown, context)), spans);
}

void TestWordKinds::contextOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("procedures");
    QTest::addColumn<QStringList>("parameters");

    QTest::newRow("level 1 knows no procedures")
        << "LEARN A X [ ]" << 1 << 1 << QStringList{} << QStringList{};
    // Names are kept in upper case, and the parameters of all procedures share one set: b becomes
    // B, and X, Y and Z stand together. The bracket right behind z is not part of the name.
    QTest::newRow("level 2: every LEARN")
        << "LEARN A X [ ] LEARN b y z[ ]" << 2 << 2 << QStringList{"A", "B"} << QStringList{"X", "Y", "Z"};
    QTest::newRow("a LEARN in a comment names nothing")
        << "/ LEARN A [ ]\nFORWARD 1" << 2 << 2 << QStringList{} << QStringList{};
    QTest::newRow("the level line") << "/ level 2\nLEARN A [ ]" << 1 << 2 << QStringList{"A"}
                                    << QStringList{};
}

void TestWordKinds::contextOfText()
{
    QFETCH(QString, text);
    QFETCH(int, chosen);
    QFETCH(int, level);
    QFETCH(QStringList, procedures);
    QFETCH(QStringList, parameters);
    const WordContext context = ContextOfText(text, LanguageLevel(chosen));
    QCOMPARE(int(context.level), level);
    // Compared as sets, so the order of the names in a row does not matter.
    QCOMPARE(context.procedures, QSet<QString>(procedures.begin(), procedures.end()));
    QCOMPARE(context.parameters, QSet<QString>(parameters.begin(), parameters.end()));
}

void TestWordKinds::matchingBracket_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("partner");  // -1: none

    const QString nested = "REPEAT 2 [ REPEAT 3 [ LEFT 120 ] FORWARD 5 ] *";
    QTest::newRow("outer opening") << nested << 9 << 43;
    QTest::newRow("outer closing") << nested << 43 << 9;
    QTest::newRow("inner opening") << nested << 20 << 31;
    QTest::newRow("inner closing") << nested << 31 << 20;
    QTest::newRow("across lines") << "REPEAT 4 [\nFORWARD 10\n]\n*" << 9 << 22;
    // The brackets at 13 and 15 lie in the comment, which ends at the line break. The one at 9
    // therefore pairs with the one at 28.
    QTest::newRow("brackets in a comment do not count") << "REPEAT 4 [ / ] [\nFORWARD 10 ] *" << 9 << 28;
    QTest::newRow("a bracket in a comment has no partner") << "[ / ] ]" << 4 << -1;
    // Matching differs from classifying here: ClassifyLine gives the bracket in "10]" no span, but
    // it still closes the one at 9.
    QTest::newRow("a closing bracket inside a word still counts") << "REPEAT 2 [ FORWARD 10]*" << 21 << 9;
    QTest::newRow("no partner yet") << "REPEAT 2 [ FORWARD 10" << 9 << -1;
    QTest::newRow("closing without opening") << "FORWARD 10 ] *" << 11 << -1;
    QTest::newRow("not a bracket") << nested << 0 << -1;
    const QString learn = "LEARN SQ [ REPEAT 4 [ FORWARD 1 ] ]";
    QTest::newRow("LEARN's opening") << learn << 9 << 34;
    QTest::newRow("LEARN's closing") << learn << 34 << 9;
    QTest::newRow("a REPEAT inside LEARN") << learn << 20 << 32;
    // The position equals the length, one past the last character, as a cursor at the end of the
    // text would give. It must yield no partner rather than be read.
    QTest::newRow("past the end") << nested << int(nested.size()) << -1;
}

void TestWordKinds::matchingBracket()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, partner);
    // An empty result becomes -1, which no position can be, so it stays distinct from a partner at
    // 0.
    QCOMPARE(MatchingBracket(text, position).value_or(-1), partner);
}

QTEST_GUILESS_MAIN(TestWordKinds)
#include "tst_word_kinds.moc"
