// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_console.h"

#include "brick.h"
#include "installed_robot.h"
#include "printable_text.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

namespace velt::brick {

namespace {
// The commands, one a line; a figure of the brick stands for the line's %1.
struct HelpLine {
    // The untranslated text. The table only marks it for translation, and the help command looks
    // the translation up when it prints the line.
    const char *text;
    // -1 means that the line has no %1. The help command then leaves out arg(), which would print
    // a warning for a text without a place marker.
    int figure = -1;
};

// The context named in each entry must be the one that execute() passes to translate(), or the
// line stays English. A new command needs both an entry here and a branch in execute(). The lines
// are printed in this order.
const HelpLine HelpText[] = {
    {QT_TRANSLATE_NOOP(
         "velt::brick::BrickConsole",
         "run [SLOT]     press Run: start task 0 of program slot SLOT (1 to %1; default: the selected one)"),
     rcx::ProgramSlots},
    {QT_TRANSLATE_NOOP("velt::brick::BrickConsole", "stop           stop the program and the motors")},
    {QT_TRANSLATE_NOOP("velt::brick::BrickConsole", "vars           the %1 variables"), rcx::Variables},
    {QT_TRANSLATE_NOOP("velt::brick::BrickConsole",
                       "list           the stored pieces of every slot and the program memory used")},
    {QT_TRANSLATE_NOOP("velt::brick::BrickConsole",
                       "disasm [SLOT]  the stored pieces disassembled (all slots, or one)")},
    {QT_TRANSLATE_NOOP(
        "velt::brick::BrickConsole",
        "path           the path driven so far: time, x and y in cm (y to the north), heading in degrees, pen up where it was")},
    {QT_TRANSLATE_NOOP("velt::brick::BrickConsole",
                       "follow         print the path as it is driven; again to stop")},
    {QT_TRANSLATE_NOOP("velt::brick::BrickConsole", "events         everything the brick did so far")},
    {QT_TRANSLATE_NOOP(
        "velt::brick::BrickConsole",
        "status         power, selected slot, firmware and battery, running tasks, motors, where the robot stands, "
        "its pen, which robot it is, the walls on the floor")},
    {QT_TRANSLATE_NOOP("velt::brick::BrickConsole",
                       "off, on        switch the brick off or on (programs and variables stay)")},
    {QT_TRANSLATE_NOOP("velt::brick::BrickConsole", "help           this list")},
    {QT_TRANSLATE_NOOP("velt::brick::BrickConsole", "quit           end velt-brick")},
};

// Gives mode, direction and power, such as "on fwd 7". Any mode other than On and Off is shown as
// "float".
QString motorText(const Motor &m)
{
    const char *mode = m.mode == MotorMode::On ? "on" : m.mode == MotorMode::Off ? "off" : "float";
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(mode), m.forward ? "fwd" : "rev").arg(m.power);
}
}  // namespace

BrickConsole::BrickConsole(Brick &brick, std::FILE *out, QObject *parent)
    : QObject(parent)
    , brick_(brick)
    , out_(out)
{
    // Both handlers are installed once and test their flag at each call, so switching a flag takes
    // effect with the next event or point. They hold this, so the console must live as long as the
    // trace may call them.
    brick_.trace().onEvent = [this](const TraceEvent &event) {
        if (printEvents_)
            print(formatEvent(event));
    };
    brick_.trace().onPathPoint = [this](const PathPoint &point) {
        if (followPath_)
            print(formatPathPoint(point));
    };
}

void BrickConsole::printBanner(const QString &slavePath, const QString &linkPath)
{
    QString where = QStringLiteral("velt-brick: serving a virtual RCX on %1").arg(slavePath);
    // The link is named only when there is one.
    if (!linkPath.isEmpty())
        where += QStringLiteral(" (link %1)").arg(linkPath);
    print(where);
    print(QCoreApplication::translate("velt::brick::BrickConsole", "Type help for the commands."));
}

void BrickConsole::readCommandsFrom(int fd)
{
    // The descriptor is only borrowed and is not closed here. The notifier is a child of the
    // console and goes with it. It reports input only while the event loop runs.
    inputFd_ = fd;
    input_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(input_, &QSocketNotifier::activated, this, &BrickConsole::readInput);
}

// Takes one portion of input per call, cuts it into lines and gives each to execute(). What
// follows the last line break waits in pending_ for the next call.
void BrickConsole::readInput()
{
    char buffer[1024];
    // One read only: the notifier has said that there is input, so this does not wait. If more
    // than the buffer holds is ready, the notifier fires again.
    const ssize_t n = ::read(inputFd_, buffer, sizeof buffer);
    // 0 is the end of input and a negative result an error. Both switch the notifier off, because
    // at the end of input it would otherwise fire again and again without anything to read.
    if (n <= 0) {
        // End of input: go on serving the brick until a signal ends velt-brick.
        input_->setEnabled(false);
        return;
    }
    // A line may come in pieces: "ru" and then "n\n" make one "run".
    pending_.append(buffer, int(n));
    // One read can also bring several lines, so this goes on until no line break is left.
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        // Decoded only when the line is complete, so a character of several bytes is not cut in
        // two. trimmed() also removes the \r of a \r\n line end.
        const QString line = QString::fromLocal8Bit(pending_.left(end)).trimmed();
        pending_.remove(0, end + 1);
        // The first line break after a dropped line ends that line. What stands before it is the
        // rest of the long line and must not be run as a command.
        if (skippingLongLine_)
            skippingLongLine_ = false;
        else if (!line.isEmpty())
            execute(line);
    }
    // No command is that long: input without line breaks (a binary file, /dev/zero) is dropped
    // as it comes instead of being kept.
    if (pending_.size() > LongestCommandLine) {
        // The flag is still set when more of the same line comes, so the message appears once for
        // a line and not once for each portion.
        if (!skippingLongLine_)
            print(QCoreApplication::translate("velt::brick::BrickConsole",
                                              "input line longer than %1 bytes ignored")
                      .arg(LongestCommandLine));
        skippingLongLine_ = true;
        pending_.clear();
    }
}

// Writes in the local 8-bit encoding and flushes after the line, so that a program reading through
// a pipe gets it at once.
void BrickConsole::print(const QString &line)
{
    std::fputs(qPrintable(line), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

void BrickConsole::print(const QStringList &lines)
{
    for (const QString &line : lines)
        print(line);
}

// Reads the optional slot number of run and disasm. False means that the message has already been
// printed and the caller has only to return.
bool BrickConsole::slotArgument(const QStringList &words, int *slot)
{
    // Without a number *slot keeps what the caller put there: the selected slot for run, -1 for
    // disasm, which means all slots.
    if (words.size() < 2)
        return true;
    bool ok = false;
    const int number = words[1].toInt(&ok);
    // Refuses words that are no number, numbers outside the range and anything after the number,
    // as in "run 1 2".
    if (!ok || number < 1 || number > rcx::ProgramSlots || words.size() > 2) {
        print(
            QCoreApplication::translate("velt::brick::BrickConsole", "%1: the slot is a number from 1 to %2")
                .arg(words[0])
                .arg(rcx::ProgramSlots));
        return false;
    }
    *slot = number - 1;
    // People count the slots from 1 and the firmware from 0, so "run 3" has set *slot to 2.
    return true;
}

// The line must hold at least one word, since words[0] is read at once. readInput() sees to that
// by leaving out empty lines.
void BrickConsole::execute(const QString &line)
{
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    // Only the comparison is in lower case, so "RUN" works and messages still show the word as
    // typed. Apart from run and disasm, the commands ignore further words.
    const QString command = words[0].toLower();
    if (command == QLatin1String("run")) {
        int slot = brick_.firmware().selectedSlot();
        if (!slotArgument(words, &slot))
            return;
        // The two reasons why a run could not start are tested first, so that the person gets a
        // message for either.
        if (!brick_.isOn())
            print(QCoreApplication::translate("velt::brick::BrickConsole", "run: the brick is switched off"));
        else if (!brick_.firmware().piece(slot, PieceKind::Task, 0))
            print(QCoreApplication::translate("velt::brick::BrickConsole", "run: %1 has no task 0")
                      .arg(slotName(slot)));
        else
            brick_.run(slot);
    } else if (command == QLatin1String("stop")) {
        brick_.stop();
    } else if (command == QLatin1String("vars")) {
        print(variables());
    } else if (command == QLatin1String("list")) {
        print(pieces());
    } else if (command == QLatin1String("disasm")) {
        // -1 stands for every slot. It must not reach slotName(), which is why the prefix below is
        // chosen by it.
        int slot = -1;
        if (!slotArgument(words, &slot))
            return;
        const QStringList listing = brick_.firmware().listing();
        // The space after the name keeps it from matching a longer name that begins the same way.
        // With no slot given the prefix is empty, and every line begins with that.
        const QString prefix = slot >= 0 ? slotName(slot) + ' ' : QString();
        bool inSlot = false;
        for (const QString &l : listing) {
            // A line without indent is a heading and decides whether its part is printed. The
            // indented lines below it follow that decision.
            if (!l.startsWith(' '))
                inSlot = l.startsWith(prefix);
            if (inSlot)
                print(l);
        }
        if (listing.isEmpty())
            print(QCoreApplication::translate("velt::brick::BrickConsole", "nothing stored"));
    } else if (command == QLatin1String("path")) {
        const auto &path = brick_.trace().path();
        for (const PathPoint &point : path)
            print(formatPathPoint(point));
        // The number goes in through %n, so that the translation can choose between singular and
        // plural.
        print(QCoreApplication::translate("velt::brick::BrickConsole", "%n path point(s)", nullptr,
                                          int(path.size())));
    } else if (command == QLatin1String("follow")) {
        // Switched before the message, which therefore tells the new state. Only points still to
        // come are affected; those already driven are shown by path.
        followPath_ = !followPath_;
        print(followPath_
                  ? QCoreApplication::translate("velt::brick::BrickConsole", "following the path")
                  : QCoreApplication::translate("velt::brick::BrickConsole", "no longer following the path"));
    } else if (command == QLatin1String("events")) {
        const auto &events = brick_.trace().events();
        for (const TraceEvent &event : events)
            print(formatEvent(event));
        // The trace counts all events ever added but keeps only some of them: 1200 added and 1000
        // kept make 200 dropped.
        const qint64 dropped = brick_.trace().eventsAdded() - events.size();
        // translate() fills in %n, the events kept, and arg() then puts the dropped ones in for
        // %1. The longer text is used only if something was dropped.
        print(dropped > 0 ? QCoreApplication::translate("velt::brick::BrickConsole",
                                                        "%n event(s) (the %1 before them are no longer kept)",
                                                        nullptr, int(events.size()))
                                .arg(dropped)
                          : QCoreApplication::translate("velt::brick::BrickConsole", "%n event(s)", nullptr,
                                                        int(events.size())));
    } else if (command == QLatin1String("status")) {
        print(status());
    } else if (command == QLatin1String("off")) {
        brick_.switchOff();
    } else if (command == QLatin1String("on")) {
        brick_.switchOn();
    } else if (command == QLatin1String("help")) {
        for (const HelpLine &line : HelpText) {
            const QString text = QCoreApplication::translate("velt::brick::BrickConsole", line.text);
            print(line.figure < 0 ? text : text.arg(line.figure));
        }
    } else if (command == QLatin1String("quit") || command == QLatin1String("exit")) {
        // Only the signal is sent. Ending the program is left to whoever is connected to it.
        emit quitRequested();
    } else {
        // The word is whatever was typed, control characters included, so it goes through
        // PrintableText before it is printed.
        print(QCoreApplication::translate("velt::brick::BrickConsole",
                                          "unknown command \"%1\"; type help for the commands")
                  .arg(velt::PrintableText(words[0])));
    }
}

QStringList BrickConsole::variables() const
{
    QStringList lines;
    const auto &vars = brick_.firmware().variables();
    for (int i = 0; i < int(vars.size()); ++i)
        lines << QStringLiteral("var[%1] = %2").arg(i).arg(vars[i]);
    return lines;
}

// One line for each slot, empty ones too, and a last line for the program memory.
QStringList BrickConsole::pieces() const
{
    QStringList lines;
    const Firmware &fw = brick_.firmware();
    for (int slot = 0; slot < rcx::ProgramSlots; ++slot) {
        QStringList stored;
        for (int n = 0; n < rcx::TasksPerSlot; ++n) {
            // piece() gives something that tests false when nothing is stored there, so only
            // stored pieces are listed. Their numbers are the firmware's own, from 0.
            if (const auto &code = fw.piece(slot, PieceKind::Task, n))
                stored << QStringLiteral("task %1 (%2 bytes)").arg(n).arg(code->size());
        }
        for (int n = 0; n < rcx::SubroutinesPerSlot; ++n) {
            if (const auto &code = fw.piece(slot, PieceKind::Subroutine, n))
                stored << QStringLiteral("subroutine %1 (%2 bytes)").arg(n).arg(code->size());
        }
        // The three values are put in by one arg() call, so a percent sign in one of them is not
        // taken for a place marker.
        lines << QStringLiteral("%1%2: %3")
                     .arg(slotName(slot), slot == fw.selectedSlot() ? " (selected)" : "",
                          stored.isEmpty() ? QStringLiteral("empty") : stored.join(", "));
    }
    lines << QStringLiteral("program memory: %1 of %2 bytes used")
                 .arg(fw.memoryUsed())
                 .arg(rcx::ProgramMemoryBytes);
    return lines;
}

QString BrickConsole::robotModelText() const
{
    const std::optional<rcx::RobotModel> model = ModelOfRobot(brick_);
    // No model means that the robot's settings are not those of a known one.
    if (!model)
        return QStringLiteral("robot built by its own settings");
    // Whatever is not Tobo 1 is called Tobo 2 here, so a third model would need its own case.
    return *model == rcx::RobotModel::Tobo1 ? QStringLiteral("robot built as Tobo 1's")
                                            : QStringLiteral("robot built as Tobo 2's");
}

// Gathers the state of the brick at one moment and changes nothing. The lines keep a fixed order,
// from the brick itself to its motors, the robot and the floor.
QStringList BrickConsole::status() const
{
    const Firmware &fw = brick_.firmware();
    QStringList running;
    for (int n = 0; n < rcx::TasksPerSlot; ++n) {
        if (fw.isTaskRunning(n))
            running << QString::number(n);
    }
    // Motors 0, 1 and 2 are the outputs A, B and C.
    const auto &motors = brick_.robot().motors();
    const Pose &pose = brick_.robot().pose();
    // The clock is kept in milliseconds and the battery in millivolts, so both are divided by
    // 1000.0. With a whole 1000 the decimals could be lost: 8900 mV is 8.9 V, not 8.
    return {
        QStringLiteral("brick: %1, %2 selected, clock %3 s")
            .arg(brick_.isOn() ? "on" : "off", slotName(fw.selectedSlot()))
            .arg(brick_.now() / 1000.0, 0, 'f', 3),
        QStringLiteral("firmware: %1, battery %2 V")
            .arg(brick_.hasFirmware() ? QStringLiteral("%1.%2").arg(FirmwareMajor).arg(FirmwareMinor)
                                      : QStringLiteral("none (ROM only)"))
            .arg(brick_.settings().batteryMillivolts / 1000.0, 0, 'f', 1),
        QStringLiteral("tasks running: %1")
            .arg(running.isEmpty() ? QStringLiteral("none") : running.join(' ')),
        QStringLiteral("motors: A %1, B %2, C %3")
            .arg(motorText(motors[0]), motorText(motors[1]), motorText(motors[2])),
        QStringLiteral("robot: x %1 cm, y %2 cm, heading %3, rotation sensor %4")
            .arg(pose.x, 0, 'f', 1)
            .arg(pose.y, 0, 'f', 1)
            .arg(pose.heading, 0, 'f', 1)
            .arg(brick_.robot().rotationCount()),
        QStringLiteral("pen: %1").arg(brick_.robot().penDown() ? "down" : "up"),
        robotModelText(),
        QStringLiteral("walls on the floor: %1").arg(brick_.robot().barriers().size()),
    };
}

}  // namespace velt::brick
