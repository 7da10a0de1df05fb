// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "file_save.h"

#include "file_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velt {

namespace {

constexpr int MaxLinkDepth = 40;  // as the kernel's own limit on nested symbolic links

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

FileSave failure(bool opened, int code)
{
    return {false, opened, false, systemReason(code)};
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and tells the error of the close itself (0 when none).
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// 0, or the errno of the first write that failed. Without an offset (a pipe or a device has
// none), the bytes go where the descriptor stands.
int writeAll(int fd, const QByteArray &bytes, std::optional<off_t> at = 0)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const char *from = bytes.constData() + done;
        const size_t count = size_t(bytes.size() - done);
        const ssize_t n = at ? ::pwrite(fd, from, count, *at + done) : ::write(fd, from, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}

// 0, or the errno of the step that failed.
int replaceContent(int fd, const QByteArray &bytes)
{
    if (const int error = writeAll(fd, bytes))
        return error;
    return ::ftruncate(fd, off_t(bytes.size())) == 0 ? 0 : errno;
}

std::optional<QByteArray> readAll(int fd)
{
    QByteArray bytes;
    char chunk[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(chunk, n);
        at += n;
    }
}

// What the symbolic link at path points to, made absolute, or nothing when path is no link.
// Read as bytes, so that a name that is not UTF-8 leads where the system leads.
std::optional<QString> linkTarget(const QString &path)
{
    const QByteArray name = FileNameBytes(path);
    struct stat info { };
    if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return std::nullopt;
    QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t length = ::readlink(name.constData(), target.data(), size_t(target.size()));
    if (length < 0 || length >= target.size())
        return std::nullopt;
    target.truncate(length);
    const QString text = FileNameFromBytes(target);
    return QDir::isAbsolutePath(text) ? text : QDir::cleanPath(QFileInfo(path).absolutePath() + u'/' + text);
}

// The file that a save to path writes: path itself, or what the symbolic links at path lead to.
QString finalTarget(const QString &path)
{
    QString target = path;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const auto next = linkTarget(target);
        if (!next)
            break;
        target = *next;
    }
    return target;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// ".NAME." followed by the six letters or digits that mkstemp puts in.
bool isTemporaryOf(const QString &entry, const QString &name)
{
    const QString prefix = u'.' + name + u'.';
    if (entry.size() != prefix.size() + 6 || !entry.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < entry.size(); ++i) {
        const char16_t c = entry[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

// A save holds a lock on its temporary file while it writes, so a file that can be locked was
// left by a save that did not end (the process was killed).
void removeLeftovers(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (!isTemporaryOf(entry, name))
            continue;
        const QByteArray leftover = FileNameBytes(dir.filePath(entry));
        struct stat info { };
        if (::lstat(leftover.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        const Descriptor fd(::open(leftover.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (fd.valid() && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(leftover.constData());
    }
}

void syncFolder(const QString &folder)
{
    const Descriptor fd(::open(FileNameBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        ::fsync(fd.get());
}

FileSave writeDevice(const QByteArray &target, const QByteArray &bytes)
{
    // Not blocking at the open: a pipe that nobody reads fails at once instead of freezing.
    Descriptor fd(::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid())
        return failure(false, errno);
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    if (const int error = writeAll(fd.get(), bytes, std::nullopt))
        return failure(true, error);
    if (const int error = fd.close())
        return failure(true, error);
    return {true, true, false, {}};
}

FileSave overwriteInPlace(const QByteArray &target, const QByteArray &bytes)
{
    Descriptor fd(::open(target.constData(), O_RDWR | O_CLOEXEC));
    if (!fd.valid())
        return failure(false, errno);
    const std::optional<QByteArray> old = readAll(fd.get());
    if (!old)
        return failure(true, errno);
    // Reserving the blocks first makes a full disk fail here, before a byte of the file changed.
    if (!bytes.isEmpty()) {
        const int reserved = ::posix_fallocate(fd.get(), 0, off_t(bytes.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            return failure(true, reserved);
    }
    if (const int error = replaceContent(fd.get(), bytes)) {
        // The failure is what the pupil hears of, whether or not the old bytes could be put back.
        replaceContent(fd.get(), *old);
        return failure(true, error);
    }
    if (::fsync(fd.get()) != 0)
        return failure(true, errno);
    if (const int closeError = fd.close())
        return failure(true, closeError);
    return {true, true, true, {}};
}

}  // namespace

FileSave SaveFile(const QString &path, const QByteArray &bytes)
{
    const QString target = finalTarget(path);
    const QByteArray nativeTarget = FileNameBytes(target);
    struct stat old { };
    const bool exists = ::stat(nativeTarget.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        if (S_ISDIR(old.st_mode))
            return failure(false, EISDIR);
        return writeDevice(nativeTarget, bytes);
    }

    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    removeLeftovers(folder, info.fileName());
    QByteArray temporary =
        FileNameBytes(QDir(folder).filePath(u'.' + info.fileName() + QStringLiteral(".XXXXXX")));
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.valid()) {
        if (exists && (errno == EACCES || errno == EPERM))
            return overwriteInPlace(nativeTarget, bytes);
        return failure(false, errno);
    }
    const auto abandon = [&temporary](int error) {
        ::unlink(temporary.constData());
        return failure(true, error);
    };
    ::flock(fd.get(), LOCK_EX);
    const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~currentUmask());
    if (::fchmod(fd.get(), mode) != 0)
        return abandon(errno);
    if (const int error = writeAll(fd.get(), bytes))
        return abandon(error);
    if (::fsync(fd.get()) != 0)
        return abandon(errno);
    if (::rename(temporary.constData(), nativeTarget.constData()) != 0)
        return abandon(errno);
    // Closed only after the rename: until then the lock keeps other saves' clean-up away from it.
    if (const int error = fd.close())
        return failure(true, error);
    syncFolder(folder);
    return {true, true, false, {}};
}

}  // namespace velt
