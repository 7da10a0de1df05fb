// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// A relay between a host and the virtual brick that damages the line on purpose: a pseudo-terminal
// for the host on one side, the brick's device on the other, and in each direction bytes corrupted
// (one bit flipped), dropped or duplicated at random rates or at chosen places, noise put in, and
// stalls. It runs on a thread of its own, so a host that blocks in a link call still gets its
// bytes through. The host's line speed is passed on to the brick's pty, whose pacing follows it.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace velt::test {

struct FaultPlan {
    // Chances per byte.
    double corruptRate = 0;
    double dropRate = 0;
    double duplicateRate = 0;
    // A chosen place: the byte at offset from the first occurrence of pattern (after the bytes
    // counted so far in this direction) is corrupted (its bits inverted), or the bytes from there
    // are held back for stallMs.
    struct Place {
        QByteArray pattern;
        int offset = 0;
    };
    std::vector<Place> corruptAt;
    struct Stall {
        qint64 afterBytes = 0;  // in this direction
        int stallMs = 0;
    };
    std::vector<Stall> stalls;
    // Bytes put in before the first byte of this direction.
    QByteArray noiseFirst;
};

class FaultRelay {
public:
    FaultRelay(QString brickDevice, FaultPlan toBrick, FaultPlan toHost, std::uint32_t seed = 1);
    ~FaultRelay();
    FaultRelay(const FaultRelay &) = delete;
    FaultRelay &operator=(const FaultRelay &) = delete;

    // Opens both sides and starts relaying; false (with the reason) when a side cannot be opened.
    bool start(QString *error);
    // The device the host opens.
    const QString &hostDevice() const { return hostDevice_; }
    // Bytes damaged so far, both directions.
    int faultsMade() const { return faults_.load(); }
    // From now on the line is clean (the rates and places no longer apply), or damaged again.
    void setClean(bool clean) { clean_ = clean; }

private:
    struct Direction;
    void run();

    QString brickDevice_;
    QString hostDevice_;
    std::unique_ptr<Direction> toBrick_;
    std::unique_ptr<Direction> toHost_;
    int master_ = -1;
    int slave_ = -1;
    int brick_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<int> faults_{0};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> clean_{false};
    std::thread thread_;
};

}  // namespace velt::test
