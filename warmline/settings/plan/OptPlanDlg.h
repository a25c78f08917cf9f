#pragma once
// Page "План": the coordinate grid, the elevation marks, the terrain-model collection and
// the sliding-support block.

#include "controls/NumberEdit.h"
#include "platform/ui/controls/ComboBox.h"
#include "warmline/settings/NumberFields.h"
#include "warmline/settings/OptionPage.h"

namespace options {

class COptPlanDlg : public COptionPage {
public:
    COptPlanDlg();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

private:
    void FillScales();

    CString m_prefixX;
    CString m_prefixY;
    CNumberFields m_numbers;
    kest::controls::CNumberEdit m_round;
    CComboBox m_step;
    CComboBox m_precision;
    CComboBox m_scale;
    int m_nameBySurface = BST_UNCHECKED;
    int m_useXRef = BST_UNCHECKED;
    int m_dynamicDtm = BST_UNCHECKED;
};

}  // namespace options
