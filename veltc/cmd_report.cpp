#include "command.h"

#include "class_report.h"

namespace veltc {

namespace {

const bool registered = registerCommand({"report", ReportUsage, nullptr, ReportHelper});

}  // namespace

}  // namespace veltc
