// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Times the robot path of long programs, as the window follows it after Test: the interpreter's
// run into the robot path sink, with the steps taken and (where a surface is given) drawn. Prints
// moves, wall time and moves per second; the goal is a 36,000-move program in under 50 ms.

#include "checker.h"
#include "path_drawing.h"
#include "robot_path_picture.h"
#include "robot_path_sink.h"
#include "surface.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

using namespace velt;

namespace {

struct Case {
    const char *name;
    const char *text;
    rcx::RobotModel model;
};

double runMilliseconds(const CommandList &list, rcx::RobotModel model, Surface *surface, qint64 &steps)
{
    QElapsedTimer clock;
    clock.start();
    RobotPathSink sink(list, {model, rcx::InstalledCalibration, robots::NominalBatteryMillivolts});
    std::optional<RobotPathPicture> picture;
    if (surface)
        picture.emplace(*surface);
    const auto run = TraceRobotPath(list, sink);
    steps = 0;
    bool more = true;
    std::vector<RobotPathStep> taken;
    while (more) {
        more = run->step(65536);
        sink.takeSteps(taken);
        steps += qint64(taken.size());
        if (picture)
            picture->draw(taken);
    }
    sink.path().parting();
    return clock.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const Case cases[] = {
        {"36,000 moves, Tobo 2", "REPEAT 100 [ REPEAT 360 [ FORWARD 1 RIGHT 1 ] ] *", rcx::RobotModel::Tobo2},
        {"36,000 moves, Tobo 1", "REPEAT 100 [ REPEAT 360 [ FORWARD 1 RIGHT 1 ] ] *", rcx::RobotModel::Tobo1},
        {"250,000 moves of REPEAT 0", "REPEAT 0 [ REPEAT 0 [ FORWARD 3 LEFT 7 ] DIRECTION 90 ] *",
         rcx::RobotModel::Tobo2},
    };
    for (const Case &c : cases) {
        CommandList list;
        Checker checker(list);
        if (TestProgram(checker, QString::fromLatin1(c.text)) != TestResult::Passed) {
            out << c.name << ": does not pass Test\n";
            return 1;
        }
        for (const bool drawn : {false, true}) {
            Surface surface;
            surface.paint(QSize(228, 294));
            qint64 steps = 0;
            const double ms = runMilliseconds(list, c.model, drawn ? &surface : nullptr, steps);
            out << QStringLiteral("%1%2: %3 steps in %4 ms, %5 steps/s\n")
                       .arg(QString::fromLatin1(c.name), drawn ? QStringLiteral(", drawn") : QString())
                       .arg(steps)
                       .arg(ms, 0, 'f', 1)
                       .arg(steps / ms * 1000, 0, 'f', 0);
        }
    }
    return 0;
}
