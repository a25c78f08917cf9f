#pragma once
// The page "Гидравлический расчет": the default resistances of traces for the check and the
// design calculations.

#include "platform/ui/acad/AcUiTabDialog.h"
#include "warmline/settings/NumberFields.h"

namespace options {

class CHydroCalcDlg : public CAcUiTabChildDialog {
public:
    CHydroCalcDlg();

    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

private:
    CNumberFields m_numbers;
};

}  // namespace options
