/*
 * Holds the library's single static application object and passes the host's entry-point messages
 * to it.
 */
#include "terrain/module/CmrApp.h"

CmrApp::CmrApp() : AcRxArxApp(true, true, &DtmInstance) {}

namespace {

CmrApp theApp;

}  // namespace

// C linkage and default visibility keep the entry point findable by its plain name.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return theApp.acrxEntryPoint(msg, appId);
}
