// The module's entry: its note classes exist while it is loaded.

#include "notes/KestNotes/KestMaskTNote.h"
#include "platform/rx/ArxApp.h"

namespace {

class CKestNotesApp : public AcRxDbxApp {
public:
    CKestNotesApp() : AcRxDbxApp(true, true) {}

    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        const AcRx::AppRetCode result = AcRxDbxApp::On_kInitAppMsg(pkt);
        // The class must be registered before the hierarchy is built, since that call links newly
        // registered classes into the runtime tree.
        KestMaskTNote::rxInit();
        acrxBuildClassHierarchy();
        return result;
    }

    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override {
        const AcRx::AppRetCode result = AcRxDbxApp::On_kUnloadAppMsg(pkt);
        // Takes the class out of the runtime tree, so that no descriptor stays behind once the
        // module is gone.
        if (AcRxClass* cls = KestMaskTNote::desc()) deleteAcRxClass(cls);
        return result;
    }

    void RegisterServerComponents() override {}
};

CKestNotesApp theApp;

}  // namespace

// The host looks this function up by name, hence C linkage and default visibility.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return theApp.acrxEntryPoint(msg, appId);
}
