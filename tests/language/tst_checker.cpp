// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "checker.h"

#include <QTest>

using namespace velt;

namespace {

// Builds the long programs for the limit rows, whose sizes come from MaxCommands and MaxLines. A
// count of zero or less gives an empty text.
QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A program with its expected selection between « and »: the text without them, and the selection
// in the checker's offsets (a line break counts two).
struct MarkedText {
    // The program as it goes to the checker, with both marks taken out.
    QString text;
    // Checker offset of the first selected character; differs from the index in text by one for
    // each line break before it.
    int start = 0;
    int length = 0;
};

// Needs one « followed by one », since neither index is tested for -1. Breaks are found by
// counting \n and adding one for each, so a marked text must use a bare \n: a CR LF would come out
// as three characters instead of two.
MarkedText unmarked(QString marked)
{
    const qsizetype open = marked.indexOf(u'«');
    const qsizetype close = marked.indexOf(u'»');
    MarkedText result;
    // The three pieces around the marks are joined, so indexes up to open stay as they were and
    // those after it move down by one.
    result.text = marked.left(open) + marked.mid(open + 1, close - open - 1) + marked.mid(close + 1);
    const auto breaksBefore = [&](qsizetype index) { return int(result.text.left(index).count(u'\n')); };
    result.start = int(open) + breaksBefore(open);
    // The opening mark stood before the closing one, so the end of the selection is one lower in
    // the stripped text. For "LEARN UP [ PENUP ] «UP\n10» *", open is 19 and close 25, so end is
    // 24; with the one break before it the length is 24 + 1 - 19 = 6, although "UP\n10" has five
    // characters.
    const qsizetype end = close - 1;
    result.length = int(end) + breaksBefore(end) - result.start;
    return result;
}

// Reads the compiled entries back as text, one line per entry, so that a whole program can be
// compared at once. Entries are numbered from 1, and CommandCount is the number of the last one.
QStringList listingOf(const CommandList &list)
{
    QStringList lines;
    for (int n = 1; n <= list.CommandCount; ++n)
        lines << list.listingLine(n);
    return lines;
}

}  // namespace

// Qt Test calls each private slot as a test, except that a slot ending in _data fills the table
// for the slot of the same name, which then runs once per row. Every run builds its own
// CommandList and Checker, so no row depends on another. A test without a _data slot, such as
// laterErrorsAreNotReported, runs once.
class TestChecker : public QObject {
    Q_OBJECT

private slots:
    void passes_data();
    void passes();
    void errors_data();
    void errors();
    // Has no table: the order of its checks and reports is what it tests, so they share one
    // checker.
    void laterErrorsAreNotReported();
    void toEditorPosition_data();
    void toEditorPosition();
    void commandSpansInTheEditor_data();
    void commandSpansInTheEditor();
    void commandSpans_data();
    void commandSpans();
    void entryPlaces_data();
    void entryPlaces();
    void levels_data();
    void levels();
    void levelTwoErrors_data();
    void levelTwoErrors();
    void procedures_data();
    void procedures();
    void procedureErrors_data();
    void procedureErrors();
    void placesThroughCalls_data();
    void placesThroughCalls();
};

void TestChecker::passes_data()
{
    QTest::addColumn<QString>("text");
    // One string per entry. A REPEAT shows its nesting number after the D and then its count; its
    // closing entry shows the same number after the ] and then 0.
    QTest::addColumn<QStringList>("listing");

    QTest::newRow("a square: REPEAT, two commands, the closing entry")
        << "REPEAT 4 [ FORWARD 10 RIGHT 90 ] *" << QStringList{"D1 4", "F 10", "R 90", "]1 0"};
    QTest::newRow("nested repeats") << "REPEAT 2 [ REPEAT 3 [ LEFT 120 ] FORWARD 5 ] *"
                                    << QStringList{"D1 2", "D2 3", "L 120", "]2 0", "F 5", "]1 0"};
    QTest::newRow("only a star") << "*" << QStringList{};
    QTest::newRow("numbers kept as typed")
        << "FORWARD +10 LEFT $A RIGHT 007 *" << QStringList{"F +10", "L $A", "R 007"};
    // The typed number has 11 digits, and the entry keeps the first ten, so 00000000012 becomes
    // 0000000001.
    QTest::newRow("argument cut to 10 characters") << "FORWARD 00000000012 *" << QStringList{"F 0000000001"};
    QTest::newRow("number as command") << "10 20 *" << QStringList{"10 20"};
    // A [ gives no entry and does not raise the nesting number; REPEAT does that. With no REPEAT
    // the first ] is therefore numbered 0, and the next one -1.
    QTest::newRow("bracket without repeat") << "[ FORWARD 10 ] *" << QStringList{"F 10", "]0 0"};
    QTest::newRow("closing below depth 0") << "[ [ ] ] *" << QStringList{"]0 0", "]-1 0"};
    QTest::newRow("words without case") << "forward 10 Left 90 *" << QStringList{"F 10", "L 90"};
    // Compass words turn into whole degrees with halves rounded up: 13 × 22.5 = 292.5 is expected
    // as 293, and 5 × 22.5 = 112.5 as 113. DIRECTION 400 is kept and not brought below 360.
    QTest::newRow("parameter words") << "FORWARD NE MISSION beta DIRECTION 400 LEFT nww RIGHT SEE *"
                                     << QStringList{"F 45", "P 1", "K 400", "L 293", "R 113"};
    // $FFFFFFFF passes because as a signed 32-bit number it is -1, inside -32768 to 32767.
    // errors_data has the counterpart: $8000 is 32768 and is out of range.
    QTest::newRow("range limits") << "FORWARD 32767 LEFT -32768 RIGHT $FFFFFFFF *"
                                  << QStringList{"F 32767", "L -32768", "R $FFFFFFFF"};
    QTest::newRow("argument on the next line") << "FORWARD\n10 *" << QStringList{"F 10"};
    QTest::newRow("CR LF breaks") << "FORWARD\r\n10\r\n*\r\n" << QStringList{"F 10"};
    // A [ inside a token is dropped when text follows it in the word, so FOR[WARD is read as
    // FORWARD. It still counts as the opening bracket that the later ] needs.
    QTest::newRow("bracket inside a word")
        << "REPEAT 2 FOR[WARD 10 ]*" << QStringList{"D1 2", "F 10", "]1 0"};
    QTest::newRow("bracket after a number")
        << "REPEAT 4[ FORWARD 10 ]*" << QStringList{"D1 4", "F 10", "]1 0"};
    // Brackets are balanced by counting [ against ], not by pairing them with REPEATs. One of each
    // passes, and the ] closes the inner REPEAT 3, so the outer one gets no closing entry.
    QTest::newRow("repeat without its closing")
        << "REPEAT 2 REPEAT 3 [ FORWARD 10 ] *" << QStringList{"D1 2", "D2 3", "F 10", "]2 0"};
    // The star inside the comment does not count, so the program needs its own on the next line.
    QTest::newRow("comments hide brackets and stars") << "FORWARD 10 / [ * ]\n*" << QStringList{"F 10"};
    // Reading goes on after the star, but a token is entered only once something ends it. The
    // blank after 10 does so here; in the next row nothing follows JUMP, so the unknown word
    // raises no error.
    QTest::newRow("text after the star") << "* FORWARD 10 " << QStringList{"F 10"};
    QTest::newRow("token after the star is never entered") << "LEFT 5 * JUMP" << QStringList{"L 5"};

    QStringList twoThousand;
    for (int i = 0; i < MaxCommands; ++i)
        twoThousand << "F 1";
    QTest::newRow("2000 commands") << repeated("FORWARD 1 ", MaxCommands) + "*" << twoThousand;
    // MaxLines - 1 breaks plus the line with the star make exactly MaxLines lines. The expected
    // list drops one entry to match, which holds only while MaxLines and MaxCommands are equal.
    QTest::newRow("2000 lines") << repeated("FORWARD 1\n", MaxLines - 1) + "*" << twoThousand.mid(1);
}

void TestChecker::passes()
{
    QFETCH(QString, text);
    QFETCH(QStringList, listing);

    CommandList list;
    Checker checker(list);
    int reports = 0;
    // The sink captures the local counter by reference, so the counter has to outlive every check
    // made with this checker.
    checker.setErrorSink([&](const CheckError &) { ++reports; });

    QVERIFY(checker.check(text));
    QVERIFY(!checker.CheckFailed());
    QCOMPARE(reports, 0);
    QCOMPARE(checker.level(), LanguageLevel::FirstSteps);
    // The checker's own listing and the entries in the list must agree line by line.
    QCOMPARE(checker.listing(), listing);
    QCOMPARE(listingOf(list), listing);

    // Every program of the first level compiles the same at the second.
    checker.setLevel(LanguageLevel::ProceduresAndPen);
    // Runs into the same list again, so this also shows that a check replaces the earlier entries
    // instead of adding to them.
    QVERIFY(checker.check(text));
    QCOMPARE(listingOf(list), listing);
}

// Selections are given twice: as the checker counts (a line break is two characters) and as the
// editor shows them (a line break is one).
void TestChecker::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("editorStart");
    QTest::addColumn<int>("editorLength");

    QTest::newRow("an unknown word selects the word") << "FORWARD 10 JUMP 5 *" << 1 << 11 << 4 << 11 << 4;
    // The word has four letters; the fifth selected character is the first half of the break. An
    // editor has no half breaks, so there the selection takes in the whole one and is five long as
    // well.
    QTest::newRow("unknown word ended by a line break takes half the break")
        << "FORWARD 10 JUMP\n5 *" << 1 << 11 << 5 << 11 << 5;
    // "FORWARD 10" takes 10 offsets and the break two, so JUMP starts at 12 for the checker and at
    // 11 in the editor.
    QTest::newRow("unknown word on a CR LF line") << "FORWARD 10\r\nJUMP 5 *" << 1 << 12 << 4 << 11 << 4;
    QTest::newRow("tab does not separate") << "FORWARD\t10 *" << 1 << 0 << 10 << 0 << 10;
    // Without a blank after it, the [ does not end the number, and the whole of 4[FORWARD is one
    // unknown word of nine characters. "4[ FORWARD" passes in passes_data.
    QTest::newRow("bracket joins number and word") << "REPEAT 4[FORWARD 10 ]*" << 1 << 7 << 9 << 7 << 9;
    // A [ is open, so the ] stays part of the token and "10]" is unknown. In the row "closing
    // bracket ends a token" nothing is open, so the bracket error comes first and the selection is
    // just the 10.
    QTest::newRow("closing bracket inside a token") << "REPEAT 2 [ FORWARD 10]*" << 1 << 19 << 3 << 19 << 3;
    QTest::newRow("parameter word as command") << "NE 10 *" << 10 << 0 << 2 << 0 << 2;
    QTest::newRow("command word as argument") << "FORWARD LEFT *" << 30 << 8 << 4 << 8 << 4;
    QTest::newRow("closing bracket as argument") << "REPEAT 2 [ FORWARD ] *" << 30 << 19 << 1 << 19 << 1;
    QTest::newRow("number above range") << "FORWARD 32768 *" << 15 << 8 << 5 << 8 << 5;
    QTest::newRow("number below range") << "FORWARD -32769 *" << 15 << 8 << 6 << 8 << 6;
    QTest::newRow("hex above range as command") << "$8000 10 *" << 15 << 0 << 5 << 0 << 5;
    QTest::newRow("closing bracket before any opening")
        << "REPEAT 4 FORWARD 10 ] *" << 13 << 20 << 0 << 20 << 0;
    QTest::newRow("closing bracket ends a token") << "FORWARD 10]*" << 13 << 8 << 2 << 8 << 2;
    // Error 13 comes before the missing star is noticed. The offset is 10 + 2 = 12 for the checker
    // and 11 in the editor.
    QTest::newRow("closing bracket on the next line") << "FORWARD 10\n]" << 13 << 12 << 0 << 11 << 0;
    // The selection starts at the last token and stops before the star: "10 " from offset 19,
    // three characters.
    QTest::newRow("unbalanced brackets") << "REPEAT 4 [ FORWARD 10 *" << 7 << 19 << 3 << 19 << 3;
    // Here the selection runs over the star into the first half of the break: "10 *" plus one,
    // five characters from offset 20. One earlier break puts the editor's start at 19.
    QTest::newRow("unbalanced brackets, empty last line") << "REPEAT 4 [\nFORWARD 10 *\n\n"
                                                          << 7 << 20 << 5 << 19 << 5;
    // The ] is in a comment and does not close the [. With no token to point at, the selection is
    // empty at 0. Unbalanced brackets are reported ahead of the star, which is missing here too.
    QTest::newRow("only a bracket, no token") << "  [ / ]\n" << 7 << 0 << 0 << 0 << 0;
    QTest::newRow("star in a comment") << "FORWARD 10 / go north *" << 8 << 8 << 14 << 8 << 14;
    QTest::newRow("blank lines only") << "  \n \n" << 8 << 0 << 0 << 0 << 0;
    // The missing star wins over the missing argument. The selection runs from the last token to
    // one character short of the end of the text, so six of the seven letters are selected.
    QTest::newRow("missing star before missing argument") << "FORWARD" << 8 << 0 << 6 << 0 << 6;
    QTest::newRow("missing argument before the star") << "FORWARD *" << 31 << 0 << 7 << 0 << 7;
    // Nothing ends the 90, so it is never entered and LEFT is left without an argument. With a
    // blank after the number such text passes, as in the passes_data row "text after the star".
    QTest::newRow("argument after the star never ended")
        << "FORWARD 10 * LEFT 90" << 31 << 13 << 4 << 13 << 4;
    QTest::newRow("missing argument of a command ended by a line break")
        << "FORWARD 10 LEFT\n*" << 31 << 11 << 4 << 11 << 4;
    QTest::newRow("empty text") << "" << 0 << 0 << 0 << 0 << 0;
    // JUMP is unknown, yet error 12 is expected: the line count is tested before any word is
    // looked up.
    QTest::newRow("2001 lines") << repeated("JUMP\n", MaxLines + 1) << 12 << 0 << 0 << 0 << 0;
    // Each of the 2000 accepted commands is 10 characters long, so the first one too many starts
    // at 2000 × 10 = 20000. Only its word is selected here; the second level selects the argument
    // too, as procedureErrors_data shows.
    QTest::newRow("2001 commands") << repeated("FORWARD 1 ", MaxCommands) + "FORWARD 1 *" << 14 << 20000 << 7
                                   << 20000 << 7;
}

void TestChecker::errors()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, editorStart);
    QFETCH(int, editorLength);

    CommandList list;
    Checker checker(list);
    QList<CheckError> reported;
    checker.setErrorSink([&](const CheckError &error) { reported << error; });

    QVERIFY(!checker.check(text));
    QVERIFY(checker.CheckFailed());
    // One report per failed check, even where the text holds several errors.
    QCOMPARE(reported.size(), 1);
    const CheckError &error = reported.first();
    QCOMPARE(int(error.number), number);
    QCOMPARE(error.message, ErrorMessage(number));
    // Number 0, used for an empty text, must have a message as well.
    QVERIFY(!error.message.isEmpty());
    QCOMPARE(error.selectionStart, start);
    QCOMPARE(error.selectionLength, length);
    QCOMPARE(int(checker.lastError().number), number);

    const EditorSelection selection = ToEditorSelection(text, error);
    QCOMPARE(selection.start, editorStart);
    QCOMPARE(selection.length, editorLength);
    // A failed check may leave entries behind, but never more than the limit, so the list stays
    // within its bounds even for 2001 commands.
    QVERIFY(list.CommandCount <= MaxCommands);
}

// The path interpreter reports error 32 after a passing check; any later report is dropped
// until the next check begins.
void TestChecker::laterErrorsAreNotReported()
{
    CommandList list;
    Checker checker(list);
    QList<CheckError> reported;
    checker.setErrorSink([&](const CheckError &error) { reported << error; });

    const QString text = QStringLiteral("REPEAT -1 [ FORWARD 10 ]\n*\n");
    QVERIFY(checker.check(text));
    // The check has passed, so this first report goes through; the one after it finds an error
    // already recorded and is dropped.
    checker.ReportError(CheckErrorNumber::NegativeRepeat);
    checker.ReportError(CheckErrorNumber::CodeError);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported[0].message, QStringLiteral("Number of REPEATs must be positive!"));
    QCOMPARE(reported[0].selectionStart, 0);
    // The selection covers the whole text: 24 characters, a break, the star and a break, which is
    // 29 for the checker. In the editor it is 27, the size of the text.
    QCOMPARE(reported[0].selectionLength, 24 + 2 + 1 + 2);
    QCOMPARE(ToEditorSelection(text, reported[0]).length, text.size());

    // Beginning a new check lifts the block. JUMP is reported; NE, itself wrong as a command, is
    // not, and neither is the report made afterwards.
    QVERIFY(!checker.check(QStringLiteral("JUMP NE 10 *")));
    checker.ReportError(CheckErrorNumber::NegativeRepeat);
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported[1].number, CheckErrorNumber::CodeError);

    // A passing check also clears the failed state that the one before it left.
    QVERIFY(checker.check(QStringLiteral("*")));
    QVERIFY(!checker.CheckFailed());
}

void TestChecker::toEditorPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("position");

    QTest::newRow("first character") << "AB\nCD" << 0 << 0;
    QTest::newRow("first character of a break") << "AB\nCD" << 2 << 2;
    // The editor has no place inside a break, so the second half maps to the start of the next
    // line, the same position as offset 4.
    QTest::newRow("second character of a break") << "AB\nCD" << 3 << 3;
    QTest::newRow("start of the next line") << "AB\nCD" << 4 << 3;
    QTest::newRow("end of the text") << "AB\nCD" << 6 << 5;
    // The text has six characters, but CR LF is one break: offset 5 is the D, with A, B, the break
    // and C before it, so position 4.
    QTest::newRow("CR LF counts once") << "AB\r\nCD" << 5 << 4;
    QTest::newRow("lone CR") << "AB\rCD" << 4 << 3;
    QTest::newRow("two breaks") << "A\n\nB" << 5 << 3;
    // An offset beyond the text is cut to its end.
    QTest::newRow("past the end") << "AB" << 10 << 2;
    QTest::newRow("empty text") << "" << 0 << 0;
}

void TestChecker::toEditorPosition()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, position);

    QCOMPARE(ToEditorPosition(text, offset), position);
}

void TestChecker::commandSpansInTheEditor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");  // the editor's text of each entry

    QTest::newRow("a REPEAT over lines")
        << "REPEAT 4 [ FORWARD 10\nRIGHT 90 ] *" << QStringList{"REPEAT 4", "FORWARD 10", "RIGHT 90", "]"};
    QTest::newRow("an argument on the next line")
        << "FORWARD\r\n10 LEFT  NE *" << QStringList{"FORWARD\n10", "LEFT  NE"};
    // The span covers the text as written, including the [ that was skipped when the word was
    // read.
    QTest::newRow("a skipped bracket inside a word")
        << "REPEAT 4 FOR[WARD 1 ]*" << QStringList{"REPEAT 4", "FOR[WARD 1", "]"};
    QTest::newRow("nested closings") << "REPEAT 2 [ REPEAT 3 [ MISSION beta ] ]\n*"
                                     << QStringList{"REPEAT 2", "REPEAT 3", "MISSION beta", "]", "]"};
    QTest::newRow("only a star") << "*" << QStringList{};
}

void TestChecker::commandSpansInTheEditor()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    CommandList list;
    Checker checker(list);
    QVERIFY(checker.check(text));
    QString editorText = text;
    // Stands in for an editor that holds a break as one character. Selections count that way, so
    // cutting them out of the CR LF text would be off by one after each break.
    editorText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList seen;
    for (int n = 1; n <= list.CommandCount; ++n) {
        const EditorSelection selection = ToEditorSelection(editorText, checker.commandSpan(n));
        seen << editorText.mid(selection.start, selection.length);
    }
    QCOMPARE(seen, entries);
}

// Where each entry stands in the text: the command's word through its argument, as the window
// selects a command; offsets count a line break as two characters.
void TestChecker::commandSpans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("spans");  // start, length for each entry in turn

    QTest::newRow("one line") << "FORWARD 10 RIGHT 90 *" << QList<int>{0, 10, 11, 8};
    // The span runs from the word to the end of its argument with everything between: 7 letters, 2
    // for the break, 2 blanks and 2 digits make 13. LEFT follows one blank later, at 14.
    QTest::newRow("the argument on the next line, after blanks")
        << "FORWARD\r\n  10 LEFT 5*" << QList<int>{0, 13, 14, 6};
    QTest::newRow("a bracket is a command of its own")
        << "REPEAT 2 [ FORWARD 1 ] *" << QList<int>{0, 8, 11, 9, 21, 1};
    QTest::newRow("a comment is passed over") << "/ a square\nFORWARD 1 *" << QList<int>{12, 9};
    // The level line is needed, because PENUP is unknown at the level a new checker starts with.
    // It takes 9 + 2 = 11 offsets.
    QTest::newRow("a command without an argument is its word")
        << "/ level 2\nPENUP FORWARD 1 *" << QList<int>{11, 5, 17, 9};
}

void TestChecker::commandSpans()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, spans);
    CommandList list;
    Checker checker(list);
    QVERIFY(checker.check(text));
    // Two numbers per entry. Checking this first keeps the indexes below inside the list.
    QCOMPARE(list.CommandCount * 2, spans.size());
    for (int entry = 1; entry <= list.CommandCount; ++entry) {
        const Checker::CommandSpan span = checker.commandSpan(entry);
        // Entries count from 1 and the list from 0, so entry 1 reads items 0 and 1, entry 2 items
        // 2 and 3.
        QCOMPARE(span.start, spans[2 * entry - 2]);
        QCOMPARE(span.length, spans[2 * entry - 1]);
    }
    // An entry number past the last one gives an empty span.
    QCOMPARE(checker.commandSpan(list.CommandCount + 1).length, 0);
}

void TestChecker::entryPlaces_data()
{
    QTest::addColumn<QString>("text");
    // Lines and columns both count from 1.
    QTest::addColumn<QStringList>("places");  // "LINE:COLUMN" of each entry's word
    QTest::newRow("one line") << "FORWARD 10 RIGHT 90 *" << QStringList{"1:1", "1:12"};
    QTest::newRow("lines, indent, brackets")
        << "FORWARD 10\r\n  REPEAT 2 [ RIGHT 90 ]\r\n*" << QStringList{"1:1", "2:3", "2:14", "2:23"};
    // The token is read as [LEFT, but its place is that of the L, column 11, so a message points
    // at the command itself.
    QTest::newRow("a bracket before the word is no part of it")
        << "REPEAT 2 [LEFT 5 ] *" << QStringList{"1:1", "1:11", "1:18"};
    QTest::newRow("comment lines and a line break in a command")
        << "/ the start\nFORWARD\n10 / ten\nMISSION ALPHA *" << QStringList{"2:1", "4:1"};
    QTest::newRow("a number in command position") << "10 20 *" << QStringList{"1:1"};
}

void TestChecker::entryPlaces()
{
    QFETCH(QString, text);
    QFETCH(QStringList, places);
    CommandList list;
    Checker checker(list);
    QVERIFY(checker.check(text));
    QStringList found;
    for (int i = 1; i <= list.CommandCount; ++i) {
        // Takes the list and not the checker, so an entry's place can be found from the list
        // alone.
        const SourcePlace place = PlaceOf(list, i);
        QCOMPARE(place.entry, i);
        found << QStringLiteral("%1:%2").arg(place.line).arg(place.column);
    }
    QCOMPARE(found, places);
}

// The level a text is read at: the chosen one, raised by a level line on the first line.
void TestChecker::levels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("listing");  // empty when the text fails

    QTest::newRow("the pen at level 2: entries without an argument")
        << "PENUP FORWARD 10 pendown *" << 2 << 2 << QStringList{"PU", "F 10", "PD"};
    QTest::newRow("the pen at level 1 is an unknown word") << "PENUP FORWARD 10 *" << 1 << 1 << QStringList{};
    QTest::newRow("a level line raises the level") << "/ level 2\r\nPENUP *" << 1 << 2 << QStringList{"PU"};
    QTest::newRow("a level line in any case, with blanks")
        << "  /LEVEL   2 \nPENDOWN *" << 1 << 2 << QStringList{"PD"};
    QTest::newRow("a level line never lowers the level")
        << "/ level 1\nPENUP *" << 2 << 2 << QStringList{"PU"};
    // The line is ignored rather than refused. The level stays 1, and the check then fails on
    // PENUP.
    QTest::newRow("a level that does not exist is a comment")
        << "/ level 3\nPENUP *" << 1 << 1 << QStringList{};
    QTest::newRow("a level line with more after it is a comment")
        << "/ level 2 pen\nPENUP *" << 1 << 1 << QStringList{};
    QTest::newRow("a level line below the first line is a comment")
        << "FORWARD 10\n/ level 2\nPENUP *" << 1 << 1 << QStringList{};
    QTest::newRow("a pen command inside a REPEAT")
        << "/ level 2\nREPEAT 2 [ PENUP FORWARD 5 PENDOWN FORWARD 5 ] *" << 1 << 2
        << QStringList{"D1 2", "PU", "F 5", "PD", "F 5", "]1 0"};
}

void TestChecker::levels()
{
    QFETCH(QString, text);
    QFETCH(int, chosen);
    QFETCH(int, level);
    QFETCH(QStringList, listing);

    CommandList list;
    Checker checker(list);
    checker.setLevel(LanguageLevel(chosen));
    // An empty listing means that the check must fail, so a program that passes without entries
    // cannot be a row here.
    QCOMPARE(checker.check(text), !listing.isEmpty());
    // Tested for failing texts as well: the level is settled even when the check then stops at an
    // error.
    QCOMPARE(int(checker.level()), level);
    if (listing.isEmpty())
        QCOMPARE(checker.lastError().number, CheckErrorNumber::CodeError);
    else
        QCOMPARE(listingOf(list), listing);
}

void TestChecker::levelTwoErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");

    QTest::newRow("a pen word at level 1 selects the word as any unknown word")
        << "FORWARD 10 PENUP 5 *" << 1 << 11 << 5;
    QTest::newRow("a pen word where an argument belongs") << "/ level 2\nFORWARD PENUP *" << 30 << 19 << 5;
    // PENUP is complete by itself, so the 10 starts a new command, as numbers may, and that
    // command finds the star where its argument should be. It stands at 11 + 6 = 17.
    QTest::newRow("a pen word takes no number: the number is a command that lacks its own")
        << "/ level 2\nPENUP 10 *" << 31 << 17 << 2;
}

void TestChecker::levelTwoErrors()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(int, start);
    QFETCH(int, length);

    CommandList list;
    Checker checker(list);
    QVERIFY(!checker.check(text));
    QCOMPARE(int(checker.lastError().number), number);
    QCOMPARE(checker.lastError().selectionStart, start);
    QCOMPARE(checker.lastError().selectionLength, length);
}

// LEARN and calls: each call is replaced by its procedure's commands with its arguments put in.
void TestChecker::procedures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listing");

    QTest::newRow("a square from a procedure")
        << "LEARN SQUARE SIZE [ REPEAT 4 [ FORWARD SIZE RIGHT 90 ] ] SQUARE 20 *"
        << QStringList{"D1 4", "F 20", "R 90", "]1 0"};
    // Calls are put in after the whole text is known, so a procedure may be used above its LEARN.
    QTest::newRow("called before its LEARN")
        << "SQUARE 20 LEARN SQUARE SIZE [ FORWARD SIZE ] *" << QStringList{"F 20"};
    QTest::newRow("two parameters, a parameter word for an argument")
        << "LEARN TURN A B [ LEFT A FORWARD B ] TURN 90 NE *" << QStringList{"L 90", "F 45"};
    QTest::newRow("a parameter passed on to another procedure")
        << "LEARN SIDE LEN [ FORWARD LEN RIGHT 90 ] LEARN BOX LEN [ REPEAT 4 [ SIDE LEN ] ] BOX 30 *"
        << QStringList{"D1 4", "F 30", "R 90", "]1 0"};
    // The REPEAT in TRI is the outermost in its own text but gets number 2 here, because numbers
    // are given by where the entries end up.
    QTest::newRow("nesting numbers counted after the calls are put in")
        << "LEARN TRI [ REPEAT 3 [ FORWARD 10 LEFT 120 ] ] REPEAT 2 [ TRI RIGHT 60 ] *"
        << QStringList{"D1 2", "D2 3", "F 10", "L 120", "]2 0", "R 60", "]1 0"};
    QTest::newRow("a parameter as a REPEAT's count")
        << "LEARN ROW COUNT [ REPEAT COUNT [ FORWARD 5 ] ] ROW 3 *" << QStringList{"D1 3", "F 5", "]1 0"};
    QTest::newRow("the [ glued to the name, a command without an argument")
        << "LEARN UP[ PENUP ] UP UP *" << QStringList{"PU", "PU"};
    QTest::newRow("the [ glued to the last parameter")
        << "LEARN GO LEN[ FORWARD LEN ] GO 4 *" << QStringList{"F 4"};
    QTest::newRow("an argument stays as typed")
        << "LEARN GO LEN [ FORWARD LEN ] GO +010 GO $A *" << QStringList{"F +010", "F $A"};
    // Its body is still checked, though: procedureErrors_data has rows whose error is in a
    // procedure that is not called.
    QTest::newRow("a procedure never called gives nothing")
        << "LEARN X [ FORWARD 10 ] LEFT 5 *" << QStringList{"L 5"};
    QTest::newRow("an empty procedure")
        << "LEARN NOTHING [ ] NOTHING FORWARD 1 NOTHING *" << QStringList{"F 1"};
    QTest::newRow("names in any case")
        << "learn Square len [ forward LEN ] SQUARE 5 square 6 *" << QStringList{"F 5", "F 6"};
    QTest::newRow("four parameters") << "LEARN P A B C D [ FORWARD A LEFT B RIGHT C DIRECTION D ] P 1 2 3 4 *"
                                     << QStringList{"F 1", "L 2", "R 3", "K 4"};
    QTest::newRow("a call over lines") << "LEARN GO LEN [\n  FORWARD LEN\n]\nGO\n7 *" << QStringList{"F 7"};
    QTest::newRow("a [ ] of its own inside a procedure")
        << "LEARN A [ [ FORWARD 1 ] ] A *" << QStringList{"F 1", "]0 0"};

    QStringList twoThousand;
    for (int i = 0; i < MaxCommands; ++i)
        twoThousand << "F 1";
    // 200 calls of ten entries each reach the limit of 2000 exactly. The text itself has far fewer
    // commands, so this shows that the limit applies to the result.
    QTest::newRow("2000 entries after the calls are put in")
        << "LEARN TEN [ " + repeated("FORWARD 1 ", 10) + "] " + repeated("TEN ", MaxCommands / 10) + "*"
        << twoThousand;
}

void TestChecker::procedures()
{
    QFETCH(QString, text);
    QFETCH(QStringList, listing);

    CommandList list;
    Checker checker(list);
    checker.setLevel(LanguageLevel::ProceduresAndPen);
    const bool passed = checker.check(text);
    // Shows the checker's own message when a row fails, which tells more than a bare false.
    QVERIFY2(passed, qPrintable(checker.lastError().message));
    QCOMPARE(listingOf(list), listing);
    QCOMPARE(checker.listing(), listing);

    // The first level has no procedures, and neither does a level line lower than the second.
    checker.setLevel(LanguageLevel::FirstSteps);
    QVERIFY(!checker.check(text));
    // The chosen level is still the first here, so the level line alone has to make LEARN known.
    QVERIFY(checker.check("/ level 2\n" + text));
    QCOMPARE(listingOf(list), listing);
}

void TestChecker::procedureErrors_data()
{
    // Marks replace hand-counted offsets; unmarked() works the numbers out.
    QTest::addColumn<QString>("marked");  // the text, its selection between « and »
    QTest::addColumn<int>("number");

    // At the second level an unknown word in command position could be a call, so it gives error
    // 33 where the first level gives 1.
    QTest::newRow("an unknown procedure") << "«SQARE» 20 LEARN SQUARE S [ FORWARD S ] *" << 33;
    QTest::newRow("an unknown procedure that is no slip") << "FORWARD 10 «JUMP» 5 *" << 33;
    QTest::newRow("too many arguments") << "LEARN SQ LEN [ FORWARD LEN ] «SQ 10 20» *" << 34;
    // FORWARD is a command and cannot be an argument, so the call ends at its name and only SQ is
    // selected.
    QTest::newRow("too few arguments") << "LEARN SQ LEN [ FORWARD LEN ] «SQ» FORWARD 5 *" << 34;
    QTest::newRow("too few arguments at the end") << "LEARN SQ LEN [ FORWARD LEN ] «SQ» *" << 34;
    QTest::newRow("an argument for a procedure without parameters") << "LEARN UP [ PENUP ] «UP\n10» *" << 34;
    QTest::newRow("a parameter in the main program")
        << "LEARN SQ SIZE [ FORWARD SIZE ] FORWARD «SIZE» *" << 35;
    QTest::newRow("a parameter in another procedure")
        << "LEARN A LEN [ FORWARD LEN ] LEARN B [ FORWARD «LEN» ] *" << 35;
    QTest::newRow("a parameter of another procedure as an argument")
        << "LEARN A LEN [ FORWARD LEN ] LEARN B [ A «LEN» ] *" << 35;
    QTest::newRow("a parameter where a command belongs") << "LEARN A LEN [ FORWARD LEN ] «LEN» *" << 35;
    // Parameter names of the whole text are known before the commands are judged, so LEN counts as
    // a misplaced parameter and not as an unknown word.
    QTest::newRow("a parameter of a procedure defined later") << "FORWARD «LEN» LEARN A LEN [ ] *" << 35;
    // Inside its own procedure LEN is a valid value, so this is error 10, a value used as a
    // command, and not 35.
    QTest::newRow("its own parameter where a command belongs") << "LEARN A LEN [ «LEN» ] *" << 10;
    QTest::newRow("defined twice") << "LEARN A [ ] LEARN «A» [ ] *" << 36;
    QTest::newRow("defined twice, in another case") << "LEARN A [ ] LEARN «a» [ ] *" << 36;
    QTest::newRow("LEARN inside LEARN") << "LEARN A [ «LEARN» B [ ] ] *" << 37;
    QTest::newRow("LEARN inside a REPEAT") << "REPEAT 2 [ «LEARN» B [ ] ] *" << 37;
    QTest::newRow("a call of itself") << "LEARN A [ FORWARD 1 «A» ] A *" << 38;
    QTest::newRow("a call of itself through another") << "LEARN A [ «B» ] LEARN B [ A ] A *" << 38;
    // Circles are looked for in all procedures, not just in those the program reaches. The
    // selection is the first call in the text that belongs to the circle.
    QTest::newRow("a circle that is never called")
        << "LEARN A [ FORWARD 1 ] LEARN B [ «C» ] LEARN C [ B ] A *" << 38;
    QTest::newRow("a circle with arguments") << "LEARN A X [ «B X» ] LEARN B Y [ A Y ] *" << 38;
    QTest::newRow("a command for a name") << "LEARN «FORWARD» [ ] *" << 39;
    QTest::newRow("a compass point for a name") << "LEARN «ne» [ ] *" << 39;
    QTest::newRow("a number for a name") << "LEARN «10» [ ] *" << 39;
    QTest::newRow("a pen command for a name") << "LEARN «PENUP» [ ] *" << 39;
    QTest::newRow("LEARN for a name") << "LEARN «LEARN» [ ] *" << 39;
    QTest::newRow("a command for a parameter") << "LEARN SQ «LEFT» [ ] *" << 39;
    // When a procedure and a parameter share a name, the earlier of the two is selected, whichever
    // kind it is. A repeated name of the same kind selects the later one.
    QTest::newRow("a procedure's name for a parameter: the first of the two")
        << "LEARN «A» [ ] LEARN B A [ ] *" << 39;
    QTest::newRow("a parameter's name for a procedure: the first of the two")
        << "LEARN A «LEN» [ ] LEARN LEN [ ] *" << 39;
    QTest::newRow("a parameter twice") << "LEARN A LEN «len» [ ] *" << 39;
    QTest::newRow("the procedure's own name for a parameter") << "LEARN «A» A [ ] *" << 39;
    QTest::newRow("no word for a name") << "LEARN «A-B» [ ] *" << 39;
    QTest::newRow("five parameters") << "LEARN P A B C D «F» [ ] *" << 41;
    QTest::newRow("LEARN without a name") << "«LEARN» [ FORWARD 10 ] *" << 40;
    QTest::newRow("LEARN without [ ]") << "«LEARN» SQ *" << 40;
    // Error 1 and not 33, since a call cannot give a number: the word is unknown where an argument
    // belongs.
    QTest::newRow("a procedure where a number belongs") << "LEARN A [ ] FORWARD «A» *" << 1;
    QTest::newRow("no name, no command") << "«4FORWARD» 10 *" << 1;
    QTest::newRow("an argument out of range") << "LEARN A X [ FORWARD X ] A «40000» *" << 15;
    QTest::newRow("a command where an argument belongs") << "LEARN A [ FORWARD «PENUP» ] *" << 30;
    QTest::newRow("the ] of a procedure where an argument belongs") << "LEARN A [ FORWARD «]» *" << 30;
    QTest::newRow("an argument missing at the end") << "LEARN A [ ] «FORWARD» *" << 31;
    QTest::newRow("an unclosed procedure") << "LEARN A [ FORWARD «1 »*" << 7;

    // Fills the list to exactly 2000 entries, so whatever each row adds is the first thing too
    // many.
    const QString ten =
        "LEARN TEN [ " + repeated("FORWARD 1 ", 10) + "] " + repeated("TEN ", MaxCommands / 10);
    QTest::newRow("2001 entries after the calls are put in: the call") << ten + "«TEN» *" << 14;
    QTest::newRow("2001 entries after the calls are put in: a command") << ten + "«FORWARD 1» *" << 14;
    // No procedure is involved, yet the selection covers word and argument, unlike the 2001
    // commands in errors_data at the first level.
    QTest::newRow("2001 commands without procedures")
        << repeated("FORWARD 1 ", MaxCommands) + "«FORWARD 1» *" << 14;
}

void TestChecker::procedureErrors()
{
    QFETCH(QString, marked);
    QFETCH(int, number);
    const MarkedText expected = unmarked(marked);

    CommandList list;
    Checker checker(list);
    checker.setLevel(LanguageLevel::ProceduresAndPen);
    QList<CheckError> reported;
    checker.setErrorSink([&](const CheckError &error) { reported << error; });
    QVERIFY(!checker.check(expected.text));
    QCOMPARE(reported.size(), 1);
    QCOMPARE(int(reported.first().number), number);
    QCOMPARE(reported.first().message, ErrorMessage(number));
    QCOMPARE(reported.first().selectionStart, expected.start);
    QCOMPARE(reported.first().selectionLength, expected.length);
    QVERIFY(list.CommandCount <= MaxCommands);
}

// An entry that a call put in stands where its command stands in the procedure, and names the
// calls that led to it.
void TestChecker::placesThroughCalls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("places");  // CommandPlaceText of each entry

    // The place shows the command as written, X and not 20; the argument appears in the call. An
    // entry of the main program has no call after it.
    QTest::newRow("one call") << "LEARN SQ X [\n  FORWARD X\n]\nSQ 20\nFORWARD 5 *"
                              << QStringList{"2:3 FORWARD X, called at 4:1 SQ 20", "5:1 FORWARD 5"};
    // Calls are named from the inside out: first the one that put the entry in, then the one that
    // led to that call.
    QTest::newRow("a call through another")
        << "LEARN A X [ FORWARD X ]\nLEARN B [ A 5 RIGHT 90 ]\nB *"
        << QStringList{"1:13 FORWARD X, called at 2:11 A 5, called at 3:1 B",
                       "2:15 RIGHT 90, called at 3:1 B"};
    QTest::newRow("a call over two lines")
        << "LEARN GO X [ FORWARD X ]\nGO\n7 *" << QStringList{"1:14 FORWARD X, called at 2:1 GO 7"};
}

void TestChecker::placesThroughCalls()
{
    QFETCH(QString, text);
    QFETCH(QStringList, places);
    CommandList list;
    Checker checker(list);
    checker.setLevel(LanguageLevel::ProceduresAndPen);
    QVERIFY(checker.check(text));
    QStringList found;
    for (int n = 1; n <= list.CommandCount; ++n)
        found << CommandPlaceText(text, checker, n);
    QCOMPARE(found, places);
    // The call's mark in the editor: its name through its last argument.
    const std::vector<Checker::CommandSpan> calls = checker.callSpans(1);
    // Ends the test here if there are no calls, because front() on an empty vector is undefined.
    QVERIFY(!calls.empty());
    const EditorSelection call = ToEditorSelection(text, calls.front());
    // The first span is the innermost call. Its expected text is cut out of the place: "2:11 A 5,
    // called at 3:1 B" loses the position and everything from the comma, leaving "A 5".
    // simplified() turns the break in "GO\n7" into the blank that the place text shows.
    QCOMPARE(text.mid(call.start, call.length).simplified(),
             places.front().section(" called at ", 1).section(u' ', 1).section(u',', 0, 0));

    // The next check into the same list, at the first level, leaves no call behind.
    const QString plain = QStringLiteral("FORWARD 1 FORWARD 2 FORWARD 3 *");
    checker.setLevel(LanguageLevel::FirstSteps);
    QVERIFY(checker.check(plain));
    // Three entries reuse every number the rows above filled, at most two, so a call left over
    // from the earlier check would show up here.
    for (int n = 1; n <= list.CommandCount; ++n) {
        // 0 stands for an entry that no call put in.
        QCOMPARE(list.entry(n).call, 0);
        QVERIFY(!CommandPlaceText(plain, checker, n).contains(u','));
    }
}

// Supplies main() without creating an application object, so these tests must not need an event
// loop or a window. The moc file has to be included because the class with Q_OBJECT is declared in
// a source file.
QTEST_APPLESS_MAIN(TestChecker)
#include "tst_checker.moc"
