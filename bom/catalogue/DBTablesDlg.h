#pragma once
// The choice of one table among those the database description lists.

#include <utility>

#include "bom/catalogue/TableDescription.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiListCtrl.h"

namespace database {

class CDBTablesDlg : public CAcUiDialog {
public:
    explicit CDBTablesDlg(const TFormat* format, CWnd* parent = nullptr);

    // The chosen document key and its table; empty when nothing was chosen.
    const std::pair<CString, TableFormat>& GetSelection() const { return m_selection; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnListDoubleClick(NMHDR* notice, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    const TFormat* m_format;
    CAdUiListCtrl m_list;
    std::pair<CString, TableFormat> m_selection;
};

}  // namespace database
