#pragma once
// The library's application object: at initialisation it registers the rectangle entity
// class and the "AcRectangle" service, at unload it removes them again.

#include "platform/db/ids/RxObject.h"
#include "platform/rx/ArxApp.h"

class CPlinthApp : public AcRxArxApp {
public:
    CPlinthApp();

    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override;
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override;
    void RegisterServerComponents() override {}
};

// The library's one application object.
const CPlinthApp& PlinthApplication();

namespace cmnAcadDB {

// The application name the rectangle class is saved under in the Release 14 format.
extern const ACHAR* const kRectangleAppName;

// Names the rectangle class's application for a Release 14 drawing; leaves the name of
// any other class or version alone.
void RectangleAppNameCallback(const AcRxClass* classObj, ACHAR*& newAppName, int saveVer);

}  // namespace cmnAcadDB

// The library's entry point, exported by name.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
