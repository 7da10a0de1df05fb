// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace velt::rcx {

// Empty when fd, opened without blocking, answers like the USB tower before it was spoken to:
// nothing to read yet. Otherwise what it is instead ("a device that reads as empty, as /dev/null
// does"). Reads at most one byte, which a device that gives bytes unasked does not miss.
QString UnlikeTheUsbTower(int fd);

// A serial device opened for the brick: a tty (serial tower, USB serial adapter, pseudo-terminal)
// set raw to 2400 baud, 8 data bits, odd parity, 1 stop bit; or a character device that is not a
// tty but answers like the USB tower, read and written as it is. Owned by one thread.
//
// Nothing is written to what is no serial device. A path that names no character device (a
// regular file, a folder, a FIFO) is refused before it is opened. A character device that is no
// tty is told from the USB tower before anything is written to it: the tower's driver empties
// its input at the open and has nothing to read until the brick has been spoken to, so a
// non-blocking read answers "nothing yet" (EAGAIN). /dev/null reads end of file at once, and
// /dev/zero, /dev/full and /dev/urandom give bytes unasked: each is refused as no serial device.
//
// The device is this program's alone while it is open: an exclusive lock on it (flock), which
// every VELT program asks for, and for a serial line also the terminal's exclusive mode
// (TIOCEXCL), which keeps out other programs. A pseudo-terminal gets the lock only: the virtual
// brick keeps its side open, so the exclusive mode of a program that was killed would stay on it
// and shut the next one out.
class SerialDevice {
public:
    using Clock = std::chrono::steady_clock;
    // A span of the wire's timing, given in milliseconds, as the clock counts.
    static Clock::duration Milliseconds(double ms)
    {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
    }

    SerialDevice() = default;
    ~SerialDevice();
    SerialDevice(const SerialDevice &) = delete;
    SerialDevice &operator=(const SerialDevice &) = delete;

    bool open(const QString &path);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    // Set after a read or write failed (the device was unplugged, the pty's other side closed):
    // the descriptor is of no more use and the device must be opened again.
    bool hasFailed() const { return failed_; }
    // True when the other side has hung up without a read having noticed yet.
    bool isHungUp() const;
    const QString &path() const { return path_; }
    const QString &errorString() const { return error_; }
    // errno of the last open that failed (ENOENT: no such device, EACCES: not allowed), else 0;
    // ENOTTY when the path names no serial device (a file, a folder, a FIFO, which are never
    // opened, or a device such as /dev/null), and EBUSY when another program holds the device.
    int openErrno() const { return openErrno_; }
    // What stands at the path instead of a serial device ("a regular file", "a device that reads
    // as empty, as /dev/null does"), after an open refused with ENOTTY; else empty.
    const QString &nonSerialKind() const { return nonSerialKind_; }
    bool isTty() const { return fd_ >= 0 && tty_; }

    // Switches a tty between normal speed and quad speed (4800 bit/s, no parity). False for a
    // device that is not a tty: the USB tower's speed is not set this way.
    bool setQuadSpeed(bool on);

    // Discards whatever has arrived and not been read.
    void discardInput();
    // Writes all bytes and returns when they have left (for a tty, when the line has sent them).
    bool send(const QByteArray &bytes);
    // Appends what arrives to buffer, waiting until at least one byte came or deadline passed.
    // False when the device failed; true otherwise, also when nothing came in time.
    bool receive(QByteArray &buffer, Clock::time_point deadline);

private:
    void setFailed(const char *what);
    bool refuseOpen(int error, const QString &text);
    bool refuseNonSerial(const QString &kind);

    int fd_ = -1;
    bool tty_ = false;
    bool exclusive_ = false;  // TIOCEXCL set, to be taken off at the close
    bool failed_ = false;
    int openErrno_ = 0;
    QString path_;
    QString error_;
    QString nonSerialKind_;
};

}  // namespace velt::rcx
