#pragma once
// The application of an object module: its classes are registered at initialisation and
// taken out again at unload; it stays unlocked, so it may be unloaded.

#include "platform/db/ids/RxObject.h"
#include "platform/rx/ArxApp.h"

template <class... Classes>
class ObjectModuleApp : public AcRxDbxApp {
public:
    ObjectModuleApp() : AcRxDbxApp(true, true) {}

    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        const AcRx::AppRetCode result = AcRxDbxApp::On_kInitAppMsg(pkt);
        (Classes::rxInit(), ...);
        acrxBuildClassHierarchy();
        return result;
    }

    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override {
        const AcRx::AppRetCode result = AcRxDbxApp::On_kUnloadAppMsg(pkt);
        (Forget(Classes::desc()), ...);
        return result;
    }

    void RegisterServerComponents() override {}

private:
    static void Forget(AcRxClass* cls) {
        if (cls != nullptr) deleteAcRxClass(cls);
    }
};
