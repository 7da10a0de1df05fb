#pragma once

#include "command_list.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace velt {

// An error of the robot language: its number, its message (without the "Error : " prefix) and the
// text it marks. Offsets count the program text with every line break as two characters (CR LF).
struct CheckError {
    int number = 0;
    QString message;
    int selectionStart = 0;
    int selectionLength = 0;
};

// The message of an error number, as the pupil reads it after "Error : ".
QString ErrorMessage(int number);

// Checks a program text and compiles it into a CommandList. Only the first error of a check is
// reported; CheckFailed stays set until the next check begins.
class Checker {
public:
    using ErrorSink = std::function<void(const CheckError &)>;

    explicit Checker(CommandList &list);

    // Called once, at the first error of a check (the window selects the text and shows the box).
    void setErrorSink(ErrorSink sink);

    // One complete check of a text whose lines are separated by "\n" or "\r\n". True when it passed;
    // the caller then draws the path.
    bool check(const QString &text);

    // The reporter, also used after a check by the path interpreter (error 32 selects the whole text).
    void ReportError(int number);

    bool CheckFailed() const;
    const CheckError &lastError() const;

    // The hidden listing of the last check, one line per completed entry.
    const QStringList &listing() const;
};

// Maps an offset that counts line breaks as two characters onto one that counts them as one, as a
// QTextDocument does; an offset on the second character of a break lands after the break.
int ToEditorPosition(const QString &text, int offset);

} // namespace velt
