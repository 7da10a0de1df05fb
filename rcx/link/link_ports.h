// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "piece_transfer.h"
#include "serial_link.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velt::rcx {

struct Piece;

// The links of the link thread, one for each device ever opened; none is closed again, so a later
// OpenLink on the same port finds it open. One of them is the current link, the one that the
// brick commands and transfers go through. Used on the link thread only.
class LinkPorts {
public:
    // Makes the device the current link, opening it unless it is open and healthy (a device that
    // vanished is opened anew). True when the link can be used.
    bool openLink(const QString &path);
    SerialLink *current();
    // Messages sent again because their reply did not come, over all links.
    int retries() const;

    // The program slot the brick has selected, as far as this link knows (set by a select that
    // the brick confirmed).
    void noteSelectedSlot(std::optional<int> slot);

    // Transfers a piece through the current link, first selecting the piece's slot where the brick
    // is not known to have it selected, so that a lost select cannot send the piece elsewhere.
    int transfer(const Piece &piece, const TransferProgress &progress);

private:
    struct Port {
        explicit Port(const QString &path)
            : link(path)
        {
        }
        SerialLink link;
        std::optional<int> selectedSlot;
    };
    std::map<QString, std::unique_ptr<Port>> ports_;
    Port *current_ = nullptr;
};

}  // namespace velt::rcx
