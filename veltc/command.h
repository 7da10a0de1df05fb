#pragma once

#include <QStringList>
#include <QTextStream>

namespace veltc {

// Exit statuses shared by every subcommand.
inline constexpr int Success = 0;
inline constexpr int Failure = 1;     // a program failed its check, a brick did not answer, ...
inline constexpr int UsageError = 2;  // bad arguments or an unreadable file

struct Command {
    const char *name;
    const char *usage;  // one line, after "veltc "
    int (*run)(const QStringList &args, QTextStream &out, QTextStream &err);
};

// Each subcommand registers itself from its own file: static const bool r = registerCommand({...});
bool registerCommand(const Command &command);

} // namespace veltc
