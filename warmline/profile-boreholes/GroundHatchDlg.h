#pragma once
// "Грунт" of the ground hatch settings: a ground's name and its hatch, edited in place; the
// hatch is chosen in the settings library's hatch editor behind the browse button.

#include "controls/KestBrowseEdit.h"
#include "options/records/HatchOptItem.h"
#include "platform/ui/acad/AcUiDialog.h"

namespace wl::profile {

class CGroundHatchDlg : public CAcUiDialog {
public:
    CGroundHatchDlg(CString& name, CHatchOptItem& hatch, CWnd* parent = nullptr);

    void OnBrowseHatch();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // An empty pattern is taken; an empty name is not.
    void OnOK() override;

private:
    CString& m_name;
    CHatchOptItem& m_hatch;
    kest::controls::CKestBrowseEdit<CGroundHatchDlg> m_pattern;
};

}  // namespace wl::profile
