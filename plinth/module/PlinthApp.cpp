/*
 * Receives the host's messages through one exported function and passes them to a single static
 * application object. Its handlers let the base class act first and return the base class's result
 * unchanged.
 */
#include "plinth/module/PlinthApp.h"

#include <memory>

#include "platform/db/data/ResBuf.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/rx/Services.h"
#include "plinth/common/ModuleInstance.h"
#include "plinth/module/Rectangle.h"

namespace cmnAcadDB {

const ACHAR* const kRectangleAppName =
    L"CommonRect|Product Desc:     Rectangle|Company:          Kestora, Ltd|WEB Address:      "
    L"https://kestora.example/";

void RectangleAppNameCallback(const AcRxClass* classObj, ACHAR*& newAppName, int saveVer) {
    if (saveVer != AcDb::kDHL_1014 || classObj == nullptr || classObj != AcRectangle::desc())
        return;
    // Hands over a freshly allocated copy, so the constant itself is never given away.
    acutNewString(kRectangleAppName, newAppName);
}

}  // namespace cmnAcadDB

CPlinthApp::CPlinthApp() : AcRxArxApp(true, true, &PlinthInstance) {}

AcRx::AppRetCode CPlinthApp::On_kInitAppMsg(void* pkt) {
    const AcRx::AppRetCode result = AcRxArxApp::On_kInitAppMsg(pkt);
    AcRectangle::rxInit(&cmnAcadDB::RectangleAppNameCallback);
    // The check keeps a service that is already registered from being registered again.
    if (!acrxServiceIsRegistered(L"AcRectangle")) acrxRegisterService(L"AcRectangle");
    // Must follow rxInit: it links newly registered classes into the runtime class tree.
    acrxBuildClassHierarchy();
    return result;
}

AcRx::AppRetCode CPlinthApp::On_kUnloadAppMsg(void* pkt) {
    const AcRx::AppRetCode result = AcRxArxApp::On_kUnloadAppMsg(pkt);
    // The temporary unique_ptr deletes the entry that remove hands back.
    if (auto* services = AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY)))
        std::unique_ptr<AcRxObject>(services->remove(L"AcRectangle"));
    deleteAcRxClass(AcRectangle::desc());
    return result;
}

namespace {

CPlinthApp theApp;

}  // namespace

const CPlinthApp& PlinthApplication() { return theApp; }

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return theApp.acrxEntryPoint(msg, appId);
}
