// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// The virtual brick's side of the serial protocol: frames, echo, toggle bit, direct commands,
// block downloads with faults, the memory limit; and the shared command sizes and decoder.

#include "brick_fixture.h"
#include "bytecode.h"

#include <QTest>

using namespace velt::brick;
using namespace velt::brick::test;
using namespace velt::rcx;

// Drives a virtual brick through encoded frames as a sender would and checks both what comes back
// on the wire and what changed inside. Most tests build a Host, which wraps a Brick, adds the
// frame around a payload and returns the reply payload or nothing. Qt Test calls a _data method
// first and then runs its test once per row, so a Host made in the test body starts each row with
// a fresh brick. Host::send flips the toggle bit when an opcode would repeat, while sendRaw sends
// exactly the bytes given, which the tests of repeats and damage need. The last tests leave the
// link out and check the command sizes, the decoder and the disassembler directly.
class TestBrickProtocol : public QObject {
    Q_OBJECT
private slots:
    void frameVectors_data();
    void frameVectors();
    void replies_data();
    void replies();
    void outputCommands_data();
    void outputCommands();
    void messageWatchAndTimers();
    void echo_data();
    void echo();
    void damagedFramesAreDropped_data();
    void damagedFramesAreDropped();
    void toggleBitAnswersButDoesNotRepeat();
    void blockDownloadSurvivesFaults_data();
    void blockDownloadSurvivesFaults();
    void transferStatuses_data();
    void transferStatuses();
    void memoryLimit();
    void withoutFirmware();
    void switchedOff();
    void commandLengths_data();
    void commandLengths();
    void decodesWhatNqcEmits_data();
    void decodesWhatNqcEmits();
    void disassemblyLines();
};

// A frame is 55 FF 00, then each payload byte followed by its complement, then the sum of the
// payload modulo 256 and its complement. For the variable row, 14 + 00 + 02 + 0A + 00 = 20, so the
// frame ends in 20 DF.
void TestBrickProtocol::frameVectors_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("ping") << hex("10") << hex("55ff0010ef10ef");
    QTest::newRow("set variable 0 to 10") << hex("140002 0a00") << hex("55ff0014eb00ff02fd0af500ff20df");
    QTest::newRow("begin task 0, 16 bytes")
        << hex("2500000010 00") << hex("55ff0025da00ff00ff00ff10ef00ff35ca");
    QTest::newRow("transfer ok reply") << hex("ba00") << hex("55ff00ba4500ffba45");
}

// Checks both directions against the same bytes: encoding must give the frame exactly, and
// searching that frame for a payload of the known size must give the payload back.
void TestBrickProtocol::frameVectors()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    QCOMPARE(encodeFrame(payload), frame);
    const auto found = findFrame(frame, int(payload.size()));
    QVERIFY(found);
    QCOMPARE(found->payload, payload);
}

// A reply starts with the complement of the request's opcode byte, toggle bit included: 10 gives
// EF and 18 gives E7. Data follows it where the command has some.
void TestBrickProtocol::replies_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");  // empty: no reply at all
    QTest::newRow("alive") << hex("10") << hex("ef");
    // The versions are four numbers of two bytes, high byte first: 0003 0001 is ROM 3.1 and 0003
    // 0009 is firmware 3.9. Other values on the link go low byte first.
    QTest::newRow("versions: ROM 3.1, firmware 3.9") << hex("150103050 70b") << hex("ea0003000100030009");
    QTest::newRow("versions with a wrong key") << hex("1501020304 05") << QByteArray();
    // C4 22 is 0x22C4, which is 8900 mV.
    QTest::newRow("battery in mV, LE") << hex("30") << hex("cfc422");
    QTest::newRow("get value of a constant") << hex("12022a") << hex("ed2a00");
    QTest::newRow("get value of variable 3, untouched") << hex("120003") << hex("ed0000");
    QTest::newRow("set variable") << hex("1403 02 d4fe") << hex("eb");
    // The slot byte counts from zero, so 02 selects program 3.
    QTest::newRow("select program 3") << hex("9102") << hex("6e");
    QTest::newRow("play sound") << hex("5103") << hex("ae");
    QTest::newRow("transfer without a begun download: 6")
        << transferBlockPayload(0, hex("f6")) << hex("ba06");
    QTest::newRow("toggled alive is answered under its own complement") << hex("18") << hex("e7");
    QTest::newRow("set datalog size: accepted") << hex("520a00") << hex("ad00");
    // B8 01 is 0x01B8 = 440 Hz, and 32 is 50 hundredths of a second.
    QTest::newRow("play tone 440 Hz for 0.5 s") << hex("23b80132") << hex("dc");
    QTest::newRow("set transmitter range") << hex("3101") << hex("ce");
    QTest::newRow("set message is never answered") << hex("f705") << QByteArray();
    QTest::newRow("an unknown request is not answered") << hex("c0") << QByteArray();
    QTest::newRow("delete firmware with its key is answered") << hex("65010305070b") << hex("9a");
}

void TestBrickProtocol::replies()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    Host host;
    // The second argument is the payload size of the reply to look for. Rows that expect silence
    // still ask for one byte, so that an unwanted short reply would be found.
    const auto got = host.sendRaw(encodeFrame(request), int(reply.isEmpty() ? 1 : reply.size()));
    // No reply becomes an empty array here, which is how the rows write silence.
    QCOMPARE(got.value_or(QByteArray()), reply);
    if (!reply.isEmpty())
        QCOMPARE(host.heard, encodeFrame(request) + encodeFrame(reply));
}

// The operand's low bits pick the outputs (01 is A, 04 is C) and its two top bits the action. For
// 21 these are 80 on and 40 off; for E1 they are 80 forward and 40 flip, and neither bit means
// reverse.
void TestBrickProtocol::outputCommands_data()
{
    QTest::addColumn<QByteArray>("requests");  // payloads, one after the other
    QTest::addColumn<int>("mode");             // of output A
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("power");
    auto mode = [](MotorMode m) { return int(m); };
    QTest::newRow("at power on: float, forward, power 7")
        << QByteArray() << mode(MotorMode::Float) << true << 7;
    QTest::newRow("on") << hex("2181") << mode(MotorMode::On) << true << 7;
    QTest::newRow("off") << hex("2141") << mode(MotorMode::Off) << true << 7;
    QTest::newRow("both on and off bits: on") << hex("21c1") << mode(MotorMode::On) << true << 7;
    // The second command is 21 with the toggle bit set. Sent as 21 again it would pass for a
    // repeat and be answered without being executed, leaving the motor on.
    QTest::newRow("neither bit: float") << hex("2181"
                                               "2901")
                                        << mode(MotorMode::Float) << true << 7;
    QTest::newRow("reverse") << hex("e101") << mode(MotorMode::Float) << false << 7;
    QTest::newRow("flip") << hex("e141") << mode(MotorMode::Float) << false << 7;
    QTest::newRow("flip and forward bits: flip") << hex("e1c1") << mode(MotorMode::Float) << false << 7;
    // The operands are the outputs, the source of the value and the value: 01 is A, 02 a constant,
    // 03 the power.
    QTest::newRow("power 3") << hex("13010203") << mode(MotorMode::Float) << true << 3;
    QTest::newRow("power 8 is ignored") << hex("13010208") << mode(MotorMode::Float) << true << 7;
    // Variable 0 is set to 2 first; the power command then names source 00, a variable, and index
    // 00, so A gets power 2.
    QTest::newRow("power from a variable") << hex("1400020200"
                                                  "13010000")
                                           << mode(MotorMode::Float) << true << 2;
    QTest::newRow("C only leaves A") << hex("2184"
                                            "e104")
                                     << mode(MotorMode::Float) << true << 7;
}

void TestBrickProtocol::outputCommands()
{
    QFETCH(QByteArray, requests);
    QFETCH(int, mode);
    QFETCH(bool, forward);
    QFETCH(int, power);
    Host host;
    for (int at = 0; at < requests.size();) {
        // The requests of a row stand back to back without separators, so the command size table
        // splits them: 1400020200 13010000 is cut after 5 bytes and then after 4. The row with no
        // requests skips the loop and sees the state at power on.
        const int length = directCommandLength(requests.mid(at));
        // A reply is required even for the power that is out of range: the brick answers that
        // command although it ignores the value.
        QVERIFY(host.sendRaw(encodeFrame(requests.mid(at, length)), 1));
        at += length;
    }
    const Motor &a = host.brick.robot().motors()[0];
    QCOMPARE(int(a.mode), mode);
    QCOMPARE(a.forward, forward);
    QCOMPARE(a.power, power);
}

// Reads the message, watch and timer back with get value while simulated time is moved by hand, so
// the expected numbers are exact and the test does not wait in real time.
void TestBrickProtocol::messageWatchAndTimers()
{
    Host host;
    // The reply data of a get value (the first byte differs when the toggle bit was flipped).
    auto value = [&](int source, int argument) {
        return host.send(bytes({cmd::GetValue, source, argument})).value_or(QByteArray()).mid(1);
    };
    QVERIFY(!host.send(hex("f705")));
    // The message command gets no reply, so reading the message back is the only sign here that it
    // arrived.
    QCOMPARE(value(src::Message, 0), bytes({5, 0}));
    host.send(hex("220a1e"));  // 10:30
    // The watch counts minutes: 10 * 60 + 30 = 630, sent low byte first as 76 02.
    QCOMPARE(value(src::Watch, 0), bytes({630, 630 >> 8}));
    host.brick.advance(60000);
    QCOMPARE(value(src::Watch, 0), bytes({631, 631 >> 8}));
    QCOMPARE(value(src::Timer, 1), bytes({600, 600 >> 8}));  // tenths of a second
    host.send(hex("a101"));
    host.brick.advance(250);
    // 250 ms after the timer was cleared are 2.5 tenths, and the timer reads 2: a tenth counts
    // only once it is complete.
    QCOMPARE(value(src::Timer, 1), bytes({2, 0}));
}

// The two settings are independent: echo decides whether the sender hears its own bytes, answers
// whether a reply follows. The four rows cover their combinations.
void TestBrickProtocol::echo_data()
{
    QTest::addColumn<bool>("echo");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QByteArray>("heard");
    const QByteArray ping = hex("55ff0010ef10ef");
    const QByteArray pong = hex("55ff00ef10ef10");
    QTest::newRow("serial tower: echo, then reply") << true << true << ping + pong;
    QTest::newRow("USB tower: reply only") << false << true << pong;
    QTest::newRow("no brick: the echo only") << true << false << ping;
    QTest::newRow("USB tower, no brick: silence") << false << false << QByteArray();
}

void TestBrickProtocol::echo()
{
    QFETCH(bool, echo);
    QFETCH(bool, answers);
    QFETCH(QByteArray, heard);
    BrickSettings settings;
    settings.echo = echo;
    settings.answers = answers;
    Host host(settings);
    host.send(hex("10"));
    QCOMPARE(host.heard, heard);
}

void TestBrickProtocol::damagedFramesAreDropped_data()
{
    QTest::addColumn<QByteArray>("damaged");
    const QByteArray good = encodeFrame(hex("140502 0700"));
    QByteArray badComplement = good;
    // Index 6 is the complement of the second payload byte: three header bytes, 14 EB, then 05 at
    // index 5 and its complement FA.
    badComplement[6] = char(0x00);
    QByteArray badSum = good;
    // The sum goes up by one and its complement is made anew, so every byte pair still matches and
    // only the comparison with the payload can reject the frame.
    badSum[good.size() - 2] = char(good[good.size() - 2] + 1);
    badSum[good.size() - 1] = char(~badSum[good.size() - 2]);
    QTest::newRow("a complement does not match") << badComplement;
    QTest::newRow("checksum wrong (with its complement)") << badSum;
    // Nine bytes are the header and three of the five payload bytes with their complements; the
    // rest and the checksum never come.
    QTest::newRow("cut short") << good.left(9);
    QTest::newRow("header lost") << good.mid(3);
    // A stray FF and a block opcode look like the start of a quad-speed block, and the header
    // after it lacks its frame.
    QTest::newRow("noise FF 4D 55 FF 00") << hex("ff4d55ff00");
    // The pairs read 45 01 00 C8 00, a block that announces 200 bytes and so a payload of 206. A
    // receiver that trusted this length would take the next good frame as block data.
    QTest::newRow("a header whose frame takes the next one in") << hex("55ff00 45ba 01fe 00ff c837 00ff aa");
    // The block announces 16 bytes of data and only two follow.
    QTest::newRow("a quad-speed block cut short") << hex("ff 450100 1000 0102");
}

void TestBrickProtocol::damagedFramesAreDropped()
{
    QFETCH(QByteArray, damaged);
    Host host;
    QVERIFY(!host.sendRaw(damaged, 1));
    // The damaged frames are made from a command that sets variable 5 to 7, so a variable still at
    // 0 shows that it was not executed.
    QCOMPARE(host.brick.firmware().variable(5), 0);
    // The next good frame is heard and executed despite the rubbish before it.
    QCOMPARE(host.send(hex("140502 0900")).value_or(QByteArray()), hex("eb"));
    // This also shows that a dropped frame leaves no trace in the repeat check. Had the brick
    // remembered opcode 14 from it, the good frame with 14 would be answered but variable 5 would
    // stay 0.
    QCOMPARE(host.brick.firmware().variable(5), 9);
}

// The brick compares the opcode byte of a command with the one before it. An equal byte means that
// the sender missed the reply, so the reply is given again without a second execution; a sender
// with a new command of the same kind must flip bit 08.
void TestBrickProtocol::toggleBitAnswersButDoesNotRepeat()
{
    Host host;
    QVERIFY(host.sendRaw(encodeFrame(hex("140002 0500")), 1));
    QCOMPARE(host.brick.firmware().variable(0), 5);
    // Same opcode byte again: answered, not executed.
    QCOMPARE(host.sendRaw(encodeFrame(hex("140002 0700")), 1).value_or(QByteArray()), hex("eb"));
    QCOMPARE(host.brick.firmware().variable(0), 5);
    // Its twin with the toggle bit: a new command.
    QCOMPARE(host.sendRaw(encodeFrame(hex("1c0002 0700")), 1).value_or(QByteArray()), hex("e3"));
    QCOMPARE(host.brick.firmware().variable(0), 7);
    // On/off twice as a sender sends it: 21 81 then 29 81, both executed.
    host.send(hex("2181"));
    QCOMPARE(host.lastFrame, encodeFrame(hex("2181")));
    host.send(hex("2141"));
    QCOMPARE(host.lastFrame, encodeFrame(hex("2941")));
    // The motor is off only if the second command was executed, which the flipped bit made
    // possible.
    QCOMPARE(host.brick.robot().motors()[0].mode, MotorMode::Off);
}

void TestBrickProtocol::blockDownloadSurvivesFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("block lost on the way") << "lost";
    QTest::newRow("block corrupted on the way") << "corrupted";
    QTest::newRow("reply to the block lost") << "reply lost";
}

// Downloads a piece in three blocks and disturbs the middle one. Whatever the fault, sending the
// same frame again must bring the normal reply, and the stored piece must hold that block exactly
// once.
void TestBrickProtocol::blockDownloadSurvivesFaults()
{
    QFETCH(QString, fault);
    QByteArray code;
    for (int i = 0; i < 9; ++i)
        code += hex("2400020100");  // 45 bytes: blocks 1, 2 and a last block 0
    Host host;
    // The request carries the length low byte first, here 2D 00 for 45 bytes. The reply is the
    // complement DA and status 0.
    QCOMPARE(host.send(hex("25000000") + char(code.size()) + hex("00")).value_or(QByteArray()), hex("da00"));
    QCOMPARE(host.send(transferBlockPayload(1, code.mid(0, 20))).value_or(QByteArray()), hex("ba00"));

    // Blocks count up from 1 and the last one has number 0, so the 45 bytes go as 20, 20 and 5.
    const QByteArray second = transferBlockPayload(2, code.mid(20, 20));
    QByteArray frame = encodeFrame(QByteArray(1, char(0x4D)) + second.mid(1));  // toggled: repeats 45
    if (fault == "lost") {
        // Nothing arrives; the sender times out and sends the same bytes again.
    } else if (fault == "corrupted") {
        QByteArray damaged = frame;
        // Index 20 is the complement of the ninth payload byte, which lies in the block's data.
        // With one bit changed the pair no longer matches and the brick drops the whole frame.
        damaged[20] = char(damaged[20] ^ 0x10);
        QVERIFY(!host.sendRaw(damaged, 2));
    } else {
        QVERIFY(host.sendRaw(frame, 2));  // executed; the reply is lost
    }
    // After a lost or corrupted block this frame is the first to arrive whole and is executed.
    // After a lost reply it is a repeat: the brick answers B2 00 again without storing the block
    // twice.
    QCOMPARE(host.sendRaw(frame, 2).value_or(QByteArray()), hex("b200"));
    // The frame went out through sendRaw, so Host has to be told of it. Otherwise send would still
    // see block 1 with opcode 45 as the last command, pick 4D for the last block, and the brick
    // would take that for a repeat.
    host.lastFrame = frame;
    QCOMPARE(host.send(transferBlockPayload(0, code.mid(40))).value_or(QByteArray()), hex("ba00"));
    QCOMPARE(host.brick.firmware().piece(0, PieceKind::Task, 0).value_or(QByteArray()), code);
}

// Each block answers a download begun for subroutine 3 with 5 bytes. Status 3 covers both a wrong
// sum and too little data, while a block out of sequence gets no reply at all.
void TestBrickProtocol::transferStatuses_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("reply");
    const QByteArray data = hex("1400020500");
    QByteArray badSum = transferBlockPayload(0, data);
    // The block's own sum is its last byte. The frame is built around the changed payload later,
    // so its checksum is right and the block sum alone is wrong.
    badSum[badSum.size() - 1] = char(badSum[badSum.size() - 1] + 1);
    QTest::newRow("whole piece in block 0") << transferBlockPayload(0, data) << hex("ba00");
    QTest::newRow("bad block sum: 3") << badSum << hex("ba03");
    QTest::newRow("block 0 short of the announced length: 3")
        << transferBlockPayload(0, data.left(3)) << hex("ba03");
    QTest::newRow("sequence out of order: no reply") << transferBlockPayload(2, data) << QByteArray();
}

void TestBrickProtocol::transferStatuses()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, reply);
    Host host;
    QCOMPARE(host.send(hex("3500030005 00")).value_or(QByteArray()), hex("ca00"));
    QCOMPARE(host.send(block).value_or(QByteArray()), reply);
    // The piece exists only after status 0; a refused or ignored block leaves nothing behind.
    QCOMPARE(host.brick.firmware().piece(0, PieceKind::Subroutine, 3).has_value(), reply == hex("ba00"));
}

// One memory serves all the slots. The steps build on each other: two tasks fill it to the last
// byte, and the refusals and the replacement that follow need it full.
void TestBrickProtocol::memoryLimit()
{
    Host host;
    const QByteArray big(4000, char(0x50));
    QCOMPARE(downloadTask(host, 0, big), std::optional<std::uint8_t>(status::Ok));
    // The second task takes exactly the rest, 6144 - 4000 = 2144 bytes, so a total equal to the
    // limit must still be accepted.
    QCOMPARE(downloadTask(host, 1, QByteArray(ProgramMemoryBytes - 4000, char(0x50))),
             std::optional<std::uint8_t>(status::Ok));
    QCOMPARE(host.brick.firmware().memoryUsed(), ProgramMemoryBytes);
    // Full: one more byte anywhere is refused, in any slot, and what is stored stays.
    QCOMPARE(downloadSubroutine(host, 0, hex("f6")), std::optional<std::uint8_t>(status::NoMemory));
    host.send(hex("9104"));
    QCOMPARE(downloadTask(host, 0, hex("50")), std::optional<std::uint8_t>(status::NoMemory));
    host.send(hex("9100"));
    QCOMPARE(host.brick.firmware().piece(0, PieceKind::Task, 0).value_or(QByteArray()), big);
    // Replacing a piece gives its own memory back first.
    QCOMPARE(downloadTask(host, 0, QByteArray(4000, char(0xF6))), std::optional<std::uint8_t>(status::Ok));
    // The new piece fits only because the old one no longer counts: 2144 + 4000 = 6144, whereas
    // with both it would be 10144.
    QCOMPARE(host.brick.firmware().piece(0, PieceKind::Task, 0).value_or(QByteArray()),
             QByteArray(4000, char(0xF6)));
    // Bad numbers: 2.
    QCOMPARE(downloadTask(host, TasksPerSlot, hex("50")), std::optional<std::uint8_t>(status::BadIndex));
    // Numbers count from zero, so the count itself is the first bad one. The memory is full here
    // and the answer is still the bad number, not the lack of room.
    QCOMPARE(downloadSubroutine(host, SubroutinesPerSlot, hex("f6")),
             std::optional<std::uint8_t>(status::BadIndex));
    // Deleting frees memory too.
    host.send(hex("40"));
    // Both stored tasks were in the selected slot 0, so deleting them empties the memory; the
    // refused downloads must not have left any bytes counted.
    QCOMPARE(host.brick.firmware().memoryUsed(), 0);
}

// Without firmware the brick still answers alive and versions, with 0.0 for the firmware.
// Downloads and variable commands get no reply and change nothing.
void TestBrickProtocol::withoutFirmware()
{
    BrickSettings settings;
    settings.firmwareLoaded = false;
    Host host(settings);
    QCOMPARE(host.send(hex("10")).value_or(QByteArray()), hex("ef"));
    QCOMPARE(host.send(hex("1501030507 0b")).value_or(QByteArray()), hex("ea0003000100000000"));
    QVERIFY(!host.send(hex("2500000001 00")));
    QVERIFY(!host.send(hex("140002 0100")));
    QCOMPARE(host.brick.firmware().variable(0), 0);
}

// Switched off, the brick neither answers nor runs a program, but keeps its variables and pieces
// for when it is switched on again.
void TestBrickProtocol::switchedOff()
{
    Host host;
    QCOMPARE(downloadTask(host, 0, hex("1400020300")), status::Ok);
    host.send(hex("140502 0700"));
    host.brick.switchOff();
    // Host::heard holds the bytes of the latest send only, so the next check sees this ping's echo
    // without the download before it.
    QVERIFY(!host.send(hex("10")));
    QCOMPARE(host.heard, encodeFrame(hex("10")));  // the tower still echoes
    host.brick.pressRun();
    // The run button must do nothing while the brick is off, although a program is stored in the
    // selected slot.
    QVERIFY(!host.brick.firmware().isRunning());
    host.brick.switchOn();
    QCOMPARE(host.send(hex("120005")).value_or(QByteArray()), hex("ed0700"));  // variables stay
    host.brick.pressRun();                                                     // and programs
    QVERIFY(runUntilEnd(host.brick));
    // Only the stored program sets variable 0, so 3 proves that the task outlived the switch and
    // ran.
    QCOMPARE(host.brick.firmware().variable(0), 3);
}

// A length counts the whole payload with its opcode; replyData counts what follows the complement
// byte in the reply. A length of 0 means that more bytes are needed to tell, -1 that the opcode is
// no direct command.
void TestBrickProtocol::commandLengths_data()
{
    QTest::addColumn<QByteArray>("payloadStart");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("replyData");
    QTest::newRow("alive") << hex("10") << 1 << 0;
    QTest::newRow("toggled get value") << hex("1a") << 3 << 2;
    QTest::newRow("set variable") << hex("14") << 5 << 0;
    QTest::newRow("versions") << hex("15") << 6 << 8;
    QTest::newRow("battery") << hex("30") << 1 << 2;
    QTest::newRow("begin subroutine download") << hex("35") << 6 << 1;
    QTest::newRow("transfer block, length not yet known") << hex("450100") << 0 << 1;
    // The length field 14 00 gives 20 bytes of data; with the opcode, block number and length
    // field (5 bytes) and the sum (1 byte) that makes 26.
    QTest::newRow("transfer block of 20 bytes") << hex("4501001400") << 26 << 1;
    QTest::newRow("toggled transfer block of 300 bytes") << hex("4d00002c01") << 306 << 1;
    QTest::newRow("not a direct command") << hex("f6") << -1 << -1;
}

void TestBrickProtocol::commandLengths()
{
    QFETCH(QByteArray, payloadStart);
    QFETCH(int, length);
    QFETCH(int, replyData);
    QCOMPARE(directCommandLength(payloadStart), length);
    // The cast matters where char is signed: the byte F6 would otherwise be a negative number.
    QCOMPARE(replyDataLength(static_cast<std::uint8_t>(payloadStart[0])), replyData);
}

// Targets are absolute and count from the address of the jump field, not from the start or end of
// the instruction. The jump at 21 has its field at 22, so 8 back is 14; the compare at 38 has its
// field at 44, so 8 forward is 52.
void TestBrickProtocol::decodesWhatNqcEmits_data()
{
    // Instructions as Debian's nqc compiled them, at the offsets of its listing, with the
    // destinations that its code relies on.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<int>("target");
    // In a near jump the top bit means backwards and the other seven are the distance: 88 is 8
    // back, FE is 126 back.
    QTest::newRow("near jump back (repeat)") << 21 << hex("2788") << "jmp" << 14;
    QTest::newRow("near jump forward (while)") << 23 << hex("2706") << "jmp" << 30;
    QTest::newRow("near jump back 126") << 687 << hex("27fe") << "jmp" << 562;
    // A far jump keeps sign and low seven bits in the first byte and counts 128s in the second: 18
    // 01 is 24 + 128 = 152 forward, B0 02 is 48 + 256 = 304 back.
    QTest::newRow("far jump forward 152") << 6 << hex("721801") << "jmpl" << 159;
    QTest::newRow("far jump back 128") << 559 << hex("728001") << "jmpl" << 432;
    QTest::newRow("far jump back 304") << 312 << hex("72b002") << "jmpl" << 9;
    QTest::newRow("compare near, 8 forward (if)") << 38 << hex("85820014000008") << "chk" << 52;
    // Near compares and loop steps have no sign bit: 9F is 159 forward, not 31 back.
    QTest::newRow("compare near, 159 forward, unsigned") << 467 << hex("8542000000019f") << "chk" << 632;
    // Far compares hold a signed 16-bit distance, low byte first: F5 FF is -11, and 36 - 11 = 25.
    QTest::newRow("compare far back (do-while)") << 30 << hex("954200130000f5ff") << "chkl" << 25;
    QTest::newRow("compare far to itself (until)") << 86 << hex("954209 1d0000faff") << "chkl" << 86;
    QTest::newRow("compare far forward 284") << 167 << hex("9582001400001c01") << "chkl" << 457;
    QTest::newRow("loop step near, 154 forward, unsigned") << 9 << hex("379a") << "loopc" << 164;
    QTest::newRow("loop step far, 305 forward") << 9 << hex("923101") << "loopcl" << 315;
    QTest::newRow("set variable, no target") << 6 << hex("1400020000") << "set" << -1;
}

void TestBrickProtocol::decodesWhatNqcEmits()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mnemonic);
    QFETCH(int, target);
    // Filler bytes put the instruction at the offset it had in its listing, since the expected
    // target depends on that address.
    const QByteArray code = QByteArray(offset, char(0x50)) + bytes;
    const auto in = decodeInstruction(code, offset);
    QVERIFY(in);
    QCOMPARE(QString::fromLatin1(in->info->mnemonic), mnemonic);
    QCOMPARE(in->length(), int(bytes.size()));
    QCOMPARE(in->target, target);
    QVERIFY(!decodeInstruction(code.left(code.size() - 1), offset));  // cut off by the end
}

// The offsets on the left are decimal while the bytes are hexadecimal. A byte that starts no known
// instruction, such as the final FF, gets a db line of its own.
void TestBrickProtocol::disassemblyLines()
{
    const QStringList lines = disassemble(hex("85820014000008"
                                              "1401020100"
                                              "13050203"
                                              "21 85"
                                              "e141"
                                              "43000800"
                                              "ff"));
    const QStringList expected = {
        "0000  85 82 00 14 00 00 08    chk      20 != var[0] -> 0014",
        "0007  14 01 02 01 00          set      var[1], 1",
        "0012  13 05 02 03             power    AC, 3",
        "0016  21 85                   out      AC, on",
        "0018  E1 41                   dir      A, flip",
        "0020  43 00 08 00             wait     var[8]",
        "0024  FF                      db",
    };
    QCOMPARE(lines, expected);
}

QTEST_GUILESS_MAIN(TestBrickProtocol)
#include "tst_brick_protocol.moc"
