#pragma once
// Picks one object type of an offer and checks some of its keys: a source or a data row of
// a section. The checks of each type are remembered while the dialog lives, so that they
// come back when the user returns to a type.

#include <map>
#include <utility>
#include <vector>

#include "controls/CheckBoxListCtrl.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/ComboBox.h"

// An object type and its keys.
using DataTypeKeys = std::pair<CString, std::vector<CString>>;
using DataOffer = std::vector<DataTypeKeys>;

class CAddPartDataDlg : public CAcUiDialog {
public:
    // The offer and the result must outlive the dialog; the result is written only on OK.
    CAddPartDataDlg(const DataOffer* offer, const CString& caption, const CString& group,
                    const CString& label, const CString& column, DataTypeKeys* result);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnObjectChanged();
    afx_msg void OnObjectFocused();
    DECLARE_MESSAGE_MAP()

private:
    // False while no object type is selected.
    bool SelectedType(CString& type) const;
    // The keys of the checked rows, in row order.
    std::vector<CString> CheckedKeys() const;
    void CheckRowsOf(const std::vector<CString>& keys, bool firstOnly);
    int ClientWidth() const;

    const DataOffer* m_offer;
    DataTypeKeys* m_result;
    CString m_caption;
    CString m_group;
    CString m_label;
    CString m_column;
    CComboBox m_objects;
    kest::controls::CCheckBoxListCtrl m_keys;
    std::map<CString, std::vector<CString>> m_remembered;
};
