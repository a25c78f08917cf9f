// The application object as the document manager's reactor: a new document gets the
// plug-in's menu when it went missing, an activated one its project, base model and session,
// a destroyed one loses its session; a partial regeneration that let go of its lock posts the
// apply of the changes it caused, to run as a command of its own.

#include <cwchar>

#include "platform/ed/DocManager.h"
#include "warmline/module/App.h"
#include "warmline/module/AppImpl.h"
#include "warmline/module/Menus.h"
#include "warmline/project/ProjectPalettes.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

// Its tab stands second in the set.
constexpr int kNavigatorTab = 1;

}  // namespace

void CAppImpl::documentCreated(AcApDocument*) { RestorePartialMenu(); }

void CAppImpl::documentToBeDestroyed(AcApDocument* document) {
    pendingRemoval = document != nullptr ? documentDrafts.find(document) : documentDrafts.end();
    if (pendingRemoval == documentDrafts.end()) return;
    ForgetModelsOf(pendingRemoval->second.get());
    pendingRemoval->second->Close();
}

void CAppImpl::documentDestroyed(const ACHAR*) {
    if (pendingRemoval == documentDrafts.end()) return;
    documentDrafts.erase(pendingRemoval);
    pendingRemoval = documentDrafts.end();
}

void CAppImpl::documentLockModeChanged(AcApDocument* document, AcAp::DocLockMode myPreviousMode,
                                       AcAp::DocLockMode myCurrentMode,
                                       AcAp::DocLockMode currentMode, const ACHAR* globalCmdName) {
    if (globalCmdName == nullptr || std::wcscmp(globalCmdName, L"#PARTIALREGEN") != 0) return;
    if (currentMode != AcAp::kNotLocked || myCurrentMode != AcAp::kNotLocked) return;
    if (myPreviousMode != AcAp::kAutoWrite && myPreviousMode != AcAp::kWrite) return;
    AcApDocument* current = acDocManager->curDocument();
    if (current == nullptr) return;
    if (DocumentDraft(current)->GetChangesCount() != 0)
        acDocManager->sendStringToExecute(document, L"WL_REACT_APPLY ", true, false, false);
}

void CAppImpl::documentActivated(AcApDocument* document) {
    if (document == nullptr) return;
    projects.SelectDrawingProject(document->fileName());
    owner.LoadBaseModel();
    if (document->database() != nullptr) DocumentDraft(document)->ResetTraceGraph();
    if (paletteSet != nullptr && paletteSet->GetPalette(kNavigatorPalette) != nullptr &&
        paletteSet->IsPaletteVisible() && paletteSet->GetActivePaletteTabIndex() == kNavigatorTab)
        navigator.Refresh();
}

}  // namespace wl
