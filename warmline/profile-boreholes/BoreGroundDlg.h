#pragma once
// "Грунт": one ground layer of a borehole, a ground of the ground hatch settings and the
// depth of the layer's bottom, edited in place in its record.

#include "controls/NumberEdit.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiComboBox.h"
#include "warmline/profile-boreholes/BoreholeInfo.h"

namespace wl::profile {

class CBoreGroundDlg : public CAcUiDialog {
public:
    explicit CBoreGroundDlg(BoreGroundInfo& ground, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    // Without the grounds file the dialog closes at once; without any ground it offers none.
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    BoreGroundInfo& m_ground;
    CAcUiComboBox m_type;
    kest::controls::CNumberEdit m_depth;
};

}  // namespace wl::profile
