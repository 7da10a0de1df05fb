// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "bytecode_encoder.h"

#include "brick_operations.h"
#include "command_walker.h"
#include "download_error.h"
#include "operation_bytes.h"
#include "rcx_protocol.h"

#include <QCoreApplication>

namespace velt::rcx {

namespace {

// Sizes and reach of the jump forms. Offsets count from the byte after the opcode (near and far
// jumps) or from the offset field (compare and branch), as the firmware reads them.
constexpr int NearJumpSize = 2;
constexpr int FarJumpSize = 3;
constexpr int NearBranchSize = 7;
constexpr int FarBranchSize = 8;
// The fields before the offset are the opcode (byte 0), relation and source 1 (1), source 2 (2),
// argument 1 in two bytes (3 and 4) and argument 2 (5). The near and far branches differ only in
// the width of what follows, so both measure from here.
constexpr int BranchOffsetField = 6;
constexpr int NearJumpReach = 0x7F;
// Seven bits of the distance sit beside the sign in the first byte and eight more in the second:
// 127 + 128 * 255 = 32767.
constexpr int FarJumpReach = 0x7F + 128 * 0xFF;
// The one-byte branch offset has no sign, so a near branch only goes forward, by up to 255.
constexpr int NearBranchReach = 0xFF;

bool isOperand2Forbidden(qint16 source)
{
    // The second operand has an 8-bit argument, so it cannot carry a value of its own.
    return source == src::Constant || source == src::Random || source == src::ProgramSlot;
}

bool isOperand1Forbidden(qint16 source)
{
    return source == src::Random || source == src::ProgramSlot;
}

}  // namespace

// A label is an index into labelItems_ and holds -1 until placeLabel gives it a position. A label
// that a jump uses must be placed before layOut runs, which looks the position up without testing
// for -1.
int BytecodeEncoder::newLabel()
{
    labelItems_.push_back(-1);
    return int(labelItems_.size()) - 1;
}

void BytecodeEncoder::placeLabel(int label)
{
    // The label stands before whatever item is added next. When nothing follows, the index is one
    // past the last item, for which layOut keeps an extra entry in its offsets.
    labelItems_[label] = int(items_.size());
}

void BytecodeEncoder::fail(int errorCode, const QString &message)
{
    // Assembly goes on after a failure, so later complaints may be mere consequences of the first;
    // they are dropped here, and finish then returns nothing.
    if (!failure_)
        failure_ = Failure{errorCode, message};
}

void BytecodeEncoder::append(const QByteArray &bytes, const QString &operation)
{
    Item item;
    item.bytes = bytes;
    item.operation = operation;
    item.source = source_;
    items_.push_back(item);
}

void BytecodeEncoder::jump(int label, const QString &operation)
{
    // The item holds no bytes yet: its size and distance depend on code still to come, so layOut
    // chooses the form and writes it.
    Item item;
    item.kind = ItemKind::Jump;
    item.label = label;
    item.operation = operation;
    item.source = source_;
    items_.push_back(item);
}

void BytecodeEncoder::branchIfTrue(std::uint8_t relation, std::uint8_t source1, qint16 argument1,
                                   std::uint8_t source2, qint16 argument2, int label,
                                   const QString &operation)
{
    Item item;
    item.kind = ItemKind::Branch;
    // The relation takes the top two bits and the source the lower six: relation 2 with source 1
    // gives 0x81.
    item.relationAndSource1 = std::uint8_t(relation << 6 | source1);
    item.source2 = source2;
    item.argument1 = argument1;
    // Only the low eight bits are kept, so callers must pass 0 to 255: branchUnless checks this,
    // and the loop counters, 9 to 31, fit.
    item.argument2 = std::uint8_t(argument2);
    item.label = label;
    item.operation = operation;
    item.source = source_;
    items_.push_back(item);
}

void BytecodeEncoder::branchUnless(const BranchCondition &c, int label, const QString &operation)
{
    if (c.comparison != Comparison::Greater && c.comparison != Comparison::Less) {
        fail(DownloadError::BadOperation,
             QCoreApplication::translate("velt::rcx::BytecodeEncoder",
                                         "%1: comparison %2 is neither 0 (greater than) nor 1 (less than)")
                 .arg(operation)
                 .arg(c.comparison));
        return;
    }
    for (auto [source, number] : {std::pair{c.source1, c.number1}, std::pair{c.source2, c.number2}}) {
        if (QString error = OperandError(source, number); !error.isEmpty()) {
            fail(DownloadError::BadOperation, operation + QStringLiteral(": ") + error);
            return;
        }
    }
    const bool greater = c.comparison == Comparison::Greater;
    // This must come before the swap: with two constants either order leaves one as the second
    // operand, and the test below would refuse it. For 3 > 5 a plain jump past the body is
    // emitted, for 5 > 3 nothing at all.
    if (c.source1 == src::Constant && c.source2 == src::Constant) {
        // Nothing for the brick to test: skip the body always, or never.
        const bool holds = greater ? c.number1 > c.number2 : c.number1 < c.number2;
        if (!holds)
            jump(label, operation);
        return;
    }
    // Not (a > b) is a <= b, not (a < b) is a >= b; with the operands swapped, b >= a and b <= a.
    const bool swap = isOperand2Forbidden(c.source2);
    // A constant given second moves to the first place, whose argument has 16 bits. "Variable 3 >
    // constant 10" becomes constant 10 against variable 3, and the body is skipped when 10 >=
    // variable 3.
    const qint16 s1 = swap ? c.source2 : c.source1, n1 = swap ? c.number2 : c.number1;
    const qint16 s2 = swap ? c.source1 : c.source2, n2 = swap ? c.number1 : c.number2;
    // Swapping cannot help when both operands need the first place, or when the one that lands
    // there is forbidden in it too, so those pairs are refused here, as is a second argument that
    // does not fit in a byte.
    if (isOperand1Forbidden(s1) || isOperand2Forbidden(s2) || n2 < 0 || n2 > 0xFF) {
        fail(DownloadError::BadOperation,
             QCoreApplication::translate("velt::rcx::BytecodeEncoder",
                                         "%1: the brick cannot compare sources %2 and %3")
                 .arg(operation)
                 .arg(c.source1)
                 .arg(c.source2));
        return;
    }
    const std::uint8_t relation = (greater != swap) ? rel::LessOrEqual : rel::GreaterOrEqual;
    branchIfTrue(relation, std::uint8_t(s1), n1, std::uint8_t(s2), n2, label, operation);
}

// Only loops count, at whatever depth among open whiles and ifs, because only they occupy a
// counter variable.
int BytecodeEncoder::loopDepth() const
{
    int depth = 0;
    for (const Block &b : blocks_)
        depth += b.kind == BlockKind::Loop;
    return depth;
}

void BytecodeEncoder::openLoop(qint16 source, qint16 number, const QString &operation)
{
    const int depth = loopDepth() + 1;
    if (depth > MaxLoopDepth)
        fail(DownloadError::NestingTooDeep,
             QCoreApplication::translate(
                 "velt::rcx::BytecodeEncoder",
                 "%1: the loops nest %2 deep, but the brick has spare variables for %3")
                 .arg(operation)
                 .arg(depth)
                 .arg(MaxLoopDepth));
    // Depth 1 counts in variable 31, depth 2 in 30 and depth 23 in 9. A deeper loop has already
    // failed the piece; the clamp merely keeps the number in range while assembly goes on.
    const auto counter = std::uint8_t(std::max(LastLoopVariable, FirstLoopVariable - depth + 1));
    const bool zeroConstant = source == src::Constant && number == 0;
    const Encoded set =
        VariableOperation(op::SetVar, counter, source, zeroConstant ? qint16(RepeatsOfZero) : number);
    if (!set.ok())
        fail(DownloadError::BadOperation, operation + QStringLiteral(": ") + set.error);
    else
        append(set.instructions.first(), operation);
    // A constant zero was replaced above, but any other source has to be tested by the brick: if
    // the counter is not 0, the branch skips the instruction that loads the count standing for
    // zero.
    if (source != src::Constant) {
        // A count that only the brick knows: 0 there means 500 as well.
        const int counted = newLabel();
        branchIfTrue(rel::NotEqual, src::Constant, 0, src::Variable, counter, counted, operation);
        append(VariableOperation(op::SetVar, counter, src::Constant, RepeatsOfZero).instructions.first(),
               operation);
        placeLabel(counted);
    }
    Block block{BlockKind::Loop};
    block.startLabel = newLabel();
    block.exitLabel = newLabel();
    // The label comes after the counter is set, so the jump back from closeBlock repeats the test
    // and the subtraction but not the setting, which would make the loop endless.
    placeLabel(block.startLabel);
    // Leave when 0 >= counter, else count this pass.
    branchIfTrue(rel::GreaterOrEqual, src::Constant, 0, src::Variable, counter, block.exitLabel, operation);
    // The count drops before the body runs. From 2 the test sees 2, 1 and then 0, which makes two
    // passes; a negative count leaves at the first test.
    append(VariableOperation(op::SubVar, counter, src::Constant, 1).instructions.first(), operation);
    blocks_.push_back(block);
}

// Emits the end of a block but leaves it on blocks_; closeInnermost and finish pop it afterwards.
void BytecodeEncoder::closeBlock(const Block &block, const QString &operation)
{
    switch (block.kind) {
    case BlockKind::Loop:
    case BlockKind::While:
        // The jump back must come before the exit label, so that leaving the block lands behind it
        // and not on it.
        jump(block.startLabel, operation);
        placeLabel(block.exitLabel);
        break;
    case BlockKind::If:
        // With an else part, exitLabel was already placed at its start by elseBranch, and only the
        // end of the whole if remains open.
        placeLabel(block.hasElse ? block.endLabel : block.exitLabel);
        break;
    }
}

bool BytecodeEncoder::closeInnermost(BlockKind kind, const QString &operation)
{
    // On a mismatch the block stays open and nothing is emitted; the piece is refused anyway, and
    // finish closes what is left.
    if (blocks_.empty() || blocks_.back().kind != kind) {
        fail(DownloadError::Unmatched,
             QCoreApplication::translate("velt::rcx::BytecodeEncoder",
                                         "%1 does not close the innermost open block")
                 .arg(operation));
        return false;
    }
    closeBlock(blocks_.back(), operation);
    blocks_.pop_back();
    return true;
}

void BytecodeEncoder::closeLoop(const QString &operation)
{
    if (loopDepth() == 0)
        return;
    // Some loop is open, but not necessarily innermost: if a while or an if inside it was not
    // closed, this fails as unmatched.
    closeInnermost(BlockKind::Loop, operation);
}

void BytecodeEncoder::openWhile(const BranchCondition &condition, const QString &operation)
{
    Block block{BlockKind::While};
    block.startLabel = newLabel();
    block.exitLabel = newLabel();
    // Placed before the condition, so that each pass tests it again.
    placeLabel(block.startLabel);
    branchUnless(condition, block.exitLabel, operation);
    // The block is pushed even if branchUnless refused the condition, so that the matching close
    // still finds it.
    blocks_.push_back(block);
}

void BytecodeEncoder::closeWhile(const QString &operation)
{
    closeInnermost(BlockKind::While, operation);
}

void BytecodeEncoder::openIf(const BranchCondition &condition, const QString &operation)
{
    Block block{BlockKind::If};
    block.exitLabel = newLabel();
    branchUnless(condition, block.exitLabel, operation);
    blocks_.push_back(block);
}

void BytecodeEncoder::elseBranch(const QString &operation)
{
    // The last test refuses a second else for the same if.
    if (blocks_.empty() || blocks_.back().kind != BlockKind::If || blocks_.back().hasElse) {
        fail(DownloadError::Unmatched,
             QCoreApplication::translate("velt::rcx::BytecodeEncoder", "%1 has no open if before it")
                 .arg(operation));
        return;
    }
    Block &block = blocks_.back();
    block.hasElse = true;
    block.endLabel = newLabel();
    // Ends the first part by jumping over the else part. It has to precede exitLabel, or a
    // condition that fails would run into this jump and skip the else part as well.
    jump(block.endLabel, operation);
    placeLabel(block.exitLabel);
}

void BytecodeEncoder::closeIf(const QString &operation)
{
    closeInnermost(BlockKind::If, operation);
}

std::optional<BytecodeEncoder::Assembled> BytecodeEncoder::finish(const QString &operation)
{
    // Innermost first, as the program itself would have closed them. This also places the labels
    // that the opening branches refer to.
    while (!blocks_.empty()) {
        closeBlock(blocks_.back(), operation);
        blocks_.pop_back();
    }
    if (failure_)
        return std::nullopt;
    return layOut();
}

int BytecodeEncoder::itemSize(const Item &item) const
{
    switch (item.kind) {
    case ItemKind::Plain:
        return int(item.bytes.size());
    case ItemKind::Jump:
        return item.far ? FarJumpSize : NearJumpSize;
    case ItemKind::Branch:
        return item.far ? FarBranchSize : NearBranchSize;
    }
    return 0;
}

std::optional<BytecodeEncoder::Assembled> BytecodeEncoder::layOut()
{
    // Widen jumps that do not reach until none changes; widening only ever grows distances, so
    // this ends after at most one pass per jump.
    std::vector<int> offsets(items_.size() + 1);
    // Running sums of the item sizes: offsets[i] is where item i begins, and the last entry is the
    // length of the code.
    const auto place = [&] {
        for (size_t i = 0; i < items_.size(); ++i)
            offsets[i + 1] = offsets[i] + itemSize(items_[i]);
    };
    // From the byte the firmware counts from to the target, negative when going back. A jump at 10
    // to a label at 20 has distance 9, whether it is near or far.
    const auto distance = [&](size_t i) {
        const int from = offsets[i] + (items_[i].kind == ItemKind::Jump ? 1 : BranchOffsetField);
        return offsets[labelItems_[items_[i].label]] - from;
    };
    // Sizes changed in one pass show in the offsets only at the next place(). The last pass
    // changes nothing, so the offsets it leaves match the final sizes and serve for writing the
    // code below.
    for (bool widened = true; widened;) {
        widened = false;
        place();
        for (size_t i = 0; i < items_.size(); ++i) {
            Item &item = items_[i];
            // A widened item never goes back to near, even if it would fit again; this is what
            // makes the loop end.
            if (item.kind == ItemKind::Plain || item.far)
                continue;
            const int d = distance(i);
            const bool reaches = item.kind == ItemKind::Jump ? (d >= -NearJumpReach && d <= NearJumpReach)
                                                             : (d >= 0 && d <= NearBranchReach);
            if (!reaches) {
                item.far = true;
                widened = true;
            }
        }
    }

    Assembled out;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item &item = items_[i];
        QByteArray bytes = item.bytes;
        if (item.kind != ItemKind::Plain) {
            const int d = distance(i);
            // The far jump stores a magnitude and a sign, so it reaches equally far both ways; the
            // far branch stores a signed 16-bit number.
            const bool reaches =
                item.kind == ItemKind::Jump ? std::abs(d) <= FarJumpReach : (d >= -32768 && d <= 32767);
            if (!reaches) {
                fail(DownloadError::PieceTooLong,
                     QCoreApplication::translate("velt::rcx::BytecodeEncoder",
                                                 "%1: a jump of %n byte(s) is beyond the brick's reach",
                                                 nullptr, std::abs(d))
                         .arg(item.operation));
                return std::nullopt;
            }
        }
        if (item.kind == ItemKind::Jump) {
            const int d = distance(i);
            const int magnitude = std::abs(d);
            // The sign is the top bit of the first offset byte. A far jump of -300 is 2 * 128 + 44
            // backwards, written as 0xAC, 0x02.
            const std::uint8_t backward = d < 0 ? 0x80 : 0;
            if (item.far)
                bytes = Bytes(
                    {op::JumpFar, std::uint8_t((magnitude & 0x7F) | backward), std::uint8_t(magnitude >> 7)});
            else
                bytes = Bytes({op::JumpNear, std::uint8_t(magnitude | backward)});
        } else if (item.kind == ItemKind::Branch) {
            bytes = Bytes({item.far ? op::CompareBranchFar : op::CompareBranchNear, item.relationAndSource1,
                           item.source2});
            AppendLittleEndian(bytes, item.argument1);
            bytes.append(char(item.argument2));
            if (item.far)
                AppendLittleEndian(bytes, qint16(distance(i)));
            else
                bytes.append(char(distance(i)));
        }
        // Recorded before the bytes are appended, while the length of the code is still the offset
        // of this instruction.
        out.instructions.append(
            RecordedInstruction{int(out.code.size()), bytes, item.operation, item.source});
        out.code.append(bytes);
    }
    return out;
}

}  // namespace velt::rcx
