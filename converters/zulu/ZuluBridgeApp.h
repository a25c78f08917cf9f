#pragma once
// The library's application object; no operation of the library needs it.

#include "platform/base/modules/WinApp.h"

class CZuluBridgeApp : public CWinApp {
public:
    CZuluBridgeApp();
    BOOL InitInstance() override;
};

// The library's one application object.
CZuluBridgeApp& ZuluBridgeApp();
