// A module that is only read for its version record, never loaded.

#include "platform/rx/AcRx.h"

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode /*msg*/, void* /*appId*/) {
    return AcRx::kRetOK;
}
