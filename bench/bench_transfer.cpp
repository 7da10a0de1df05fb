// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Times the Tobo 1 install and whole Downloads (the probe, the slot's contents, the transfer and
// the sound, as veltc download does them) in real time against the virtual brick at 2400 baud
// with echo, as a serial tower hears it, and prints the wall time beside the time the bytes
// themselves need on the wire; then Debian's nqc downloading a task of the same size over the
// same pseudo-terminal (nqc -SPATH -d prog.nqc). The brick runs in this process so that every
// byte on its pseudo-terminal is counted: frames out from the link, and echo and replies back.
//
//   cmake --build BUILD --target bench_transfer && BUILD/bench/bench_transfer

#include "SPIRIT.h"
#include "brick.h"
#include "brick_runner.h"
#include "checker.h"
#include "download.h"
#include "firmware_protocol.h"
#include "frame.h"
#include "probe.h"
#include "pty_server.h"
#include "rcx_protocol.h"
#include "resident_programs.h"
#include "slot_contents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <optional>

using namespace velt;

namespace {

struct WireCount {
    qint64 out = 0;   // bytes the link wrote: frames to the brick
    qint64 back = 0;  // bytes the brick wrote: the echo of those frames and its replies
};

// The tower hears its own frame while sending it, so the echo takes no time of its own.
double WireMs(const WireCount &bytes)
{
    const qint64 replies = bytes.back - bytes.out;
    return double(bytes.out + replies) * rcx::MillisecondsPerByte;
}

// One line: the wall time beside the bytes' time on the wire, and their ratio with its goal.
void Report(const char *name, double wallMs, const WireCount &bytes, std::optional<double> goal = {})
{
    const double wireMs = WireMs(bytes);
    std::printf("%-28s wall %8.0f ms   frames out %5lld B, echo %5lld B, replies %4lld B   wire %8.0f ms   "
                "ratio %.3f",
                name, wallMs, static_cast<long long>(bytes.out), static_cast<long long>(bytes.out),
                static_cast<long long>(bytes.back - bytes.out), wireMs, wallMs / wireMs);
    if (goal)
        std::printf(" (goal <= %.2f: %s)", *goal, wallMs / wireMs <= *goal ? "met" : "NOT met");
    std::printf("\n");
}

std::optional<CommandList> Program(const QString &text)
{
    CommandList list;
    Checker checker(list);
    if (!checker.check(text))
        return std::nullopt;
    return list;
}

// The wall time of nqc downloading the file over the link, while this process serves the brick;
// nothing when nqc did not run or failed.
std::optional<double> NqcDownload(const QString &link, const QString &file)
{
    QProcess nqc;
    QEventLoop loop;
    QObject::connect(&nqc, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&nqc, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    nqc.start(QStringLiteral("nqc"), {QStringLiteral("-S") + link, QStringLiteral("-d"), file});
    loop.exec();
    const double ms = double(wall.nsecsElapsed()) / 1e6;
    if (nqc.state() != QProcess::NotRunning || nqc.exitStatus() != QProcess::NormalExit
        || nqc.exitCode() != 0)
        return std::nullopt;
    return ms;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;

    brick::Brick virtualBrick;
    brick::PtyServer pty;
    QString error;
    const QString link = folder.filePath(QStringLiteral("brick"));
    if (!pty.open(&error) || !pty.createLink(link, &error)) {
        std::fprintf(stderr, "bench_transfer: %s\n", qPrintable(error));
        return 1;
    }
    pty.setByteTime(rcx::MillisecondsPerByte);
    WireCount bytes;
    virtualBrick.setSender([&](const QByteArray &b) {
        bytes.back += b.size();
        pty.write(b);
    });
    QObject::connect(&pty, &brick::PtyServer::received, [&](const QByteArray &b) {
        bytes.out += b.size();
        virtualBrick.receive(b);
    });
    brick::BrickRunner runner(virtualBrick);
    runner.start();

    qputenv("VELT_COM1", QFile::encodeName(link));
    for (int port = 2; port <= 4; ++port)
        qputenv(qPrintable(QStringLiteral("VELT_COM%1").arg(port)),
                QFile::encodeName(folder.filePath("none")));
    rcx::TSpirit spirit;
    bool failed = false;
    QObject::connect(&spirit, &rcx::TSpirit::OnDownloadDone, [&](int errorCode, int downloadNo) {
        if (const auto message = rcx::ReportDownloadDone(spirit, qint16(errorCode), qint16(downloadNo))) {
            std::fprintf(stderr, "bench_transfer: %s\n", qPrintable(*message));
            failed = true;
        }
    });

    // The operations, then every transfer and its sound; the wall time.
    auto measure = [&](const std::function<void()> &issue) {
        bytes = {};
        QElapsedTimer wall;
        wall.start();
        issue();
        spirit.waitForTransfers();
        return double(wall.nsecsElapsed()) / 1e6;
    };
    // As veltc download does it: the probe, what the slot holds, the program.
    auto download = [&](const CommandList &list) {
        return [&spirit, list, &failed] {
            if (!rcx::ProbeBrick(spirit)) {
                failed = true;
                return;
            }
            rcx::ReadSlotProgram(spirit, 0);
            rcx::RecordDownload(spirit, list, 0);
        };
    };

    if (!rcx::ProbeBrick(spirit)) {
        std::fprintf(stderr, "bench_transfer: %s\n", qPrintable(rcx::CommunicationProblem()));
        return 1;
    }
    const double installMs = measure([&] { rcx::RecordInstall(spirit, rcx::RobotModel::Tobo1, 0); });
    Report("install Tobo 1", installMs, bytes, 1.25);

    QString hundred;
    for (int i = 0; i < 50; ++i)
        hundred += QStringLiteral("FORWARD %1 RIGHT 90\n").arg(10 + i);
    const auto large = Program(hundred + QLatin1Char('*'));
    const auto small = Program(QStringLiteral("FORWARD 10\nRIGHT 90\nFORWARD 10\nLEFT 90\n*"));
    if (!large || large->CommandCount != 100 || !small || small->CommandCount != 4)
        return 1;
    const double largeMs = measure(download(*large));
    Report("Download of 100 commands", largeMs, bytes, 1.02);
    const double smallMs = measure(download(*small));
    Report("Download of 4 commands", smallMs, bytes);

    // nqc's task of the same 33 bytes as the four commands' task 1, in one download.
    const QString nqcFile = folder.filePath(QStringLiteral("four.nqc"));
    QFile nqcSource(nqcFile);
    if (!nqcSource.open(QIODevice::WriteOnly)
        || nqcSource.write("int a, b;\ntask main()\n{\n  a = 0;\n  b = 10;\n  b = 90;\n  b = 10;\n  b = 90;\n"
                           "  Off(OUT_A);\n}\n")
               < 0)
        return 1;
    nqcSource.close();
    bytes = {};
    const std::optional<double> nqcMs = NqcDownload(link, nqcFile);
    if (!nqcMs) {
        std::fprintf(stderr, "bench_transfer: nqc -d failed (is Debian's nqc installed?)\n");
        return 1;
    }
    const WireCount nqcBytes = bytes;
    // One read of the memory map: the request and its reply of 94 words.
    const double mapMs =
        double(rcx::frameSize(1) + rcx::frameSize(1 + 2 * rcx::MemoryMapWords)) * rcx::MillisecondsPerByte;
    const double goalMs = 1.3 * *nqcMs + mapMs;
    Report("nqc -d, the same 33 bytes", *nqcMs, nqcBytes);
    std::printf(
        "Download of 4 commands against nqc: %.0f ms, goal <= 1.3 x %.0f ms + one map read %.0f ms = %.0f ms: "
        "%s\n",
        smallMs, *nqcMs, mapMs, goalMs, smallMs <= goalMs ? "met" : "NOT met");
    return failed ? 1 : 0;
}
