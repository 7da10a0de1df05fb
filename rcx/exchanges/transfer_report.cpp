// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "transfer_report.h"

#include "download_error.h"

#include <QCoreApplication>
#include <QLocale>

namespace velt::rcx {

namespace {

QString modelName(RobotModel model)
{
    return model == RobotModel::Tobo1
             ? QCoreApplication::translate("velt::rcx::TransferReport", "Mainprogram Tobo 1")
             : QCoreApplication::translate("velt::rcx::TransferReport", "Mainprogram Tobo 2");
}

// Seconds with one decimal, in the person's format: "8.1 s", "8,1 s".
QString duration(const QElapsedTimer &clock)
{
    return QCoreApplication::translate("velt::rcx::TransferReport", "%1 s")
        .arg(QLocale().toString(double(clock.elapsed()) / 1000.0, 'f', 1));
}

}  // namespace

// Restarts the clock that later hand-overs copy, so their reported durations count from this call.
void TransferReport::start()
{
    started_.start();
}

void TransferReport::installHandedOver(RobotModel model, qint16 slot)
{
    // Noted at hand-over, before the result of any piece is in, so a download queued next can
    // already name the model. A slot out of range makes at() throw.
    installed_.at(size_t(slot)) = model;
    knownEmpty_.at(size_t(slot)) = false;
    const QString where = QCoreApplication::translate("velt::rcx::TransferReport", "%1 in slot %2")
                              .arg(modelName(model))
                              .arg(slot + 1);
    // The inner arg fills %1 alone; %2 and %3 stay in the text for progress() to fill as the
    // pieces go over.
    handedOver(where + QCoreApplication::translate("velt::rcx::TransferReport", " installed in "),
               where + QCoreApplication::translate("velt::rcx::TransferReport", " not installed: "),
               InstalledPieceCount,
               QCoreApplication::translate("velt::rcx::TransferReport", "Installing %1: piece %2 of %3")
                   .arg(modelName(model)));
}

void TransferReport::downloadHandedOver(qint16 slot, bool run)
{
    QString where = QCoreApplication::translate("velt::rcx::TransferReport", "slot %1").arg(slot + 1);
    // When nothing is known of the slot, it is named without a remark.
    if (const std::optional<RobotModel> model = installed_.at(size_t(slot)))
        where += QCoreApplication::translate("velt::rcx::TransferReport", " (%1)").arg(modelName(*model));
    else if (knownEmpty_.at(size_t(slot)))
        where += QCoreApplication::translate("velt::rcx::TransferReport", " (no main program there)");
    handedOver(
        QCoreApplication::translate("velt::rcx::TransferReport", "Program downloaded to %1 in ").arg(where),
        QCoreApplication::translate("velt::rcx::TransferReport", "Program not downloaded to %1: ").arg(where),
        1);
    // Must come after handedOver(), which has just put this command at the back of the queue.
    if (run)
        waiting_.back().runSlot = slot;
}

void TransferReport::slotHolds(qint16 slot, std::optional<RobotModel> model)
{
    installed_.at(size_t(slot)) = model;
    knownEmpty_.at(size_t(slot)) = !model;
}

// Needs a command in the queue and takes the newest. The caller gets the sentence now; the flag
// keeps pieceDone() from giving a second one, while the command stays queued until its pieces are
// counted off.
QString TransferReport::lastCommandFailed(const QString &reason)
{
    Command &command = waiting_.back();
    command.failedAlready = true;
    return command.failed + reason;
}

void TransferReport::handedOver(QString done, QString failed, int pieces, QString underWay)
{
    Command command{
        std::move(done), std::move(failed), std::move(underWay), pieces, pieces, false, started_, {}};
    // Without an earlier start() the time runs from the hand-over.
    if (!command.clock.isValid())
        command.clock.start();
    waiting_.push_back(std::move(command));
}

// Reports are matched to commands by order alone: each counts as a piece of the oldest command
// waiting, and of its errors the first alone yields a sentence.
std::optional<QString> TransferReport::pieceDone(qint16 errorCode)
{
    if (waiting_.empty())
        return std::nullopt;
    Command &command = waiting_.front();
    std::optional<QString> sentence;
    if (errorCode != DownloadError::None && !command.failedAlready) {
        command.failedAlready = true;
        sentence =
            command.failed
            + QCoreApplication::translate("velt::rcx::TransferReport", "the transfer failed after %1 (%2)")
                  .arg(duration(command.clock), DownloadErrorText(errorCode));
    }
    // Failed pieces count too: an install with an error in piece 2 still takes all 6 reports
    // before it leaves the queue, otherwise the rest would be charged to the next command.
    if (--command.piecesLeft == 0) {
        if (!command.failedAlready) {
            sentence = command.done + duration(command.clock) + u'.';
            slotToRun_ = command.runSlot;
        }
        waiting_.pop_front();
    }
    return sentence;
}

std::optional<QString> TransferReport::progress() const
{
    if (waiting_.empty())
        return std::nullopt;
    const Command &command = waiting_.front();
    if (command.underWay.isEmpty() || command.failedAlready)
        return std::nullopt;
    // The piece now under way, counted from 1: with 6 pieces and 4 left, two are done and this
    // gives piece 3 of 6.
    return command.underWay.arg(command.pieces - command.piecesLeft + 1).arg(command.pieces);
}

}  // namespace velt::rcx
