#pragma once
// "Координатная сетка": the scale, the step, the axes' prefixes and the coordinates of the
// origin of a grid about to be laid out. The frame is taken already; the origin moves only to
// absorb the fractions of metres typed, so that the start numbers stay whole.

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/ComboBox.h"
#include "warmline/coords/CoordSystem.h"
#include "warmline/plan-grid/ExternalRecords.h"

namespace wl::plan {

class CCoordNetDlg : public CAcUiDialog {
public:
    // The record is changed on OK only.
    CCoordNetDlg(CCoordSystem* record, const ExternalScales& scales, CWnd* parent = nullptr);

    // Not empty, and every character a Latin letter (the signs between Z and a included)
    // or a Cyrillic one from А to ь.
    static bool IsLetterPrefix(const CString& prefix);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnScaleButton();
    afx_msg void OnPreviewButton();
    DECLARE_MESSAGE_MAP()

    // The first bad field is told and focused; false then.
    bool Validate();
    void ShiftOriginByFraction();

private:
    void ShowScale();
    bool Refuse(int control, const wchar_t* message, bool selectText = true);

    CCoordSystem* m_record;
    ExternalScales m_scales;
    int m_scale;
    CString m_prefixX;
    CString m_prefixY;
    int m_hundredsX;
    int m_hundredsY;
    double m_restX;
    double m_restY;
    CComboBox m_step;
    CAcUiSelectButton m_preview;
};

}  // namespace wl::plan
