#pragma once
// The page "Профиль": the graphics of the longitudinal profile through a working copy of the
// whole profile drawing record, the frame offsets and the picket prefix.

#include <memory>

#include "profile/view/ProfOpt.h"
#include "warmline/settings/NumberFields.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class COptProfileDlg : public COptionPage {
public:
    COptProfileDlg();

    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

private:
    // The frame offsets, fields of the program-wide record.
    CNumberFields m_offsets;
    CString m_picketPrefix;
    std::shared_ptr<ProfOpt> m_profile;
    // The record as the page read it: "Трасса" shows four of its fields too, and they are
    // written from here only when they changed here.
    ProfOpt m_read;
};

}  // namespace options
