// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "file_save.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace velt {

// How a program file's bytes became text, so that saving writes them back the same way.
enum class TextEncoding {
    Windows1252,  // the classroom machines' 8-bit code page; also what a new program is saved in
    Utf8,
    Utf8WithBom,
    // With their byte-order mark, as Windows Notepad writes "Unicode" and "Unicode big endian".
    Utf16LittleEndian,
    Utf16BigEndian,
};

struct ProgramText {
    QString text;  // line breaks are "\n", as in the editor
    TextEncoding encoding = TextEncoding::Windows1252;
};

// Bytes that begin with a UTF-16 byte-order mark and are valid UTF-16 are read as UTF-16; bytes
// that are valid UTF-8 as UTF-8; anything else as Windows-1252. CR LF, a lone CR and a lone LF
// each become one "\n"; nothing else changes.
ProgramText DecodeProgramText(const QByteArray &bytes);

// The file's bytes: every line break written as CR LF, none added after the last line. A text
// that Windows-1252 cannot hold (a character outside that code page) is written as UTF-8 instead,
// so that saving never loses a character; encodingUsed, when given, tells which was written.
QByteArray EncodeProgramText(const QString &text, TextEncoding encoding,
                             TextEncoding *encodingUsed = nullptr);

// Whole-file read and write. On failure the result is empty and error holds the message the
// pupil sees ("Cannot open file PATH", "Cannot create file PATH", "Stream write error"); reason,
// when given, gets the platform's reason ("No such file or directory", "Is a directory").
// A pipe or a device is refused: it has no end, and reading it would keep the window waiting.
std::optional<ProgramText> ReadProgramFile(const QString &path, QString *error = nullptr,
                                           QString *reason = nullptr);
// Saved with SaveFile (file_save.h); save, when given, tells how it went (the reason of a failure,
// whether the file had to be overwritten in place).
bool WriteProgramFile(const QString &path, const QString &text, TextEncoding encoding,
                      QString *error = nullptr, TextEncoding *encodingUsed = nullptr,
                      FileSave *save = nullptr);

// The lines of a program text. CR LF, a lone CR and a lone LF each end a line; a break at the
// very end begins no further line, and an empty text has no line at all.
QList<QStringView> ProgramLines(QStringView text);

}  // namespace velt
