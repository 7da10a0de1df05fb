#include "command.h"

#include "path_listing.h"

namespace veltc {

namespace {

const bool registered = registerCommand({"path", PathUsage, nullptr, PathHelper});

} // namespace

} // namespace veltc
