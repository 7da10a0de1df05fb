// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// A file's text as a message quotes it: what would act on a terminal or cannot be seen is
// escaped, one way only, and everything else stands as it is.

#include "printable_text.h"

#include <QTest>

class TestPrintableText : public QObject {
    Q_OBJECT
private slots:
    void shown_data();
    void shown();
};

void TestPrintableText::shown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain words") << "FORWARD 10"
                                 << "FORWARD 10";
    QTest::newRow("letters beyond ASCII, an emoji")
        << QString::fromUtf8("Größe ✓ \xf0\x9f\x98\x80") << QString::fromUtf8("Größe ✓ \xf0\x9f\x98\x80");
    QTest::newRow("an escape sequence and a bell") << "\x1b]0;owned\x07"
                                                   << "\\x1b]0;owned\\x07";
    // Built from a QChar, because a plain string literal would end at the NUL and give an empty
    // text.
    QTest::newRow("a NUL") << QString(QChar(u'\0')) << "\\x00";
    QTest::newRow("tab, carriage return, DEL") << "\t\r\x7f"
                                               << "\\x09\\x0d\\x7f";
    QTest::newRow("a C1 control: the 8-bit CSI") << QString(QChar(0x9b)) << "\\x9b";
    QTest::newRow("bytes that were no text") << QString(QChar::ReplacementCharacter) << "\\ufffd";
    QTest::newRow("the right-to-left override, a zero-width space")
        << QString::fromUtf8("\u202eabc\u200b") << "\\u202eabc\\u200b";
    QTest::newRow("the line separator") << QString(QChar(0x2028)) << "\\u2028";
    // Half of a surrogate pair has no valid UTF-8 form, so it is built from its code unit; the "a"
    // after it must survive.
    QTest::newRow("an unpaired surrogate") << QString(QChar(0xd800)) + u'a' << "\\ud800a";
    // These four bytes are U+E0001, two code units in a QString that must come out as one escape.
    QTest::newRow("a format character beyond 16 bits")
        << QString::fromUtf8("\xf3\xa0\x80\x81") << "\\U000e0001";
    // Four typed characters become five, so they cannot be mistaken for a real escape character,
    // which is shown as \x1b.
    QTest::newRow("the backslash, so that an escape reads one way") << "\\x1b"
                                                                    << "\\\\x1b";
}

void TestPrintableText::shown()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(velt::PrintableText(text), shown);
}

QTEST_GUILESS_MAIN(TestPrintableText)
#include "tst_printable_text.moc"
