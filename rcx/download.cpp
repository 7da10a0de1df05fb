/*
 * Turns a command list into one task on the brick and puts the outcome of its transfer into words.
 * The whole list is checked before the first operation, so a bad argument leaves the brick
 * untouched. Movements become a variable and a subroutine call, loops become the brick's own
 * loops. Closing the task hands it over for transfer; the error code of that transfer is what the
 * report at the end turns into a sound or a sentence.
 */
#include "download.h"

#include "download_error.h"

#include <limits>

namespace velt::rcx {

namespace {

inline constexpr qint16 SuccessSound = 3;

// Out of range is refused, not wrapped: "32767" passes, "32768" gives nothing.
std::optional<qint16> BrickNumber(const QString &text)
{
    const auto value = TextToInt(text);
    if (!value || *value < std::numeric_limits<qint16>::min() || *value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(*value);
}

std::optional<qint16> MovementSubroutine(const QString &code)
{
    if (code == QLatin1String("F"))
        return Subroutine::Forward;
    if (code == QLatin1String("L"))
        return Subroutine::Left;
    if (code == QLatin1String("R"))
        return Subroutine::Right;
    if (code == QLatin1String("P"))
        return Subroutine::Mission;
    if (code == QLatin1String("K"))
        return Subroutine::Direction;
    return std::nullopt;
}

// Loops are told by the first character alone: the nesting number plays no part on the brick.
bool OpensLoop(const QString &code) { return code.startsWith(QLatin1Char('D')); }
bool ClosesLoop(const QString &code) { return code.startsWith(QLatin1Char(']')); }

// Must cover each branch of RecordDownload that dereferences BrickNumber; a code missing here
// would reach it unchecked.
bool TakesArgument(const QString &code) { return MovementSubroutine(code) || OpensLoop(code); }

} // namespace

// Entries count from 1. An empty list passes, and so do codes that take no argument.
bool Downloadable(const CommandList &list)
{
    for (int i = 1; i <= list.CommandCount; ++i) {
        const CommandEntry &entry = list.entry(i);
        if (TakesArgument(entry.Code) && !BrickNumber(entry.Argument))
            return false;
    }
    return true;
}

bool RecordDownload(BrickOperations &brick, const CommandList &list, qint16 slot)
{
    if (!Downloadable(list))
        return false;
    brick.SelectProgram(slot);
    brick.OpenTask(DownloadedTask);
    // Issued inside the task, so it is recorded and clears the heading at each run, not once at
    // the download.
    brick.SetVariable(HeadingVariable, Source::Constant, 0);
    for (int i = 1; i <= list.CommandCount; ++i) {
        const CommandEntry &entry = list.entry(i);
        if (const auto subroutine = MovementSubroutine(entry.Code)) {
            // A subroutine call carries no argument, so the number goes ahead in a variable: F
            // with 50 sets it to 50, then calls Forward.
            brick.SetVariable(ArgumentVariable, Source::Constant, *BrickNumber(entry.Argument));
            brick.CallSubroutine(*subroutine);
        } else if (OpensLoop(entry.Code)) {
            brick.OpenLoop(Source::Constant, *BrickNumber(entry.Argument));
        } else if (ClosesLoop(entry.Code)) {
            brick.CloseLoop();
        }
    }
    // Has to come before CloseTask, which already hands the piece over.
    brick.CheckRoomBeforeTransfer();
    brick.CloseTask();
    return true;
}

std::optional<QString> ReportDownloadDone(BrickOperations &brick, qint16 errorCode, qint16 downloadNo)
{
    if (errorCode == 0) {
        brick.PlayBrickSound(SuccessSound);
        return std::nullopt;
    }
    // Without a refusal text, NoRoom gets the general sentence below.
    if (errorCode == DownloadError::NoRoom && !brick.RefusalText().isEmpty())
        return brick.RefusalText();
    return QStringLiteral("An error occured while transmitting task ") + QString::number(downloadNo);
}

} // namespace velt::rcx
