#include "warmline/settings/profile/HydroCalcDlg.h"

#include "warmline/resource.h"

namespace options {
namespace {

constexpr const wchar_t* kGroup = L"hydro-calc-opt";
constexpr double kMaxLength = 9999.0;

constexpr NumberField kNumbers[] = {{IDC_HYDRO_ZAROST_POD, kGroup, L"zarost_pod", 0.0, kMaxLength},
                                    {IDC_HYDRO_ZAROST_OBR, kGroup, L"zarost_obr", 0.0, kMaxLength},
                                    {IDC_HYDRO_KE_POD, kGroup, L"ke_pod", 0.0, kMaxLength},
                                    {IDC_HYDRO_KE_OBR, kGroup, L"ke_obr", 0.0, kMaxLength},
                                    {IDC_HYDRO_KZ_POD, kGroup, L"kz_pod", 1.05, 1.2},
                                    {IDC_HYDRO_KZ_OBR, kGroup, L"kz_obr", 1.05, 1.2},
                                    {IDC_HYDRO_KE_CON_POD, kGroup, L"ke_con_pod", 0.0, kMaxLength},
                                    {IDC_HYDRO_KE_CON_OBR, kGroup, L"ke_con_obr", 0.0, kMaxLength}};

}  // namespace

CHydroCalcDlg::CHydroCalcDlg() : CAcUiTabChildDialog(nullptr), m_numbers(kNumbers) {}

void CHydroCalcDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiTabChildDialog::DoDataExchange(exchange);
    m_numbers.Exchange(exchange);
}

BOOL CHydroCalcDlg::OnInitDialog() {
    const BOOL result = CAcUiTabChildDialog::OnInitDialog();
    m_numbers.Show();
    return result;
}

void CHydroCalcDlg::OnMainDialogOK() {
    if (m_hWnd == nullptr || !UpdateData(TRUE)) return;
    m_numbers.Store();
}

}  // namespace options
