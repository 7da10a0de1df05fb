// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "firmware_image.h"
#include "firmware_transfer.h"
#include "link_ports.h"
#include "piece.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace velt::rcx {

// The link thread and the one queue of everything that goes on the wire: brick commands and piece
// transfers run there one after another, in the order they were issued, so no two exchanges ever
// meet on the wire and a command issued after a piece was closed reaches the brick after it.
//
// A command waits for what was queued before it, and for its own answer, while the calling thread
// goes on handling its events in a local event loop: the window stays responsive, and can start
// another command meanwhile, which then queues behind this one. Transfers do not wait; each ends
// with pieceDone on the calling thread.
class TransferQueue : public QObject {
    Q_OBJECT
public:
    explicit TransferQueue(QObject *parent = nullptr);
    // Pieces not yet under way are dropped; the exchange on the wire is finished first.
    ~TransferQueue() override;

    template <class Result>
    Result run(std::function<Result(LinkPorts &)> job);

    void enqueue(const Piece &piece);
    // A firmware download in its turn; ends with firmwareDone. Setting cancel stops it between two
    // blocks.
    void enqueueFirmware(const FirmwareImage &image, bool quadSpeed,
                         std::shared_ptr<std::atomic<bool>> cancel);
    // Reports a piece that could not be assembled, in its turn among the transfers.
    void enqueueRefused(const Piece &piece, int errorCode, const QString &failure);

    // Waits (handling events) until everything queued so far has finished and been reported.
    // False when timeoutMs (-1: no limit) ran out first.
    bool waitForAll(int timeoutMs);

    int pendingPieces() const { return pending_; }
    int bytesSent() const { return bytesSent_; }
    int bytesToSend() const { return bytesToSend_; }

signals:
    // failure: what went wrong, a sentence; empty on success.
    void pieceDone(int errorCode, int number, const QString &failure);
    void progress(int bytesSent, int bytesToSend);
    void firmwareDone(const velt::rcx::FirmwareOutcome &outcome);
    void pendingChanged(int pendingPieces);

private:
    void post(std::function<void(LinkPorts &)> job);
    void finishPiece(int size, int errorCode, int number, const QString &failure);
    void reportProgress(int sent);
    void finishTransfer(int size, bool landed);

    QThread *thread_ = nullptr;
    QObject *threadContext_ = nullptr;  // lives on the link thread; jobs are queued to it
    std::unique_ptr<LinkPorts> ports_;  // used on the link thread only
    std::shared_ptr<std::atomic<bool>> stopping_;
    int pending_ = 0;
    int bytesSent_ = 0;  // of the pieces queued since the queue was last empty
    int bytesToSend_ = 0;
};

template <class Result>
Result TransferQueue::run(std::function<Result(LinkPorts &)> job)
{
    auto result = std::make_shared<std::optional<Result>>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    QPointer<TransferQueue> self(this);
    post([job = std::move(job), result, waiting, self](LinkPorts &ports) {
        Result value = job(ports);
        if (self)
            QMetaObject::invokeMethod(
                self.data(),
                [result, waiting, value] {
                    *result = value;
                    if (waiting)
                        waiting->quit();
                },
                Qt::QueuedConnection);
    });
    while (!*result)
        loop.exec();
    return **result;
}

}  // namespace velt::rcx
