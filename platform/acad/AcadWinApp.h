#pragma once
// The CAD program's own application object, through which plug-ins reach its automation
// interface.

#include "platform/base/modules/WinApp.h"
#include "platform/com/Unknown.h"

class CAcadWinApp : public CWinApp {
public:
    CAcadWinApp();
    ~CAcadWinApp() override;
    CAcadWinApp(const CAcadWinApp&) = delete;
    CAcadWinApp& operator=(const CAcadWinApp&) = delete;

    // The application's IDispatch; with `addRef` the caller gets a reference of its own.
    IDispatch* GetIDispatch(BOOL addRef);

private:
    IDispatch* m_dispatch;
};

CAcadWinApp* acedGetAcadWinApp();
