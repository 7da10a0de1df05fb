#include "path_drawing.h"

#include "surface.h"

#include <QColor>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace velt {

namespace {

const QColor White(255, 255, 255);

// Brush colours of the missions ALPHA to EPSILON: lime, fuchsia, aqua, yellow, silver.
const std::array<QColor, 5> MissionColours = {QColor(0, 255, 0), QColor(255, 0, 255),
                                              QColor(0, 255, 255), QColor(255, 255, 0),
                                              QColor(192, 192, 192)};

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
const std::array<SinCos, 2 * WithinOneTurn + 1> WholeDegrees = [] {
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

QPointF roundedPosition(const Turtle &t)
{
    return QPointF(RoundHalfEven(t.PosX), RoundHalfEven(t.PosY));
}

// A FORWARD move of a whole number of pixels: the turtle keeps the fractions, the line ends on
// the nearest pixel.
[[gnu::always_inline]] inline void moveForward(Turtle &t, Canvas &canvas, int pixels, SinCos sc)
{
    t.PosX = t.PosX + sc.sin * pixels;
    t.PosY = t.PosY - sc.cos * pixels;
    canvas.lineTo(RoundHalfEven(t.PosX), RoundHalfEven(t.PosY));
}

// A MISSION disc of radius twice the pen width, centred on the turtle, navy rim.
void drawMission(Surface &surface, int mission)
{
    const Turtle &t = surface.turtle();
    Canvas &canvas = surface.canvas();
    const bool known = mission >= 0 && mission < int(MissionColours.size());
    canvas.setBrushColor(known ? MissionColours[mission] : White);
    const int w = 2 * surface.PathPenWidth();
    // A disc wholly off the bitmap paints nothing, and its corners might not fit an int.
    const double reach = w + surface.PathPenWidth();
    const bool visible = t.PosX + reach >= 0 && t.PosX - reach <= Surface::BitmapWidth
                         && t.PosY + reach >= 0 && t.PosY - reach <= Surface::BitmapHeight;
    if (visible)
        canvas.ellipse(int(RoundHalfEven(t.PosX - w)), int(RoundHalfEven(t.PosY - w)),
                       int(RoundHalfEven(t.PosX + w)), int(RoundHalfEven(t.PosY + w)));
    canvas.setBrushColor(White);
    canvas.moveTo(roundedPosition(t));
}

int forwardPixels(const Surface &surface, qint32 centimetres)
{
    return surface.ToPixels(centimetres * 0.1);
}

bool isClosingOf(const CommandList &list, int position, std::optional<qint32> level)
{
    return level && list.entry(position).Code.startsWith(u']') && EntryLevel(list, position) == level;
}

// The closing entry of the REPEAT at position: the first "]" of its level after it, looked for
// up to the end of the list whatever range is running; CommandCount + 1 when there is none, so a
// REPEAT without its closing entry repeats everything up to the last entry.
int closingPosition(const CommandList &list, int position)
{
    const std::optional<qint32> level = EntryLevel(list, position);
    int j = position + 1;
    while (j <= list.CommandCount && !isClosingOf(list, j, level))
        ++j;
    return j;
}

qint64 repetitions(qint32 count)
{
    return count == 0 ? RepeatsOfZero : count;
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<qint64>::max() : sum;
}

qint64 saturatingMul(qint64 a, qint64 b)
{
    qint64 product;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<qint64>::max() : product;
}

} // namespace

void RunCommands(Surface &surface, const CommandList &list, int first, int last,
                 const ErrorReporting &errors)
{
    if (errors.CheckFailed())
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
        const CommandEntry &e = list.entry(i);
        const std::optional<qint32> argument = TextToInt(e.Argument);
        if (!argument)
            continue;
        Turtle &t = surface.turtle();
        if (e.Code == u"F") {
            moveForward(t, surface.canvas(), forwardPixels(surface, *argument), sinCosOfHeading(t.Heading));
        } else if (e.Code == u"L") {
            t.Heading = t.Heading - *argument;
        } else if (e.Code == u"R") {
            t.Heading = t.Heading + *argument;
        } else if (e.Code == u"K") {
            t.Heading = *argument;
        } else if (e.Code == u"P") {
            drawMission(surface, *argument);
        } else if (e.Code.startsWith(u'D')) {
            skip = true;
            closing = closingPosition(list, i);
            if (*argument < 0) {
                errors.ReportError(NegativeRepeatError);
                return;
            }
            for (qint64 k = repetitions(*argument); k > 0; --k)
                RunCommands(surface, list, i + 1, closing - 1, errors);
        }
    }
}

// The list as the drawing needs it: every entry decoded once, every closing entry found once.
struct PathDrawing::Program {
    enum class Kind : quint8 { Nothing, Forward, Left, Right, Direction, Mission, Repeat };
    struct Op {
        Kind kind = Kind::Nothing;
        qint32 argument = 0;  // degrees, mission, repeat count, or centimetres
        int pixels = 0;       // Forward: length at the current scale
        int closing = 0;      // Repeat: position of the closing entry
        int turn = 0;         // Left, Right, Direction: the change of the heading in 0..359 degrees
    };
    // Moves a REPEAT body draws and whether it meets a negative count, run once from the start.
    struct Summary {
        qint64 moves = 0;
        bool fails = false;
    };

    explicit Program(const CommandList &list);
    void measure(const Surface &surface);
    Summary summary(int first, int last);
    qint64 movesAfterFailure(int first, int last) const;
    const Summary &bodySummary(int position);

    std::vector<Op> ops;  // ops[1] to ops[count]
    int count = 0;
    std::vector<std::optional<Summary>> bodies;
};

PathDrawing::Program::Program(const CommandList &list)
    : ops(list.CommandCount + 1)
    , count(list.CommandCount)
    , bodies(list.CommandCount + 1)
{
    for (int i = 1; i <= count; ++i) {
        const CommandEntry &e = list.entry(i);
        const std::optional<qint32> argument = TextToInt(e.Argument);
        if (!argument)
            continue;
        Op &op = ops[i];
        op.argument = *argument;
        if (e.Code == u"F")
            op.kind = Kind::Forward;
        else if (e.Code == u"L")
            op.kind = Kind::Left;
        else if (e.Code == u"R")
            op.kind = Kind::Right;
        else if (e.Code == u"K")
            op.kind = Kind::Direction;
        else if (e.Code == u"P")
            op.kind = Kind::Mission;
        else if (e.Code.startsWith(u'D')) {
            op.kind = Kind::Repeat;
            op.closing = closingPosition(list, i);
        }
        op.turn = wholeTurnIndex(op.kind == Kind::Left ? -qint64(op.argument) : op.argument);
    }
}

void PathDrawing::Program::measure(const Surface &surface)
{
    for (Op &op : ops) {
        if (op.kind == Kind::Forward)
            op.pixels = forwardPixels(surface, op.argument);
    }
}

const PathDrawing::Program::Summary &PathDrawing::Program::bodySummary(int position)
{
    std::optional<Summary> &body = bodies[position];
    if (!body)
        body = summary(position + 1, ops[position].closing - 1);
    return *body;
}

// Control flow does not depend on where the turtle is: every repetition of a body acts on the
// same entries, so running each body once tells everything about the whole drawing.
PathDrawing::Program::Summary PathDrawing::Program::summary(int first, int last)
{
    Summary result;
    for (int i = first; i <= last; ++i) {
        const Op &op = ops[i];
        if (op.kind == Kind::Forward) {
            result.moves = saturatingAdd(result.moves, 1);
        } else if (op.kind == Kind::Repeat) {
            if (op.argument < 0)
                return {result.moves, true};
            const Summary body = bodySummary(i);
            if (body.fails) {
                // The failed body ends its own range; the ranges around it go on with their
                // own entries, but no body runs again.
                const qint64 moves = saturatingAdd(result.moves, body.moves);
                return {saturatingAdd(moves, movesAfterFailure(op.closing + 1, last)), true};
            }
            result.moves = saturatingAdd(result.moves, saturatingMul(repetitions(op.argument), body.moves));
            i = op.closing;
        }
    }
    return result;
}

qint64 PathDrawing::Program::movesAfterFailure(int first, int last) const
{
    qint64 moves = 0;
    for (int i = first; i <= last; ++i) {
        const Op &op = ops[i];
        if (op.kind == Kind::Forward)
            ++moves;
        else if (op.kind == Kind::Repeat) {
            if (op.argument < 0)
                break;
            i = op.closing;
        }
    }
    return moves;
}

// A running call of RunCommands for a range, and how many more times the same range is to run
// after this call, as the repetitions of a REPEAT body (each a fresh call).
struct PathDrawing::Frame {
    int first;
    int next;
    int last;
    qint64 repeatsLeft = 0;
};

PathDrawing::PathDrawing(Surface &surface, std::unique_ptr<Program> program, qint64 totalMoves)
    : surface_(surface)
    , program_(std::move(program))
    , clearCount_(surface.clearCount())
    , totalMoves_(totalMoves)
{
    if (program_->count >= 1)
        frames_.push_back(Frame{1, 1, program_->count});
}

PathDrawing::~PathDrawing() = default;

bool PathDrawing::step(qint64 budget)
{
    if (surface_.clearCount() != clearCount_)
        stopped_ = true;
    if (stopped_)
        frames_.clear();
    if (!frames_.empty())
        run(budget);
    surface_.canvas().end();
    return !done();
}

void PathDrawing::run(qint64 budget)
{
    using Kind = Program::Kind;
    const Program::Op *const ops = program_->ops.data();
    Canvas &canvas = surface_.canvas();
    // The turtle lives in locals while the slice runs, written back for a mission and at the end.
    Turtle t = surface_.turtle();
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
                    continue;
                }
                frames_.pop_back();
                frameChanged = true;
                break;
            }
            const int position = next++;
            const Program::Op &op = ops[position];
            --budget;
            switch (op.kind) {
            case Kind::Nothing:
                break;
            case Kind::Forward:
                moveForward(t, canvas, op.pixels, indexValid ? wholeDegrees(index, t.Heading < 0) : sinCosOfHeading(t.Heading));
                ++moves;
                break;
            case Kind::Left:
            case Kind::Right:
                t.Heading = op.kind == Kind::Left ? t.Heading - op.argument : t.Heading + op.argument;
                index += op.turn;
                if (index >= 360)
                    index -= 360;
                indexValid = indexValid && std::fabs(t.Heading) < WholeHeadings;
                break;
            case Kind::Direction:
                t.Heading = op.argument;
                index = op.turn;
                indexValid = true;
                break;
            case Kind::Mission:
                surface_.turtle() = t;
                drawMission(surface_, op.argument);
                break;
            case Kind::Repeat:
                if (op.argument < 0) {
                    // Reported before the drawing began; this range ends here.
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
                    frames_.push_back(Frame{position + 1, position + 1, op.closing - 1,
                                            repetitions(op.argument) - 1});
                    frameChanged = true;
                }
                break;
            }
        }
        if (!frameChanged)
            top.next = next;
    }
    surface_.turtle() = t;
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
    return totalMoves_;
}

QRect PathDrawing::takeChangedRect()
{
    return surface_.canvas().takeChangedRect();
}

std::unique_ptr<PathDrawing> DrawPath(Surface &surface, const CommandList &list,
                                      const ErrorReporting &errors)
{
    // With the check failed already, RunCommands would draw nothing at all.
    static const CommandList nothing;
    auto program = std::make_unique<PathDrawing::Program>(errors.CheckFailed() ? nothing : list);
    const PathDrawing::Program::Summary whole = program->summary(1, program->count);
    if (whole.fails)
        errors.ReportError(NegativeRepeatError);
    // Cleared after the report: a message box lets the window repaint, which clears the picture.
    surface.DrawGrid();
    program->measure(surface);
    return std::unique_ptr<PathDrawing>(new PathDrawing(surface, std::move(program), whole.moves));
}

} // namespace velt
