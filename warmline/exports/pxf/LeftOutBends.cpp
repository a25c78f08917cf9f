/*
 * Prints one command-line message per bend, in the order given, with coordinates to two decimals;
 * an empty list prints nothing.
 */
#include "warmline/exports/pxf/LeftOutBends.h"

#include "platform/ed/CommandLine.h"

namespace wl {

void PrintLeftOutBends(const std::vector<LeftOutBend>& bends) {
    for (const LeftOutBend& bend : bends) {
        acutPrintf(
            L"\nОтвод сети %s в точке (%.2f, %.2f) пропущен: не удалось определить его угол!",
            bend.networkName.GetString(), bend.position.x, bend.position.y);
    }
}

}  // namespace wl
