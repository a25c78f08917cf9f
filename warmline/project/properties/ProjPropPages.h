#pragma once
// The pages of the project properties: the title block's fields in two grids, the ground's
// freezing depth and water level, and the design climate chosen in the climate dialog.

#include "controls/NumberEdit.h"
#include "platform/ui/acad/AcUiTabDialog.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "project/model/ProjectItems.h"
#include "warmline/climate/ProjectData.h"

namespace wl {

class CProjPropCommonDlg : public CAcUiTabChildDialog {
public:
    explicit CProjPropCommonDlg(kest::project::StampAttributes& stamp);

    void OnMainDialogOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    kest::project::StampAttributes& m_stamp;
    CMFCPropertyGridCtrl m_general;
    CMFCPropertyGridCtrl m_developers;
};

class CProjPropGeoDlg : public CAcUiTabChildDialog {
public:
    explicit CProjPropGeoDlg(CProjectData& data);

    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

private:
    CProjectData& m_data;
    kest::controls::CNumberEdit m_freeze;
    kest::controls::CNumberEdit m_water;
};

// The climate is the record's at once: the page has nothing to take over at OK.
class CProjPropClimateDlg : public CAcUiTabChildDialog {
public:
    explicit CProjPropClimateDlg(CClimatInfo& climate);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    afx_msg void OnChooseClimat();
    DECLARE_MESSAGE_MAP()

private:
    CClimatInfo& m_climate;
    CString m_region;
};

}  // namespace wl
