#pragma once
// The collection options dialog: the step excludes the angle and the overfall, which may
// go together; OK writes them into the task (-1 for an option left off, the angle in
// radians). It always opens with every option off.

#include "controls/NumberEdit.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "terrain/task/DtmTask.h"

namespace dtm {

class CCmrOptDlg : public CAcUiDialog {
public:
    CCmrOptDlg(CDTMTask& task, CWnd* parent = nullptr);
    ~CCmrOptDlg() override = default;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnStepClicked();
    afx_msg void OnAngleClicked();
    afx_msg void OnOverfallClicked();
    DECLARE_MESSAGE_MAP()

private:
    // The angle or overfall box: `own` with its edit, `other` the box it combines with.
    void OnCombinableClicked(CButton& own, kest::controls::CNumberEdit& edit, CButton& other);

    CDTMTask* m_task;
    kest::controls::CNumberEdit m_step;
    kest::controls::CNumberEdit m_angle;
    kest::controls::CNumberEdit m_overfall;
    CButton m_useStep;
    CButton m_useAngle;
    CButton m_useOverfall;
    int m_showResult = 0;
};

// Runs the dialog on the task with the library's resources current; on OK the step is
// multiplied by `scale`. Cancel prints the user-abort notice and is false.
bool СonfigDTMTask(CDTMTask& task, double scale);

}  // namespace dtm
