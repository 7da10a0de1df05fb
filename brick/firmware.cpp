// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "firmware.h"

#include "commands.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace velt::brick {

using namespace velt::rcx;

namespace {
// Keeps the low 16 bits as a signed number, so results wrap as in 16-bit arithmetic: 32768 becomes
// -32768 and 40000 becomes -25536.
std::int16_t wrap16(long long value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

// Setting a sensor's type also sets the mode the firmware uses for it.
std::uint8_t defaultMode(std::uint8_t type)
{
    switch (type) {
    case 1:  // touch: boolean
        return 0x20;
    case 2:  // temperature: Celsius
        return 0xA0;
    case 3:  // light: percent
        return 0x80;
    case RotationSensorType:
        return AngleMode;
    default:
        return 0x00;
    }
}

// Program timers count in tenths of a second.
constexpr int TimerTickMs = 100;
constexpr int RawIdle = 1023;  // raw reading of an open input
// Indexed by output number, which is also the output's bit in the masks.
constexpr const char *OutputLetters = "ABC";
}  // namespace

QString soundName(int sound)
{
    static const char *const names[] = {"key click", "beep",  "sweep down",
                                        "sweep up",  "error", "fast sweep up"};
    if (sound < 0 || sound >= int(std::size(names)))
        return QStringLiteral("sound %1 (none)").arg(sound);
    return QStringLiteral("%1 %2").arg(sound).arg(QLatin1String(names[sound]));
}

// The robot, the trace and the clock are held by reference and must outlive the firmware. Through
// the clock reference it reads the owner's current time, so no call passes a time.
Firmware::Firmware(Robot &robot, Trace &trace, const qint64 &clock, quint32 seed)
    : robot_(robot)
    , trace_(trace)
    , now_(clock)
    , random_(seed)
    , memory_(trace, clock)
{
    reset();
}

// Returns tasks, motors, sensors and timers to their starting state. Stored pieces, variables, the
// selected slot, the message and the watch are left alone. Tasks are overwritten rather than
// ended, so the trace gets no stop events from here.
void Firmware::reset()
{
    for (Task &task : tasks_)
        task = Task{};
    // The assignment above wiped the numbers, which the trace texts rely on.
    for (int i = 0; i < rcx::TasksPerSlot; ++i)
        tasks_[i].number = i;
    programRunning_ = false;
    memory_.abandonDownload();
    for (Motor &m : robot_.motors())
        m = Motor{};
    sensors_ = {};
    robot_.sensorCounting = false;
    timerStart_.fill(now_);
}

std::int16_t Firmware::variable(int number) const
{
    return number >= 0 && number < rcx::Variables ? variables_[number] : 0;
}

// A number out of range is ignored; reading such a variable gives 0.
void Firmware::setVariable(int number, int value)
{
    if (number >= 0 && number < rcx::Variables)
        variables_[number] = wrap16(value);
}

int Firmware::motorState(int output) const
{
    if (output < 0 || output >= OutputCount)
        return 0;
    // Power in bits 0..2, bit 3 forward, bit 6 braked, bit 7 on.
    const Motor &m = robot_.motors()[output];
    // An output that is on, forward and at power 7 gives 0x8F. A floating one has neither bit 6
    // nor bit 7 set.
    int state = m.power | (m.forward ? 0x08 : 0);
    if (m.mode == MotorMode::On)
        state |= 0x80;
    else if (m.mode == MotorMode::Off)
        state |= 0x40;
    return state;
}

// Only the rotation input, with both its type and its mode set for rotation, gives a live value.
// Other readings are those of an open input: 1023 in raw mode, 0 in the rest. The upper three mode
// bits choose the mode; the lower five are ignored.
int Firmware::sensorValue(int input) const
{
    if (input < 0 || input >= InputCount)
        return 0;
    const Sensor &s = sensors_[input];
    if (input == RotationInput && s.type == RotationSensorType && (s.mode & 0xE0) == AngleMode)
        return robot_.rotationCount();
    return (s.mode & 0xE0) == 0 ? RawIdle : 0;
}

// Not const, because a random operand advances the generator. An unknown source or an index out of
// range gives 0 rather than a fault.
int Firmware::evaluate(Operand operand)
{
    const int n = operand.argument;
    switch (operand.source) {
    case src::Variable:
        return variable(n);
    case src::Timer:
        // 2550 ms after a clear the timer reads 25. Past 32767 ticks, about 55 minutes, the value
        // wraps to negative.
        return n >= 0 && n < int(timerStart_.size()) ? wrap16((now_ - timerStart_[n]) / TimerTickMs) : 0;
    case src::Constant:
        return n;
    case src::MotorState:
        return motorState(n);
    case src::Random:
        // bounded excludes its limit, so n + 1 makes n itself a possible result. Zero or a
        // negative limit gives 0 and draws no number.
        return n > 0 ? int(random_.bounded(n + 1)) : 0;
    case src::ProgramSlot:
        return selectedSlot_;
    case src::SensorValue:
        return sensorValue(n);
    case src::SensorType:
        return n >= 0 && n < InputCount ? sensors_[n].type : 0;
    case src::SensorMode:
        return n >= 0 && n < InputCount ? sensors_[n].mode : 0;
    case src::SensorRaw:
        return RawIdle;
    case src::Watch:
        // Minutes since midnight, 0..1439, starting again after each day.
        return int((now_ - watchStart_) / 60000 % qint64(24 * 60));
    case src::Message:
        return message_;
    default:
        return 0;
    }
}

// Selecting the slot already selected stops its tasks too. The program's end is not noted here but
// at the next noteProgramEnd, which still names the slot that was running.
void Firmware::selectProgram(int slot)
{
    if (slot < 0 || slot >= rcx::ProgramSlots)
        return;
    stopAll();
    selectedSlot_ = slot;
}

std::uint8_t Firmware::beginDownload(PieceKind kind, int number, int length)
{
    // Asked before anything is touched, so a refused download neither stops a task nor begins a
    // transfer.
    const std::uint8_t admitted = memory_.admits(selectedSlot_, kind, number, length);
    if (admitted != status::Ok)
        return admitted;
    stopUsersOf(kind, number);
    memory_.beginDownload(selectedSlot_, kind, number, length);
    return status::Ok;
}

// The users are stopped before the piece goes, as in beginDownload.
void Firmware::deletePiece(PieceKind kind, int number)
{
    if (number < 0 || number >= PieceCount(kind))
        return;
    stopUsersOf(kind, number);
    memory_.erase(selectedSlot_, kind, number);
}

// Concerns only a program running from the selected slot, since downloads and deletions work on
// that slot.
void Firmware::stopUsersOf(PieceKind kind, int number)
{
    if (!programRunning_ || runningSlot_ != selectedSlot_)
        return;
    if (kind == PieceKind::Task) {
        // As the brick does when a running task goes: every task stops.
        if (tasks_[number].running)
            stopAll();
        return;
    }
    for (Task &task : tasks_) {
        // The subroutine number stays in the task after a return, so returnPc must be tested too:
        // it is negative while the task is in its own code.
        if (task.running && task.subroutine == number && task.returnPc >= 0)
            endTask(task, QStringLiteral("stopped: its subroutine went"));
    }
}

// Deleting tasks stops every running task even if the slot holds none. Deleting subroutines stops
// just those tasks that are inside one.
void Firmware::deleteAll(PieceKind kind)
{
    if (kind == PieceKind::Task)
        stopAll();
    for (int n = 0; n < PieceCount(kind); ++n)
        deletePiece(kind, n);
}

void Firmware::run()
{
    startTask(0);
}

// The first task to start makes a program of its slot: it fixes the running slot and sets the
// timers to zero. Tasks started later join that program and leave the timers alone. A missing task
// is ignored and starts no program.
void Firmware::startTask(int number)
{
    if (number < 0 || number >= rcx::TasksPerSlot)
        return;
    // Tasks may have been stopped since the last tick. Without closing their program first, the
    // new task would count as part of it and be taken from its slot.
    noteProgramEnd();
    const int slot = programRunning_ ? runningSlot_ : selectedSlot_;
    const auto &code = piece(slot, PieceKind::Task, number);
    if (!code)
        return;
    if (!programRunning_) {
        programRunning_ = true;
        runningSlot_ = slot;
        timerStart_.fill(now_);
        trace_.addEvent(now_, TraceEvent::Kind::Program, slotName(slot) + " started");
    }
    Task &task = tasks_[number];
    // A task that is already running is started over from its beginning, with its old wait, calls
    // and loop counters gone.
    task = Task{};
    task.number = number;
    task.running = true;
    // The task runs from its own copy of the code, so its position stays valid whatever happens to
    // the slot.
    task.code = *code;
    task.waitUntil = now_;
    trace_.addEvent(now_, TraceEvent::Kind::Task, QStringLiteral("task %1 started").arg(number));
}

// There is one return address per task. After a call from the task itself, the return restores the
// task's code. After a nested call, the first return goes back to the calling subroutine, and the
// next finds the way to the task lost and stops everything.
void Firmware::returnFromSubroutine(Task &task)
{
    if (!task.callerCode.isEmpty()) {
        task.code = task.callerCode;
        // Clearing this makes the next return take the returnLost branch; returnPc stays set
        // because the task is still inside a subroutine.
        task.callerCode.clear();
        task.pc = task.returnPc;
    } else if (task.returnLost) {
        trace_.addEvent(
            now_, TraceEvent::Kind::Fault,
            QStringLiteral("task %1: return from a subroutine that called another; all tasks stop")
                .arg(task.number));
        stopAll();
    } else {
        task.code = task.taskCode;
        task.pc = task.returnPc;
        // Marks the task as back in its own code, so that its next Return or the end of its code
        // ends it.
        task.returnPc = -1;
    }
}

// A task that is not running is passed over, so stopping everything records only the tasks that
// really stopped. The motors are not touched.
void Firmware::endTask(Task &task, const QString &why)
{
    if (!task.running)
        return;
    task.running = false;
    trace_.addEvent(
        now_, TraceEvent::Kind::Task,
        QStringLiteral("task %1 %2").arg(task.number).arg(why.isEmpty() ? QStringLiteral("ended") : why));
}

void Firmware::stopTask(int number)
{
    if (number >= 0 && number < rcx::TasksPerSlot)
        endTask(tasks_[number], QStringLiteral("stopped"));
}

void Firmware::stopAll()
{
    for (Task &task : tasks_)
        endTask(task, QStringLiteral("stopped"));
}

// Looks at the tasks themselves, as programRunning_ stays true after the last one stops until
// noteProgramEnd runs.
bool Firmware::isRunning() const
{
    for (const Task &task : tasks_) {
        if (task.running)
            return true;
    }
    return false;
}

// Called after the motors have been changed. The path point closes the stretch driven with the old
// settings; it is added even when the mask names no output, while the event is not. An event
// reads, for example, "A on fwd 7, C on fwd 7".
void Firmware::outputsChanged(std::uint8_t mask)
{
    trace_.addPathPoint(now_, robot_.pose(), robot_.penDown());
    QStringList parts;
    for (int i = 0; i < OutputCount; ++i) {
        if (!(mask & (1 << i)))
            continue;
        const Motor &m = robot_.motors()[i];
        const char *mode = m.mode == MotorMode::On ? "on" : m.mode == MotorMode::Off ? "off" : "float";
        parts << QStringLiteral("%1 %2 %3 %4")
                     .arg(QChar(OutputLetters[i]))
                     .arg(QLatin1String(mode))
                     .arg(m.forward ? "fwd" : "rev")
                     .arg(m.power);
    }
    if (!parts.isEmpty())
        trace_.addEvent(now_, TraceEvent::Kind::Motor, parts.join(", "));
}

void Firmware::setOutputs(std::uint8_t maskAndMode)
{
    // On wins if both mode bits are set; with neither, the output floats.
    const MotorMode mode = maskAndMode & output::On  ? MotorMode::On
                         : maskAndMode & output::Off ? MotorMode::Off
                                                     : MotorMode::Float;
    for (int i = 0; i < OutputCount; ++i) {
        if (maskAndMode & (1 << i))
            robot_.motors()[i].mode = mode;
    }
    outputsChanged(maskAndMode & 0x07);
}

// Sets only the direction; an output that is off stays off and uses the new direction once it is
// switched on.
void Firmware::setDirection(std::uint8_t maskAndDirection)
{
    for (int i = 0; i < OutputCount; ++i) {
        if (!(maskAndDirection & (1 << i)))
            continue;
        bool &forward = robot_.motors()[i].forward;
        if (maskAndDirection & output::Flip)  // with or without the forward bit
            forward = !forward;
        else
            forward = (maskAndDirection & output::Forward) != 0;
    }
    outputsChanged(maskAndDirection & 0x07);
}

// A power outside 0..7, which a variable can easily supply, leaves the outputs unchanged and is
// not traced.
void Firmware::setPower(std::uint8_t mask, int power)
{
    if (power < 0 || power > 7)
        return;
    for (int i = 0; i < OutputCount; ++i) {
        if (mask & (1 << i))
            robot_.motors()[i].power = power;
    }
    outputsChanged(mask & 0x07);
}

// The sound is only recorded and takes no time of the task; an unknown number is recorded as such.
void Firmware::playSound(int sound)
{
    trace_.addEvent(now_, TraceEvent::Kind::Sound, soundName(sound));
}

void Firmware::playTone(int hertz, int hundredths)
{
    trace_.addEvent(now_, TraceEvent::Kind::Sound,
                    QStringLiteral("tone %1 Hz for %2/100 s").arg(hertz).arg(hundredths));
}

void Firmware::clearTimer(int timer)
{
    if (timer >= 0 && timer < int(timerStart_.size()))
        timerStart_[timer] = now_;
}

void Firmware::setWatch(int hours, int minutes)
{
    // Puts the watch's zero back to the last midnight: 13:05 is 785 minutes, so the start lies
    // 47,100,000 ms before now and the watch reads 785. Other times are ignored.
    if (hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60)
        watchStart_ = now_ - (hours * 60LL + minutes) * 60000;
}

// Tasks take turns in the order of their numbers, so one that a lower-numbered task starts or
// stops is affected within the same millisecond.
void Firmware::tick()
{
    for (Task &task : tasks_) {
        // The conditions are tested before each instruction, because any instruction may end the
        // task or make it wait.
        for (int i = 0; i < instructionsPerTick && task.running && task.waitUntil <= now_; ++i)
            step(task);
    }
    // Checked after all tasks have had their turn, so a task that starts another as its last act
    // does not end the program.
    noteProgramEnd();
}

void Firmware::noteProgramEnd()
{
    if (programRunning_ && !isRunning()) {
        programRunning_ = false;
        trace_.addEvent(now_, TraceEvent::Kind::Program, slotName(runningSlot_) + " ended");
    }
}

void Firmware::step(Task &task)
{
    if (task.pc >= task.code.size()) {
        // Running off the end of a subroutine returns; off the end of a task ends it.
        if (task.returnPc >= 0)
            returnFromSubroutine(task);
        else
            endTask(task);
        return;
    }
    const auto in = decodeInstruction(task.code, task.pc);
    // Only this task ends; the others run on.
    if (!in) {
        trace_.addEvent(now_, TraceEvent::Kind::Fault,
                        QStringLiteral("task %1: no instruction at %2 (byte %3)")
                            .arg(task.number)
                            .arg(task.pc)
                            .arg(static_cast<std::uint8_t>(task.code[task.pc]), 2, 16, QChar('0')));
        endTask(task);
        return;
    }
    // Moved on before executing: a call saves this position as its return address, a jump
    // overwrites it, and an instruction without effect simply passes.
    task.pc = in->end();
    execute(task, *in);
}

bool Firmware::jump(Task &task, int target)
{
    // A target equal to the size is allowed and means the end of the code, which the next step
    // handles. In 20 bytes of code, 20 is accepted and 21 is a fault.
    if (target < 0 || target > task.code.size()) {
        trace_.addEvent(now_, TraceEvent::Kind::Fault,
                        QStringLiteral("task %1: jump to %2 outside its %3 bytes")
                            .arg(task.number)
                            .arg(target)
                            .arg(task.code.size()));
        endTask(task);
        return false;
    }
    task.pc = target;
    return true;
}

void Firmware::arithmetic(const Instruction &in)
{
    if (in.number >= rcx::Variables)
        return;
    std::int16_t &v = variables_[in.number];
    // Evaluated before the variable changes, so a variable may be its own operand. The wide type
    // holds any product or quotient before it is wrapped: 300 * 300 is 90000 and is stored as
    // 24464.
    const long long value = evaluate(in.operand);
    switch (in.opcode()) {
    case op::SetVar:
        v = wrap16(value);
        break;
    case op::AddVar:
        v = wrap16(v + value);
        break;
    case op::SubVar:
        v = wrap16(v - value);
        break;
    case op::MulVar:
        v = wrap16(v * value);
        break;
    case op::DivVar:
        if (value != 0)  // division by zero leaves the variable as it was
            v = wrap16(v / value);
        break;
    case op::SgnVar:
        // Sign and absolute value are taken of the operand, not of the variable's old value.
        v = value > 0 ? 1 : value < 0 ? -1 : 0;
        break;
    case op::AbsVar:
        // 32768 does not fit, and wrapping would give back the negative number, so the largest
        // positive value is used.
        v = value == -32768 ? 32767 : wrap16(std::llabs(value));
        break;
    case op::AndVar:
        v = wrap16(v & value);
        break;
    case op::OrVar:
        v = wrap16(v | value);
        break;
    default:
        break;
    }
}

bool Firmware::compare(const Instruction &in)
{
    // The left operand is evaluated first; with two random operands this order decides which gets
    // which number.
    const int a = evaluate(in.operand);
    const int b = evaluate(in.operand2);
    switch (in.setting) {
    case rel::LessOrEqual:
        return a <= b;
    case rel::GreaterOrEqual:
        return a >= b;
    case rel::NotEqual:
        return a != b;
    // Equality, and also any setting not named above.
    default:
        return a == b;
    }
}

// The task's position already points past the instruction. An unknown opcode, or one whose target
// is missing, therefore costs one instruction and changes nothing.
void Firmware::execute(Task &task, const Instruction &in)
{
    switch (in.opcode()) {
    case op::SetVar:
    case op::AddVar:
    case op::SubVar:
    case op::DivVar:
    case op::MulVar:
    case op::SgnVar:
    case op::AbsVar:
    case op::AndVar:
    case op::OrVar:
        arithmetic(in);
        break;
    case op::PlayTone:
        // The operand holds a signed 16-bit number; the cast brings frequencies above 32767 back
        // to positive.
        playTone(static_cast<std::uint16_t>(in.operand.argument), in.setting);
        break;
    case op::ClearTimer:
        clearTimer(in.number);
        break;
    case op::ClearMessage:
        message_ = 0;
        break;
    case op::SendMessage:
        // No other brick is in range; the message goes nowhere.
        trace_.addEvent(now_, TraceEvent::Kind::Message,
                        QStringLiteral("%1 sent").arg(evaluate(in.operand) & 0xFF));
        break;
    case op::SetDisplay:
    case op::DatalogNext:
        break;  // the display and the datalog are not modelled
    case op::MotorOnOff:
        setOutputs(in.number);
        break;
    case op::MotorDirection:
        setDirection(in.number);
        break;
    case op::MotorPower:
        setPower(in.number, evaluate(in.operand));
        break;
    case op::Wait:
        // The operand counts hundredths of a second: 50 waits 500 ms. Zero or a negative value
        // does not pause the task, and it goes on within the same tick.
        task.waitUntil = now_ + 10LL * std::max(0, evaluate(in.operand));
        break;
    case op::CallSubroutine: {
        if (in.number >= rcx::SubroutinesPerSlot)
            break;
        // Taken from the running slot, not the selected one. If the subroutine is missing, the
        // task goes on behind the call.
        const auto &sub = piece(runningSlot_, PieceKind::Subroutine, in.number);
        if (!sub)
            break;
        // Already inside a subroutine: the single return address is about to be overwritten, so
        // the calling subroutine's code is kept for the first return and the loss is remembered
        // for the second.
        if (task.returnPc >= 0) {
            trace_.addEvent(
                now_, TraceEvent::Kind::Fault,
                QStringLiteral(
                    "task %1: subroutine %2 called from a subroutine; the task's return address is lost")
                    .arg(task.number)
                    .arg(in.number));
            task.callerCode = task.code;
            task.returnLost = true;
        } else {
            task.taskCode = task.code;
        }
        // Must be saved before pc is set to 0 below.
        task.returnPc = task.pc;
        task.subroutine = in.number;
        task.code = *sub;
        task.pc = 0;
        break;
    }
    case op::Return:
        if (task.returnPc >= 0)
            returnFromSubroutine(task);
        else
            endTask(task);
        break;
    case op::StartTask:
        startTask(in.number);
        break;
    case op::StopTask:
        stopTask(in.number);
        break;
    case op::StopAllTasks:
        // Includes the task executing this; tick sees that it no longer runs and gives it no
        // further instruction.
        stopAll();
        break;
    case op::SensorType:
        if (in.number < InputCount) {
            sensors_[in.number] = {in.setting, defaultMode(in.setting)};
            // The robot counts rotation only while the input has the rotation type, so choosing
            // another type ends the counting.
            if (in.number == RotationInput)
                robot_.sensorCounting = in.setting == RotationSensorType;
        }
        break;
    case op::SensorMode:
        // Setting the mode also clears the sensor's count.
        if (in.number < InputCount)
            sensors_[in.number].mode = in.setting;
        if (in.number == RotationInput)
            robot_.clearRotationCount();
        break;
    case op::ClearSensor:
        if (in.number == RotationInput)
            robot_.clearRotationCount();
        break;
    case op::PlaySound:
        playSound(in.number);
        break;
    case op::JumpNear:
    case op::JumpFar:
        jump(task, in.target);
        break;
    case op::CompareBranchNear:
    case op::CompareBranchFar:
        if (compare(in))
            jump(task, in.target);
        break;
    case op::SetLoopCounter:
        // At full depth the new value replaces the innermost counter rather than adding one.
        if (task.loopCounters.size() == LoopCounterDepth)
            task.loopCounters.last() = evaluate(in.operand);
        else
            task.loopCounters.append(evaluate(in.operand));
        break;
    // A counter set to 3 goes to 2, 1 and 0, which lets the loop body run three times; the fourth
    // pass reaches -1 and jumps out.
    case op::DecLoopNear:
    case op::DecLoopFar:
        // Count down; below zero the loop is done and the counter goes.
        if (!task.loopCounters.isEmpty() && --task.loopCounters.last() >= 0)
            break;
        // The list may also have been empty from the start; then there is nothing to remove and
        // the jump is taken at once.
        if (!task.loopCounters.isEmpty())
            task.loopCounters.removeLast();
        jump(task, in.target);
        break;
    default:
        break;
    }
}

}  // namespace velt::brick
