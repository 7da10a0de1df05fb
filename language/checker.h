// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "check_errors.h"
#include "command_list.h"
#include "language_level.h"
#include "program_tokens.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace velt {

// An error of the robot language: its number, its message (without the "Error : " prefix) and the
// text it marks. Offsets count the program text with every line break as two characters (CR LF).
struct CheckError {
    CheckErrorNumber number = CheckErrorNumber::NoCode;
    QString message;
    int selectionStart = 0;
    int selectionLength = 0;
    // The checker waited for a command's argument, not for a command, when the error arose.
    bool argumentExpected = false;
    // The procedure whose LEARN the error stands in (as its LEARN names it); empty in the main
    // program.
    QString procedure;
    // The limit of the list was passed by the commands that calls of procedures put in.
    bool throughCalls = false;
};

// More lines than this are refused before anything else is looked at.
inline constexpr int MaxLines = 2000;

// The most parameters a procedure may have (LEARN RECTANGLE WIDTH HEIGHT [ ... ] has two).
inline constexpr int MaxParameters = 4;

// Values a brick variable can hold: every number in a program must fit in 16 bits.
inline constexpr qint32 SmallestNumber = std::numeric_limits<qint16>::min();
inline constexpr qint32 LargestNumber = std::numeric_limits<qint16>::max();
inline bool FitsBrickVariable(qint32 value)
{
    return value >= SmallestNumber && value <= LargestNumber;
}

// Checks a program text and compiles it into a CommandList. Only the first error of a check is
// reported; CheckFailed stays set until the next check begins.
class Checker {
public:
    using ErrorSink = std::function<void(const CheckError &)>;

    explicit Checker(CommandList &list);

    // Called once, at the first error of a check (the window selects the text and shows the box).
    void setErrorSink(ErrorSink sink);

    // The level chosen for the checks to come (the first until one is chosen). A text whose level
    // line names a higher one is checked at that (LevelOfText).
    void setLevel(LanguageLevel chosen);
    // The level the last check read its text at.
    LanguageLevel level() const { return level_; }

    // One complete check of a text whose lines are separated by "\n" or "\r\n". True when it passed;
    // the caller then draws the path.
    bool check(const QString &text);

    // The reporter; TestProgram reports NegativeRepeat through it after a check (selecting the
    // whole text).
    void ReportError(CheckErrorNumber number);

    bool CheckFailed() const;
    const CheckError &lastError() const;

    // The list the checker compiles into.
    const CommandList &commands() const { return list; }

    // The hidden listing of the last check, one line per completed entry.
    const QStringList &listing() const;

    // Where an entry (1-based) of the last check stands in its text, as the entry records it,
    // in the offsets of CheckError (line breaks as two characters): the command's word through
    // its argument.
    struct CommandSpan {
        int start = 0;
        int length = 0;
    };
    CommandSpan commandSpan(int number) const;
    // The last command read, its word through what it has of its argument: the one an error's
    // advice speaks of (FORWARD in FORWARD LEFT).
    CommandSpan lastCommandSpan() const;
    // Where the calls of procedures that put entry number in stand (each the procedure's name
    // through its last argument), the innermost first; none for an entry of the main program.
    std::vector<CommandSpan> callSpans(int number) const;

    // Level 2: the procedures of the last text, as their LEARNs name them, read before the check
    // (so also those after an error); and the one a name names, if any.
    const std::vector<ProcedureHeader> &procedures() const { return headers_; }
    const ProcedureHeader *procedureNamed(QStringView name) const;
    // After error CallsItself: the procedures of the circle, from the one that calls itself back
    // to it ("A", "B", "A").
    const QStringList &callCircle() const { return circle_; }

private:
    // A procedure's commands and calls, or the main program's, as the text gives them: each
    // command as the list takes it (a REPEAT's and a "]"'s code without its nesting number), each
    // call with its arguments.
    struct ProcedureArgument {
        QString text;        // a number as typed, a parameter word's value
        int parameter = -1;  // or the parameter of the procedure it stands in
    };
    struct BodyItem {
        CommandEntry entry;
        int parameter = -1;  // the entry's argument is this parameter of its procedure
        QString callee;      // a call: the key of the procedure's name; empty for a command
        int body = -1;       // a call: its procedure's body, once every LEARN is read
        std::vector<ProcedureArgument> arguments;
        CallSite site;
    };
    struct ProcedureBody {
        QString name;
        QString key;
        QStringList parameters;  // their keys
        std::vector<BodyItem> items;
    };
    enum class Header : quint8 { None, Name, Parameters };

    void scanLine(QStringView line);
    void EndToken();
    void markEnd(CommandEntry &entry) const;
    struct TranslatedWord {
        QString word;
        bool whole = false;  // a command without an argument: its entry is complete at once
    };
    std::optional<TranslatedWord> TranslateWord(QStringView token);
    void finishScan();
    void reportAt(CheckErrorNumber number, int selectionStart, int selectionLength,
                  bool throughCalls = false);
    CommandSpan spanOf(int line, int column, int endLine, int endColumn) const;
    void reportOn(CheckErrorNumber number, const CallSite &site, bool throughCalls = false);

    // Level 2 (checker_procedures.cpp).
    void startProcedures(const QString &text);
    void endProcedureToken();
    void headerWord(const QString &token);
    void openBody();
    void bodyWord(const QString &token);
    std::optional<ProcedureArgument> argumentOf(const QString &token);
    void argumentWord(const QString &token);
    void commandWord(const QString &token, bool afterForwardArgument);
    void untilWord(const QString &code, bool afterForwardArgument);
    void touchWord();
    BodyItem &newEntry(const QString &code);
    void finishCall();
    void finishProcedures();
    bool unresolvedCall();
    std::vector<int> calleesFirst();
    bool callsCircle();
    QStringList circleThrough(int caller, int callee) const;
    bool expand();
    int bodyNamed(const QString &key) const;
    bool isParameterName(const QString &key) const;
    std::vector<BodyItem> &items();

    CommandList &list;
    ErrorSink sink;
    LanguageLevel chosenLevel_ = LowestLevel;
    LanguageLevel level_ = LowestLevel;
    bool checkFailed = false;
    CheckError error;
    QStringList listingLines;
    std::vector<int> lineStarts;  // lineStarts[n - 1]: the offset of line n's first character

    // Scan state. Text positions count from 1, a line break as two characters.
    QString TokenText;
    bool TokenPending = false;
    int TokenStart = 0;
    int tokenEnd = 0;        // position of the pending token's last character
    bool tokenSeen = false;  // a token has begun in this check
    int commandStart = 0;    // the token of the last command entry, for a missing argument
    int commandEnd = 0;
    int argumentStart = 0;  // the token of the last argument, for a drive's limit out of range
    int argumentEnd = 0;
    int TextPos = 0;
    int lineNumber = 0;  // of the line being scanned, 1-based
    int lineBase = 0;    // TextPos just before the line's first character
    int tokenLine = 0;   // where the pending token began
    int tokenColumn = 0;
    int RepeatDepth = 0;
    bool ExpectArgument = false;
    bool StarSeen = false;
    int OpenCount = 0;
    int CloseCount = 0;
    bool InComment = false;
    int textLength = 0;    // of the last checked text, line breaks counted as two
    int closeBalance = 0;  // OpenCount - CloseCount after the last "]"

    // Level 2: procedures.
    bool proceduresOn_ = false;
    std::vector<ProcedureHeader> headers_;
    QHash<QString, int> headerIndex_;    // by NameKey, the first header of each name
    QSet<QString> parameterNames_;       // of every header
    QHash<QString, int> bodyIndex_;      // by NameKey
    std::vector<ProcedureBody> bodies_;  // in the order of their LEARNs, as far as read
    std::vector<BodyItem> main_;
    std::vector<qint64> sizes_;  // per body: its entries with its calls put in, up to MaxCommands + 1
    std::vector<int> parts_;     // per body: its strongly connected part through calls
    int current_ = -1;           // the body whose LEARN is being read
    Header header_ = Header::None;
    bool bodyOpened_ = false;  // the "[" after the LEARN's name has come
    int bodyOpenedAt_ = 0;     // its position
    int bodyBalance_ = 0;      // OpenCount - CloseCount right after it
    int learnStart_ = 0;       // the LEARN's selection
    int learnLength_ = 0;
    std::optional<BodyItem> call_;  // the call whose arguments are being read
    QStringList circle_;

    // Level 3: the touch sensor.
    bool forwardArgumentLast_ = false;  // the last word was a FORWARD's argument: UNTIL may follow
    bool touchExpected_ = false;        // UNTIL was read: TOUCH must come next
    int untilStart_ = 0;                // the UNTIL's token, for a TOUCH that never came
    int untilEnd_ = 0;
};

enum class TestResult {
    TextRejected,    // the text check failed: nothing is drawn or sent
    NegativeRepeat,  // CheckErrorNumber::NegativeRepeat, found by the walk of the compiled list
                     // (command_walker.h) after the text passed: the path is drawn up to where
                     // the count is met; nothing is sent
    Passed,
};

// What "Test" checks, for the window, veltc and the way to Download alike: the text, and then
// the REPEAT counts that running the compiled list would meet. Either error goes through the
// checker's reporter (error 32 selects the whole text), so CheckFailed and lastError tell the
// outcome too.
TestResult TestProgram(Checker &checker, const QString &text);

// Where a command of the last check of text stands and how it reads: "3:1 FORWARD 50" (line and
// column 1-based); for a command that calls put in, each call after it, the innermost first:
// "3:5 FORWARD SIZE, called at 7:1 SQUARE 20" (CallsOf).
QString CommandPlaceText(const QString &text, const Checker &checker, int entry);

// Maps an offset that counts line breaks as two characters onto one that counts them as one, as a
// QTextDocument does; an offset on the second character of a break lands after the break.
int ToEditorPosition(const QString &text, int offset);

// An error's selection in the editor's own positions (line break = one character).
struct EditorSelection {
    int start = 0;
    int length = 0;
};
EditorSelection ToEditorSelection(const QString &text, const CheckError &error);
EditorSelection ToEditorSelection(const QString &text, const Checker::CommandSpan &span);

}  // namespace velt
