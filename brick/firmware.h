// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The standard firmware of the virtual brick: the bytecode interpreter that runs the tasks,
// interleaved, on the brick's millisecond clock, over the variables, outputs, sensors and timers;
// the program memory and its downloads are ProgramMemory's.

#include "bytecode.h"
#include "program_memory.h"
#include "rcx_protocol.h"
#include "robot.h"
#include "trace.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace velt::brick {

struct Sensor {
    std::uint8_t type = 0;
    std::uint8_t mode = 0;  // mode << 5 | slope
};

// How many loop counters a task can hold at once; a fifth loop reuses the innermost counter.
inline constexpr int LoopCounterDepth = 4;

class Firmware {
public:
    // clock: the brick's time in ms, read whenever the firmware needs the time.
    Firmware(Robot &robot, Trace &trace, const qint64 &clock, quint32 seed);

    // Power on: no program runs, outputs float at full power forward, sensors unset. Programs
    // and variables stay, as they do in the brick's memory.
    void reset();

    // Instructions a task runs in one millisecond before the next task has its turn.
    int instructionsPerTick = 3;

    std::int16_t variable(int number) const;
    void setVariable(int number, int value);
    const std::array<std::int16_t, rcx::Variables> &variables() const { return variables_; }

    // The value of a source with its argument (variable, timer, constant, sensor, ...).
    int evaluate(rcx::Operand operand);

    int selectedSlot() const { return selectedSlot_; }
    // Also stops a running program. A slot outside 0..4 is ignored.
    void selectProgram(int slot);
    const ProgramSlot &programSlot(int slot) const { return memory_.programSlot(slot); }
    const std::optional<QByteArray> &piece(int slot, PieceKind kind, int number) const
    {
        return memory_.piece(slot, kind, number);
    }
    int memoryUsed() const { return memory_.memoryUsed(); }
    qint64 timesStored(int slot, PieceKind kind, int number) const
    {
        return memory_.timesStored(slot, kind, number);
    }

    // Downloads into the selected slot; a piece that a running task uses stops it first.
    // beginDownload returns a status of rcx::status; a transfer block returns one too, or
    // nothing when its sequence number is out of order.
    std::uint8_t beginDownload(PieceKind kind, int number, int length);
    std::optional<std::uint8_t> transferBlock(int sequence, const QByteArray &data, std::uint8_t sum)
    {
        return memory_.transferBlock(sequence, data, sum);
    }
    void deletePiece(PieceKind kind, int number);
    void deleteAll(PieceKind kind);

    // Starts (or restarts) task 0 of the selected slot.
    void run();
    void startTask(int number);
    void stopTask(int number);
    void stopAll();
    bool isRunning() const;
    bool isTaskRunning(int number) const { return tasks_[number].running; }

    void setOutputs(std::uint8_t maskAndMode);
    void setDirection(std::uint8_t maskAndDirection);
    // Levels outside 0..7 are ignored.
    void setPower(std::uint8_t mask, int power);
    void playSound(int sound);
    void playTone(int hertz, int hundredths);
    void clearTimer(int timer);
    // The message buffer that RCX bricks set each other (source 15).
    void setMessage(int message) { message_ = message & 0xFF; }
    // The watch on the display (source 14, minutes since midnight).
    void setWatch(int hours, int minutes);

    // One millisecond of program time: every running task has its turn.
    void tick();

    // Every stored piece of every slot, disassembled.
    QStringList listing() const { return memory_.listing(); }

private:
    struct Task {
        bool running = false;
        int number = 0;
        QByteArray code;      // the piece being run: the task's own, or a subroutine's
        int pc = 0;           // bytes into code
        QByteArray taskCode;  // the task's piece while a subroutine runs
        int returnPc = -1;    // the one return address of the task; -1 outside a subroutine
        // A call from inside a subroutine overwrites that address with one into the caller: the
        // inner return goes back there, and the caller's own return then stops every task.
        QByteArray callerCode;
        bool returnLost = false;
        int subroutine = -1;   // the one called last
        qint64 waitUntil = 0;  // ms
        QList<int> loopCounters;
    };

    void step(Task &task);
    void execute(Task &task, const rcx::Instruction &in);
    void endTask(Task &task, const QString &why = {});
    void returnFromSubroutine(Task &task);
    // Before a piece of the selected slot goes: stops the tasks that could be running it.
    void stopUsersOf(PieceKind kind, int number);
    // A program has ended once no task runs any more.
    void noteProgramEnd();
    bool jump(Task &task, int target);
    void arithmetic(const rcx::Instruction &in);
    bool compare(const rcx::Instruction &in);
    void outputsChanged(std::uint8_t mask);
    int sensorValue(int input) const;
    int motorState(int output) const;

    Robot &robot_;
    Trace &trace_;
    const qint64 &now_;
    QRandomGenerator random_;
    ProgramMemory memory_;
    std::array<std::int16_t, rcx::Variables> variables_{};
    std::array<Task, rcx::TasksPerSlot> tasks_{};
    std::array<Sensor, InputCount> sensors_{};
    std::array<qint64, 4> timerStart_{};
    int message_ = 0;
    qint64 watchStart_ = 0;  // ms on the clock at which the watch showed midnight
    int selectedSlot_ = 0;
    int runningSlot_ = 0;
    bool programRunning_ = false;
};

QString soundName(int sound);

}  // namespace velt::brick
