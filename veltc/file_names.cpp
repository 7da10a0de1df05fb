// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "file_names.h"

#include "command_line.h"

#include "file_name.h"
#include "printable_text.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <filesystem>

namespace veltc {

namespace {

// Turns the file names of the command line into text and back, and refuses outputs that would
// destroy something. ArgumentsOf decodes the names; the checks hold them against each other as
// paths on disk, through systemPath and sameFile, and by their endings. Both checks return an
// empty string when there is nothing to refuse, so a caller runs them before it writes and prints
// whatever comes back.
QString tr(const char *text)
{
    return QCoreApplication::translate("veltc", text);
}

// Where the system finds the file: "-" as an input is whatever standard input was opened on.
std::filesystem::path systemPath(const QString &name)
{
    return name == StandardStream ? std::filesystem::path("/dev/stdin")
                                  : std::filesystem::path(velt::FileNameBytes(name).toStdString());
}

// With an error code, equivalent() does not throw: a path that cannot be looked up, such as an
// output not made yet, simply counts as a different file.
bool sameFile(const QString &a, const QString &b)
{
    std::error_code unknown;
    return std::filesystem::equivalent(systemPath(a), systemPath(b), unknown);
}

}  // namespace

QStringList ArgumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << velt::FileNameFromBytes(QByteArray(argv[i]));
    return arguments;
}

QString ShownFileName(const QString &name)
{
    QString shown;
    qsizetype plainFrom = 0;
    const auto flushPlain = [&](qsizetype to) {
        shown += velt::PrintableText(QStringView(name).mid(plainFrom, to - plainFrom));
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (unit < 0xDC80 || unit > 0xDCFF)
            continue;
        flushPlain(i);
        // The low byte is the original one: 0xDCE9 less 0xDC00 is 0xE9, shown as \xe9.
        shown += QStringLiteral("\\x%1").arg(uint(unit - 0xDC00), 2, 16, QLatin1Char('0'));
        plainFrom = i + 1;
    }
    flushPlain(name.size());
    return shown;
}

QString RefusedOutput(const std::vector<OutputFile> &outputs, const QStringList &inputs)
{
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const OutputFile &output = outputs[i];
        if (output.path == StandardStream)
            continue;
        for (const QString &input : inputs) {
            if (sameFile(output.path, input))
                return tr("%1 %2 is one of the files read: it would be overwritten")
                    .arg(output.option, ShownFileName(output.path));
        }
        // Starting at i + 1 compares each pair once. The paths are also compared as text, since
        // two outputs that do not exist yet have no file for sameFile to match.
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            if (output.path == outputs[j].path || sameFile(output.path, outputs[j].path))
                return tr("%1 and %2 name the same file").arg(output.option, outputs[j].option);
        }
    }
    return {};
}

QString RefusedExtension(const OutputFile &output, const QStringList &extensions)
{
    // Only what follows the last dot counts, in either case: "mat.v2.PDF" passes for pdf.
    const QString suffix = QFileInfo(output.path).suffix();
    if (suffix.isEmpty() || extensions.contains(suffix, Qt::CaseInsensitive))
        return {};
    QStringList endings;
    for (const QString &extension : extensions)
        endings << u'.' + extension;
    // The list must not be empty. Taking the last ending off gives ".png, .jpg or .bmp" for three,
    // and plain ".pdf" for one.
    const QString last = endings.takeLast();
    const QString allowed =
        endings.isEmpty() ? last : tr("%1 or %2").arg(endings.join(QStringLiteral(", ")), last);
    return tr("%1 %2: a name that ends in %3 says what is written")
        .arg(output.option, ShownFileName(output.path), allowed);
}

}  // namespace veltc
