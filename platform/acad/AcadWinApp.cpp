#include "platform/acad/AcadWinApp.h"

#include "platform/acad/MenuAutomation.h"

CAcadWinApp::CAcadWinApp()
    : CWinApp(L"AutoCAD"), m_dispatch(platform::acad::NewApplicationObject()) {}

CAcadWinApp::~CAcadWinApp() { m_dispatch->Release(); }

IDispatch* CAcadWinApp::GetIDispatch(BOOL addRef) {
    if (addRef) m_dispatch->AddRef();
    return m_dispatch;
}

CAcadWinApp* acedGetAcadWinApp() {
    static CAcadWinApp application;
    return &application;
}
