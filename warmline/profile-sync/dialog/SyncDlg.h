#pragma once
// The synchronisation of one profile with the plan: the plan model's records on the left, the
// profile model's on the right, each a tree over a property grid. Its two buttons copy the
// models into each other in memory and set the caller's flags; what reaches the drawing is
// the caller's decision once the dialog is closed with OK.

#include <memory>

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "warmline/profile-sync/dialog/SyncObjTree.h"

class CMFCPropertyGridCtrl;
class CProfInfo;

namespace wl {

class CPlanModel;

// With the plug-in's resources current, no parent; true when closed with OK.
bool ShowSyncDialog(AcGePoint2dArray& contour, CProfInfo& info, CPlanModel& profileModel,
                    CPlanModel& planModel, bool* toProfile, bool* toProject);

class CSyncDlg : public CAcUiDialog {
public:
    CSyncDlg(AcGePoint2dArray& contour, CProfInfo& info, CPlanModel& profileModel,
             CPlanModel& planModel, bool* toProfile, bool* toProject, CWnd* parent = nullptr);
    ~CSyncDlg() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnNoAction() {}
    afx_msg void OnSyncAllToProject();
    afx_msg void OnSyncAllToProfile();
    afx_msg void OnViewDrawing();
    afx_msg void OnViewContour();
    afx_msg LRESULT OnModelTreeSelChanged(WPARAM, LPARAM);
    afx_msg LRESULT OnProfileTreeSelChanged(WPARAM, LPARAM);
    afx_msg LRESULT OnModelTreeDblClk(WPARAM, LPARAM);
    afx_msg LRESULT OnProfileTreeDblClk(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void CreateTree(CSyncObjTree& tree, UINT place);
    void CreateGrid(CMFCPropertyGridCtrl& grid, UINT place, UINT id);
    void FillModelTree();
    void FillProfileTree();
    // The record groups of a model under the tree's root.
    void FillRecordGroups(CSyncObjTree& tree, CPlanModel& model);
    void ShowSelected(CSyncObjTree& tree, CMFCPropertyGridCtrl& grid, bool profile);
    bool ShowProperties(const CString& group, const void* record, CMFCPropertyGridCtrl* grid,
                        bool profile);
    void ZoomToSelected(CSyncObjTree& tree);
    // Zooms to the box and lets the user look until any point is given.
    void LookAt(const AcGePoint2d& low, const AcGePoint2d& high);

    CProfInfo& m_info;
    CPlanModel& m_profileModel;
    CPlanModel& m_planModel;
    AcGePoint2dArray& m_contour;
    bool* m_toProfile;
    bool* m_toProject;
    CSyncObjTree m_modelTree{CSyncObjTree::kModelTree};
    CSyncObjTree m_profileTree{CSyncObjTree::kProfileTree};
    CButton m_objectToProfile;
    CButton m_objectToProject;
    CButton m_allToProfile;
    CButton m_allToProject;
    std::unique_ptr<CMFCPropertyGridCtrl> m_modelGrid;
    std::unique_ptr<CMFCPropertyGridCtrl> m_profileGrid;
    CAcUiSelectButton m_viewDrawing;
    CAdUiBitmapButton m_viewContour;
};

}  // namespace wl
