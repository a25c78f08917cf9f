#pragma once
// One page of the device choice: one catalogue table in a sortable list, two quick searches
// by a column's value, the column filter button and a text search over every cell.

#include <vector>

#include "bom/catalogue/ColumnFilter.h"
#include "platform/ui/acad/AcUiTabDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/acad/AdUiComboBox.h"

class CCatalogPageDlg : public CAcUiTabChildDialog {
public:
    // The kind and the table must outlive the page.
    CCatalogPageDlg(const CString* kind, const spec::StrTablePair& table, CColumnFilter* filter,
                    CWnd* parent);

    // Selects the next (or previous) item holding the text; a new text starts at the first.
    bool Find(const CString& text, bool forward);
    bool GetSelectedItem(int& index) const;
    CColumnFilter::List& GetList() { return m_list; }
    bool StoreColumnWidths();
    void OnTabActivation(BOOL activate) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    afx_msg void OnField1Changed();
    afx_msg void OnField2Changed();
    afx_msg void OnValue1Changed();
    afx_msg void OnValue2Changed();
    afx_msg void OnFilter();
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    void FillFields(CComboBox& field, const CString& left_out);
    void RefillValues(const CComboBox& field, CComboBox& value);
    int FindColumn(const CString& title) const;
    void SelectItem(int index);
    void ClearSelection();

    const CString* m_kind;
    const CString* m_tableName;
    const std::vector<spec::CatalogueRow>* m_rows;
    std::vector<CString> m_columnNames;
    CColumnFilter::List m_list;
    CAcUiComboBox m_field1;
    CAcUiComboBox m_field2;
    CAcUiComboBox m_value1;
    CAcUiComboBox m_value2;
    CAdUiBitmapButton m_filterButton;
    CColumnFilter* m_filter;
    bool m_filled = false;
    CString m_searchText;
    std::vector<int> m_found;
};
