// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick.h"

#include "commands.h"
#include "firmware_protocol.h"
#include "frame.h"
#include "rcx_protocol.h"

#include <algorithm>

namespace velt::brick {

using namespace velt::rcx;

namespace {
// Points along a curve, ms apart; straight runs and turns on the spot need only their ends.
constexpr int CurvePointInterval = 100;

// The cast to unsigned keeps bytes from 0x80 up positive where char is signed, so that word() can
// combine them without sign bits spilling over. The index must lie inside the array.
std::uint8_t byteAt(const QByteArray &bytes, int at)
{
    return static_cast<std::uint8_t>(bytes[at]);
}
// Low byte first: 34 12 reads as 0x1234. The result is 0..65535; a caller that wants a signed
// value casts it to 16 bits itself.
int word(const QByteArray &bytes, int at)
{
    return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8;
}

QByteArray le16(int value)
{
    // Starting from a one-byte array makes + append; two chars would be added as numbers. A
    // negative value comes out in two's complement: -2 becomes FE FF.
    return QByteArray(1, char(value & 0xFF)) + char(value >> 8 & 0xFF);
}
// The opposite byte order to le16. Versions and memory map words go out this way, while the
// battery voltage and evaluated values use le16.
QByteArray be16(int value)
{
    return QByteArray(1, char(value >> 8 & 0xFF)) + char(value & 0xFF);
}

// Compares everything after the opcode, so a request with too few or too many key bytes fails as
// well.
bool carriesKey(const QByteArray &request, const void *key)
{
    return request.mid(1) == QByteArray(static_cast<const char *>(key), FirmwareKeyBytes);
}

}  // namespace

// The firmware keeps references to the robot, the trace and the clock and already uses them in its
// own constructor, so those three members must stay declared before it. The settings' seed feeds
// both the firmware and the faults, which makes a run repeatable.
Brick::Brick(const BrickSettings &settings)
    : settings_(settings)
    , firmwareLoaded_(settings.firmwareLoaded)
    , robot_(robots::OnBattery(settings.robot, settings.batteryMillivolts))
    , firmware_(robot_, trace_, now_, settings.seed)
    , faults_(settings.seed)
{
    firmware_.instructionsPerTick = settings.instructionsPerTick;
    // The path needs its starting point before the first tick, as later points mark only the ends
    // of stretches and steps along curves.
    trace_.addPathPoint(now_, robot_.pose(), robot_.penDown());
}

// Time moves first, then the robot, then the firmware, so the instructions of a millisecond see
// the clock and the rotation count as they stand after that millisecond's movement.
void Brick::tick()
{
    ++now_;
    const bool drew = robot_.penDown();
    robot_.advance(1);
    // The path parts where the pen went up or down, also while driving: the way here was drawn
    // as the pen stood before.
    if (robot_.penDown() != drew || (robot_.isCurving() && now_ % CurvePointInterval == 0))
        trace_.addPathPoint(now_, robot_.pose(), drew);
    // The clock and the robot go on while the brick is off; only the program stands still.
    if (on_)
        firmware_.tick();
}

// Goes through single ticks so that no pen change, curve point or instruction is skipped. Zero or
// a negative number does nothing.
void Brick::advance(qint64 milliseconds)
{
    for (qint64 i = 0; i < milliseconds; ++i)
        tick();
}

void Brick::pressRun()
{
    if (!on_)
        return;
    if (firmware_.isRunning())
        stop();
    else
        firmware_.run();
}

// Selecting a slot stops whatever runs, so the program starts afresh. A slot out of range leaves
// the selection as it was, and task 0 of that slot is started.
void Brick::run(int slot)
{
    if (!on_)
        return;
    firmware_.selectProgram(slot);
    firmware_.run();
}

// Going through setOutputs puts the stop into the trace with a path point. Power and direction
// keep their values; only the mode changes.
void Brick::stopOutputs()
{
    // Stopping a program leaves the motors as the program set them on a real brick; the virtual
    // robot stops too, so that a stopped brick does not drive off the floor.
    firmware_.setOutputs(output::A | output::B | output::C | output::Off);
}

// Stopping comes first so that the trace shows the tasks and motors stopping before the brick goes
// off. A second call adds no event.
void Brick::switchOff()
{
    if (!on_)
        return;
    stop();
    on_ = false;
    trace_.addEvent(now_, TraceEvent::Kind::Program, QStringLiteral("brick switched off"));
}

// The firmware's reset leaves the program slots, the variables and the selected slot alone, so
// they outlast the time switched off, as does the choice between ROM and firmware.
void Brick::switchOn()
{
    if (on_)
        return;
    on_ = true;
    firmware_.reset();
    // Half a frame heard before must not join new bytes, and the first request must be executed
    // even if its opcode byte equals the last one answered before.
    receiver_.clear();
    lastOpcode_.reset();
    lastReply_.reset();
    trace_.addEvent(now_, TraceEvent::Kind::Program, QStringLiteral("brick switched on"));
}

// Serves both directions from one random sequence. The result may be shorter than the input, or
// empty when every byte is lost.
QByteArray Brick::applyFaults(const QByteArray &bytes)
{
    if (settings_.lossRate <= 0 && settings_.corruptRate <= 0)
        return bytes;
    QByteArray out;
    for (char b : bytes) {
        // A lost byte uses up one random number and a surviving one at least two, so reordering
        // these tests changes which faults a given seed produces.
        if (faults_.generateDouble() < settings_.lossRate)
            continue;
        // Flips one of bits 0 to 7: with bit 3 chosen, 0x41 becomes 0x49.
        if (faults_.generateDouble() < settings_.corruptRate)
            b = char(b ^ (1 << faults_.bounded(8)));
        out.append(b);
    }
    return out;
}

// The echo goes out before any reply and without faults, even while the brick is off. Faults are
// applied before the frames are cut, so a damaged byte can spoil a frame or the request in it.
void Brick::receive(const QByteArray &bytes)
{
    if (settings_.echo && send_)
        send_(bytes);
    if (!on_ || !settings_.answers)
        return;
    for (const Request &request : receiver_.feed(applyFaults(bytes)))
        handle(request);
}

// Repeats are told by the whole opcode byte, toggle bit included, and not by the rest of the
// payload. A host must therefore flip the toggle bit between two requests with the same opcode, or
// the second gets the first one's reply and is not executed.
void Brick::handle(const Request &request)
{
    const auto opcode = byteAt(request.payload, 0);
    std::optional<QByteArray> reply;
    // An empty lastOpcode_ equals no byte, so the first request is executed. A repeat of a request
    // that got no answer stays unanswered too.
    if (lastOpcode_ == opcode) {
        reply = lastReply_;
    } else {
        reply = execute(request.payload);
        lastOpcode_ = opcode;
        lastReply_ = reply;
    }
    if (reply && send_) {
        // The stored reply is the undamaged one and faults are drawn anew for each sending, so a
        // host that lost a reply can get it by repeating the request.
        const QByteArray out = applyFaults(request.quadSpeed ? encodeQuadReply(*reply) : encodeFrame(*reply));
        if (!out.isEmpty())
            send_(out);
    }
}

void Brick::deleteFirmware()
{
    // Program memory goes with the firmware.
    stop();
    // deleteAll works on the selected slot only, so each slot is selected in turn; afterwards slot
    // 0 is the selected one.
    for (int slot = 0; slot < ProgramSlots; ++slot) {
        firmware_.selectProgram(slot);
        firmware_.deleteAll(PieceKind::Task);
        firmware_.deleteAll(PieceKind::Subroutine);
    }
    firmware_.selectProgram(0);
    firmwareLoaded_ = false;
    trace_.addEvent(now_, TraceEvent::Kind::Download, QStringLiteral("firmware deleted"));
}

// The key is tested first, so a wrong key never reaches the loader. On refusal the host hears
// nothing and the brick stays with its ROM.
std::optional<QByteArray> Brick::unlockFirmware(const QByteArray &request)
{
    const int bytes = loader_.bytesReceived();
    if (!carriesKey(request, UnlockKey) || !loader_.unlock()) {
        trace_.addEvent(
            now_, TraceEvent::Kind::Fault,
            QStringLiteral("firmware refused: checksum or recognition text wrong (%1 bytes)").arg(bytes));
        return std::nullopt;
    }
    firmwareLoaded_ = true;
    firmware_.reset();
    trace_.addEvent(
        now_, TraceEvent::Kind::Download,
        QStringLiteral("firmware %1.%2 started (%3 bytes)").arg(FirmwareMajor).arg(FirmwareMinor).arg(bytes));
    return QByteArray(1, char(~byteAt(request, 0))) + QByteArray(UnlockReply, UnlockReplyBytes);
}

// Called by execute once the request's length has been checked, so the fixed offsets read here
// exist.
std::optional<QByteArray> Brick::executeWithoutFirmware(const QByteArray &request)
{
    const auto opcode = byteAt(request, 0);
    // A reply opens with the complement of the opcode byte as it came, toggle bit included: 0x18
    // is answered with 0xE7.
    QByteArray reply(1, char(~opcode));
    switch (withoutToggle(opcode)) {
    case cmd::Alive:
        return reply;
    case cmd::Versions:
        return reply + be16(RomMajor) + be16(RomMinor) + be16(0) + be16(0);
    case cmd::Battery:
        return reply + le16(settings_.batteryMillivolts);
    case cmd::BeginFirmwareDownload:
        trace_.addEvent(now_, TraceEvent::Kind::Download, QStringLiteral("firmware download begun"));
        return reply + char(loader_.begin(word(request, 1), std::uint16_t(word(request, 3))));
    case cmd::TransferBlock: {
        // The length word at offset 3 places the checksum byte: it follows the header and that
        // many data bytes.
        const int length = word(request, 3);
        const auto status = loader_.block(word(request, 1), request.mid(TransferBlockHeaderBytes, length),
                                          byteAt(request, TransferBlockHeaderBytes + length));
        if (status == status::FirmwareChecksumBad)
            trace_.addEvent(now_, TraceEvent::Kind::Fault, QStringLiteral("firmware checksum wrong"));
        if (!status)
            return std::nullopt;
        return reply + char(*status);
    }
    case cmd::UnlockFirmware:
        return unlockFirmware(request);
    default:
        return std::nullopt;  // the ROM alone knows no programs, motors or variables
    }
}

// Each word is a piece's start address, so a piece's size is the difference to the next word. An
// empty piece takes no room: if the first is missing, the first two words are both 0xCC00; if it
// holds 20 bytes, the second is 0xCC14.
QByteArray Brick::memoryMap() const
{
    QByteArray words;
    int address = ProgramMemoryStart;
    const auto place = [&](const std::optional<QByteArray> &piece) {
        words += be16(address);
        address += piece ? int(piece->size()) : 0;
    };
    for (int slot = 0; slot < ProgramSlots; ++slot)
        for (const auto &piece : firmware_.programSlot(slot).subroutines)
            place(piece);
    for (int slot = 0; slot < ProgramSlots; ++slot)
        for (const auto &piece : firmware_.programSlot(slot).tasks)
            place(piece);
    // No datalog: it starts and ends at the first free address.
    return words + be16(address) + be16(address) + be16(address)
         + be16(ProgramMemoryStart + ProgramMemoryBytes - 1);
}

// Also called directly by RestoreMemory, and it looks neither at the toggle bit nor at whether the
// brick is on; receive and handle do that. The request must hold at least its opcode byte.
std::optional<QByteArray> Brick::execute(const QByteArray &request)
{
    const auto opcode = byteAt(request, 0);
    // This check comes before any other access because the cases below read their arguments at
    // fixed offsets without testing the size.
    if (directCommandLength(request) != request.size()) {
        trace_.addEvent(now_, TraceEvent::Kind::Command,
                        QStringLiteral("unknown request %1").arg(QString::fromLatin1(request.toHex(' '))));
        return std::nullopt;
    }
    if (withoutToggle(opcode) == cmd::Versions
        && request.mid(1) != QByteArray(reinterpret_cast<const char *>(VersionsKey), 5))
        return std::nullopt;
    // With or without firmware; a wrong key is not answered.
    if (withoutToggle(opcode) == cmd::DeleteFirmware && carriesKey(request, VersionsKey)) {
        deleteFirmware();
        return QByteArray(1, char(~opcode));
    }
    if (!firmwareLoaded_)
        return executeWithoutFirmware(request);

    QByteArray reply(1, char(~opcode));
    switch (withoutToggle(opcode)) {
    case cmd::Alive:
        return reply;
    case cmd::Versions:
        return reply + be16(RomMajor) + be16(RomMinor) + be16(FirmwareMajor) + be16(FirmwareMinor);
    case cmd::Battery:
        return reply + le16(settings_.batteryMillivolts);
    case cmd::MemoryMap:
        return reply + memoryMap();
    case cmd::GetValue:
        return reply + le16(firmware_.evaluate({byteAt(request, 1), byteAt(request, 2)}));
    case cmd::SetVariable:
        // The cast gives a constant its sign: FE FF is read as 65534 and becomes -2. The operand
        // is evaluated before the variable is written, so a variable may be its own source.
        firmware_.setVariable(
            byteAt(request, 1),
            firmware_.evaluate({byteAt(request, 2), static_cast<std::int16_t>(word(request, 3))}));
        return reply;
    case cmd::MotorPower:
        firmware_.setPower(byteAt(request, 1), firmware_.evaluate({byteAt(request, 2), byteAt(request, 3)}));
        return reply;
    case cmd::OnOff:
        firmware_.setOutputs(byteAt(request, 1));
        return reply;
    case cmd::Direction:
        firmware_.setDirection(byteAt(request, 1));
        return reply;
    case cmd::SelectProgram:
        firmware_.selectProgram(byteAt(request, 1));
        return reply;
    case cmd::StopAllTasks:
        // Stops the tasks only; unlike Brick::stop, it leaves the motors as they are.
        firmware_.stopAll();
        return reply;
    case cmd::StartTask:
        firmware_.startTask(byteAt(request, 1));
        return reply;
    case cmd::StopTask:
        firmware_.stopTask(byteAt(request, 1));
        return reply;
    case cmd::PlaySound:
        firmware_.playSound(byteAt(request, 1));
        return reply;
    case cmd::BeginTaskDownload:
    case cmd::BeginSubroutineDownload: {
        const PieceKind kind =
            withoutToggle(opcode) == cmd::BeginTaskDownload ? PieceKind::Task : PieceKind::Subroutine;
        // A refused download is answered as well; the status byte tells the host whether to go on.
        return reply + char(firmware_.beginDownload(kind, byteAt(request, 2), word(request, 4)));
    }
    case cmd::TransferBlock: {
        const int length = word(request, 3);
        const auto status =
            firmware_.transferBlock(word(request, 1), request.mid(TransferBlockHeaderBytes, length),
                                    byteAt(request, TransferBlockHeaderBytes + length));
        if (!status)
            return std::nullopt;
        return reply + char(*status);
    }
    case cmd::DeleteAllTasks:
        firmware_.deleteAll(PieceKind::Task);
        return reply;
    case cmd::DeleteAllSubroutines:
        firmware_.deleteAll(PieceKind::Subroutine);
        return reply;
    case cmd::DeleteTask:
        firmware_.deletePiece(PieceKind::Task, byteAt(request, 1));
        return reply;
    case cmd::DeleteSubroutine:
        firmware_.deletePiece(PieceKind::Subroutine, byteAt(request, 1));
        return reply;
    case cmd::SetTime:
        firmware_.setWatch(byteAt(request, 1), byteAt(request, 2));
        return reply;
    case cmd::PlayTone:
        firmware_.playTone(word(request, 1), byteAt(request, 3));
        return reply;
    case cmd::ClearTimer:
        firmware_.clearTimer(byteAt(request, 1));
        return reply;
    case cmd::SetDatalogSize:
        return reply + char(status::Ok);  // accepted; the virtual brick keeps no datalog
    case cmd::SetTransmitterRange:
    case cmd::SetDisplay:
    case cmd::SetPowerDownDelay:
        return reply;  // the range, the display and the power-down delay are not modelled
    case cmd::SetMessage:
        firmware_.setMessage(byteAt(request, 1));
        return std::nullopt;  // the one request that is never answered
    // Firmware download and unlock requests end up here too: with firmware loaded they get no
    // answer until it has been deleted.
    default:
        return std::nullopt;
    }
}

}  // namespace velt::brick
