#include "platform/rx/AcUi.h"

#include <atomic>

namespace {

std::atomic<bool> g_initialised{false};

}  // namespace

// The headless session draws no themed windows, so being ready is all there is to it.
void InitAcUiDLL() { g_initialised.store(true); }

namespace platform::rx {

bool AcUiInitialised() { return g_initialised.load(); }

}  // namespace platform::rx
