// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// The firmware's blocks on a noisy line: the byte error rate measured from attempts that got
// through or did not, and the block size that moves the most good bytes a second at that rate.

#include "block_sizing.h"
#include "commands.h"
#include "frame.h"
#include "rcx_protocol.h"

#include <QTest>

#include <random>

using namespace velt::rcx;

namespace {

// A firmware block at normal speed: its frame and the status reply, 26 bytes and 2 a data byte.
BlockWire normalSpeed()
{
    BlockWire wire;
    wire.attemptBytes = [](int dataBytes) {
        return frameSize(TransferBlockHeaderBytes + dataBytes + 1) + frameSize(2);
    };
    wire.replyBytes = frameSize(2);
    wire.msPerByte = MillisecondsPerByte;
    wire.failWaitMs = 25;
    return wire;
}

// Attempts of blocks of the size the estimate chooses, each getting through when none of its
// bytes is damaged at the given rate; the estimate afterwards.
double measured(LineErrorRate &errors, double perByte, int attempts, std::mt19937 &random)
{
    std::bernoulli_distribution damaged(perByte);
    for (int i = 0; i < attempts; ++i) {
        const int bytes = normalSpeed().attemptBytes(BestBlockBytes(errors.perByte(), normalSpeed(), 200));
        bool through = true;
        for (int b = 0; b < bytes; ++b)
            through = through && !damaged(random);
        errors.note(bytes, through);
    }
    return errors.perByte();
}

}  // namespace

class TestBlockSizing : public QObject {
    Q_OBJECT
private slots:
    void sizeForTheRate_data();
    void sizeForTheRate();
    void rateMeasured_data();
    void rateMeasured();
    void nothingFailedIsAClean();
    void growsBackOnceTheLineAllows();
};

void TestBlockSizing::sizeForTheRate_data()
{
    QTest::addColumn<double>("perByte");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    QTest::newRow("a clean line: the largest block") << 0.0 << 200 << 200;
    QTest::newRow("1 in 10000") << 0.0001 << 200 << 200;
    QTest::newRow("0.5 %") << 0.005 << 25 << 45;
    QTest::newRow("1 %") << 0.01 << 15 << 30;
    QTest::newRow("2 %") << 0.02 << 8 << 18;
    QTest::newRow("a line where nothing gets through: the smallest") << 0.5 << 1 << 1;
}

void TestBlockSizing::sizeForTheRate()
{
    QFETCH(double, perByte);
    QFETCH(int, fewest);
    QFETCH(int, most);
    const int best = BestBlockBytes(perByte, normalSpeed(), 200);
    QVERIFY2(best >= fewest && best <= most, qPrintable(QString::number(best)));
    // No other size moves more good bytes a second.
    const double bestRate = best / ExpectedBlockMs(best, perByte, normalSpeed());
    for (int bytes = 1; bytes <= 200; ++bytes)
        QVERIFY(bytes / ExpectedBlockMs(bytes, perByte, normalSpeed()) <= bestRate);
}

void TestBlockSizing::rateMeasured_data()
{
    QTest::addColumn<double>("perByte");
    QTest::newRow("0.5 %") << 0.005;
    QTest::newRow("1 %") << 0.01;
    QTest::newRow("2 %") << 0.02;
    QTest::newRow("5 %") << 0.05;
}

// Blocks sized to the estimate as it goes find the line's rate: over runs within a quarter, each
// run within a factor of 3 (the estimate holds the last few seconds only).
void TestBlockSizing::rateMeasured()
{
    QFETCH(double, perByte);
    std::mt19937 random(7);
    constexpr int Runs = 40;
    double sum = 0;
    for (int run = 0; run < Runs; ++run) {
        LineErrorRate errors;
        const double estimate = measured(errors, perByte, 100, random);
        QVERIFY2(estimate > perByte / 3 && estimate < perByte * 3, qPrintable(QString::number(estimate)));
        sum += estimate;
    }
    QVERIFY2(sum / Runs > perByte * 0.75 && sum / Runs < perByte * 1.25,
             qPrintable(QString::number(sum / Runs)));
}

void TestBlockSizing::nothingFailedIsAClean()
{
    LineErrorRate errors;
    QCOMPARE(errors.perByte(), 0.0);
    for (int i = 0; i < 10; ++i)
        errors.note(435, true);
    QCOMPARE(errors.perByte(), 0.0);
    // One whole block lost tells of a few in a thousand, not of a dead line.
    errors.note(435, false);
    QVERIFY(errors.perByte() > 0.0001 && errors.perByte() < 0.005);
}

// After a minute at 2 %, a clean line has the blocks back at their full size within seconds.
void TestBlockSizing::growsBackOnceTheLineAllows()
{
    std::mt19937 random(11);
    LineErrorRate errors;
    measured(errors, 0.02, 200, random);
    QVERIFY(BestBlockBytes(errors.perByte(), normalSpeed(), 200) < 25);
    double cleanMs = 0;
    while (BestBlockBytes(errors.perByte(), normalSpeed(), 200) < 200 && cleanMs < 60000) {
        const int bytes = normalSpeed().attemptBytes(BestBlockBytes(errors.perByte(), normalSpeed(), 200));
        errors.note(bytes, true);
        cleanMs += bytes * MillisecondsPerByte;
    }
    QVERIFY2(cleanMs < 20000, qPrintable(QString::number(cleanMs)));
}

QTEST_GUILESS_MAIN(TestBlockSizing)
#include "tst_block_sizing.moc"
