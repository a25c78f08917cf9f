#pragma once
// "Масштаб плана": the drawing scale 1:N picked from the options' scale list or taken over
// from one of the external references, whichever of the two lists last had the focus.

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/ComboBox.h"
#include "plinth/controls/UtlSortListCtrl.h"
#include "warmline/plan-grid/ExternalRecords.h"

namespace wl::plan {

class CPlnScaleDlg : public CAcUiDialog {
public:
    // N is read at the start and written on OK.
    CPlnScaleDlg(int* scale, const ExternalScales& scales, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnScaleListFocus();
    afx_msg void OnReferenceListFocus(NMHDR* notice, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillReferences();
    void FillScales();
    CString ChosenScale() const;

    int* m_scale;
    ExternalScales m_scales;
    CComboBox m_scaleList;
    CUtlSortListCtrl m_references;
    bool m_fromReferences = false;
};

// The positive scales of the options' list, sorted ascending, with N among them.
std::vector<CString> OfferedScales(int scale);

}  // namespace wl::plan
