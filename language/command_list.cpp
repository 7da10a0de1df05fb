// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command_list.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace velt {

// Reads the compiled program back out of its list: it traces an entry through the procedure calls
// that put it there, and turns the stored texts into numbers and command kinds. TextToInt does the
// number reading for arguments and nesting numbers alike. DecodedCommands joins these readings,
// first decoding each entry and then pairing each REPEAT with its closing entry, which needs the
// decoded entries after it. Entry numbers are 1-based and not checked here, so callers must pass
// the number of an existing entry.
QString CommandList::listingLine(int number) const
{
    const CommandEntry &e = entry(number);
    return e.Argument.isEmpty() ? e.Code : e.Code + QLatin1Char(' ') + e.Argument;
}

std::vector<const CallSite *> CommandList::callsOf(int number) const
{
    std::vector<const CallSite *> chain;
    // A caller comes before the calls in its procedure, so the chain ends.
    int call = entry(number).call;
    while (call >= 1 && call <= int(calls.size())) {
        // The chain points into calls, so it holds only while the list lives and calls is not
        // changed.
        chain.push_back(&calls[call - 1]);
        const int caller = calls[call - 1].caller;
        // Each caller must have a smaller number than its call, as in 3, 1, 0; a call naming
        // itself or a later one ends the chain instead of looping forever.
        call = caller < call ? caller : 0;
    }
    return chain;
}

SourcePlace PlaceOf(const CommandList &list, int number)
{
    const CommandEntry &e = list.entry(number);
    return {number, e.line, e.column};
}

QString CallsOf(const CommandList &list, int number)
{
    QString calls;
    for (const CallSite *site : list.callsOf(number))
        calls += QCoreApplication::translate("velt::Checker", ", called at %1:%2 %3")
                     .arg(site->line)
                     .arg(site->column)
                     .arg(site->text);
    return calls;
}

namespace {

std::optional<int> digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    // "f" gives 15: a digit in base 16, refused in base 10. Other characters keep -1.
    if (value < 0 || value >= base)
        return std::nullopt;
    return value;
}

// Digits only, no sign; nullopt when empty, not all digits, or above the limit.
std::optional<quint64> readDigits(QStringView digits, int base, quint64 limit)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : digits) {
        const auto d = digitValue(c, base);
        if (!d)
            return std::nullopt;
        // The limit is tested after each digit, so with 32-bit limits value * base cannot overflow
        // 64 bits, however long the text.
        value = value * base + *d;
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<qint32> TextToInt(QStringView text)
{
    if (text.startsWith(u'$')) {
        const auto bits = readDigits(text.mid(1), 16, std::numeric_limits<quint32>::max());
        if (!bits)
            return std::nullopt;
        // Going through quint32 keeps the bit pattern: $80000000 becomes -2147483648.
        return static_cast<qint32>(static_cast<quint32>(*bits));
    }
    bool negative = false;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        negative = text.startsWith(u'-');
        text = text.mid(1);
    }
    // The negative range reaches one further: -2147483648 is accepted, 2147483648 is not.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint32>::max()) + 1
                                   : quint64(std::numeric_limits<qint32>::max());
    const auto magnitude = readDigits(text, 10, limit);
    if (!magnitude)
        return std::nullopt;
    // Negated in 64 bits, since 2147483648 itself does not fit into a qint32.
    return static_cast<qint32>(negative ? -static_cast<qint64>(*magnitude) : static_cast<qint64>(*magnitude));
}

std::optional<qint32> EntryLevel(const CommandList &list, int number)
{
    // "]12" gives 12; a bare "D" leaves an empty text and gives nothing.
    return TextToInt(QStringView(list.entry(number).Code).mid(1));
}

CommandKind KindOfCode(QStringView code)
{
    if (code == u"F")
        return CommandKind::Forward;
    if (code == u"L")
        return CommandKind::Left;
    if (code == u"R")
        return CommandKind::Right;
    if (code == u"K")
        return CommandKind::Direction;
    if (code == u"P")
        return CommandKind::Mission;
    if (code == u"PU")
        return CommandKind::PenUp;
    if (code == u"PD")
        return CommandKind::PenDown;
    if (code.startsWith(u'D'))
        return CommandKind::Repeat;
    if (code.startsWith(u']'))
        return CommandKind::Close;
    return CommandKind::Other;
}

DecodedCommands::DecodedCommands(const CommandList &list)
    : commands_(std::max(list.CommandCount, 0))
{
    // The nesting number of every entry, read once: each REPEAT looks for its closing entry.
    std::vector<std::optional<qint32>> levels(commands_.size());
    for (int i = 1; i <= count(); ++i) {
        const CommandEntry &e = list.entry(i);
        commands_[i - 1] = Command{KindOfCode(e.Code), TextToInt(e.Argument), 0};
        levels[i - 1] = EntryLevel(list, i);
    }
    for (int i = 1; i <= count(); ++i) {
        Command &repeat = commands_[i - 1];
        if (repeat.kind != CommandKind::Repeat)
            continue;
        const std::optional<qint32> level = levels[i - 1];
        int j = i + 1;
        // With D1, F, D2, R, ]2, ]1 the REPEAT at 1 passes the ]2 at 5 and closes at 6.
        while (level && j <= count()
               && !(commands_[j - 1].kind == CommandKind::Close && levels[j - 1] == level))
            ++j;
        repeat.closing = level ? j : count() + 1;
    }
}

}  // namespace velt
