/*
 * Shows two file flags and a filter text of the project group, with two graphics records behind
 * buttons. The plain values have no member copies: they are set once the base call has attached
 * the controls, and read back from the windows on acceptance.
 */
#include "warmline/settings/plan/OptCommonDlg.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"

namespace options {

namespace {
constexpr const wchar_t* kGroup = L"project-opt";
}

void COptCommonDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_COMMON_HIDDEN, m_hidden);
    DDX_Control(exchange, IDC_COMMON_SYSTEM, m_system);
    DDX_Control(exchange, IDC_COMMON_FILTER, m_filter);
}

BOOL COptCommonDlg::OnInitDialog() {
    COptionPage::OnInitDialog();
    m_hidden.SetCheck(CheckState(wl::OptionValue<bool>(kGroup, L"file-hide")));
    m_system.SetCheck(CheckState(wl::OptionValue<bool>(kGroup, L"file-system")));
    m_filter.SetWindowText(wl::OptionValue<CString>(kGroup, L"file-filter"));
    BindRecord<CEntOptItem>(IDC_COMMON_STAMP, kGroup, L"StampEntOpt");
    BindRecord<CEntOptItem>(IDC_COMMON_VEDOM, kGroup, L"VedomEntOpt");
    return TRUE;
}

// The page's windows must still exist here, as the check states and the filter are read straight
// from them.
void COptCommonDlg::OnMainDialogOK() {
    wl::OptionValue<bool>(kGroup, L"file-hide") = IsChecked(m_hidden.GetCheck());
    wl::OptionValue<bool>(kGroup, L"file-system") = IsChecked(m_system.GetCheck());
    StoreRecords();
    CString filter;
    m_filter.GetWindowText(filter);
    wl::OptionValue<CString>(kGroup, L"file-filter") = filter;
}

}  // namespace options
