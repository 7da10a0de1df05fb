// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "resident_programs.h"

#include <QElapsedTimer>
#include <QString>

#include <array>
#include <deque>
#include <optional>
#include <utility>

namespace velt::rcx {

// What the main window's status bar says of an install or a Download once its pieces have all
// landed, or one of them has failed: which slot, which robot model, how long it took (from the
// command's start, the probe included, to the last report). The transfers report in the order the
// pieces were closed, so commands whose pieces are still on their way queue up here.
class TransferReport {
public:
    // A command starts now (before its probe).
    void start();
    // The command that started last has handed its pieces over: an install of a model into a
    // slot (0..4), or a Download (one piece, task 1) into a slot. A command that handed nothing
    // over (no brick answered) is forgotten by the next start().
    void installHandedOver(RobotModel model, qint16 slot);
    // A Download that is to run once it has landed (Download and run) says so.
    void downloadHandedOver(qint16 slot, bool run = false);
    // What the brick's memory map showed in a slot before a Download: a main program of this model,
    // or none (named so by the Download's sentence).
    void slotHolds(qint16 slot, std::optional<RobotModel> model);
    // The command handed over last has failed before any of its pieces reported (an install whose
    // calibration the brick did not confirm): the sentence for the status bar. Its pieces' reports
    // still complete it, so that later commands keep their own.
    QString lastCommandFailed(const QString &reason);

    // One transfer's outcome (OnDownloadDone's ErrorCode); the sentence for the status bar when it
    // ends a command, else nothing. Reports after a command's failed piece only complete it.
    std::optional<QString> pieceDone(qint16 errorCode);
    // While an install's pieces are on their way, the piece being sent: "Installing Mainprogram
    // Tobo 1: piece 3 of 6"; nothing for a Download (one piece) or an install that failed.
    std::optional<QString> progress() const;
    // The slot of a Download and run whose transfer has just landed, once: to be selected and
    // started now. Nothing after a failed transfer.
    std::optional<qint16> takeSlotToRun() { return std::exchange(slotToRun_, std::nullopt); }

private:
    struct Command {
        QString done;      // the sentence once every piece has landed, before its time
        QString failed;    // the sentence when a piece fails, before its time and reason
        QString underWay;  // with the piece being sent and the number of pieces; empty: none
        int pieces = 0;
        int piecesLeft = 0;
        bool failedAlready = false;
        QElapsedTimer clock;
        std::optional<qint16> runSlot;  // a Download and run's slot
    };

    void handedOver(QString done, QString failed, int pieces, QString underWay = {});

    QElapsedTimer started_;
    std::deque<Command> waiting_;
    // The models installed in this run, by slot, for the sentence of a later Download.
    std::array<std::optional<RobotModel>, 5> installed_;
    std::array<bool, 5> knownEmpty_{};  // the memory map showed no main program there
    std::optional<qint16> slotToRun_;
};

}  // namespace velt::rcx
