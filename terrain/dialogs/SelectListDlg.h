#pragma once
// The layer list: every layer of the drawing, those the user picked selected; OK (or a
// double click on a row) hands back the selected names, at least one, in list order.

#include <vector>

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/acad/AdUiListCtrl.h"

namespace dtm {

class CSelectListDlg : public CAcUiDialog {
    DECLARE_DYNAMIC(CSelectListDlg)

public:
    CSelectListDlg(const CString& caption, const std::vector<CString>& names,
                   const std::vector<CString>& preselected, std::vector<CString>& result,
                   CWnd* parent = nullptr);
    ~CSelectListDlg() override = default;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnRowDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnViewDrawing();
    DECLARE_MESSAGE_MAP()

private:
    CString m_caption;
    const std::vector<CString>& m_names;
    const std::vector<CString>& m_preselected;
    std::vector<CString>& m_result;
    CAdUiListCtrl m_list;
    CAcUiSelectButton m_view;
};

}  // namespace dtm
