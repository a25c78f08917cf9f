/*
 * Exchanges the options of plan and profile supports with one page and opens a separate dialog for
 * the catalogue paths. Each button is bound when the page opens, either to a working copy of a
 * record, which reaches the options through StoreRecords, or to an action of its own. The
 * sliding-support block is shared with another page, so its copy is written only if changed here.
 */
#include "warmline/settings/plan/OptSupportDlg.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"
#include "warmline/settings/plan/FixSupportCatalogDlg.h"

namespace options {

namespace {

constexpr const wchar_t* kFixed = L"fixed-support-opt";
constexpr const wchar_t* kProfSliding = L"prof-support-opt";
constexpr const wchar_t* kProfFixed = L"prof-fix-support-opt";

// The two fields live in different groups, so each row names its own.
constexpr NumberField kNumbers[] = {
    {IDC_SUPPORT_FIXED_NOTE_LENGTH, kFixed, L"fixed-support-note-length"},
    {IDC_SUPPORT_DEFAULT_STEP, kProfSliding, L"default-step"}};

}  // namespace

COptSupportDlg::COptSupportDlg() : m_numbers(kNumbers) {}

void COptSupportDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    m_numbers.Exchange(exchange);
    DDX_Text(exchange, IDC_SUPPORT_FIXED_PREFIX, m_fixedPrefix);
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
        // The dialog is built anew on each click and so starts from the paths the options hold at
        // that moment.
        CFixSupportCatalogDlg catalogs;
        catalogs.DoModal();
    });
    m_numbers.Show();
    m_fixedPrefix = wl::OptionValue<CString>(kFixed, L"fixed-support-prefix");
    m_showMarking = CheckState(wl::OptionValue<bool>(kProfSliding, L"show-support-marking"));
    UpdateData(FALSE);
    return TRUE;
}

void COptSupportDlg::OnMainDialogOK() {
    // If only "План", earlier in tab order, changed the sliding-support block, this page's copy
    // still equals what it read and is skipped; an unconditional write would put the old block
    // back over the new one.
    StoreRecords();
    m_numbers.Store();
    wl::OptionValue<CString>(kFixed, L"fixed-support-prefix") = m_fixedPrefix;
    wl::OptionValue<bool>(kProfSliding, L"show-support-marking") = IsChecked(m_showMarking);
}

}  // namespace options
