#pragma once
// The page "Разрезы": the graphics of the trace cross-sections.

#include "warmline/settings/profile/BoundPage.h"

namespace options {

class CSectionDlg : public CBoundPage {
public:
    void OnMainDialogOK() override;

protected:
    BOOL OnInitDialog() override;
};

}  // namespace options
