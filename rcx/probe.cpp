#include "probe.h"

#include "SPIRIT.h"
#include "port_map.h"

namespace velt::rcx {

bool ProbeBrick(TSpirit &spirit, const std::function<void()> &beforeEachPort)
{
    spirit.setProbing(true);
    bool found = false;
    for (int port = FirstComPort; port <= LastComPort && !found; ++port) {
        if (beforeEachPort)
            beforeEachPort();
        spirit.setComPortNo(port);
        if (!spirit.OpenLink())
            continue;
        found = spirit.BrickAlive();
    }
    // A brick that does not tell its versions is taken as it is; one that tells of no firmware is not.
    if (found && spirit.ProbeCheckFirst() && !spirit.ProbeCheckSecond())
        found = false;
    spirit.setProbing(false);
    return found;
}

}  // namespace velt::rcx
