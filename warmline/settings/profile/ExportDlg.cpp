#include "warmline/settings/profile/ExportDlg.h"

#include "common/text/Tokens.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"

namespace options {
namespace {

constexpr const wchar_t* kGroup = L"exp-opt";

CString& Option(const wchar_t* key) { return wl::OptionValue<CString>(kGroup, key); }

}  // namespace

void CExportDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiTabChildDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_EXP_START_VERSION, m_version);
    DDX_Text(exchange, IDC_EXP_PXF_VERSION, m_pxfVersion);
    DDX_Text(exchange, IDC_EXP_GDB_DRIVER, m_driver);
    DDX_Text(exchange, IDC_EXP_GDB_DSN, m_dataSource);
    DDX_Text(exchange, IDC_EXP_GDB_TABLE, m_table);
    DDX_Control(exchange, IDC_EXP_GDB_PATH, m_databasePath);
}

BOOL CExportDlg::OnInitDialog() {
    m_pxfVersion = Option(L"pxf-exp-ver");
    m_driver = Option(L"start-gdb-driver");
    m_dataSource = Option(L"start-gdb-dsn");
    m_table = Option(L"start-gdb-table");
    const BOOL result = CAcUiTabChildDialog::OnInitDialog();
    for (const CString& version : cmnCommonFuncs::TokenString(Option(L"start-exp-ver-list"), L";"))
        m_version.AddString(version);
    // Exactly, case and all: a version the list lacks stays unselected and is kept.
    const CString& current = Option(L"start-exp-ver");
    for (int item = 0; item < m_version.GetCount(); ++item) {
        CString text;
        m_version.GetLBText(item, text);
        if (text != current) continue;
        m_version.SetCurSel(item);
        break;
    }
    m_databasePath.EnableFileBrowseButton(nullptr, L"Файлы Acces (*.mdb)|*.mdb||");
    m_databasePath.SetWindowText(Option(L"start-gdb-path"));
    return result;
}

void CExportDlg::OnMainDialogOK() {
    if (m_hWnd == nullptr) return;
    if (const int item = m_version.GetCurSel(); item >= 0)
        m_version.GetLBText(item, Option(L"start-exp-ver"));
    Option(L"pxf-exp-ver") = m_pxfVersion;
    Option(L"start-gdb-driver") = m_driver;
    Option(L"start-gdb-dsn") = m_dataSource;
    Option(L"start-gdb-table") = m_table;
    m_databasePath.GetWindowText(Option(L"start-gdb-path"));
}

}  // namespace options
