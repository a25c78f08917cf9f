#include "platform/ui/acad/AcadFrame.h"

CMDIFrameWnd* acedGetAcadFrame() {
    // Never destroyed: windows of every module may still name it as their owner at exit.
    static CMDIFrameWnd* const frame = [] {
        auto* window = new CMDIFrameWnd;
        RECT work;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        window->CreateEx(0, AfxRegisterWndClass(0), L"AutoCAD",
                         WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, work, nullptr, 0);
        platform::ui::SetMainWindow(window->m_hWnd);
        return window;
    }();
    return frame;
}
