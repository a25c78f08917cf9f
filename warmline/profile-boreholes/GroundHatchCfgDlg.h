#pragma once
// "Настройка штриховок": the grounds of the ground hatch settings with their hatch patterns,
// created, edited and deleted on the dialog's own copy, which OK writes into the grounds file;
// the legend of the copy is drawn into the drawing on request.

#include "controls/EditListBox.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "warmline/profile-boreholes/GroundLegend.h"

namespace wl::profile {

class CGroundHatchCfgDlg : public CAcUiDialog {
public:
    explicit CGroundHatchCfgDlg(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnNewGround();
    afx_msg void OnEditGround();
    afx_msg void OnDeleteGround();
    afx_msg void OnListDoubleClick(NMHDR* notice, LRESULT* result);
    afx_msg void OnLegend();
    afx_msg void OnViewDrawing();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    // The ground of the first selected row; the end without one.
    GroundHatches::iterator GetSelectedGround();
    // The ground dialog on the name and hatch; true on OK.
    bool RunGroundDialog(CString& name, CHatchOptItem& hatch);

    GroundHatches m_grounds;
    kest::controls::CXTPEditListCtrl m_list;
    CAcUiSelectButton m_view;
    CAcUiBitmapButton m_legend;
};

// The body of the settings command: the dialog with the plug-in's resources current.
INT_PTR ShowGroundHatchCfgDlg();

}  // namespace wl::profile
