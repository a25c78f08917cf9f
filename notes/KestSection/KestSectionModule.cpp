// The module's entry: the section mark's class exists while it is loaded.

#include "notes/KestSection/KestSection.h"
#include "platform/rx/ObjectModuleApp.h"

namespace {

ObjectModuleApp<KestSection> theApp;

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return theApp.acrxEntryPoint(msg, appId);
}
