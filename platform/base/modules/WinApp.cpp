/*
 * Supplies the application object's defaults: InitInstance reports success and ExitInstance
 * returns 0.
 */
#include "platform/base/modules/WinApp.h"

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName) {}

CWinApp::~CWinApp() = default;

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }
