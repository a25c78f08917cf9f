/*
 * Runs the dialog over a record held by reference and writes to it only after OK has passed the
 * data exchange. OnInitDialog lets the base class attach the controls, then fills the group, sets
 * up the level box and either checks the type's radio button or, for several marks, disables type
 * and level. SetMultiple and SetDifferent therefore have to be called before the dialog is run,
 * and the second has an effect only together with the first.
 */
#include "warmline/plan-traces/mark/MarkPointDlg.h"

#include "platform/ui/controls/RadioButtons.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/dialogs/DrawingView.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/mark/MarkIds.h"

namespace wl::plan {

namespace {

constexpr int kGroupLimit = 128;
// Counted in characters, sign and decimal point included: "12345.67" just fits.
constexpr int kLevelLimit = 8;
constexpr double kLowestLevel = -20000.0;
constexpr double kHighestLevel = 20000.0;
constexpr int kLevelFontHeight = 14;
constexpr int kTipWidth = 300;

}  // namespace

BEGIN_MESSAGE_MAP(CMarkPointDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_MARK_VIEW, OnView)
ON_BN_CLICKED(IDC_MARK_PROJECT, OnProject)
ON_BN_CLICKED(IDC_MARK_NATURAL, OnNatural)
END_MESSAGE_MAP()

CMarkPointDlg::CMarkPointDlg(dtm::CGroundMark& info, CWnd* parent)
    : CAcUiDialog(IDD_MARK_POINT, parent), m_info(info) {}

BOOL CMarkPointDlg::PreTranslateMessage(MSG* message) {
    // The star's tip shows only for the messages it is handed.
    if (m_tip != nullptr) m_tip->RelayEvent(message);
    return CAcUiDialog::PreTranslateMessage(message);
}

void CMarkPointDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_MARK_VIEW, m_view);
    DDX_Control(exchange, IDC_MARK_STAR, m_star);
    DDX_Control(exchange, IDC_MARK_LEVEL, m_level);
    DDX_NumEdit(exchange, IDC_MARK_LEVEL, m_level, true);
    DDX_Control(exchange, IDC_MARK_GROUP, m_groupBox);
    DDX_Text(exchange, IDC_MARK_GROUP, m_group);
}

BOOL CMarkPointDlg::OnInitDialog() {
    SetDialogName(L"ВЛ_Свойства отметки");
    CAcUiDialog::OnInitDialog();
    m_group = m_info.GetSurface();
    m_groupBox.SetLimitText(kGroupLimit);
    // The base call ran the exchange before m_group was filled, so a second one is needed to show
    // the group.
    UpdateData(FALSE);
    SetUpLevel();
    m_view.AutoLoad();
    m_star.SetWindowText(L"");
    if (m_multiple) {
        for (const int id : {IDC_MARK_PROJECT, IDC_MARK_NATURAL, IDC_MARK_LEVEL})
            GetDlgItem(id)->EnableWindow(FALSE);
        if (m_different) ShowDifferentLevels();
    } else {
        ::CheckRadioButton(
            GetSafeHwnd(), IDC_MARK_PROJECT, IDC_MARK_NATURAL,
            m_info.GetType() == dtm::CGroundMark::Project ? IDC_MARK_PROJECT : IDC_MARK_NATURAL);
    }
    return TRUE;
}

void CMarkPointDlg::SetUpLevel() {
    LOGFONTW font{};
    if (CFont* shown = m_level.GetFont(); shown != nullptr) shown->GetLogFont(&font);
    font.lfHeight = kLevelFontHeight;
    font.lfWeight = FW_NORMAL;
    // The font is a member because the box does not own it and it has to last as long as the box
    // uses it. If it cannot be made, the box keeps the font it had.
    if (m_levelFont.CreateFontIndirect(&font)) m_level.SetFont(&m_levelFont);
    m_level.SetLimitText(kLevelLimit);
    m_level.SetRange(kLowestLevel, kHighestLevel);
    m_level.SetPrecision(OptionValue<int>(L"mark-opt", L"level-prec-opt"));
    m_level.SetValue(m_info.GetMark());
    m_level.NumberOnly(true);
}

void CMarkPointDlg::ShowDifferentLevels() {
    m_tip = std::make_unique<CToolTipCtrl>();
    if (!m_tip->Create(this, TTS_ALWAYSTIP)) {
        // PreTranslateMessage takes a null pointer to mean no tip, so a tip without a window must
        // not stay here. The star remains blank as well.
        m_tip.reset();
        return;
    }
    m_tip->SetMaxTipWidth(kTipWidth);
    m_tip->AddTool(&m_star, L"Различные значения отметок");
    m_tip->Activate(TRUE);
    m_star.SetWindowText(L"*");
}

void CMarkPointDlg::OnView() { ShowDrawing(*this); }

// The call clears the buttons with ids from 171 to 172 and checks the last one named, so no other
// control's id may come between the two.
void CMarkPointDlg::OnProject() {
    ::CheckRadioButton(GetSafeHwnd(), IDC_MARK_PROJECT, IDC_MARK_NATURAL, IDC_MARK_PROJECT);
}

void CMarkPointDlg::OnNatural() {
    ::CheckRadioButton(GetSafeHwnd(), IDC_MARK_PROJECT, IDC_MARK_NATURAL, IDC_MARK_NATURAL);
}

void CMarkPointDlg::OnOK() {
    // An out-of-range level keeps the dialog open with the box's range message.
    if (!UpdateData(TRUE)) return;
    // If the level box has the focus, it loses it here and handles that before its number is read.
    GetDlgItem(IDOK)->SetFocus();
    m_info.SetType(IsDlgButtonChecked(GetSafeHwnd(), IDC_MARK_PROJECT) == BST_CHECKED
                       ? dtm::CGroundMark::Project
                       : dtm::CGroundMark::Natural);
    m_info.SetMark(m_level.GetNumValue());
    m_info.SetSurface(m_group);
    // Called directly, as MFC's own OnOK would run the data exchange again.
    EndDialog(IDOK);
}

}  // namespace wl::plan
