#include "warmline/settings/plan/OptWellDlg.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"

namespace options {

namespace {
constexpr const wchar_t* kUnit = L"thermal-unit-opt";
constexpr const wchar_t* kCamera = L"prof-camera-opt";
constexpr NumberField kNumbers[] = {{IDC_WELL_NOTE_OFFSET, kUnit, L"thermal-unit-note-offset"}};

}  // namespace

COptWellDlg::COptWellDlg() : m_numbers(kNumbers) {}

void COptWellDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    m_numbers.Exchange(exchange);
    DDX_Check(exchange, IDC_WELL_ORDINATE_TEXT_ON, m_ordinateText);
    DDX_Check(exchange, IDC_WELL_MARK_NOTE, m_markNote);
    DDX_Control(exchange, IDC_WELL_RED_COLOR, m_redColor);
    DDX_Control(exchange, IDC_WELL_BLACK_COLOR, m_blackColor);
}

BOOL COptWellDlg::OnInitDialog() {
    COptionPage::OnInitDialog();
    BindRecord<CEntOptItem>(IDC_WELL_ENTITY, kUnit, L"thermal-unit-entity-opt");
    BindRecord<CMTextOptItem>(IDC_WELL_NOTE_TEXT, kUnit, L"thermal-unit-note-text-opt");
    BindRecord<CEntOptItem>(IDC_WELL_CAMERA, kCamera, L"camera-opt");
    BindRecord<CPolyOptItem>(IDC_WELL_ORDINATE_LINE, kCamera, L"ordinate-line-opt");
    BindRecord<CMTextOptItem>(IDC_WELL_ORDINATE_TEXT, kCamera, L"ordinate-text-opt");
    m_numbers.Show();
    m_ordinateText = CheckState(wl::OptionValue<bool>(kCamera, L"ordinate-text"));
    m_markNote = CheckState(wl::OptionValue<bool>(kCamera, L"mark-note"));
    m_redColor.SetColorIndex(
        static_cast<unsigned long>(wl::OptionValue<int>(kUnit, L"red-well-color")));
    m_blackColor.SetColorIndex(
        static_cast<unsigned long>(wl::OptionValue<int>(kUnit, L"black-well-color")));
    UpdateData(FALSE);
    return TRUE;
}

void COptWellDlg::OnMainDialogOK() {
    m_numbers.Store();
    StoreRecords();
    wl::OptionValue<bool>(kCamera, L"ordinate-text") = IsChecked(m_ordinateText);
    wl::OptionValue<bool>(kCamera, L"mark-note") = IsChecked(m_markNote);
    wl::OptionValue<int>(kUnit, L"red-well-color") = static_cast<int>(m_redColor.GetColorIndex());
    wl::OptionValue<int>(kUnit, L"black-well-color") =
        static_cast<int>(m_blackColor.GetColorIndex());
}

}  // namespace options
