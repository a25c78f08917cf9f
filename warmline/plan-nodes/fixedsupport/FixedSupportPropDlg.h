#pragma once
// The fixed support's properties: its marking and, per network of its trace, the support
// device chosen from the catalogue, picked for all networks at once or by hand for one.
// It edits the caller's record, which keeps its values unless OK is given.

#include "controls/SortListCtrl.h"
#include "model/network/records/FixedSupportInfo.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AcUiEdit.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "warmline/plan-nodes/catalogue/CatalogueSelector.h"

namespace wl::plan {

class CFixedSupportCollection;

// Modal, with the plug-in's resources current; true on OK.
bool ShowFixedSupportPropDlg(CFixedSupportCollection& supports, FixedSupportInfo& info);

class CFixedSupportPropDlg : public CAcUiDialog {
public:
    explicit CFixedSupportPropDlg(FixedSupportInfo& info, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnPick();
    afx_msg void OnDeviceDblClk(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillList();

    FixedSupportInfo& m_info;
    // Network name to device key.
    SelectedDevices m_devices;
    CAcUiEdit m_name;
    kest::controls::CSortListCtrl m_list;
};

}  // namespace wl::plan
