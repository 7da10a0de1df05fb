// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "SPIRIT.h"

#include "download_error.h"
#include "firmware_protocol.h"
#include "port_map.h"
#include "rcx_protocol.h"
#include "serial_link.h"
#include "transfer_queue.h"

#include <utility>

namespace velt::rcx {

namespace {

QString argumentText(int value)
{
    return QString::number(value);
}

// The quotes tell an output list from a number: "02" would otherwise read like one.
QString argumentText(const QString &outputs)
{
    return QLatin1Char('"') + outputs + QLatin1Char('"');
}

// "SetVariable(0, 2, 10)", "MotorsOn("02")": the operation as the program issued it.
template <class... Arguments>
QString callText(const char *name, const Arguments &...arguments)
{
    // The braces keep the arguments in their order, and with none the list is empty, which gives
    // "CloseTask()".
    QStringList texts{argumentText(arguments)...};
    return QLatin1String(name) + QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace

// The queue does the transfers, and its signals are this object's only news of them. Progress is
// passed straight on; the end of a piece or of a firmware download first updates the last error
// and the shown state.
TSpirit::TSpirit(QObject *parent)
    : QObject(parent)
    , queue_(std::make_unique<TransferQueue>())
{
    connect(queue_.get(), &TransferQueue::pieceDone, this, &TSpirit::onPieceDone);
    connect(queue_.get(), &TransferQueue::progress, this, &TSpirit::transferProgress);
    connect(queue_.get(), &TransferQueue::pendingChanged, this, &TSpirit::updateState);
    connect(queue_.get(), &TransferQueue::firmwareDone, this, [this](const FirmwareOutcome &outcome) {
        // Set before updateState(), which works the state out from it. The signal comes last, so
        // its handlers find error and state already up to date.
        lastTransferFailed_ = !outcome.done();
        if (lastTransferFailed_)
            refuse(outcome.text());
        updateState();
        emit firmwareDone(outcome);
    });
}

// Defined here because the unique_ptr needs the complete TransferQueue to delete it, and the
// header only declares the class.
TSpirit::~TSpirit() = default;

// An empty path means the port number has no device; OpenLink() relies on that.
QString TSpirit::linkDevice() const
{
    return DeviceForPort(comPortNo_);
}

// Stores the text only. Whether the brick answered, and the refusal text of a room check, are set
// by the callers.
void TSpirit::refuse(const QString &error)
{
    lastError_ = error;
}

// Direct operations.

bool TSpirit::OpenLink()
{
    const QString path = linkDevice();
    // Dropped before anything can fail, so that versions from the previous link are never taken
    // for this one's.
    linkVersions_.reset();
    if (path.isEmpty()) {
        refuse(tr("OpenLink(): port %1 is not one of COM1 to COM4").arg(comPortNo_));
        lastAnswered_ = false;
        return false;
    }
    struct Opened {
        bool ok;
        QString error;
        LinkEvidence evidence;
    };
    downloadMap_.reset();
    // Opening and reading the details happen in one job on the queue, which hands back copies. The
    // link itself is not used outside such jobs.
    const auto [opened, error, evidence] = queue_->run<Opened>([path](LinkPorts &ports) {
        const bool ok = ports.openLink(path);
        SerialLink *link = ports.current();
        return Opened{ok, ok ? QString() : link->errorString(),
                      LinkEvidence{link->openErrno(), link->nonSerialKind(), link->isTty()}};
    });
    // Replaces the whole record, so what an earlier BrickAlive() heard is cleared along with it.
    evidence_ = evidence;
    lastAnswered_ = opened;
    if (!opened)
        refuse(tr("OpenLink(): %1: %2").arg(path, error));
    return opened;
}

// Sends one message and waits for its reply. With no link open it counts as unanswered, and the
// exchange is not tried.
bool TSpirit::command(const QByteArray &message)
{
    lastAnswered_ = queue_->run<bool>([message](LinkPorts &ports) {
        SerialLink *link = ports.current();
        return link && link->exchange(message, SerialLink::Persistent()).answered();
    });
    return lastAnswered_;
}

// Returns true when the operation is refused, which is when the caller must stop. Nothing was sent
// then, so the last operation counts as unanswered and an earlier answer can't be mistaken for
// this one's.
template <class... Arguments>
bool TSpirit::refusedOperation(const Encoded &encoded, const char *name, const Arguments &...arguments)
{
    if (encoded.ok())
        return false;
    // TSpirit::tr by name: in a template, lupdate takes the parameter pack's name for the context.
    refuse(callText(name, arguments...) + TSpirit::tr(": ") + encoded.error);
    lastAnswered_ = false;
    return true;
}

template <class... Arguments>
bool TSpirit::directOperation(const Encoded &encoded, const char *name, const Arguments &...arguments)
{
    // The refusal check has to come first: only an encoding that passed it is sure to have an
    // instruction to send. Just the first instruction is sent.
    return !refusedOperation(encoded, name, arguments...) && command(encoded.instructions.first());
}

// Sends the alive without the Persistent() setting that command() uses, and keeps what was heard
// even if no valid reply came. That lets a probe tell silence from an echo or noise.
bool TSpirit::BrickAlive()
{
    const auto reply = queue_->run<SerialLink::Result>([](LinkPorts &ports) {
        SerialLink *link = ports.current();
        return link ? link->exchange(QByteArray(1, char(cmd::Alive))) : SerialLink::Result{};
    });
    evidence_.heardAnything = reply.heardAnything;
    evidence_.echoHeard = reply.echoHeard;
    lastAnswered_ = reply.answered();
    return lastAnswered_;
}

std::optional<BrickVersions> TSpirit::versions()
{
    // Overwrites the stored versions even with nothing, so a brick that stops answering does not
    // leave its old versions behind.
    linkVersions_ =
        queue_->run<std::optional<BrickVersions>>([](LinkPorts &ports) -> std::optional<BrickVersions> {
            SerialLink *link = ports.current();
            return link ? Versions(*link) : std::nullopt;
        });
    lastAnswered_ = linkVersions_.has_value();
    return linkVersions_;
}

bool TSpirit::ProbeCheckFirst()
{
    return versions().has_value();
}

// Uses the versions ProbeCheckFirst() stored and asks the brick only when there are none. False
// therefore means either no answer or a brick without firmware; lastCommandAnswered() tells which
// when it had to ask.
bool TSpirit::ProbeCheckSecond()
{
    if (!linkVersions_)
        versions();
    return linkVersions_ && linkVersions_->hasFirmware();
}

std::optional<int> TSpirit::batteryMillivolts()
{
    const auto millivolts = queue_->run<std::optional<int>>([](LinkPorts &ports) -> std::optional<int> {
        SerialLink *link = ports.current();
        return link ? BatteryMillivolts(*link) : std::nullopt;
    });
    lastAnswered_ = millivolts.has_value();
    return millivolts;
}

// Nothing is returned both for no answer and for an answer that FromReply() can't make a map of,
// but only the first counts as unanswered.
std::optional<MemoryMap> TSpirit::readMemoryMap()
{
    const auto words =
        queue_->run<std::optional<QByteArray>>([](LinkPorts &ports) -> std::optional<QByteArray> {
            SerialLink *link = ports.current();
            if (!link)
                return std::nullopt;
            const auto reply = link->exchange(QByteArray(1, char(cmd::MemoryMap)));
            return reply.answered() ? std::optional<QByteArray>(reply.data) : std::nullopt;
        });
    lastAnswered_ = words.has_value();
    return words ? MemoryMap::FromReply(*words) : std::nullopt;
}

std::optional<SlotPieces> TSpirit::slotPieces(qint16 slot)
{
    // Kept even when the read failed: the outer optional then holds an empty inner one, meaning
    // asked without result, and the room check does not ask a second time. The read comes before
    // the slot check, so a slot out of range refreshes the map too.
    downloadMap_ = readMemoryMap();
    if (!*downloadMap_ || slot < 0 || slot >= ProgramSlots)
        return std::nullopt;
    return (*downloadMap_)->slotPieces(slot);
}

// Nothing means that the piece fits or that it can't be told; only a known shortage gives a text.
// Subroutines are not checked.
std::optional<QString> TSpirit::roomShortage(const Piece &piece,
                                             const std::optional<std::optional<MemoryMap>> &read)
{
    if (piece.kind != PieceKind::Task)
        return std::nullopt;
    const std::optional<MemoryMap> map = read ? *read : readMemoryMap();
    // A piece closed before any slot was selected is measured against slot 0.
    const int slot = piece.slot.value_or(0);
    if (!map || slot < 0 || slot >= ProgramSlots)
        return std::nullopt;  // the brick's begin-download status will tell
    // The piece it replaces is given back first.
    const int room = map->freeBytes() + map->taskBytes(slot, piece.number);
    // With 100 bytes free and an old task of 60 bytes under the same number there is room for 160:
    // a piece of 160 bytes passes, one of 161 is refused.
    if (piece.code.size() <= room)
        return std::nullopt;
    return tr("The program does not fit into the brick: %1 needs %2, and the brick has %3 free. "
              "Make the program shorter, or delete programs in other slots of the brick.")
        .arg(PieceName(piece), tr("%n byte(s)", nullptr, int(piece.code.size())),
             tr("%n byte(s)", nullptr, room));
}

void TSpirit::DownloadFirmware(const FirmwareImage &image, bool quadSpeed)
{
    // The next room check then reads the map anew instead of using one from before the firmware
    // was replaced.
    downloadMap_.reset();
    // Each download gets a flag of its own, so a cancel meant for an earlier one can't stop this
    // one. It is shared because the queue still needs it after this call has returned.
    cancelFirmware_ = std::make_shared<std::atomic<bool>>(false);
    queue_->enqueueFirmware(image, quadSpeed, cancelFirmware_);
}

// Only raises the flag of the download queued last, and does nothing before the first one. The end
// is still reported through firmwareDone.
void TSpirit::cancelFirmware()
{
    if (cancelFirmware_)
        cancelFirmware_->store(true);
}

int TSpirit::retransmissions()
{
    return queue_->run<int>([](LinkPorts &ports) { return ports.retries(); });
}

qint16 TSpirit::PollValue(qint16 source, qint16 number)
{
    // Constants and random numbers are not values held in the brick, and the number has to fit
    // into one byte, 0 to 255. Such a request is refused without being sent.
    if (source == src::Constant || source == src::Random || !OperandError(source, number).isEmpty()
        || number < 0 || number > 0xFF) {
        refuse(callText("PollValue", source, number) + tr(": the brick cannot report that value"));
        lastAnswered_ = false;
        return 0;
    }
    const auto value =
        queue_->run<std::optional<qint16>>([source, number](LinkPorts &ports) -> std::optional<qint16> {
            SerialLink *link = ports.current();
            return link ? Value(*link, source, number) : std::nullopt;
        });
    lastAnswered_ = value.has_value();
    // A 0 may be the real value or stand for no answer, so callers that care must check
    // lastCommandAnswered().
    return value.value_or(0);
}

bool TSpirit::SetVariable(qint16 variable, qint16 source, qint16 number)
{
    // The same call serves both uses: while a piece is open it becomes an instruction in it,
    // otherwise it is sent at once. The two take their opcodes from different sets, op and cmd.
    if (recording_)
        return recordVariable(op::SetVar, "SetVariable", variable, source, number);
    return directOperation(VariableOperation(cmd::SetVariable, variable, source, number), "SetVariable",
                           variable, source, number);
}

bool TSpirit::SelectProgram(qint16 slot)
{
    // The rcx:: is needed because the member of the same name hides the free function. A refused
    // slot returns before selectedSlot_ is touched, so the earlier choice stays.
    const Encoded select = rcx::SelectProgram(slot);
    if (refusedOperation(select, "SelectProgram", slot))
        return false;
    // Pieces closed from now on belong to this slot, even when the brick missed the select: the
    // transfer then selects it again first.
    selectedSlot_ = slot;
    lastAnswered_ = queue_->run<bool>([message = select.instructions.first(), slot](LinkPorts &ports) {
        SerialLink *link = ports.current();
        const bool answered = link && link->exchange(message, SerialLink::Persistent()).answered();
        // Without an answer it is unknown which slot the brick is on. Noting no slot, rather than
        // the old or the new one, is what makes the transfer select again.
        ports.noteSelectedSlot(answered ? std::optional<int>(slot) : std::nullopt);
        return answered;
    });
    return lastAnswered_;
}

bool TSpirit::PlayBrickSound(qint16 sound)
{
    return directOperation(PlaySound(sound), "PlayBrickSound", sound);
}

bool TSpirit::StartTask(qint16 task)
{
    // The direct command has the bytes of the bytecode instruction that LaunchTask records.
    return directOperation(rcx::StartTask(task), "StartTask", task);
}

// Recording.

bool TSpirit::openPiece(PieceKind kind, qint16 number, int count, const QString &operation)
{
    // The count is one past the highest number: a count of 10 allows 0 to 9. A number out of range
    // returns before the emplace below, so a piece already open stays open.
    if (number < 0 || number >= count) {
        refuse(tr("%1: the brick has numbers 0 to %2").arg(operation).arg(count - 1));
        return false;
    }
    recording_.emplace(Recording{kind, number, {}});
    // The encoder is new with each piece and has to be told the place set before the piece was
    // opened.
    recording_->encoder.setSource(source_);
    return true;
}

// Kept for pieces opened later and passed on to the one open now, so the call works before or
// after OpenTask().
void TSpirit::setSource(const SourcePlace &place)
{
    source_ = place;
    if (recording_)
        recording_->encoder.setSource(place);
}

bool TSpirit::OpenTask(qint16 task)
{
    return openPiece(PieceKind::Task, task, TasksPerSlot, callText("OpenTask", task));
}

bool TSpirit::OpenSubroutine(qint16 subroutine)
{
    return openPiece(PieceKind::Subroutine, subroutine, SubroutinesPerSlot,
                     callText("OpenSubroutine", subroutine));
}

// Ends the recording, assembles its code and queues the piece, or queues its refusal. The
// recording, the room check request and the map are taken out of the members first, so none of
// them carries over to the next piece.
qint16 TSpirit::closePiece(PieceKind kind, const QString &operation)
{
    // Closing the wrong kind leaves the open piece as it is: CloseTask() during a subroutine
    // fails, and recording can go on. Nothing is queued, so no OnDownloadDone follows.
    if (!recording_ || recording_->kind != kind) {
        refuse(operation + QStringLiteral(": no ")
               + (kind == PieceKind::Task ? QStringLiteral("task") : QStringLiteral("subroutine"))
               + tr(" is being recorded"));
        return DownloadError::NothingOpen;
    }
    Recording recording = std::move(*recording_);
    // A moved-from optional still holds a value, so without the reset the piece would seem open
    // and SetVariable() would go on recording.
    recording_.reset();
    // Both belong to this piece alone, whether it is sent or refused.
    const bool checkRoom = std::exchange(checkRoom_, false);
    const auto downloadMap = std::exchange(downloadMap_, std::nullopt);
    Piece piece;
    piece.kind = kind;
    piece.number = recording.number;
    // Fixed now, so a SelectProgram() while the piece waits in the queue does not move it to
    // another slot.
    piece.slot = selectedSlot_;
    if (const auto assembled = recording.encoder.finish(operation)) {
        piece.code = assembled->code;
        piece.instructions = assembled->instructions;
        lastPiece_ = piece;
        refusal_.clear();
        // The map is looked at, and if need be read from the brick, only when
        // CheckRoomBeforeTransfer() was called for this piece.
        if (const auto shortage = checkRoom ? roomShortage(piece, downloadMap) : std::nullopt) {
            refuse(*shortage);
            refusal_ = *shortage;
            // A refused piece goes through the queue too, so that its report comes after those of
            // the pieces closed before it.
            queue_->enqueueRefused(piece, DownloadError::NoRoom, *shortage);
            return DownloadError::NoRoom;
        }
        queue_->enqueue(piece);
        return DownloadError::None;
    }
    // finish() gave no code, so the encoder holds the failure that is read here.
    const auto &failure = *recording.encoder.failure();
    refuse(failure.message);
    queue_->enqueueRefused(piece, failure.errorCode, failure.message);
    return qint16(failure.errorCode);
}

qint16 TSpirit::CloseTask()
{
    return closePiece(PieceKind::Task, callText("CloseTask"));
}

qint16 TSpirit::CloseSubroutine()
{
    return closePiece(PieceKind::Subroutine, callText("CloseSubroutine"));
}

// The pointer leads into recording_ and is good only until that piece is closed or another is
// opened.
BytecodeEncoder *TSpirit::encoder(const QString &operation)
{
    if (!recording_) {
        refuse(operation + tr(": no task or subroutine is being recorded"));
        return nullptr;
    }
    return &recording_->encoder;
}

bool TSpirit::record(const Encoded &encoded, const QString &operation)
{
    BytecodeEncoder *piece = encoder(operation);
    if (!piece)
        return false;
    if (!encoded.ok()) {
        // The piece would not do what was recorded: it is refused as a whole at its close.
        refuse(operation + QStringLiteral(": ") + encoded.error);
        // Uses the text just stored by refuse(), so the close reports the same reason as this
        // call. The order of the two matters.
        piece->fail(DownloadError::BadOperation, lastError_);
        return false;
    }
    // One operation may need several instructions; each is appended under the same operation text.
    for (const QByteArray &instruction : encoded.instructions)
        piece->append(instruction, operation);
    return true;
}

// Uses the same encoding as the direct SetVariable(); just the opcode changes from one arithmetic
// operation to the next.
bool TSpirit::recordVariable(std::uint8_t opcode, const char *name, qint16 variable, qint16 source,
                             qint16 number)
{
    return record(VariableOperation(opcode, variable, source, number),
                  callText(name, variable, source, number));
}

bool TSpirit::CallSubroutine(qint16 subroutine)
{
    return record(rcx::CallSubroutine(subroutine), callText("CallSubroutine", subroutine));
}

bool TSpirit::LaunchTask(qint16 task)
{
    return record(rcx::StartTask(task), callText("LaunchTask", task));
}

// The block calls go to the encoder directly instead of through record(), as the encoder itself
// has to follow what is open. The result tells whether the piece has a failure, not whether this
// call caused it.
bool TSpirit::recordBlock(const QString &operation, const std::function<void(BytecodeEncoder &)> &encode)
{
    BytecodeEncoder *piece = encoder(operation);
    if (!piece)
        return false;
    encode(*piece);
    return !piece->failure();
}

bool TSpirit::OpenLoop(qint16 source, qint16 number)
{
    const QString operation = callText("OpenLoop", source, number);
    // The lambda captures by reference, which holds because recordBlock() runs it before returning
    // and does not keep it.
    return recordBlock(operation, [&](BytecodeEncoder &piece) { piece.openLoop(source, number, operation); });
}

bool TSpirit::CloseLoop()
{
    const QString operation = callText("CloseLoop");
    return recordBlock(operation, [&](BytecodeEncoder &piece) { piece.closeLoop(operation); });
}

bool TSpirit::OpenWhile(qint16 source1, qint16 number1, qint16 comparison, qint16 source2, qint16 number2)
{
    const QString operation = callText("OpenWhile", source1, number1, comparison, source2, number2);
    return recordBlock(operation, [&](BytecodeEncoder &piece) {
        // The five values make up one condition: the first source and number, the comparison, then
        // the second source and number.
        piece.openWhile({source1, number1, comparison, source2, number2}, operation);
    });
}

bool TSpirit::CloseWhile()
{
    const QString operation = callText("CloseWhile");
    return recordBlock(operation, [&](BytecodeEncoder &piece) { piece.closeWhile(operation); });
}

bool TSpirit::OpenIf(qint16 source1, qint16 number1, qint16 comparison, qint16 source2, qint16 number2)
{
    const QString operation = callText("OpenIf", source1, number1, comparison, source2, number2);
    return recordBlock(operation, [&](BytecodeEncoder &piece) {
        piece.openIf({source1, number1, comparison, source2, number2}, operation);
    });
}

bool TSpirit::ElseBranch()
{
    const QString operation = callText("ElseBranch");
    return recordBlock(operation, [&](BytecodeEncoder &piece) { piece.elseBranch(operation); });
}

bool TSpirit::CloseIf()
{
    const QString operation = callText("CloseIf");
    return recordBlock(operation, [&](BytecodeEncoder &piece) { piece.closeIf(operation); });
}

bool TSpirit::AddToVariable(qint16 variable, qint16 source, qint16 number)
{
    return recordVariable(op::AddVar, "AddToVariable", variable, source, number);
}

bool TSpirit::SubtractFromVariable(qint16 variable, qint16 source, qint16 number)
{
    return recordVariable(op::SubVar, "SubtractFromVariable", variable, source, number);
}

bool TSpirit::MultiplyVariable(qint16 variable, qint16 source, qint16 number)
{
    return recordVariable(op::MulVar, "MultiplyVariable", variable, source, number);
}

bool TSpirit::DivideVariable(qint16 variable, qint16 source, qint16 number)
{
    return recordVariable(op::DivVar, "DivideVariable", variable, source, number);
}

bool TSpirit::SetVariableAbsolute(qint16 variable, qint16 source, qint16 number)
{
    return recordVariable(op::AbsVar, "SetVariableAbsolute", variable, source, number);
}

bool TSpirit::MotorsOn(const QString &outputs)
{
    return record(MotorsSwitch(outputs, true), callText("MotorsOn", outputs));
}

bool TSpirit::MotorsOff(const QString &outputs)
{
    return record(MotorsSwitch(outputs, false), callText("MotorsOff", outputs));
}

// Differs from SetDirectionTwo() only in the flag, which is true for direction one.
bool TSpirit::SetDirectionOne(const QString &outputs)
{
    return record(MotorsDirection(outputs, true), callText("SetDirectionOne", outputs));
}

bool TSpirit::SetDirectionTwo(const QString &outputs)
{
    return record(MotorsDirection(outputs, false), callText("SetDirectionTwo", outputs));
}

bool TSpirit::SetMotorPower(const QString &outputs, qint16 source, qint16 number)
{
    return record(MotorsPower(outputs, source, number), callText("SetMotorPower", outputs, source, number));
}

// Only records the wait; the call itself returns without waiting.
bool TSpirit::WaitTime(qint16 source, qint16 number)
{
    return record(Wait(source, number), callText("WaitTime", source, number));
}

bool TSpirit::SetSensorKind(qint16 input, qint16 kind)
{
    return record(SensorKind(input, kind), callText("SetSensorKind", input, kind));
}

// There is no direct form: with no piece open this fails and sends nothing to the brick.
bool TSpirit::ResetSensorValue(qint16 input)
{
    return record(ClearSensor(input), callText("ResetSensorValue", input));
}

bool TSpirit::ClearTimer(qint16 timer)
{
    return record(rcx::ClearTimer(timer), callText("ClearTimer", timer));
}

// Transfers and the state shown on the window.

bool TSpirit::waitForTransfers(int timeoutMs)
{
    return queue_->waitForAll(timeoutMs);
}

// Runs for sent and refused pieces alike. A success clears an earlier failure from the state but
// leaves the last error's text. The signal goes out last, so its handlers see the new state.
void TSpirit::onPieceDone(int errorCode, int number, const QString &failure)
{
    lastTransferFailed_ = errorCode != DownloadError::None;
    if (lastTransferFailed_)
        refuse(failure);
    updateState();
    emit OnDownloadDone(errorCode, number);
}

// The order is the priority: a probe with pieces still pending shows as Sending, and an earlier
// failure shows only once neither is going on.
TSpirit::LinkState TSpirit::linkState() const
{
    if (queue_->pendingPieces() > 0)
        return LinkState::Sending;
    if (probing_)
        return LinkState::Probing;
    return lastTransferFailed_ ? LinkState::Failed : LinkState::Idle;
}

// Turning it on while pieces are pending changes nothing on the window, because Sending comes
// first.
void TSpirit::setProbing(bool probing)
{
    probing_ = probing;
    updateState();
}

void TSpirit::updateState()
{
    const LinkState state = linkState();
    if (state == shownState_)
        return;
    // Stored before the signal, so that a handler leading back here with the same state does not
    // send it again.
    shownState_ = state;
    emit linkStateChanged(state);
}

int TSpirit::bytesSent() const
{
    return queue_->bytesSent();
}

int TSpirit::bytesToSend() const
{
    return queue_->bytesToSend();
}

}  // namespace velt::rcx
