/*
 * Fills a page with the compensator note length, a default prefix and three graphics records, and
 * stores them on acceptance. Two of the records belong to the plan group and one to the profile
 * group.
 */
#include "warmline/settings/plan/OptJackDlg.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"

namespace options {

namespace {
constexpr const wchar_t* kPlan = L"p-compensator-opt";
constexpr NumberField kNumbers[] = {{IDC_JACK_NOTE_LENGTH, kPlan, L"p-compensator-note-length"}};

}  // namespace

COptJackDlg::COptJackDlg() : m_numbers(kNumbers) {}

void COptJackDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    m_numbers.Exchange(exchange);
    DDX_Text(exchange, IDC_JACK_PREFIX, m_prefix);
}

BOOL COptJackDlg::OnInitDialog() {
    COptionPage::OnInitDialog();
    BindRecord<CEntOptItem>(IDC_JACK_ENTITY, kPlan, L"p-compensator-entity-opt");
    BindRecord<CMTextOptItem>(IDC_JACK_NOTE_TEXT, kPlan, L"p-compensator-note-text-opt");
    BindRecord<CEntOptItem>(IDC_JACK_PROFILE, L"prof-jack-opt", L"jack-ent-opt");
    m_numbers.Show();
    m_prefix = wl::OptionValue<CString>(kPlan, L"def-prefix");
    // Without this exchange the edit would keep the empty prefix shown during the base call.
    UpdateData(FALSE);
    return TRUE;
}

void COptJackDlg::OnMainDialogOK() {
    StoreRecords();
    m_numbers.Store();
    // An emptied prefix is stored as empty, with no default put back.
    wl::OptionValue<CString>(kPlan, L"def-prefix") = m_prefix;
}

}  // namespace options
