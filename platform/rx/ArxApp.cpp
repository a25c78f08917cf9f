/*
 * Routes each host message through a table of member functions to its handler. Initialisation and
 * unload are the two that do work here: the first records the module's identity, registers with
 * the dynamic linker and creates the property manager, and the second destroys that manager. The
 * remaining handlers simply succeed, so a derived application overrides those it needs.
 */
#include "platform/rx/ArxApp.h"

#include <iterator>

#include "platform/rx/DynamicLinker.h"

// The instance function is only stored here; it is called when the initialisation message arrives.
AcRxDbxApp::AcRxDbxApp(bool unlocked, bool mdiAware, HINSTANCE (*moduleInstance)())
    : m_bUnlocked(unlocked), m_bMDIAware(mdiAware), m_moduleInstance(moduleInstance) {}

// The instance handle and application id are stored first, so overrides of
// RegisterServerComponents and DynamicProperties can already read them. An override that does not
// call this base version gets none of these steps.
AcRx::AppRetCode AcRxDbxApp::On_kInitAppMsg(void* pkt) {
    m_hdllInstance = m_moduleInstance != nullptr ? m_moduleInstance() : nullptr;
    m_appId = pkt;
    if (m_bUnlocked) acrxDynamicLinker->unlockApplication(pkt);
    if (m_bMDIAware) acrxDynamicLinker->registerAppMDIAware(pkt);
    RegisterServerComponents();
    // The old manager goes first, so that its properties are not registered twice.
    m_pDynPropManager.reset();
    m_pDynPropManager = std::make_unique<AcRxDynPropManager>(DynamicProperties());
    return AcRx::kRetOK;
}

// Only the manager goes; the instance handle and application id keep their last values.
AcRx::AppRetCode AcRxDbxApp::On_kUnloadAppMsg(void*) {
    m_pDynPropManager.reset();
    return AcRx::kRetOK;
}

// The base classes keep no table of LISP functions, so the drawing and invocation messages
// define, remove and invoke nothing.
AcRx::AppRetCode AcRxDbxApp::On_kLoadDwgMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kUnloadDwgMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kInvkSubrMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kCfgMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kEndMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kQuitMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kSaveMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kDependencyMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kNoDependencyMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kOleUnloadAppMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kPreQuitMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kInitDialogMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kEndDialogMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kNullMsg(void*) { return AcRx::kRetOK; }

AcRx::AppRetCode AcRxDbxApp::acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt) {
    using Handler = AcRx::AppRetCode (AcRxDbxApp::*)(void*);
    // The position in the table is the message code, so the order must follow AppMsgCode: code 3,
    // kLoadDwgMsg, picks the fourth entry, On_kLoadDwgMsg.
    static constexpr Handler kHandlers[] = {
        &AcRxDbxApp::On_kNullMsg,         &AcRxDbxApp::On_kInitAppMsg,
        &AcRxDbxApp::On_kUnloadAppMsg,    &AcRxDbxApp::On_kLoadDwgMsg,
        &AcRxDbxApp::On_kUnloadDwgMsg,    &AcRxDbxApp::On_kInvkSubrMsg,
        &AcRxDbxApp::On_kCfgMsg,          &AcRxDbxApp::On_kEndMsg,
        &AcRxDbxApp::On_kQuitMsg,         &AcRxDbxApp::On_kSaveMsg,
        &AcRxDbxApp::On_kDependencyMsg,   &AcRxDbxApp::On_kNoDependencyMsg,
        &AcRxDbxApp::On_kOleUnloadAppMsg, &AcRxDbxApp::On_kPreQuitMsg,
        &AcRxDbxApp::On_kInitDialogMsg,   &AcRxDbxApp::On_kEndDialogMsg,
    };
    const int code = static_cast<int>(msg);
    // Checked before indexing, since an enum argument can carry a number outside the table; 16,
    // for example, is answered with kRetOK.
    if (code < 0 || code >= static_cast<int>(std::size(kHandlers))) return AcRx::kRetOK;
    // Calling through a pointer to a virtual member still dispatches virtually, so a derived
    // class's override runs.
    return (this->*kHandlers[code])(pkt);
}
