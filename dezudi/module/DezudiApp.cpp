// The module's application object: while the module is loaded, the drawing object of the
// cellar templates and its service are known to the session. It registers no commands.

#include <memory>

#include "dezudi/module/DezudiInstance.h"
#include "dezudi/templates/DwgSerialize.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/ArxApp.h"
#include "platform/rx/Services.h"

namespace {

constexpr const wchar_t* kServiceName = L"CDEZUDIDWGNODE";

class CDezudiApp : public AcRxArxApp {
public:
    CDezudiApp() : AcRxArxApp(true, true, &DezudiInstance) {}

    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        const AcRx::AppRetCode result = AcRxArxApp::On_kInitAppMsg(pkt);
        if (!acrxServiceIsRegistered(kServiceName)) acrxRegisterService(kServiceName);
        acrxBuildClassHierarchy();
        dezudi::CDezudiDwgNode::rxInit();
        return result;
    }

    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override {
        const AcRx::AppRetCode result = AcRxArxApp::On_kUnloadAppMsg(pkt);
        if (AcRxDictionary* services = acrxServiceDictionary) {
            std::unique_ptr<AcRxObject>(services->remove(kServiceName));
        }
        if (AcRxClass* const cls = dezudi::CDezudiDwgNode::desc()) deleteAcRxClass(cls);
        return result;
    }

    void RegisterServerComponents() override {}
};

CDezudiApp theApp;

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return theApp.acrxEntryPoint(msg, appId);
}
