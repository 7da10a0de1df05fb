// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace velt::rcx {

// The standard-firmware bytes of the brick operations that are single instructions (or, for
// SetSensorKind, two), checked against what the firmware accepts. The same bytes serve as direct
// commands where the brick takes them that way (set variable, play sound, select program).
struct Encoded {
    QList<QByteArray> instructions;
    QString error;  // empty when the arguments are fine
    bool ok() const { return error.isEmpty(); }
};

// Output texts of the operations: digits "0" = A, "1" = B, "2" = C, in any order ("02" = A and C).
std::optional<std::uint8_t> OutputMask(const QString &outputs);

// Why a (source, number) operand cannot be read by the brick; empty when it can.
QString OperandError(qint16 source, qint16 number);

// opcode is one of SetVar, AddVar, SubVar, DivVar, MulVar, AbsVar. Setting takes every source;
// the arithmetic of the first firmware takes only a variable or a constant.
Encoded VariableOperation(std::uint8_t opcode, qint16 variable, qint16 source, qint16 number);
Encoded MotorsSwitch(const QString &outputs, bool on);
Encoded MotorsDirection(const QString &outputs, bool forward);
Encoded MotorsPower(const QString &outputs, qint16 source, qint16 number);
Encoded Wait(qint16 source, qint16 number);  // hundredths of a second
Encoded CallSubroutine(qint16 subroutine);
Encoded StartTask(qint16 task);
// Kinds are the brick's sensor types 0 none, 1 touch, 2 temperature, 3 light, 4 rotation; each
// is set with its usual mode (rotation: angle, 16 steps a revolution).
Encoded SensorKind(qint16 input, qint16 kind);
Encoded ClearSensor(qint16 input);
Encoded ClearTimer(qint16 timer);  // timers 0..3, counting tenths of a second from 0 again
Encoded PlaySound(qint16 sound);
Encoded SelectProgram(qint16 slot);

// Bytes from their values.
QByteArray Bytes(std::initializer_list<std::uint8_t> values);

// A 16-bit value as the firmware stores it, low byte first.
void AppendLittleEndian(QByteArray &bytes, qint16 value);

}  // namespace velt::rcx
