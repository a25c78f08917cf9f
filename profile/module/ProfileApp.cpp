/*
 * Holds the library's single application object and exports two C entry points: one passes
 * messages to that object, the other reports the API version.
 */
#include "profile/module/ProfileApp.h"

#include "platform/rx/ApiVersion.h"

ProfileApp::ProfileApp() : AcRxArxApp(true, true, &ProfileInstance) {}

namespace {

ProfileApp theApp;

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return theApp.acrxEntryPoint(msg, appId);
}

extern "C" __attribute__((visibility("default"))) int acrxGetApiVersion() {
    return platform::rx::kApiVersion;
}
