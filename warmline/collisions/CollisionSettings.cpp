/*
 * Runs the settings dialog on a copy of the draft's rule sets, then swaps the copy in and saves
 * the draft; cancelling leaves the draft's sets alone.
 */
#include "warmline/collisions/CollisionSettings.h"

#include <utility>

#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "warmline/collisions/CollisionOptionDlg.h"
#include "warmline/session/WLDraft.h"

namespace wl {

bool EditCollisionSettings(CWLDraft& draft, MinDistanceTable& table,
                           std::vector<CollisionResult>& results) {
    const cmnAcadDB::CDocLocker lock;
    std::vector<CollisionRuleSet> edited = draft.GetCollisionRuleSets();
    plan::CCollisionOptionDlg dialog(&edited, &table, &results);
    if (dialog.DoModal() != IDOK) return false;
    std::vector<CollisionRuleSet>& held = draft.GetCollisionRuleSets();
    // After the swap the edited vector holds the former sets, ready to be moved back if saving
    // fails.
    std::swap(held, edited);
    if (!draft.SaveDocumentData()) {
        held = std::move(edited);
        acutPrintf(L"\nОшибка при записи данных в чертеж!");
    }
    return true;
}

}  // namespace wl
