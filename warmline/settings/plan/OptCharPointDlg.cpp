/*
 * Loads one page's options into controls and members when it opens and writes them back when the
 * main dialog is accepted. Graphics records are edited as working copies behind their buttons,
 * while check boxes and texts pass through members by data exchange. The records come from four
 * option groups, the other values from the point group alone.
 */
#include "warmline/settings/plan/OptCharPointDlg.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"

namespace options {

namespace {

constexpr const wchar_t* kPoint = L"char-point-opt";
constexpr const wchar_t* kProfile = L"prof-char-pnt-opt";

// Rows line up with m_texts by index, so the table needs as many rows as that array has elements;
// index 2, for instance, is the turn prefix.
constexpr ControlOption kGrid[] = {
    {IDC_CHAR_END_PREFIX, L"end-prefix"},   {IDC_CHAR_END_ORD, L"end-ord"},
    {IDC_CHAR_TURN_PREFIX, L"turn-prefix"}, {IDC_CHAR_TURN_ORD, L"turn-ord"},
    {IDC_CHAR_NODE_PREFIX, L"node-prefix"}, {IDC_CHAR_NODE_ORD, L"node-ord"},
};

constexpr NumberField kNumbers[] = {{IDC_CHAR_NOTE_LENGTH, kPoint, L"char-point-note-length"}};

}  // namespace

COptCharPointDlg::COptCharPointDlg() : m_numbers(kNumbers) {}

void COptCharPointDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    m_numbers.Exchange(exchange);
    DDX_Check(exchange, IDC_CHAR_MISS_END, m_missEnd);
    DDX_Check(exchange, IDC_CHAR_SHOW_NUM, m_showNumbering);
    DDX_Check(exchange, IDC_CHAR_AUTO_ORD, m_autoOrdinate);
    for (std::size_t index = 0; index < m_texts.size(); ++index)
        DDX_Text(exchange, kGrid[index].id, m_texts[index]);
}

BOOL COptCharPointDlg::OnInitDialog() {
    COptionPage::OnInitDialog();
    BindRecord<CEntOptItem>(IDC_CHAR_ENTITY, kPoint, L"char-point-entity-opt");
    BindRecord<CMTextOptItem>(IDC_CHAR_NOTE_TEXT, kPoint, L"char-point-note-text-opt");
    BindRecord<CPolyOptItem>(IDC_CHAR_ORDINATE_LINE, kProfile, L"ordinate-line-opt");
    BindRecord<CMTextOptItem>(IDC_CHAR_ORDINATE_TEXT, kProfile, L"ordinate-text-opt");
    BindRecord<CEntOptItem>(IDC_CHAR_INTERSECT, L"intersect-opt", L"intersect-entity-opt");
    BindRecord<CEntOptItem>(IDC_CHAR_PUMPPLANT, L"pumpplant-opt", L"pumpplant-entity-opt");
    m_numbers.Show();
    m_missEnd = CheckState(wl::OptionValue<bool>(kPoint, L"miss-end-point"));
    m_showNumbering = CheckState(wl::OptionValue<bool>(kPoint, L"show-num-dlg"));
    m_autoOrdinate = CheckState(wl::OptionValue<bool>(kPoint, L"auto-ord-update"));
    for (std::size_t index = 0; index < m_texts.size(); ++index)
        m_texts[index] = wl::OptionValue<CString>(kPoint, kGrid[index].key);
    // The base call has already exchanged once, with the members still empty, so a second exchange
    // is needed to show the loaded values.
    UpdateData(FALSE);
    return TRUE;
}

// Check states and texts come from the members, so the controls must have been exchanged into them
// first. OnInitDialog must have run too, or the unchecked and empty defaults would replace the
// options.
void COptCharPointDlg::OnMainDialogOK() {
    StoreRecords();
    m_numbers.Store();
    wl::OptionValue<bool>(kPoint, L"miss-end-point") = IsChecked(m_missEnd);
    wl::OptionValue<bool>(kPoint, L"show-num-dlg") = IsChecked(m_showNumbering);
    wl::OptionValue<bool>(kPoint, L"auto-ord-update") = IsChecked(m_autoOrdinate);
    for (std::size_t index = 0; index < m_texts.size(); ++index)
        wl::OptionValue<CString>(kPoint, kGrid[index].key) = m_texts[index];
}

}  // namespace options
