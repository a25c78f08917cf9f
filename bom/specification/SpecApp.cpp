// The module's application object: while the module is loaded, the drawing object of the
// device catalogue and its service are known to the session. It registers no commands.

#include <memory>

#include "bom/construction/DeviceDwgNode.h"
#include "bom/specification/SpecInstance.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/ArxApp.h"
#include "platform/rx/Services.h"

namespace {

constexpr const wchar_t* kServiceName = L"CDEVICEDWGNODE";

class CSpecApp : public AcRxArxApp {
public:
    CSpecApp() : AcRxArxApp(true, true, &SpecInstance) {}

    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        const AcRx::AppRetCode result = AcRxArxApp::On_kInitAppMsg(pkt);
        if (!acrxServiceIsRegistered(kServiceName)) acrxRegisterService(kServiceName);
        acrxBuildClassHierarchy();
        CDeviceDwgNode::rxInit();
        return result;
    }

    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override {
        const AcRx::AppRetCode result = AcRxArxApp::On_kUnloadAppMsg(pkt);
        if (AcRxDictionary* services = acrxServiceDictionary) {
            std::unique_ptr<AcRxObject>(services->remove(kServiceName));
        }
        if (AcRxClass* const cls = CDeviceDwgNode::desc()) deleteAcRxClass(cls);
        return result;
    }

    void RegisterServerComponents() override {}
};

CSpecApp theApp;

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return theApp.acrxEntryPoint(msg, appId);
}
