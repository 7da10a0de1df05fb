// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Times the drawing of heavy programs, as Test draws them, beside the same drawing with every
// move's line rasterised by QPainter. Prints moves per second, wall time and the ratio.

#include "checker.h"
#include "path_drawing.h"
#include "surface.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <limits>

using namespace velt;

namespace {

struct Case {
    QString name;
    QString text;
};

// One command a line, the kinds a class writes, with REPEAT blocks nested up to three deep.
QString varied2000Lines()
{
    QRandomGenerator random(2000);
    QStringList lines;
    int depth = 0;
    int countsProduct = 1;
    QList<int> counts;
    while (lines.size() < 2000) {
        const int left = 2000 - int(lines.size());
        if (depth > 0 && (left <= depth + 1 || random.bounded(8) == 0)) {
            lines << QStringLiteral("]");
            countsProduct /= counts.takeLast();
            --depth;
            continue;
        }
        if (left <= depth + 1) {
            lines << QStringLiteral("FORWARD 1");
            continue;
        }
        switch (random.bounded(9)) {
        case 0:
            if (depth < 3 && left > depth + 3) {
                const int count = 2 + random.bounded(4);
                lines << QStringLiteral("REPEAT %1 [").arg(count);
                counts << count;
                countsProduct *= count;
                ++depth;
                break;
            }
            [[fallthrough]];
        case 1:
        case 2:
        case 3:
            lines << QStringLiteral("FORWARD %1").arg(random.bounded(-20, 60));
            break;
        case 4:
            lines << QStringLiteral("RIGHT %1").arg(random.bounded(1, 180));
            break;
        case 5:
            lines << QStringLiteral("LEFT %1").arg(random.bounded(1, 180));
            break;
        case 6:
            lines << QStringLiteral("DIRECTION %1")
                         .arg(QStringList{"N", "E", "SW", "NNW", "135"}[random.bounded(5)]);
            break;
        case 7:
            lines << QStringLiteral("MISSION %1")
                         .arg(QStringList{"ALPHA", "BETA", "GAMMA", "DELTA", "EPSILON"}[random.bounded(5)]);
            break;
        default:
            lines << QStringLiteral("/ a comment line");
            break;
        }
    }
    lines.last() += QStringLiteral(" *");
    return lines.join(u'\n');
}

struct Timing {
    double seconds = 0;
    qint64 moves = 0;
    bool complete = true;
};

// Draws the list on a surface at the start-up scale; stops after moveCap moves.
Timing draw(const CommandList &list, bool skipRepeatedLines, qint64 moveCap)
{
    Surface surface;
    surface.paint(QSize(228, 294));
    surface.canvas().setSkipRepeatedLines(skipRepeatedLines);
    QElapsedTimer clock;
    clock.start();
    auto drawing = DrawPath(surface, list);
    while (drawing->movesDone() < moveCap && drawing->step(100'000)) {
    }
    Timing t;
    t.seconds = clock.nsecsElapsed() / 1e9;
    t.moves = drawing->movesDone();
    t.complete = drawing->finished();
    return t;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);

    // The plain drawing of the largest program would take minutes: it is timed over this many
    // moves and its full time estimated from that rate.
    constexpr qint64 PlainCap = 2'000'000;

    const QList<Case> cases = {
        {"nested REPEAT 0, 125 M moves", "REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ FORWARD 1 RIGHT 1 ] ] ] *"},
        {"REPEAT 360 [ REPEAT 100 ], 36,000 moves", "REPEAT 360 [ REPEAT 100 [ FORWARD 1 RIGHT 1 ] ] *"},
        {"REPEAT 0 [ FORWARD 10 RIGHT 90 ]", "REPEAT 0 [ FORWARD 10 RIGHT 90 ] *"},
        {"2000 lines of varied commands", varied2000Lines()},
    };

    out << qSetFieldWidth(0) << "Path drawing at the start-up scale (228 x 294, pen width 3), one thread.\n"
        << "fast = as Test draws (repeated segments not rasterised again); plain = QPainter line per move.\n\n";
    out.setRealNumberNotation(QTextStream::FixedNotation);
    for (const Case &c : cases) {
        CommandList list;
        Checker checker(list);
        if (!checker.check(c.text)) {
            out << c.name << ": rejected by the checker: " << checker.lastError().message << '\n';
            return 1;
        }
        // Untimed: fonts, the first painter and the memory's tables are set up once per process.
        draw(list, true, 100'000);
        const Timing fast = draw(list, true, std::numeric_limits<qint64>::max());
        const Timing plain = draw(list, false, PlainCap);
        const double plainSeconds = plain.complete ? plain.seconds : plain.seconds * fast.moves / plain.moves;
        out.setRealNumberPrecision(1);
        out << c.name << '\n'
            << "  moves " << fast.moves << '\n'
            << "  fast:  " << qSetRealNumberPrecision(3) << fast.seconds * 1e3 << " ms, "
            << qSetRealNumberPrecision(1) << fast.moves / fast.seconds / 1e6 << " M moves/s\n"
            << "  plain: " << qSetRealNumberPrecision(3) << plainSeconds * 1e3 << " ms, "
            << qSetRealNumberPrecision(1) << plain.moves / plain.seconds / 1e6 << " M moves/s"
            << (plain.complete ? QString()
                               : QStringLiteral(" (estimated from the first %1 moves)").arg(plain.moves))
            << '\n'
            << "  plain / fast: " << plainSeconds / fast.seconds << "\n\n";
        out.flush();
    }
    return 0;
}
