#pragma once
// The choice of one concrete device of the catalogue: its name, one of the catalogue
// documents that list it and one row of that document's tables. Given the tracing rules and
// a device being replaced, it offers only what the rules allow for that device until the
// user leaves that mode.

#include <vector>

#include "bom/catalogue/Catalogue.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListBox.h"
#include "plinth/controls/UtlSortListCtrl.h"

class CArmature;

namespace tracing {
class CSystemRulesHolder;
}

class CDevSelDlg : public CAcUiDialog {
public:
    explicit CDevSelDlg(CCatalogue& catalogue, CWnd* parent = nullptr);

    // Offers what the rules allow in place of the device.
    void SetRules(const tracing::CSystemRulesHolder* rules, const CArmature& replaced);
    // After OK: the chosen device name and its row, column to value (empty without a row).
    void GetResult(CString& deviceName, ParamMap& row) const;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDeviceChanged();
    afx_msg void OnCatalogChanged();
    afx_msg void OnRowsDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnValueFocus();
    afx_msg void OnValueChanged();
    afx_msg void OnLeaveRules();
    afx_msg void OnColumnFilter();
    afx_msg void OnLookAtDrawing();
    DECLARE_MESSAGE_MAP()

private:
    // The selected device, its document and tables; false without all three.
    struct Selection {
        CString device;
        CString document;
        const std::vector<spec::StrTablePair>* tables = nullptr;
    };
    bool ReadSelection(Selection& selection);
    bool FillDevices();
    bool FillCatalogs();
    bool FillRows();
    bool DocumentHasAllowedGost(const CString& device, const CString& document) const;
    void ShowRows(const CString& device, const CString& table);
    void FillFields();
    void FillValues();
    void SelectRowsByValue();

    CCatalogue& m_catalogue;
    std::map<CString, CString> m_catalogNames;
    CString m_deviceName;
    ParamMap m_result;
    std::vector<spec::CatalogueRow> m_rows;
    bool m_rulesMode = false;
    const tracing::CSystemRulesHolder* m_rules = nullptr;
    ParamMap m_replacedParams;
    CString m_replacedName;
    CListBox m_devices;
    CListBox m_catalogs;
    CComboBox m_fields;
    CComboBox m_values;
    CUtlSortListCtrl m_rowList;
    CAcUiSelectButton m_drawingButton;
    CAdUiBitmapButton m_filterButton;
    CAdUiBitmapButton m_leaveRulesButton;
};
