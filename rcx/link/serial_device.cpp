// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "serial_device.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace velt::rcx {

namespace {
const char *const InUseText = "in use by another program";
// The USB tower takes at most this many bytes a write.
constexpr int MaxWriteBytes = 480;

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Normal speed: 2400 bit/s 8O1; quad speed: 4800 bit/s 8N1.
bool setRaw(int fd, bool quadSpeed)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        return false;
    cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | CSTOPB | CRTSCTS | PARENB | PARODD);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    t.c_iflag &= ~INPCK;
    if (!quadSpeed) {
        t.c_cflag |= PARENB | PARODD;
        t.c_iflag |= INPCK;
    }
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    const speed_t speed = quadSpeed ? B4800 : B2400;
    if (cfsetspeed(&t, speed) != 0)
        return false;
    // A pseudo-terminal drops the parity setting; the C library then reports EINVAL, although
    // speed and byte size took. That is not an error.
    if (tcsetattr(fd, TCSANOW, &t) == 0)
        return true;
    termios now{};
    return errno == EINVAL && tcgetattr(fd, &now) == 0 && cfgetospeed(&now) == speed
        && (now.c_cflag & CSIZE) == CS8;
}
QString kindOfFile(mode_t mode)
{
    if (S_ISCHR(mode))
        return {};
    if (S_ISREG(mode))
        return QCoreApplication::translate("velt::rcx::SerialDevice", "a regular file");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("velt::rcx::SerialDevice", "a directory");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("velt::rcx::SerialDevice", "a FIFO");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("velt::rcx::SerialDevice", "a socket");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("velt::rcx::SerialDevice", "a block device");
    return QCoreApplication::translate("velt::rcx::SerialDevice", "not a device");
}

bool isPseudoTerminal(const QString &path)
{
    return QFileInfo(path).canonicalFilePath().startsWith(QLatin1String("/dev/pts/"));
}

// What a path names when it is no character device: "a regular file", "a directory", ...; empty
// for a character device and for a path that cannot be looked at (missing, or in a folder this
// user may not enter), which the open then reports.
QString nonCharacterKind(const QString &path)
{
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return kindOfFile(status.st_mode);
}
}  // namespace

QString UnlikeTheUsbTower(int fd)
{
    char byte = 0;
    const ssize_t n = ::read(fd, &byte, 1);
    const int error = errno;
    if (n < 0 && (error == EAGAIN || error == ETIMEDOUT))
        return {};
    if (n == 0)
        return QCoreApplication::translate("velt::rcx::SerialDevice",
                                           "a device that reads as empty, as /dev/null does");
    if (n > 0)
        return QCoreApplication::translate(
            "velt::rcx::SerialDevice", "a device that gives bytes before it is spoken to, as /dev/zero does");
    return QCoreApplication::translate("velt::rcx::SerialDevice", "a device that cannot be read: %1")
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

SerialDevice::~SerialDevice()
{
    close();
}

bool SerialDevice::open(const QString &path)
{
    close();
    path_ = path;
    failed_ = false;
    openErrno_ = 0;
    nonSerialKind_.clear();
    // Opened for writing, a file would take the probe's bytes.
    if (const QString kind = nonCharacterKind(path); !kind.isEmpty())
        return refuseNonSerial(kind);
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        openErrno_ = errno;
        error_ = openErrno_ == EBUSY ? QString::fromLatin1(InUseText) : systemError("open");
        return false;
    }
    // The path may have been replaced between the look and the open.
    struct stat opened { };
    if (::fstat(fd_, &opened) != 0 || !S_ISCHR(opened.st_mode))
        return refuseNonSerial(kindOfFile(opened.st_mode));
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0)
        return refuseOpen(EBUSY, QString::fromLatin1(InUseText));
    tty_ = isatty(fd_) == 1;
    if (!tty_) {
        if (const QString kind = UnlikeTheUsbTower(fd_); !kind.isEmpty())
            return refuseNonSerial(kind);
    }
    exclusive_ = tty_ && !isPseudoTerminal(path) && ::ioctl(fd_, TIOCEXCL) == 0;
    if (tty_ && !setRaw(fd_, false)) {
        error_ = systemError("termios");
        close();
        return false;
    }
    error_.clear();
    return true;
}

bool SerialDevice::refuseNonSerial(const QString &kind)
{
    refuseOpen(ENOTTY,
               QCoreApplication::translate("velt::rcx::SerialDevice", "not a serial device (%1)").arg(kind));
    nonSerialKind_ = kind;
    return false;
}

bool SerialDevice::refuseOpen(int error, const QString &text)
{
    close();
    openErrno_ = error;
    error_ = text;
    return false;
}

void SerialDevice::close()
{
    if (fd_ >= 0) {
        // Another descriptor of the line may stay open elsewhere, which would keep the mode on.
        if (exclusive_)
            ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);
    }
    fd_ = -1;
    tty_ = false;
    exclusive_ = false;
}

bool SerialDevice::isHungUp() const
{
    if (fd_ < 0)
        return false;
    pollfd p{fd_, 0, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

bool SerialDevice::setQuadSpeed(bool on)
{
    if (fd_ < 0 || !tty_)
        return false;
    if (setRaw(fd_, on))
        return true;
    setFailed("termios");
    return false;
}

void SerialDevice::setFailed(const char *what)
{
    error_ = systemError(what);
    failed_ = true;
}

void SerialDevice::discardInput()
{
    if (fd_ < 0)
        return;
    if (tty_) {
        tcflush(fd_, TCIFLUSH);
        return;
    }
    char scratch[256];
    while (::read(fd_, scratch, sizeof scratch) > 0) {
    }
}

bool SerialDevice::send(const QByteArray &bytes)
{
    if (fd_ < 0 || failed_)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qsizetype chunk = std::min<qsizetype>(bytes.size() - done, MaxWriteBytes);
        const ssize_t n = ::write(fd_, bytes.constData() + done, size_t(chunk));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, 1000) > 0 && !(p.revents & (POLLERR | POLLHUP | POLLNVAL)))
                continue;
        }
        setFailed("write");
        return false;
    }
    if (tty_ && tcdrain(fd_) != 0 && errno != EINTR) {
        setFailed("tcdrain");
        return false;
    }
    return true;
}

bool SerialDevice::receive(QByteArray &buffer, Clock::time_point deadline)
{
    if (fd_ < 0 || failed_)
        return false;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(std::max<long long>(0, left)));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            setFailed("poll");
            return false;
        }
        if (ready == 0)
            return true;
        if (p.revents & POLLIN) {
            char chunk[512];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n > 0) {
                buffer.append(chunk, n);
                return true;
            }
            // The USB tower says "nothing yet" with ETIMEDOUT.
            if (n < 0 && (errno == EAGAIN || errno == EINTR || errno == ETIMEDOUT))
                continue;
        }
        // A hang-up, an error, or end of file: the other side is gone.
        setFailed("read");
        return false;
    }
}

}  // namespace velt::rcx
