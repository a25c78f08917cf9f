/*
 * Shows one record's columns as a checklist and copies the ticks back on confirmation. Row n of
 * the list stands for m_record.items[n] from OnInitDialog to OnOK, so the rows must keep the order
 * in which they were inserted. The record is written in OnOK alone, and a cancelled dialog leaves
 * it untouched.
 */
#include "bom/catalogue/ColumnFilterDlg.h"

#include "bom/resource.h"
#include "platform/ui/dialogs/DataExchange.h"

CColumnFilterDlg::CColumnFilterDlg(ColumnFilterTable& record, CWnd* parent)
    : CAcUiDialog(IDD_COLUMN_FILTER, parent), m_record(record) {}

void CColumnFilterDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_FILTER_COLUMNS, m_list);
}

BOOL CColumnFilterDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches m_list to its control; the list cannot be
    // used before it.
    CAcUiDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, L"Статус", LVCFMT_LEFT);
    m_list.InsertColumn(1, L"Название", LVCFMT_LEFT);
    m_list.SetColumnWidth(0, 50);
    m_list.SetColumnWidth(1, 100);
    for (const ColumnFilterItem& item : m_record.items) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), L"");
        m_list.SetCheck(row, item.show ? TRUE : FALSE);
        m_list.SetItemText(row, 1, item.name);
    }
    return TRUE;
}

void CColumnFilterDlg::OnOK() {
    for (std::size_t item = 0; item < m_record.items.size(); ++item)
        m_record.items[item].show = m_list.GetCheck(static_cast<int>(item)) != FALSE;
    CAcUiDialog::OnOK();
}
