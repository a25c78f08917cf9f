#pragma once
// The application object a module builds its entry point on: the entry point hands every
// message to dispatch, which calls the handler of that message. The handlers of the base
// classes answer kRetOK; initialisation also unlocks the application and registers it as
// MDI-aware when it was constructed so, and creates the dynamic-property manager that
// unload deletes again.

#include <memory>
#include <vector>

#include "platform/base/system/Types.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/DynPropManager.h"

class AcRxDbxApp {
public:
    // `moduleInstance` gives the module's instance handle, asked for at initialisation.
    AcRxDbxApp(bool unlocked, bool mdiAware, HINSTANCE (*moduleInstance)() = nullptr);
    virtual ~AcRxDbxApp() = default;
    AcRxDbxApp(const AcRxDbxApp&) = delete;
    AcRxDbxApp& operator=(const AcRxDbxApp&) = delete;

    virtual AcRx::AppRetCode On_kInitAppMsg(void* pkt);
    virtual AcRx::AppRetCode On_kUnloadAppMsg(void* pkt);
    virtual AcRx::AppRetCode On_kLoadDwgMsg(void* pkt);
    virtual AcRx::AppRetCode On_kUnloadDwgMsg(void* pkt);
    virtual AcRx::AppRetCode On_kInvkSubrMsg(void* pkt);
    virtual AcRx::AppRetCode On_kCfgMsg(void* pkt);
    virtual AcRx::AppRetCode On_kEndMsg(void* pkt);
    virtual AcRx::AppRetCode On_kQuitMsg(void* pkt);
    virtual AcRx::AppRetCode On_kSaveMsg(void* pkt);
    virtual AcRx::AppRetCode On_kDependencyMsg(void* pkt);
    virtual AcRx::AppRetCode On_kNoDependencyMsg(void* pkt);
    virtual AcRx::AppRetCode On_kOleUnloadAppMsg(void* pkt);
    virtual AcRx::AppRetCode On_kPreQuitMsg(void* pkt);
    virtual AcRx::AppRetCode On_kInitDialogMsg(void* pkt);
    virtual AcRx::AppRetCode On_kEndDialogMsg(void* pkt);
    virtual AcRx::AppRetCode On_kNullMsg(void* pkt);
    virtual void RegisterServerComponents() = 0;
    // The dynamic properties the application declares; none unless it says so.
    virtual std::vector<AcRxDynPropEntry> DynamicProperties() const { return {}; }

    // Codes 0 to 15 go to their handlers; any other code answers kRetOK.
    AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt);

    HINSTANCE GetModuleInstance() const { return m_hdllInstance; }
    // The identifier the initialisation message brought, or null before it.
    void* GetAppId() const { return m_appId; }
    // Null before initialisation and after unload.
    const AcRxDynPropManager* GetDynPropManager() const { return m_pDynPropManager.get(); }

protected:
    bool m_bUnlocked;
    bool m_bMDIAware;
    HINSTANCE (*m_moduleInstance)();
    HINSTANCE m_hdllInstance = nullptr;
    void* m_appId = nullptr;
    std::unique_ptr<AcRxDynPropManager> m_pDynPropManager;
};

class AcRxArxApp : public AcRxDbxApp {
public:
    using AcRxDbxApp::AcRxDbxApp;
};
