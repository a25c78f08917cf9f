#pragma once
// Page "Тепловой узел": thermal units on the plan and the profile.

#include "plinth/controls/AcadColorButton.h"
#include "warmline/settings/NumberFields.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class COptWellDlg : public COptionPage {
public:
    COptWellDlg();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

private:
    CNumberFields m_numbers;
    int m_ordinateText = BST_UNCHECKED;
    int m_markNote = BST_UNCHECKED;
    CUtlAcadColorButton m_redColor;
    CUtlAcadColorButton m_blackColor;
};

}  // namespace options
