// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "error_advice.h"

#include "command_list.h"
#include "command_walk.h"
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

// Letters wrong, missing, extra, or two neighbours swapped (optimal string alignment).
int SlipCount(QStringView a, QStringView b)
{
    // Cell d[i][j] holds the fewest slips between the first i letters of a and the first j of b;
    // the answer is the last cell. Row and column 0 stand for an empty text, where every letter is
    // one slip.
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
            // Two swapped neighbours cost one slip instead of two: FOWRARD is one away from
            // FORWARD.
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
        // "\r\n" is replaced before a single "\r"; the other way round, each such break would
        // become two lines.
        plain_ = text;
        plain_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        plain_.replace(u'\r', u'\n');
    }

    const QString &plain() const { return plain_; }
    int indexOf(int offset) const { return ToEditorPosition(text_, offset); }
    // Adds one for every break before the index: in "A\nB" the B has index 2 and offset 3.
    int offsetOf(int index) const { return index + int(plain_.left(index).count(u'\n')); }
    int lineOf(int index) const { return int(plain_.left(index).count(u'\n')) + 1; }
    QString at(const Checker::CommandSpan &span) const
    {
        // Both ends are converted separately, because a span across a line break is longer in
        // offsets than in indices.
        const int start = indexOf(span.start);
        return plain_.mid(start, indexOf(span.start + span.length) - start).trimmed();
    }

private:
    // Only a reference: the text given to the constructor must outlive this object.
    const QString &text_;
    QString plain_;
};

// A word as the advice quotes it: a whole line of letters would not fit into a box, and what
// would act on a terminal is shown escaped.
QString Quoted(const QString &word)
{
    constexpr qsizetype LongestQuoted = 30;
    // The word is cut before it is escaped, so the limit counts typed characters and no escape is
    // cut in half.
    return word.size() > LongestQuoted ? PrintableText(word.left(LongestQuoted)) + QStringLiteral("...")
                                       : PrintableText(word);
}

bool IsWordOrNumber(QStringView part)
{
    // FindWord gives 0 for a text that is no word. The number test asks whether there is a value,
    // so "0" counts as a number too.
    return TextToInt(part) || FindWord(part) != 0;
}

// "4FORWARD" or "FORWARD10": two words run together; the blank that is missing, or nothing.
QString MissingBlank(QStringView token)
{
    // Both halves keep at least one character, and the first split that fits wins: "FORWARD10"
    // parts after 7 letters into "FORWARD 10".
    for (qsizetype split = 1; split < token.size(); ++split) {
        if (IsWordOrNumber(token.left(split)) && IsWordOrNumber(token.mid(split)))
            return token.left(split).toString() + u' ' + token.mid(split).toString();
    }
    return {};
}

QString AdviceOnUnknownWord(const QString &typed, const CheckError &error, const QString &command)
{
    // The brackets are tried first, since a word with one stuck to it needs only blanks, not a
    // guess at its spelling. Then come run-together words, then a near spelling, and last the
    // general hint.
    if (typed.contains(u'[')) {
        QString apart = typed;
        apart.replace(QStringLiteral("["), QStringLiteral(" [ "));
        // simplified() drops the blanks too many that the replacement adds: "4[" becomes "4 [".
        // Both texts go into one arg() call, so a "%2" that was typed is not taken for a
        // placeholder.
        return tr("Put blanks around the [: write \"%1\", not \"%2\".").arg(apart.simplified(), typed);
    }
    // "10]" becomes "10 ]"; a "]" in the middle of a word is left to the next test.
    if (typed.endsWith(u']') && typed.size() > 1)
        return tr("Put a blank before the ]: write \"%1 ]\", not \"%2\".").arg(typed.chopped(1), typed);
    if (typed.contains(u']'))
        return tr("A ] must stand alone, with a blank on either side.");
    if (const QString apart = MissingBlank(typed); !apart.isEmpty())
        return tr("A blank is missing: write \"%1\", not \"%2\".").arg(apart, typed);
    if (const QString nearest = NearestWord(typed, error.argumentExpected); !nearest.isEmpty()) {
        return error.argumentExpected ? tr("%1 is no parameter word: did you mean %2?").arg(typed, nearest)
                                      : tr("%1 is no command: did you mean %2?").arg(typed, nearest);
    }
    if (error.argumentExpected)
        return tr("%1 is no number: write a number after %2, for example %2 10.").arg(typed, command);
    return tr("%1 is no command: the commands are FORWARD, LEFT, RIGHT, REPEAT, DIRECTION and MISSION.")
        .arg(typed);
}

// Expects a parameter word. The word is quoted as the table spells it, not as it was typed.
QString AdviceOnParameterAsCommand(const QString &typed)
{
    const int index = FindWord(typed);
    const QString word = QString::fromUtf16(WordAt(index).word);
    // Depends on the order of the word table: a mission word added there must move this bound, or
    // it would be advised as a heading.
    constexpr int LastMissionWord = 12;  // ALPHA .. EPSILON, then the compass points
    if (index <= LastMissionWord)
        return tr("%1 is a mission, not a command: write MISSION %1.").arg(word);
    return tr("%1 is a heading, not a command: write DIRECTION %1.").arg(word);
}

// The first "*" that stands in a comment, as an index of the plain text; -1 when none does.
int StarInComment(const QString &plain)
{
    // A "/" opens a comment that lasts to the end of its line, so a "*" before the "/" or on the
    // next line is not reported.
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

// The first REPEAT of the list with a negative count: the one the run meets first.
int FirstNegativeRepeat(const CommandList &list)
{
    // Decodes the whole list anew at each call. A REPEAT whose argument is no number is passed
    // over, and so is a count of 0, which is valid; 0 as the result means none, as entries start
    // at 1.
    const DecodedCommands commands(list);
    for (int n = 1; n <= commands.count(); ++n) {
        const Command &command = commands.at(n);
        if (command.kind == CommandKind::Repeat && command.argument && *command.argument < 0)
            return n;
    }
    return 0;
}

// The word that begins at the selection, marked whole: error 8 selects the last word only up to
// where the scan ended.
Checker::CommandSpan WholeWordAt(const CheckedText &text, const Checker::CommandSpan &selection)
{
    const int start = text.indexOf(selection.start);
    int end = start;
    // Stops before a "*" as well as a blank, so that an end mark stuck to the word stays out of
    // the selection.
    while (end < text.plain().size() && !text.plain()[end].isSpace() && text.plain()[end] != u'*')
        ++end;
    // The end goes back through offsetOf, because the mark counts in the checker's offsets, not in
    // indices of the plain text.
    return {selection.start, text.offsetOf(end) - selection.start};
}

}  // namespace

// Compares the token in capitals with either the commands or the parameter words and gives the
// closest one, or an empty text when none is close enough.
QString NearestWord(QStringView token, bool argumentExpected)
{
    // A single letter is too little to guess from: one slip could turn it into any other letter.
    if (token.size() < 2)
        return {};
    const QString typed = token.toString().toUpper();
    const int first = argumentExpected ? LastCommandWord + 1 : 1;
    const int last = argumentExpected ? WordCount : LastCommandWord - 1;  // the "]" is no slip
    QString nearest;
    int fewest = 0;
    for (int index = first; index <= last; ++index) {
        const QString word = QString::fromUtf16(WordAt(index).word);
        // Longer words may have more slips: FORWARD allows two, LEFT only one, as two would
        // already change half of it.
        const int allowed = word.size() >= 6 ? 2 : 1;
        const int slips = SlipCount(typed, word);
        // The slips must stay below the word's length, so a one-letter word is not offered for a
        // token that shares nothing with it. On a tie the earlier word of the table stays.
        if (slips <= allowed && slips < word.size() && (nearest.isEmpty() || slips < fewest)) {
            nearest = word;
            fewest = slips;
        }
    }
    return nearest;
}

// Turns the checker's last error into one line of advice and the place to mark. The text must be
// the one the checker has read, since its offsets are looked up in it.
ErrorAdvice AdviseOn(const QString &text, const Checker &checker)
{
    const CheckError &error = checker.lastError();
    const CheckedText checked(text);
    const Checker::CommandSpan selection{error.selectionStart, error.selectionLength};
    const QString typed = Quoted(checked.at(selection));
    // The words of the last entry in the list, which the messages about a missing number name as
    // the command still waiting for it.
    const QString command = checked.at(checker.commandSpan(checker.commands().CommandCount));
    // The starting answer is the checker's own message and selection. Each case replaces only what
    // it can say better, so an error without a case here, or a search that finds nothing, still
    // gives usable advice.
    ErrorAdvice advice{{}, selection, tr("Error : ") + error.message};
    switch (error.number) {
    case 0:
        advice.line = tr("Type a program, for example FORWARD 50 and a * on the next line.");
        break;
    case 1:
        advice.line = AdviceOnUnknownWord(typed, error, command);
        break;
    case 7:
        // The brackets are searched in the plain text, so the result is an index: lineOf takes it
        // as it is, while the mark needs offsetOf.
        if (const std::vector<int> unmatched = UnmatchedBrackets(checked.plain()); !unmatched.empty()) {
            const int bracket = unmatched.front();
            advice.line = tr("The [ on line %1 has no ]: put a ] after the commands that its REPEAT repeats.")
                              .arg(checked.lineOf(bracket));
            advice.mark = {checked.offsetOf(bracket), 1};
        }
        break;
    case 8:
        // A star hidden in a comment is looked for first, because telling the user to add one
        // would puzzle somebody who sees it in the text.
        if (const int star = StarInComment(checked.plain()); star >= 0) {
            advice.line = tr("The * on line %1 stands in a comment, after /: put the * on a line of its own.")
                              .arg(checked.lineOf(star));
            advice.mark = {checked.offsetOf(star), 1};
        } else {
            advice.line = tr("Put a * on a line of its own after the last command.");
            advice.mark = WholeWordAt(checked, selection);
        }
        break;
    case 10:
        advice.line = AdviceOnParameterAsCommand(typed);
        break;
    case 12:
        advice.line = tr("A program may have at most %1 lines: delete empty lines, or put repeated commands "
                         "into a REPEAT.")
                          .arg(MaxLines);
        break;
    case 13:
        advice.line = tr("This ] closes no REPEAT: delete it, or write REPEAT, its count and [ before the "
                         "commands it repeats.");
        // The selection ends just before the bracket, so the mark is the one character after it.
        advice.mark = {error.selectionStart + error.selectionLength, 1};
        break;
    case 14:
        advice.line = tr("A program may have at most %1 commands: put repeated commands into a REPEAT.")
                          .arg(MaxCommands);
        break;
    case 15:
        advice.line = tr("A number must lie between -32768 and 32767: split a long move into shorter ones.");
        break;
    case 30:
        advice.line = tr("%1 needs a number before %2, for example %1 10.").arg(command, typed);
        break;
    case 31:
        advice.line =
            tr("%1 needs a number: write it after %1, before the *, for example %1 10.").arg(command);
        break;
    case NegativeRepeatError:
        // 0 means that no such REPEAT was found, and the checker's message stays.
        if (const int repeat = FirstNegativeRepeat(checker.commands())) {
            const Checker::CommandSpan span = checker.commandSpan(repeat);
            advice.line = tr("%1 on line %2 has a negative count: give it 1 or more (0 repeats %3 times).")
                              .arg(checked.at(span).simplified())
                              .arg(checker.commands().entry(repeat).line)
                              .arg(RepeatsOfZero);
            // The mark moves from the checker's selection to the REPEAT that the advice names.
            advice.mark = span;
        }
        break;
    default:
        break;
    }
    return advice;
}

}  // namespace velt
