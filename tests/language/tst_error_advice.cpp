// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "error_advice.h"

#include <QTest>

using namespace velt;

// Feeds faulty programs to the checker and compares what the user gets to see: message, advice,
// marked text and heading. Two more tests call NearestWord alone, for the limit on slips and for
// the words each level offers. The rows are independent of each other: each program gets a fresh
// list and checker.
class TestErrorAdvice : public QObject {
    Q_OBJECT

private slots:
    void adviceOnFaultyPrograms_data();
    void adviceOnFaultyPrograms();
    void nearestWord_data();
    void nearestWord();
    void nearestWordOfTheLevel_data();
    void nearestWordOfTheLevel();
};

void TestErrorAdvice::adviceOnFaultyPrograms_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");
    // The text under the editor's error mark.
    QTest::addColumn<QString>("marked");

    QTest::newRow("FORWRD") << "FORWRD 10 *"
                            << "Code error"
                            << "FORWRD is no command: did you mean FORWARD?"
                            << "FORWRD";
    QTest::newRow("FOWARD") << "FOWARD 10 *"
                            << "Code error"
                            << "FOWARD is no command: did you mean FORWARD?"
                            << "FOWARD";
    // Two neighbouring letters swapped must count as one slip: as two changed letters they would
    // be beyond the limit for a word of four letters (see LFT9 in nearestWord_data).
    QTest::newRow("LFET, letters swapped") << "FORWARD 10\nLFET 90 *"
                                           << "Code error"
                                           << "LFET is no command: did you mean LEFT?"
                                           << "LFET";
    QTest::newRow("RIGTH in lower case") << "rigth 90 *"
                                         << "Code error"
                                         << "rigth is no command: did you mean RIGHT?"
                                         << "rigth";
    QTest::newRow("REPAET") << "REPAET 4 [ FORWARD 10 ] *"
                            << "Code error"
                            << "REPAET is no command: did you mean REPEAT?"
                            << "REPAET";
    QTest::newRow("DIRECTON") << "DIRECTON N *"
                              << "Code error"
                              << "DIRECTON is no command: did you mean DIRECTION?"
                              << "DIRECTON";
    QTest::newRow("two slips in a long word") << "DIRCTON N *"
                                              << "Code error"
                                              << "DIRCTON is no command: did you mean DIRECTION?"
                                              << "DIRCTON";
    // With no word near enough, the advice names the commands of level 1 instead of guessing.
    QTest::newRow("three slips are another word")
        << "JUMP 5 *"
        << "Code error"
        << "JUMP is no command: the commands are FORWARD, LEFT, RIGHT, REPEAT, DIRECTION and MISSION."
        << "JUMP";
    QTest::newRow("misspelt parameter word") << "MISSION GAMA *"
                                             << "Code error"
                                             << "GAMA is no parameter word: did you mean GAMMA?"
                                             << "GAMA";
    QTest::newRow("no number after a command")
        << "FORWARD ten *"
        << "Code error"
        << "ten is no number: write a number after FORWARD, for example FORWARD 10."
        << "ten";
    // The mark takes in the line break that ends the word; a blank after a word is not marked.
    QTest::newRow("word ended by a line break") << "FORWRD\n10 *"
                                                << "Code error"
                                                << "FORWRD is no command: did you mean FORWARD?"
                                                << "FORWRD\n";
    QTest::newRow("bracket glued to a number") << "REPEAT 2 [ FORWARD 10] *"
                                               << "Code error"
                                               << "Put a blank before the ]: write \"10 ]\", not \"10]\"."
                                               << "10]";
    QTest::newRow("bracket glued to a word")
        << "REPEAT 4[FORWARD 10 ] *"
        << "Code error"
        << "Put blanks around the [: write \"4 [ FORWARD\", not \"4[FORWARD\"."
        << "4[FORWARD";
    // FORWARD10 is only two slips away from FORWARD, within the limit for seven letters, so the
    // missing blank has to take precedence over a spelling guess.
    QTest::newRow("blank missing") << "FORWARD10 *"
                                   << "Code error"
                                   << "A blank is missing: write \"FORWARD 10\", not \"FORWARD10\"."
                                   << "FORWARD10";
    // In command position, a word that the level knows for another use gives Unknown command; one
    // it does not know gives Code error.
    QTest::newRow("heading as a command") << "NE 10 *"
                                          << "Unknown command"
                                          << "NE is a heading, not a command: write DIRECTION NE."
                                          << "NE";
    QTest::newRow("mission as a command") << "beta *"
                                          << "Unknown command"
                                          << "BETA is a mission, not a command: write MISSION BETA."
                                          << "beta";
    QTest::newRow("command for an argument") << "FORWARD LEFT 90 *"
                                             << "Unknown parameter"
                                             << "FORWARD needs a number before LEFT, for example FORWARD 10."
                                             << "LEFT";
    // No word stands in the number's place, only the closing *, so the mark falls back on the
    // command.
    QTest::newRow("argument missing at the end")
        << "LEFT 90 FORWARD *"
        << "Missing parameter!"
        << "FORWARD needs a number: write it after FORWARD, before the *, for example FORWARD 10."
        << "FORWARD";
    // Program numbers are held to 16 bits, narrower than the 32 bits of TextToInt: 40000 reads as
    // a number but is too large.
    QTest::newRow("number out of range")
        << "FORWARD 40000 *"
        << "Number out of range!"
        << "A number must lie between -32768 and 32767: split a long move into shorter ones."
        << "40000";
    QTest::newRow("missing star: the last word marked whole")
        << "FORWARD 10"
        << "Programm must end with a sole *"
        << "Put a * on a line of its own after the last command."
        << "10";
    // A / starts a comment that runs to the end of its line, so this * ends nothing; the advice
    // has to say so because a * is plainly there.
    QTest::newRow("star in a comment")
        << "FORWARD 10\n/ go north *\n"
        << "Programm must end with a sole *"
        << "The * on line 2 stands in a comment, after /: put the * on a line of its own."
        << "*";
    QTest::newRow("an unclosed [")
        << "REPEAT 4 [ FORWARD 10 RIGHT 90\n*"
        << "Check [ ] brakets"
        << "The [ on line 1 has no ]: put a ] after the commands that its REPEAT repeats."
        << "[";
    QTest::newRow("the outer [ unclosed")
        << "REPEAT 2 [\nREPEAT 3 [ FORWARD 10 ]\n*"
        << "Check [ ] brakets"
        << "The [ on line 1 has no ]: put a ] after the commands that its REPEAT repeats."
        << "[";
    QTest::newRow("a [ in a comment does not count")
        << "/ [ here\nREPEAT 4 FORWARD 10\n[ *"
        << "Check [ ] brakets"
        << "The [ on line 3 has no ]: put a ] after the commands that its REPEAT repeats."
        << "[";
    QTest::newRow("a ] without [")
        << "FORWARD 10\n] *"
        << "Problem with brakets!"
        << "This ] closes no REPEAT: delete it, or write REPEAT, its count and [ before the commands it repeats."
        << "]";
    // Unlike 10] after an open [, where the whole word is marked for its missing blank, a ] with
    // no [ at all is marked by itself.
    QTest::newRow("a ] inside a word without [")
        << "FORWARD 10] *"
        << "Problem with brakets!"
        << "This ] closes no REPEAT: delete it, or write REPEAT, its count and [ before the commands it repeats."
        << "]";
    // All words are right here; the fault is the value -1. The mark spans the command and its
    // count.
    QTest::newRow("negative count: its REPEAT marked")
        << "FORWARD 10\nREPEAT -1 [ LEFT 90 ] *"
        << "Number of REPEATs must be positive!"
        << "REPEAT -1 on line 2 has a negative count: give it 1 or more (0 repeats 500 times)."
        << "REPEAT -1";
    QTest::newRow("empty text") << ""
                                << "No Code"
                                << "Type a program, for example FORWARD 50 and a * on the next line."
                                << "";
    // The text grows with MaxLines, while the expected advice spells out 2000: a new limit needs
    // both checked. No text is marked.
    QTest::newRow("too many lines at 2001")
        << QString(MaxLines + 1, u'\n') << "Too many lines!"
        << "A program may have at most 2000 lines: delete empty lines, or put repeated commands into a REPEAT."
        << "";
    // Without a level line the program is checked at level 1 here. The advice knows the words of
    // level 2 as well and names their level instead of a near spelling.
    QTest::newRow("a word of level 2 at level 1")
        << "FORWARD 10\nPENUP FORWARD 10 *"
        << "Code error"
        << "PENUP is a word of language level 2, Procedures and pen: choose that level in View > Language "
           "level, or begin the program with the line / level 2."
        << "PENUP";
    QTest::newRow("a word of level 2 where a number belongs, at level 1")
        << "FORWARD pendown *"
        << "Code error"
        << "PENDOWN is a word of language level 2, Procedures and pen: choose that level in View > Language "
           "level, or begin the program with the line / level 2."
        << "pendown";
    // The level line is written as a comment yet switches the level; PENDOWN is now a known word
    // in the wrong place, hence another message than in the row before.
    QTest::newRow("a word of level 2 where a number belongs, at level 2")
        << "/ level 2\nFORWARD PENDOWN *"
        << "Unknown parameter"
        << "FORWARD needs a number before PENDOWN, for example FORWARD 10."
        << "PENDOWN";
    // A number that is no level leaves the program at level 1, so PENUP is refused as if the line
    // were not there.
    QTest::newRow("a level line that names no level")
        << "/ level 7\nPENUP *"
        << "Code error"
        << "PENUP is a word of language level 2, Procedures and pen: choose that level in View > Language "
           "level, or begin the program with the line / level 2."
        << "PENUP";
    const QString two = "/ level 2\n";
    // At level 2 an unknown word might be a procedure, so the message differs, and names defined
    // by LEARN join the candidates, even when LEARN comes after the call.
    QTest::newRow("a procedure misspelt") << two + "SQARE 20\nLEARN SQUARE LEN [ FORWARD LEN ] *"
                                          << "Unknown procedure!"
                                          << "SQARE is no command: did you mean SQUARE?"
                                          << "SQARE";
    QTest::newRow("a command misspelt at level 2") << two + "FORWRD 10 *"
                                                   << "Unknown procedure!"
                                                   << "FORWRD is no command: did you mean FORWARD?"
                                                   << "FORWRD";
    QTest::newRow("a word that nothing defines")
        << two + "JUMP 5 *"
        << "Unknown procedure!"
        << "JUMP is no command and no procedure: define it with LEARN JUMP [ ... ], or write a command such as "
           "FORWARD 10."
        << "JUMP";
    QTest::newRow("a blank missing at level 2")
        << two + "FORWARD10 *"
        << "Unknown procedure!"
        << "A blank is missing: write \"FORWARD 10\", not \"FORWARD10\"."
        << "FORWARD10";
    // The mark covers the call with all its numbers. The example in the advice has as many numbers
    // as the procedure has parameters.
    QTest::newRow("a number too many") << two + "LEARN SQ LEN [ FORWARD LEN ]\nSQ 10 20 *"
                                       << "Wrong number of arguments!"
                                       << "SQ takes 1 number, for its parameter LEN: for example SQ 10."
                                       << "SQ 10 20";
    QTest::newRow("a number too few")
        << two + "LEARN BOX WIDE HIGH [ FORWARD WIDE RIGHT HIGH ]\nBOX 5 *"
        << "Wrong number of arguments!"
        << "BOX takes 2 numbers, one for each of its parameters WIDE and HIGH: for example BOX 10 20."
        << "BOX 5";
    QTest::newRow("a number for a procedure without parameters") << two + "LEARN UP [ PENUP ]\nUP 10 *"
                                                                 << "Wrong number of arguments!"
                                                                 << "UP takes no number: write UP alone."
                                                                 << "UP 10";
    // A word that is a parameter of some procedure gets a message of its own and the name of that
    // procedure, rather than "is no number".
    QTest::newRow("a parameter in the main program")
        << two + "LEARN SQ LEN [ FORWARD LEN ]\nFORWARD LEN *"
        << "Parameter outside its procedure!"
        << "LEN is a parameter of SQ: it stands only between the [ ] of LEARN SQ; write a number here."
        << "LEN";
    QTest::newRow("a parameter in another procedure")
        << two + "LEARN A LEN [ ]\nLEARN B [ FORWARD LEN ] *"
        << "Parameter outside its procedure!"
        << "LEN is a parameter of A, not of B: write a number here, or give B a parameter of its own."
        << "LEN";
    // Inside its own procedure LEN is in scope, but a parameter may only stand where an argument
    // belongs.
    QTest::newRow("a parameter as a command")
        << two + "LEARN SQ LEN [ LEN ] *"
        << "Unknown command"
        << "LEN is a parameter of SQ, not a command: write it after a command, for example FORWARD LEN."
        << "LEN";
    QTest::newRow("defined twice") << two + "LEARN A [ ]\nLEARN A [ ] *"
                                   << "Procedure defined twice!"
                                   << "A is defined already on line 2: give one of them another name."
                                   << "A";
    // One message, two kinds of advice: inside a procedure the advice names the one to end, inside
    // a REPEAT (next row) it asks to move the definition out.
    QTest::newRow("LEARN inside LEARN")
        << two + "LEARN HOUSE [ LEARN ROOF [ ] ] *"
        << "LEARN inside [ ]!"
        << "LEARN stands inside LEARN HOUSE [ ... ]: end HOUSE with its ] first; each procedure is defined on its "
           "own."
        << "LEARN";
    QTest::newRow("LEARN inside a REPEAT")
        << two + "REPEAT 2 [ LEARN ROOF [ ] ] *"
        << "LEARN inside [ ]!"
        << "LEARN stands inside [ ]: define each procedure outside every REPEAT, and call it inside."
        << "LEARN";
    QTest::newRow("a call of itself")
        << two + "LEARN A [ FORWARD 1 A ] *"
        << "Procedure calls itself!"
        << "A calls itself: a procedure may not call itself; use REPEAT to do something again."
        << "A";
    // The chain is A, B, C and back to A; the advice names the procedures between, and the mark
    // holds B, the first step of the chain away from A. B and C are called before they are
    // defined, which is no error.
    QTest::newRow("a call of itself through others")
        << two + "LEARN A [ B ] LEARN B [ C 5 ] LEARN C X [ A ] *"
        << "Procedure calls itself!"
        << "A calls itself through B and C: a procedure may not call itself, not even through others."
        << "B";
    // The rows from here to the name A-B share one message; the advice tells apart a word of the
    // language, a number, a name in use and a malformed name.
    QTest::newRow("a command for a name")
        << two + "LEARN FORWARD [ ] *"
        << "Name not allowed!"
        << "FORWARD is a word of the language already: give the procedure or the parameter a name of its own, "
           "for example LEARN SQUARE SIZE [ ... ]."
        << "FORWARD";
    QTest::newRow("a number for a name")
        << two + "LEARN 4 [ ] *"
        << "Name not allowed!"
        << "4 is a number: a name begins with a letter, for example LEARN SQUARE SIZE [ ... ]."
        << "4";
    QTest::newRow("a procedure's name for a parameter")
        << two + "LEARN SQ [ ] LEARN ROW SQ [ ] *"
        << "Name not allowed!"
        << "SQ names a procedure already: give the parameter another name."
        << "SQ";
    QTest::newRow("a parameter twice") << two + "LEARN BOX SIDE SIDE [ ] *"
                                       << "Name not allowed!"
                                       << "SIDE names a parameter already: give this one another name."
                                       << "SIDE";
    QTest::newRow("no word for a name")
        << two + "LEARN A-B [ ] *"
        << "Name not allowed!"
        << "A name is made of letters, digits and _ and begins with a letter: A-B is none."
        << "A-B";
    QTest::newRow("LEARN without [ ]")
        << two + "LEARN SQ *"
        << "LEARN needs a name and [ ]!"
        << "LEARN needs a name, its parameters and its commands in [ ]: for example LEARN SQUARE SIZE [ REPEAT 4 "
           "[ FORWARD SIZE RIGHT 90 ] ]."
        << "LEARN";
    // F is the fifth name, the first beyond the limit of 4, and is the one marked.
    QTest::newRow("five parameters")
        << two + "LEARN P A B C D F [ ] *"
        << "Too many parameters!"
        << "A procedure may have at most 4 parameters: give P fewer, or make two procedures of it."
        << "F";
    // The text has few commands of its own, but each call counts as the commands it stands for:
    // 201 calls of 10 make 2010, above the limit of 2000, which 200 calls would just reach.
    QTest::newRow("2001 commands through calls")
        << two + "LEARN TEN [ " + QString("LEFT 1 ").repeated(10) + "]\n" + QString("TEN ").repeated(201)
               + "*"
        << "Too many commands!"
        << "With the commands of its procedures put in where they are called, the program has more than 2000 "
           "commands: call a procedure inside a REPEAT instead of one call after another."
        << "TEN";
    QTest::newRow("a negative count through a call")
        << two + "LEARN ROW COUNT [ REPEAT COUNT [ FORWARD 5 ] ]\nROW -1 *"
        << "Number of REPEATs must be positive!"
        << "REPEAT COUNT on line 2, called at 3:1 ROW -1, has a negative count: give it 1 or more (0 repeats 500 "
           "times)."
        << "REPEAT COUNT";
    QTest::newRow("too many commands at 2001")
        << QString("LEFT 1 ").repeated(MaxCommands + 1) + "*"
        << "Too many commands!"
        << "A program may have at most 2000 commands: put repeated commands into a REPEAT."
        << "LEFT";
}

void TestErrorAdvice::adviceOnFaultyPrograms()
{
    QFETCH(QString, program);
    QFETCH(QString, message);
    QFETCH(QString, line);
    QFETCH(QString, marked);

    CommandList list;
    Checker checker(list);
    // The check has to come first: lastError() and AdviseOn() read what it left in the checker,
    // and AdviseOn() needs the same text again.
    QVERIFY(TestProgram(checker, program) != TestResult::Passed);
    QCOMPARE(checker.lastError().message, message);
    const ErrorAdvice advice = AdviseOn(program, checker);
    QCOMPARE(advice.line, line);
    // The mark is turned into a start and a length in the text, so that the marked words can be
    // cut out and compared.
    const EditorSelection mark = ToEditorSelection(program, advice.mark);
    QCOMPARE(program.mid(mark.start, mark.length), marked);
    QCOMPARE(advice.guideHeading, "Error : " + message);
}

void TestErrorAdvice::nearestWord_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("argumentExpected");
    QTest::addColumn<QString>("nearest");

    QTest::newRow("one letter missing") << "LEF" << false << "LEFT";
    QTest::newRow("one letter extra") << "RIGHTT" << false << "RIGHT";
    // The E is missing and the 9 is too much: two slips, one more than a word of four letters
    // allows.
    QTest::newRow("two slips in a short word") << "LFT9" << false << "";
    // The limit goes by the word looked for, not the typed one: MISIN has five letters, but
    // MISSION has seven and so allows two slips.
    QTest::newRow("two slips in a word of seven") << "MISIN" << false << "MISSION";
    QTest::newRow("two slips in a word of six") << "RAPEET" << false << "REPEAT";
    // Two swaps, GI and TH, are two slips; RIGHT with five letters allows one, REPEAT with six
    // allows two.
    QTest::newRow("two slips in a word of five") << "RGITH" << false << "";
    QTest::newRow("three slips in a word of six") << "MSIN" << false << "";
    QTest::newRow("parameter words only where an argument is expected") << "ALFA" << false << "";
    // LFET finds LEFT where a command is expected; here the commands are left out of the search.
    QTest::newRow("commands only where a command is expected") << "LFET" << true << "";
    QTest::newRow("a Greek letter") << "EPSILN" << true << "EPSILON";
    QTest::newRow("one letter is too short to guess") << "X" << true << "";
}

void TestErrorAdvice::nearestWord()
{
    QFETCH(QString, token);
    QFETCH(bool, argumentExpected);
    QFETCH(QString, nearest);
    QCOMPARE(NearestWord(token, argumentExpected, LanguageLevel::FirstSteps), nearest);
}

// A slip is looked for among the words of the level checked at only.
void TestErrorAdvice::nearestWordOfTheLevel_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("nearest");

    QTest::newRow("a pen word at level 1") << "PENUPP" << 1 << "";
    QTest::newRow("a pen word at level 2") << "PENUPP" << 2 << "PENUP";
    QTest::newRow("two slips at level 2") << "PENDWN" << 2 << "PENDOWN";
    QTest::newRow("the first level's words at level 2") << "FORWRD" << 2 << "FORWARD";
}

void TestErrorAdvice::nearestWordOfTheLevel()
{
    QFETCH(QString, token);
    QFETCH(int, level);
    QFETCH(QString, nearest);
    QCOMPARE(NearestWord(token, false, LanguageLevel(level)), nearest);
}

// This main creates a QCoreApplication, whereas QTEST_APPLESS_MAIN in the other two tests creates
// no application object.
QTEST_GUILESS_MAIN(TestErrorAdvice)
#include "tst_error_advice.moc"
