#include "command.h"

#include "floor_mat_writer.h"

namespace veltc {

namespace {

const bool registered = registerCommand({"mat", MatUsage, nullptr, MatHelper});

}  // namespace

}  // namespace veltc
