// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "link_ports.h"

#include "download_error.h"
#include "operation_bytes.h"
#include "piece.h"

namespace velt::rcx {

// Keeps one port for each device path and points current_ at the one asked for last. Retries are
// summed over all ports, while transfers and slot notes act on the current one. openLink has to
// come before transfer, which otherwise answers LinkNotOpen.
bool LinkPorts::openLink(const QString &path)
{
    auto &port = ports_[path];
    if (!port)
        port = std::make_unique<Port>(path);
    // Moves before open() is tried, so current_ may point at a link that failed to open; transfer
    // therefore tests isUsable() as well as null.
    current_ = port.get();
    if (port->link.isUsable())
        return true;
    // What was selected before the link was lost may no longer hold, so the next piece with a slot
    // selects it again.
    port->selectedSlot.reset();
    return port->link.open();
}

SerialLink *LinkPorts::current()
{
    return current_ ? &current_->link : nullptr;
}

int LinkPorts::retries() const
{
    int sum = 0;
    for (const auto &[path, port] : ports_)
        sum += port->link.retries();
    return sum;
}

void LinkPorts::noteSelectedSlot(std::optional<int> slot)
{
    if (current_)
        current_->selectedSlot = slot;
}

int LinkPorts::transfer(const Piece &piece, const TransferProgress &progress)
{
    if (!current_ || !current_->link.isUsable())
        return DownloadError::LinkNotOpen;
    // An unknown selection differs from every slot, slot 0 included, so it leads to a select.
    if (piece.slot && current_->selectedSlot != piece.slot) {
        const auto reply = current_->link.exchange(SelectProgram(qint16(*piece.slot)).instructions.first(),
                                                   SerialLink::Persistent());
        if (!reply.answered())
            return reply.outcome == SerialLink::Outcome::DeviceFailed ? DownloadError::LinkNotOpen
                                                                      : DownloadError::NoReply;
        // Noted only after an answer, so a select that failed is tried again by the next transfer.
        current_->selectedSlot = piece.slot;
    }
    return TransferPiece(current_->link, piece, progress);
}

}  // namespace velt::rcx
