#pragma once
// The page "Разв. план": the graphics of every object kind on the unfolded plan strip under a
// profile, and its dimensions.

#include "warmline/settings/NumberFields.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class COptPlanLineDlg : public COptionPage {
public:
    COptPlanLineDlg();

    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

private:
    CNumberFields m_numbers;
    int m_drawLineDim = 0;
};

}  // namespace options
