#include "warmline/plan-commands/numbering/CharPointNumOptDlg.h"

#include "platform/ui/controls/RadioButtons.h"
#include "platform/ui/dialogs/DataValidation.h"
#include "plinth/dialogs/DrawingView.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/numbering/CharPointNumIds.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

namespace {

constexpr int kPrefixLength = 8;
constexpr int kOrdinateLength = 64;
constexpr int kLargestStart = 100000;

// The row of each kind: prefix, first number and ordinate edits.
struct KindRow {
    CharPointKind kind;
    int prefix;
    int start;
    int ordinate;
};

constexpr KindRow kRows[] = {
    {kEndPoint, IDC_CPNUM_END_PREFIX, IDC_CPNUM_END_START, IDC_CPNUM_END_ORD},
    {kTurnPoint, IDC_CPNUM_TURN_PREFIX, IDC_CPNUM_TURN_START, IDC_CPNUM_TURN_ORD},
    {kNodePoint, IDC_CPNUM_NODE_PREFIX, IDC_CPNUM_NODE_START, IDC_CPNUM_NODE_ORD},
};

bool& MissEndPoint() { return OptionValue<bool>(L"char-point-opt", L"miss-end-point"); }

}  // namespace

BEGIN_MESSAGE_MAP(CCharPointNumOptDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_CPNUM_VIEW, OnView)
END_MESSAGE_MAP()

CCharPointNumOptDlg::CCharPointNumOptDlg(CharPointCounters& counters, CWnd* parent)
    : CAcUiDialog(IDD_CHAR_POINT_NUM_OPT, parent),
      m_counters(counters),
      m_endPoints(MissEndPoint() ? BST_UNCHECKED : BST_CHECKED),
      m_starts(counters.next) {
    for (const KindRow& row : kRows) {
        m_prefixes[row.kind] = KindPrefix(row.kind);
        m_ordinates[row.kind] = KindOrdinate(row.kind);
    }
}

void CCharPointNumOptDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_CPNUM_VIEW, m_view);
    DDX_Check(exchange, IDC_CPNUM_END_CHECK, m_endPoints);
    for (const KindRow& row : kRows) {
        DDX_Text(exchange, row.prefix, m_prefixes[row.kind]);
        DDV_MaxChars(exchange, m_prefixes[row.kind], kPrefixLength);
        DDX_Text(exchange, row.start, m_starts[row.kind]);
        DDV_MinMaxInt(exchange, m_starts[row.kind], 1, kLargestStart);
        DDX_Text(exchange, row.ordinate, m_ordinates[row.kind]);
        DDV_MaxChars(exchange, m_ordinates[row.kind], kOrdinateLength);
    }
}

BOOL CCharPointNumOptDlg::OnInitDialog() {
    SetDialogName(L"ВЛ-Нумерация ХТ");
    CAcUiDialog::OnInitDialog();
    SetWindowText(L"Нумерация характерных точек");
    m_view.AutoLoad();
    // Turns and nodes are always numbered.
    CheckDlgButton(m_hWnd, IDC_CPNUM_TURN_CHECK, BST_CHECKED);
    CheckDlgButton(m_hWnd, IDC_CPNUM_NODE_CHECK, BST_CHECKED);
    return TRUE;
}

void CCharPointNumOptDlg::OnView() { ShowDrawing(*this); }

void CCharPointNumOptDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    // Only a dialog that checked out entirely changes the options and the counters.
    MissEndPoint() = m_endPoints != BST_CHECKED;
    for (const KindRow& row : kRows) {
        KindPrefix(row.kind) = m_prefixes[row.kind];
        KindOrdinate(row.kind) = m_ordinates[row.kind];
    }
    m_counters.next = m_starts;
    // The plug-in reads its options file again when it unloads.
    SaveOptions();
    EndDialog(IDOK);
}

bool ShowCharPointNumOptDlg(CharPointCounters& counters) {
    CCharPointNumOptDlg dialog(counters);
    return ShowPlanDialog(dialog) == IDOK;
}

}  // namespace wl::plan
