/*
 * Lets the user pick a drawing scale from two lists, one of offered numbers and one of references
 * with their scales. The focus handlers set a flag that tells ChosenScale which list to read, and
 * OnOK turns the text into a number and writes it through the caller's pointer. Anything that
 * yields no positive number keeps the dialog open, so the caller's value is replaced by a positive
 * one or left alone.
 */
#include "warmline/plan-grid/PlnScaleDlg.h"

#include <algorithm>
#include <cwchar>

#include "common/text/Tokens.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-grid/PlanGridIds.h"

namespace wl::plan {

namespace {

// As the C library reads a number: leading digits, 0 when there are none.
int WholeNumber(const CString& text) {
    return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

}  // namespace

// For the list "2000;500;abc;0;1000" and scale 250 the result is 250, 500, 1000, 2000. A scale of
// 0 or less is not added.
std::vector<CString> OfferedScales(int scale) {
    CString current;
    current.Format(L"%d", scale);
    std::vector<CString> pieces =
        cmnCommonFuncs::TokenString(OptionValue<CString>(L"plan-opt", L"scale-list"), L";");
    // A piece that is no positive number would give the drawing no units at all.
    std::erase_if(pieces, [](const CString& piece) { return WholeNumber(piece) <= 0; });
    // The comparison is on text, so a piece written "0500" does not count as 500, and 500 is added
    // beside it.
    if (scale > 0 && std::find(pieces.begin(), pieces.end(), current) == pieces.end())
        pieces.push_back(current);
    std::stable_sort(pieces.begin(), pieces.end(), [](const CString& a, const CString& b) {
        return WholeNumber(a) < WholeNumber(b);
    });
    return pieces;
}

BEGIN_MESSAGE_MAP(CPlnScaleDlg, CAcUiDialog)
ON_CONTROL(CBN_SETFOCUS, IDC_PLN_SCALE_LIST, OnScaleListFocus)
ON_NOTIFY(NM_SETFOCUS, IDC_PLN_SCALE_REFS, OnReferenceListFocus)
END_MESSAGE_MAP()

CPlnScaleDlg::CPlnScaleDlg(int* scale, const ExternalScales& scales, CWnd* parent)
    : CAcUiDialog(IDD_PLN_SCALE, parent), m_scale(scale), m_scales(scales) {}

void CPlnScaleDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PLN_SCALE_LIST, m_scaleList);
    DDX_Control(exchange, IDC_PLN_SCALE_REFS, m_references);
}

BOOL CPlnScaleDlg::OnInitDialog() {
    SetDialogName(L"ВЛ_МАСШТАБ_ПЛАНА");
    // The base call runs the data exchange that attaches the two list controls; filling them has
    // to wait for it.
    CAcUiDialog::OnInitDialog();
    SetWindowText(L"Масштаб плана");
    FillReferences();
    FillScales();
    return TRUE;
}

void CPlnScaleDlg::FillReferences() {
    m_references.SetExtendedStyle(m_references.GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                                  LVS_EX_GRIDLINES);
    m_references.SetMinColumnWidth(20);
    CRect area;
    m_references.GetClientRect(&area);
    m_references.InsertColumn(0, L"Имя", LVCFMT_LEFT, area.Width() * 60 / 100);
    m_references.InsertColumn(1, L"Масштаб", LVCFMT_LEFT, area.Width() * 37 / 100);
    int row = 0;
    for (const auto& [title, scale] : m_scales) {
        m_references.InsertItem(row, title.GetString());
        m_references.SetItemText(row, 1, scale.GetString());
        ++row;
    }
}

void CPlnScaleDlg::FillScales() {
    CString current;
    current.Format(L"%d", *m_scale);
    for (const CString& piece : OfferedScales(*m_scale)) {
        // The index comes from AddString, since a sorting combo box may put the text elsewhere
        // than at the end.
        const int index = m_scaleList.AddString(piece.GetString());
        if (piece == current) m_scaleList.SetCurSel(index);
    }
}

void CPlnScaleDlg::OnScaleListFocus() { m_fromReferences = false; }

void CPlnScaleDlg::OnReferenceListFocus(NMHDR*, LRESULT* result) {
    m_fromReferences = true;
    *result = 0;
}

// A reference row reads "1:2000", and Mid(2) leaves "2000". With the focus flag set but no row
// selected, the scale list is used; with nothing selected there either, the empty text becomes 0
// and OnOK refuses it.
CString CPlnScaleDlg::ChosenScale() const {
    if (m_fromReferences) {
        const int row = m_references.GetNextItem(-1, LVNI_SELECTED);
        if (row >= 0) return m_references.GetItemText(row, 1).Mid(2);
    }
    CString text;
    const int index = m_scaleList.GetCurSel();
    if (index >= 0) m_scaleList.GetLBText(index, text);
    return text;
}

void CPlnScaleDlg::OnOK() {
    const int chosen = WholeNumber(ChosenScale());
    // A reference of no scale would leave the drawing without units.
    if (chosen <= 0) {
        MessageBox(L"Выберите масштаб!", L"Масштаб плана", MB_OK | MB_ICONWARNING);
        return;
    }
    *m_scale = chosen;
    EndDialog(IDOK);
}

}  // namespace wl::plan
