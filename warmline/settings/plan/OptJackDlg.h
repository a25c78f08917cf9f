#pragma once
// Page "Компенсатор": U-shaped compensators on the plan, compensators on the profile.

#include "warmline/settings/NumberFields.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class COptJackDlg : public COptionPage {
public:
    COptJackDlg();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

private:
    CNumberFields m_numbers;
    CString m_prefix;
};

}  // namespace options
