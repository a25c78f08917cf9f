#pragma once
// The properties of one specification row: its net (chosen for a new row), position, name,
// codes, counts and note. A new row takes its device from the catalogue. On OK the record and
// the net's name are written.

#include "bom/specification/dialogs/SpecNumberEdit.h"
#include "controls/NumberEdit.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/ComboBox.h"

class CCatalogue;

namespace spec {

class CRecord;
class CSpecDevicesHolder;

class CSpecDevPropDlg : public CAcUiDialog {
public:
    // The record and the net's name stay the caller's; the catalogue may be null when no new
    // row is made.
    CSpecDevPropDlg(CCatalogue* catalogue, CSpecDevicesHolder& holder, CRecord* record,
                    CString& groupName, bool newRecord, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnChoose();
    afx_msg void OnNetChanged();
    afx_msg void OnPositionLeft();
    afx_msg void OnLookAtDrawing();
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    void FillNets();
    CString Text(UINT id) const;
    void SetText(UINT id, const CString& text);

    CCatalogue* m_catalogue;
    CSpecDevicesHolder& m_holder;
    CRecord* m_record;
    CString& m_groupName;
    bool m_newRecord;
    bool m_positionTouched = false;
    bool m_nameEditable = true;

    CComboBox m_nets;
    CSpecNumberEdit m_count;
    CSpecNumberEdit m_stockCount;
    kest::controls::CNumberEdit m_mass;
    CAdUiBitmapButton m_chooseButton;
    CAcUiSelectButton m_drawingButton;
};

}  // namespace spec
