#pragma once
// The properties dialogs of the two compensator types, each editing the record in place:
// "Свойства П-образного компенсатора" (marking, ordinate text, side, reach and back, the last
// sizes confirmed offered to a new loop) and "Свойства сильфонного компенсатора" (marking,
// ordinate text, the catalogue device of each network, picked for the networks at the point
// or chosen from the catalogue). Both keep their place and values under "WL_CmpPropDlg".

#include "controls/NumberEdit.h"
#include "controls/SortListCtrl.h"
#include "model/network/records/CompensatorInfo.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "warmline/plan-nodes/catalogue/CatalogueSelector.h"

namespace wl::plan {

class CCompensatorDlg : public CAcUiDialog {
public:
    explicit CCompensatorDlg(CompensatorInfo& info, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnView();
    DECLARE_MESSAGE_MAP()

private:
    // The remembered number, or the value when nothing is remembered.
    double Remembered(const wchar_t* key, double value);

    CompensatorInfo& m_info;
    int m_side;
    CEdit m_name;
    CEdit m_ordinate;
    kest::controls::CNumberEdit m_height;
    kest::controls::CNumberEdit m_width;
};

class CSCompensatorDlg : public CAcUiDialog {
public:
    explicit CSCompensatorDlg(CompensatorInfo& info, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnView();
    // The devices of the networks at the point; a pick that finds none keeps those shown.
    afx_msg void OnPick();
    // Another catalogue device for the network of the row.
    afx_msg void OnDeviceDblClk(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillDevices();

    CompensatorInfo& m_info;
    // The network's device keys as the dialog shows them; the record takes them on OK.
    SelectedDevices m_devices;
    CEdit m_name;
    CEdit m_ordinate;
    kest::controls::CSortListCtrl m_list;
};

// The dialog of the record's type, modal with the plug-in's resources current; true on OK,
// the record then changed.
bool ShowCompensatorDialog(CompensatorInfo& info);

}  // namespace wl::plan
