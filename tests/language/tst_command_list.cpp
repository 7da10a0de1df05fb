// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command_list.h"
#include "command_lists.h"

#include <QTest>

#include <limits>

using namespace velt;

namespace {

// Each decoded entry as "kind argument closing", "-" for no argument, closing only for REPEAT.
QStringList describe(const DecodedCommands &commands)
{
    // The kind's integer value is the index, so the names must stand in the order of CommandKind
    // and cover each of its values; a kind added there needs its name here.
    static const char *const names[] = {"Other",   "Forward", "Left",  "Right", "Direction",
                                        "Mission", "Repeat",  "Close", "PenUp", "PenDown"};
    QStringList lines;
    for (int i = 1; i <= commands.count(); ++i) {
        const Command &c = commands.at(i);
        QString line = QString::fromLatin1(names[int(c.kind)]) + u' '
                     + (c.argument ? QString::number(*c.argument) : QStringLiteral("-"));
        if (c.kind == CommandKind::Repeat)
            line += u' ' + QString::number(c.closing);
        lines << line;
    }
    return lines;
}

}  // namespace

// Goes from the parts to the whole: number texts, the fields of one entry, then the decoding of a
// list. Qt Test runs a slot once for each row that its _data slot fills in; the slots share no
// state.
class TestCommandList : public QObject {
    Q_OBJECT

private slots:
    void textToInt_data();
    void textToInt();
    void entryFields();
    void decoded_data();
    void decoded();
};

void TestCommandList::textToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<qint32>("value");

    const qint32 min = std::numeric_limits<qint32>::min();
    const qint32 max = std::numeric_limits<qint32>::max();
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("plus sign") << "+10" << true << 10;
    QTest::newRow("minus sign") << "-10" << true << -10;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("many leading zeros") << "000000000000000000001" << true << 1;
    QTest::newRow("largest") << "2147483647" << true << max;
    // 2147483648 is 2^31, one more than qint32 holds: it must be refused, not wrapped round to the
    // smallest value.
    QTest::newRow("one above largest") << "2147483648" << false << 0;
    QTest::newRow("smallest") << "-2147483648" << true << min;
    QTest::newRow("one below smallest") << "-2147483649" << false << 0;
    QTest::newRow("hex lower case") << "$1f" << true << 31;
    // Hex digits give the 32-bit pattern, not a magnitude: $FFFFFFFF is accepted and means -1,
    // though the same number in decimal, 4294967295, lies out of range.
    QTest::newRow("hex all ones is -1") << "$FFFFFFFF" << true << -1;
    QTest::newRow("hex sign bit") << "$80000000" << true << min;
    QTest::newRow("hex leading zeros") << "$000000000FF" << true << 255;
    QTest::newRow("hex above 32 bits") << "$100000000" << false << 0;
    QTest::newRow("dollar alone") << "$" << false << 0;
    QTest::newRow("minus before dollar") << "-$10" << false << 0;
    QTest::newRow("plus before dollar") << "+$10" << false << 0;
    QTest::newRow("hex letter in decimal") << "1A" << false << 0;
    QTest::newRow("no hex digit") << "$G" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("inner blank") << "1 0" << false << 0;
    QTest::newRow("leading blank") << " 1" << false << 0;
    // U+0661 is a digit to QChar::isDigit, so this row holds the reading to the ASCII digits.
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0661)) << false << 0;
}

void TestCommandList::textToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(qint32, value);

    const std::optional<qint32> result = TextToInt(text);
    // A failed QCOMPARE returns from the slot, so the optional is read below only when it holds a
    // value.
    QCOMPARE(result.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*result, value);
}

void TestCommandList::entryFields()
{
    CommandList list;
    list.CommandCount = 2;
    list.entry(1).setCode(QStringLiteral("D12"));
    // Eleven characters, of which the field keeps the first ten: the final 2 is cut off and the
    // number left is 1, not 12.
    list.entry(1).setArgument(QStringLiteral("00000000012"));
    list.entry(2).setCode(QStringLiteral("]-1"));
    list.entry(2).setArgument(QStringLiteral("0"));

    QCOMPARE(list.entry(1).Argument, QStringLiteral("0000000001"));
    QCOMPARE(list.listingLine(1), QStringLiteral("D12 0000000001"));
    // The level is the number after the code's first character, and may be negative; "]" alone has
    // none.
    QCOMPARE(EntryLevel(list, 1), std::optional<qint32>(12));
    QCOMPARE(EntryLevel(list, 2), std::optional<qint32>(-1));
    list.entry(2).setCode(QStringLiteral("]"));
    QCOMPARE(EntryLevel(list, 2), std::nullopt);
}

void TestCommandList::decoded_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("decoded");
    // Pairs go by level number: entry 1 passes over ]2 at 4 and takes ]1 at 6, entry 2 takes 4.
    QTest::newRow("nested REPEATs find their own closing entries")
        << QStringList{"D1 2", "D2 3", "L 120", "]2 0", "F 5", "]1 0"}
        << QStringList{"Repeat 2 6", "Repeat 3 4", "Left 120", "Close 0", "Forward 5", "Close 0"};
    QTest::newRow("side by side at one level: the first closing entry after each")
        << QStringList{"D1 2", "F 10", "]1 0", "D1 3", "R 30", "]1 0"}
        << QStringList{"Repeat 2 3", "Forward 10", "Close 0", "Repeat 3 6", "Right 30", "Close 0"};
    // With four entries the closing number is 5, one past the last, so it must not be used as an
    // entry number unchecked.
    QTest::newRow("a REPEAT without its closing entry closes after the last entry")
        << QStringList{"D1 2", "D2 3", "F 10", "]2 0"}
        << QStringList{"Repeat 2 5", "Repeat 3 4", "Forward 10", "Close 0"};
    // Two missing levels do not count as equal: Dx does not pair with the bare ], and gets 3 + 1 =
    // 4.
    QTest::newRow("a REPEAT without a level number closes nowhere")
        << QStringList{"Dx 2", "F 1", "] 0"} << QStringList{"Repeat 2 4", "Forward 1", "Close 0"};
    QTest::newRow("arguments as TextToInt reads them")
        << QStringList{"F +10", "K $A", "P 2", "F "}
        << QStringList{"Forward 10", "Direction 10", "Mission 2", "Forward -"};
    // FF and f are Other because F must match whole and in its case; ]-1 and D need only their
    // first character.
    QTest::newRow("codes compared as a whole, loops by their first character")
        << QStringList{"10 20", "FF 1", "f 1", "]-1 0", "D 4"}
        << QStringList{"Other 20", "Other 1", "Other 1", "Close 0", "Repeat 4 6"};
    QTest::newRow("the pen's codes, which take no argument")
        << QStringList{"PU", "PD", "pu", "PUP"} << QStringList{"PenUp -", "PenDown -", "Other -", "Other -"};
}

void TestCommandList::decoded()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, decoded);
    QCOMPARE(describe(DecodedCommands(listOf(entries))), decoded);
}

QTEST_APPLESS_MAIN(TestCommandList)
#include "tst_command_list.moc"
