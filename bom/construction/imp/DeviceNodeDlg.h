#pragma once
// A read-only view of the drawing's device catalogue: the keys in a list, the properties of
// the chosen key beside it. Edits in the property list go nowhere.

#include "bom/construction/DeviceNodeView.h"
#include "bom/construction/DwgCatalog.h"
#include "controls/EditListCtrl.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiComboBox.h"

class CDeviceNodeDlg : public CAcUiDialog {
public:
    explicit CDeviceNodeDlg(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnSelchangeKeys();

    DECLARE_MESSAGE_MAP()

private:
    CAdUiListBox m_keys;
    kest::controls::CEditListCtrl m_properties;
    CDwgCatalog m_catalog;
};
