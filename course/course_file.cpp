// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_file.h"

#include "check_report.h"
#include "printable_text.h"
#include "program_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <map>

namespace velt {

namespace {

// lupdate files a free function's tr() under its namespace: the same context here.
QString tr(const char *text)
{
    return QCoreApplication::translate("velt", text);
}

// A word of a line and where it stands in it.
struct Token {
    // A view into the parsed text, so tokens, and the items that hold them, must not outlive it.
    QStringView text;
    // Counted from 0, while the lines in errors count from 1.
    int column = 0;
};

// The words of a line before its comment.
std::vector<Token> tokensOf(QStringView line)
{
    // The first slash ends the content even inside a word: wall 0 0 50/60 leaves the words wall,
    // 0, 0 and 50.
    const qsizetype comment = line.indexOf(u'/');
    const QStringView content = comment < 0 ? line : line.first(comment);
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < content.size()) {
        if (content[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype begin = i;
        while (i < content.size() && !content[i].isSpace())
            ++i;
        // The content starts where the line does, so begin is also the column in the whole line.
        tokens.push_back({content.mid(begin, i - begin), int(begin)});
    }
    return tokens;
}

CourseError errorAt(int line, const Token &token, const QString &message)
{
    return {line, token.column, int(token.text.size()), message};
}

// From the first word to the last: the whole item.
CourseError errorOnItem(int line, const std::vector<Token> &tokens, const QString &message)
{
    // There must be at least one token. For "wall 1 2" the last one stands at column 7 with length
    // 1, so the marked length is 7 + 1 - 0 = 8.
    const Token &last = tokens.back();
    return {line, tokens.front().column, last.column + int(last.text.size()) - tokens.front().column,
            message};
}

// Decimal numbers with a point, as a teacher writes them; no exponents, no commas.
std::optional<double> numberOf(QStringView text)
{
    // Takes 5, +5, -2.50 and 007, but not .5, 5. or 1e3. The sign is allowed here; whether a
    // negative number fits is decided later against the floor and the ranges.
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    if (!form.match(text.toString()).hasMatch())
        return std::nullopt;
    return text.toDouble();
}

// A name line has no kind: its text is free, so ParseCourse takes it before readItem sees it.
enum class ItemKind { Floor, Start, Target, Wall };

// "name Round the wall": the course's name, the rest of the line before its comment.
constexpr QStringView NameWord = u"name";
// "target ALPHA 250 170 10 touching": reached only against a wall.
constexpr QStringView TouchingWord = u"touching";

struct ItemForm {
    const char16_t *word;
    ItemKind kind;
    int words;          // with the item's own word
    const char *usage;  // what the item takes, for an error
};

// QT_TRANSLATE_NOOP only marks the usage texts for translation; readItem passes them through tr
// when it reports an error. For target, the count leaves out the optional touching.
const ItemForm Forms[] = {
    {u"floor", ItemKind::Floor, 3, QT_TRANSLATE_NOOP("velt", "floor takes WIDTH HEIGHT in cm")},
    {u"start", ItemKind::Start, 4, QT_TRANSLATE_NOOP("velt", "start takes X Y HEADING (cm, cm, degrees)")},
    {u"target", ItemKind::Target, 5,
     QT_TRANSLATE_NOOP("velt", "target takes NAME X Y RADIUS (a mission's name, then cm)")},
    {u"wall", ItemKind::Wall, 5, QT_TRANSLATE_NOOP("velt", "wall takes X1 Y1 X2 Y2 in cm")},
};

// One line read, its numbers not yet held against the floor.
struct Item {
    ItemKind kind;
    int line = 0;
    // The words as written, including touching, so that an error on the item marks the line's
    // whole content.
    std::vector<Token> tokens;
    // Starts after the leading words: numbers[0] is tokens[2] for a target and tokens[1] for the
    // other kinds. CourseBuilder relies on this offset when it marks a single number.
    std::vector<double> numbers;
    // Stays -1 for anything but a target.
    int mission = -1;
    bool touching = false;
};

// Checks a line's form: its first word, the count of words, a target's mission and that the rest
// are numbers. Needs at least one token. Sizes and places are left to CourseBuilder, since the
// floor may stand on a later line.
std::variant<Item, CourseError> readItem(int line, const std::vector<Token> &tokens)
{
    const ItemForm *form = nullptr;
    for (const ItemForm &candidate : Forms) {
        if (tokens.front().text.compare(QStringView(candidate.word), Qt::CaseInsensitive) == 0)
            form = &candidate;
    }
    if (!form)
        return errorAt(line, tokens.front(),
                       tr("%1 is no course line: a line is name, floor, start, target or wall")
                           .arg(PrintableText(tokens.front().text)));
    std::vector<Token> words = tokens;
    // Just one word more than the form takes is read as touching. A target line of seven words
    // falls through to the usage error.
    const bool touching = form->kind == ItemKind::Target && int(words.size()) == form->words + 1;
    if (touching) {
        if (words.back().text.compare(TouchingWord, Qt::CaseInsensitive) != 0)
            return errorAt(line, words.back(),
                           tr("%1 is no word of a target: after its radius may stand touching, for a target "
                              "reached only against a wall")
                               .arg(PrintableText(words.back().text)));
        // Taken off the copy, so that the count and the number loop below see a plain target,
        // while tokens still holds the word.
        words.pop_back();
    }
    if (int(words.size()) != form->words)
        return errorOnItem(line, tokens, tr(form->usage));
    Item item{form->kind, line, tokens, {}, -1, touching};
    std::size_t first = 1;
    if (form->kind == ItemKind::Target) {
        item.mission = MissionOfName(tokens[1].text);
        if (item.mission < 0)
            return errorAt(line, tokens[1],
                           tr("%1 is no mission: a target is named ALPHA, BETA, GAMMA, DELTA or EPSILON")
                               .arg(PrintableText(tokens[1].text)));
        first = 2;
    }
    for (std::size_t i = first; i < words.size(); ++i) {
        const auto number = numberOf(words[i].text);
        if (!number)
            return errorAt(line, words[i], tr("%1 is not a number").arg(PrintableText(words[i].text)));
        item.numbers.push_back(*number);
    }
    return item;
}

// Builds the course from the items, holding each against the floor in the order of the lines.
class CourseBuilder {
    Q_DECLARE_TR_FUNCTIONS(velt::CourseBuilder)

public:
    // Adds the item to the course, or returns the error and leaves the course as it was.
    // course.width and course.height must be set before the first call, as the bounds are checked
    // against them.
    std::optional<CourseError> add(const Item &item);
    Course course;

private:
    bool onFloor(double x, double y) const
    {
        // The edges belong to the floor: on a floor 400 wide, x = 400 is still on it.
        return x >= 0 && y >= 0 && x <= course.width && y <= course.height;
    }
    QString floorSize() const
    {
        return tr("%1 x %2 cm").arg(QLocale().toString(course.width), QLocale().toString(course.height));
    }
    std::map<int, int> targetLines_;  // mission, line
};

std::optional<CourseError> CourseBuilder::add(const Item &item)
{
    const std::vector<double> &n = item.numbers;
    const auto onItem = [&](const QString &message) { return errorOnItem(item.line, item.tokens, message); };
    switch (item.kind) {
    case ItemKind::Floor:
        // ParseCourse has already checked the floor and put its size into the course.
        break;
    case ItemKind::Start:
        if (!onFloor(n[0], n[1]))
            return onItem(tr("The start is off the floor (%1)").arg(floorSize()));
        // tokens[3] is the heading, after start, X and Y. A full turn is refused: 360 has to be
        // written as 0.
        if (!(n[2] >= 0 && n[2] < 360))
            return errorAt(item.line, item.tokens[3],
                           tr("A heading is at least 0 and less than 360 degrees"));
        course.start = {{n[0], n[1]}, n[2]};
        break;
    case ItemKind::Target: {
        // emplace leaves an existing entry alone, so on a duplicate earlier->second is still the
        // line of the first target.
        const auto [earlier, added] = targetLines_.emplace(item.mission, item.line);
        if (!added)
            return onItem(tr("A second target %1: the first is on line %2")
                              .arg(MissionName(item.mission))
                              .arg(earlier->second));
        if (!onFloor(n[0], n[1]))
            return onItem(
                tr("The target %1 is off the floor (%2)").arg(MissionName(item.mission), floorSize()));
        // tokens[4] is the radius, after target, the mission, X and Y.
        if (!(n[2] > 0 && n[2] <= LargestFloor))
            return errorAt(item.line, item.tokens[4],
                           tr("A target's radius is more than 0 and at most %1 cm").arg(LargestFloor));
        course.targets.push_back({item.mission, {n[0], n[1]}, n[2], item.touching});
        break;
    }
    case ItemKind::Wall:
        if (!onFloor(n[0], n[1]) || !onFloor(n[2], n[3]))
            return onItem(tr("The wall goes off the floor (%1)").arg(floorSize()));
        // With both ends the same, the cross products in the wall check would all be 0, and any
        // path would be taken to run along this wall's line.
        if (n[0] == n[2] && n[1] == n[3])
            return onItem(tr("The wall has no length: its ends are the same point"));
        course.walls.push_back({{n[0], n[1]}, {n[2], n[3]}});
        break;
    }
    return std::nullopt;
}

// A missing line is named after the text's last character.
CourseError missing(const QString &text, const QString &message)
{
    const QList<QStringView> lines = ProgramLines(text);
    if (lines.isEmpty() || text.endsWith(u'\n'))
        return {int(lines.size()) + 1, 0, 0, message};
    return {int(lines.size()), int(lines.back().size()), 0, message};
}

QString numberText(double value)
{
    // The shortest digits that read back as the same double, without an exponent, which numberOf
    // would refuse.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

// Works in two passes: the first reads the form of all lines, the second holds the items against
// the floor. So floor and start may stand anywhere, and a malformed line is reported before a
// misplaced item, even one on an earlier line. The first error ends the parse.
std::variant<Course, CourseError> ParseCourse(const QString &text)
{
    std::vector<Item> items;
    QString name;
    int nameLine = 0;
    const Item *floor = nullptr;
    const Item *start = nullptr;
    const QList<QStringView> lines = ProgramLines(text);
    // floor and start point into items, so it must not reallocate while it grows. A line gives at
    // most one item, so the number of lines is enough.
    items.reserve(lines.size());
    for (int index = 0; index < lines.size(); ++index) {
        const std::vector<Token> tokens = tokensOf(lines[index]);
        if (tokens.empty())
            continue;
        if (tokens.front().text.compare(NameWord, Qt::CaseInsensitive) == 0) {
            // Lines count from 1, so 0 means that no name has been read yet.
            if (nameLine > 0)
                return errorOnItem(index + 1, tokens,
                                   tr("A second name line: the course has one, on line %1").arg(nameLine));
            if (tokens.size() == 1)
                return errorOnItem(index + 1, tokens,
                                   tr("name takes the course's name, such as name Round the wall"));
            const Token &first = tokens[1];
            const Token &last = tokens.back();
            // Cut from the line rather than joined from the words, which keeps the spacing inside
            // the name. In "name Round  the wall / easy" the last word stands at column 16, so 16
            // + 4 - 5 = 15 characters are taken, both spaces included.
            name = lines[index].mid(first.column, last.column + last.text.size() - first.column).toString();
            nameLine = index + 1;
            continue;
        }
        auto read = readItem(index + 1, tokens);
        if (auto *error = std::get_if<CourseError>(&read))
            return *error;
        items.push_back(std::get<Item>(std::move(read)));
        const Item &item = items.back();
        // A reference to the pointer, so that setting single below sets floor or start itself. For
        // targets and walls it is bound to start but not used.
        const Item *&single = item.kind == ItemKind::Floor ? floor : start;
        if (item.kind == ItemKind::Floor || item.kind == ItemKind::Start) {
            if (single)
                return errorOnItem(item.line, item.tokens,
                                   tr("A second %1 line: the course has one, on line %2")
                                       .arg(item.tokens.front().text.toString().toLower())
                                       .arg(single->line));
            single = &item;
        }
    }
    if (!floor)
        return missing(text, tr("The course has no floor line (floor WIDTH HEIGHT)"));
    if (!start)
        return missing(text, tr("The course has no start line (start X Y HEADING)"));

    CourseBuilder builder;
    const double width = floor->numbers[0];
    const double height = floor->numbers[1];
    // Checked before any other item, whose own bounds would mean little against a floor of the
    // wrong size.
    if (!(width >= SmallestFloor && height >= SmallestFloor && width <= LargestFloor
          && height <= LargestFloor))
        return errorOnItem(floor->line, floor->tokens,
                           tr("A floor is at least %1 and at most %2 cm wide and long")
                               .arg(SmallestFloor)
                               .arg(LargestFloor));
    builder.course.name = name;
    // Must be set before the loop, as add() compares each place with them.
    builder.course.width = width;
    builder.course.height = height;
    for (const Item &item : items) {
        if (auto error = builder.add(item))
            return *error;
    }
    return builder.course;
}

// Writes the lines in the form ParseCourse reads, floor and start before the targets and walls.
// Targets and walls keep their own order but are grouped, so a file that mixed them comes out
// rearranged, and its comments are gone because Course does not hold them.
QString CourseText(const Course &course)
{
    QString text = course.name.isEmpty() ? QString() : QStringLiteral("name %1\n").arg(course.name);
    text += QStringLiteral("floor %1 %2\n").arg(numberText(course.width), numberText(course.height));
    text += QStringLiteral("start %1 %2 %3\n")
                .arg(numberText(course.start.at.x), numberText(course.start.at.y),
                     numberText(course.start.heading));
    for (const Target &target : course.targets)
        text +=
            QStringLiteral("target %1 %2 %3 %4%5\n")
                .arg(MissionName(target.mission), numberText(target.centre.x), numberText(target.centre.y),
                     numberText(target.radius), target.touching ? QStringLiteral(" touching") : QString());
    for (const Wall &wall : course.walls)
        text += QStringLiteral("wall %1 %2 %3 %4\n")
                    .arg(numberText(wall.from.x), numberText(wall.from.y), numberText(wall.to.x),
                         numberText(wall.to.y));
    return text;
}

QString FormatCourseError(const QString &fileName, const QString &text, const CourseError &error)
{
    // The checker's offsets count a line break as two characters.
    const QList<QStringView> lines = ProgramLines(text);
    int offset = 0;
    for (int i = 0; i < error.line - 1 && i < lines.size(); ++i)
        offset += int(lines[i].size()) + 2;
    CheckError shown;
    shown.message = error.message;
    shown.selectionStart = offset + error.column;
    shown.selectionLength = error.length;
    return FormatCheckError(fileName, text, shown);
}

std::optional<Course> ReadCourseFile(const QString &path, QString *error)
{
    QString readError;
    QString reason;
    const auto file = ReadProgramFile(path, &readError, &reason);
    if (!file) {
        // error may be null, when the caller wants no message; the result tells of the failure
        // either way.
        if (error)
            *error = readError + QStringLiteral(": ") + reason;
        return std::nullopt;
    }
    auto read = ParseCourse(file->text);
    if (const auto *courseError = std::get_if<CourseError>(&read)) {
        // The error's line and column hold for the text that was parsed, so the same text must be
        // passed here.
        if (error)
            *error = FormatCourseError(path, file->text, *courseError);
        return std::nullopt;
    }
    return std::get<Course>(std::move(read));
}

bool WriteCourseFile(const QString &path, const Course &course, QString *error)
{
    QString writeError;
    FileSave save;
    // On success error is left untouched, so callers should go by the result and not by the
    // string.
    if (WriteProgramFile(path, CourseText(course), TextEncoding::Utf8, &writeError, nullptr, &save))
        return true;
    // The reason may be empty; then the message goes without the colon.
    if (error)
        *error = save.reason.isEmpty() ? writeError : writeError + QStringLiteral(": ") + save.reason;
    return false;
}

}  // namespace velt
