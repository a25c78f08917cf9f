#pragma once
// "Свойства теплового узла": the marking, type, state, construction, form and size, manhole
// and placement of a thermal unit's record, edited in place. The sizes last entered are
// remembered under the dialog's name.

#include "controls/NumberEdit.h"
#include "model/network/records/CameraInfo.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/ComboBox.h"

namespace wl::plan {

class CCameraPropDlg : public CAcUiDialog {
public:
    explicit CCameraPropDlg(CameraInfo& info, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnTypeChange();
    afx_msg void OnConstruction(UINT id);
    afx_msg void OnForm(UINT id);
    afx_msg void OnView();
    DECLARE_MESSAGE_MAP()

private:
    void ShowForm();
    void ShowSizes();
    void ShowRemembered(kest::controls::CNumberEdit& box, double value, const wchar_t* key,
                        int least);
    // False, with the range message and the focus on the box, when it is out of range.
    bool InRange(kest::controls::CNumberEdit& box, int least);
    void Remember(const wchar_t* key, double value);
    void Warn(const wchar_t* text, CWnd& focus);

    CameraInfo& m_info;
    CameraType::Type m_type;
    CameraType::Form m_form;
    CameraType::Constr m_construct;
    CEdit m_name;
    CComboBox m_typeList;
    CComboBox m_stateList;
    CComboBox m_manholeList;
    CComboBox m_placementList;
    kest::controls::CNumberEdit m_diameter;
    kest::controls::CNumberEdit m_width;
    kest::controls::CNumberEdit m_length;
};

// Modal, with the plug-in's resources current; true on OK, the record then changed.
bool ShowCameraPropDlg(CameraInfo& info);

}  // namespace wl::plan
