#include "warmline/plan-traces/intersect/PlnIntersectDlg.h"

#include <array>
#include <cwchar>

#include "common/text/NumberText.h"
#include "platform/ui/controls/RadioButtons.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/dialogs/DrawingView.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/holders/IntersectOptXML.h"
#include "warmline/plan-traces/intersect/PlnIntersectDlgIds.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kCaption = L"Свойства пересечения";
constexpr int kNameLimit = 128;
constexpr int kNameFontHeight = 14;
// "Красный" sorts before "Черный": index 0 is the design line.
constexpr const wchar_t* kRedLine = L"Красный";
constexpr const wchar_t* kBlackLine = L"Черный";
constexpr double kNoCase = 1e-6;

// The three ways the level is given, in the order of the position kinds.
struct Position {
    UINT radio;
    const wchar_t* remembered;
};
constexpr std::array<Position, 3> kPositions{{
    {IDC_ISECT_DEPTH_RADIO, L"IDepth"},
    {IDC_ISECT_HEIGHT_RADIO, L"IHeight"},
    {IDC_ISECT_MARK_RADIO, L"ISeaLevel"},
}};
constexpr int kMarkPosition = 2;

struct BoxSetting {
    int precision;
    double min;
    double max;
};
constexpr BoxSetting kLevelBox{2, 0.0, 1000.0};
constexpr BoxSetting kMarkBox{2, -10000000.0, 10000000.0};
constexpr BoxSetting kDistanceBox{2, 0.0, 10000.0};
constexpr BoxSetting kDiameterBox{0, 0.0, 10000.0};

void SetUp(kest::controls::CNumberEdit& box, const BoxSetting& setting) {
    box.NumberOnly(true);
    box.SetPrecision(setting.precision);
    box.SetRange(setting.min, setting.max);
}

CString Text(double value, int decimals) {
    return cmnCommonFuncs::double2string(value, decimals, 0.0, true, false);
}

CString Number(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

// The cables may cross without a diameter of their own.
bool NeedsDiameter(const CString& type) {
    return type != L"Кабели силовые" && type != L"Кабели связи";
}

}  // namespace

BEGIN_MESSAGE_MAP(CPlnIntersectDlg, CAcUiDialog)
ON_CONTROL(CBN_SELCHANGE, IDC_ISECT_TYPE, OnTypeChanged)
ON_BN_CLICKED(IDC_ISECT_DEPTH_RADIO, OnDepth)
ON_BN_CLICKED(IDC_ISECT_HEIGHT_RADIO, OnHeight)
ON_BN_CLICKED(IDC_ISECT_MARK_RADIO, OnMark)
ON_BN_CLICKED(IDC_ISECT_VIEW, OnView)
END_MESSAGE_MAP()

CPlnIntersectDlg::CPlnIntersectDlg(IntersectInfo& info, bool distanceReadOnly, CWnd* parent)
    : CAcUiDialog(IDD_PLN_INTERSECT, parent), m_info(info), m_distanceReadOnly(distanceReadOnly) {}

void CPlnIntersectDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_ISECT_NAME, m_name);
    DDX_Control(exchange, IDC_ISECT_TYPE, m_type);
    DDX_Control(exchange, IDC_ISECT_PROFILE, m_profile);
    DDX_Control(exchange, IDC_ISECT_DISTANCE, m_distance);
    DDX_Control(exchange, IDC_ISECT_DEPTH, m_depth);
    DDX_Control(exchange, IDC_ISECT_HEIGHT, m_height);
    DDX_Control(exchange, IDC_ISECT_MARK, m_mark);
    DDX_Control(exchange, IDC_ISECT_DIAMETER, m_diameter);
    DDX_Control(exchange, IDC_ISECT_CASE_DIAMETER, m_caseDiameter);
    DDX_Control(exchange, IDC_ISECT_VIEW, m_view);
}

BOOL CPlnIntersectDlg::OnInitDialog() {
    SetDialogName(L"ВЛ-Свойства пересечения");
    if (!CAcUiDialog::OnInitDialog()) return FALSE;
    m_view.AutoLoad();
    SetUpBoxes();
    LoadTypes();
    m_profile.AddString(kRedLine);
    m_profile.AddString(kBlackLine);
    m_profile.SetCurSel(0);
    const bool isNew = CString(m_info.GetIntersectType()).IsEmpty();
    return isNew ? InitFromDialogData() : InitFromRecord();
}

void CPlnIntersectDlg::SetUpBoxes() {
    LOGFONTW font{};
    if (CFont* shown = m_name.GetFont(); shown != nullptr) shown->GetLogFont(&font);
    font.lfHeight = kNameFontHeight;
    font.lfWeight = FW_NORMAL;
    if (m_nameFont.CreateFontIndirect(&font)) m_name.SetFont(&m_nameFont);
    m_name.SetLimitText(kNameLimit);
    SetUp(m_depth, kLevelBox);
    SetUp(m_height, kLevelBox);
    SetUp(m_mark, kMarkBox);
    SetUp(m_distance, kDistanceBox);
    SetUp(m_diameter, kDiameterBox);
    SetUp(m_caseDiameter, kDiameterBox);
    for (kest::controls::CNumberEdit* box :
         {&m_depth, &m_height, &m_mark, &m_distance, &m_diameter, &m_caseDiameter})
        box->SetValue(0.0);
    m_distance.SetReadOnly(m_distanceReadOnly ? TRUE : FALSE);
}

void CPlnIntersectDlg::LoadTypes() {
    const CIntersectOptXML* rules = IntersectRules();
    m_rules = rules != nullptr ? rules->GetGroupRules(m_info.GetTraceIsInCanal())
                               : std::map<CString, double>{};
    for (const auto& [name, distance] : m_rules) m_type.AddString(name);
}

bool CPlnIntersectDlg::Remembered(const wchar_t* name, CString& value) {
    return GetDialogData(name, value) != FALSE;
}

double CPlnIntersectDlg::RememberedNumber(const wchar_t* name) {
    CString text;
    if (!Remembered(name, text)) return 0.0;
    return std::wcstod(cmnCommonFuncs::CorrectDataStr(text).GetString(), nullptr);
}

bool CPlnIntersectDlg::InitFromDialogData() {
    CString text;
    if (Remembered(L"IName", text)) m_name.SetWindowText(text);
    const int type = Remembered(L"IType", text) ? std::wcstol(text.GetString(), nullptr, 10) : -1;
    if (m_type.GetCount() == 0) {
        const CString path = OptionValue<CString>(L"intersect-opt", L"intersect-rules-path");
        MessageBox(CString(L"Не удалось загрузить файл настройки пересечений по пути ") + path,
                   kCaption, MB_OK | MB_ICONERROR);
        EndDialog(IDCANCEL);
        return false;
    }
    m_type.SetCurSel(type);
    int position = 0;
    if (Remembered(L"IPositionType", text)) {
        for (int candidate = 0; candidate < static_cast<int>(kPositions.size()); ++candidate)
            if (text == kPositions[candidate].remembered) position = candidate;
        PositionBox(position).SetValue(RememberedNumber(L"IValue"));
    }
    CheckPosition(position);
    m_profile.SetCurSel(
        Remembered(L"IProfileType", text) ? std::wcstol(text.GetString(), nullptr, 10) : 0);
    OnTypeChanged();
    m_diameter.SetValue(RememberedNumber(L"IDiam"));
    m_caseDiameter.SetValue(RememberedNumber(L"ICaseDiam"));
    m_distance.SetValue(RememberedNumber(L"IDistInLight"));
    if (m_distanceReadOnly) OnTypeChanged();
    return true;
}

bool CPlnIntersectDlg::InitFromRecord() {
    m_name.SetWindowText(m_info.GetName());
    const CString type = m_info.GetIntersectType();
    int index = m_type.FindStringExact(-1, type);
    // A kind the rules do not know keeps its name and its own distance.
    if (index == CB_ERR) index = m_type.AddString(type);
    if (index < 0) return false;
    m_type.SetCurSel(index);
    OnTypeChanged();
    m_profile.SetCurSel(m_info.GetProfileType() != ProfInfoType::kExistingSurface ? 0 : 1);
    const int position = m_info.GetDepthHeightMark();
    CheckPosition(position);
    PositionBox(position).SetValue(position == kMarkPosition ? m_info.GetSeaLevelMark()
                                                             : m_info.GetDepth());
    m_diameter.SetValue(m_info.GetDiameter());
    if (m_info.GetDiameterCase() > kNoCase) m_caseDiameter.SetValue(m_info.GetDiameterCase());
    m_distance.SetValue(m_info.GetMinDistanceInLight());
    return true;
}

kest::controls::CNumberEdit& CPlnIntersectDlg::PositionBox(int position) {
    switch (position) {
        case 1:
            return m_height;
        case kMarkPosition:
            return m_mark;
        default:
            return m_depth;
    }
}

void CPlnIntersectDlg::CheckPosition(int position) {
    for (int candidate = 0; candidate < static_cast<int>(kPositions.size()); ++candidate)
        CheckDlgButton(m_hWnd, static_cast<int>(kPositions[candidate].radio),
                       candidate == position ? BST_CHECKED : BST_UNCHECKED);
    ShowPosition(position);
}

int CPlnIntersectDlg::CheckedPosition() const {
    for (int candidate = 0; candidate < static_cast<int>(kPositions.size()); ++candidate)
        if (IsDlgButtonChecked(m_hWnd, static_cast<int>(kPositions[candidate].radio)) ==
            BST_CHECKED)
            return candidate;
    return 0;
}

void CPlnIntersectDlg::ShowPosition(int position) {
    for (int candidate = 0; candidate < static_cast<int>(kPositions.size()); ++candidate)
        PositionBox(candidate).EnableWindow(candidate == position ? TRUE : FALSE);
    // A mark is absolute: no ground line to measure from.
    const BOOL groundLine = position != kMarkPosition ? TRUE : FALSE;
    GetDlgItem(IDC_ISECT_PROFILE_LABEL)->EnableWindow(groundLine);
    m_profile.EnableWindow(groundLine);
}

void CPlnIntersectDlg::OnTypeChanged() {
    const int selected = m_type.GetCurSel();
    if (selected == CB_ERR) return;
    CString type;
    m_type.GetLBText(selected, type);
    if (const auto rule = m_rules.find(type); rule != m_rules.end())
        m_distance.SetValue(rule->second);
}

void CPlnIntersectDlg::OnDepth() { ShowPosition(0); }
void CPlnIntersectDlg::OnHeight() { ShowPosition(1); }
void CPlnIntersectDlg::OnMark() { ShowPosition(kMarkPosition); }
void CPlnIntersectDlg::OnView() { ShowDrawing(*this); }

void CPlnIntersectDlg::OnOK() {
    WriteRecord();
    if (CheckData()) CAcUiDialog::OnOK();
}

// The record and the remembered values take what the boxes hold before it is checked.
void CPlnIntersectDlg::WriteRecord() {
    CString text;
    m_name.GetWindowText(text);
    m_info.SetName(text);
    SetDialogData(L"IName", text);
    if (const int type = m_type.GetCurSel(); type != CB_ERR) {
        m_type.GetLBText(type, text);
        m_info.SetIntersectType(text);
        SetDialogData(L"IType", Number(type));
    }
    const int position = CheckedPosition();
    const double value = PositionBox(position).GetNumValue();
    m_info.SetDepthHeightMark(static_cast<ProfInfoType::Location>(position));
    if (position == kMarkPosition)
        m_info.SetSeaLevelMark(value);
    else
        m_info.SetDepth(value);
    SetDialogData(L"IPositionType", kPositions[position].remembered);
    SetDialogData(L"IValue", Text(value, 2));
    const int profile = m_profile.GetCurSel();
    m_info.SetProfileType(profile == 0 ? ProfInfoType::kDesignSurface
                                       : ProfInfoType::kExistingSurface);
    SetDialogData(L"IProfileType", Number(profile));
    m_info.SetDiameter(m_diameter.GetNumValue());
    SetDialogData(L"IDiam", Text(m_info.GetDiameter(), 0));
    m_info.SetDiameterCase(m_caseDiameter.GetNumValue());
    SetDialogData(L"ICaseDiam", Text(m_info.GetDiameterCase(), 0));
    m_info.SetMinDistanceInLight(m_distance.GetNumValue());
    SetDialogData(L"IDistInLight", Text(m_info.GetMinDistanceInLight(), 2));
}

bool CPlnIntersectDlg::Refuse(const wchar_t* message, CWnd& control) {
    MessageBox(message, kCaption, MB_OK | MB_ICONWARNING);
    control.SetFocus();
    return false;
}

bool CPlnIntersectDlg::CheckData() {
    CString name = m_info.GetName();
    name.Trim();
    if (name.IsEmpty()) return Refuse(L"Введите наименование пересечения!", m_name);
    m_info.SetName(name);
    if (NeedsDiameter(m_info.GetIntersectType()) && m_info.GetDiameter() == 0.0)
        return Refuse(L"Задайте диаметр!", m_diameter);
    if (m_info.GetDiameterCase() > kNoCase && m_info.GetDiameter() > m_info.GetDiameterCase())
        return Refuse(L"Диаметр пересечения не должен превышать диаметр футляра!", m_diameter);
    for (kest::controls::CNumberEdit* box :
         {&m_distance, &m_depth, &m_height, &m_diameter, &m_caseDiameter}) {
        if (!box->IsWindowEnabled()) continue;
        box->Verbose(1);
        if (box->IsValid(0) != 0) {
            box->SetFocus();
            return false;
        }
    }
    return true;
}

}  // namespace wl::plan
