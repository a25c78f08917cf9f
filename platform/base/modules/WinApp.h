#pragma once
// MFC's application object: one per module, constructed with the module's statics.

#include "platform/base/modules/CmdTarget.h"
#include "platform/base/system/Types.h"

class CWinApp : public CCmdTarget {
public:
    // Without a name the module's own name stands.
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    LPCTSTR m_pszAppName;
    // The program's command line after its name, as Windows hands it over.
    LPCTSTR m_lpCmdLine = L"";
};

// The application class with the feature pack's shell support.
class CWinAppEx : public CWinApp {
public:
    explicit CWinAppEx(BOOL resourceSmartUpdate = FALSE, LPCTSTR appName = nullptr)
        : CWinApp(appName), m_bResourceSmartUpdate(resourceSmartUpdate) {}

    BOOL m_bResourceSmartUpdate;
};

// A program's application object, defined by the program beside its `theApp`; the
// layer's main runs it.
CWinApp& KestProgramApp();
