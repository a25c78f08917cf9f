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
};
