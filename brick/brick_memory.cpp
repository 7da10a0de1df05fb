// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_memory.h"

#include "brick.h"
#include "commands.h"
#include "firmware_protocol.h"
#include "rcx_protocol.h"

#include <QList>

namespace velt::brick {

namespace {

// RestoreMemory takes nothing from a text whose first line differs from this.
const QByteArray Heading = QByteArrayLiteral("velt-brick memory 1");

// Only the low byte of each number is kept, so callers can pass a value and the value shifted by 8
// without masking: 300 gives 2C 01, -2 gives FE FF.
QByteArray request(std::initializer_list<int> bytes)
{
    QByteArray payload;
    for (const int b : bytes)
        payload.append(char(b & 0xFF));
    return payload;
}

// Two lines that belong together in this order: the first begins the download, the second brings
// the whole piece as one block. They name no slot, so the slot must have been selected before.
QByteArray pieceRequests(PieceKind kind, int number, const QByteArray &code)
{
    const int opcode =
        kind == PieceKind::Task ? rcx::cmd::BeginTaskDownload : rcx::cmd::BeginSubroutineDownload;
    const int length = int(code.size());
    return request({opcode, 0, number, 0, length, length >> 8}).toHex() + '\n'
         + rcx::transferBlockPayload(0, code).toHex() + '\n';
}

}  // namespace

QByteArray MemoryText(const Brick &brick)
{
    QByteArray text = Heading + '\n';
    if (!brick.hasFirmware())
        return text
             + (request({rcx::cmd::DeleteFirmware})
                + QByteArray(reinterpret_cast<const char *>(rcx::VersionsKey), rcx::FirmwareKeyBytes))
                   .toHex()
             + '\n';
    const Firmware &firmware = brick.firmware();
    for (int slot = 0; slot < rcx::ProgramSlots; ++slot) {
        text += request({rcx::cmd::SelectProgram, slot}).toHex() + '\n';
        for (const PieceKind kind : {PieceKind::Task, PieceKind::Subroutine}) {
            for (int n = 0; n < PieceCount(kind); ++n) {
                // A missing piece leaves no line, which is why restoring expects empty slots.
                if (const auto &code = firmware.piece(slot, kind, n))
                    text += pieceRequests(kind, n, *code);
            }
        }
    }
    for (int n = 0; n < rcx::Variables; ++n) {
        const int value = firmware.variable(n);
        text += request({rcx::cmd::SetVariable, n, rcx::src::Constant, value, value >> 8}).toHex() + '\n';
    }
    // The slots above were selected one after another, so the real selection has to come last.
    return text + request({rcx::cmd::SelectProgram, firmware.selectedSlot()}).toHex() + '\n';
}

// Requests go straight to execute, past the toggle check in handle, which would take the many
// lines with equal opcodes for repeats.
int RestoreMemory(Brick &brick, const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first().trimmed() != Heading)
        return 0;
    int answered = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        // A line "12 34" becomes the bytes 12 34 but reads back as "1234", so the comparison below
        // rejects it.
        const QByteArray payload = QByteArray::fromHex(line);
        // fromHex passes over what is no hex digit: such a line is no request of this memory.
        if (payload.isEmpty() || payload.toHex() != line.toLower())
            continue;
        if (brick.execute(payload))
            ++answered;
    }
    return answered;
}

}  // namespace velt::brick
