#pragma once
// Page "Опоры": sliding and fixed supports on the plan and the profile; the catalogues fixed
// supports are chosen from have a dialog of their own.

#include "warmline/settings/NumberFields.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class COptSupportDlg : public COptionPage {
public:
    COptSupportDlg();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

private:
    CNumberFields m_numbers;
    CString m_fixedPrefix;
    int m_showMarking = BST_UNCHECKED;
};

}  // namespace options
