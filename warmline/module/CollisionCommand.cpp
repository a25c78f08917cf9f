/*
 * Keeps one results window per drawing session: the command takes the session's window or makes a
 * hidden one, then shows it and refreshes it on each run. Without a session, or when no window can
 * be made, it ends silently.
 */
#include "warmline/module/CollisionCommand.h"

#include <memory>

#include "platform/ed/ModuleResourceOverride.h"
#include "platform/ui/acad/AcadFrame.h"
#include "warmline/collisions/CollisionIds.h"
#include "warmline/collisions/CollisionResultDlg.h"
#include "warmline/module/App.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/options/holders/MinDistHolder.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// A window closed for good is made again.
CCollisionResultDlg* StandingWindow(CWLDraft& draft) {
    CWnd* window = draft.GetCollisionResultWindow();
    if (window != nullptr && window->GetSafeHwnd() != nullptr)
        return static_cast<CCollisionResultDlg*>(window);
    CMinDistHolder* distances = GetApp()->GetConfig().GetMinDistHolder();
    if (distances == nullptr) return nullptr;
    // Stays in force until the return, so Create finds the dialog template in this module.
    const CAcModuleResourceOverride resources(WarmlineInstance());
    auto made = std::make_unique<CCollisionResultDlg>(&draft.GetCollisionRuleSets(),
                                                      &distances->GetTable(), acedGetAcadFrame());
    if (!made->Create(IDD_COLLISION_RESULTS, nullptr)) return nullptr;
    made->ShowWindow(SW_HIDE);
    // The session learns of the window only after Create succeeded; until release the unique_ptr
    // deletes it on failure.
    draft.SetCollisionResultDlg(made.get());
    return made.release();
}

}  // namespace

void CollisionCommand() {
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    if (draft == nullptr) return;
    CCollisionResultDlg* window = StandingWindow(*draft);
    if (window == nullptr) return;
    window->ShowWindow(SW_SHOW);
    window->Refresh();
}

}  // namespace wl::plan
