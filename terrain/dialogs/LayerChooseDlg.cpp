/*
 * Offers a pool of names in a list box and appends the chosen ones to the caller's vector. The box
 * is replaced during initialisation when several may be chosen, because a list box cannot change
 * its selection mode once it exists. That has to happen before the font, the names and the
 * selection are set, as they would be lost with the old window. Both vectors are held by pointer
 * and must outlive the dialog.
 */
#include "terrain/dialogs/LayerChooseDlg.h"

#include "platform/base/system/ButtonIds.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/Styles.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/resource.h"

namespace dtm {

namespace {

constexpr DWORD kListOfSeveral = 0x50810800;  // child, visible, border, tab stop, extended

}  // namespace

CLayerChooseDlg::CLayerChooseDlg(const CString& caption, const std::vector<CString>& pool,
                                 std::vector<CString>& result, bool multiple, CWnd* parent)
    : CAcUiDialog(IDD_LAYER_CHOOSE, parent),
      m_multiple(multiple),
      m_caption(caption),
      m_pool(&pool),
      m_result(&result) {}

void CLayerChooseDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_CHOICE_LIST, m_list);
}

BOOL CLayerChooseDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    SetWindowText(m_caption);
    GetDlgItem(IDCANCEL)->SetWindowText(languagePack::txtCancel);
    if (m_multiple) MakeListOfSeveral();
    NONCLIENTMETRICS metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0) &&
        m_font.CreateFontIndirect(&metrics.lfMenuFont))
        m_list.SetFont(&m_font);
    for (const CString& name : *m_pool) m_list.AddString(name);
    m_list.SetFocus();
    // SetSel works only on a list of several selections.
    if (m_multiple && m_list.GetCount() > 0) {
        m_list.SetSel(0, TRUE);
        m_list.SetCaretIndex(0);
    }
    // FALSE keeps the focus set above; TRUE would let the dialog manager move it to the first
    // control.
    return FALSE;
}

void CLayerChooseDlg::MakeListOfSeveral() {
    CRect place;
    m_list.GetWindowRect(&place);
    ScreenToClient(&place);
    // Null (the top) when the list was the first control.
    CWnd* before = m_list.GetWindow(GW_HWNDPREV);
    const HWND previous = before != nullptr ? before->m_hWnd : nullptr;
    m_list.DestroyWindow();
    m_list.Create(kListOfSeveral, place, this, IDC_CHOICE_LIST);
    // The order of sibling windows is also the tab order, so the new list goes back behind its
    // former neighbour.
    m_list.SetWindowPos(CWnd::FromHandle(previous), 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CLayerChooseDlg::OnOK() {
    // The base call ends the modal loop but does not destroy the windows yet, so the list can
    // still be read below.
    CAcUiDialog::OnOK();
    for (int index = 0; index < m_list.GetCount(); ++index) {
        // GetSel gives a negative value on error, which is skipped like an unselected row.
        if (m_list.GetSel(index) <= 0) continue;
        CString name;
        m_list.GetText(index, name);
        if (!name.IsEmpty()) m_result->push_back(name);
    }
}

}  // namespace dtm
