/*
 * Lets the user pick what the trace decoration draws and returns the choice as a bit mask.
 * OnInitDialog starts with the boxes checked, and the click handlers keep the master box and the
 * five kinds under it in step. The boxes themselves hold the state until OnOK folds them into
 * m_flags, which ShowTraceDecoratorDlg copies out once the dialog has closed.
 */
#include "warmline/plan-commands/decoration/TraceDecoratorDlg.h"

#include <algorithm>

#include "platform/ui/controls/RadioButtons.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/WindowStyles.h"
#include "warmline/plan-commands/decoration/DecorationFlags.h"
#include "warmline/plan-commands/decoration/TraceDecoratorIds.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"

namespace wl::plan {

namespace {

struct FlagBox {
    int id;
    int bit;
};

// The leaders box has no entry: it stands for the five kinds and adds no bit of its own.
constexpr FlagBox kFlagBoxes[] = {
    {IDC_DECOR_ANGLES, decoration::kAngleNotes},
    {IDC_DECOR_ENDS, decoration::kSegmentEnds},
    {IDC_DECOR_COMPENSATORS, decoration::kCompensators},
    {IDC_DECOR_FIXED, decoration::kFixedSupports},
    {IDC_DECOR_SLSUPPORTS, decoration::kSlidingSupports},
    {IDC_DECOR_DROPS, decoration::kDrops},
};

// The leader kinds under the master box, in the order they are looked at.
constexpr int kLeaderKinds[] = {IDC_DECOR_ENDS, IDC_DECOR_COMPENSATORS, IDC_DECOR_FIXED,
                                IDC_DECOR_SLSUPPORTS, IDC_DECOR_DROPS};

}  // namespace

BEGIN_MESSAGE_MAP(CTraceDecoratorDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_DECOR_LEADERS, OnLeaders)
ON_BN_CLICKED(IDC_DECOR_ENDS, OnLeaderKind)
ON_BN_CLICKED(IDC_DECOR_COMPENSATORS, OnLeaderKind)
ON_BN_CLICKED(IDC_DECOR_FIXED, OnLeaderKind)
ON_BN_CLICKED(IDC_DECOR_SLSUPPORTS, OnLeaderKind)
ON_BN_CLICKED(IDC_DECOR_DROPS, OnLeaderKind)
END_MESSAGE_MAP()

CTraceDecoratorDlg::CTraceDecoratorDlg(CWnd* parent) : CAcUiDialog(IDD_TRACE_DECORATOR, parent) {}

void CTraceDecoratorDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_DECOR_LEADERS, m_leaders);
}

BOOL CTraceDecoratorDlg::OnInitDialog() {
    SetDialogName(L"ВЛ-Оформление трассы");
    // The base call runs the data exchange that attaches m_leaders to its control; the styling
    // below needs that window.
    CAcUiDialog::OnInitDialog();
    SetWindowText(L"Оформление трассы");
    // The master box's state is the handlers' to set: no click of its own moves it.
    m_leaders.SetButtonStyle(BS_3STATE, TRUE);
    // Walks the ids as a number range, 189 to 195, which takes in the master box at 190, so the
    // ids have to stay contiguous.
    for (int id = IDC_DECOR_ANGLES; id <= IDC_DECOR_DROPS; ++id)
        CheckDlgButton(GetSafeHwnd(), id, BST_CHECKED);
    return TRUE;
}

void CTraceDecoratorDlg::OnLeaders() {
    // Indeterminate counts as set: with one kind of the five checked, the first click clears them
    // all and the next one checks them all.
    const UINT state = m_leaders.GetCheck() == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
    m_leaders.SetCheck(static_cast<int>(state));
    for (const int id : kLeaderKinds) CheckDlgButton(GetSafeHwnd(), id, state);
}

void CTraceDecoratorDlg::OnLeaderKind() {
    const UINT first = IsDlgButtonChecked(GetSafeHwnd(), kLeaderKinds[0]);
    const bool same = std::all_of(std::begin(kLeaderKinds), std::end(kLeaderKinds), [&](int id) {
        return IsDlgButtonChecked(GetSafeHwnd(), id) == first;
    });
    m_leaders.SetCheck(same ? static_cast<int>(first) : BST_INDETERMINATE);
}

void CTraceDecoratorDlg::OnOK() {
    // Reads the controls while they still exist; with no box checked the result is 0 and the
    // dialog still ends with IDOK.
    m_flags = 0;
    for (const FlagBox& box : kFlagBoxes)
        if (IsDlgButtonChecked(GetSafeHwnd(), box.id) == BST_CHECKED) m_flags |= box.bit;
    EndDialog(IDOK);
}

bool ShowTraceDecoratorDlg(int& flags) {
    CTraceDecoratorDlg dialog;
    // On a cancel flags keeps the caller's value.
    if (ShowPlanDialog(dialog) != IDOK) return false;
    flags = dialog.GetFlags();
    return true;
}

}  // namespace wl::plan
