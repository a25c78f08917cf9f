#pragma once
// The name and description of a new complex device, written into the caller's record on OK.

#include "bom/dialogs/DeviceInfo.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"

class CComplexDevPropDlg : public CAcUiDialog {
public:
    explicit CComplexDevPropDlg(DeviceInfo* info, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnLookAtDrawing();
    DECLARE_MESSAGE_MAP()

private:
    DeviceInfo* m_info;
    CEdit m_name;
    CEdit m_description;
    CAcUiSelectButton m_drawingButton;
};
