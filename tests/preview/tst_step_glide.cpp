// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "step_glide.h"
#include "step_summary.h"

#include <QTest>

using namespace velt;

// Checks two pure calculations behind a step run: where the turtle stands part of the way through
// a command, and the sentence that sums up a finished run. Each check is a pair of slots, in which
// Qt Test runs the _data slot first to fill a table and then calls its partner once per row. No
// surface or timer is involved, so progress and tallies are given as plain numbers.
class TestStepGlide : public QObject {
    Q_OBJECT

private slots:
    void glide_data();
    void glide();
    void summary_data();
    void summary();
};

void TestStepGlide::glide_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("fromHeading");
    QTest::addColumn<double>("toHeading");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("progress");
    QTest::addColumn<double>("heading");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<bool>("line");  // the driven part of the line is shown

    // glide() builds its starting turtle from the same 100, 200, so both places must change
    // together.
    const QPointF start(100, 200);
    QTest::newRow("FORWARD, half way") << int(CommandKind::Forward) << 0.0 << 0.0 << QPointF(100, 100) << 0.5
                                       << 0.0 << QPointF(100, 150) << true;
    QTest::newRow("FORWARD, at its start")
        << int(CommandKind::Forward) << 0.0 << 0.0 << QPointF(100, 100) << 0.0 << 0.0 << start << true;
    QTest::newRow("FORWARD, done: the line is the picture's")
        << int(CommandKind::Forward) << 0.0 << 0.0 << QPointF(100, 100) << 1.0 << 0.0 << QPointF(100, 100)
        << false;
    // Progress beyond 1 is held at the end point; carried on, 1.5 would put the turtle at y = 50.
    QTest::newRow("FORWARD, past its time") << int(CommandKind::Forward) << 0.0 << 0.0 << QPointF(100, 100)
                                            << 1.5 << 0.0 << QPointF(100, 100) << false;
    QTest::newRow("RIGHT 90, a quarter")
        << int(CommandKind::Right) << 0.0 << 90.0 << start << 0.25 << 22.5 << start << false;
    // A turn follows the plain difference of the headings: -360 * 0.5 = -180. Taking the shorter
    // way here would give no turn at all.
    QTest::newRow("LEFT 360 turns once round")
        << int(CommandKind::Left) << 0.0 << -360.0 << start << 0.5 << -180.0 << start << false;
    // From 350 to 10 the shorter way is +20, so half way is 350 + 10 = 360, not wrapped to 0.
    QTest::newRow("DIRECTION the shorter way, over north")
        << int(CommandKind::Direction) << 350.0 << 10.0 << start << 0.5 << 360.0 << start << false;
    // At the end the heading is the given 10, not the 370 that the sweep would reach.
    QTest::newRow("DIRECTION done: its heading as the interpreter left it")
        << int(CommandKind::Direction) << 350.0 << 10.0 << start << 1.0 << 10.0 << start << false;
    QTest::newRow("MISSION: at once")
        << int(CommandKind::Mission) << 0.0 << 0.0 << start << 0.0 << 0.0 << start << false;
}

void TestStepGlide::glide()
{
    QFETCH(int, kind);
    QFETCH(double, fromHeading);
    QFETCH(double, toHeading);
    QFETCH(QPointF, to);
    QFETCH(double, progress);
    QFETCH(double, heading);
    QFETCH(QPointF, position);
    QFETCH(bool, line);

    const Turtle from{fromHeading, 100, 200};
    const Turtle end{toHeading, to.x(), to.y()};
    const GlideFrame frame = GlideAt(CommandKind(kind), from, end, progress);
    QCOMPARE(frame.turtle.Heading, heading);
    QCOMPARE(QPointF(frame.turtle.PosX, frame.turtle.PosY), position);
    QCOMPARE(frame.drivenLine.has_value(), line);
    // A failed QCOMPARE returns from the slot, so the optional is known to hold a line here.
    if (line)
        QCOMPARE(*frame.drivenLine, QLineF(QPointF(100, 200), position));
}

void TestStepGlide::summary_data()
{
    // The rows need qint64(...) because a value's type must match its column exactly.
    QTest::addColumn<qint64>("commands");
    QTest::addColumn<double>("centimetres");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("the issue's example")
        << qint64(12) << 320.0 << 24.2 << "Step run finished: 12 commands, 3.2 m, 24 s";
    QTest::newRow("one command, centimetres, tenths of a second")
        << qint64(1) << 50.0 << 2.5 << "Step run finished: 1 command, 50 cm, 2.5 s";
    QTest::newRow("whole metres and seconds without decimals")
        << qint64(8) << 200.0 << 3.0 << "Step run finished: 8 commands, 2 m, 3 s";
    // The unit follows the rounded value: 99.6 becomes 100 cm, hence 1 m, and 9.96 becomes 10 s
    // without a decimal.
    QTest::newRow("99.6 cm rounds to a metre")
        << qint64(2) << 99.6 << 9.96 << "Step run finished: 2 commands, 1 m, 10 s";
    // 192.4 s is 3 * 60 + 12.4, and 123.45 m loses its decimals.
    QTest::newRow("minutes") << qint64(1000) << 12345.0 << 192.4
                             << "Step run finished: 1,000 commands, 123 m, 3 min 12 s";
    QTest::newRow("kilometres and hours")
        << qint64(4000) << 150000.0 << 3900.0 << "Step run finished: 4,000 commands, 1.5 km, 1 h 5 min";
    QTest::newRow("nothing driven") << qint64(3) << 0.0 << 0.0 << "Step run finished: 3 commands, 0 cm, 0 s";
}

void TestStepGlide::summary()
{
    QFETCH(qint64, commands);
    QFETCH(double, centimetres);
    QFETCH(double, seconds);
    QFETCH(QString, sentence);
    QCOMPARE(StepRunFinishedText(StepTally{commands, centimetres, seconds}), sentence);
}

QTEST_GUILESS_MAIN(TestStepGlide)
#include "tst_step_glide.moc"
