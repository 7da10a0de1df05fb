#pragma once

// The program's windows as start-up makes them, for the window tests: the main window shown and
// active, so that keys and shortcuts reach it.

#include "VELT_Tobo1.h"
#include "start_up.h"

#include <QTest>

#include <memory>

namespace velt::test {

// Null when the main window never became active.
inline std::unique_ptr<VeltWindows> ShownWindows()
{
    std::unique_ptr<VeltWindows> windows = CreateWindows();
    windows->FormVelt->show();
    windows->FormVelt->activateWindow();
    if (!QTest::qWaitForWindowActive(windows->FormVelt.get()))
        return nullptr;
    return windows;
}

}  // namespace velt::test
