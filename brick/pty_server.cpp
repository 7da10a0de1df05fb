// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "pty_server.h"

#include "firmware_protocol.h"
#include "rcx_protocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace velt::brick {

namespace {
// what: a text marked for translation in this file's context.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QCoreApplication::translate("velt::brick::PtyServer", what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

bool isPtyLink(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() && info.symLinkTarget().startsWith(QLatin1String("/dev/pts/"));
}

QString besideLink(const QString &path, const QString &suffix)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath()).filePath(u'.' + info.fileName() + suffix);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A symbolic link to target under a new hidden name beside path; empty when none can be made.
QByteArray temporaryLink(const QString &path, const QByteArray &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix = QStringLiteral(".");
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        const QByteArray name = QFile::encodeName(besideLink(path, suffix));
        if (::symlink(target.constData(), name.constData()) == 0)
            return name;
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}
}  // namespace

PtyServer::PtyServer(QObject *parent)
    : QObject(parent)
{
    pacer_ = new QTimer(this);
    pacer_->setTimerType(Qt::PreciseTimer);
    pacer_->setInterval(1);
    connect(pacer_, &QTimer::timeout, this, &PtyServer::drain);
}

PtyServer::~PtyServer()
{
    removeLink();
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

bool PtyServer::open(QString *error)
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    // posix_openpt takes no O_NONBLOCK; a blocking master would stall the event loop in read().
    if (master_ < 0 || ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK) != 0
        || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        *error = systemError(QT_TRANSLATE_NOOP("velt::brick::PtyServer", "cannot open a pseudo-terminal"));
        return false;
    }
    const char *name = ::ptsname(master_);
    if (!name) {
        *error = systemError(QT_TRANSLATE_NOOP("velt::brick::PtyServer", "cannot name the pseudo-terminal"));
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave_ < 0) {
        *error = systemError(
            QT_TRANSLATE_NOOP("velt::brick::PtyServer", "cannot open the pseudo-terminal's slave"));
        return false;
    }
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    ::cfsetspeed(&raw, B2400);
    ::tcsetattr(slave_, TCSANOW, &raw);

    reader_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(reader_, &QSocketNotifier::activated, this, &PtyServer::readAvailable);
    return true;
}

bool PtyServer::createLink(const QString &path, QString *error)
{
    const QFileInfo info(path);
    const bool present = info.exists() || info.isSymLink();
    if (present && !isPtyLink(path)) {
        *error =
            QCoreApplication::translate("velt::brick::PtyServer",
                                        "%1 exists and is not a link to a pseudo-terminal; not replacing it")
                .arg(path);
        return false;
    }
    if (!takeLinkLock(path, error))
        return false;
    // Holding the lock, no other velt-brick serves this link: a link there is stale, whether its
    // pseudo-terminal is gone or has been taken by another program since.
    if (!placeLink(path, present, error)) {
        releaseLinkLock();
        return false;
    }
    linkPath_ = path;
    return true;
}

bool PtyServer::takeLinkLock(const QString &path, QString *error)
{
    const QString lockPath = besideLink(path, QStringLiteral(".lock"));
    const QByteArray name = QFile::encodeName(lockPath);
    // A velt-brick that held the lock may remove the file between our open and our lock: then the
    // lock is on a file no longer there, and the one now at the name is tried again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Never truncated or written, never through a symbolic link: a file planted at that name
        // stays as it is.
        const int fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            *error =
                systemError(QT_TRANSLATE_NOOP("velt::brick::PtyServer", "cannot open the link's lock file"));
            return false;
        }
        struct stat opened {
        }, named{};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            *error =
                QCoreApplication::translate("velt::brick::PtyServer", "%1 is not a lock file; not using it")
                    .arg(lockPath);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            *error = QCoreApplication::translate(
                         "velt::brick::PtyServer",
                         "%1 links to %2, which is in use by another velt-brick; not replacing it")
                         .arg(path, QFileInfo(path).symLinkTarget());
            return false;
        }
        if (::lstat(name.constData(), &named) == 0 && sameFile(opened, named)) {
            lockFd_ = fd;
            lockPath_ = lockPath;
            return true;
        }
        ::close(fd);
    }
    *error = QCoreApplication::translate("velt::brick::PtyServer", "cannot take the lock %1").arg(lockPath);
    return false;
}

bool PtyServer::placeLink(const QString &path, bool replacing, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray temporary = temporaryLink(path, QFile::encodeName(slavePath_));
    if (temporary.isEmpty()) {
        *error = systemError(QT_TRANSLATE_NOOP("velt::brick::PtyServer", "cannot create the link"));
        return false;
    }
    // The new link takes its place in one step: without replacing (nothing was there), or by
    // swapping with what is there, which is then looked at and removed only if it is a link to a
    // pseudo-terminal still (and put back otherwise).
    const unsigned int how = replacing ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    int placed = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, name.constData(), how);
    if (placed != 0 && errno == EINVAL) {
        // A file system without those two renames: a hard link does not replace either, and a
        // rename over the stale link leaves the moment between the check and the rename.
        if (replacing)
            placed =
                isPtyLink(path) ? ::rename(temporary.constData(), name.constData()) : (errno = EEXIST, -1);
        else if ((placed = ::link(temporary.constData(), name.constData())) == 0)
            ::unlink(temporary.constData());
        replacing = false;
    }
    if (placed != 0) {
        const int failure = errno;
        ::unlink(temporary.constData());
        errno = failure;
        *error = failure == EEXIST
                   ? QCoreApplication::translate("velt::brick::PtyServer",
                                                 "%1 appeared meanwhile; not replacing it")
                         .arg(path)
                   : systemError(QT_TRANSLATE_NOOP("velt::brick::PtyServer", "cannot put the link in place"));
        return false;
    }
    if (!replacing)
        return true;
    if (isPtyLink(QFile::decodeName(temporary))) {
        ::unlink(temporary.constData());
        return true;
    }
    ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, name.constData(), RENAME_EXCHANGE);
    ::unlink(temporary.constData());
    *error =
        QCoreApplication::translate("velt::brick::PtyServer", "%1 was replaced meanwhile; not replacing it")
            .arg(path);
    return false;
}

void PtyServer::releaseLinkLock()
{
    if (lockFd_ < 0)
        return;
    struct stat held {
    }, named{};
    const QByteArray name = QFile::encodeName(lockPath_);
    // Lock files are empty and ours; a file of that name with something in it is left alone.
    if (::fstat(lockFd_, &held) == 0 && ::lstat(name.constData(), &named) == 0 && sameFile(held, named)
        && held.st_size == 0 && held.st_uid == ::geteuid())
        ::unlink(name.constData());
    ::close(lockFd_);
    lockFd_ = -1;
    lockPath_.clear();
}

void PtyServer::removeLink()
{
    if (linkPath_.isEmpty())
        return;
    if (QFileInfo(linkPath_).symLinkTarget() == slavePath_)
        ::unlink(QFile::encodeName(linkPath_).constData());
    linkPath_.clear();
    releaseLinkLock();
}

void PtyServer::readAvailable()
{
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            emit received(QByteArray(buffer, int(n)));
            continue;
        }
        // EAGAIN: all read. EIO cannot happen while our own slave descriptor is open.
        return;
    }
}

void PtyServer::write(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (outbox_.isEmpty()) {
        paceClock_.start();
        pacedBytes_ = 0;
    }
    outbox_.append(bytes);
    if (byteTime_ <= 0)
        drain();
    else if (!pacer_->isActive())
        pacer_->start();
}

double PtyServer::lineByteTime() const
{
    // The host sets the line's speed on its side of the pty, and the brick's bytes go at it: a
    // quad-speed transfer switches to 4800 bit/s without parity.
    termios line{};
    if (slave_ >= 0 && ::tcgetattr(slave_, &line) == 0 && ::cfgetospeed(&line) == B4800)
        return byteTime_ * rcx::QuadMillisecondsPerByte / rcx::MillisecondsPerByte;
    return byteTime_;
}

void PtyServer::drain()
{
    qint64 due = outbox_.size();
    if (byteTime_ > 0)
        due = std::min<qint64>(due, qint64(paceClock_.nsecsElapsed() / 1e6 / lineByteTime()) - pacedBytes_);
    if (due > 0) {
        const ssize_t n = ::write(master_, outbox_.constData(), size_t(due));
        // A full buffer (no link reading for a long while) drops the bytes, as the air would.
        const qint64 gone = n > 0 ? n : due;
        outbox_.remove(0, gone);
        pacedBytes_ += gone;
    }
    if (outbox_.isEmpty())
        pacer_->stop();
}

}  // namespace velt::brick
