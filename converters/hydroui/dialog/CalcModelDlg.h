#pragma once
// The hydraulic calculation dialog: the heat network of the exchange file as a tree to
// inspect and edit, the task conditions, the calculation through the runner and the results
// of the selected object.

#include <unordered_map>
#include <vector>

#include "controls/NumberEdit.h"
#include "controls/SortListCtrl.h"
#include "converters/hydroui/tree/HydroModelTree.h"
#include "converters/hydroui/tree/ObjectKinds.h"
#include "converters/zulu/TaskConditions.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/MfcButton.h"
#include "platform/ui/controls/SplitButton.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/menus/Menu.h"

namespace wl::zulu {

class CCalcModelDlg : public CDialog {
public:
    CCalcModelDlg(const CString& path, bool lockKind, CWnd* parent);
    ~CCalcModelDlg() override;
    CCalcModelDlg(const CCalcModelDlg&) = delete;
    CCalcModelDlg& operator=(const CCalcModelDlg&) = delete;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

    afx_msg void OnCalculate();
    afx_msg void OnKindClicked(UINT id);
    afx_msg void OnAddFromButton();
    afx_msg void OnAddFromMenu(UINT id);
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    afx_msg LRESULT OnSelectionChanged(WPARAM, LPARAM);
    afx_msg LRESULT OnDoubleClick(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    enum class MenuState { StartUp, SegmentSelected, ObjectSelected };

    void SetUpResultsList();
    void CreateTree();
    void CreateAddMenu();
    void SetUpImageButtons();
    void ShowConditions(const zuluRunner::termo::TaskConditions& conditions);
    zuluRunner::termo::TaskConditions ReadConditions();
    void SetMenuState(MenuState state);

    // Adding: the object goes below the selected item when the rules let it.
    void AddObject(const ObjectKind& kind);
    // The item made, or null when the rules refused it.
    HTREEITEM InsertObject(std::unique_ptr<zuluRunner::CZuluObject> object);
    std::vector<HTREEITEM> Walk() const;
    HTREEITEM FindById(long id) const;
    // FindById over the items noted in `items` without a walk each time: an id noted twice
    // (null there) is left to the walk, which alone knows which of its items comes first.
    using ItemsById = std::unordered_map<long, HTREEITEM>;
    static void Note(ItemsById& items, long id, HTREEITEM item);
    HTREEITEM FindIn(const ItemsById& items, long id) const;
    bool BuildInfoMap(HTREEITEM item, CStringRecord& map) const;
    bool Gather(std::vector<CStringRecord>& maps);
    bool Apply(const std::vector<CStringRecord>& maps);
    void BuildTree(const std::vector<CStringRecord>& maps);
    void FillResults(const CStringRecord& results);
    void MarkError(long id);

    const CString m_path;
    long m_nextId = 1;
    bool m_lockKind;
    CSplitButton m_addButton;
    CMFCButton m_editButton;
    CMFCButton m_deleteButton;
    CMFCButton m_reportButton;
    kest::controls::CSortListCtrl m_results;
    kest::controls::CNumberEdit m_roObr;
    kest::controls::CNumberEdit m_roPod;
    kest::controls::CNumberEdit m_startId;
    kest::controls::CNumberEdit m_maxGot;
    CComboBox m_nalTermoLoss;
    CComboBox m_povTermoLoss;
    CHydroModelTree m_tree;
    CMenu m_addMenu;
    int m_nalUseGvs = 0;
    int m_nalUseLeaks = 0;
    int m_povCalcRo = 0;
    int m_povUseFromNal = 0;
    int m_povUseLeaks = 0;
};

}  // namespace wl::zulu
