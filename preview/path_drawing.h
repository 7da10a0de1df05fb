#pragma once

#include "checker.h"
#include "command_list.h"

#include <QRect>

#include <functional>
#include <memory>
#include <vector>

namespace velt {

class Surface;

// What the interpreter needs of the checker: whether the current check has failed, and the
// reporter (error 32: "Number of REPEATs must be positive!").
struct ErrorReporting {
    std::function<bool()> CheckFailed;
    std::function<void(int number)> ReportError;
};

// The reporting of a Checker, which must outlive the drawing's preparation.
inline ErrorReporting reportingTo(Checker &checker)
{
    return {[&checker] { return checker.CheckFailed(); },
            [&checker](int number) { checker.ReportError(number); }};
}

inline constexpr int NegativeRepeatError = 32;

// One REPEAT 0 runs its body this many times.
inline constexpr int RepeatsOfZero = 500;

// The straightforward recursive interpreter: runs entries first to last (1-based) of list on the
// surface, recursing for REPEAT bodies, all at once. It is the measure the tests hold the sliced
// drawing to.
void RunCommands(Surface &surface, const CommandList &list, int first, int last,
                 const ErrorReporting &errors);

// A path being drawn, a bounded slice at a time, so that the window stays responsive. Created by
// DrawPath. The finished picture is exactly the one RunCommands draws for the same list.
class PathDrawing {
public:
    ~PathDrawing();
    PathDrawing(const PathDrawing &) = delete;
    PathDrawing &operator=(const PathDrawing &) = delete;

    // Runs at most budget steps (a step is one entry acted on or one repetition of a body begun)
    // and closes the surface's painter. False once the drawing is finished or stopped.
    bool step(qint64 budget);
    // Runs to the end (for the command line and tests).
    void finish();
    // Ends the drawing where it is; step does nothing afterwards.
    void stop();

    bool done() const;       // finished or stopped
    bool finished() const;   // every move was drawn
    bool stopped() const;    // stop() was called, or the picture was cleared meanwhile

    // Forward moves drawn so far, and in all (known before the first step; saturates at the
    // largest 64-bit value for programs that could never be drawn anyway).
    qint64 movesDone() const;
    qint64 totalMoves() const;

    // The part of the bitmap painted since the last call.
    QRect takeChangedRect();

private:
    friend std::unique_ptr<PathDrawing> DrawPath(Surface &, const CommandList &, const ErrorReporting &);
    struct Program;
    PathDrawing(Surface &surface, std::unique_ptr<Program> program, qint64 totalMoves);
    void run(qint64 budget);

    Surface &surface_;
    std::unique_ptr<Program> program_;
    struct Frame;
    std::vector<Frame> frames_;
    bool failed_ = false;     // a negative REPEAT count was met, as CheckFailed in RunCommands
    bool stopped_ = false;
    quint64 clearCount_ = 0;
    qint64 movesDone_ = 0;
    qint64 totalMoves_ = 0;
};

// Test's drawing of the compiled program: clears the picture (DrawGrid), and when errors has not
// failed yet, prepares the drawing of entries 1 to CommandCount. A negative REPEAT count that the
// drawing will meet is reported through errors before DrawPath returns, so CheckFailed is set by
// then. The list is copied: the caller may check a new program while this one is drawn.
std::unique_ptr<PathDrawing> DrawPath(Surface &surface, const CommandList &list,
                                      const ErrorReporting &errors);

} // namespace velt
