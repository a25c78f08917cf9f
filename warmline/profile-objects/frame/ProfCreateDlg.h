#pragma once
// "Свойства профиля": a profile's name, scales, horizon and display switches, edited in place
// on its geometry. A profile that has its scales keeps them; a new one picks them from the
// option lists. The horizon may only go down from the one the dialog opened with.

#include "controls/NumberEdit.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/acad/AdUiComboBox.h"

class CProfInfo;

namespace wl::profile {

class CProfCreateDlg : public CAcUiDialog {
public:
    explicit CProfCreateDlg(CProfInfo& info, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnView();
    DECLARE_MESSAGE_MAP()

private:
    void FillScales();

    CProfInfo& m_info;
    CString m_name;
    CEdit m_nameEdit;
    CAcUiComboBox m_horScales;
    CAcUiComboBox m_vertScales;
    kest::controls::CNumberEdit m_horizon;
    int m_showName = 0;
    int m_showRule = 0;
    int m_showScale = 0;
    int m_showHorizon = 0;
    int m_showHead = 0;
    int m_templateChoice = 0;
    CAcUiSelectButton m_view;
};

// Modal, with the plug-in's resources current; the dialog's result, IDOK when the geometry
// took the user's values.
INT_PTR ShowProfCreateDlg(CProfInfo& info);

}  // namespace wl::profile
