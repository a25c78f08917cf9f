#pragma once
// The page "Схема": the network diagram's graphics, leader lengths, extra lengths along the
// trace and the pipe-information format.

#include "warmline/settings/NumberFields.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class CSchemeDlg : public COptionPage {
public:
    CSchemeDlg();

    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

private:
    CNumberFields m_numbers;
    CString m_noteFormat;
};

}  // namespace options
