#include "warmline/settings/plan/OptJackDlg.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"

namespace options {

namespace {
constexpr const wchar_t* kPlan = L"p-compensator-opt";
}

void COptJackDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    DDX_NumEdit(exchange, IDC_JACK_NOTE_LENGTH, m_noteLength, true);
    DDX_Text(exchange, IDC_JACK_PREFIX, m_prefix);
}

BOOL COptJackDlg::OnInitDialog() {
    COptionPage::OnInitDialog();
    BindRecord<CEntOptItem>(IDC_JACK_ENTITY, kPlan, L"p-compensator-entity-opt");
    BindRecord<CMTextOptItem>(IDC_JACK_NOTE_TEXT, kPlan, L"p-compensator-note-text-opt");
    BindRecord<CEntOptItem>(IDC_JACK_PROFILE, L"prof-jack-opt", L"jack-ent-opt");
    m_noteLength.SetValue(wl::OptionValue<double>(kPlan, L"p-compensator-note-length"));
    m_prefix = wl::OptionValue<CString>(kPlan, L"def-prefix");
    UpdateData(FALSE);
    return TRUE;
}

void COptJackDlg::OnMainDialogOK() {
    StoreRecords();
    wl::OptionValue<double>(kPlan, L"p-compensator-note-length") = m_noteLength.GetValue();
    wl::OptionValue<CString>(kPlan, L"def-prefix") = m_prefix;
}

}  // namespace options
