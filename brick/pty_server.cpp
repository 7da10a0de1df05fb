#include "pty_server.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace velt::brick {

namespace {
QString systemError(const char *what) { return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno))); }

bool isPtyLink(const QFileInfo &info)
{
    return info.isSymLink() && info.symLinkTarget().startsWith(QLatin1String("/dev/pts/"));
}
}  // namespace

PtyServer::PtyServer(QObject *parent) : QObject(parent)
{
    pacer_ = new QTimer(this);
    pacer_->setTimerType(Qt::PreciseTimer);
    pacer_->setInterval(1);
    connect(pacer_, &QTimer::timeout, this, &PtyServer::drain);
}

PtyServer::~PtyServer()
{
    removeLink();
    if (linkLock_ >= 0)
        ::close(linkLock_);
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

bool PtyServer::open(QString *error)
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    // posix_openpt takes no O_NONBLOCK; a blocking master would stall the event loop in read().
    if (master_ < 0 || ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK) != 0 || ::grantpt(master_) != 0
        || ::unlockpt(master_) != 0) {
        *error = systemError("cannot open a pseudo-terminal");
        return false;
    }
    const char *name = ::ptsname(master_);
    if (!name) {
        *error = systemError("cannot name the pseudo-terminal");
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave_ < 0) {
        *error = systemError("cannot open the pseudo-terminal's slave");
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
    if ((info.exists() || info.isSymLink()) && !isPtyLink(info)) {
        *error = QStringLiteral("%1 exists and is not a link to a pseudo-terminal; not replacing it").arg(path);
        return false;
    }
    // The velt-brick that serves a link holds a lock beside it for as long as it runs, so a link
    // that nobody holds was left by one that has ended, however it ended. Whether the pty it names
    // still exists says nothing: a pty's number is used again (by this very brick's, often).
    const QByteArray lockPath = QFile::encodeName(path + QStringLiteral(".lock"));
    linkLock_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (linkLock_ < 0) {
        *error = systemError("cannot create the link's lock");
        return false;
    }
    if (::flock(linkLock_, LOCK_EX | LOCK_NB) != 0) {
        *error = QStringLiteral("%1 links to %2, which is in use (another velt-brick?); not replacing it")
                     .arg(path, info.symLinkTarget());
        ::close(linkLock_);
        linkLock_ = -1;
        return false;
    }
    if (info.isSymLink()) {
        if (::unlink(QFile::encodeName(path).constData()) != 0) {
            *error = systemError("cannot remove the old link");
            return false;
        }
    }
    if (::symlink(slavePath_.toLocal8Bit().constData(), QFile::encodeName(path).constData()) != 0) {
        *error = systemError("cannot create the link");
        return false;
    }
    linkPath_ = path;
    return true;
}

void PtyServer::removeLink()
{
    if (linkPath_.isEmpty())
        return;
    if (QFileInfo(linkPath_).symLinkTarget() == slavePath_)
        ::unlink(QFile::encodeName(linkPath_).constData());
    linkPath_.clear();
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

void PtyServer::drain()
{
    qint64 due = outbox_.size();
    if (byteTime_ > 0)
        due = std::min<qint64>(due, qint64(paceClock_.nsecsElapsed() / 1e6 / byteTime_) - pacedBytes_);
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
