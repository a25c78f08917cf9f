#pragma once
// The library's application object: the main plug-in uses the library through its classes,
// so the object answers every message with the defaults and registers nothing.

#include "platform/rx/AcRx.h"
#include "platform/rx/ArxApp.h"
#include "profile/resource.h"

class ProfileApp : public AcRxArxApp {
public:
    ProfileApp();
    void RegisterServerComponents() override {}
};

// The library's instance handle, kept from process attach on.
HINSTANCE ProfileInstance();

// The number of the library's string that names it.
inline constexpr UINT kProfileNameString = IDS_PROFILE_NAME;

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
