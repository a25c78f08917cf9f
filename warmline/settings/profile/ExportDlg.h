#pragma once
// The page "Экспорт": the version and the grounds database of the export to START, and the
// PXF version.

#include "platform/ui/acad/AcUiTabDialog.h"
#include "platform/ui/acad/AdUiComboBox.h"
#include "platform/ui/controls/EditBrowse.h"

namespace options {

class CExportDlg : public CAcUiTabChildDialog {
public:
    CExportDlg() : CAcUiTabChildDialog(nullptr) {}

    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

private:
    CAcUiComboBox m_version;
    CMFCEditBrowseCtrl m_databasePath;
    CString m_pxfVersion;
    CString m_driver;
    CString m_dataSource;
    CString m_table;
};

}  // namespace options
