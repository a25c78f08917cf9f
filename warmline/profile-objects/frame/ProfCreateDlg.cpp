/*
 * Carries a profile's geometry into the dialog at opening and back only on OK, so closing it any
 * other way changes nothing. The name and the switches travel through members and the data
 * exchange, while the scales and the horizon are set on their controls and read from them. The
 * template choice alone belongs to a shared option and not to the profile.
 */
#include "warmline/profile-objects/frame/ProfCreateDlg.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/dialogs/DrawingView.h"
#include "profile/driver/ProfDriver.h"
#include "profile/info/ProfInfo.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/profile-objects/frame/ProfCreateIds.h"

namespace wl::profile {

namespace {

constexpr int kLongestName = 128;
constexpr double kLowestHorizon = -10000.0;
// A vertical scale above this means the profile has its scales already.
constexpr double kScaled = 1e-6;

const CString& ProfileOption(const wchar_t* key) {
    return OptionValue<CString>(L"profile_opt", key);
}

// Gives the option itself and not a copy, since OnOK assigns through it.
bool& TemplateChoiceOption() { return OptionValue<bool>(L"dezudi-opt", L"show-tmpl-dlg"); }

// The items of a ";" list in their order, the one equal to `selected` chosen.
void FillList(CComboBox& list, const CString& items, const CString& selected) {
    int start = 0;
    // Tokenize sets start to -1 when nothing is left, which ends the loop. It skips empty items,
    // so "500;;1000" adds two entries. When no item equals the wanted one, nothing is selected
    // here.
    for (CString item = items.Tokenize(L";", start); start >= 0;
         item = items.Tokenize(L";", start)) {
        const int index = list.AddString(item);
        if (item == selected) list.SetCurSel(index);
    }
}

// The single entry stays selected in the disabled list, so OnOK reads this scale back in the same
// way as a picked one.
void ShowOnly(CComboBox& list, double scale) {
    list.SetCurSel(list.AddString(CProfDriver::GetScaleStr(scale)));
    list.EnableWindow(FALSE);
}

double SelectedScale(const CComboBox& list) {
    const int index = list.GetCurSel();
    // With nothing chosen the result is 0.0, a value FillScales takes for a profile that has no
    // scales yet.
    if (index < 0) return 0.0;
    CString text;
    list.GetLBText(index, text);
    return CProfDriver::GetScaleDbl(text);
}

}  // namespace

BEGIN_MESSAGE_MAP(CProfCreateDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_PROF_VIEW, OnView)
END_MESSAGE_MAP()

CProfCreateDlg::CProfCreateDlg(CProfInfo& info, CWnd* parent)
    : CAcUiDialog(IDD_PROF_CREATE, parent), m_info(info) {}

void CProfCreateDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PROF_NAME, m_nameEdit);
    DDX_Text(exchange, IDC_PROF_NAME, m_name);
    DDX_Control(exchange, IDC_PROF_HOR_SCALE, m_horScales);
    DDX_Control(exchange, IDC_PROF_VERT_SCALE, m_vertScales);
    DDX_Control(exchange, IDC_PROF_VIEW, m_view);
    DDX_NumEdit(exchange, IDC_PROF_HORIZON, m_horizon, true);
    DDX_Check(exchange, IDC_PROF_SHOW_NAME, m_showName);
    DDX_Check(exchange, IDC_PROF_SHOW_RULE, m_showRule);
    DDX_Check(exchange, IDC_PROF_SHOW_SCALES, m_showScale);
    DDX_Check(exchange, IDC_PROF_SHOW_HORIZON, m_showHorizon);
    DDX_Check(exchange, IDC_PROF_SHOW_HEAD, m_showHead);
    DDX_Check(exchange, IDC_PROF_TEMPLATE_CHOICE, m_templateChoice);
}

void CProfCreateDlg::FillScales() {
    // The vertical scale decides for both lists; the horizontal one is not tested.
    if (m_info.GetVertScale() > kScaled) {
        ShowOnly(m_vertScales, m_info.GetVertScale());
        ShowOnly(m_horScales, m_info.GetHorScale());
        return;
    }
    FillList(m_vertScales, ProfileOption(L"profile-vert-scales"),
             ProfileOption(L"profile-vert-def-scale"));
    FillList(m_horScales, ProfileOption(L"profile-hor-scales"),
             ProfileOption(L"profile-hor-def-scale"));
}

BOOL CProfCreateDlg::OnInitDialog() {
    // The members have to be filled before the base call, because its exchange copies them to the
    // controls.
    m_name = m_info.GetName();
    m_showName = m_info.GetShowName();
    m_showRule = m_info.GetShowRule();
    m_showScale = m_info.GetShowScale();
    m_showHorizon = m_info.GetShowHorizon();
    m_showHead = m_info.GetShowDezudiHead();
    m_templateChoice = TemplateChoiceOption();
    // The base's exchange binds the controls and shows the name and the switches.
    CAcUiDialog::OnInitDialog();
    // The controls are bound to their windows only from here on, so limits, lists and the horizon
    // cannot be set earlier.
    m_nameEdit.SetLimitText(kLongestName);
    FillScales();
    // A profile opened with a horizon of 120 gets the range from -10000 to 120: 95 fits, 121 does
    // not.
    m_horizon.SetRange(kLowestHorizon, m_info.GetHorizon());
    m_horizon.SetValue(m_info.GetHorizon());
    m_view.AutoLoad();
    return TRUE;
}

void CProfCreateDlg::OnView() { ShowDrawing(*this); }

void CProfCreateDlg::OnOK() {
    // A failed exchange leaves the dialog open with nothing written to the geometry.
    if (!UpdateData(TRUE)) return;
    m_info.SetName(m_name);
    m_info.SetVertScale(SelectedScale(m_vertScales));
    m_info.SetHorScale(SelectedScale(m_horScales));
    m_info.SetHorizon(m_horizon.GetValue());
    m_info.SetShowName(m_showName != 0);
    m_info.SetShowRule(m_showRule != 0);
    m_info.SetShowScale(m_showScale != 0);
    m_info.SetShowHorizon(m_showHorizon != 0);
    m_info.SetShowDezudiHead(m_showHead != 0);
    TemplateChoiceOption() = m_templateChoice != 0;
    // Ends the dialog directly, as CDialog's own OnOK would run the exchange a second time.
    EndDialog(IDOK);
}

INT_PTR ShowProfCreateDlg(CProfInfo& info) {
    CProfCreateDlg dialog(info);
    return plan::ShowPlanDialog(dialog);
}

}  // namespace wl::profile
