// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "operation_bytes.h"

#include "rcx_protocol.h"

#include <QCoreApplication>

namespace velt::rcx {

namespace {

// Turns the arguments of a brick operation into instruction bytes, or into a message saying why
// the brick would not take them. Each encoder checks its arguments first and leaves through
// refused() at the first failure, so the casts to single bytes come after the checks. Operands
// made of a source and a number go through OperandError. Encoded::ok() looks only at the error
// text, so single() leaves it empty and refused() has to be given a text that is not.
Encoded single(QByteArray bytes)
{
    return Encoded{{std::move(bytes)}, {}};
}

Encoded refused(QString error)
{
    return Encoded{{}, std::move(error)};
}

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

QString outputsError(const QString &outputs)
{
    return QStringLiteral("\"%1\" names no outputs (use the digits 0, 1 and 2 for A, B and C)").arg(outputs);
}

// Sources whose number the firmware reads as an 8-bit index, with the indexes it has.
QString indexError(qint16 source, qint16 number)
{
    struct Range {
        qint16 source;
        int high;
        const char *what;
    };
    // The words are only marked for translation here, since a constexpr table cannot call
    // translate(); the lookup happens when the message is built.
    static constexpr Range ranges[] = {
        {src::Variable, Variables - 1, QT_TRANSLATE_NOOP("velt::rcx::Operations", "variable")},
        {src::Timer, 3, QT_TRANSLATE_NOOP("velt::rcx::Operations", "timer")},
        {src::MotorState, 2, QT_TRANSLATE_NOOP("velt::rcx::Operations", "output")},
        {src::SensorValue, 2, QT_TRANSLATE_NOOP("velt::rcx::Operations", "sensor input")},
        {src::SensorType, 2, QT_TRANSLATE_NOOP("velt::rcx::Operations", "sensor input")},
        {src::SensorMode, 2, QT_TRANSLATE_NOOP("velt::rcx::Operations", "sensor input")},
        {src::SensorRaw, 2, QT_TRANSLATE_NOOP("velt::rcx::Operations", "sensor input")},
        {src::SensorBoolean, 2, QT_TRANSLATE_NOOP("velt::rcx::Operations", "sensor input")},
    };
    for (const Range &r : ranges) {
        // Timer 4, for example, is outside 0 to 3 and gives "timer 4 does not exist on the brick
        // (0 to 3)".
        if (r.source == source && !inRange(number, 0, r.high))
            return QCoreApplication::translate("velt::rcx::Operations",
                                               "%1 %2 does not exist on the brick (0 to %3)")
                .arg(QCoreApplication::translate("velt::rcx::Operations", r.what))
                .arg(number)
                .arg(r.high);
    }
    // Sources without a row, such as src::Constant and src::Random, end here with any number, as
    // theirs is not an index into a fixed set.
    return {};
}

}  // namespace

QByteArray Bytes(std::initializer_list<std::uint8_t> values)
{
    QByteArray bytes;
    for (std::uint8_t v : values)
        bytes.append(char(v));
    return bytes;
}

void AppendLittleEndian(QByteArray &bytes, qint16 value)
{
    // Unsigned, so that the shift brings in no sign bits: -2 becomes 0xFFFE and is appended as FE
    // FF.
    const auto v = static_cast<std::uint16_t>(value);
    bytes.append(char(v & 0xFF));
    bytes.append(char(v >> 8));
}

std::optional<std::uint8_t> OutputMask(const QString &outputs)
{
    // The digits are or'ed together, so order and repeats make no difference: "20", "02" and "002"
    // give the same mask.
    std::uint8_t mask = 0;
    for (QChar c : outputs) {
        switch (c.unicode()) {
        case '0':
            mask |= output::A;
            break;
        case '1':
            mask |= output::B;
            break;
        case '2':
            mask |= output::C;
            break;
        default:
            return std::nullopt;
        }
    }
    // An empty text contains no wrong digit but sets no bit either, and is refused like an unknown
    // character.
    if (mask == 0)
        return std::nullopt;
    return mask;
}

// Works in two steps: the switch lets through the sources the brick knows, then indexError checks
// the number of those that take an index. A source missing from the switch is refused whatever its
// number is.
QString OperandError(qint16 source, qint16 number)
{
    switch (source) {
    case src::Variable:
    case src::Timer:
    case src::Constant:
    case src::MotorState:
    case src::Random:
    case src::ProgramSlot:
    case src::SensorValue:
    case src::SensorType:
    case src::SensorMode:
    case src::SensorRaw:
    case src::SensorBoolean:
    case src::Watch:
    case src::Message:
        return indexError(source, number);
    }
    return QCoreApplication::translate("velt::rcx::Operations", "source %1 is not one the brick knows")
        .arg(source);
}

Encoded VariableOperation(std::uint8_t opcode, qint16 variable, qint16 source, qint16 number)
{
    if (!inRange(variable, 0, Variables - 1))
        return refused(QCoreApplication::translate("velt::rcx::Operations",
                                                   "variable %1 does not exist on the brick (0 to %2)")
                           .arg(variable)
                           .arg(Variables - 1));
    // Tested before the operand, so adding a timer is refused for its source even when the timer
    // number is a good one. Only SetVar goes on with the other sources.
    if (opcode != op::SetVar && source != src::Variable && source != src::Constant)
        return refused(
            QCoreApplication::translate(
                "velt::rcx::Operations",
                "the brick computes only with a variable (source 0) or a constant (source 2), not source %1")
                .arg(source));
    // For SetVar this is the first test of the source, and it keeps unknown ones away from the
    // one-byte cast below.
    if (QString error = OperandError(source, number); !error.isEmpty())
        return refused(error);
    // Five bytes in all, the number taking the last two: setting variable 3 to the constant 300
    // puts 03 02 2C 01 after the opcode.
    QByteArray bytes = Bytes({opcode, std::uint8_t(variable), std::uint8_t(source)});
    AppendLittleEndian(bytes, number);
    return single(bytes);
}

Encoded MotorsSwitch(const QString &outputs, bool on)
{
    const auto mask = OutputMask(outputs);
    if (!mask)
        return refused(outputsError(outputs));
    // One byte carries both the outputs and the new state, so a single instruction switches all
    // the named outputs alike.
    return single(Bytes({op::MotorOnOff, std::uint8_t(*mask | (on ? output::On : output::Off))}));
}

Encoded MotorsDirection(const QString &outputs, bool forward)
{
    const auto mask = OutputMask(outputs);
    if (!mask)
        return refused(outputsError(outputs));
    // Backward has no bit of its own; it is sent as the mask without output::Forward.
    return single(Bytes({op::MotorDirection, std::uint8_t(*mask | (forward ? output::Forward : 0))}));
}

Encoded MotorsPower(const QString &outputs, qint16 source, qint16 number)
{
    const auto mask = OutputMask(outputs);
    if (!mask)
        return refused(outputsError(outputs));
    if (source != src::Variable && source != src::Constant && source != src::Random)
        return refused(QCoreApplication::translate(
                           "velt::rcx::Operations",
                           "the power level comes from a variable, a constant or random, not source %1")
                           .arg(source));
    // Only a constant is the level itself. With a variable the number says which one to read, so
    // the level it will hold cannot be checked here.
    if (source == src::Constant && !inRange(number, 0, 7))
        return refused(
            QCoreApplication::translate("velt::rcx::Operations", "power level %1 is outside 0 to 7")
                .arg(number));
    if (QString error = OperandError(source, number); !error.isEmpty())
        return refused(error);
    // This operand has one byte, not two. Constants and variables have passed narrower checks by
    // now, so this mainly stops a random operand such as 300, which the cast would cut to 44.
    if (!inRange(number, 0, 255))
        return refused(
            QCoreApplication::translate("velt::rcx::Operations", "%1 does not fit the power operand's byte")
                .arg(number));
    return single(Bytes({op::MotorPower, *mask, std::uint8_t(source), std::uint8_t(number)}));
}

Encoded Wait(qint16 source, qint16 number)
{
    if (source != src::Variable && source != src::Constant && source != src::Random)
        return refused(
            QCoreApplication::translate("velt::rcx::Operations",
                                        "a wait comes from a variable, a constant or random, not source %1")
                .arg(source));
    if (QString error = OperandError(source, number); !error.isEmpty())
        return refused(error);
    QByteArray bytes = Bytes({op::Wait, std::uint8_t(source)});
    // The number gets two bytes here, unlike the power operand: a wait of 300 hundredths, three
    // seconds, ends in 2C 01.
    AppendLittleEndian(bytes, number);
    return single(bytes);
}

Encoded CallSubroutine(qint16 subroutine)
{
    // Checks the number only. Whether that subroutine has been downloaded is not known here.
    if (!inRange(subroutine, 0, SubroutinesPerSlot - 1))
        return refused(QCoreApplication::translate("velt::rcx::Operations",
                                                   "subroutine %1 does not exist on the brick (0 to %2)")
                           .arg(subroutine)
                           .arg(SubroutinesPerSlot - 1));
    return single(Bytes({op::CallSubroutine, std::uint8_t(subroutine)}));
}

Encoded StartTask(qint16 task)
{
    if (!inRange(task, 0, TasksPerSlot - 1))
        return refused(QCoreApplication::translate("velt::rcx::Operations",
                                                   "task %1 does not exist on the brick (0 to %2)")
                           .arg(task)
                           .arg(TasksPerSlot - 1));
    return single(Bytes({op::StartTask, std::uint8_t(task)}));
}

Encoded SensorKind(qint16 input, qint16 kind)
{
    // Mode << 5 for each type: raw, boolean, degrees Celsius, percent, angle.
    static constexpr std::uint8_t modes[] = {0x00, 0x20, 0xA0, 0x80, AngleMode};
    if (!inRange(input, 0, 2))
        return refused(QCoreApplication::translate("velt::rcx::Operations",
                                                   "sensor input %1 does not exist on the brick (0 to 2)")
                           .arg(input));
    // Also guards the index into modes, which has one entry for each kind from 0 to 4.
    if (!inRange(kind, 0, 4))
        return refused(
            QCoreApplication::translate("velt::rcx::Operations", "sensor kind %1 is not one of 0 to 4")
                .arg(kind));
    // The one operation here that yields two instructions, type before mode: kind 1 on input 0
    // gives type 1, then mode 0x20. A caller has to go through the whole list, not just its first
    // entry.
    return Encoded{{Bytes({op::SensorType, std::uint8_t(input), std::uint8_t(kind)}),
                    Bytes({op::SensorMode, std::uint8_t(input), modes[kind]})},
                   {}};
}

Encoded ClearSensor(qint16 input)
{
    if (!inRange(input, 0, 2))
        return refused(QCoreApplication::translate("velt::rcx::Operations",
                                                   "sensor input %1 does not exist on the brick (0 to 2)")
                           .arg(input));
    return single(Bytes({op::ClearSensor, std::uint8_t(input)}));
}

Encoded ClearTimer(qint16 timer)
{
    if (!inRange(timer, 0, 3))
        return refused(QCoreApplication::translate("velt::rcx::Operations",
                                                   "timer %1 does not exist on the brick (0 to 3)")
                           .arg(timer));
    return single(Bytes({op::ClearTimer, std::uint8_t(timer)}));
}

Encoded PlaySound(qint16 sound)
{
    if (!inRange(sound, 0, 5))
        return refused(
            QCoreApplication::translate("velt::rcx::Operations", "sound %1 is not one of the brick's 0 to 5")
                .arg(sound));
    return single(Bytes({op::PlaySound, std::uint8_t(sound)}));
}

Encoded SelectProgram(qint16 slot)
{
    if (!inRange(slot, 0, ProgramSlots - 1))
        return refused(
            QCoreApplication::translate("velt::rcx::Operations", "slot %1 is not one of the brick's 0 to %2")
                .arg(slot)
                .arg(ProgramSlots - 1));
    // The code comes from cmd, not op: LinkPorts::transfer sends these bytes to the brick as a
    // message of their own.
    return single(Bytes({cmd::SelectProgram, std::uint8_t(slot)}));
}

}  // namespace velt::rcx
