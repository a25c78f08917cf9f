// A module for the host tests of the CAD program's own interface: an object menu for lines
// that tells how many lines it was offered for, a default menu for a right-click with
// nothing selected, a command DROPBOX that opens a window taking dropped files, and a
// command METER that runs the status-bar progress meter, and a command OPENDRAWING that
// opens the drawing of a path typed and draws a line in it.

#include <memory>

#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/Input.h"
#include "platform/ed/ObjectContextMenu.h"
#include "platform/ed/StatusBarProgress.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/windows/DropFiles.h"
#include "platform/ui/windows/Wnd.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_HOST_UI";
constexpr int kApplication = 0;

// A menu of one item that prints its name, the item and the objects it was offered for.
class EchoMenu : public AcEdUIContext {
public:
    EchoMenu(const wchar_t* name, const wchar_t* item) : m_name(name), m_menu(CreatePopupMenu()) {
        AppendMenuW(m_menu, MF_STRING, 7, item);
    }
    ~EchoMenu() override { DestroyMenu(m_menu); }
    EchoMenu(const EchoMenu&) = delete;
    EchoMenu& operator=(const EchoMenu&) = delete;

    void* getMenuContext(const AcRxClass*, const AcDbObjectIdArray& ids) override {
        m_objects = ids.length();
        return m_menu;
    }
    void onCommand(Adesk::UInt32 item) override {
        acutPrintf(L"\n%s item %u for %d objects", m_name, static_cast<unsigned>(item), m_objects);
    }

private:
    const wchar_t* m_name;
    HMENU m_menu;
    int m_objects = 0;
};

// Prints the paths dropped on it.
class DropBox : public CWnd {
protected:
    afx_msg void OnDropFiles(HDROP drop) {
        const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            wchar_t path[260];
            DragQueryFileW(drop, i, path, 260);
            acutPrintf(L"\nDropped %s", path);
        }
        DragFinish(drop);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DropBox, CWnd)
ON_WM_DROPFILES()
END_MESSAGE_MAP()

struct Module {
    EchoMenu lineMenu{L"Line menu", L"Line info"};
    EchoMenu defaultMenu{L"Default menu", L"Zoom all"};
    DropBox box;
};

std::unique_ptr<Module>& State() {
    static std::unique_ptr<Module> state;
    return state;
}

void OpenDropBox() {
    DropBox& box = State()->box;
    if (box.m_hWnd == nullptr)
        box.CreateEx(0, AfxRegisterWndClass(0), L"Drop here", WS_POPUP | WS_VISIBLE,
                     CRect(0, 0, 200, 100), nullptr, 0);
    box.DragAcceptFiles();
}

void RunMeter() {
    acedSetStatusBarProgressMeter(L"Counting", 0, 3);
    for (int step = 1; step <= 3; ++step) acedSetStatusBarProgressMeterPos(step);
    acedRestoreStatusBar();
}

void OpenDrawingWithLine() {
    wchar_t path[260] = {};
    if (acedGetString(1, L"\nDrawing: ", path) != RTNORM) return;
    if (acDocManager->appContextOpenDocument(path) != Acad::eOk) {
        acutPrintf(L"\nCannot open %s", path);
        return;
    }
    AcApDocument* document = acDocManager->curDocument();
    acDocManager->lockDocument(document);
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(document->database()->modelSpaceId(),
                                                      AcDb::kForWrite);
        auto* line = new AcDbLine({0, 0, 0}, {30, 40, 0});
        if (space.openStatus() == Acad::eOk && space->appendAcDbEntity(line) == Acad::eOk)
            line->close();
        else
            delete line;
    }
    acDocManager->unlockDocument(document);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode message, void*) {
    switch (message) {
        case AcRx::kInitAppMsg:
            State() = std::make_unique<Module>();
            acedAddObjectContextMenu(AcDbLine::desc(), &State()->lineMenu, &kApplication);
            acedAddDefaultContextMenu(&State()->defaultMenu, &kApplication);
            acedRegCmds->addCommand(kGroup, L"DROPBOX", L"DROPBOX", ACRX_CMD_MODAL, &OpenDropBox);
            acedRegCmds->addCommand(kGroup, L"METER", L"METER", ACRX_CMD_MODAL, &RunMeter);
            acedRegCmds->addCommand(kGroup, L"OPENDRAWING", L"OPENDRAWING", ACRX_CMD_SESSION,
                                    &OpenDrawingWithLine);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            acedRemoveObjectContextMenu(AcDbLine::desc(), &State()->lineMenu);
            acedRemoveDefaultContextMenu(&State()->defaultMenu);
            if (State()->box.m_hWnd != nullptr) State()->box.DestroyWindow();
            State().reset();
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
