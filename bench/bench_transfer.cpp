// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Times the Tobo 1 install and a download of 100 commands in real time against the virtual brick
// at 2400 baud with echo, as a serial tower hears it, and prints the wall time beside the time the
// bytes themselves need on the wire. The brick runs in this process so that every byte on its
// pseudo-terminal is counted: frames out from the link, and echo and replies back.
//
//   cmake --build BUILD --target bench_transfer && BUILD/bench/bench_transfer

#include "SPIRIT.h"
#include "brick.h"
#include "brick_runner.h"
#include "checker.h"
#include "download.h"
#include "probe.h"
#include "pty_server.h"
#include "rcx_protocol.h"
#include "resident_programs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace velt;

namespace {

struct WireCount {
    qint64 out = 0;   // bytes the link wrote: frames to the brick
    qint64 back = 0;  // bytes the brick wrote: the echo of those frames and its replies
};

void Report(const char *name, double wallMs, const WireCount &bytes)
{
    const qint64 replies = bytes.back - bytes.out;
    // The tower hears its own frame while sending it, so the echo takes no time of its own.
    const double wireMs = double(bytes.out + replies) * rcx::MillisecondsPerByte;
    std::printf("%-28s wall %8.0f ms   frames out %5lld B, echo %5lld B, replies %4lld B   "
                "wire %8.0f ms   ratio %.3f (goal <= 1.25)\n",
                name, wallMs, static_cast<long long>(bytes.out), static_cast<long long>(bytes.out),
                static_cast<long long>(replies), wireMs, wallMs / wireMs);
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
    if (!rcx::ProbeBrick(spirit)) {
        std::fprintf(stderr, "bench_transfer: %s\n", qPrintable(rcx::CommunicationProblem()));
        return 1;
    }

    // As a window's command after its probe: the operations, then every transfer and its sound.
    auto measure = [&](const char *name, const std::function<void()> &issue) {
        bytes = {};
        QElapsedTimer wall;
        wall.start();
        issue();
        spirit.waitForTransfers();
        Report(name, double(wall.nsecsElapsed()) / 1e6, bytes);
    };

    measure("install Tobo 1", [&] { rcx::RecordInstall(spirit, rcx::RobotModel::Tobo1, 0); });

    QString program;
    for (int i = 0; i < 50; ++i)
        program += QStringLiteral("FORWARD %1 RIGHT 90\n").arg(10 + i);
    program += QLatin1Char('*');
    CommandList list;
    Checker checker(list);
    if (!checker.check(program) || list.CommandCount != 100)
        return 1;
    measure("download of 100 commands", [&] { rcx::RecordDownload(spirit, list, 0); });
    return failed ? 1 : 0;
}
