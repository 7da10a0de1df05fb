#include "command_list.h"

#include <QTest>

#include <limits>

using namespace velt;

class TestCommandList : public QObject {
    Q_OBJECT

private slots:
    void textToInt_data();
    void textToInt();
    void entryFields();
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
    QTest::newRow("one above largest") << "2147483648" << false << 0;
    QTest::newRow("smallest") << "-2147483648" << true << min;
    QTest::newRow("one below smallest") << "-2147483649" << false << 0;
    QTest::newRow("hex lower case") << "$1f" << true << 31;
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
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0661)) << false << 0;
}

void TestCommandList::textToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(qint32, value);

    const std::optional<qint32> result = TextToInt(text);
    QCOMPARE(result.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*result, value);
}

void TestCommandList::entryFields()
{
    CommandList list;
    list.CommandCount = 2;
    list.entry(1).setCode(QStringLiteral("D12"));
    list.entry(1).setArgument(QStringLiteral("00000000012"));
    list.entry(2).setCode(QStringLiteral("]-1"));
    list.entry(2).setArgument(QStringLiteral("0"));

    QCOMPARE(list.entry(1).Argument, QStringLiteral("0000000001"));
    QCOMPARE(list.listingLine(1), QStringLiteral("D12 0000000001"));
    QCOMPARE(EntryLevel(list, 1), std::optional<qint32>(12));
    QCOMPARE(EntryLevel(list, 2), std::optional<qint32>(-1));
    list.entry(2).setCode(QStringLiteral("]"));
    QCOMPARE(EntryLevel(list, 2), std::nullopt);
}

QTEST_APPLESS_MAIN(TestCommandList)
#include "tst_command_list.moc"
