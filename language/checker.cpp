// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "checker.h"

#include "command_walker.h"
#include "program_text.h"
#include "word_table.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace velt {

namespace {

// The length of the text as a file holds it, with every line break written as CR LF.
int twoCharBreakLength(const QString &text)
{
    // CR LF, a lone CR and a lone LF each count as two, so the result matches the offsets of the
    // scan whichever break the text uses: "AB", a break and "C" give 5.
    int length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        length += (text[i] == u'\r' || text[i] == u'\n') ? 2 : 1;
    }
    return length;
}

}  // namespace

Checker::Checker(CommandList &list)
    : list(list)
{
}

void Checker::setErrorSink(ErrorSink errorSink)
{
    // An empty sink is allowed, since reportAt tests it before the call.
    sink = std::move(errorSink);
}

void Checker::setLevel(LanguageLevel chosen)
{
    // Takes effect at the next check(), which works out level_ from this choice and the text.
    chosenLevel_ = chosen;
}

bool Checker::check(const QString &text)
{
    // State left by an earlier check is cleared first, so one Checker can check many texts;
    // checkFailed above all, because reportAt drops any report while it is set.
    RepeatDepth = 0;
    checkFailed = false;
    error = CheckError();
    listingLines.clear();
    lineStarts.clear();
    StarSeen = false;
    list.CommandCount = 0;
    ExpectArgument = false;
    TokenPending = false;
    tokenSeen = false;
    // Positions of characters begin at 1, so 0 is free to mean that no command has begun;
    // lastCommandSpan relies on it.
    commandStart = 0;
    commandEnd = 0;
    // Kept for ReportError, which selects the whole text for an error found after the scan.
    textLength = twoCharBreakLength(text);
    level_ = LevelOfText(text, chosenLevel_);
    startProcedures(text);

    const QList<QStringView> lines = ProgramLines(text);
    // Nothing has been scanned yet, so there is no token to select: the caret goes to the start.
    if (lines.size() > MaxLines) {
        reportAt(CheckErrorNumber::TooManyLines, 0, 0);
        return false;
    }
    if (lines.isEmpty()) {
        reportAt(CheckErrorNumber::NoCode, 0, 0);
        return false;
    }

    OpenCount = 0;
    CloseCount = 0;
    TokenText.clear();
    // scanLine adds 2 for the break before a line, the first line included, so -2 makes that line
    // start at 0.
    TextPos = -2;
    lineNumber = 0;
    for (QStringView line : lines) {
        scanLine(line);
        if (checkFailed)
            return false;
    }
    // The scan ends tokens as it goes; what can be judged only at the end of the text, such as
    // bracket counts and a missing *, is left to this step.
    finishScan();
    return !checkFailed;
}

void Checker::scanLine(QStringView line)
{
    // A comment ends with its line.
    InComment = false;
    TextPos += 2;
    // The break ends a token left over from the line before. TextPos has already moved past the
    // break, so an error reported here selects up to the start of this line.
    EndToken();
    ++lineNumber;
    // Offset of the line's start with breaks counted as two. For "AB", a break and "C" the bases
    // are 0 and 4, and C gets TextPos 5, which is column 1.
    lineBase = TextPos;
    lineStarts.push_back(lineBase);
    for (QChar c : line) {
        if (checkFailed)
            return;
        // Characters of comments and skipped brackets are counted too, or later selections would
        // land too far left.
        ++TextPos;
        if (c == u'/')
            InComment = true;
        // A token that runs into the "/" stays pending and is ended by the next line.
        if (InComment)
            continue;
        if (c == u'*')
            StarSeen = true;
        if (c == u'[') {
            // Counted, then skipped as if it were not there: FOR[WARD reads as FORWARD.
            ++OpenCount;
            // A LEARN's header ends at the first "[" after it, which opens its body.
            if (header_ != Header::None && !bodyOpened_) {
                bodyOpened_ = true;
                bodyOpenedAt_ = TextPos;
                // The balance includes the bracket just counted, so a body opened outside any
                // other bracket gets 1.
                bodyBalance_ = OpenCount - CloseCount;
            }
            continue;
        }
        // Within a line nothing else separates tokens: a "]" without a blank before it joins the
        // token it follows.
        if (c == u' ' || c == u'*') {
            EndToken();
            continue;
        }
        if (!TokenPending) {
            TokenStart = TextPos;
            tokenLine = lineNumber;
            tokenColumn = TextPos - lineBase;
            TokenPending = true;
            tokenSeen = true;
        }
        if (c == u']') {
            ++CloseCount;
            // Taken when the bracket is read, because the token holding it is ended later, when
            // more brackets may have been counted.
            closeBalance = OpenCount - CloseCount;
            if (CloseCount > OpenCount) {
                ReportError(CheckErrorNumber::CloseBeforeOpen);
                return;
            }
        }
        TokenText += c;
        // Unlike TextPos, which runs on over blanks and comments, this stays on the token's last
        // character.
        tokenEnd = TextPos;
    }
}

// A token still pending here is never entered: the end of the text does not end a token.
void Checker::finishScan()
{
    if (call_)
        finishCall();
    // check() comes here only without an error, so a failure at this point is from finishCall.
    if (checkFailed)
        return;
    // Unbalanced brackets are reported ahead of a missing * when both apply.
    if (OpenCount != CloseCount || !StarSeen) {
        const CheckErrorNumber number =
            OpenCount != CloseCount ? CheckErrorNumber::UnbalancedBrackets : CheckErrorNumber::NoStar;
        // A text of blanks, comments or "[" alone has set no TokenStart in this scan, so the caret
        // goes to the start instead.
        if (tokenSeen)
            ReportError(number);
        else
            reportAt(number, 0, 0);
        return;
    }
    // The last command never got its argument (FORWARD *, or an argument after the * that no
    // blank or line break ended): mark the command, so that no empty argument reaches the path
    // or the brick.
    if (ExpectArgument)
        reportAt(CheckErrorNumber::MissingParameter, commandStart - 1, commandEnd - commandStart + 1);
    else if (touchExpected_)
        reportAt(CheckErrorNumber::UntilWithoutTouch, untilStart_ - 1, untilEnd_ - untilStart_ + 1);
    if (proceduresOn_ && !checkFailed)
        finishProcedures();
}

void Checker::EndToken()
{
    // Makes repeated separators harmless: the second of two blanks finds nothing to end.
    if (!TokenPending)
        return;
    TokenPending = false;
    if (proceduresOn_) {
        endProcedureToken();
        TokenText.clear();
        return;
    }
    // TranslateWord may already have reported a more exact error. The CodeError below then has no
    // effect, because reportAt keeps the first.
    const std::optional<TranslatedWord> translated = TranslateWord(TokenText);
    if (!translated) {
        ReportError(CheckErrorNumber::CodeError);
        return;
    }
    QString word = translated->word;
    if (!ExpectArgument) {
        // Tested before the count goes up, so MaxCommands entries are accepted and the next
        // command is refused. Arguments need no test, as they go into an entry that exists.
        if (list.CommandCount == MaxCommands) {
            ReportError(CheckErrorNumber::TooManyCommands);
            return;
        }
        ExpectArgument = true;
        // Entries are numbered from 1, so the new count is also the number of the new entry.
        ++list.CommandCount;
        commandStart = TokenStart;
        commandEnd = tokenEnd;
        CommandEntry &entry = list.entry(list.CommandCount);
        // check() resets just the count, so fields that this command may not fill are cleared
        // here.
        entry.setArgument(QString());
        entry.call = 0;
        entry.line = tokenLine;
        entry.column = tokenColumn;
        markEnd(entry);
        // The depth ties a repeat to its end: two nested ones give D1, D2, ]2, ]1. It goes up
        // before it is written and down after, so both ends carry the same number.
        if (word == u"D") {
            ++RepeatDepth;
            word += QString::number(RepeatDepth);
        } else if (word == u"]") {
            word += QString::number(RepeatDepth);
            --RepeatDepth;
        }
        entry.setCode(word);
        if (word.startsWith(u']')) {
            // A closing "]" is a whole command: it takes no argument from the text.
            ExpectArgument = false;
            entry.setArgument(QStringLiteral("0"));
            listingLines.append(list.listingLine(list.CommandCount));
        } else if (translated->whole) {
            // So is a command without an argument; its Argument stays empty.
            ExpectArgument = false;
            listingLines.append(list.listingLine(list.CommandCount));
        }
    } else {
        ExpectArgument = false;
        CommandEntry &entry = list.entry(list.CommandCount);
        // Moves the entry's end on to the argument, so commandSpan covers both words, even across
        // lines. commandEnd stays at the command word.
        markEnd(entry);
        entry.setArgument(word);
        listingLines.append(list.listingLine(list.CommandCount));
    }
    TokenText.clear();
}

// The pending token, which never spans a line, is the last the entry holds.
void Checker::markEnd(CommandEntry &entry) const
{
    entry.endLine = tokenLine;
    // The column of the last character, not the one after it: a token of three characters at
    // column 5 ends at 7.
    entry.endColumn = tokenColumn + tokenEnd - TokenStart;
}

std::optional<Checker::TranslatedWord> Checker::TranslateWord(QStringView token)
{
    if (const std::optional<qint32> value = TextToInt(token)) {
        if (!FitsBrickVariable(*value)) {
            ReportError(CheckErrorNumber::NumberOutOfRange);
            return std::nullopt;
        }
        // A number stays as typed ("+10", "$1F"), in either position.
        return TranslatedWord{token.toString()};
    }
    // Index 0 stands for a word not found; it comes back as nullopt and EndToken reports it as
    // CodeError.
    const int index = FindWord(token, level_);
    if (!ExpectArgument && IsParameterWord(index)) {
        ReportError(CheckErrorNumber::UnknownCommand);
        return std::nullopt;
    }
    if (ExpectArgument && IsCommandWord(index)) {
        ReportError(CheckErrorNumber::UnknownParameter);
        return std::nullopt;
    }
    if (index == 0)
        return std::nullopt;
    return TranslatedWord{QString::fromUtf16(WordAt(index).translation),
                          WordAt(index).group == WordGroup::WholeCommand};
}

// Selects from the pending token's start to the scan's current position. For a bad "AB" at the
// start of a text, ended by a blank, TokenStart is 1 and TextPos 3, which gives start 0 and length
// 2.
void Checker::ReportError(CheckErrorNumber number)
{
    if (number == CheckErrorNumber::NegativeRepeat)
        reportAt(number, 0, textLength);
    else
        reportAt(number, TokenStart - 1, TextPos - TokenStart);
}

void Checker::reportAt(CheckErrorNumber number, int selectionStart, int selectionLength, bool throughCalls)
{
    // The first error wins, so callers may report again without harm and the sink is called at
    // most once per check.
    if (checkFailed)
        return;
    checkFailed = true;
    error.number = number;
    error.message = ErrorMessage(number);
    error.selectionStart = std::max(selectionStart, 0);
    error.selectionLength = std::max(selectionLength, 0);
    error.argumentExpected = ExpectArgument;
    // Below zero, current_ means that the error lies in no procedure.
    error.procedure = current_ >= 0 ? bodies_[current_].name : QString();
    error.throughCalls = throughCalls;
    // Called last, when checkFailed and error are already set, so the sink can ask the checker for
    // both.
    if (sink)
        sink(error);
}

bool Checker::CheckFailed() const
{
    return checkFailed;
}

const CheckError &Checker::lastError() const
{
    return error;
}

const QStringList &Checker::listing() const
{
    return listingLines;
}

Checker::CommandSpan Checker::commandSpan(int number) const
{
    // Numbers outside 1 to CommandCount give an empty span, so entries beyond the current program
    // are not read.
    if (number < 1 || number > list.CommandCount)
        return {};
    const CommandEntry &entry = list.entry(number);
    return spanOf(entry.line, entry.column, entry.endLine, entry.endColumn);
}

Checker::CommandSpan Checker::lastCommandSpan() const
{
    // On the second level the list is filled only at the end; the last command is the one whose
    // word began at commandStart (none before the first).
    if (proceduresOn_)
        return commandStart == 0 ? CommandSpan{}
                                 : CommandSpan{commandStart - 1, commandEnd - commandStart + 1};
    return commandSpan(list.CommandCount);
}

std::vector<Checker::CommandSpan> Checker::callSpans(int number) const
{
    std::vector<CommandSpan> spans;
    if (number < 1 || number > list.CommandCount)
        return spans;
    for (const CallSite *site : list.callsOf(number))
        spans.push_back(spanOf(site->line, site->column, site->endLine, site->endColumn));
    return spans;
}

Checker::CommandSpan Checker::spanOf(int line, int column, int endLine, int endColumn) const
{
    // lineStarts holds the lines the scan has reached; a place outside them gives an empty span.
    if (line < 1 || endLine > int(lineStarts.size()))
        return {};
    // Lines and columns count from 1, offsets from 0, and the end is exclusive. With a line base
    // of 4, columns 1 to 3 give start 4, end 7 and length 3.
    const int start = lineStarts[line - 1] + column - 1;
    const int end = lineStarts[endLine - 1] + endColumn;
    return {start, end - start};
}

void Checker::reportOn(CheckErrorNumber number, const CallSite &site, bool throughCalls)
{
    const CommandSpan span = spanOf(site.line, site.column, site.endLine, site.endColumn);
    reportAt(number, span.start, span.length, throughCalls);
}

const ProcedureHeader *Checker::procedureNamed(QStringView name) const
{
    const auto found = headerIndex_.constFind(NameKey(name));
    // The pointer refers into headers_, so it must not be kept once that container changes.
    return found == headerIndex_.constEnd() ? nullptr : &headers_[std::size_t(*found)];
}

TestResult TestProgram(Checker &checker, const QString &text)
{
    if (!checker.check(text))
        return TestResult::TextRejected;
    if (WalkCommands(DecodedCommands(checker.commands())).negativeRepeat) {
        // The check has passed, so this report gets through to the sink, and CheckFailed() is true
        // from here on.
        checker.ReportError(CheckErrorNumber::NegativeRepeat);
        return TestResult::NegativeRepeat;
    }
    return TestResult::Passed;
}

QString CommandPlaceText(const QString &text, const Checker &checker, int entry)
{
    const SourcePlace place = PlaceOf(checker.commands(), entry);
    const EditorSelection span = ToEditorSelection(text, checker.commandSpan(entry));
    // The program's text is put in last, so a "%1" in it is not taken for a placeholder.
    // simplified() joins a command and an argument from different lines with one blank.
    return QStringLiteral("%1:%2 %3")
               .arg(place.line)
               .arg(place.column)
               .arg(text.mid(span.start, span.length).simplified())
         + CallsOf(checker.commands(), entry);
}

int ToEditorPosition(const QString &text, int offset)
{
    int twoCharPos = 0;
    int editorPos = 0;
    // For "AB", a break and "C", offset 4 gives position 3, as the break takes two there and one
    // here. An offset inside a break gives the position after it, one past the end the end of the
    // text.
    for (qsizetype i = 0; i < text.size() && twoCharPos < offset; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            twoCharPos += 2;
        } else {
            twoCharPos += 1;
        }
        ++editorPos;
    }
    return editorPos;
}

EditorSelection ToEditorSelection(const QString &text, const CheckError &checkError)
{
    return ToEditorSelection(text,
                             Checker::CommandSpan{checkError.selectionStart, checkError.selectionLength});
}

EditorSelection ToEditorSelection(const QString &text, const Checker::CommandSpan &span)
{
    const int start = ToEditorPosition(text, span.start);
    // The end is converted by itself, because a break inside the span makes it shorter in the
    // editor: length 5 over that same text becomes 4.
    const int end = ToEditorPosition(text, span.start + span.length);
    return {start, end - start};
}

}  // namespace velt
