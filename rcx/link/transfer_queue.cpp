// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "transfer_queue.h"

#include "download_error.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace velt::rcx {

// Hands closures to a worker thread, the one place where the ports are used, and brings their
// results back as queued calls to the thread this object lives in. Queuing a transfer raises the
// pending count and the byte total at once; its job then reports bytes through reportProgress and
// its end through finishTransfer, which lowers the count and clears the totals when nothing is
// left. Refused pieces and waitForAll pass through the same post, which keeps them in order. Jobs
// share the stop flag, so those not yet begun when destruction starts do nothing.
TransferQueue::TransferQueue(QObject *parent)
    : QObject(parent)
    , thread_(new QThread)
    , threadContext_(new QObject)
    , ports_(std::make_unique<LinkPorts>())
    , stopping_(std::make_shared<std::atomic<bool>>(false))
{
    thread_->setObjectName(QStringLiteral("brick link"));
    threadContext_->moveToThread(thread_);
    connect(thread_, &QThread::finished, threadContext_, &QObject::deleteLater);
    thread_->start();
}

TransferQueue::~TransferQueue()
{
    // The flag must be up before the thread is told to quit: jobs still queued then return at
    // once, and a running transfer sees it in its next progress callback. The wait has to end
    // before ports_ is destroyed, since jobs hold a plain pointer to it.
    stopping_->store(true);
    thread_->quit();
    thread_->wait();
    delete thread_;
}

void TransferQueue::post(std::function<void(LinkPorts &)> job)
{
    LinkPorts *ports = ports_.get();
    QMetaObject::invokeMethod(
        threadContext_,
        [job = std::move(job), ports, stopping = stopping_] {
            if (!stopping->load())
                job(*ports);
        },
        Qt::QueuedConnection);
}

void TransferQueue::enqueue(const Piece &piece)
{
    ++pending_;
    bytesToSend_ += int(piece.code.size());
    emit pendingChanged(pending_);
    emit progress(bytesSent_, bytesToSend_);
    QPointer<TransferQueue> self(this);
    post([piece, self, stopping = stopping_](LinkPorts &ports) {
        const int size = int(piece.code.size());
        // The callback runs on the link thread, so it only queues the report; its result turns
        // false once destruction has begun.
        const int errorCode = ports.transfer(piece, [self, stopping](int sent) {
            if (self)
                QMetaObject::invokeMethod(
                    self.data(), [self, sent] { self->reportProgress(sent); }, Qt::QueuedConnection);
            return !stopping->load();
        });
        if (self)
            QMetaObject::invokeMethod(
                self.data(),
                [self, size, errorCode, piece] {
                    const QString failure = errorCode == DownloadError::None
                                              ? QString()
                                              : QCoreApplication::translate("velt::rcx::TransferQueue",
                                                                            "The transfer of %1 failed: %2")
                                                    .arg(PieceName(piece), DownloadErrorText(errorCode));
                    self->finishPiece(size, errorCode, piece.number, failure);
                },
                Qt::QueuedConnection);
    });
}

void TransferQueue::reportProgress(int sent)
{
    // The bytes of the transfers finished before, and those of this one so far.
    emit progress(bytesSent_ + sent, bytesToSend_);
}

void TransferQueue::enqueueFirmware(const FirmwareImage &image, bool quadSpeed,
                                    std::shared_ptr<std::atomic<bool>> cancel)
{
    ++pending_;
    bytesToSend_ += int(image.data.size());
    emit pendingChanged(pending_);
    emit progress(bytesSent_, bytesToSend_);
    QPointer<TransferQueue> self(this);
    post([image, quadSpeed, cancel, self, stopping = stopping_](LinkPorts &ports) {
        // Without a current link the outcome keeps its default values and is still reported, so
        // the pending count comes down again.
        FirmwareOutcome outcome;
        if (SerialLink *link = ports.current()) {
            outcome = TransferFirmware(*link, image, quadSpeed, [self, cancel, stopping](int sent) {
                if (self)
                    QMetaObject::invokeMethod(
                        self.data(), [self, sent] { self->reportProgress(sent); }, Qt::QueuedConnection);
                return !cancel->load() && !stopping->load();
            });
            // The slot the brick had selected went with the old firmware.
            ports.noteSelectedSlot(std::nullopt);
        }
        if (self)
            QMetaObject::invokeMethod(
                self.data(),
                [self, outcome, size = int(image.data.size())] {
                    // The counters are settled before either signal, so a slot on firmwareDone
                    // already reads the lowered count, and zero totals if this was the last
                    // transfer.
                    self->finishTransfer(size, outcome.done());
                    emit self->firmwareDone(outcome);
                    emit self->pendingChanged(self->pending_);
                },
                Qt::QueuedConnection);
    });
}

void TransferQueue::enqueueRefused(const Piece &piece, int errorCode, const QString &failure)
{
    ++pending_;
    emit pendingChanged(pending_);
    QPointer<TransferQueue> self(this);
    // Touches no port and adds no bytes; it takes a turn in the queue only so that its failure is
    // reported after the pieces before it.
    post([self, errorCode, number = piece.number, failure](LinkPorts &) {
        if (self)
            QMetaObject::invokeMethod(
                self.data(),
                [self, errorCode, number, failure] { self->finishPiece(0, errorCode, number, failure); },
                Qt::QueuedConnection);
    });
}

void TransferQueue::finishTransfer(int size, bool landed)
{
    // A failed transfer counts in full too, to keep later ones in step: if 100 bytes fail and 50
    // follow, the second runs from 100 to 150 of 150.
    bytesSent_ += size;
    --pending_;
    // A transfer that failed is not shown as sent to its end.
    if (landed)
        emit progress(bytesSent_, bytesToSend_);
    // Cleared only after the progress signal above, which still needs the full totals.
    if (pending_ == 0) {
        bytesSent_ = 0;
        bytesToSend_ = 0;
    }
}

void TransferQueue::finishPiece(int size, int errorCode, int number, const QString &failure)
{
    finishTransfer(size, errorCode == 0);
    emit pieceDone(errorCode, number, failure);
    emit pendingChanged(pending_);
}

bool TransferQueue::waitForAll(int timeoutMs)
{
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    QPointer<TransferQueue> self(this);
    // Shared rather than a local, because after a timeout the answer can still arrive when this
    // call has returned; the guarded pointer to the loop covers the same case.
    auto done = std::make_shared<bool>(false);
    // Everything queued before this has been reported once its answer comes back: reports travel
    // to this thread in the order the link thread sent them.
    post([self, waiting, done](LinkPorts &) {
        if (self)
            QMetaObject::invokeMethod(
                self.data(),
                [waiting, done] {
                    *done = true;
                    if (waiting)
                        waiting->quit();
                },
                Qt::QueuedConnection);
    });
    // The loop is the timer's context object, so a timeout still pending when the loop is
    // destroyed never fires.
    if (timeoutMs >= 0)
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!*done)
        loop.exec();
    return *done;
}

}  // namespace velt::rcx
