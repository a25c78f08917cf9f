#include "dezudi/dialogs/AddPartDataDlg.h"

#include <algorithm>

#include "dezudi/resource.h"
#include "platform/ui/dialogs/DataExchange.h"

BEGIN_MESSAGE_MAP(CAddPartDataDlg, CAcUiDialog)
ON_CONTROL(CBN_SELCHANGE, IDC_SOURCE_OBJECT, OnObjectChanged)
ON_CONTROL(CBN_SETFOCUS, IDC_SOURCE_OBJECT, OnObjectFocused)
END_MESSAGE_MAP()

CAddPartDataDlg::CAddPartDataDlg(const DataOffer* offer, const CString& caption,
                                 const CString& group, const CString& label, const CString& column,
                                 DataTypeKeys* result)
    : CAcUiDialog(IDD_ADD_PART_DATA, nullptr),
      m_offer(offer),
      m_result(result),
      m_caption(caption),
      m_group(group),
      m_label(label),
      m_column(column) {}

void CAddPartDataDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_SOURCE_OBJECT, m_objects);
    DDX_Control(exchange, IDC_SOURCE_KEYS, m_keys);
}

int CAddPartDataDlg::ClientWidth() const {
    CRect client;
    m_keys.GetClientRect(&client);
    return client.Width();
}

BOOL CAddPartDataDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    SetWindowText(m_caption);
    GetDlgItem(IDC_SOURCE_GROUP)->SetWindowText(m_group);
    GetDlgItem(IDC_SOURCE_LABEL)->SetWindowText(m_label);
    int chosen = 0;
    for (const DataTypeKeys& entry : *m_offer) {
        const int index = m_objects.AddString(entry.first);
        if (entry.first == m_result->first) chosen = index;
    }
    if (!m_offer->empty()) m_objects.SetCurSel(chosen);
    m_keys.SetCheckboxes(1);
    const int width = ClientWidth();
    m_keys.InsertColumn(0, m_column, LVCFMT_LEFT, width);
    m_keys.SetMinColumnWidth(width / 4);
    m_keys.SetColumnWidth(0, width - 4);
    OnObjectChanged();
    CheckRowsOf(m_result->second, true);
    return TRUE;
}

void CAddPartDataDlg::CheckRowsOf(const std::vector<CString>& keys, bool firstOnly) {
    for (const CString& key : keys) {
        for (int row = 0; row < m_keys.GetItemCount(); ++row) {
            if (m_keys.GetItemText(row, 0) != key) continue;
            m_keys.SetCheck(row, TRUE);
            if (firstOnly) break;
        }
    }
}

void CAddPartDataDlg::OnObjectChanged() {
    CString type;
    if (!SelectedType(type)) return;
    m_keys.DeleteAllItems();
    const auto entry = std::find_if(m_offer->begin(), m_offer->end(),
                                    [&type](const DataTypeKeys& e) { return e.first == type; });
    if (entry != m_offer->end())
        for (const CString& key : entry->second) m_keys.InsertItem(m_keys.GetItemCount(), key);
    CheckRowsOf(m_remembered[type], false);
    if (m_keys.GetItemCount() > 4) m_keys.SetColumnWidth(0, ClientWidth() - 5);
}

bool CAddPartDataDlg::SelectedType(CString& type) const {
    const int selected = m_objects.GetCurSel();
    if (selected < 0) return false;
    m_objects.GetLBText(selected, type);
    return true;
}

std::vector<CString> CAddPartDataDlg::CheckedKeys() const {
    std::vector<CString> keys;
    for (int row = 0; row < m_keys.GetItemCount(); ++row)
        if (m_keys.GetCheck(row)) keys.push_back(m_keys.GetItemText(row, 0));
    return keys;
}

void CAddPartDataDlg::OnObjectFocused() {
    CString type;
    if (!SelectedType(type)) return;
    m_remembered[type] = CheckedKeys();
}

void CAddPartDataDlg::OnOK() {
    CString type;
    if (!SelectedType(type)) return;
    std::vector<CString> keys = CheckedKeys();
    if (type.IsEmpty() || keys.empty()) return;
    *m_result = {type, std::move(keys)};
    CAcUiDialog::OnOK();
}
