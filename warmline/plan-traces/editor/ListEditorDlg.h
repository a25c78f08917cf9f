#pragma once
// The list editor of a plan kind: the kind's objects of the drawing or of picked trace
// segments in a sortable list, edited at once, erased only on OK, the edits taken back on
// Cancel. Its texts, columns, template and objects are the kind's row.

#include <vector>

#include "controls/SortListCtrl.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "warmline/plan-traces/editor/ListEditorKind.h"

namespace wl::plan {

class CTraceCollection;

class CListEditorDlg : public CAcUiDialog {
public:
    CListEditorDlg(IListEditorKind& kind, CTraceCollection& traces, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // The buttons and the list answer by the ids of the kind's template.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    afx_msg void OnEdit();
    afx_msg void OnDelete();
    afx_msg void OnView();
    afx_msg void OnByTrace();
    afx_msg void OnByDrawing();
    afx_msg void OnDblClk(NMHDR* header, LRESULT* result);

private:
    void InitColumns();
    void FillList(const std::vector<CKestObject*>& objects);
    void SetRow(int row, const CKestObject& object);
    void SelectItem(int row);
    // The objects standing on the picked segments, each once; false when nothing was
    // picked.
    bool SelectTraces(std::vector<CKestObject*>& found);
    CKestObject* RowObject(int row) const;

    IListEditorKind& m_kind;
    const ListEditorLayout& m_layout;
    CTraceCollection& m_traces;
    kest::controls::CSortListCtrl m_list;
    CAdUiBitmapButton m_edit;
    CAdUiBitmapButton m_delete;
    CAdUiBitmapButton m_byTrace;
    CAdUiBitmapButton m_byDrawing;
    CAcUiSelectButton m_view;
    std::vector<AcDbObjectId> m_erased;
};

// The editor on the kind's objects with the document locked, and the user-abort message when
// it does not end with OK; without objects only `none` on the command line.
void ShowListEditor(IListEditorKind& kind, CTraceCollection& traces, const wchar_t* none);

}  // namespace wl::plan
