#include "converters/zulu/ZuluBridgeApp.h"

CZuluBridgeApp::CZuluBridgeApp() = default;

BOOL CZuluBridgeApp::InitInstance() { return CWinApp::InitInstance(); }

CZuluBridgeApp& ZuluBridgeApp() {
    static CZuluBridgeApp app;
    return app;
}
