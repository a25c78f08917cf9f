#include "warmline/settings/plan/OptSupportDlg.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"
#include "warmline/settings/plan/FixSupportCatalogDlg.h"

namespace options {

namespace {

constexpr const wchar_t* kFixed = L"fixed-support-opt";
constexpr const wchar_t* kProfSliding = L"prof-support-opt";
constexpr const wchar_t* kProfFixed = L"prof-fix-support-opt";

}  // namespace

void COptSupportDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    DDX_NumEdit(exchange, IDC_SUPPORT_FIXED_NOTE_LENGTH, m_fixedNoteLength, true);
    DDX_Text(exchange, IDC_SUPPORT_FIXED_PREFIX, m_fixedPrefix);
    DDX_NumEdit(exchange, IDC_SUPPORT_DEFAULT_STEP, m_defaultStep, true);
    DDX_Check(exchange, IDC_SUPPORT_SHOW_MARKING, m_showMarking);
}

BOOL COptSupportDlg::OnInitDialog() {
    COptionPage::OnInitDialog();
    // "План" shows the sliding-support block too.
    BindRecord<CEntOptItem>(IDC_SUPPORT_SLIDING, L"slsupport-opt", L"slsupport-entity-opt",
                            Store::kChangedOnly);
    BindRecord<CEntOptItem>(IDC_SUPPORT_FIXED, kFixed, L"fixed-support-entity-opt");
    BindRecord<CMTextOptItem>(IDC_SUPPORT_FIXED_NOTE_TEXT, kFixed, L"fixed-support-note-text-opt");
    BindRecord<CEntOptItem>(IDC_SUPPORT_PROF_SLIDING, kProfSliding, L"support-opt");
    BindRecord<CPolyOptItem>(IDC_SUPPORT_SLIDING_ORD_LINE, kProfSliding, L"ordinate-line-opt");
    BindRecord<CMTextOptItem>(IDC_SUPPORT_SLIDING_ORD_TEXT, kProfSliding, L"ordinate-text-opt");
    BindRecord<CEntOptItem>(IDC_SUPPORT_PROF_FIXED, kProfFixed, L"opt");
    BindRecord<CPolyOptItem>(IDC_SUPPORT_FIXED_ORD_LINE, kProfFixed, L"ordinate-line-opt");
    BindRecord<CMTextOptItem>(IDC_SUPPORT_FIXED_ORD_TEXT, kProfFixed, L"ordinate-text-opt");
    // The catalogue dialog stores its paths itself; its result does not concern the page.
    BindButton(IDC_SUPPORT_CATALOGS, [] {
        CFixSupportCatalogDlg catalogs;
        catalogs.DoModal();
    });
    m_fixedNoteLength.SetValue(wl::OptionValue<double>(kFixed, L"fixed-support-note-length"));
    m_fixedPrefix = wl::OptionValue<CString>(kFixed, L"fixed-support-prefix");
    m_defaultStep.SetValue(wl::OptionValue<double>(kProfSliding, L"default-step"));
    m_showMarking = CheckState(wl::OptionValue<bool>(kProfSliding, L"show-support-marking"));
    UpdateData(FALSE);
    return TRUE;
}

void COptSupportDlg::OnMainDialogOK() {
    StoreRecords();
    wl::OptionValue<double>(kFixed, L"fixed-support-note-length") = m_fixedNoteLength.GetValue();
    wl::OptionValue<CString>(kFixed, L"fixed-support-prefix") = m_fixedPrefix;
    wl::OptionValue<double>(kProfSliding, L"default-step") = m_defaultStep.GetValue();
    wl::OptionValue<bool>(kProfSliding, L"show-support-marking") = IsChecked(m_showMarking);
}

}  // namespace options
