#pragma once
// The parameters of a placed device, replaced by a new choice from the catalogue (or the
// host's callback) or by a copy of another device's picked in the drawing.

#include "bom/dialogs/ExecudeButtonPush.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "plinth/controls/UtlSortListCtrl.h"

class CArmature;
class CCatalogue;

class CDevPropDlg : public CAcUiDialog {
public:
    // The device and its id stay the caller's; without a callback "choose" offers the
    // catalogue.
    CDevPropDlg(CCatalogue* catalogue, CArmature* device, AcDbObjectId* objectId,
                ExecudeButtonPush* callback, CWnd* parent = nullptr);

    // The device name the list describes and its rows at OK.
    void GetDeviceData(CString& deviceName, ParamMap& params) const;
    int GetPushResult() const { return m_pushResult; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnChoose();
    afx_msg void OnCopyFromDrawing();
    afx_msg void OnLookAtDrawing();
    DECLARE_MESSAGE_MAP()

private:
    void FillList(const ParamMap& params);
    void CopyFrom(const AcDbObjectId& picked);

    CCatalogue* m_catalogue;
    CArmature* m_device;
    AcDbObjectId* m_objectId;
    ExecudeButtonPush* m_callback;
    int m_pushResult = 0;
    CString m_deviceName;
    ParamMap m_params;
    CUtlSortListCtrl m_list;
    CAdUiBitmapButton m_copyButton;
    CAcUiSelectButton m_drawingButton;
};
