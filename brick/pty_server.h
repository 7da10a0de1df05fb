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

    // Makes path a symbolic link to the slave, and holds the lock PATH.lock while this server
    // lives. A link to a pseudo-terminal that no velt-brick holds (left by an earlier run, however
    // it ended) is replaced; one that another velt-brick holds is refused, any other file too.
    bool createLink(const QString &path, QString *error);
    // Removes the link if it still points to this pty.
    void removeLink();
    QString linkPath() const { return linkPath_; }

    // Milliseconds a byte takes on the wire (0: no pacing).
    void setByteTime(double milliseconds) { byteTime_ = milliseconds; }
    void write(const QByteArray &bytes);

signals:
    void received(const QByteArray &bytes);

private:
    void readAvailable();
    void drain();

    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
    QString linkPath_;
    int linkLock_ = -1;  // held while this server owns the link (PATH.lock)
    QSocketNotifier *reader_ = nullptr;
    QTimer *pacer_ = nullptr;
    double byteTime_ = 0;
    QByteArray outbox_;
    QElapsedTimer paceClock_;  // runs since the first byte still in outbox_ became due
    qint64 pacedBytes_ = 0;    // bytes passed on since paceClock_ started
};

}  // namespace velt::brick
