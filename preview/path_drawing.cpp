// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "path_drawing.h"

#include "surface.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace velt {

namespace {

struct SinCos {
    double sin;
    double cos;
};

SinCos sinCosOfDegrees(double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {std::sin(a), std::cos(a)};
}

// Headings stay whole below this many degrees: they are sums of whole numbers.
constexpr double WholeHeadings = 4503599627370496.0;  // 2^52

// A whole heading brought into 0..359 degrees.
int wholeTurnIndex(qint64 degrees)
{
    const int r = int(degrees % 360);
    return r < 0 ? r + 360 : r;
}

// sin and cos of every whole angle from -359 to 359 degrees, as the formula gives them. The
// formula's doubles are not periodic: sin(-30 degrees) is -0.49999999999999994, sin(330 degrees)
// -0.5000000000000004, which puts a line end on the other side of a half pixel.
constexpr int WithinOneTurn = 359;
const std::array<SinCos, 2 *WithinOneTurn + 1> WholeDegrees = [] {
    std::array<SinCos, 2 * WithinOneTurn + 1> table{};
    for (int k = -WithinOneTurn; k <= WithinOneTurn; ++k)
        table[k + WithinOneTurn] = sinCosOfDegrees(k);
    return table;
}();

// The table entry of a whole heading given by its turn index 0..359 and its sign: the heading
// less whole turns towards zero, so that every heading within one turn either way gets exactly
// what the formula gives.
SinCos wholeDegrees(int turnIndex, bool negative)
{
    return WholeDegrees[(negative && turnIndex != 0 ? turnIndex - 360 : turnIndex) + WithinOneTurn];
}

// Whole turns towards zero are taken off the heading before it becomes radians: sin and cos are
// then as exact for a heading of 125 million degrees as for one of 10. Headings are whole
// numbers, so the table answers nearly always.
SinCos sinCosOfHeading(double heading)
{
    if (std::fabs(heading) < WholeHeadings) {
        const auto whole = static_cast<qint64>(heading);
        if (double(whole) == heading)
            return wholeDegrees(wholeTurnIndex(whole), whole < 0);
    }
    return sinCosOfDegrees(std::fmod(heading, 360.0));
}

// A FORWARD move of a whole number of pixels; the turtle keeps the fractions.
[[gnu::always_inline]] inline void advance(Turtle &t, int pixels, SinCos sc)
{
    t.PosX = t.PosX + sc.sin * pixels;
    t.PosY = t.PosY - sc.cos * pixels;
}

int forwardPixels(const PathGeometry &geometry, qint32 centimetres)
{
    return geometry.ToPixels(centimetres * 0.1);
}

// RunCommands as it stands, a call per range, the turtle and the failure shared by all calls.
struct ReferenceRun {
    MoveSink &sink;
    const PathGeometry geometry;
    const DecodedCommands commands;
    Turtle t;
    bool failed = false;

    void run(int first, int last);
    void turn(int entry, double heading)
    {
        const Turtle from = t;
        t.Heading = heading;
        sink.move({entry, from, t, false, std::nullopt});
    }
};

void ReferenceRun::run(int first, int last)
{
    if (failed)
        return;
    if (last < first)
        return;
    bool skip = false;
    int closing = 0;
    for (int i = first; i <= last; ++i) {
        if (skip) {
            if (i == closing)
                skip = false;
            continue;
        }
        const Command &c = commands.at(i);
        if (!c.argument)
            continue;
        const qint32 argument = *c.argument;
        switch (c.kind) {
        case CommandKind::Forward: {
            const Turtle from = t;
            advance(t, forwardPixels(geometry, argument), sinCosOfHeading(t.Heading));
            sink.move({i, from, t, true, std::nullopt});
            break;
        }
        case CommandKind::Left:
            turn(i, t.Heading - argument);
            break;
        case CommandKind::Right:
            turn(i, t.Heading + argument);
            break;
        case CommandKind::Direction:
            turn(i, argument);
            break;
        case CommandKind::Mission:
            sink.move({i, t, t, false, argument});
            break;
        case CommandKind::Repeat:
            skip = true;
            closing = c.closing;
            if (argument < 0) {
                failed = true;
                return;
            }
            for (qint64 k = Repetitions(argument); k > 0; --k)
                run(i + 1, closing - 1);
            break;
        case CommandKind::Close:
        case CommandKind::Other:
            break;
        }
    }
}

}  // namespace

bool RunCommands(Surface &surface, const CommandList &list, int first, int last)
{
    ReferenceRun reference{surface.pathSink(), surface.geometry(), DecodedCommands(list), surface.turtle()};
    reference.run(first, last);
    return reference.failed;
}

// The list as the sliced drawing needs it: every entry decoded, every length in pixels and every
// turn as a change of the turn index, once.
struct PathDrawing::Program {
    struct Op {
        CommandKind kind = CommandKind::Other;  // Other for every entry not acted on
        qint32 argument = 0;                    // degrees, mission, repeat count, or centimetres
        int pixels = 0;                         // Forward: length at the drawing's scale
        int closing = 0;                        // Repeat: position of the closing entry
        int turn = 0;  // Left, Right, Direction: the change of the heading in 0..359 degrees
    };

    Program(const DecodedCommands &commands, const PathGeometry &geometry);

    std::vector<Op> ops;  // ops[1] to ops[count]
    int count = 0;
};

PathDrawing::Program::Program(const DecodedCommands &commands, const PathGeometry &geometry)
    : ops(commands.count() + 1)
    , count(commands.count())
{
    for (int i = 1; i <= count; ++i) {
        const Command &c = commands.at(i);
        if (!c.argument || c.kind == CommandKind::Close)
            continue;
        Op &op = ops[i];
        op.kind = c.kind;
        op.argument = *c.argument;
        op.closing = c.closing;
        if (op.kind == CommandKind::Forward)
            op.pixels = forwardPixels(geometry, op.argument);
        op.turn = wholeTurnIndex(op.kind == CommandKind::Left ? -qint64(op.argument) : op.argument);
    }
}

// A running call of RunCommands for a range, and how many more times the same range is to run
// after this call, as the repetitions of a REPEAT body (each a fresh call).
struct PathDrawing::Frame {
    int first;
    int next;
    int last;
    qint64 repeatsLeft = 0;
};

PathDrawing::PathDrawing(MoveSink &sink, Surface *surface, const PathGeometry &geometry,
                         const CommandList &list)
    : sink_(sink)
    , surface_(surface)
    , turtle_{0, geometry.startX, geometry.startY}
    , clearCount_(surface ? surface->clearCount() : 0)
{
    const DecodedCommands commands(list);
    walk_ = WalkCommands(commands);
    program_ = std::make_unique<Program>(commands, geometry);
    if (program_->count >= 1)
        frames_.push_back(Frame{1, 1, program_->count});
}

PathDrawing::~PathDrawing() = default;

bool PathDrawing::step(qint64 budget)
{
    if (surface_ && surface_->clearCount() != clearCount_)
        stopped_ = true;
    if (stopped_)
        frames_.clear();
    if (!frames_.empty()) {
        // The surface's own sink is called directly, not through the virtual call.
        if (surface_)
            run(surface_->pathSink(), budget);
        else
            run(sink_, budget);
    }
    if (surface_)
        surface_->canvas().end();
    return !done();
}

template <class Sink>
void PathDrawing::run(Sink &sink, qint64 budget)
{
    using Kind = CommandKind;
    const Program::Op *const ops = program_->ops.data();
    // The turtle lives in locals while the slice runs, written back at the end.
    Turtle t = turtle_;
    // The heading in 0..359 degrees, kept up to date turn by turn; while the heading is whole it
    // picks, with the heading's sign, the same table entry as sinCosOfHeading would.
    const bool whole = std::fabs(t.Heading) < WholeHeadings && double(qint64(t.Heading)) == t.Heading;
    bool indexValid = whole;
    int index = whole ? wholeTurnIndex(qint64(t.Heading)) : 0;
    bool failed = failed_;
    qint64 moves = 0;

    while (budget > 0 && !frames_.empty()) {
        Frame &top = frames_.back();
        int next = top.next;
        const int last = top.last;
        bool frameChanged = false;
        // The range of one frame runs here with its position in registers, until it ends, a
        // REPEAT begins a body, or the budget is spent.
        while (budget > 0 && !frameChanged) {
            if (next > last) {
                // The next repetition is a new call, which returns at once once a count has failed.
                if (top.repeatsLeft > 0 && !failed) {
                    --top.repeatsLeft;
                    --budget;
                    next = top.first;
                    sink.repetitionBegun(top.first - 1, false);
                    continue;
                }
                // Every frame but the program's own is a REPEAT's body, which begins after it.
                if (frames_.size() > 1)
                    sink.loopLeft(top.first - 1);
                frames_.pop_back();
                frameChanged = true;
                break;
            }
            const int position = next++;
            const Program::Op &op = ops[position];
            --budget;
            switch (op.kind) {
            case Kind::Other:
            case Kind::Close:
                break;
            case Kind::Forward: {
                const Turtle from = t;
                advance(t, op.pixels,
                        indexValid ? wholeDegrees(index, t.Heading < 0) : sinCosOfHeading(t.Heading));
                sink.move(Move{position, from, t, true, std::nullopt});
                ++moves;
                break;
            }
            case Kind::Left:
            case Kind::Right: {
                const Turtle from = t;
                t.Heading = op.kind == Kind::Left ? t.Heading - op.argument : t.Heading + op.argument;
                index += op.turn;
                if (index >= 360)
                    index -= 360;
                indexValid = indexValid && std::fabs(t.Heading) < WholeHeadings;
                sink.move(Move{position, from, t, false, std::nullopt});
                break;
            }
            case Kind::Direction: {
                const Turtle from = t;
                t.Heading = op.argument;
                index = op.turn;
                indexValid = true;
                sink.move(Move{position, from, t, false, std::nullopt});
                break;
            }
            case Kind::Mission:
                sink.move(Move{position, t, t, false, op.argument});
                break;
            case Kind::Repeat:
                if (op.argument < 0) {
                    // Known before the drawing began; this range ends here.
                    failed = true;
                    frames_.pop_back();
                    frameChanged = true;
                    break;
                }
                next = op.closing + 1;
                // An empty body, or any body once a count has failed, draws nothing however often
                // it is begun.
                if (position + 1 <= op.closing - 1 && !failed) {
                    --budget;
                    top.next = next;
                    frames_.push_back(
                        Frame{position + 1, position + 1, op.closing - 1, Repetitions(op.argument) - 1});
                    frameChanged = true;
                    sink.repetitionBegun(position, true);
                } else if (!failed) {
                    sink.emptyLoopPassed(position, Repetitions(op.argument));
                }
                break;
            }
        }
        if (!frameChanged)
            top.next = next;
    }
    turtle_ = t;
    failed_ = failed;
    movesDone_ += moves;
}

void PathDrawing::finish()
{
    while (step(std::numeric_limits<qint64>::max())) {
    }
}

void PathDrawing::stop()
{
    stopped_ = true;
    frames_.clear();
}

bool PathDrawing::done() const
{
    return stopped_ || frames_.empty();
}

bool PathDrawing::finished() const
{
    return !stopped_ && frames_.empty();
}

bool PathDrawing::stopped() const
{
    return stopped_;
}

qint64 PathDrawing::movesDone() const
{
    return movesDone_;
}

qint64 PathDrawing::totalMoves() const
{
    return walk_.forwardMoves;
}

bool PathDrawing::meetsNegativeRepeat() const
{
    return walk_.negativeRepeat;
}

const Turtle &PathDrawing::turtle() const
{
    return turtle_;
}

QRect PathDrawing::takeChangedRect()
{
    return surface_ ? surface_->canvas().takeChangedRect() : QRect();
}

std::unique_ptr<PathDrawing> DrawPath(Surface &surface, const CommandList &list)
{
    surface.DrawGrid();
    return std::unique_ptr<PathDrawing>(
        new PathDrawing(surface.pathSink(), &surface, surface.geometry(), list));
}

std::unique_ptr<PathDrawing> TracePath(const PathGeometry &geometry, const CommandList &list, MoveSink &sink)
{
    return std::unique_ptr<PathDrawing>(new PathDrawing(sink, nullptr, geometry, list));
}

}  // namespace velt
