// A module the started CAD host loads: it tells that it was loaded.

#include "platform/ed/CommandLine.h"
#include "platform/rx/DynamicLinker.h"

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acutPrintf(L"\nLaunched module loaded");
    }
    return AcRx::kRetOK;
}
