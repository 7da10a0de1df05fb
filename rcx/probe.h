#pragma once

#include <functional>

namespace velt::rcx {

class TSpirit;

// Finds the brick: ports 1 to 4 in turn until one opens and the brick answers there; then the
// brick must answer the versions request and, when it does, have firmware (a brick without
// firmware cannot store programs). beforeEachPort runs before each port is tried (the window
// passes QCoreApplication::processEvents). ComPortNo keeps the last port tried.
bool ProbeBrick(TSpirit &spirit, const std::function<void()> &beforeEachPort = {});

}  // namespace velt::rcx
