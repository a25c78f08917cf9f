#pragma once
// The properties of one intersection: what is crossed and the clear distance its kind needs,
// how its level is given and on which ground line, and its diameters. A new record starts from
// the values last confirmed, an existing one from itself; OK writes the record, and the values
// are remembered for the next new one.

#include <map>

#include "controls/NumberEdit.h"
#include "model/network/records/IntersectInfo.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AcUiEdit.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/windows/Gdi.h"

namespace wl::plan {

class CPlnIntersectDlg : public CAcUiDialog {
public:
    // The record stays the caller's; with `distanceReadOnly` the clear distance is the rule's.
    CPlnIntersectDlg(IntersectInfo& info, bool distanceReadOnly, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    virtual bool InitFromDialogData();
    virtual bool InitFromRecord();

    afx_msg void OnTypeChanged();
    afx_msg void OnDepth();
    afx_msg void OnHeight();
    afx_msg void OnMark();
    afx_msg void OnView();
    DECLARE_MESSAGE_MAP()

private:
    void SetUpBoxes();
    void LoadTypes();
    // Enables the chosen position's box (0 depth, 1 height, 2 mark) and the ground line
    // unless the level is a mark.
    void ShowPosition(int position);
    void CheckPosition(int position);
    int CheckedPosition() const;
    kest::controls::CNumberEdit& PositionBox(int position);
    bool Remembered(const wchar_t* name, CString& value);
    double RememberedNumber(const wchar_t* name);
    void WriteRecord();
    bool CheckData();
    bool Refuse(const wchar_t* message, CWnd& control);

    IntersectInfo& m_info;
    bool m_distanceReadOnly;
    std::map<CString, double> m_rules;
    CFont m_nameFont;
    CAcUiEdit m_name;
    CComboBox m_type;
    CComboBox m_profile;
    kest::controls::CNumberEdit m_distance;
    kest::controls::CNumberEdit m_depth;
    kest::controls::CNumberEdit m_height;
    kest::controls::CNumberEdit m_mark;
    kest::controls::CNumberEdit m_diameter;
    kest::controls::CNumberEdit m_caseDiameter;
    CAcUiSelectButton m_view;
};

}  // namespace wl::plan
