// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The file names veltc is given: taken from the command line byte for byte (a name that is not
// UTF-8 still opens), shown escaped, and held against each other before anything is written.

#include <QStringList>

#include <vector>

namespace veltc {

// The arguments after the program's name, each name the shell gave kept whole
// (velt::FileNameFromBytes), where QCoreApplication::arguments() would lose what is not UTF-8.
QStringList ArgumentsOf(int argc, char **argv);

// A file name for a message: the bytes that are not UTF-8 shown as \xff, the rest as PrintableText
// shows a file's text, so that a name can neither act on the terminal nor hide what it is.
QString ShownFileName(const QString &name);

// A file a command writes, by the option that names it ("-o", "--csv").
struct OutputFile {
    QString option;
    QString path;
};

// The problem when an output would overwrite one of the inputs (by its name, a link or another
// path to it; "-" as an input is standard input) or two outputs name one file; empty when none
// does. Standard output ("-") is never refused.
QString RefusedOutput(const std::vector<OutputFile> &outputs, const QStringList &inputs);

// The problem when the output's name ends in an extension other than these ("png", ...), which
// say what is written; empty for one of them, or a name without an extension (a device, "-"),
// which gets the command's own format.
QString RefusedExtension(const OutputFile &output, const QStringList &extensions);

}  // namespace veltc
