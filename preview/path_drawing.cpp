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

// The turtle moved entry by entry, each heading turned into sin and cos afresh: the measure the
// sliced drawing's turn-by-turn index is held to.
struct PlainTurtle {
    MoveSink &sink;
    const PathGeometry geometry;
    Turtle t;

    void act(int entry, const Command &c);
    void turn(int entry, double heading)
    {
        const Turtle from = t;
        t.Heading = heading;
        sink.move({entry, from, t, false, std::nullopt});
    }
    void setPen(int entry, bool down)
    {
        const Turtle from = t;
        t.PenDown = down;
        sink.move({entry, from, t, false, std::nullopt});
    }
};

void PlainTurtle::act(int entry, const Command &c)
{
    // The pen's commands take no argument; every other acting entry has one.
    const qint32 argument = c.argument.value_or(0);
    switch (c.kind) {
    case CommandKind::Forward: {
        const Turtle from = t;
        advance(t, forwardPixels(geometry, argument), sinCosOfHeading(t.Heading));
        sink.move({entry, from, t, true, std::nullopt});
        break;
    }
    case CommandKind::Left:
        turn(entry, t.Heading - argument);
        break;
    case CommandKind::Right:
        turn(entry, t.Heading + argument);
        break;
    case CommandKind::Direction:
        turn(entry, argument);
        break;
    case CommandKind::Mission:
        sink.move({entry, t, t, false, argument});
        break;
    case CommandKind::PenUp:
    case CommandKind::PenDown:
        setPen(entry, c.kind == CommandKind::PenDown);
        break;
    case CommandKind::Repeat:
    case CommandKind::Close:
    case CommandKind::Other:
        break;
    }
}

// A body with no entry draws nothing however often it runs: the drawing passes it over.
bool hasBody(const Command &repeat, int entry)
{
    return entry + 1 <= repeat.closing - 1;
}

}  // namespace

bool RunCommands(Surface &surface, const CommandList &list, int first, int last)
{
    const DecodedCommands commands(list);
    PlainTurtle turtle{surface.pathSink(), surface.geometry(), surface.turtle()};
    CommandWalker walker(commands, first, last);
    for (WalkStep step = walker.next(); step.event != WalkEvent::End; step = walker.next()) {
        if (step.event == WalkEvent::Act)
            turtle.act(step.entry, commands.at(step.entry));
        else if (step.event == WalkEvent::Loop && hasBody(commands.at(step.entry), step.entry))
            walker.enterBody();
    }
    return walker.failed();
}

// The list as the sliced drawing needs it: every length in pixels and every turn as a change of
// the turn index, once.
struct PathDrawing::Program {
    struct Op {
        CommandKind kind = CommandKind::Other;  // Other for every entry that does not act
        qint32 argument = 0;                    // degrees, mission, or centimetres
        int pixels = 0;                         // Forward: length at the drawing's scale
        int turn = 0;       // Left, Right, Direction: the change of the heading in 0..359 degrees
        bool body = false;  // Repeat: its body holds an entry
    };

    Program(const CommandList &list, const PathGeometry &geometry);

    DecodedCommands commands;
    std::vector<Op> ops;  // ops[1] to ops[count]
    CommandWalker walker;
};

PathDrawing::Program::Program(const CommandList &list, const PathGeometry &geometry)
    : commands(list)
    , ops(commands.count() + 1)
    , walker(commands)
{
    for (int i = 1; i <= commands.count(); ++i) {
        const Command &c = commands.at(i);
        Op &op = ops[i];
        if (IsLoop(c))
            op.body = hasBody(c, i);
        if (!Acts(c))
            continue;
        op.kind = c.kind;
        op.argument = c.argument.value_or(0);
        if (op.kind == CommandKind::Forward)
            op.pixels = forwardPixels(geometry, op.argument);
        op.turn = wholeTurnIndex(op.kind == CommandKind::Left ? -qint64(op.argument) : op.argument);
    }
}

PathDrawing::PathDrawing(MoveSink &sink, Surface *surface, const PathGeometry &geometry,
                         const CommandList &list)
    : sink_(sink)
    , surface_(surface)
    , program_(std::make_unique<Program>(list, geometry))
    , turtle_{0, geometry.startX, geometry.startY}
    , walk_(WalkCommands(program_->commands))
    , clearCount_(surface ? surface->clearCount() : 0)
{
}

PathDrawing::~PathDrawing() = default;

bool PathDrawing::step(qint64 budget)
{
    if (surface_ && surface_->clearCount() != clearCount_)
        stopped_ = true;
    if (!done()) {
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

// A step of the budget is one entry walked or one pass of a body begun.
template <class Sink>
void PathDrawing::run(Sink &sink, qint64 budget)
{
    using Kind = CommandKind;
    const Program::Op *const ops = program_->ops.data();
    CommandWalker &walker = program_->walker;
    // The turtle lives in locals while the slice runs, written back at the end.
    Turtle t = turtle_;
    // The heading in 0..359 degrees, kept up to date turn by turn; while the heading is whole it
    // picks, with the heading's sign, the same table entry as sinCosOfHeading would.
    const bool whole = std::fabs(t.Heading) < WholeHeadings && double(qint64(t.Heading)) == t.Heading;
    bool indexValid = whole;
    int index = whole ? wholeTurnIndex(qint64(t.Heading)) : 0;
    qint64 moves = 0;

    while (budget > 0) {
        const WalkStep step = walker.next();
        switch (step.event) {
        case WalkEvent::Act: {
            --budget;
            const int position = step.entry;
            const Program::Op &op = ops[position];
            switch (op.kind) {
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
            case Kind::PenUp:
            case Kind::PenDown: {
                const Turtle from = t;
                t.PenDown = op.kind == Kind::PenDown;
                sink.move(Move{position, from, t, false, std::nullopt});
                break;
            }
            case Kind::Repeat:
            case Kind::Close:
            case Kind::Other:
                break;
            }
            break;
        }
        case WalkEvent::Passed:
        case WalkEvent::NegativeCount:
            --budget;
            break;
        case WalkEvent::Loop:
            --budget;
            if (ops[step.entry].body) {
                --budget;
                walker.enterBody();
                sink.repetitionBegun(step.entry, true);
            } else {
                sink.emptyLoopPassed(step.entry, step.passes);
            }
            break;
        case WalkEvent::NextPass:
            --budget;
            sink.repetitionBegun(step.entry, false);
            break;
        case WalkEvent::LoopLeft:
            sink.loopLeft(step.entry);
            break;
        case WalkEvent::End:
            budget = 0;
            break;
        }
    }
    turtle_ = t;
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
}

bool PathDrawing::done() const
{
    return stopped_ || program_->walker.done();
}

bool PathDrawing::finished() const
{
    return !stopped_ && program_->walker.done();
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
