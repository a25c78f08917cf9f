#pragma once
// Page "Трасса": the trace's graphics on the plan and the profile, the slope unit, the laying
// depths and the tolerances of smoothing the ground line into the trace.

#include "controls/NumberEdit.h"
#include "platform/ui/controls/ComboBox.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class COptTraceDlg : public COptionPage {
protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

private:
    // The four tolerances belong to the profile drawing record, which the page "Профиль"
    // shows too: what was read beside what is shown.
    struct Tolerances {
        double underUp = 0.0;
        double underDown = 0.0;
        double overUp = 0.0;
        double overDown = 0.0;
    };

    int m_updateMode = BST_UNCHECKED;
    kest::controls::CNumberEdit m_minLength;
    kest::controls::CNumberEdit m_minDepth;
    kest::controls::CNumberEdit m_maxDepth;
    kest::controls::CNumberEdit m_underUp;
    kest::controls::CNumberEdit m_underDown;
    kest::controls::CNumberEdit m_overUp;
    kest::controls::CNumberEdit m_overDown;
    CComboBox m_inclineUnit;
    Tolerances m_read;
};

}  // namespace options
