// A sibling module that refuses its initialisation, as a broken installation's would.

#include "platform/rx/AcRx.h"

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* /*appId*/) {
    return msg == AcRx::kInitAppMsg ? AcRx::kRetError : AcRx::kRetOK;
}
