#pragma once
// Page "Опоры": sliding and fixed supports on the plan and the profile; the catalogues fixed
// supports are chosen from have a dialog of their own.

#include "controls/NumberEdit.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class COptSupportDlg : public COptionPage {
protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

private:
    kest::controls::CNumberEdit m_fixedNoteLength;
    kest::controls::CNumberEdit m_defaultStep;
    CString m_fixedPrefix;
    int m_showMarking = BST_UNCHECKED;
};

}  // namespace options
