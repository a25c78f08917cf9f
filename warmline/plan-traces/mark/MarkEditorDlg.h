#pragma once
// The mark editor: the drawing's elevation marks, or those on picked trace segments, in a
// sortable table of type, group, place and level. Levels and groups are edited and rows
// deleted in the table; OK writes the edits to the marks and erases the deleted ones.

#include <vector>

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/windows/ImageList.h"
#include "warmline/plan-traces/mark/MarkEditList.h"

namespace wl::plan {

class CMarkPoint;
class CMarkPointCollection;
class CTraceCollection;

class CMarkEditorDlg : public CAcUiDialog {
public:
    CMarkEditorDlg(CMarkPointCollection& marks, CTraceCollection& traces, CWnd* parent = nullptr);

    // Every mark, or those on the picked segments, but the ones left out.
    void FillList(const std::vector<AcDbObjectId>& leaveOut);
    // The mark of the row zoomed to, the dialog hidden until the user gives a point.
    void ShowInDrawing(int row);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnView();
    afx_msg void OnByTrace();
    afx_msg void OnByDrawing();
    afx_msg void OnDelete();
    afx_msg void OnEdit();
    afx_msg void OnAboutToSort(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void InitColumns();
    void SetRow(const CMarkPoint& mark, int row);
    void FillListByTraces(const std::vector<AcDbObjectId>& leaveOut);
    void ApplyChanges();
    // The pending edits saved or dropped as the user answers; false when cancelled.
    bool SettlePending();
    void DropOffsetColumn();
    void SetGroupText(const wchar_t* text);

    CMarkPointCollection& m_marks;
    CTraceCollection& m_traces;
    std::vector<AcDbObjectId> m_picked;
    CAdUiBitmapButton m_edit;
    CAdUiBitmapButton m_delete;
    CAdUiBitmapButton m_byTrace;
    CAdUiBitmapButton m_byDrawing;
    CAcUiSelectButton m_view;
    CEditMarkList m_list;
    CImageList m_images;
};

}  // namespace wl::plan
