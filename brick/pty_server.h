// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// A pseudo-terminal that a link opens as if it were the serial port of an infrared tower. The
// master side is ours: bytes that the link writes arrive through received(); write() sends bytes
// back, paced like the wire when a byte time is set.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

namespace velt::brick {

class PtyServer : public QObject {
    Q_OBJECT
public:
    explicit PtyServer(QObject *parent = nullptr);
    ~PtyServer() override;

    // Opens the pty, puts its slave side in raw mode and keeps a slave descriptor open, so
    // that the master keeps working while no link has the device open.
    bool open(QString *error);
    QString slavePath() const { return slavePath_; }

    // Makes path a symbolic link to the slave. The velt-brick serving a link holds a lock on a
    // hidden file beside it (".NAME.lock"), so that a link that no velt-brick holds is known as
    // stale even when its pseudo-terminal number was taken again since (by a terminal, say): such
    // a link is replaced. A link that another velt-brick holds is refused, and so is any file at
    // path that is not a link to a pseudo-terminal. The new link is made under a temporary name
    // and swapped in, so that nothing that appears at path meanwhile is replaced.
    bool createLink(const QString &path, QString *error);
    // Removes the link if it still points to this pty, and the lock beside it.
    void removeLink();
    QString linkPath() const { return linkPath_; }

    // Milliseconds a byte takes on the wire at 2400 bit/s (0: no pacing); while the host has set
    // the line to quad speed (4800 bit/s), bytes go at that speed instead.
    void setByteTime(double milliseconds) { byteTime_ = milliseconds; }
    void write(const QByteArray &bytes);

signals:
    void received(const QByteArray &bytes);

private:
    void readAvailable();
    void drain();
    bool takeLinkLock(const QString &path, QString *error);
    bool placeLink(const QString &path, bool replacing, QString *error);
    void releaseLinkLock();
    double lineByteTime() const;

    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
    QString linkPath_;
    QString lockPath_;
    int lockFd_ = -1;
    QSocketNotifier *reader_ = nullptr;
    QTimer *pacer_ = nullptr;
    double byteTime_ = 0;
    QByteArray outbox_;
    QElapsedTimer paceClock_;  // runs since the first byte still in outbox_ became due
    qint64 pacedBytes_ = 0;    // bytes passed on since paceClock_ started
};

}  // namespace velt::brick
