// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Firmware downloads, installs and program downloads through a relay that corrupts the bytes at
// random at a given rate in each direction (one bit of a byte flipped), each run against a fresh
// velt-brick: how many land, how long they take against the same kind on a clean line, whether
// every failure is reported as one (the brick's own word on its firmware and its pieces is
// asked), and whether a second try on a clean line repairs it. Prints the matrix, one line a kind
// and rate, the goals in the last column; under each noisy firmware line, about the least time
// against the clean line that the brick's frames allow at that rate.
//
//   cmake --build BUILD --target bench_noisy_link velt-brick
//   BUILD/bench/bench_noisy_link [--runs N] [--rates 0,0.005,0.01,0.02] [--image BYTES] [--pace SPEED]
//                                [--first-run N] [--kinds firmware,install,download]
//
// --pace is velt-brick's --speed (default 1: the real 2400 baud, which the times against the clean
// line need; 0: no pacing, where a failed attempt still waits the bytes' wire time). The clean
// line (rate 0) is measured first for each kind, whether listed or not.

#include "SPIRIT.h"
#include "block_sizing.h"
#include "checker.h"
#include "download.h"
#include "fault_relay.h"
#include "firmware_image.h"
#include "firmware_protocol.h"
#include "firmware_transfer.h"
#include "probe.h"
#include "rcx_protocol.h"
#include "resident_programs.h"
#include "test_firmware.h"
#include "virtual_brick_process.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace velt;

namespace {

enum class Kind { Firmware, Install, Download };

const char *nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Firmware:
        return "firmware";
    case Kind::Install:
        return "install Tobo 1";
    case Kind::Download:
        return "download, 40 commands";
    }
    return "";
}

// What one run came to.
struct Run {
    bool landed = false;
    bool reportedRight = true;  // the report agrees with what the brick holds
    bool repaired = true;       // after a failure, a second try on a clean line landed
    double seconds = 0;
};

struct Setup {
    QString pace;
    rcx::FirmwareImage image;
    CommandList program;
};

// A velt-brick behind a relay on COM1, the other ports without a device.
class NoisyBrick {
public:
    NoisyBrick(const Setup &setup, Kind kind, double rate, std::uint32_t seed)
        : brick_(dir_.filePath(QStringLiteral("brick")))
    {
        QStringList options{QStringLiteral("--quiet"), QStringLiteral("--speed"), setup.pace};
        if (kind == Kind::Firmware)
            options << QStringLiteral("--no-firmware");
        if (!dir_.isValid() || !brick_.start(options))
            return;
        test::FaultPlan plan;
        plan.corruptRate = rate;
        relay_ = std::make_unique<test::FaultRelay>(brick_.linkPath(), plan, plan, seed);
        QString error;
        ready_ = relay_->start(&error);
        PointPortsAt(relay_->hostDevice(), dir_.path());
    }
    bool ready() const { return ready_; }
    void clean() { relay_->setClean(true); }
    bool runsFirmware()
    {
        const qsizetype from = brick_.mark();
        brick_.command(QStringLiteral("status"));
        return brick_.waitForLine(QStringLiteral("firmware: 3.9"), from, 3000);
    }
    // The listing of slot 1, as the brick holds it.
    QString slotListing()
    {
        return brick_.ask(QStringLiteral("list"), QStringLiteral("program memory:")).join('\n');
    }

private:
    QTemporaryDir dir_;
    VirtualBrickProcess brick_;
    std::unique_ptr<test::FaultRelay> relay_;
    bool ready_ = false;
};

// One attempt of the kind: whether VELT says it landed.
bool attempt(rcx::TSpirit &spirit, const Setup &setup, Kind kind)
{
    if (kind == Kind::Firmware) {
        QSignalSpy done(&spirit, &rcx::TSpirit::firmwareDone);
        spirit.DownloadFirmware(setup.image, false);
        if (!done.wait(900000))
            return false;
        const auto outcome = done.first().first().value<rcx::FirmwareOutcome>();
        if (!outcome.done())
            std::fprintf(stderr, "  firmware: %s\n", qPrintable(outcome.text()));
        return outcome.done();
    }
    if (!rcx::ProbeBrick(spirit))
        return false;
    QSignalSpy reports(&spirit, &rcx::TSpirit::OnDownloadDone);
    const bool issued = kind == Kind::Install ? rcx::RecordInstall(spirit, rcx::RobotModel::Tobo1, 0)
                                              : rcx::RecordDownload(spirit, setup.program, 0);
    spirit.waitForTransfers(900000);
    bool landed = issued && !reports.isEmpty();
    for (const auto &report : reports)
        landed = landed && report.first().toInt() == 0;
    return landed;
}

// What the brick holds agrees with the report.
bool holds(NoisyBrick &brick, Kind kind)
{
    if (kind == Kind::Firmware)
        return brick.runsFirmware();
    const QString listing = brick.slotListing();
    return kind == Kind::Install ? listing.contains(QLatin1String("task 0 ("))
                                       && listing.contains(QLatin1String("subroutine 4 ("))
                                 : listing.contains(QLatin1String("task 1 ("));
}

Run runOnce(const Setup &setup, Kind kind, double rate, std::uint32_t seed)
{
    Run run;
    NoisyBrick brick(setup, kind, rate, seed);
    if (!brick.ready()) {
        std::fprintf(stderr, "bench_noisy_link: cannot start velt-brick and the relay\n");
        std::exit(1);
    }
    rcx::TSpirit spirit;
    QElapsedTimer wall;
    wall.start();
    run.landed =
        (kind != Kind::Firmware || rcx::DiagnoseBrick(spirit).brick()) && attempt(spirit, setup, kind);
    run.seconds = double(wall.elapsed()) / 1000;
    // A failed install may still have left pieces; only a landing reported must be there.
    run.reportedRight = !run.landed || holds(brick, kind);
    if (kind == Kind::Firmware && !run.landed)
        run.reportedRight = !brick.runsFirmware();
    if (!run.landed) {
        brick.clean();
        run.repaired = attempt(spirit, setup, kind) && holds(brick, kind);
    }
    return run;
}

// The goals of a kind at a rate: how many of ten must land, and the most times the clean line's
// mean time the landed ones may take on average (0: none).
struct Goal {
    int landedOfTen;
    double timesClean;
};

Goal goalOf(Kind kind, double rate)
{
    if (kind != Kind::Firmware)
        return {10, 0};
    if (rate <= 0.005)
        return {10, rate > 0 ? 2.0 : 0};
    if (rate <= 0.01)
        return {9, 2.5};
    return {9, 0};
}

// About the least time the firmware's blocks can take against the clean line's at this rate each
// way, whatever their sizes: each at the size that moves the most good bytes, a failed attempt
// costing its bytes and no wait (every byte goes as itself and its complement, the reply's too).
// A goal below it cannot be met on these frames.
double FramesAllowTimesClean(double rate)
{
    const rcx::BlockWire wire = rcx::FirmwareBlockWire(false, 0);
    const int best = rcx::BestBlockBytes(rate, wire, rcx::FirmwareBlockBytes);
    return (rcx::ExpectedBlockMs(best, rate, wire) / best)
         / (rcx::ExpectedBlockMs(rcx::FirmwareBlockBytes, 0, wire) / rcx::FirmwareBlockBytes);
}

// One line of the matrix; the mean time of the runs that landed.
double report(Kind kind, double rate, const std::vector<Run> &runs, double cleanSeconds)
{
    int landed = 0, wrong = 0, unrepaired = 0;
    double seconds = 0;
    for (const Run &run : runs) {
        landed += run.landed;
        wrong += !run.reportedRight;
        unrepaired += !run.repaired;
        seconds += run.landed ? run.seconds : 0;
    }
    const double mean = landed > 0 ? seconds / landed : 0;
    const double times = cleanSeconds > 0 ? mean / cleanSeconds : 1;
    const Goal goal = goalOf(kind, rate);
    const bool met = landed * 10 >= goal.landedOfTen * int(runs.size()) && wrong == 0 && unrepaired == 0
                  && (goal.timesClean <= 0 || times <= goal.timesClean);
    QString goalText = QStringLiteral("%1 of 10 landed").arg(goal.landedOfTen);
    if (goal.timesClean > 0)
        goalText += QStringLiteral(", at most %1 x clean").arg(goal.timesClean);

    std::printf(
        "%-22s %5.2f %% each way   landed %2d of %2zu   mean %6.1f s   %5.2f x clean   reported wrong %d   "
        "not repaired %d   (goal: %s, none wrong, all repaired: %s)\n",
        nameOf(kind), 100 * rate, landed, runs.size(), mean, times, wrong, unrepaired, qPrintable(goalText),
        met ? "met" : "NOT met");
    if (kind == Kind::Firmware && rate > 0)
        std::printf("%-22s %5.2f %% each way   at best about %.2f x clean, as the frames go\n", nameOf(kind),
                    100 * rate, FramesAllowTimesClean(rate));
    std::fflush(stdout);
    return mean;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Runs a kind and rate."), QStringLiteral("N"),
                      QStringLiteral("10")});
    parser.addOption({QStringLiteral("rates"), QStringLiteral("Chances a byte is corrupted, each way."),
                      QStringLiteral("LIST"), QStringLiteral("0,0.005,0.01,0.02")});
    parser.addOption({QStringLiteral("image"), QStringLiteral("Bytes of the test firmware."),
                      QStringLiteral("BYTES"), QStringLiteral("4000")});
    parser.addOption({QStringLiteral("pace"), QStringLiteral("velt-brick's --speed."),
                      QStringLiteral("SPEED"), QStringLiteral("1")});
    parser.addOption(
        {QStringLiteral("first-run"),
         QStringLiteral("The first run's number: each run's line damage follows from its number, so the "
                        "runs can be shared among several processes."),
         QStringLiteral("N"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("kinds"), QStringLiteral("firmware, install, download."),
                      QStringLiteral("LIST"), QStringLiteral("firmware,install,download")});
    parser.process(app);
    if (qEnvironmentVariableIsEmpty("VELT_BINARY_DIR"))
        qputenv("VELT_BINARY_DIR", QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))
                                       .absolutePath()
                                       .toLocal8Bit());
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    Setup setup;
    setup.pace = parser.value(QStringLiteral("pace"));
    setup.image =
        *rcx::ParseFirmwareImage(
             test::TestFirmwareFile(test::TestFirmwareImage(parser.value(QStringLiteral("image")).toInt())))
             .image;
    QString program;
    for (int i = 0; i < 20; ++i)
        program += QStringLiteral("FORWARD %1 RIGHT 90\n").arg(10 + i);
    program += QLatin1Char('*');
    Checker checker(setup.program);
    if (!checker.check(program))
        return 1;

    const int runs = parser.value(QStringLiteral("runs")).toInt();
    const int firstRun = parser.value(QStringLiteral("first-run")).toInt();
    const QStringList kinds = parser.value(QStringLiteral("kinds")).split(QLatin1Char(','));
    QList<double> rates;
    for (const QString &rateText : parser.value(QStringLiteral("rates")).split(QLatin1Char(',')))
        rates << rateText.toDouble();
    if (!rates.contains(0.0))
        rates.prepend(0.0);
    std::sort(rates.begin(), rates.end());
    for (Kind kind : {Kind::Firmware, Kind::Install, Kind::Download}) {
        if (!kinds.contains(
                QString::fromLatin1(nameOf(kind)).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(','))))
            continue;
        double cleanSeconds = 0;
        for (const double rate : rates) {
            std::vector<Run> results;
            results.reserve(std::size_t(runs));
            for (int run = 0; run < runs; ++run)
                results.push_back(runOnce(setup, kind, rate, std::uint32_t(1000 * (firstRun + run) + 7)));
            const double mean = report(kind, rate, results, cleanSeconds);
            if (rate == 0)
                cleanSeconds = mean;
        }
    }
    return 0;
}
