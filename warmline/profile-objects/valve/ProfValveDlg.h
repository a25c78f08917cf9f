#pragma once
// The branch pipe and the valve of each net at a drain or air valve: chosen for all nets from
// the cross-section of the valve's trace section and the catalogues, or by hand for the
// selected net. The valve's record takes the map only on OK.

#include "controls/SortListCtrl.h"
#include "model/network/records/ProfValveInfo.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace wl::profile {

class CProfValveDlg : public CAcUiDialog {
public:
    CProfValveDlg(ProfValveInfo* valve, const CString& sectionNumber, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnChooseAll();
    afx_msg void OnChoosePipe();
    afx_msg void OnChooseValve();
    DECLARE_MESSAGE_MAP()

private:
    // The selected net's branch pipe or valve from the device choice dialog.
    void ChooseByHand(bool pipe);

    kest::controls::CSortListCtrl m_list;
    ProfValveInfo::ValveMap m_valves;
    CString m_sectionNumber;
    ProfValveInfo* m_valve;
};

}  // namespace wl::profile
