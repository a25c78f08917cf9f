#pragma once
// The mark filter: the marks a point source found, narrowed to a range of values on demand,
// single marks deleted, a preview of the model and a look at a mark's object, and the layer
// for the model. Each row keeps the index of its mark as item data, and everything read back
// from a row goes through it. OK replaces the marks with the rows listed, in list order.

#include <vector>

#include "options/records/EntOptItem.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/acad/AdUiComboBox.h"
#include "plinth/controls/UtlSortListCtrl.h"
#include "terrain/sources/FoundMark.h"

namespace dtm {

class CFilterDlg : public CAcUiDialog {
    DECLARE_DYNAMIC(CFilterDlg)

public:
    CFilterDlg(std::vector<FoundMark>& marks, CString& layer, const CEntOptItem& first,
               const CEntOptItem& second, CWnd* parent = nullptr);
    ~CFilterDlg() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnBoundClosed();
    afx_msg void OnFilterToggle();
    afx_msg void OnDelete();
    afx_msg void OnPreview();
    afx_msg void OnViewDrawing();
    afx_msg void OnMarkDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnAboutToSort(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillAll();
    // Only while the filter is on: the marks within the bounds, numbered in list order.
    void ApplyFilter();
    void AddRow(int row, int mark);
    void ResetBounds();
    bool FilterOn() const;
    // The message on fewer than three rows; false then.
    bool EnoughRows();
    void Warn(const CString& text);

    std::vector<FoundMark>& m_marks;
    CString& m_layer;
    const CEntOptItem& m_first;
    const CEntOptItem& m_second;
    // A check box showing its icon: owner drawing would take its check state away.
    CButton m_filter;
    CAdUiBitmapButton m_delete;
    CAdUiBitmapButton m_preview;
    CAcUiComboBox m_lower;
    CAcUiComboBox m_upper;
    CAcUiComboBox m_layerBox;
    CUtlSortListCtrl m_list;
    CAcUiSelectButton m_view;
    HICON m_applyIcon = nullptr;
    HICON m_resetIcon = nullptr;
};

}  // namespace dtm
