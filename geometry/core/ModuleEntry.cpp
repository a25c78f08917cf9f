// The library's module entry: it keeps no state, so every message the host sends is answered
// as done.

#include "platform/rx/AcRx.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId);

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode /*message*/, void* /*appId*/) {
    return AcRx::kRetOK;
}
