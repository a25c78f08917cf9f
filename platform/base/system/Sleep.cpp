/*
 * Blocks through the standard library, for at least the given time.
 */
#include "platform/base/system/Sleep.h"

#include <chrono>
#include <thread>

void Sleep(DWORD milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
