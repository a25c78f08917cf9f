#pragma once
// Page "Трасса": the trace's graphics on the plan and the profile, the slope unit, the laying
// depths and the tolerances of smoothing the ground line into the trace.

#include <array>

#include "controls/NumberEdit.h"
#include "platform/ui/controls/ComboBox.h"
#include "warmline/settings/NumberFields.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class COptTraceDlg : public COptionPage {
public:
    COptTraceDlg();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

private:
    int m_updateMode = BST_UNCHECKED;
    CNumberFields m_numbers;
    // The four tolerances belong to the profile drawing record, which the page "Профиль"
    // shows too: beside each edit, its text when the page opened.
    std::array<kest::controls::CNumberEdit, 4> m_tolerances;
    std::array<CString, 4> m_tolerancesShown;
    CComboBox m_inclineUnit;
};

}  // namespace options
