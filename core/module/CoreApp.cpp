#include "core/module/CoreApp.h"

CCoreApp::CCoreApp() : AcRxArxApp(true, true, &CoreInstance) {}

namespace {

CCoreApp theApp;

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return theApp.acrxEntryPoint(msg, appId);
}
