#pragma once
// The terrain library's application object: it registers no command, function or class, so
// the main plug-in reaches the library only through its exported classes and functions.

#include "platform/rx/AcRx.h"
#include "platform/rx/ArxApp.h"

class CmrApp : public AcRxArxApp {
public:
    CmrApp();
    void RegisterServerComponents() override {}
};

// The library's instance handle, kept from process attach on.
HINSTANCE DtmInstance();

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
