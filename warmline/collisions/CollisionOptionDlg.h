#pragma once
// "Настройки горизонтальных коллизий": the drawing's collision rule sets listed, added,
// edited, deleted and imported from a topographic survey. Each row's item data is its rule
// set's index, so two equal sets or limits of many decimals still find their own row.

#include <vector>

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "plinth/controls/UtlSortListCtrl.h"
#include "warmline/collisions/CollisionResult.h"
#include "warmline/collisions/MinDistances.h"
#include "warmline/session/CollisionRuleSet.h"

namespace wl::plan {

// Rows whose rule set refers to an erased object are drawn in grey.
class CCollisionOptionDlgList : public CUtlSortListCtrl {
public:
    CCollisionOptionDlgList(const std::vector<CollisionRuleSet>* ruleSets, COLORREF grey);
    ~CCollisionOptionDlgList() override = default;

protected:
    afx_msg void OnCustomDraw(NMHDR* notice, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    bool RefersToErased(int row) const;

    const std::vector<CollisionRuleSet>* m_ruleSets;
    COLORREF m_grey;
};

class CCollisionOptionDlg : public CAcUiDialog {
public:
    // Edits the caller's copy; types the rule dialog adds join the table. OK searches with
    // the edited sets into the results.
    CCollisionOptionDlg(std::vector<CollisionRuleSet>* ruleSets, MinDistanceTable* table,
                        std::vector<CollisionResult>* results);
    ~CCollisionOptionDlg() override = default;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnAdd();
    afx_msg void OnEdit();
    afx_msg void OnListDoubleClick(NMHDR* notice, LRESULT* result);
    afx_msg void OnDelete();
    afx_msg void OnImport();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void SelectRow(int row);
    std::vector<int> SelectedSets() const;
    std::vector<CString> NamesBut(int skipped) const;

    std::vector<CollisionRuleSet>* m_ruleSets;
    MinDistanceTable* m_table;
    std::vector<CollisionResult>* m_results;
    CCollisionOptionDlgList m_list;
    CAcUiBitmapButton m_import;
    CAcUiBitmapButton m_add;
    CAcUiBitmapButton m_edit;
    CAcUiBitmapButton m_delete;
};

// "Набор" and the number after the highest one the names carry (their digits joined).
CString NextRuleSetName(const std::vector<CString>& names);

}  // namespace wl::plan
