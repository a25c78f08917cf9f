#pragma once
// Page "Компенсатор": U-shaped compensators on the plan, compensators on the profile.

#include "controls/NumberEdit.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class COptJackDlg : public COptionPage {
protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

private:
    kest::controls::CNumberEdit m_noteLength;
    CString m_prefix;
};

}  // namespace options
