// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "piece.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace velt::rcx {

// The test of OpenWhile / OpenIf: "operand 1 comparison operand 2", comparison 0 greater than,
// 1 less than, each operand a (source, number) pair.
struct BranchCondition {
    qint16 source1 = 0;
    qint16 number1 = 0;
    qint16 comparison = 0;
    qint16 source2 = 0;
    qint16 number2 = 0;
};

// Assembles one piece: plain instructions, counted loops, whiles and ifs. Jumps are placed when the
// piece is finished, near where the short offsets reach and far where they do not, so a block may
// grow to any length the brick can hold.
//
// Counted loops count down in variables, one for each level of nesting, from 31 downwards; the
// resident programs keep their values in variables 0 to 8, so 23 levels are free. A piece that nests
// deeper is refused as a whole.
class BytecodeEncoder {
public:
    static constexpr int FirstLoopVariable = 31;
    static constexpr int LastLoopVariable = 9;
    static constexpr int MaxLoopDepth = FirstLoopVariable - LastLoopVariable + 1;

    struct Failure {
        int errorCode = 0;
        QString message;
    };

    // Instructions appended from now on were issued from place.
    void setSource(const SourcePlace &place) { source_ = place; }
    void append(const QByteArray &bytes, const QString &operation);
    void openLoop(qint16 source, qint16 number, const QString &operation);
    // Without an open loop this does nothing.
    void closeLoop(const QString &operation);
    void openWhile(const BranchCondition &condition, const QString &operation);
    void closeWhile(const QString &operation);
    void openIf(const BranchCondition &condition, const QString &operation);
    void elseBranch(const QString &operation);
    void closeIf(const QString &operation);

    // Marks the piece as refused; the first failure is the one reported.
    void fail(int errorCode, const QString &message);
    const std::optional<Failure> &failure() const { return failure_; }

    // Closes every block still open (their closing instructions are attributed to operation),
    // places the jumps and returns the code with its instructions, or the failure.
    struct Assembled {
        QByteArray code;
        QList<RecordedInstruction> instructions;
    };
    std::optional<Assembled> finish(const QString &operation);

private:
    enum class ItemKind { Plain, Jump, Branch };
    struct Item {
        ItemKind kind = ItemKind::Plain;
        QByteArray bytes;                     // Plain
        std::uint8_t relationAndSource1 = 0;  // Branch
        std::uint8_t source2 = 0;
        qint16 argument1 = 0;
        std::uint8_t argument2 = 0;
        int label = -1;  // Jump, Branch: where they go
        bool far = false;
        QString operation;
        SourcePlace source;
    };
    enum class BlockKind { Loop, While, If };
    struct Block {
        BlockKind kind;
        int startLabel = -1;  // loop and while: the test at the top
        int exitLabel = -1;   // after the block; for an if without else so far, the else part
        int endLabel = -1;    // if: after the else part
        bool hasElse = false;
    };

    int newLabel();
    void placeLabel(int label);
    void jump(int label, const QString &operation);
    void branchIfTrue(std::uint8_t relation, std::uint8_t source1, qint16 argument1, std::uint8_t source2,
                      qint16 argument2, int label, const QString &operation);
    // Branches to label when the condition does NOT hold (the body is skipped).
    void branchUnless(const BranchCondition &condition, int label, const QString &operation);
    bool closeInnermost(BlockKind kind, const QString &operation);
    void closeBlock(const Block &block, const QString &operation);
    int loopDepth() const;
    int itemSize(const Item &item) const;
    std::optional<Assembled> layOut();

    std::vector<Item> items_;
    std::vector<int> labelItems_;  // label -> index of the item it stands before
    std::vector<Block> blocks_;
    std::optional<Failure> failure_;
    SourcePlace source_;
};

}  // namespace velt::rcx
