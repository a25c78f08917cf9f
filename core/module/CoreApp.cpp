#include "core/module/CoreApp.h"

#include "platform/base/modules/FileVersion.h"

KEST_MODULE_VERSION(1, 0, 0, 1);
KEST_MODULE_VERSION_STRINGS("Графическое ядро.", "Core");

CCoreApp::CCoreApp() : AcRxArxApp(true, true, &CoreInstance) {}

namespace {

CCoreApp theApp;

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return theApp.acrxEntryPoint(msg, appId);
}
