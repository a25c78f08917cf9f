/*
 * Collects up to three optional numbers and a show-result flag from the user and stores them in a
 * task. While the dialog is open, the click handlers keep boxes and edits in step: an edit is
 * enabled only while its box is ticked, and boxes that may not go together lock each other out.
 * Nothing is written to the task before OnOK, so Cancel leaves it as it was. The free function at
 * the end runs the dialog and then scales the step.
 */
#include "terrain/dialogs/CmrOptDlg.h"

#include "common/text/MathDefs.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/ui/acad/AcadFrame.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/entities/Texts.h"
#include "terrain/dialogs/DtmResources.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/resource.h"

namespace dtm {

namespace {

bool Checked(const CButton& box) { return box.GetCheck() == BST_CHECKED; }

// Edits start disabled to match the unticked boxes; the click handlers enable them.
void SetUpEdit(kest::controls::CNumberEdit& edit, double maximum) {
    edit.SetRange(0.0, maximum);
    edit.SetPrecision(1);
    edit.SetValue(0.0);
    edit.EnableWindow(FALSE);
}

}  // namespace

BEGIN_MESSAGE_MAP(CCmrOptDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_USE_STEP, OnStepClicked)
ON_BN_CLICKED(IDC_USE_ANGLE, OnAngleClicked)
ON_BN_CLICKED(IDC_USE_OVERFALL, OnOverfallClicked)
END_MESSAGE_MAP()

CCmrOptDlg::CCmrOptDlg(CDTMTask& task, CWnd* parent)
    : CAcUiDialog(IDD_COLLECT_OPTIONS, parent), m_task(&task) {}

void CCmrOptDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_USE_STEP, m_useStep);
    DDX_Control(exchange, IDC_USE_ANGLE, m_useAngle);
    DDX_Control(exchange, IDC_USE_OVERFALL, m_useOverfall);
    DDX_Control(exchange, IDC_STEP, m_step);
    DDX_Control(exchange, IDC_ANGLE, m_angle);
    DDX_Control(exchange, IDC_OVERFALL, m_overfall);
    // The edits must already be bound by the DDX_Control calls above when their values are
    // exchanged.
    DDX_NumEdit(exchange, IDC_STEP, m_step, true);
    DDX_NumEdit(exchange, IDC_ANGLE, m_angle, true);
    DDX_NumEdit(exchange, IDC_OVERFALL, m_overfall, true);
    DDX_Check(exchange, IDC_SHOW_RESULT, m_showResult);
}

BOOL CCmrOptDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which binds the members to their windows; before it none
    // of the calls below would have a control to act on.
    CAcUiDialog::OnInitDialog();
    SetWindowText(languagePack::txtCollectOptions);
    GetDlgItem(IDCANCEL)->SetWindowText(languagePack::txtCancel);
    SetUpEdit(m_step, 1000000.0);
    SetUpEdit(m_angle, 360.0);
    SetUpEdit(m_overfall, 1000000.0);
    m_useStep.SetWindowText(languagePack::txtStepLabel);
    m_useAngle.SetWindowText(languagePack::txtAngleLabel);
    m_useOverfall.SetWindowText(languagePack::txtOverfallLabel);
    GetDlgItem(IDC_SHOW_RESULT)->SetWindowText(languagePack::txtShowResult);
    m_useStep.SetCheck(BST_UNCHECKED);
    m_useAngle.SetCheck(BST_UNCHECKED);
    m_useOverfall.SetCheck(BST_UNCHECKED);
    return TRUE;
}

// Ticking the step disables both other boxes, and unticking it enables them again and sets the
// number back to zero.
void CCmrOptDlg::OnStepClicked() {
    if (Checked(m_useOverfall) || Checked(m_useAngle)) return;
    const bool on = Checked(m_useStep);
    if (!on) m_step.SetValue(0.0);
    m_step.EnableWindow(on);
    if (on) m_step.SetFocus();
    m_useAngle.EnableWindow(!on);
    m_useOverfall.EnableWindow(!on);
}

void CCmrOptDlg::OnAngleClicked() { OnCombinableClicked(m_useAngle, m_angle, m_useOverfall); }

void CCmrOptDlg::OnOverfallClicked() { OnCombinableClicked(m_useOverfall, m_overfall, m_useAngle); }

// Angle and overfall share this logic with their roles swapped. Either one ticked is enough to
// disable the step box.
void CCmrOptDlg::OnCombinableClicked(CButton& own, kest::controls::CNumberEdit& edit,
                                     CButton& other) {
    if (Checked(m_useStep)) return;
    if (Checked(own)) {
        edit.EnableWindow(TRUE);
        edit.SetFocus();
        m_useStep.EnableWindow(FALSE);
        return;
    }
    edit.SetValue(0.0);
    edit.EnableWindow(FALSE);
    // The step comes back only when both are off: unticking the angle while the overfall is still
    // ticked leaves it disabled.
    if (!Checked(other)) m_useStep.EnableWindow(TRUE);
}

void CCmrOptDlg::OnOK() {
    // Fills m_showResult and stops with the dialog still open if an exchange fails, so the task is
    // never half written.
    if (!UpdateData(TRUE)) return;
    m_task->SetShowResult(m_showResult == BST_CHECKED);
    // The tick decides, not the number: a ticked step of 0 is stored as 0, an unticked one as -1.
    m_task->SetStep(Checked(m_useStep) ? m_step.GetValue() : -1.0);
    m_task->SetAngle(Checked(m_useAngle) ? cmnMathDefs::degreesToRadiands(m_angle.GetValue())
                                         : -1.0);
    m_task->SetOverfall(Checked(m_useOverfall) ? m_overfall.GetValue() : -1.0);
    EndDialog(IDOK);
}

bool СonfigDTMTask(CDTMTask& task, double scale) {
    // Declared before the dialog so that the resources are current when its template is loaded,
    // and are given up only after the dialog is destroyed.
    const DtmResources resources;
    CCmrOptDlg dialog(task, acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) {
        cmnAcadDB::PrintUserAbort();
        return false;
    }
    // OnOK has stored the step as typed, so the scaling has to follow DoModal: 5 with a scale of
    // 1000 leaves 5000 in the task.
    task.SetStep(task.GetStep() * scale);
    return true;
}

}  // namespace dtm
