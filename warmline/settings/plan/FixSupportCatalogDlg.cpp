/*
 * Edits seven workbook paths of one option group in file-browse edits. One table pairs each
 * control with its option key, and attaching, filling and storing all walk it by index, so row n
 * and m_paths[n] must stay the same catalogue.
 */
#include "warmline/settings/plan/FixSupportCatalogDlg.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"
#include "warmline/settings/OptionPage.h"

namespace options {

namespace {

// In the order OK stores them.
constexpr ControlOption kCatalogs[] = {
    {IDC_CATALOG_NO_CANAL, L"no-canal-catalog"},
    {IDC_CATALOG_CANAL_PASS, L"canal-pass-catalog"},
    {IDC_CATALOG_CANAL_NO_PASS, L"canal-no-pass-catalog"},
    {IDC_CATALOG_LOW, L"low-sups-catalog"},
    {IDC_CATALOG_HIGH, L"high-sups-catalog"},
    {IDC_CATALOG_WALL, L"wall-sups-catalog"},
    {IDC_CATALOG_TRESTLE, L"trestle-catalog"},
};

// Returns the option itself, so assigning to the result on OK changes the option.
CString& CatalogPath(const ControlOption& catalog) {
    return wl::OptionValue<CString>(L"fixed-support-opt", catalog.key);
}

}  // namespace

CFixSupportCatalogDlg::CFixSupportCatalogDlg(CWnd* parent)
    : CAdUiDialog(IDD_FIX_SUPPORT_CATALOG, parent) {}

void CFixSupportCatalogDlg::DoDataExchange(CDataExchange* exchange) {
    CAdUiDialog::DoDataExchange(exchange);
    for (std::size_t index = 0; index < m_paths.size(); ++index)
        DDX_Control(exchange, kCatalogs[index].id, m_paths[index]);
}

BOOL CFixSupportCatalogDlg::OnInitDialog() {
    // The base call runs the exchange that attaches the edits, which must precede setting their
    // browse buttons and texts.
    const BOOL result = CAdUiDialog::OnInitDialog();
    for (std::size_t index = 0; index < m_paths.size(); ++index) {
        m_paths[index].EnableFileBrowseButton(nullptr, L"Файлы Excel (*.xls)|*.xls||");
        m_paths[index].SetWindowText(CatalogPath(kCatalogs[index]));
    }
    return result;
}

void CFixSupportCatalogDlg::OnOK() {
    // Ending a modal dialog does not destroy its window at once, so the edits can still be read
    // below.
    CAdUiDialog::OnOK();
    for (std::size_t index = 0; index < m_paths.size(); ++index) {
        CString path;
        m_paths[index].GetWindowText(path);
        CatalogPath(kCatalogs[index]) = path;
    }
}

}  // namespace options
