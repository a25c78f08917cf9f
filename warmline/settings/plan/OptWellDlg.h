#pragma once
// Page "Тепловой узел": thermal units on the plan and the profile.

#include "controls/NumberEdit.h"
#include "plinth/controls/AcadColorButton.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class COptWellDlg : public COptionPage {
protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

private:
    kest::controls::CNumberEdit m_noteOffset;
    int m_ordinateText = BST_UNCHECKED;
    int m_markNote = BST_UNCHECKED;
    CUtlAcadColorButton m_redColor;
    CUtlAcadColorButton m_blackColor;
};

}  // namespace options
