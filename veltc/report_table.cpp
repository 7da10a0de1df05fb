// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "report_table.h"

#include <QCoreApplication>
#include <QLocale>

namespace veltc {

namespace {

QString tr(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("veltc", text, comment);
}

// Turns <, >, & and the double quote into entities, so the result also fits the double-quoted alt
// attribute in programSection.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// On screen a plain page; printed (from any browser), the table first and then one program a
// page, its name kept with its picture.
const QString Style = QStringLiteral(
    "body{font-family:sans-serif}\n"
    "table{border-collapse:collapse}\n"
    "td,th{border:1px solid #888;padding:2px 6px;text-align:left}\n"
    ".fault{color:#a00;white-space:pre-wrap}\n"
    "img{border:1px solid #888;max-width:100%;height:auto}\n"
    "@page{margin:12mm}\n"
    "@media print{\n"
    "section{break-before:page;page-break-before:always;break-inside:avoid;page-break-inside:avoid}\n"
    "h2{break-after:avoid;page-break-after:avoid}\n"
    "tr,img{break-inside:avoid;page-break-inside:avoid}\n"
    "thead{display:table-header-group}\n"
    "a{color:inherit;text-decoration:none}\n"
    "}\n");

// %L1 and %L2 write the numbers in the default locale's form: 3 reached out of 4 gives "3 of 4" in
// English.
QString reachedText(const ProgramResult &result)
{
    return tr("%L1 of %L2").arg(result.reached).arg(result.targetCount);
}

// The link #p1 leads to the section that programSection gives the id p1, so both must be called
// with the same index for a result.
QString summaryRow(const ProgramResult &result, int index, bool withCourse)
{
    // An empty fault is what marks a program as checked. With a fault, the cells for targets and
    // for done stay blank instead of showing 0 and "no".
    const bool checked = result.fault.isEmpty();
    // The index goes in first, then both texts in a single call, so a %3 inside a file name is not
    // taken for a place to fill. Only the fault's first line fits the table; the section shows the
    // whole of it.
    QString row =
        QStringLiteral("<tr><td><a href=\"#p%1\">%2</a></td><td>%3</td>")
            .arg(index)
            .arg(escaped(result.file), checked ? tr("passed") : escaped(result.fault.section(u'\n', 0, 0)));
    row += QStringLiteral("<td>%1</td>").arg(escaped(result.robotTime));
    // These three cells must match the three headings ReportPage adds under the same flag, or the
    // columns shift.
    if (withCourse) {
        row += QStringLiteral("<td>%1</td><td>%2</td><td>%3</td>")
                   .arg(checked ? reachedText(result) : QString(), escaped(result.wall),
                        checked ? (result.passed ? tr("yes") : tr("no")) : QString());
    }
    return row + QStringLiteral("</tr>\n");
}

QString programSection(const ProgramResult &result, int index)
{
    QString section =
        QStringLiteral("<section id=\"p%1\">\n<h2>%2</h2>\n").arg(index).arg(escaped(result.file));
    if (!result.fault.isEmpty())
        section += QStringLiteral("<pre class=\"fault\">%1</pre>\n").arg(escaped(result.fault));
    // The picture goes in unescaped because base64 has no character that HTML treats specially.
    if (!result.picture.isEmpty())
        section += QStringLiteral("<img alt=\"%1\" src=\"data:image/png;base64,%2\">\n")
                       .arg(escaped(tr("The path of %1").arg(result.file)), result.picture);
    if (!result.robotTime.isEmpty())
        section += QStringLiteral("<p>%1</p>\n").arg(escaped(result.robotTime));
    // The wall text is empty without a course, so it decides whether the list appears at all; the
    // targets come first and the wall line closes it.
    if (!result.wall.isEmpty()) {
        section += QStringLiteral("<ul>\n");
        for (const QString &line : result.targets + QStringList{result.wall})
            section += QStringLiteral("<li>%1</li>\n").arg(escaped(line));
        section += QStringLiteral("</ul>\n");
    }
    return section + QStringLiteral("</section>\n");
}

// A text field as RFC 4180 writes it, and never a formula.
QString csvField(QString text, QChar separator)
{
    // The apostrophe goes in before the quoting below, so it ends up inside the quotes: =A1;B with
    // separator ";" becomes "'=A1;B".
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front()))
        text.prepend(u'\'');
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    // Inner quotes are doubled before the outer pair is added: a"b is written as "a""b".
    return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QString ReportPage(const ReportTitle &title, const std::vector<ProgramResult> &results)
{
    //: The code of the language this translation is in, for the report's HTML (lang="en").
    const QString language = tr("en", "HTML lang");
    // One call fills all four places in one pass, so a percent sign in the heading or the style is
    // not read as a marker. %2 serves both the title and the h1.
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>%2</title>\n<style>\n%3</style>\n</head>\n<body>\n<h1>%2</h1>\n"
                                  "<p class=\"about\">%4</p>\n")
                       .arg(escaped(language), escaped(title.heading), Style, escaped(title.about));
    html += QStringLiteral("<table>\n<thead>\n<tr><th>%1</th><th>%2</th><th>%3</th>")
                .arg(tr("Program"), tr("Check"), tr("Robot's time"));
    if (title.withCourse)
        html += QStringLiteral("<th>%1</th><th>%2</th><th>%3</th>")
                    .arg(tr("Targets reached"), tr("Walls"), tr("Done"));
    html += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    // Both loops number the results from 1 in the same order, which keeps each table link on its
    // own section.
    for (std::size_t i = 0; i < results.size(); ++i)
        html += summaryRow(results[i], int(i + 1), title.withCourse);
    html += QStringLiteral("</tbody>\n</table>\n");
    for (std::size_t i = 0; i < results.size(); ++i)
        html += programSection(results[i], int(i + 1));
    return html + QStringLiteral("</body>\n</html>\n");
}

QByteArray ReportTable(const ReportTitle &title, const std::vector<ProgramResult> &results)
{
    // Without grouping, which a spreadsheet would not read back as a number.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The separator must differ from the decimal sign, since numbers are written unquoted: 41,3
    // needs ";" while 41.3 can stand between commas.
    const QChar separator = locale.decimalPoint() == QLatin1String(",") ? u';' : u',';
    const auto row = [separator](const QStringList &fields) {
        return fields.join(separator) + QStringLiteral("\r\n");
    };
    // The unit is in the heading, and reached and targets get a column each, so these cells hold
    // bare numbers where the page has a phrase.
    QStringList header{tr("Program"), tr("Check"), tr("Robot's time in s")};
    if (title.withCourse)
        header << tr("Targets reached") << tr("Targets") << tr("Walls") << tr("Done");
    for (QString &field : header)
        field = csvField(field, separator);
    QString table = row(header);
    for (const ProgramResult &result : results) {
        const bool checked = result.fault.isEmpty();
        // Without a picture the time stays blank, as a 0 would read as a measured value. Otherwise
        // it has one decimal: 41.26 gives 41.3, or 41,3 in a German locale. Numbers skip csvField,
        // which would put an apostrophe before a minus sign.
        QStringList fields{csvField(result.file, separator),
                           csvField(checked ? tr("passed") : result.fault.section(u'\n', 0, 0), separator),
                           result.picture.isEmpty() ? QString() : locale.toString(result.seconds, 'f', 1)};
        // Four fields, in the order of the four headings added above under the same flag.
        if (title.withCourse) {
            fields << (checked ? locale.toString(result.reached) : QString())
                   << (checked ? locale.toString(result.targetCount) : QString())
                   << csvField(result.wall, separator)
                   << (checked ? (result.passed ? tr("yes") : tr("no")) : QString());
        }
        table += row(fields);
    }
    return QByteArray("\xEF\xBB\xBF") + table.toUtf8();
}

}  // namespace veltc
