#pragma once
// The page "Разрезы": the graphics of the trace cross-sections.

#include "warmline/settings/OptionPage.h"

namespace options {

class CSectionDlg : public COptionPage {
public:
    void OnMainDialogOK() override;

protected:
    BOOL OnInitDialog() override;
};

}  // namespace options
