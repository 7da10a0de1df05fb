// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

// COM1 for this process is the given device, COM2 to COM4 a name in folder where nothing is, for
// a window or transfer under test that probes the ports itself.
inline void PointPortsAt(const QString &com1, const QString &folder)
{
    qputenv("VELT_COM1", com1.toLocal8Bit());
    for (int port = 2; port <= 4; ++port)
        qputenv(qPrintable(QStringLiteral("VELT_COM%1").arg(port)),
                QDir(folder).filePath(QStringLiteral("nothing")).toLocal8Bit());
}

// velt-brick in a child process, serving its pseudo-terminal through a link that the caller names
// in a folder it owns; commands go to its standard input, its printed lines are kept.
class VirtualBrickProcess {
public:
    struct PathPoint {
        QPointF position;  // cm, x east, y north
        double heading = 0;
    };

    // ms for the brick to answer a console command, on a loaded machine too.
    static constexpr int StartMilliseconds = 10000;
    // ms for a test's program to end on a brick at full speed (--speed 0), where minutes of the
    // robot's driving pass in well under a second.
    static constexpr int FullSpeedRunMilliseconds = 20000;

    explicit VirtualBrickProcess(const QString &linkPath)
        : link_(linkPath)
    {
    }

    ~VirtualBrickProcess() { stop(); }

    const QString &linkPath() const { return link_; }
    // The child itself, for what a test does to it from outside: a signal, a standard input.
    QProcess &process() { return process_; }

    // Quits it; true when it ended by itself on the command, with exit status 0.
    bool stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return false;
        command(QStringLiteral("quit"));
        if (process_.waitForFinished(30000))
            return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
        process_.kill();
        process_.waitForFinished(5000);
        return false;
    }

    bool start(const QStringList &options)
    {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/velt-brick/velt-brick"),
                       QStringList{QStringLiteral("--link"), link_} + options);
        return process_.waitForStarted(10000)
            && waitForLine(QStringLiteral("serving a virtual RCX"), 0, 10000);
    }

    void command(const QString &line) { process_.write((line + QLatin1Char('\n')).toLocal8Bit()); }

    // The number of lines printed so far, to wait for a line printed after this moment.
    qsizetype mark()
    {
        readLines();
        return lines_.size();
    }

    // Waits until a line from the given one on contains text.
    bool waitForLine(const QString &text, qsizetype from, int timeoutMs)
    {
        return waitForAnyLine({text}, from, timeoutMs) == 0;
    }

    // Waits until a line from the given one on contains one of the texts: the index of the first
    // text found, -1 when none came in time.
    int waitForAnyLine(const QStringList &texts, qsizetype from, int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            readLines();
            for (qsizetype i = from; i < lines_.size(); ++i) {
                for (int t = 0; t < texts.size(); ++t) {
                    if (lines_[i].contains(texts[t]))
                        return t;
                }
            }
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning)
                return -1;
            process_.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 200)));
        }
    }

    // Sends a console command and returns what it printed, up to the line that contains last;
    // nothing when no such line came in time.
    QStringList ask(const QString &line, const QString &last, int timeoutMs = 20000)
    {
        const qsizetype from = mark();
        command(line);
        if (!waitForLine(last, from, timeoutMs))
            return {};
        qsizetype end = from;
        while (!lines_[end].contains(last))
            ++end;
        return lines_.mid(from, end - from + 1);
    }

    // The brick's variables, as "vars" prints them.
    QMap<int, int> variables()
    {
        static const QRegularExpression pattern(QStringLiteral(R"(^var\[(\d+)\] = (-?\d+)$)"));
        QMap<int, int> vars;
        for (const QString &line : ask(QStringLiteral("vars"), QStringLiteral("var[31] ="))) {
            const auto match = pattern.match(line.trimmed());
            if (match.hasMatch())
                vars[match.captured(1).toInt()] = match.captured(2).toInt();
        }
        return vars;
    }

    // Presses Run on the slot (1..5) and waits until the program has ended, for at most timeoutMs
    // once it has started. False at once when the brick refuses (the slot has no task 0), and
    // after StartMilliseconds when the program never started.
    bool runToEnd(int slot, int timeoutMs)
    {
        const qsizetype from = mark();
        command(QStringLiteral("run %1").arg(slot));
        const QString started = QStringLiteral("program  slot %1 started").arg(slot);
        if (waitForAnyLine({started, QStringLiteral("run: ")}, from, StartMilliseconds) != 0)
            return false;
        return waitForLine(QStringLiteral("program  slot %1 ended").arg(slot), from, timeoutMs);
    }

    // Every point of the path driven so far.
    QList<PathPoint> path()
    {
        const qsizetype from = mark();
        command(QStringLiteral("path"));
        command(QStringLiteral("status"));
        QList<PathPoint> points;
        if (!waitForLine(QStringLiteral("brick: "), from, 10000))
            return points;
        static const QRegularExpression pointLine(
            QStringLiteral("path  x (\\S+) cm  y (\\S+) cm  heading (\\S+)$"));
        for (qsizetype i = from; i < lines_.size(); ++i) {
            const auto match = pointLine.match(lines_[i]);
            if (match.hasMatch())
                points.append({{match.captured(1).toDouble(), match.captured(2).toDouble()},
                               match.captured(3).toDouble()});
        }
        return points;
    }

    // The listing of every stored piece: the lines of "disasm", the headings ("slot 2 task 1,
    // 41 bytes") included.
    QStringList disassembly()
    {
        const qsizetype from = mark();
        command(QStringLiteral("disasm"));
        command(QStringLiteral("list"));
        QStringList listing;
        if (!waitForLine(QStringLiteral("program memory:"), from, 10000))
            return listing;
        // "list" answers one line a slot, then the memory line.
        for (qsizetype i = from; i < lines_.size() && !lines_[i].contains(QLatin1String("program memory:"));
             ++i)
            listing << lines_[i].trimmed();
        return listing.mid(0, std::max<qsizetype>(0, listing.size() - 5));
    }

    const QStringList &lines() const { return lines_; }

    // The environment for a veltc that talks to this brick: COM1 is its link, the other ports
    // lead nowhere, so that no probe reaches a real serial port.
    QProcessEnvironment veltcEnvironment() const
    {
        const QString folder = QFileInfo(link_).absolutePath();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELT_COM1"), link_);
        for (int port = 2; port <= 4; ++port)
            env.insert(QStringLiteral("VELT_COM%1").arg(port),
                       QDir(folder).filePath(QStringLiteral("nothing")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        return env;
    }

    // The same ports for this process, for a window under test that probes them itself.
    void pointPortsHere() const { PointPortsAt(link_, QFileInfo(link_).absolutePath()); }

private:
    void readLines()
    {
        pending_ += process_.readAll();
        for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
            lines_.append(QString::fromLocal8Bit(pending_.left(end)));
            pending_.remove(0, end + 1);
        }
    }

    QString link_;
    QProcess process_;
    QByteArray pending_;
    QStringList lines_;
};
