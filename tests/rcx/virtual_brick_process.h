#pragma once

// The built velt-brick, started for one test on a link inside a temporary folder.

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTest>

class VirtualBrickProcess {
public:
    // options as on velt-brick's command line; --link, --quiet and --speed 0 are added unless a
    // speed is given.
    VirtualBrickProcess(const QString &linkPath, QStringList options) : link_(linkPath)
    {
        if (!options.contains(QLatin1String("--speed")))
            options << QStringLiteral("--speed") << QStringLiteral("0");
        options << QStringLiteral("--quiet") << QStringLiteral("--link") << linkPath;
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/velt-brick/velt-brick"), options);
    }

    ~VirtualBrickProcess() { stop(); }

    // True once the brick serves its link.
    bool waitUntilServing() { return !readUntil(QStringLiteral("velt-brick: serving")).isEmpty(); }

    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(10000))
            process_.kill();
        process_.waitForFinished(10000);
    }

    // The listing of every stored piece: the lines of "disasm", the headings ("slot 2 task 1,
    // 41 bytes") included.
    QStringList disassembly()
    {
        process_.write("disasm\nlist\n");
        QStringList lines = readUntil(QStringLiteral("program memory:"));
        // "list" answers one line a slot, then the memory line.
        return lines.mid(0, std::max<qsizetype>(0, lines.size() - 6));
    }

    const QString &link() const { return link_; }

private:
    // Lines up to and including the first that starts with marker; empty when it never came.
    QStringList readUntil(const QString &marker)
    {
        QStringList lines;
        for (;;) {
            while (process_.canReadLine()) {
                lines << QString::fromLocal8Bit(process_.readLine()).trimmed();
                if (lines.last().startsWith(marker))
                    return lines;
            }
            if (!process_.waitForReadyRead(30000))
                return {};
        }
    }

    QString link_;
    QProcess process_;
};
