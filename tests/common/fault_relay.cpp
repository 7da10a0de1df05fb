// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "fault_relay.h"

#include <QFile>

#include <chrono>
#include <random>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace velt::test {

namespace {
using Clock = std::chrono::steady_clock;

// Puts a terminal into raw mode, so that binary bytes pass without echo or line-ending
// translation. It does nothing when the attributes cannot be read, so start() may call it before
// checking that the slave opened.
void makeRaw(int fd, speed_t speed)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        return;
    cfmakeraw(&t);
    cfsetspeed(&t, speed);
    tcsetattr(fd, TCSANOW, &t);
}

speed_t speedOf(int fd)
{
    termios t{};
    return tcgetattr(fd, &t) == 0 ? cfgetospeed(&t) : B2400;
}
}  // namespace

// One direction: the plan, a random source, the bytes seen so far and those held by a stall.
struct FaultRelay::Direction {
    Direction(FaultPlan plan, std::uint32_t seed)
        : plan(std::move(plan))
        , random(seed)
    {
    }

    // The bytes to pass on for those read; counts the faults made.
    QByteArray damage(const QByteArray &bytes, std::atomic<int> &faults)
    {
        QByteArray out;
        // The noise goes out together with the first bytes read in this direction, so a silent
        // direction sends none.
        if (!noiseSent) {
            out += plan.noiseFirst;
            noiseSent = true;
        }
        for (char b : bytes) {
            // The byte is recorded as the sender sent it, before any fault, so patterns and stall
            // counts follow the original stream.
            recent.append(b);
            ++seen;
            if (chance(plan.dropRate)) {
                ++faults;
                continue;
            }
            if (chance(plan.corruptRate) || atChosenPlace()) {
                // Flips one random bit, so the byte always changes: 0x55 with bit 3 chosen becomes
                // 0x5D.
                b = char(b ^ (1 << std::uniform_int_distribution<int>(0, 7)(random)));
                ++faults;
            }
            out.append(b);
            if (chance(plan.duplicateRate)) {
                out.append(b);
                ++faults;
            }
            for (const FaultPlan::Stall &stall : plan.stalls) {
                // Only the deadline is set here; run() goes on reading during the stall and
                // collects the bytes in held.
                if (stall.afterBytes == seen)
                    heldUntil = Clock::now() + std::chrono::milliseconds(stall.stallMs);
            }
        }
        return out;
    }

    bool chance(double rate)
    {
        // A zero rate draws no random number, so unused faults leave the seeded sequence
        // unchanged.
        return rate > 0 && std::uniform_real_distribution<double>(0, 1)(random) < rate;
    }

    // Whether the byte just appended lies at a chosen place.
    bool atChosenPlace()
    {
        for (auto place = plan.corruptAt.begin(); place != plan.corruptAt.end(); ++place) {
            const qsizetype at = recent.indexOf(place->pattern);
            // With the pattern found at index 10 and offset 3, this holds when recent has 14
            // bytes. The offset must reach at least the pattern's last byte, as the pattern is
            // only found once complete. Each place is erased when it hits, so it works once.
            if (at >= 0 && at + place->offset == recent.size() - 1) {
                plan.corruptAt.erase(place);
                return true;
            }
        }
        if (recent.size() > 4096)
            recent.remove(0, 2048);
        return false;
    }

    FaultPlan plan;
    std::mt19937 random;
    QByteArray recent;
    qint64 seen = 0;
    bool noiseSent = false;
    QByteArray held;
    Clock::time_point heldUntil{};
};

// The second seed is derived with wrapping 32-bit arithmetic and never equals the first, so the
// directions draw from differently seeded generators.
FaultRelay::FaultRelay(QString brickDevice, FaultPlan toBrick, FaultPlan toHost, std::uint32_t seed)
    : brickDevice_(std::move(brickDevice))
    , toBrick_(std::make_unique<Direction>(std::move(toBrick), seed))
    , toHost_(std::make_unique<Direction>(std::move(toHost), seed * 2654435761u + 1))
{
}

FaultRelay::~FaultRelay()
{
    // Set before the wake-up byte, so that the thread sees it when poll returns. The join must
    // come before the closing, since run() uses these descriptors.
    stopping_ = true;
    if (wake_[1] >= 0) [[maybe_unused]]
        auto written = ::write(wake_[1], "x", 1);
    if (thread_.joinable())
        thread_.join();
    for (int fd : {master_, slave_, brick_, wake_[0], wake_[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool FaultRelay::start(QString *error)
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        *error = QStringLiteral("no pseudo-terminal for the host");
        // Descriptors opened before a failure stay in the members, and the destructor closes them.
        return false;
    }
    hostDevice_ = QString::fromLocal8Bit(ptsname(master_));
    // Kept open so that the master stays readable while the host has the device closed.
    slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
    makeRaw(slave_, B2400);
    brick_ = ::open(QFile::encodeName(brickDevice_).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave_ < 0 || brick_ < 0 || ::pipe(wake_) != 0) {
        *error = QStringLiteral("cannot open %1").arg(brickDevice_);
        return false;
    }
    makeRaw(brick_, B2400);
    // Started last, because run() uses the descriptors without a lock.
    thread_ = std::thread([this] { run(); });
    return true;
}

void FaultRelay::run()
{
    struct Side {
        int from;
        int to;
        Direction &direction;
    };
    Side sides[] = {{master_, brick_, *toBrick_}, {brick_, master_, *toHost_}};
    speed_t speed = B2400;
    while (!stopping_) {
        // The 5 ms limit lets ended stalls, speed changes and unfinished writes be handled without
        // new input.
        pollfd fds[] = {{master_, POLLIN, 0}, {brick_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        ::poll(fds, 3, 5);
        if (const speed_t host = speedOf(slave_); host != speed) {
            speed = host;
            makeRaw(brick_, speed);
        }
        for (Side &side : sides) {
            char chunk[512];
            ssize_t n;
            // Reads until nothing is waiting, which relies on both devices being non-blocking.
            // Bytes passed while clean skip damage() and are not counted.
            while ((n = ::read(side.from, chunk, sizeof chunk)) > 0)
                side.direction.held += clean_ ? QByteArray(chunk, int(n))
                                              : side.direction.damage(QByteArray(chunk, int(n)), faults_);
            if (Clock::now() < side.direction.heldUntil || side.direction.held.isEmpty())
                continue;
            const ssize_t written =
                ::write(side.to, side.direction.held.constData(), size_t(side.direction.held.size()));
            // After a partial or failed write the rest stays in held, in order, for the next
            // round.
            if (written > 0)
                side.direction.held.remove(0, written);
        }
    }
}

}  // namespace velt::test
