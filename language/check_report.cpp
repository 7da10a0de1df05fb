// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "check_report.h"

#include "printable_text.h"
#include "program_text.h"

#include <QCoreApplication>

#include <algorithm>

namespace velt {

namespace {

// A line longer than this is cut to a window around the error, ShownWindow characters long and
// beginning ContextBefore characters before the error, with "..." where it is cut.
constexpr qsizetype LongestShownLine = 160;
constexpr qsizetype ShownWindow = 120;
constexpr qsizetype ContextBefore = 40;
const QString Cut = QStringLiteral("...");

struct ShownLine {
    QString text;
    qsizetype caret = 0;   // column of the first selected character in text
    qsizetype marked = 0;  // columns that the selected characters take in text
};

// The part of line that is printed, with the selection's place in it.
ShownLine showLine(QStringView line, qsizetype column, qsizetype selected)
{
    qsizetype from = 0;
    qsizetype to = line.size();
    if (line.size() > LongestShownLine) {
        from = std::max<qsizetype>(0, column - ContextBefore);
        to = std::min(line.size(), from + ShownWindow);
    }
    const qsizetype markedEnd = std::clamp(column + selected, column, std::max(column, to));
    const QString before = (from > 0 ? Cut : QString()) + PrintableText(line.mid(from, column - from));
    const QString marked = PrintableText(line.mid(column, markedEnd - column));
    const QString after =
        PrintableText(line.mid(markedEnd, to - markedEnd)) + (to < line.size() ? Cut : QString());
    return {before + marked + after, before.size(), marked.size()};
}

}  // namespace

QString FormatCheckError(const QString &fileName, const QString &text, const CheckError &error)
{
    const EditorSelection selection = ToEditorSelection(text, error);
    const QList<QStringView> lines = ProgramLines(text);

    // A selection past the last line (an empty text, or a caret after a final break) stands on
    // an empty line below it.
    int lineIndex = 0;
    int lineStart = 0;
    while (lineIndex < lines.size() && selection.start >= lineStart + lines[lineIndex].size() + 1) {
        lineStart += int(lines[lineIndex].size()) + 1;
        ++lineIndex;
    }
    const QStringView line = lineIndex < lines.size() ? lines[lineIndex] : QStringView();
    const int column = std::min(selection.start - lineStart, int(line.size()));
    const ShownLine shownLine = showLine(line, column, selection.length);

    // Tabs are shown escaped like every control character, so blanks line the marker up.
    QString marker(shownLine.caret, u' ');
    marker += u'^';
    marker += QString(std::max<qsizetype>(shownLine.marked - 1, 0), u'~');

    // "Error : " as the window says it, so "Fehler : " in German; under LC_ALL=C or LANGUAGE=en
    // the form that scripts and editors read, as compilers keep theirs.
    return QStringLiteral("%1:%2:%3: ").arg(fileName).arg(lineIndex + 1).arg(column + 1)
         + QCoreApplication::translate("velt", "Error : ") + error.message + u'\n' + shownLine.text + u'\n'
         + marker + u'\n';
}

}  // namespace velt
