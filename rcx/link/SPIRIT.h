// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "brick_operations.h"
#include "bytecode_encoder.h"
#include "direct_commands.h"
#include "firmware_image.h"
#include "firmware_transfer.h"
#include "memory_map.h"
#include "operation_bytes.h"
#include "piece.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace velt::rcx {

class TransferQueue;

// The brick control: every brick operation over VELT's own link to the RCX. Direct operations act
// at once over the link (waiting, with this thread's events still handled, for the transfers
// queued before them); recording operations assemble standard-firmware bytecode for the piece
// being recorded; the closing call queues the piece for transfer into the slot chosen last with
// SelectProgram and returns at once. Each transfer ends with OnDownloadDone, on this object's
// thread, in the order the pieces were closed.
//
// Use from one thread, the one that made the object (the user-interface thread of the window).
class TSpirit : public QObject, public BrickOperations {
    Q_OBJECT
    // The serial port 1 to 4 that OpenLink opens; set by the probe.
    Q_PROPERTY(int ComPortNo READ ComPortNo WRITE setComPortNo)

public:
    enum class LinkState { Idle, Probing, Sending, Failed };
    Q_ENUM(LinkState)

    explicit TSpirit(QObject *parent = nullptr);
    ~TSpirit() override;

    int ComPortNo() const { return comPortNo_; }
    void setComPortNo(int port) { comPortNo_ = port; }

    bool OpenLink() override;
    bool BrickAlive() override;
    bool ProbeCheckFirst() override;
    bool ProbeCheckSecond() override;
    // 0 when the brick did not answer (see lastCommandAnswered).
    qint16 PollValue(qint16 source, qint16 number) override;
    bool SetVariable(qint16 variable, qint16 source, qint16 number) override;
    bool SelectProgram(qint16 slot) override;
    bool PlayBrickSound(qint16 sound) override;
    bool StartTask(qint16 task) override;

    // A new OpenTask or OpenSubroutine while a piece is still open drops the unfinished piece.
    bool OpenTask(qint16 task) override;
    // 0 when the piece was queued for transfer, else a DownloadError (nothing is sent; the refusal
    // is also reported through OnDownloadDone in its turn, except when no task was open).
    qint16 CloseTask() override;
    bool OpenSubroutine(qint16 subroutine) override;
    qint16 CloseSubroutine() override;
    bool CallSubroutine(qint16 subroutine) override;
    bool LaunchTask(qint16 task) override;
    bool OpenLoop(qint16 source, qint16 number) override;
    bool CloseLoop() override;
    bool OpenWhile(qint16 source1, qint16 number1, qint16 comparison, qint16 source2,
                   qint16 number2) override;
    bool CloseWhile() override;
    bool OpenIf(qint16 source1, qint16 number1, qint16 comparison, qint16 source2, qint16 number2) override;
    bool ElseBranch() override;
    bool CloseIf() override;
    bool AddToVariable(qint16 variable, qint16 source, qint16 number) override;
    bool SubtractFromVariable(qint16 variable, qint16 source, qint16 number) override;
    bool MultiplyVariable(qint16 variable, qint16 source, qint16 number) override;
    bool DivideVariable(qint16 variable, qint16 source, qint16 number) override;
    bool SetVariableAbsolute(qint16 variable, qint16 source, qint16 number) override;
    bool MotorsOn(const QString &outputs) override;
    bool MotorsOff(const QString &outputs) override;
    bool SetDirectionOne(const QString &outputs) override;
    bool SetDirectionTwo(const QString &outputs) override;
    bool SetMotorPower(const QString &outputs, qint16 source, qint16 number) override;
    bool WaitTime(qint16 source, qint16 number) override;
    bool SetSensorKind(qint16 input, qint16 kind) override;
    bool ResetSensorValue(qint16 input) override;
    bool ClearTimer(qint16 timer) override;

    void CheckRoomBeforeTransfer() override { checkRoom_ = true; }
    QString RefusalText() const override { return refusal_; }

    // Beyond the control's operations: for veltc, the window and tests.
    std::optional<BrickVersions> versions();
    // The versions the brick told last on the current link (ProbeCheckFirst asks for them).
    const std::optional<BrickVersions> &lastVersions() const { return linkVersions_; }
    std::optional<int> batteryMillivolts();
    // Reads the brick's memory map. It stays the map of the Download under way: the room check of
    // the next piece closed takes it instead of asking again (selecting a slot changes no memory),
    // and where it went unanswered the brick's own begin-download status tells of the room. It is
    // dropped once a piece is queued, and at the next OpenLink (the next probe: pupils bring their
    // bricks to one tower in turn, and nothing in the protocol tells two bricks apart).
    std::optional<SlotPieces> slotPieces(qint16 slot) override;
    // Replaces the brick's firmware over the link OpenLink opened last; returns at once, with
    // transferProgress as the blocks go and firmwareDone at the end. Queued behind the transfers
    // before it, like a piece.
    void DownloadFirmware(const FirmwareImage &image, bool quadSpeed);
    // Stops the firmware download between two blocks; it ends with firmwareDone (Cancelled).
    void cancelFirmware();
    // The device that OpenLink opens for ComPortNo.
    QString linkDevice() const;
    // Messages sent again so far because their reply did not come (lost or damaged frames).
    int retransmissions();
    // Whether the brick answered the last direct operation.
    bool lastCommandAnswered() const override { return lastAnswered_; }
    // What came back from the last BrickAlive that went unanswered, and about the device
    // OpenLink tried last: for the probe's diagnosis.
    struct LinkEvidence {
        int openErrno = 0;      // of a failed OpenLink: ENOENT, EACCES, ...
        QString nonSerialKind;  // what stands there instead of a serial device (ENOTTY)
        bool tty = true;        // a tty (serial tower, adapter, pty) or not (USB tower)
        bool heardAnything = false;
        bool echoHeard = false;
    };
    const LinkEvidence &linkEvidence() const { return evidence_; }
    void setSource(const SourcePlace &place) override;
    // Why the last operation or transfer that failed did ("OpenLoop(2, 4): the loops nest 24 deep
    // ...", "The transfer of task 1 failed: The brick stopped answering.").
    const QString &lastError() const { return lastError_; }
    // The piece assembled by the last successful closing call.
    const std::optional<Piece> &lastPiece() const { return lastPiece_; }

    // Waits, handling events, until every piece closed so far has been transferred and reported.
    // False when timeoutMs (-1: no limit) ran out first.
    bool waitForTransfers(int timeoutMs = -1);

    // What the link is doing, for the picture of the brick on the window.
    LinkState linkState() const;
    // Set by the probe while it runs.
    void setProbing(bool probing);
    int bytesSent() const;
    int bytesToSend() const;

signals:
    void OnDownloadDone(int ErrorCode, int DownloadNo);
    void transferProgress(int bytesSent, int bytesToSend);
    void linkStateChanged(velt::rcx::TSpirit::LinkState state);
    void firmwareDone(const velt::rcx::FirmwareOutcome &outcome);

private:
    struct Recording {
        PieceKind kind;
        int number;
        BytecodeEncoder encoder;
    };
    bool openPiece(PieceKind kind, qint16 number, int count, const QString &operation);
    qint16 closePiece(PieceKind kind, const QString &operation);
    bool record(const Encoded &encoded, const QString &operation);
    bool recordVariable(std::uint8_t opcode, const char *name, qint16 variable, qint16 source, qint16 number);
    // A block operation (loops, whiles, ifs): the encoder's, true unless it refused the piece.
    bool recordBlock(const QString &operation, const std::function<void(BytecodeEncoder &)> &encode);
    BytecodeEncoder *encoder(const QString &operation);
    bool command(const QByteArray &message);
    // A direct operation the brick has no bytes for: refused as name(arguments), unanswered.
    template <class... Arguments>
    bool refusedOperation(const Encoded &encoded, const char *name, const Arguments &...arguments);
    // The operation's bytes sent, unless it is refused.
    template <class... Arguments>
    bool directOperation(const Encoded &encoded, const char *name, const Arguments &...arguments);
    void refuse(const QString &error);
    void onPieceDone(int errorCode, int number, const QString &failure);
    // Why the piece will not fit, from the map read for this Download, or else one read now.
    std::optional<QString> roomShortage(const Piece &piece,
                                        const std::optional<std::optional<MemoryMap>> &read);
    // The memory map, when the brick answered with a map that makes sense.
    std::optional<MemoryMap> readMemoryMap();
    void updateState();

    std::unique_ptr<TransferQueue> queue_;
    std::shared_ptr<std::atomic<bool>> cancelFirmware_;
    int comPortNo_ = 1;
    std::optional<int> selectedSlot_;
    std::optional<Recording> recording_;
    SourcePlace source_;
    std::optional<Piece> lastPiece_;
    std::optional<BrickVersions> linkVersions_;  // from the current link's last versions answer
    bool lastAnswered_ = false;
    bool checkRoom_ = false;
    // The map read for the Download under way (nothing inside: it went unanswered), until a piece
    // is queued or the link is opened again.
    std::optional<std::optional<MemoryMap>> downloadMap_;
    LinkEvidence evidence_;
    QString refusal_;
    bool probing_ = false;
    bool lastTransferFailed_ = false;
    LinkState shownState_ = LinkState::Idle;
    QString lastError_;
};

}  // namespace velt::rcx
