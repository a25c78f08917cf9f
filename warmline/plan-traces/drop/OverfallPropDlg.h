#pragma once
// The drop's properties: its height and whether the pipes go up or down there. It edits the
// caller's record, which keeps its values unless OK is given; turning the block for the
// direction is the caller's.

#include "controls/NumberEdit.h"
#include "model/network/records/OverfallInfo.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"

namespace wl::plan {

class COverfallPropDlg : public CAcUiDialog {
public:
    explicit COverfallPropDlg(OverfallInfo& info, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnView();
    DECLARE_MESSAGE_MAP()

private:
    CAcUiSelectButton m_view;
    OverfallInfo& m_info;
    kest::controls::CNumberEdit m_height;
};

}  // namespace wl::plan
