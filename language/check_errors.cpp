// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "check_errors.h"

#include "command_list.h"
#include "command_walker.h"
#include "error_advice.h"
#include "printable_text.h"
#include "word_kinds.h"
#include "word_table.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace velt {

namespace {

// lupdate files a free function's tr() under its namespace: the same context here.
QString tr(const char *text)
{
    return QCoreApplication::translate("velt", text);
}

// The count n chooses the singular or plural form of the translation; a message without %n in it
// still has to put the number in with arg.
QString tr(const char *text, const char *comment, int n)
{
    return QCoreApplication::translate("velt", text, comment, n);
}

// Letters wrong, missing, extra, or two neighbours swapped (optimal string alignment).
int SlipCount(QStringView a, QStringView b)
{
    // d[i][j] is the fewest slips between the first i letters of a and the first j of b. The extra
    // row and column stand for an empty beginning, which is reached only by leaving out or adding
    // each letter, so they are filled with 0, 1, 2 and so on.
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (qsizetype i = 0; i <= n; ++i)
        d[i][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // The swap looks two letters back in both words, hence the test that i and j are past
            // 1. For FROWARD against FORWARD, at i = 3 and j = 3, the O and R are crosswise equal,
            // so the count is d[1][1] + 1 = 1; without this step it would be 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

// The program text with "\n" breaks, and the way between its indices and the checker's offsets,
// which count every line break as two characters.
class CheckedText {
public:
    explicit CheckedText(const QString &text)
        : text_(text)
    {
        plain_ = text;
        // The pairs go first: were single "\r" replaced before them, each "\r\n" would become two
        // line breaks and every later index and line number would be off.
        plain_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        plain_.replace(u'\r', u'\n');
    }

    const QString &plain() const { return plain_; }
    // The conversion is given the text as it came in, not the one with "\n" breaks, while its
    // result is used as an index of plain_.
    int indexOf(int offset) const { return ToEditorPosition(text_, offset); }
    // Each break before the index adds one, as it is one character here and two for the checker:
    // in "A", break, "B" the B has index 2 and offset 3.
    int offsetOf(int index) const { return index + int(plain_.left(index).count(u'\n')); }
    // Lines count from 1, and a line break itself belongs to the line it ends.
    int lineOf(int index) const { return int(plain_.left(index).count(u'\n')) + 1; }
    QString at(const Checker::CommandSpan &span) const
    {
        // Both ends are converted on their own, because a span that runs over a line break has
        // fewer characters in the plain text than its length in offsets.
        const int start = indexOf(span.start);
        return plain_.mid(start, indexOf(span.start + span.length) - start).trimmed();
    }

private:
    // Only a reference: the text passed to the constructor must outlive this object, so it must
    // not be a temporary.
    const QString &text_;
    QString plain_;
};

// A word as the advice quotes it: a whole line of letters would not fit into a box, and what
// would act on a terminal is shown escaped.
QString Quoted(const QString &word)
{
    // Counted in characters of the word before escaping, so that the cut cannot fall inside an
    // escape; the escaped text may come out longer.
    constexpr qsizetype LongestQuoted = 30;
    return word.size() > LongestQuoted ? PrintableText(word.left(LongestQuoted)) + QStringLiteral("...")
                                       : PrintableText(word);
}

bool IsWordOrNumber(QStringView part, LanguageLevel level)
{
    return TextToInt(part) || FindWord(part, level) != 0;
}

// "4FORWARD" or "FORWARD10": two words run together; the blank that is missing, or nothing.
QString MissingBlank(QStringView token, LanguageLevel level)
{
    // The split runs from 1 to one less than the length, so neither half is empty, and the first
    // split with two known halves wins. FORWARD10 parts at 7 into FORWARD and 10; 4FORWARD10 gives
    // nothing, since one blank cannot put it right.
    for (qsizetype split = 1; split < token.size(); ++split) {
        if (IsWordOrNumber(token.left(split), level) && IsWordOrNumber(token.mid(split), level))
            return token.left(split).toString() + u' ' + token.mid(split).toString();
    }
    return {};
}

// The word of a level above the one checked at, with the level that has it and how to turn it on.
QString AdviceOnHigherWord(const QString &typed, LanguageLevel checked)
{
    // Looked up at the highest level so that words of all levels are found. Index 0 means no such
    // word and must be ruled out before the table is asked for the entry; a word already known at
    // the checked level needs no advice on levels.
    const int index = FindWord(typed, HighestLevel);
    if (index == 0 || WordAt(index).level <= checked)
        return {};
    const LanguageLevel level = WordAt(index).level;
    return tr("%1 is a word of language level %2, %3: choose that level in View > Language level, or "
              "begin the program with the line %4.")
        .arg(QString::fromUtf16(WordAt(index).word))
        .arg(int(level))
        .arg(LevelName(level), LevelLine(level));
}

QString AdviceOnUnknownWord(const QString &typed, const CheckError &error, const QString &command,
                            LanguageLevel level)
{
    // The first test that fits gives the advice, so the order matters. A word of a higher level
    // comes first, as the search for a near word could otherwise offer a different word for one
    // that is spelt correctly.
    if (const QString higher = AdviceOnHigherWord(typed, level); !higher.isEmpty())
        return higher;
    // Every [ gets a blank on both sides, and simplified() then drops the surplus ones: 4[FORWARD
    // becomes "4 [ FORWARD", and 4[ becomes "4 [".
    if (typed.contains(u'[')) {
        QString apart = typed;
        apart.replace(QStringLiteral("["), QStringLiteral(" [ "));
        return tr("Put blanks around the [: write \"%1\", not \"%2\".").arg(apart.simplified(), typed);
    }
    // Just a ] at the very end can be shown corrected, 10] as "10 ]". A lone ] has nothing before
    // it to part, so it falls through to the general advice below, as does a ] in the middle of a
    // word.
    if (typed.endsWith(u']') && typed.size() > 1)
        return tr("Put a blank before the ]: write \"%1 ]\", not \"%2\".").arg(typed.chopped(1), typed);
    if (typed.contains(u']'))
        return tr("A ] must stand alone, with a blank on either side.");
    if (const QString apart = MissingBlank(typed, level); !apart.isEmpty())
        return tr("A blank is missing: write \"%1\", not \"%2\".").arg(apart, typed);
    // The search covers parameter words where an argument is due and the other words elsewhere, so
    // FORWARD is not offered in place of a number. Both words go in with one arg call, which
    // leaves a % and digit in the typed word as they are.
    if (const QString nearest = NearestWord(typed, error.argumentExpected, level); !nearest.isEmpty()) {
        return error.argumentExpected ? tr("%1 is no parameter word: did you mean %2?").arg(typed, nearest)
                                      : tr("%1 is no command: did you mean %2?").arg(typed, nearest);
    }
    if (error.argumentExpected)
        return tr("%1 is no number: write a number after %2, for example %2 10.").arg(typed, command);
    return tr("%1 is no command: the commands are FORWARD, LEFT, RIGHT, REPEAT, DIRECTION and MISSION.")
        .arg(typed);
}

// "A", "A and B", "A, B and C", in the pupil's words.
QString Listed(const QStringList &words)
{
    // One word is returned as it is, and an empty list gives an empty text. With three words the
    // first two are joined by a comma and the last is put after "and".
    if (words.size() < 2)
        return words.join(QString());
    //: Two words of a list, the last two of a longer one: "SIZE and ANGLE".
    return tr("%1 and %2").arg(words.mid(0, words.size() - 1).join(QStringLiteral(", ")), words.back());
}

QStringList ProcedureNames(const Checker &checker)
{
    QStringList names;
    for (const ProcedureHeader &header : checker.procedures())
        names << header.name;
    return names;
}

// A word where a command belongs that is no command and that no LEARN defines.
QString AdviceOnUnknownProcedure(const QString &typed, const Checker &checker)
{
    if (const QString higher = AdviceOnHigherWord(typed, checker.level()); !higher.isEmpty())
        return higher;
    if (const QString apart = MissingBlank(typed, checker.level()); !apart.isEmpty())
        return tr("A blank is missing: write \"%1\", not \"%2\".").arg(apart, typed);
    // Words of the language go before the pupil's procedures: the procedure names are searched
    // only when no command word is near enough, even if one of them would be nearer.
    QString nearest = NearestWord(typed, false, checker.level());
    if (nearest.isEmpty())
        nearest = NearestOf(typed, ProcedureNames(checker));
    if (!nearest.isEmpty())
        return tr("%1 is no command: did you mean %2?").arg(typed, nearest);
    return tr("%1 is no command and no procedure: define it with LEARN %1 [ ... ], or write a command such as "
              "FORWARD 10.")
        .arg(typed);
}

// The call's procedure and what it takes.
QString AdviceOnArgumentCount(const QString &call, const Checker &checker)
{
    // The procedure's name is what stands before the first blank, so the caller passes the call
    // with its white space simplified. If no procedure has that name the advice stays empty.
    const ProcedureHeader *procedure = checker.procedureNamed(call.section(u' ', 0, 0));
    if (!procedure)
        return {};
    const auto count = int(procedure->parameters.size());
    if (count == 0)
        return tr("%1 takes no number: write %1 alone.").arg(procedure->name);
    // The example has one number for each parameter, in steps of ten: a procedure SQUARE with two
    // parameters gives "SQUARE 10 20".
    QString example = procedure->name;
    for (int i = 1; i <= count; ++i)
        example += QStringLiteral(" %1").arg(10 * i);
    // The count goes in twice: as the last argument of tr() to choose the plural form, and through
    // arg as the number that is shown.
    return tr("%1 takes %2 number(s), one for each of its parameter(s) %3: for example %4.", nullptr, count)
        .arg(procedure->name)
        .arg(count)
        .arg(Listed(procedure->parameters), example);
}

QString AdviceOnParameterOutside(const QString &typed, const CheckError &error, const Checker &checker)
{
    // The first procedure with a parameter of that name is the one named in the advice, even if
    // later ones have such a parameter too. Names are compared by their NameKey, as in NearestOf.
    QString owner;
    for (const ProcedureHeader &header : checker.procedures()) {
        if (std::any_of(header.parameters.begin(), header.parameters.end(),
                        [&](const QString &parameter) { return NameKey(parameter) == NameKey(typed); })) {
            owner = header.name;
            break;
        }
    }
    // An empty procedure in the error means the word stands outside every LEARN, so there is no
    // second procedure to name.
    if (error.procedure.isEmpty())
        return tr("%1 is a parameter of %2: it stands only between the [ ] of LEARN %2; write a number here.")
            .arg(typed, owner);
    return tr("%1 is a parameter of %2, not of %3: write a number here, or give %3 a parameter of its own.")
        .arg(typed, owner, error.procedure);
}

QString AdviceOnName(const QString &typed, const Checker &checker)
{
    // The error does not say which rule the name breaks, so the rules are tried in turn. The
    // number comes before the test for a name's form, which it would fail as well, because its
    // advice is plainer.
    if (TextToInt(typed))
        return tr("%1 is a number: a name begins with a letter, for example LEARN SQUARE SIZE [ ... ].")
            .arg(typed);
    // Asked at the highest level, so a word of a level that is not turned on gets this advice too.
    if (FindWord(typed, HighestLevel) != 0)
        return tr("%1 is a word of the language already: give the procedure or the parameter a name of its own, "
                  "for example LEARN SQUARE SIZE [ ... ].")
            .arg(typed);
    if (!IsNameWord(typed))
        return tr("A name is made of letters, digits and _ and begins with a letter: %1 is none.").arg(typed);
    if (checker.procedureNamed(typed))
        return tr("%1 names a procedure already: give the parameter another name.").arg(typed);
    // What is left once the other reasons are ruled out: the name is well formed and free among
    // words and procedures, so it must repeat a parameter.
    return tr("%1 names a parameter already: give this one another name.").arg(typed);
}

QString AdviceOnCircle(const Checker &checker)
{
    // The circle's first and last names are the same procedure. Two entries are therefore a
    // procedure that calls itself directly, and A, B, C, A reads as "A calls itself through B and
    // C", the names between the ends. Fewer than two give no advice.
    const QStringList &circle = checker.callCircle();
    if (circle.size() < 2)
        return {};
    if (circle.size() == 2)
        return tr("%1 calls itself: a procedure may not call itself; use REPEAT to do something again.")
            .arg(circle.front());
    return tr("%1 calls itself through %2: a procedure may not call itself, not even through others.")
        .arg(circle.front(), Listed(circle.mid(1, circle.size() - 2)));
}

QString AdviceOnParameterAsCommand(const QString &typed, const CheckError &error)
{
    // A word that is no parameter word of the language is taken for a parameter of the LEARN that
    // the error names.
    const int index = FindWord(typed, LowestLevel);
    if (!IsParameterWord(index))
        return tr("%1 is a parameter of %2, not a command: write it after a command, for example FORWARD %1.")
            .arg(typed, error.procedure);
    const QString word = QString::fromUtf16(WordAt(index).word);
    // Among the parameter words the missions end at LastMissionWord, so any later index is a
    // heading. This rests on the order of the word table.
    if (index <= LastMissionWord)
        return tr("%1 is a mission, not a command: write MISSION %1.").arg(word);
    return tr("%1 is a heading, not a command: write DIRECTION %1.").arg(word);
}

// The first "*" that stands in a comment, as an index of the plain text; -1 when none does.
int StarInComment(const QString &plain)
{
    // A comment runs from a / to the end of its line, so the flag is cleared at each break. In
    // "FORWARD 10 / done *" the star at index 18 is found, while a star before the / is passed
    // over.
    bool inComment = false;
    for (int i = 0; i < plain.size(); ++i) {
        if (plain[i] == u'\n')
            inComment = false;
        else if (plain[i] == u'/')
            inComment = true;
        else if (inComment && plain[i] == u'*')
            return i;
    }
    return -1;
}

// The word that begins at the selection, marked whole: error 8 selects the last word only up to
// where the scan ended.
Checker::CommandSpan WholeWordAt(const CheckedText &text, const Checker::CommandSpan &selection)
{
    const int start = text.indexOf(selection.start);
    int end = start;
    // A * ends the word as a blank does, so a star typed straight after the last command is not
    // marked with it.
    while (end < text.plain().size() && !text.plain()[end].isSpace() && text.plain()[end] != u'*')
        ++end;
    return {selection.start, text.offsetOf(end) - selection.start};
}

// What the advice on an error looks at.
struct ErrorScene {
    // References to what AdviseOn was given or holds on its stack: a scene is good only during
    // that call.
    const Checker &checker;
    const CheckError &error;
    const CheckedText &text;
    Checker::CommandSpan selection;
    QString typed;    // the selected text, as the advice quotes it
    QString command;  // the last command entry's word and argument
};

// One error of the checker: its number, its text (translated in the checker's context) and what
// its advice says and marks; the advice's mark is the error's selection unless it sets another.
struct CheckErrorRow {
    CheckErrorNumber number;
    // The untranslated text, marked for lupdate by QT_TRANSLATE_NOOP. It is translated each time
    // it is asked for, and the context given in the macro must be the one ErrorMessage uses, or
    // the translation is not found.
    const char *text;
    // A plain function pointer, so the lambdas in the table cannot capture anything: what an
    // advice needs has to come through the scene.
    void (*advise)(const ErrorScene &, ErrorAdvice &);
};

using Number = CheckErrorNumber;

// The order of the rows is also the order of CheckErrorNumbers(). A number without a row has an
// empty message and gets no advice line.
const CheckErrorRow CheckErrors[] = {
    {Number::NoCode, QT_TRANSLATE_NOOP("velt::Checker", "No Code"),
     [](const ErrorScene &, ErrorAdvice &advice) {
         advice.line = tr("Type a program, for example FORWARD 50 and a * on the next line.");
     }},
    {Number::CodeError, QT_TRANSLATE_NOOP("velt::Checker", "Code error"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line = AdviceOnUnknownWord(scene.typed, scene.error, scene.command, scene.checker.level());
     }},
    {Number::UnbalancedBrackets, QT_TRANSLATE_NOOP("velt::Checker", "Check [ ] brakets"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         // These are indexes of the plain text, so they pass through lineOf for the message and
         // offsetOf for the mark. When no bracket is found the line stays empty and the mark stays
         // on the selection.
         const std::vector<int> unmatched = UnmatchedBrackets(scene.text.plain());
         if (unmatched.empty())
             return;
         const int bracket = unmatched.front();
         advice.line = tr("The [ on line %1 has no ]: put a ] after the commands that its REPEAT repeats.")
                           .arg(scene.text.lineOf(bracket));
         advice.mark = {scene.text.offsetOf(bracket), 1};
     }},
    {Number::NoStar, QT_TRANSLATE_NOOP("velt::Checker", "Programm must end with a sole *"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         // A star that is there but hidden in a comment gets advice of its own, since telling the
         // pupil to add one would puzzle them; the mark then goes to that star instead of the last
         // word.
         if (const int star = StarInComment(scene.text.plain()); star >= 0) {
             advice.line =
                 tr("The * on line %1 stands in a comment, after /: put the * on a line of its own.")
                     .arg(scene.text.lineOf(star));
             advice.mark = {scene.text.offsetOf(star), 1};
         } else {
             advice.line = tr("Put a * on a line of its own after the last command.");
             advice.mark = WholeWordAt(scene.text, scene.selection);
         }
     }},
    {Number::UnknownCommand, QT_TRANSLATE_NOOP("velt::Checker", "Unknown command"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line = AdviceOnParameterAsCommand(scene.typed, scene.error);
     }},
    {Number::TooManyLines, QT_TRANSLATE_NOOP("velt::Checker", "Too many lines!"),
     [](const ErrorScene &, ErrorAdvice &advice) {
         advice.line = tr("A program may have at most %1 lines: delete empty lines, or put repeated commands "
                          "into a REPEAT.")
                           .arg(MaxLines);
     }},
    {Number::CloseBeforeOpen, QT_TRANSLATE_NOOP("velt::Checker", "Problem with brakets!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line = tr("This ] closes no REPEAT: delete it, or write REPEAT, its count and [ before the "
                          "commands it repeats.");
         // The bracket is the one character right after the selection: a selection from 10 with
         // length 4 puts the mark on 14.
         advice.mark = {scene.error.selectionStart + scene.error.selectionLength, 1};
     }},
    {Number::TooManyCommands, QT_TRANSLATE_NOOP("velt::Checker", "Too many commands!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line =
             scene.error.throughCalls
                 ? tr("With the commands of its procedures put in where they are called, the program "
                      "has more than %1 commands: call a procedure inside a REPEAT instead of one call "
                      "after another.")
                       .arg(MaxCommands)
                 : tr("A program may have at most %1 commands: put repeated commands into a REPEAT.")
                       .arg(MaxCommands);
     }},
    {Number::NumberOutOfRange, QT_TRANSLATE_NOOP("velt::Checker", "Number out of range!"),
     [](const ErrorScene &, ErrorAdvice &advice) {
         advice.line = tr("A number must lie between %1 and %2: split a long move into shorter ones.")
                           .arg(SmallestNumber)
                           .arg(LargestNumber);
     }},
    {Number::UnknownParameter, QT_TRANSLATE_NOOP("velt::Checker", "Unknown parameter"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line = tr("%1 needs a number before %2, for example %1 10.").arg(scene.command, scene.typed);
     }},
    {Number::MissingParameter, QT_TRANSLATE_NOOP("velt::Checker", "Missing parameter!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line =
             tr("%1 needs a number: write it after %1, before the *, for example %1 10.").arg(scene.command);
     }},
    {Number::NegativeRepeat, QT_TRANSLATE_NOOP("velt::Checker", "Number of REPEATs must be positive!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         const CommandList &list = scene.checker.commands();
         // The REPEAT is found by walking the decoded commands again, not from the selection.
         // Commands count from 1 here, so 0 means that none has a negative count, and the preset
         // advice is left as it is.
         const int repeat = WalkCommands(DecodedCommands(list)).firstNegativeRepeat;
         if (repeat == 0)
             return;
         const Checker::CommandSpan span = scene.checker.commandSpan(repeat);
         // Empty when there are no calls to name. Otherwise it follows the line number directly in
         // the message, so it has to bring its own blank or comma at the front.
         const QString calls = CallsOf(list, repeat);
         advice.line =
             calls.isEmpty()
                 ? tr("%1 on line %2 has a negative count: give it 1 or more (0 repeats %3 times).")
                       .arg(scene.text.at(span).simplified())
                       .arg(list.entry(repeat).line)
                       .arg(RepeatsOfZero)
                 : tr("%1 on line %2%3, has a negative count: give it 1 or more (0 repeats %4 times).")
                       .arg(scene.text.at(span).simplified())
                       .arg(list.entry(repeat).line)
                       .arg(calls)
                       .arg(RepeatsOfZero);
         // The mark moves from the checker's selection to the REPEAT itself, the place where the
         // count is to be changed.
         advice.mark = span;
     }},
    {Number::UnknownProcedure, QT_TRANSLATE_NOOP("velt::Checker", "Unknown procedure!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line = AdviceOnUnknownProcedure(scene.typed, scene.checker);
     }},
    {Number::WrongArgumentCount, QT_TRANSLATE_NOOP("velt::Checker", "Wrong number of arguments!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         // Simplified so that single blanks part the words, which AdviceOnArgumentCount needs to
         // pick out the name.
         advice.line = AdviceOnArgumentCount(scene.typed.simplified(), scene.checker);
     }},
    {Number::ParameterOutside, QT_TRANSLATE_NOOP("velt::Checker", "Parameter outside its procedure!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line = AdviceOnParameterOutside(scene.typed, scene.error, scene.checker);
     }},
    {Number::DefinedTwice, QT_TRANSLATE_NOOP("velt::Checker", "Procedure defined twice!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         // The lookup by the repeated name gives the definition that is already known, and its
         // line tells the pupil where to look.
         if (const ProcedureHeader *first = scene.checker.procedureNamed(scene.typed))
             advice.line = tr("%1 is defined already on line %2: give one of them another name.")
                               .arg(first->name)
                               .arg(first->line);
     }},
    {Number::LearnInside, QT_TRANSLATE_NOOP("velt::Checker", "LEARN inside [ ]!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line =
             scene.error.procedure.isEmpty()
                 ? tr("LEARN stands inside [ ]: define each procedure outside every REPEAT, and call it "
                      "inside.")
                 : tr("LEARN stands inside LEARN %1 [ ... ]: end %1 with its ] first; each procedure is "
                      "defined on its own.")
                       .arg(scene.error.procedure);
     }},
    {Number::CallsItself, QT_TRANSLATE_NOOP("velt::Checker", "Procedure calls itself!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) { advice.line = AdviceOnCircle(scene.checker); }},
    {Number::NameNotAllowed, QT_TRANSLATE_NOOP("velt::Checker", "Name not allowed!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line = AdviceOnName(scene.typed, scene.checker);
     }},
    {Number::LearnWithoutBody, QT_TRANSLATE_NOOP("velt::Checker", "LEARN needs a name and [ ]!"),
     [](const ErrorScene &, ErrorAdvice &advice) {
         advice.line =
             tr("LEARN needs a name, its parameters and its commands in [ ]: for example LEARN SQUARE "
                "SIZE [ REPEAT 4 [ FORWARD SIZE RIGHT 90 ] ].");
     }},
    {Number::TooManyParameters, QT_TRANSLATE_NOOP("velt::Checker", "Too many parameters!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line =
             tr("A procedure may have at most %1 parameters: give %2 fewer, or make two procedures of it.")
                 .arg(MaxParameters)
                 .arg(scene.error.procedure);
     }},
    {Number::UntilWithoutForward, QT_TRANSLATE_NOOP("velt::Checker", "UNTIL without FORWARD"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line =
             scene.command.isEmpty()
                 ? tr("UNTIL TOUCH belongs after FORWARD: write FORWARD UNTIL TOUCH, or FORWARD 100 "
                      "UNTIL TOUCH to drive at most 100 cm.")
                 : tr("%1 cannot wait for the touch sensor: only FORWARD drives until it is pressed, as "
                      "in FORWARD UNTIL TOUCH or FORWARD 100 UNTIL TOUCH.")
                       .arg(scene.command);
     }},
    {Number::TouchWithoutUntil, QT_TRANSLATE_NOOP("velt::Checker", "TOUCH without UNTIL"),
     [](const ErrorScene &, ErrorAdvice &advice) {
         advice.line = tr("TOUCH is the sensor that UNTIL waits for: write FORWARD UNTIL TOUCH.");
     }},
    {Number::UntilWithoutTouch, QT_TRANSLATE_NOOP("velt::Checker", "UNTIL without TOUCH"),
     [](const ErrorScene &, ErrorAdvice &advice) {
         advice.line = tr("UNTIL waits for the touch sensor: write TOUCH straight after it, as in FORWARD "
                          "UNTIL TOUCH.");
     }},
    {Number::TouchDriveOutOfRange, QT_TRANSLATE_NOOP("velt::Checker", "Limit of UNTIL TOUCH out of range!"),
     [](const ErrorScene &scene, ErrorAdvice &advice) {
         advice.line =
             scene.error.throughCalls
                 ? tr("This call gives a FORWARD ... UNTIL TOUCH of its procedure a limit of 0 or beyond %1 "
                      "cm: give it 1 to %1 cm ahead, or -1 to -%1 backwards.")
                       .arg(LongestTouchDrive)
                 : tr("%1 is no limit for FORWARD ... UNTIL TOUCH: it drives at most 1 to %2 cm ahead, or -1 "
                      "to -%2 backwards; without a number it drives at most %3 cm.")
                       .arg(scene.typed)
                       .arg(LongestTouchDrive)
                       .arg(DefaultTouchDrive);
     }},
};

const CheckErrorRow *RowOf(int number)
{
    // Compared as int, because ErrorMessage(int) may be asked for a number that is no
    // CheckErrorNumber; such a number gives null, which callers must test.
    for (const CheckErrorRow &row : CheckErrors) {
        if (int(row.number) == number)
            return &row;
    }
    return nullptr;
}

}  // namespace

QString NearestWord(QStringView token, bool argumentExpected, LanguageLevel level)
{
    QStringList words;
    // Word indexes start at 1, since 0 is FindWord's answer for no word.
    for (int index = 1; index <= WordCount; ++index) {
        const WordTableEntry &entry = WordAt(index);
        // The "]" is no slip.
        if (entry.level <= level && entry.group != WordGroup::Close
            && IsParameterWord(index) == argumentExpected)
            words << QString::fromUtf16(entry.word);
    }
    return NearestOf(token, words);
}

QString NearestOf(QStringView token, const QStringList &candidates)
{
    // With a slip allowed even in short words, a single letter would be near to too many of them,
    // so it gets no suggestion.
    if (token.size() < 2)
        return {};
    // Both sides are compared by their NameKey, but the candidate is returned in its own spelling.
    const QString typed = NameKey(token);
    QString nearest;
    int fewest = 0;
    for (const QString &candidate : candidates) {
        const QString word = NameKey(candidate);
        // Longer words may have two slips: FORWD still finds FORWARD with two letters missing,
        // while LT, also two letters short, does not find LEFT.
        const int allowed = word.size() >= 6 ? 2 : 1;
        const int slips = SlipCount(typed, word);
        // Fewer slips than letters means that at least something of the word was typed: AB is one
        // slip from a procedure named A and is still refused. On a tie the earlier candidate
        // stays, so the order of the list decides.
        if (slips <= allowed && slips < word.size() && (nearest.isEmpty() || slips < fewest)) {
            nearest = candidate;
            fewest = slips;
        }
    }
    return nearest;
}

ErrorAdvice AdviseOn(const QString &text, const Checker &checker)
{
    // The checker's last error and its offsets belong to the text it checked last, so the text
    // passed here must be that same one.
    const CheckError &error = checker.lastError();
    const CheckedText checked(text);
    const Checker::CommandSpan selection{error.selectionStart, error.selectionLength};
    const ErrorScene scene{checker,
                           error,
                           checked,
                           selection,
                           Quoted(checked.at(selection)),
                           checked.at(checker.lastCommandSpan())};
    // The advice starts with no line, the error's selection as its mark and the heading for the
    // guide. The row's function fills in the line and may move the mark; a number without a row
    // leaves it all as set here.
    ErrorAdvice advice{{}, selection, ErrorGuideHeading(error.number)};
    if (const CheckErrorRow *row = RowOf(int(error.number)))
        row->advise(scene, advice);
    return advice;
}

const QList<CheckErrorNumber> &CheckErrorNumbers()
{
    // Built from the table on the first call and kept until the program ends, so the returned
    // reference stays good.
    static const QList<CheckErrorNumber> numbers = [] {
        QList<CheckErrorNumber> all;
        for (const CheckErrorRow &row : CheckErrors)
            all << row.number;
        return all;
    }();
    return numbers;
}

QString ErrorMessage(CheckErrorNumber number)
{
    // The cast chooses the int overload; without it this function would call itself without end.
    return ErrorMessage(int(number));
}

QString ErrorMessage(int number)
{
    const CheckErrorRow *row = RowOf(number);
    return row ? QCoreApplication::translate("velt::Checker", row->text) : QString();
}

QString ErrorGuideHeading(CheckErrorNumber number)
{
    // The prefix is translated in this file's context and the message in the checker's, so the two
    // have separate entries in the translation file.
    return tr("Error : ") + ErrorMessage(number);
}

}  // namespace velt
