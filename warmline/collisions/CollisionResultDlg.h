#pragma once
// "Горизонтальные коллизии": the drawing's standing window of the collisions found, which
// zooms to one, opens the rule-set settings and searches again. The session owns it, one a
// drawing; its close box hides it.

#include <vector>

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "plinth/controls/UtlSortListCtrl.h"
#include "warmline/collisions/CollisionResult.h"
#include "warmline/collisions/MinDistances.h"
#include "warmline/session/CollisionRuleSet.h"

namespace wl::plan {

class CCollisionResultDlg : public CAcUiDialog {
public:
    // The session's rule sets, and the table the settings lend types from.
    CCollisionResultDlg(std::vector<CollisionRuleSet>* ruleSets, MinDistanceTable* table,
                        CWnd* owner);
    ~CCollisionResultDlg() override = default;

    // Searches the current drawing anew; the previous results stay when its model cannot be
    // collected.
    void Refresh();
    void FillList();
    const std::vector<CollisionResult>& GetResults() const { return m_results; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // The close box and Escape hide the window; the session destroys it.
    void OnCancel() override;

    afx_msg LRESULT OnKeepFocus(WPARAM, LPARAM);
    afx_msg void OnShow();
    afx_msg void OnListDoubleClick(NMHDR* notice, LRESULT* result);
    afx_msg void OnSettings();
    afx_msg void OnRefresh();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<CollisionRuleSet>* m_ruleSets;
    MinDistanceTable* m_table;
    std::vector<CollisionResult> m_results;
    CUtlSortListCtrl m_list;
    CAcUiBitmapButton m_show;
    CAcUiBitmapButton m_settings;
    CAcUiBitmapButton m_refresh;
};

// The keep-focus message of the CAD program, which a standing dialog answers with true.
inline constexpr unsigned int kKeepFocusMessage = 0x7101;

}  // namespace wl::plan
