// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "SPIRIT.h"
#include "bytecode.h"
#include "download_error.h"
#include "piece_disassembly.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using velt::rcx::BytecodeEncoder;
using velt::rcx::Piece;
using velt::rcx::TSpirit;
namespace DownloadError = velt::rcx::DownloadError;

namespace {

using Recording = std::function<void(TSpirit &)>;

// Records one task 0 through the control and returns the piece it assembled.
std::optional<Piece> recordTask(const Recording &record, qint16 *closeResult = nullptr)
{
    // A new control for each recording, so no open block or earlier piece can influence the
    // result. No link is opened, as the bytes are assembled without one.
    TSpirit spirit;
    spirit.OpenTask(0);
    record(spirit);
    const qint16 result = spirit.CloseTask();
    if (closeResult)
        *closeResult = result;
    // A refused piece becomes nullopt. Callers that need the reason pass closeResult, which is
    // filled in either case.
    return result == DownloadError::None ? spirit.lastPiece() : std::nullopt;
}

QByteArray hex(const char *text)
{
    // The rows use spaces to set the instructions apart; they carry no meaning and are taken out
    // before the conversion.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A body of exactly bytes bytes (at least 4) from 5-byte sets and 2-byte calls.
void body(TSpirit &spirit, int bytes)
{
    // Chosen so that the rest is a multiple of 5: bytes - 2 * (3 * bytes) is -5 * bytes. For 254
    // bytes, 762 % 5 gives 2 calls with 4 bytes, and 50 sets fill the other 250. For 1 or 3 bytes
    // the calls alone would already be too long.
    const int calls = (bytes * 3) % 5;
    for (int i = 0; i < calls; ++i)
        spirit.CallSubroutine(1);
    for (int i = 0; i < (bytes - 2 * calls) / 5; ++i)
        spirit.SetVariable(0, 2, 7);
}

// Where the jump or branch at offset goes, as the brick reads it.
int targetAt(const Piece &piece, int offset)
{
    const auto in = velt::rcx::decodeInstruction(piece.code, offset);
    // -2 reports bytes that do not decode. No test expects a negative target, so the comparison
    // then fails.
    return in ? in->target : -2;
}

std::uint8_t byteAt(const Piece &piece, int offset)
{
    // at() returns char, which is signed on many platforms: 0x85 would come out as -123 and not
    // equal the expected number.
    return static_cast<std::uint8_t>(piece.code.at(offset));
}

}  // namespace

// Records pieces through TSpirit and compares the assembled bytes with what the brick expects. No
// brick is needed, because CloseTask assembles the piece and returns its verdict at once. The
// limit tests exist because the length of a branch depends on its distance and in turn moves
// everything behind it, so the tests sit on both sides of each switch from near to far.
class TestBytecodeEncoder : public QObject {
    Q_OBJECT
private slots:
    void operationBytes_data();
    void operationBytes();
    void ifLimits_data();
    void ifLimits();
    void whileLimits_data();
    void whileLimits();
    void loopLimits_data();
    void loopLimits();
    void nestingDepth_data();
    void nestingDepth();
    void refusedPieces_data();
    void refusedPieces();
    void operationsOutsideAPiece();
    void disassembly();
};

void TestBytecodeEncoder::operationBytes_data()
{
    QTest::addColumn<Recording>("record");
    QTest::addColumn<QByteArray>("code");

    // Adds one row: the name, the calls to record and the expected bytes of the whole piece.
    const auto row = [](const char *name, const Recording &r, const char *bytes) {
        QTest::newRow(name) << r << hex(bytes);
    };
    // Constants take two bytes, low byte first, negative ones in two's complement: -300 is 0xFED4
    // and is written as d4 fe.
    row(
        "SetVariable(0, 2, -300)", [](TSpirit &s) { s.SetVariable(0, 2, -300); }, "14 00 02 d4 fe");
    row(
        "SetVariable(6, 9, 0) reads input 0", [](TSpirit &s) { s.SetVariable(6, 9, 0); }, "14 06 09 00 00");
    row(
        "AddToVariable(7, 0, 0)", [](TSpirit &s) { s.AddToVariable(7, 0, 0); }, "24 07 00 00 00");
    row(
        "SubtractFromVariable(0, 2, 360)", [](TSpirit &s) { s.SubtractFromVariable(0, 2, 360); },
        "34 00 02 68 01");
    row(
        "DivideVariable(0, 2, 10)", [](TSpirit &s) { s.DivideVariable(0, 2, 10); }, "44 00 02 0a 00");
    row(
        "MultiplyVariable(0, 0, 2)", [](TSpirit &s) { s.MultiplyVariable(0, 0, 2); }, "54 00 00 02 00");
    row(
        "SetVariableAbsolute(6, 0, 6)", [](TSpirit &s) { s.SetVariableAbsolute(6, 0, 6); }, "74 06 00 06 00");
    row(
        "MotorsOn(\"0\") is A", [](TSpirit &s) { s.MotorsOn("0"); }, "21 81");
    // The digits name the outputs and each sets one bit: "0" is 1, "1" is 2, "2" is 4, so "02"
    // gives 5. On adds 0x80 and off adds 0x40, hence 85 here and 42 for B off.
    row(
        "MotorsOn(\"02\") is A and C", [](TSpirit &s) { s.MotorsOn("02"); }, "21 85");
    row(
        "MotorsOff(\"1\") is B", [](TSpirit &s) { s.MotorsOff("1"); }, "21 42");
    row(
        "MotorsOff(\"2\") is C", [](TSpirit &s) { s.MotorsOff("2"); }, "21 44");
    row(
        "SetDirectionOne is forward", [](TSpirit &s) { s.SetDirectionOne("02"); }, "e1 85");
    row(
        "SetDirectionTwo is reverse", [](TSpirit &s) { s.SetDirectionTwo("0"); }, "e1 01");
    row(
        "SetMotorPower(\"02\", 2, 3)", [](TSpirit &s) { s.SetMotorPower("02", 2, 3); }, "13 05 02 03");
    row(
        "WaitTime(2, 100) is one second", [](TSpirit &s) { s.WaitTime(2, 100); }, "43 02 64 00");
    row(
        "WaitTime(0, 3) waits V3", [](TSpirit &s) { s.WaitTime(0, 3); }, "43 00 03 00");
    row(
        "CallSubroutine(4)", [](TSpirit &s) { s.CallSubroutine(4); }, "17 04");
    row(
        "LaunchTask(1)", [](TSpirit &s) { s.LaunchTask(1); }, "71 01");
    // One call yields two instructions of three bytes: the first sets the kind of the sensor and
    // the second its mode.
    row(
        "SetSensorKind(0, 4) is rotation in angle mode", [](TSpirit &s) { s.SetSensorKind(0, 4); },
        "32 00 04 42 00 e0");
    row(
        "ResetSensorValue(0)", [](TSpirit &s) { s.ResetSensorValue(0); }, "d1 00");
    row(
        "SetSensorKind(2, 1) is touch in boolean mode", [](TSpirit &s) { s.SetSensorKind(2, 1); },
        "32 02 01 42 02 20");
    row(
        "ClearTimer(0)", [](TSpirit &s) { s.ClearTimer(0); }, "a1 00");
    // The drive until touch's tests: the model by input 1's kind, the touch sensor pressed, the
    // time on timer 0.
    row(
        "OpenIf(10, 0, 0, 2, 3): input 1's kind above 3",
        [](TSpirit &s) {
            // In this test the last byte is the distance to the target, counted from that byte
            // itself. 03 is the byte plus the 2-byte call, so the branch lands just behind the
            // body.
            s.OpenIf(10, 0, 0, 2, 3);
            s.CallSubroutine(0);
            s.CloseIf();
        },
        "85 42 0a 03 00 00 03  17 00");
    row(
        "OpenIf(9, 2, 0, 2, 0): input 3 pressed",
        [](TSpirit &s) {
            s.OpenIf(9, 2, 0, 2, 0);
            s.SetVariable(0, 2, 0);
            s.CloseIf();
        },
        "85 42 09 00 00 02 06  14 00 02 00 00");
    row(
        "OpenWhile(1, 0, 1, 0, 0): timer 0 below V0",
        [](TSpirit &s) {
            // The distance 08 covers its own byte, the 5-byte body and the 2-byte jump. In the
            // jump back, 0x80 means backwards and 0x0d is 13, from the distance byte at offset 13
            // to the test at 0.
            s.OpenWhile(1, 0, 1, 0, 0);
            s.SetVariable(0, 2, 0);
            s.CloseWhile();
        },
        "85 41 00 00 00 00 08  14 00 02 00 00  27 8d");
    // if V0 < 0 skips its body when 0 <= V0: the constant goes first, the relation turned round.
    row(
        "OpenIf(0, 0, 1, 2, 0) with a body",
        [](TSpirit &s) {
            s.OpenIf(0, 0, 1, 2, 0);
            s.SetVariableAbsolute(0, 0, 0);
            s.CloseIf();
        },
        "85 02 00 00 00 00 06  74 00 00 00 00");
    // if V8 > 180 skips when 180 >= V8.
    row(
        "OpenIf(0, 8, 0, 2, 180)",
        [](TSpirit &s) {
            s.OpenIf(0, 8, 0, 2, 180);
            s.CallSubroutine(0);
            s.CloseIf();
        },
        "85 42 00 b4 00 08 03  17 00");
    row(
        "ElseBranch jumps over the else part",
        [](TSpirit &s) {
            // The test goes to the start of the else part: 05 is its own byte, the 2-byte body and
            // the 2-byte jump. The jump's 03 then passes over the 2 bytes of the else part.
            s.OpenIf(0, 0, 1, 2, 0);
            s.SetDirectionOne("2");
            s.ElseBranch();
            s.SetDirectionTwo("2");
            s.CloseIf();
        },
        "85 02 00 00 00 00 05  e1 84  27 03  e1 04");
    // while V6 < V4: both variables, no turning round; leaves when V6 >= V4.
    row(
        "OpenWhile(0, 6, 1, 0, 4)",
        [](TSpirit &s) {
            s.OpenWhile(0, 6, 1, 0, 4);
            s.SetVariable(6, 9, 0);
            s.CloseWhile();
        },
        "85 40 00 06 00 04 08  14 06 09 00 00  27 8d");
    row(
        "OpenWhile with the sensor second",
        [](TSpirit &s) {
            // The constant already stands first, so the operands keep their places and the
            // relation is not turned round, unlike in the tests of a variable against a constant.
            s.OpenWhile(2, 3, 0, 9, 0);
            s.CallSubroutine(0);
            s.CloseWhile();
        },
        "85 02 09 03 00 00 05  17 00  27 8a");
    row(
        "a condition of two constants that holds tests nothing",
        [](TSpirit &s) {
            // 5 > 3 is decided while recording, so only the body is left in the piece.
            s.OpenIf(2, 5, 0, 2, 3);
            s.CallSubroutine(0);
            s.CloseIf();
        },
        "17 00");
    row(
        "a condition of two constants that fails jumps over the body",
        [](TSpirit &s) {
            // 3 > 5 does not hold, but the body is still recorded. An unconditional jump of 03
            // passes over it.
            s.OpenIf(2, 3, 0, 2, 5);
            s.CallSubroutine(0);
            s.CloseIf();
        },
        "27 03  17 00");
    // Count down in variable 31: set, leave when 0 >= V31, subtract 1, body, back to the test.
    row(
        "OpenLoop(2, 4)",
        [](TSpirit &s) {
            s.OpenLoop(2, 4);
            s.CallSubroutine(0);
            s.CloseLoop();
        },
        "14 1f 02 04 00  85 42 00 00 00 1f 0a  34 1f 02 01 00  17 00  27 8f");
    row(
        "OpenLoop(2, 0) repeats 500 times",
        [](TSpirit &s) {
            // A count of 0 is replaced while recording: f4 01 is 0x01F4, which is 500.
            s.OpenLoop(2, 0);
            s.CallSubroutine(0);
            s.CloseLoop();
        },
        "14 1f 02 f4 01  85 42 00 00 00 1f 0a  34 1f 02 01 00  17 00  27 8f");
    row(
        "OpenLoop(0, 3) repeats 500 times when V3 is 0",
        [](TSpirit &s) {
            // The value of V3 is known only when the program runs, so the piece itself has to test
            // it. The extra branch skips the 5-byte set to 500 unless variable 31 is 0.
            s.OpenLoop(0, 3);
            s.CallSubroutine(0);
            s.CloseLoop();
        },
        "14 1f 00 03 00  85 82 00 00 00 1f 06  14 1f 02 f4 01  85 42 00 00 00 1f 0a  34 1f 02 01 00  17 00  27 8f");
    row(
        "nested loops count in variables 31 and 30",
        [](TSpirit &s) {
            // The outer exit distance 1b is 27: its own byte, 5 for the subtraction, 19 for the
            // inner loop and 2 for the jump back. The outer jump goes back 32 bytes, to the test
            // at offset 5.
            s.OpenLoop(2, 2);
            s.OpenLoop(2, 3);
            s.CloseLoop();
            s.CloseLoop();
        },
        "14 1f 02 02 00  85 42 00 00 00 1f 1b  34 1f 02 01 00"
        "  14 1e 02 03 00  85 42 00 00 00 1e 08  34 1e 02 01 00  27 8d"
        "  27 a0");
    row(
        "a loop left open is closed at the end",
        [](TSpirit &s) {
            s.OpenLoop(2, 4);
            s.CallSubroutine(0);
        },
        "14 1f 02 04 00  85 42 00 00 00 1f 0a  34 1f 02 01 00  17 00  27 8f");
    row(
        "CloseLoop without a loop does nothing",
        [](TSpirit &s) {
            s.CloseLoop();
            s.CallSubroutine(0);
        },
        "17 00");
}

void TestBytecodeEncoder::operationBytes()
{
    QFETCH(Recording, record);
    QFETCH(QByteArray, code);
    const auto piece = recordTask(record);
    QVERIFY(piece);
    // Compared as spaced hexadecimal text, so a failure shows readable bytes.
    QCOMPARE(piece->code.toHex(' '), code.toHex(' '));
}

// Body length B after the test: near while the offset reaches 255, far from there on.
void TestBytecodeEncoder::ifLimits_data()
{
    QTest::addColumn<int>("bodyBytes");
    QTest::addColumn<bool>("far");
    // The distance includes its own byte, so 254 body bytes give 255, the most that one byte
    // holds. One byte more needs the far form.
    QTest::newRow("254 bytes: near") << 254 << false;
    QTest::newRow("255 bytes: far") << 255 << true;
    QTest::newRow("1000 bytes: far") << 1000 << true;
}

void TestBytecodeEncoder::ifLimits()
{
    QFETCH(int, bodyBytes);
    QFETCH(bool, far);
    const auto piece = recordTask([&](TSpirit &s) {
        s.OpenIf(0, 0, 1, 2, 0);
        body(s, bodyBytes);
        s.CloseIf();
        // Puts an instruction behind the if, so the branch has a target inside the piece. Its 2
        // bytes are the + 2 in the size below.
        s.CallSubroutine(2);
    });
    QVERIFY(piece);
    // The far test has a second distance byte, which makes it 8 bytes long and moves the body by
    // one.
    const int testBytes = far ? 8 : 7;
    QCOMPARE(byteAt(*piece, 0), far ? 0x95 : 0x85);
    QCOMPARE(targetAt(*piece, 0), testBytes + bodyBytes);
    QCOMPARE(piece->code.size(), testBytes + bodyBytes + 2);
}

// A while's jump back reaches 127 bytes near, its exit test 255 forward.
void TestBytecodeEncoder::whileLimits_data()
{
    QTest::addColumn<int>("bodyBytes");
    QTest::addColumn<bool>("farTest");
    QTest::addColumn<bool>("farJump");
    // From its distance byte the jump goes back over 7 bytes of test, 119 of body and its own
    // first byte, which is 127. With 120 it would be 128 and no longer fit.
    QTest::newRow("119 bytes: both near") << 119 << false << false;
    QTest::newRow("120 bytes: far jump back") << 120 << false << true;
    // The exit distance is 1 + 251 + 3 = 255, with the jump back already in its 3-byte far form.
    // One more body byte makes it 256 and the test far as well.
    QTest::newRow("251 bytes: test still near") << 251 << false << true;
    QTest::newRow("252 bytes: both far") << 252 << true << true;
}

void TestBytecodeEncoder::whileLimits()
{
    QFETCH(int, bodyBytes);
    QFETCH(bool, farTest);
    QFETCH(bool, farJump);
    const auto piece = recordTask([&](TSpirit &s) {
        s.OpenWhile(0, 6, 1, 0, 4);
        body(s, bodyBytes);
        s.CloseWhile();
    });
    QVERIFY(piece);
    const int jumpAt = (farTest ? 8 : 7) + bodyBytes;
    const int end = jumpAt + (farJump ? 3 : 2);
    QCOMPARE(piece->code.size(), end);
    QCOMPARE(byteAt(*piece, 0), farTest ? 0x95 : 0x85);
    QCOMPARE(byteAt(*piece, jumpAt), farJump ? 0x72 : 0x27);
    // Leaving the loop has to pass the jump back too, so the target is the end of the piece and
    // not the jump.
    QCOMPARE(targetAt(*piece, 0), end);
    QCOMPARE(targetAt(*piece, jumpAt), 0);
}

void TestBytecodeEncoder::loopLimits_data()
{
    QTest::addColumn<int>("bodyBytes");
    QTest::addColumn<bool>("farTest");
    QTest::addColumn<bool>("farJump");
    // Both limits lie 5 bytes below those of a while, because the 5-byte subtraction stands
    // between the test and the body: 119 - 5 = 114 and 251 - 5 = 246.
    QTest::newRow("114 bytes: both near") << 114 << false << false;
    QTest::newRow("115 bytes: far jump back") << 115 << false << true;
    QTest::newRow("246 bytes: test still near") << 246 << false << true;
    QTest::newRow("247 bytes: both far") << 247 << true << true;
}

void TestBytecodeEncoder::loopLimits()
{
    QFETCH(int, bodyBytes);
    QFETCH(bool, farTest);
    QFETCH(bool, farJump);
    const auto piece = recordTask([&](TSpirit &s) {
        s.OpenLoop(2, 4);
        body(s, bodyBytes);
        s.CloseLoop();
    });
    QVERIFY(piece);
    // The set of the counter comes first and takes 5 bytes.
    const int testAt = 5;
    const int bodyAt = testAt + (farTest ? 8 : 7) + 5;
    const int jumpAt = bodyAt + bodyBytes;
    const int end = jumpAt + (farJump ? 3 : 2);
    QCOMPARE(piece->code.size(), end);
    QCOMPARE(byteAt(*piece, testAt), farTest ? 0x95 : 0x85);
    QCOMPARE(byteAt(*piece, jumpAt), farJump ? 0x72 : 0x27);
    QCOMPARE(targetAt(*piece, testAt), end);
    // The jump returns to the test and not to the set in front of it; otherwise the counter would
    // start anew on each pass and the loop would not end.
    QCOMPARE(targetAt(*piece, jumpAt), testAt);
}

void TestBytecodeEncoder::nestingDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("closeResult");
    // 31 - 9 + 1 = 23 variables are available to the loops, one for each level.
    QTest::newRow("23 levels use variables 31 to 9") << 23 << int(DownloadError::None);
    QTest::newRow("24 levels are refused") << 24 << int(DownloadError::NestingTooDeep);
}

void TestBytecodeEncoder::nestingDepth()
{
    QFETCH(int, depth);
    QFETCH(int, closeResult);
    TSpirit spirit;
    // Connected before the piece is opened, so the signal is caught whenever it comes.
    QSignalSpy done(&spirit, &TSpirit::OnDownloadDone);
    spirit.OpenTask(1);
    // The loops stay open on purpose, as CloseTask closes what is left open.
    for (int i = 0; i < depth; ++i)
        spirit.OpenLoop(2, 2);
    spirit.CallSubroutine(0);
    QCOMPARE(int(spirit.CloseTask()), closeResult);
    // The verdict of CloseTask comes at once, but the outcome of the transfer is reported by the
    // signal. The wait gives up after 30 seconds.
    QVERIFY(spirit.waitForTransfers(30000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(1).toInt(), 1);
    if (closeResult == DownloadError::None) {
        QVERIFY(spirit.lastPiece());
        // Each level counts in the next lower variable, down to the lowest the loops may use.
        QList<int> counters;
        for (const auto &in : spirit.lastPiece()->instructions) {
            // The set, the test and the subtraction of a loop all carry the text of the OpenLoop
            // call. The first byte 0x14 picks the set, whose second byte is the number of the
            // counter variable.
            if (in.operation == QLatin1String("OpenLoop(2, 2)") && in.bytes.startsWith(char(0x14)))
                counters << in.bytes.at(1);
        }
        QCOMPARE(counters.size(), depth);
        for (int i = 0; i < depth; ++i)
            QCOMPARE(counters[i], BytecodeEncoder::FirstLoopVariable - i);
        QCOMPARE(counters.last(), BytecodeEncoder::LastLoopVariable);
        // Without a link the transfer itself fails, but only there.
        QCOMPARE(done.first().at(0).toInt(), int(DownloadError::LinkNotOpen));
    } else {
        // A refused piece leaves nothing to look at, yet the signal still comes, with the same
        // code that CloseTask returned.
        QVERIFY(!spirit.lastPiece());
        QCOMPARE(done.first().at(0).toInt(), closeResult);
        QVERIFY2(spirit.lastError().contains(QLatin1String("24 deep")), qPrintable(spirit.lastError()));
    }
}

void TestBytecodeEncoder::refusedPieces_data()
{
    QTest::addColumn<Recording>("record");
    QTest::addColumn<int>("closeResult");
    // The variables end at 31, so 32 is the first number that is refused.
    QTest::newRow("variable 32") << Recording([](TSpirit &s) { s.SetVariable(32, 2, 1); })
                                 << int(DownloadError::BadOperation);
    QTest::newRow("output 3") << Recording([](TSpirit &s) { s.MotorsOn("3"); })
                              << int(DownloadError::BadOperation);
    QTest::newRow("power 8") << Recording([](TSpirit &s) { s.SetMotorPower("0", 2, 8); })
                             << int(DownloadError::BadOperation);
    QTest::newRow("arithmetic with a sensor")
        << Recording([](TSpirit &s) { s.AddToVariable(0, 9, 0); }) << int(DownloadError::BadOperation);
    QTest::newRow("comparison 2") << Recording([](TSpirit &s) {
        s.OpenIf(0, 0, 2, 2, 0);
        s.CloseIf();
    }) << int(DownloadError::BadOperation);
    // The innermost open block is the if, so the CloseWhile does not match it although a while is
    // open further out. A CloseLoop with no block open is ignored instead, as a row of
    // operationBytes shows.
    QTest::newRow("CloseWhile inside an if") << Recording([](TSpirit &s) {
        s.OpenWhile(0, 0, 0, 2, 1);
        s.OpenIf(0, 0, 0, 2, 1);
        s.CloseWhile();
    }) << int(DownloadError::Unmatched);
    QTest::newRow("ElseBranch twice") << Recording([](TSpirit &s) {
        s.OpenIf(0, 0, 0, 2, 1);
        s.ElseBranch();
        s.ElseBranch();
    }) << int(DownloadError::Unmatched);
}

void TestBytecodeEncoder::refusedPieces()
{
    QFETCH(Recording, record);
    QFETCH(int, closeResult);
    qint16 result = 0;
    // recordTask returns nullopt for a refused piece, and the code in result then tells which rule
    // it broke.
    QVERIFY(!recordTask(record, &result));
    QCOMPARE(int(result), closeResult);
}

void TestBytecodeEncoder::operationsOutsideAPiece()
{
    TSpirit spirit;
    // With no piece open an operation returns false and has nowhere to be recorded.
    QVERIFY(!spirit.MotorsOn("02"));
    QVERIFY(!spirit.OpenLoop(2, 4));
    QCOMPARE(int(spirit.CloseTask()), int(DownloadError::NothingOpen));
    spirit.OpenSubroutine(3);
    // CloseTask does not end a subroutine, and the failed attempt leaves it open, so the
    // CloseSubroutine below still succeeds. That also shows that an empty piece is accepted.
    QCOMPARE(int(spirit.CloseTask()), int(DownloadError::NothingOpen));
    QCOMPARE(int(spirit.CloseSubroutine()), int(DownloadError::None));
    // The first numbers past the range: tasks go from 0 to 9 and subroutines from 0 to 7.
    QVERIFY(!spirit.OpenTask(10));
    QVERIFY(!spirit.OpenSubroutine(8));
}

void TestBytecodeEncoder::disassembly()
{
    const auto piece = recordTask([](TSpirit &s) {
        s.SetVariable(7, 2, 0);
        s.OpenLoop(2, 4);
        s.CallSubroutine(0);
        s.CloseLoop();
    });
    QVERIFY(piece);
    // The first column is the decimal offset of the instruction. The distances are shown as
    // targets: 0A at offset 16 leads to 26, the end of the piece, and 8F at offset 25 goes 15 back
    // to the test at 10. The last column repeats the recorded call, so one OpenLoop appears on
    // three lines and the jump back belongs to CloseLoop.
    const QStringList expected{
        "0000  14 07 02 00 00          set      var[7], 0            SetVariable(7, 2, 0)",
        "0005  14 1F 02 04 00          set      var[31], 4           OpenLoop(2, 4)",
        "0010  85 42 00 00 00 1F 0A    chk      0 >= var[31] -> 0026  OpenLoop(2, 4)",
        "0017  34 1F 02 01 00          sub      var[31], 1           OpenLoop(2, 4)",
        "0022  17 00                   call     0                    CallSubroutine(0)",
        "0024  27 8F                   jmp      -> 0010              CloseLoop()",
    };
    QCOMPARE(velt::rcx::DisassemblePiece(*piece), expected);
}

// The encoder needs no widgets, so the main function comes without a GUI application, unlike the
// one for the dialog tests.
QTEST_GUILESS_MAIN(TestBytecodeEncoder)
#include "tst_bytecode_encoder.moc"
