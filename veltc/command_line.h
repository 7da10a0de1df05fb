// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// Every command's arguments and options as one table a command (CommandLines()), from which
// the usage line, `veltc COMMAND --help` and the parsing of the command's arguments all come:
// an option added to a row list is parsed, listed in the usage and described by --help.

#include "language_level.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <vector>

namespace veltc {

// One option: its name as typed (a single letter after "-", a word after "--"), the name of its
// value (nullptr for a switch) and what it does. Value and help are marked for translation
// (QT_TRANSLATE_NOOP("veltc", ...)) and translated where they are printed.
struct OptionRow {
    const char *name;
    const char *value;
    const char *help;
    bool required = false;
    // Shown in the usage line; an option that every command reading a program takes (--level)
    // is listed by --help only, as -- and --help are.
    bool inUsage = true;
};

struct ArgumentRow {
    const char *name;  // "FILE", "COURSE"; marked for translation
    const char *help;
};

struct CommandLine {
    const char *name;
    const char *arguments;       // as the usage line shows them ("FILE...", "COURSE FILE"); translated
    const char *summary;         // what the command does, for --help; translated
    const char *wrongArguments;  // the problem when the arguments are too few or too many
    std::vector<ArgumentRow> argumentRows;
    int fewest = 0;  // arguments that are no option
    int most = 0;    // -1: any number
    std::vector<OptionRow> options;
};

// The usage line after "veltc ": the arguments, then each option ("-o OUT.png", "[--slot N]").
QString Synopsis(const CommandLine &line);
// "usage: veltc SYNOPSIS", the arguments and options one a line with what each does, and the
// options every command takes (--, --help).
void PrintHelp(const CommandLine &line, QTextStream &out);

// A command's arguments parsed by its line: "--" ends the options, "-" is an argument (standard
// input or output where the command reads or writes a stream).
class Arguments {
public:
    Arguments(const CommandLine &line, const QStringList &arguments);

    // False when the arguments do not fit the line; the problem and the usage are then on err.
    bool valid(QTextStream &err) const;
    // Prints "veltc COMMAND: PROBLEM" and the usage on err; returns the exit status UsageError.
    int refuse(const QString &problem, QTextStream &err) const;

    bool isSet(const char *option) const;
    QString value(const char *option) const;
    // The arguments that are no option, in their order.
    QStringList positional() const;
    // "--level N" of a command that checks programs: the level chosen for them, the first when
    // not given (a program's level line may raise it, as in the window).
    velt::LanguageLevel level() const { return level_; }
    const CommandLine &line() const { return line_; }

private:
    const CommandLine &line_;
    QCommandLineParser parser_;
    QString problem_;
    velt::LanguageLevel level_ = velt::LowestLevel;
};

// The command line of each command, by name.
const CommandLine &CheckLine();
const CommandLine &ListLine();
const CommandLine &DrawLine();
const CommandLine &PathLine();
const CommandLine &CourseLine();
const CommandLine &MatLine();
const CommandLine &ReportLine();
const CommandLine &OpsLine();
const CommandLine &ProbeLine();
const CommandLine &FirmwareLine();
const CommandLine &DownloadLine();
const CommandLine &InstallLine();
const CommandLine &ParamsLine();

// The name that stands for standard input or output ("-o -", a program read from "-").
inline const QString StandardStream = QStringLiteral("-");

}  // namespace veltc
