#pragma once
// The pump station's properties: its name and the heads it develops in the supply and the
// return pipe. It edits the caller's record, which keeps its values unless OK is given.

#include "controls/NumberEdit.h"
#include "model/network/records/PumpPlantInfo.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"

namespace wl::plan {

class CPumpPlantDlg : public CAcUiDialog {
public:
    explicit CPumpPlantDlg(PumpPlantInfo& info, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnView();
    DECLARE_MESSAGE_MAP()

private:
    CAcUiSelectButton m_view;
    PumpPlantInfo& m_info;
    kest::controls::CNumberEdit m_supply;
    kest::controls::CNumberEdit m_return;
};

}  // namespace wl::plan
