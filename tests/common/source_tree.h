// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The files of the source tree that the tests hold the program against: the guides, the
// examples, the lessons (VELT_SOURCE_DIR, which velt_add_test sets).

#include "program_text.h"

#include <QDir>
#include <QRegularExpression>
#include <QString>

namespace velt::test {

inline QString SourcePath(const QString &relative)
{
    return QDir(qEnvironmentVariable("VELT_SOURCE_DIR")).filePath(relative);
}

// A program or guide as VELT reads it; empty when it cannot be read.
inline QString ReadText(const QString &path)
{
    const std::optional<ProgramText> text = ReadProgramFile(path);
    return text ? text->text : QString();
}

// A program without its comments: what a translation must leave as it is.
inline QString WithoutComments(const QString &program)
{
    static const QRegularExpression comment(QStringLiteral("/[^\n]*"));
    return QString(program).remove(comment);
}

}  // namespace velt::test
