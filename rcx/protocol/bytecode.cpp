// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "bytecode.h"

#include "rcx_protocol.h"

#include <array>

namespace velt::rcx {

namespace {
// Turns stored bytes into Instruction values and those into listing lines, both driven by this
// table. decodeInstruction looks up the opcode, checks that the row's length fits in the piece,
// then reads the fields its layout names and resolves any jump to an absolute position;
// disassemble repeats this from one instruction's end to the next. A row's length must cover each
// byte its layout reads, since no later bounds check follows. The array size must match the rows:
// a larger one would leave zeroed entries with length 0 and no mnemonic.
constexpr std::array<InstructionInfo, 35> Table = {{
    {op::SetVar, "set", Layout::VarOperand, 5},
    {op::AddVar, "add", Layout::VarOperand, 5},
    {op::SubVar, "sub", Layout::VarOperand, 5},
    {op::DivVar, "div", Layout::VarOperand, 5},
    {op::MulVar, "mul", Layout::VarOperand, 5},
    {op::SgnVar, "sign", Layout::VarOperand, 5},
    {op::AbsVar, "abs", Layout::VarOperand, 5},
    {op::MotorOnOff, "out", Layout::Outputs, 2},
    {op::MotorDirection, "dir", Layout::Outputs, 2},
    {op::MotorPower, "power", Layout::OutputsOperand, 4},
    {op::Wait, "wait", Layout::Operand16, 4},
    {op::CallSubroutine, "call", Layout::Number, 2},
    {op::Return, "return", Layout::None, 1},
    {op::StartTask, "start", Layout::Number, 2},
    {op::StopTask, "stop", Layout::Number, 2},
    {op::StopAllTasks, "stopall", Layout::None, 1},
    {op::SensorType, "senstype", Layout::NumberSetting, 3},
    {op::SensorMode, "sensmode", Layout::NumberSetting, 3},
    {op::ClearSensor, "clear", Layout::Number, 2},
    {op::PlaySound, "sound", Layout::Number, 2},
    {op::JumpNear, "jmp", Layout::JumpNear, 2},
    {op::JumpFar, "jmpl", Layout::JumpFar, 3},
    {op::CompareBranchNear, "chk", Layout::CompareNear, 7},
    {op::CompareBranchFar, "chkl", Layout::CompareFar, 8},
    {op::SetLoopCounter, "loop", Layout::Operand8, 3},
    {op::DecLoopNear, "loopc", Layout::LoopNear, 2},
    {op::DecLoopFar, "loopcl", Layout::LoopFar, 3},
    {op::AndVar, "and", Layout::VarOperand, 5},
    {op::OrVar, "or", Layout::VarOperand, 5},
    {op::PlayTone, "tone", Layout::Tone, 4},
    {op::ClearTimer, "cleart", Layout::Number, 2},
    {op::SetDisplay, "display", Layout::Operand16, 4},
    {op::ClearMessage, "clearmsg", Layout::None, 1},
    {op::SendMessage, "sendmsg", Layout::Operand8, 3},
    {op::DatalogNext, "datalog", Layout::Operand8, 3},
}};

// Plain char may be signed, so without the cast 0x88 could come out as -120 instead of 136. The
// index is not checked; callers make sure it lies inside the code.
std::uint8_t byteAt(const QByteArray &code, int at)
{
    return static_cast<std::uint8_t>(code[at]);
}

// Low byte first, result 0 to 65535. Where a signed value is meant the caller narrows it: f5 ff
// gives 65525, which as 16 bits signed is -11.
int word(const QByteArray &code, int at)
{
    return byteAt(code, at) | byteAt(code, at + 1) << 8;
}

// The absolute destination of a jump or branch whose offset field lies at field.
int branchTarget(Layout layout, const QByteArray &code, int field)
{
    switch (layout) {
    case Layout::JumpNear: {
        const int o = byteAt(code, field);
        const int distance = o & 0x7F;
        return o & 0x80 ? field - distance : field + distance;
    }
    case Layout::JumpFar: {
        const int lo = byteAt(code, field);
        // The low byte gives only seven bits of distance because its top bit is the direction, so
        // the high byte counts in steps of 128, for at most 127 + 128 * 255 = 32767.
        const int distance = (lo & 0x7F) + 128 * byteAt(code, field + 1);
        return lo & 0x80 ? field - distance : field + distance;
    }
    case Layout::LoopNear:
    case Layout::CompareNear:
        return field + byteAt(code, field);
    case Layout::LoopFar:
        return field + word(code, field);
    case Layout::CompareFar:
        return field + static_cast<std::int16_t>(word(code, field));
    default:
        return -1;
    }
}

QString hexBytes(const QByteArray &bytes)
{
    QStringList parts;
    for (char b : bytes)
        parts << QStringLiteral("%1").arg(static_cast<std::uint8_t>(b), 2, 16, QChar('0')).toUpper();
    return parts.join(' ');
}

// Tests only the three output bits, so the flags that share the byte in the Outputs layout can be
// passed along unmasked. A and C together give "AC".
QString outputsText(std::uint8_t mask)
{
    QString text;
    if (mask & output::A)
        text += 'A';
    if (mask & output::B)
        text += 'B';
    if (mask & output::C)
        text += 'C';
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// On is tested first and wins if both bits are set; neither bit means float.
QString onOffText(std::uint8_t flags)
{
    if (flags & output::On)
        return QStringLiteral("on");
    return flags & output::Off ? QStringLiteral("off") : QStringLiteral("float");
}

QString directionText(std::uint8_t flags)
{
    if (flags & output::Forward)
        return QStringLiteral("fwd");
    return flags & output::Flip ? QStringLiteral("flip") : QStringLiteral("rev");
}

QString relationText(std::uint8_t relation)
{
    switch (relation) {
    case rel::LessOrEqual:
        return QStringLiteral("<=");
    case rel::GreaterOrEqual:
        return QStringLiteral(">=");
    case rel::NotEqual:
        return QStringLiteral("!=");
    default:
        return QStringLiteral("==");
    }
}

QString targetText(int target)
{
    return QStringLiteral("-> %1").arg(target, 4, 10, QChar('0'));
}

QString operandsText(const Instruction &in)
{
    QString n = QString::number(in.number);
    switch (in.info->layout) {
    case Layout::None:
        return {};
    case Layout::Number:
        return n;
    // The one number byte holds both the outputs and the flags, and the opcode decides whether the
    // flags read as on/off or as a direction.
    case Layout::Outputs:
        return outputsText(in.number) + ", "
             + (in.opcode() == op::MotorOnOff ? onOffText(in.number) : directionText(in.number));
    case Layout::VarOperand:
        return QStringLiteral("var[%1], %2").arg(in.number).arg(operandText(in.operand));
    case Layout::OutputsOperand:
        return outputsText(in.number) + ", " + operandText(in.operand);
    case Layout::Operand16:
    case Layout::Operand8:
        return operandText(in.operand);
    case Layout::NumberSetting:
        return QStringLiteral("%1, 0x%2").arg(n).arg(in.setting, 2, 16, QChar('0'));
    case Layout::Tone:
        // The decoder keeps the frequency in a signed field; casting back restores values above
        // 32767, so 40000 Hz does not print as -25536.
        return QStringLiteral("%1 Hz, %2")
            .arg(static_cast<std::uint16_t>(in.operand.argument))
            .arg(in.setting);
    case Layout::JumpNear:
    case Layout::JumpFar:
    case Layout::LoopNear:
    case Layout::LoopFar:
        return targetText(in.target);
    case Layout::CompareNear:
    case Layout::CompareFar:
        return QStringLiteral("%1 %2 %3 %4")
            .arg(operandText(in.operand), relationText(in.setting), operandText(in.operand2),
                 targetText(in.target));
    }
    return {};
}

QString lineText(int offset, const QByteArray &bytes, const QString &mnemonic, const QString &operands)
{
    // The bytes column is 23 wide, left-aligned: the longest instruction has 8 bytes, which take
    // 16 digits and 7 spaces. Trimming removes the padding left behind when there are no operands.
    return QStringLiteral("%1  %2 %3 %4")
        .arg(offset, 4, 10, QChar('0'))
        .arg(hexBytes(bytes), -23)
        .arg(mnemonic, -8)
        .arg(operands)
        .trimmed();
}
}  // namespace

// The pointer leads into the static table, so it stays valid and must not be deleted.
const InstructionInfo *instructionInfo(std::uint8_t opcode)
{
    for (const InstructionInfo &info : Table) {
        if (info.opcode == opcode)
            return &info;
    }
    return nullptr;
}

int offsetFieldPosition(Layout layout)
{
    switch (layout) {
    case Layout::JumpNear:
    case Layout::JumpFar:
    case Layout::LoopNear:
    case Layout::LoopFar:
        return 1;
    case Layout::CompareNear:
    case Layout::CompareFar:
        // Opcode, relation with first source, second source, a 16-bit and an 8-bit argument come
        // before it: 1 + 1 + 1 + 2 + 1 = 6.
        return 6;
    default:
        return -1;
    }
}

std::optional<Instruction> decodeInstruction(const QByteArray &code, int offset)
{
    if (offset < 0 || offset >= code.size())
        return std::nullopt;
    const InstructionInfo *info = instructionInfo(byteAt(code, offset));
    // An instruction must fit whole: one of 3 bytes at offset 8 of a 10-byte piece is refused. The
    // reads below rely on this check.
    if (!info || offset + info->length > code.size())
        return std::nullopt;

    Instruction in;
    in.offset = offset;
    in.info = info;
    in.bytes = code.mid(offset, info->length);
    const int a = offset + 1;
    switch (info->layout) {
    case Layout::None:
        break;
    case Layout::Number:
    case Layout::Outputs:
        in.number = byteAt(code, a);
        break;
    case Layout::VarOperand:
        in.number = byteAt(code, a);
        in.operand = {byteAt(code, a + 1), static_cast<std::int16_t>(word(code, a + 2))};
        break;
    case Layout::OutputsOperand:
        in.number = byteAt(code, a);
        // An 8-bit argument is widened without a sign, so 0xFF becomes 255, while the 16-bit ones
        // are signed.
        in.operand = {byteAt(code, a + 1), byteAt(code, a + 2)};
        break;
    case Layout::Operand16:
        in.operand = {byteAt(code, a), static_cast<std::int16_t>(word(code, a + 1))};
        break;
    case Layout::Operand8:
        in.operand = {byteAt(code, a), byteAt(code, a + 1)};
        break;
    case Layout::NumberSetting:
        in.number = byteAt(code, a);
        in.setting = byteAt(code, a + 1);
        break;
    case Layout::Tone:
        // A tone carries no source byte, so the frequency is entered as a constant.
        in.operand = {src::Constant, static_cast<std::int16_t>(word(code, a))};
        in.setting = byteAt(code, a + 2);
        break;
    case Layout::CompareNear:
    case Layout::CompareFar:
        // The relation sits in the top two bits and the first source in the low four. In "85 82 00
        // 14 00 00 08", 0x82 gives relation 2 and source 2.
        in.setting = byteAt(code, a) >> 6;
        in.operand = {static_cast<std::uint8_t>(byteAt(code, a) & 0x0F),
                      static_cast<std::int16_t>(word(code, a + 2))};
        // Both source bytes precede both arguments, hence the gap between a + 1 and a + 4. In the
        // same example operand 1 has argument 20 and operand 2 has source 0, argument 0.
        in.operand2 = {byteAt(code, a + 1), byteAt(code, a + 4)};
        break;
    case Layout::JumpNear:
    case Layout::JumpFar:
    case Layout::LoopNear:
    case Layout::LoopFar:
        break;
    }
    const int field = offsetFieldPosition(info->layout);
    // Distances count from the offset field, so its absolute position is passed. The result is not
    // checked against the piece's bounds.
    if (field >= 0)
        in.target = branchTarget(info->layout, code, offset + field);
    return in;
}

QString operandText(Operand operand)
{
    const int n = operand.argument;
    switch (operand.source) {
    case src::Variable:
        return QStringLiteral("var[%1]").arg(n);
    case src::Timer:
        return QStringLiteral("timer[%1]").arg(n);
    case src::Constant:
        return QString::number(n);
    case src::MotorState:
        return QStringLiteral("motor[%1]").arg(n);
    case src::Random:
        return QStringLiteral("random(%1)").arg(n);
    case src::ProgramSlot:
        return QStringLiteral("program");
    case src::SensorValue:
        return QStringLiteral("sensor[%1]").arg(n);
    case src::SensorType:
        return QStringLiteral("sensortype[%1]").arg(n);
    case src::SensorMode:
        return QStringLiteral("sensormode[%1]").arg(n);
    case src::SensorRaw:
        return QStringLiteral("raw[%1]").arg(n);
    case src::SensorBoolean:
        return QStringLiteral("bool[%1]").arg(n);
    case src::Watch:
        return QStringLiteral("watch");
    case src::Message:
        return QStringLiteral("message");
    default:
        // An unlisted source still shows its raw values: source 200 with argument 3 prints
        // "source200(3)".
        return QStringLiteral("source%1(%2)").arg(operand.source).arg(n);
    }
}

// Needs an instruction that came from decodeInstruction; in a default-constructed one info is
// null.
QString formatInstruction(const Instruction &instruction)
{
    return lineText(instruction.offset, instruction.bytes, QString::fromLatin1(instruction.info->mnemonic),
                    operandsText(instruction));
}

QStringList disassemble(const QByteArray &code)
{
    QStringList lines;
    int offset = 0;
    while (offset < code.size()) {
        if (const auto in = decodeInstruction(code, offset)) {
            lines << formatInstruction(*in);
            offset = in->end();
        } else {
            lines << lineText(offset, code.mid(offset, 1), QStringLiteral("db"), {});
            // Advancing by one byte guarantees progress and lets decoding pick up again, though
            // what follows may be operand bytes read as opcodes. An instruction cut off at the end
            // also lands here, starting with its opcode.
            ++offset;
        }
    }
    return lines;
}

}  // namespace velt::rcx
