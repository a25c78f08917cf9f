/*
 * Shows the caller's names in a list box and, on OK, appends the one picked to the caller's
 * vector. Both vectors are held by pointer, so they must outlive the modal run. The names are read
 * once, as the dialog opens.
 */
#include "warmline/collisions/LayerChooseDlg.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "warmline/collisions/CollisionIds.h"

namespace wl::plan {

CLayerChooseDlg::CLayerChooseDlg(const CString& caption, const std::vector<CString>* names,
                                 std::vector<CString>* chosen, CWnd* parent)
    : CAcUiDialog(IDD_LAYER_CHOOSE, parent), m_caption(caption), m_names(names), m_chosen(chosen) {}

void CLayerChooseDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_LAYER_LIST, m_list);
}

BOOL CLayerChooseDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    SetWindowText(m_caption);
    NONCLIENTMETRICSW metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    m_font.CreateFontIndirect(&metrics.lfMenuFont);
    m_list.SetFont(&m_font);
    for (const CString& name : *m_names) m_list.AddString(name.GetString());
    m_list.SetFocus();
    m_list.SetCaretIndex(0);
    return FALSE;
}

void CLayerChooseDlg::OnOK() {
    // EndDialog only marks the modal loop to end, so the list window still exists and can be read
    // below. The early return therefore closes with IDOK and appends nothing.
    EndDialog(IDOK);
    // The row the user clicked last is the current one, selected or not.
    int current = m_list.GetCaretIndex();
    if (m_list.GetSelCount() > 0) m_list.GetSelItems(1, &current);
    if (m_list.GetCount() <= 0 || current < 0) return;
    CString text;
    m_list.GetText(current, text);
    if (!text.IsEmpty()) m_chosen->push_back(text);
}

}  // namespace wl::plan
