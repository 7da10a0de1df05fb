#include "command.h"

#include "course_verdict.h"

namespace veltc {

namespace {

const bool registered = registerCommand({"course", CourseUsage, nullptr, CourseHelper});

}  // namespace

}  // namespace veltc
