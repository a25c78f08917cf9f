/*
 * Runs the dialog that edits a characteristic point's record through a reference to it. The
 * controls are filled from the record when the dialog opens, the pick buttons may replace their
 * text, and the record itself is written only by an accepted OK. Cancelling therefore leaves the
 * record as it was.
 */
#include "warmline/plan-traces/charpoint/CharPntDlg.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/dialogs/DrawingView.h"
#include "plinth/interact/ValuePrompts.h"
#include "warmline/plan-traces/charpoint/CharPntIds.h"
#include "warmline/plan-traces/charpoint/CharPoint.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kCaption = L"Свойства характерной точки";
constexpr const wchar_t* kRememberedBlock = L"CPntBlockName";
constexpr int kLongestText = 128;

}  // namespace

BEGIN_MESSAGE_MAP(CCharPntDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_CPNT_NAME_PICK, OnPickName)
ON_BN_CLICKED(IDC_CPNT_ORDINATE_PICK, OnPickOrdinate)
ON_BN_CLICKED(IDC_CPNT_VIEW, OnView)
END_MESSAGE_MAP()

CCharPntDlg::CCharPntDlg(CharPointInfo& info, CWnd* parent)
    : CAcUiDialog(IDD_CHAR_POINT_PROP, parent), m_info(info) {
    SetDialogName(L"WL_CpntPropDlg");
}

// Binds the controls only; the texts are moved by hand in OnInitDialog and OnOK.
void CCharPntDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_CPNT_NAME, m_name);
    DDX_Control(exchange, IDC_CPNT_ORDINATE, m_ordinate);
    DDX_Control(exchange, IDC_CPNT_NAME_PICK, m_namePick);
    DDX_Control(exchange, IDC_CPNT_ORDINATE_PICK, m_ordinatePick);
    DDX_Control(exchange, IDC_CPNT_VIEW, m_view);
    DDX_Control(exchange, IDC_CPNT_BLOCKS, m_blocks);
}

BOOL CCharPntDlg::OnInitDialog() {
    // The base call comes first because it runs the data exchange that attaches the members to
    // their windows, which the calls below need.
    CAcUiDialog::OnInitDialog();
    m_namePick.AutoLoad();
    m_ordinatePick.AutoLoad();
    m_view.AutoLoad();
    m_name.SetLimitText(kLongestText);
    m_ordinate.SetLimitText(kLongestText);
    m_name.SetWindowText(m_info.GetName());
    m_ordinate.SetWindowText(m_info.GetOrdinateText());
    m_blocks.Init();
    // The template path comes from the options and not from the record, so a temporary point is
    // enough to ask for it.
    m_blocks.FillList(CCharPoint(m_info).GetTemplatePath());
    CString block = m_info.GetBlockName();
    // The remembered block is only a fallback: a block already in the record wins.
    if (block.IsEmpty()) GetDialogData(kRememberedBlock, block);
    m_blocks.SelectItem(block);
    return TRUE;
}

// The editor command is completed before the result is looked at, so the dialog comes back after a
// cancelled pick too, with the edit's text unchanged.
void CCharPntDlg::PickText(CEdit& edit) {
    BeginEditorCommand();
    CString text;
    const bool picked = cmnAcadDB::GetTextWithTextObject(L"\nУкажите ТЕКСТ/МТЕКСТ: ", text, false);
    CompleteEditorCommand();
    if (picked) edit.SetWindowText(text);
}

void CCharPntDlg::OnPickName() { PickText(m_name); }

void CCharPntDlg::OnPickOrdinate() { PickText(m_ordinate); }

void CCharPntDlg::OnView() { ShowDrawing(*this); }

void CCharPntDlg::Warn(const wchar_t* text, CWnd& focus) {
    MessageBox(text, kCaption, MB_OK | MB_ICONWARNING);
    focus.SetFocus();
}

void CCharPntDlg::OnOK() {
    CString name;
    m_name.GetWindowText(name);
    // A marking typed as "  T1 " is stored as "T1", and one of blanks alone counts as empty.
    name.Trim();
    if (name.IsEmpty()) return Warn(L"Введите маркировку характерной точки!", m_name);
    // Both checks stand before the first setter, so a refused OK changes nothing in the record and
    // leaves the dialog open.
    const CString* block = m_blocks.GetSelection();
    if (block == nullptr) return Warn(L"Выберите блок характерной точки!", m_blocks);
    // The ordinate keeps its blanks: the profile shows it as typed.
    CString ordinate;
    m_ordinate.GetWindowText(ordinate);
    m_info.SetName(name);
    m_info.SetOrdinateText(ordinate);
    m_info.SetBlockName(*block);
    // Remembered only once the choice is accepted; it is offered for the next record that has no
    // block.
    SetDialogData(kRememberedBlock, *block);
    CAcUiDialog::OnOK();
}

bool ShowCharPntDlg(CharPointInfo& info) {
    CCharPntDlg dialog(info);
    return ShowPlanDialog(dialog) == IDOK;
}

}  // namespace wl::plan
