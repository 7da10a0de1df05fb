#include "command.h"

#include "draw_picture.h"

namespace veltc {

namespace {

const bool registered = registerCommand({"draw", DrawUsage, nullptr, DrawHelper});

} // namespace

} // namespace veltc
