#pragma once
// The dialog in which the user ticks the columns of one catalogue table to show.

#include "bom/catalogue/ColumnFilter.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiListCtrl.h"

class CColumnFilterDlg : public CAcUiDialog {
public:
    // Edits the show flags of the record's items in place when confirmed.
    CColumnFilterDlg(ColumnFilterTable& record, CWnd* parent);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    ColumnFilterTable& m_record;
    CAdUiListCtrl m_list;
};
