// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command_line.h"

#include "command.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace veltc {

namespace {

// Holds one table a command and turns it into the usage line, the help and the parsed arguments,
// so that the three agree on option names and on which are required. Synopsis and PrintHelp
// translate a table's texts as they print them. Arguments feeds the same rows to
// QCommandLineParser in its constructor and keeps the first problem it meets; valid() then reports
// that problem through refuse(), so a command calls valid() before it reads options. Texts stay
// untranslated literals in the tables until they are looked up in the "veltc" context, as this
// helper does.
QString tr(const char *text)
{
    return QCoreApplication::translate("veltc", text);
}

// "--slot" for a word, "-o" for a letter, as QCommandLineParser reads them.
QString dashed(const char *name)
{
    // The rows hold the bare name, which the parser is given as it is; the dashes exist in printed
    // text only. The length decides: "q" becomes "-q", "max-moves" becomes "--max-moves".
    return (std::strlen(name) == 1 ? QStringLiteral("-") : QStringLiteral("--")) + QLatin1String(name);
}

// The value's name is translated but the option's name is not, since the user must type it exactly
// as the parser knows it. LevelRow gives "--level N", QuietRow, which has a null value, gives
// "-q".
QString optionText(const OptionRow &row)
{
    return row.value ? dashed(row.name) + u' ' + tr(row.value) : dashed(row.name);
}

// The rows every command shares.
const ArgumentRow ProgramArgument{
    QT_TRANSLATE_NOOP("veltc", "FILE"),
    QT_TRANSLATE_NOOP("veltc", "a program file; - reads it from standard input")};
const ArgumentRow CourseArgument{QT_TRANSLATE_NOOP("veltc", "COURSE"),
                                 QT_TRANSLATE_NOOP("veltc", "a course file (.VCOURSE)")};
const OptionRow SlotRow{"slot", QT_TRANSLATE_NOOP("veltc", "N"),
                        QT_TRANSLATE_NOOP("veltc", "the program slot, 1 to 5 (1 when not given)")};
// The constructor of Arguments looks the level up by this row's name, so a table that lists the
// row gets its value checked there. The two false at the end make the option optional and keep it
// out of the usage line.
const OptionRow LevelRow{"level", QT_TRANSLATE_NOOP("veltc", "N"),
                         QT_TRANSLATE_NOOP("veltc",
                                           "the language level, 1 (First steps) or 2 (Procedures and "
                                           "pen); 1 when not given, or what the program's first line "
                                           "/ level N names when that is higher"),
                         false, false};
const OptionRow QuietRow{"q", nullptr, QT_TRANSLATE_NOOP("veltc", "say nothing when all went well")};

// The three robot options are the same for each command that takes them, except for what --robot
// means there. The caller passes that text already marked with QT_TRANSLATE_NOOP, because the
// translation tools collect literals and cannot see through a parameter. The row keeps the pointer
// only, so the text must be a literal or live as long as the table.
std::vector<OptionRow> robotRows(const char *robotHelp)
{
    return {
        {"robot", QT_TRANSLATE_NOOP("veltc", "tobo1|tobo2"), robotHelp},
        {"calibration", QT_TRANSLATE_NOOP("veltc", "A,B,C,D"),
         QT_TRANSLATE_NOOP("veltc", "the robot's calibration, the brick's variables 2 to 5 (an install's "
                                    "50,90,32,25 when not given)")},
        {"battery", QT_TRANSLATE_NOOP("veltc", "MV"),
         QT_TRANSLATE_NOOP("veltc", "the brick's battery in millivolts, 1 to 65535 (8900 when not given): "
                                    "the motors turn slower on a weaker battery")},
    };
}

// Appends the lists from left to right, and that order is the one in which the usage line and the
// help show the options. Callers spell out std::vector<OptionRow> because a bare braced list gives
// the template nothing to deduce its type from.
template <typename... Lists>
std::vector<OptionRow> joined(Lists... lists)
{
    std::vector<OptionRow> rows;
    (rows.insert(rows.end(), lists.begin(), lists.end()), ...);
    return rows;
}

}  // namespace

// Builds the text from the command's name on, without "veltc ", which the callers put in front.
// The table of mat gives, untranslated, "mat COURSE -o MAT.pdf [--paper a4|a3|letter] [--single]
// [-q]".
QString Synopsis(const CommandLine &line)
{
    QString text = QLatin1String(line.name);
    // A command without arguments has "" here, not a null pointer, which this test would
    // dereference. Skipping it avoids a stray space after the name.
    if (*line.arguments)
        text += u' ' + tr(line.arguments);
    for (const OptionRow &row : line.options) {
        // Brackets mark what may be left out, so a required option stands bare. Each part brings
        // its own leading space, which is why none is left at the end.
        if (row.inUsage)
            text += row.required ? u' ' + optionText(row) : QStringLiteral(" [%1]").arg(optionText(row));
    }
    return text;
}

// Collects all rows before it prints the first, because the width of the left column depends on
// the longest entry, and that is known only after translation.
void PrintHelp(const CommandLine &line, QTextStream &out)
{
    std::vector<std::pair<QString, QString>> rows;
    for (const ArgumentRow &row : line.argumentRows)
        rows.emplace_back(tr(row.name), tr(row.help));
    for (const OptionRow &row : line.options)
        rows.emplace_back(optionText(row), tr(row.help));
    // These two rows are added by hand because no table has them: QCommandLineParser understands
    // -- by itself, and the constructor of Arguments registers no help option.
    rows.emplace_back(QStringLiteral("--"),
                      tr("end of the options: what follows is an argument even when it begins with -"));
    rows.emplace_back(QStringLiteral("-h, --help"), tr("print this help"));
    // For params the longest entry is "--set A,B,C,D" with 13 characters. Entries are then padded
    // to 15 and indented by 2, so each description starts after 17 characters.
    qsizetype width = 0;
    for (const auto &[left, right] : rows)
        width = std::max(width, left.size());
    out << tr("usage: veltc %1").arg(Synopsis(line)) << "\n\n" << tr(line.summary) << "\n\n";
    for (const auto &[left, right] : rows)
        out << "  " << left.leftJustified(width + 2) << right << '\n';
}

// Checks in a fixed order and stops at the first problem: the parse, the number of arguments, the
// required options, the level. Nothing is printed here; problem_ stays empty when all fits, and
// valid() reads it. Only a reference to the line is kept, so the line must outlive this object, as
// the static tables below do.
Arguments::Arguments(const CommandLine &line, const QStringList &arguments)
    : line_(line)
{
    for (const OptionRow &row : line.options) {
        // A value name is what tells the parser that an option takes a value; without one it is a
        // switch. The untranslated name is enough, since the help is printed by PrintHelp and not
        // by the parser.
        if (row.value)
            parser_.addOption(
                QCommandLineOption(QLatin1String(row.name), {}, QString::fromLatin1(row.value)));
        else
            parser_.addOption(QCommandLineOption(QLatin1String(row.name)));
    }
    // The parser takes the first entry of the list for the program's name and skips it, so one is
    // put in front; otherwise the first real argument would be lost. parse() leaves the error to
    // the caller, where process() would print it and end the program.
    if (!parser_.parse(QStringList(QStringLiteral("veltc")) + arguments)) {
        problem_ = parser_.errorText();
        return;
    }
    const auto count = parser_.positionalArguments().size();
    // A negative most means no upper limit, so check with fewest 1 and most -1 takes one file or a
    // hundred. For course both are 2, and one or three arguments are refused.
    if (count < line.fewest || (line.most >= 0 && count > line.most)) {
        problem_ = QCoreApplication::translate("veltc", line.wrongArguments);
        return;
    }
    // Runs after the count, so a bare "mat" is told that a course file is expected, and only "mat
    // COURSE" without -o hears that the option is missing.
    for (const OptionRow &row : line.options) {
        if (row.required && !parser_.isSet(QLatin1String(row.name))) {
            problem_ = QCoreApplication::translate("veltc", "%1 is missing").arg(optionText(row));
            return;
        }
    }
    // Handled here rather than in each command, so that the commands with LevelRow refuse a bad
    // level in the same words. Without the option level_ keeps the lowest level from its
    // initializer.
    if (isSet(LevelRow.name)) {
        bool number = false;
        const std::optional<velt::LanguageLevel> level =
            velt::LevelFromNumber(value(LevelRow.name).toInt(&number));
        // Both tests are needed: toInt returns 0 for text such as "two" and reports the failure
        // only through the flag, while a well-formed number can still name no level.
        if (!number || !level) {
            // The limits come from the language's own constants, so the message follows when a
            // level is added.
            problem_ = QCoreApplication::translate("veltc", "--level takes a level from %1 to %2")
                           .arg(int(velt::LowestLevel))
                           .arg(int(velt::HighestLevel));
            return;
        }
        level_ = *level;
    }
}

// Drops the status that refuse() returns, so the caller must return UsageError itself when this is
// false. Nothing is remembered about having reported: a second call prints the problem again.
bool Arguments::valid(QTextStream &err) const
{
    if (problem_.isEmpty())
        return true;
    refuse(problem_, err);
    return false;
}

// Also serves problems that a command finds after the parse, such as ops given both a file and
// --install. Handing back the status lets the command end with a single "return args.refuse(...)".
int Arguments::refuse(const QString &problem, QTextStream &err) const
{
    err << "veltc " << line_.name << ": " << problem << '\n'
        << QCoreApplication::translate("veltc", "usage: veltc %1").arg(Synopsis(line_)) << '\n';
    return UsageError;
}

// Takes the name as the table has it, without dashes. Ask this first where an option that was left
// out must be told from one given an empty value, since value() returns an empty string for both.
bool Arguments::isSet(const char *option) const
{
    return parser_.isSet(QLatin1String(option));
}

// No defaults are registered with the parser, so an option that was not given yields an empty
// string; a default that the help text names must be applied by the caller. When an option is
// repeated, the last value counts.
QString Arguments::value(const char *option) const
{
    return parser_.value(QLatin1String(option));
}

QStringList Arguments::positional() const
{
    return parser_.positionalArguments();
}

// This table and those after it are local statics, built on the first call. Commands register
// these functions while the program's statics are still being initialized, and a table made on
// demand does not depend on the order of that. The reference stays good until the program ends,
// which Arguments relies on.
const CommandLine &CheckLine()
{
    static const CommandLine line{
        "check",
        QT_TRANSLATE_NOOP("veltc", "FILE..."),
        QT_TRANSLATE_NOOP("veltc",
                          "Check each program as Test does. Each error goes to standard error as "
                          "FILE:LINE:COLUMN: Error : MESSAGE, with its line, a mark under the place and what "
                          "to do about it."),
        QT_TRANSLATE_NOOP("veltc", "one program file or more expected"),
        {ProgramArgument},
        1,
        -1,
        {LevelRow}};
    return line;
}

const CommandLine &ListLine()
{
    static const CommandLine line{
        "list",
        QT_TRANSLATE_NOOP("veltc", "FILE"),
        QT_TRANSLATE_NOOP("veltc", "Print the compiled command list of a program, one entry a line."),
        QT_TRANSLATE_NOOP("veltc", "one program file expected"),
        {ProgramArgument},
        1,
        1,
        {LevelRow}};
    return line;
}

// The option -o is the required one here, so the usage shows it without brackets. Limits and
// defaults stand in the help text only: the constructor of Arguments does not check the numbers or
// names given to these options.
const CommandLine &DrawLine()
{
    static const CommandLine line{
        "draw",
        QT_TRANSLATE_NOOP("veltc", "FILE"),
        QT_TRANSLATE_NOOP("veltc",
                          "Draw the picture that Test draws (the whole 400 x 600 bitmap) into an image file; "
                          "with --robot the robot's path over it, as View > Robot path shows it."),
        QT_TRANSLATE_NOOP("veltc", "one program file expected"),
        {ProgramArgument},
        1,
        1,
        joined(
            std::vector<OptionRow>{
                {"o", QT_TRANSLATE_NOOP("veltc", "OUT.png"),
                 QT_TRANSLATE_NOOP("veltc",
                                   "the picture to write; its name ends in .png, .jpg, .jpeg or .bmp, "
                                   "which gives its format"),
                 true},
                {"cells", QT_TRANSLATE_NOOP("veltc", "N"),
                 QT_TRANSLATE_NOOP("veltc", "the zoom: cells across the picture, 5, 10, ... or 30 (10 when "
                                            "not given)")},
                {"grid", QT_TRANSLATE_NOOP("veltc", "10cm|100cm|10m"),
                 QT_TRANSLATE_NOOP("veltc", "what a cell stands for (10cm when not given)")},
                {"start", QT_TRANSLATE_NOOP("veltc", "X,Y"),
                 QT_TRANSLATE_NOOP("veltc", "the start point, in pixels from the picture's top left")},
                {"area", QT_TRANSLATE_NOOP("veltc", "WxH"),
                 QT_TRANSLATE_NOOP("veltc", "the size of the window's picture that sets the grid, in pixels "
                                            "(228x294 when not given)")},
                {"fit", nullptr,
                 QT_TRANSLATE_NOOP("veltc", "choose the cells, the grid and the start so that the whole path "
                                            "is in the picture, as View > Fit the drawing does")},
                {"max-moves", QT_TRANSLATE_NOOP("veltc", "N"),
                 QT_TRANSLATE_NOOP("veltc",
                                   "stop after N moves (a command carried out or a repetition begun) "
                                   "and write what was drawn")},
            },
            robotRows(QT_TRANSLATE_NOOP("veltc", "draw the path that robot drives over the program's own")),
            std::vector<OptionRow>{LevelRow}),
    };
    return line;
}

// Here -o may be left out, unlike in draw, because the points have standard output to go to. That
// --summary belongs with --robot is told in its help only; the parse accepts it alone.
const CommandLine &PathLine()
{
    static const CommandLine line{
        "path",
        QT_TRANSLATE_NOOP("veltc", "FILE"),
        QT_TRANSLATE_NOOP(
            "veltc", "Print the path as points, one line each: x and y in cm east and north of the start "
                     "and the heading in degrees clockwise from north, then up for a point reached with the "
                     "pen up."),
        QT_TRANSLATE_NOOP("veltc", "one program file expected"),
        {ProgramArgument},
        1,
        1,
        joined(
            std::vector<OptionRow>{{"o", QT_TRANSLATE_NOOP("veltc", "FILE"),
                                    QT_TRANSLATE_NOOP("veltc", "write the points into FILE; - (or no -o) "
                                                               "writes them on standard output")}},
            robotRows(QT_TRANSLATE_NOOP("veltc", "print the path that robot drives")),
            std::vector<OptionRow>{
                {"summary", nullptr,
                 QT_TRANSLATE_NOOP("veltc", "with --robot: print the robot's time, where the paths part and "
                                            "the window's sentence instead of the points")},
                LevelRow}),
    };
    return line;
}

// The order of the two arguments counts, since positional() returns them as typed: the course
// first, then the program. The argument rows follow the same order, so the help agrees with the
// usage line.
const CommandLine &CourseLine()
{
    static const CommandLine line{
        "course",
        QT_TRANSLATE_NOOP("veltc", "COURSE FILE"),
        QT_TRANSLATE_NOOP(
            "veltc", "Hold a program against a course: one line a target, reached or missed, then the "
                     "first wall hit. The exit status is 0 when every target is reached and no wall hit."),
        QT_TRANSLATE_NOOP("veltc", "a course file and a program file expected"),
        {CourseArgument, ProgramArgument},
        2,
        2,
        joined(robotRows(
                   QT_TRANSLATE_NOOP("veltc", "judge the path that robot drives instead of the preview's")),
               std::vector<OptionRow>{LevelRow}),
    };
    return line;
}

// The table cannot express that --single and --paper exclude each other; the parse accepts both
// together.
const CommandLine &MatLine()
{
    static const CommandLine line{
        "mat",
        QT_TRANSLATE_NOOP("veltc", "COURSE"),
        QT_TRANSLATE_NOOP(
            "veltc", "Write the course's floor mat at 1:1 as a PDF, tiled on sheets that overlap by 10 mm, "
                     "and say how many sheets it took."),
        QT_TRANSLATE_NOOP("veltc", "one course file expected"),
        {CourseArgument},
        1,
        1,
        {
            {"o", QT_TRANSLATE_NOOP("veltc", "MAT.pdf"),
             QT_TRANSLATE_NOOP("veltc", "the PDF to write (its name ends in .pdf)"), true},
            {"paper", QT_TRANSLATE_NOOP("veltc", "a4|a3|letter"),
             QT_TRANSLATE_NOOP("veltc", "the sheets to tile the mat on (a4 when not given)")},
            {"single", nullptr,
             QT_TRANSLATE_NOOP("veltc",
                               "one page of the floor's size instead of sheets (no --paper with it)")},
            QuietRow,
        },
    };
    return line;
}

const CommandLine &ReportLine()
{
    static const CommandLine line{
        "report",
        QT_TRANSLATE_NOOP("veltc", "FILE..."),
        QT_TRANSLATE_NOOP("veltc",
                          "Put a class's programs on one HTML page to print or mail: a table of the class, "
                          "then each program with its check, its picture, the robot's time and, against a "
                          "course, the targets and the wall."),
        QT_TRANSLATE_NOOP("veltc", "one program file or more expected"),
        {ProgramArgument},
        1,
        -1,
        joined(
            std::vector<OptionRow>{
                {"o", QT_TRANSLATE_NOOP("veltc", "REPORT.html"),
                 QT_TRANSLATE_NOOP("veltc", "the page to write, - for standard output; a name ending in .csv "
                                            "writes the table for a spreadsheet instead")},
                {"csv", QT_TRANSLATE_NOOP("veltc", "TABLE.csv"),
                 QT_TRANSLATE_NOOP("veltc", "write the table for a spreadsheet too (CSV), - for standard "
                                            "output")},
                {"course", QT_TRANSLATE_NOOP("veltc", "COURSE"),
                 QT_TRANSLATE_NOOP("veltc", "hold each program against this course")},
            },
            robotRows(QT_TRANSLATE_NOOP("veltc", "the robot whose path is judged (tobo1 when not given)")),
            std::vector<OptionRow>{LevelRow, QuietRow}),
    };
    return line;
}

// The file may be missing because --install takes its place, hence 0 to 1 arguments. Exactly one
// of the two is needed, which the table cannot say; runOps tests it and refuses with the same
// sentence as here.
const CommandLine &OpsLine()
{
    static const CommandLine line{
        "ops",
        QT_TRANSLATE_NOOP("veltc", "[FILE]"),
        QT_TRANSLATE_NOOP("veltc",
                          "Print the brick operations that Download issues (with --install, those of an "
                          "install), one a line, without a brick: what the robot is told."),
        QT_TRANSLATE_NOOP("veltc", "one program file or --install expected"),
        {ProgramArgument},
        0,
        1,
        {
            {"install", QT_TRANSLATE_NOOP("veltc", "tobo1|tobo2"),
             QT_TRANSLATE_NOOP("veltc", "the operations of installing that robot's main program instead")},
            SlotRow,
            LevelRow,
            {"lines", nullptr,
             QT_TRANSLATE_NOOP("veltc", "put the program's FILE:LINE:COLUMN before each operation that a "
                                        "command issued")},
        },
    };
    return line;
}

// With fewest and most both 0, a single argument is already refused, and the empty option list
// makes each option unknown to the parser.
const CommandLine &ProbeLine()
{
    static const CommandLine line{
        "probe",
        "",
        QT_TRANSLATE_NOOP("veltc",
                          "Find the brick on COM1 to COM4 as Download does and print one line a port: what "
                          "stands there and what answered; then the ROM of the brick found."),
        QT_TRANSLATE_NOOP("veltc", "no arguments expected"),
        {},
        0,
        0,
        {}};
    return line;
}

// Has an argument row of its own although its name is FILE too, because ProgramArgument would
// describe a program file and offer standard input.
const CommandLine &FirmwareLine()
{
    static const CommandLine line{
        "firmware",
        QT_TRANSLATE_NOOP("veltc", "FILE"),
        QT_TRANSLATE_NOOP(
            "veltc", "Load the brick's firmware from an S-record file, with the progress in tenths, then "
                     "tell the version that runs."),
        QT_TRANSLATE_NOOP("veltc", "one firmware file expected"),
        {{QT_TRANSLATE_NOOP("veltc", "FILE"), QT_TRANSLATE_NOOP("veltc", "the firmware, an S-record file")}},
        1,
        1,
        {{"fast", nullptr,
          QT_TRANSLATE_NOOP("veltc", "send at quad speed where the tower and the brick can")}},
    };
    return line;
}

const CommandLine &DownloadLine()
{
    static const CommandLine line{
        "download",
        QT_TRANSLATE_NOOP("veltc", "FILE"),
        QT_TRANSLATE_NOOP("veltc",
                          "Download a program into the brick, checked as Test checks it, as task 1 of the "
                          "slot; warns of a slot without a main program, and says what it sent in one line."),
        QT_TRANSLATE_NOOP("veltc", "one program file expected"),
        {ProgramArgument},
        1,
        1,
        {SlotRow,
         {"run", nullptr,
          QT_TRANSLATE_NOOP("veltc",
                            "then select the slot and start its program once the transfer has landed, as "
                            "the brick's Run button does")},
         LevelRow,
         QuietRow},
    };
    return line;
}

const CommandLine &InstallLine()
{
    static const CommandLine line{
        "install",
        QT_TRANSLATE_NOOP("veltc", "tobo1|tobo2"),
        QT_TRANSLATE_NOOP("veltc",
                          "Install the main program of a robot model into a slot, as the Install menu's "
                          "Mainprogram Tobo1 and Mainprogram Tobo2 do, and say so in one line."),
        QT_TRANSLATE_NOOP("veltc", "tobo1 or tobo2 expected"),
        {{QT_TRANSLATE_NOOP("veltc", "tobo1|tobo2"), QT_TRANSLATE_NOOP("veltc", "the robot model")}},
        1,
        1,
        {SlotRow, QuietRow},
    };
    return line;
}

// Takes the four values as one option value, since a QCommandLineParser option takes a single
// value at a time. ParseSet splits it at the commas and refuses any other number of parts.
const CommandLine &ParamsLine()
{
    static const CommandLine line{
        "params",
        "",
        QT_TRANSLATE_NOOP(
            "veltc", "Print the four calibration values that the brick holds in its variables 2 to 5, one "
                     "\"V2 = 50\" line each."),
        QT_TRANSLATE_NOOP("veltc", "no arguments expected"),
        {},
        0,
        0,
        {{"set", QT_TRANSLATE_NOOP("veltc", "A,B,C,D"),
          QT_TRANSLATE_NOOP("veltc", "write these four values first, each read as the parameters dialog "
                                     "reads it")}},
    };
    return line;
}

}  // namespace veltc
