#include "check_report.h"

#include "program_text.h"

#include <algorithm>

namespace velt {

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

    // A tab always lies in a token the checker rejected or in a comment, so none comes before
    // the start of a selection and blanks line the marker up.
    QString marker(column, u' ');
    const int marked = std::min(selection.length, int(line.size()) - column);
    marker += u'^';
    marker += QString(std::max(marked - 1, 0), u'~');

    return QStringLiteral("%1:%2:%3: Error : %4\n%5\n%6\n")
        .arg(fileName)
        .arg(lineIndex + 1)
        .arg(column + 1)
        .arg(error.message, line.toString(), marker);
}

} // namespace velt
