#pragma once
// "Каталоги неподвижных опор": the workbooks fixed supports are chosen from, one per laying.
// Its OK stores the paths at once, whatever becomes of the options dialog.

#include <array>

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/EditBrowse.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace options {

class CFixSupportCatalogDlg : public CAdUiDialog {
public:
    explicit CFixSupportCatalogDlg(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::array<CMFCEditBrowseCtrl, 7> m_paths;
};

}  // namespace options
