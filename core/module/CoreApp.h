#pragma once
// The library's application object: it answers every message of the CAD program with the
// defaults and registers nothing, so loading and unloading it changes no session state.

#include "core/resource.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/ArxApp.h"

class CCoreApp : public AcRxArxApp {
public:
    CCoreApp();
    void RegisterServerComponents() override {}
};

// The library's instance handle, kept from process attach on.
HINSTANCE CoreInstance();

// The number of the library's string that names it.
inline constexpr UINT kCoreNameString = IDS_CORE_NAME;

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
