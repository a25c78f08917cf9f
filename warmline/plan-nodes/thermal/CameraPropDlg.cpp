/*
 * Shows a unit's record in a dialog and writes the controls back to it on OK. The type, form and
 * construction are followed in members as the user clicks, since type and form decide which
 * controls are enabled; the other values are read from their controls on OK. A size the record
 * does not hold yet is filled from the one last remembered, or else from the least allowed.
 */
#include "warmline/plan-nodes/thermal/CameraPropDlg.h"

#include <array>

#include "common/text/NumberText.h"
#include "platform/ui/controls/RadioButtons.h"
#include "plinth/dialogs/DrawingView.h"
#include "warmline/plan-nodes/thermal/ThermalUnitIds.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kCaption = L"Свойства теплового узла";
// Limits in millimetres. They set the ranges of the boxes, the check on OK and the test of whether
// a size in the record counts as set.
constexpr int kLeastDiameter = 500;
constexpr int kLeastSide = 1000;
constexpr int kLargest = 10000;
constexpr const wchar_t* kDiameterKey = L"TUDefDiam";
constexpr const wchar_t* kWidthKey = L"TUDefWidth";
constexpr const wchar_t* kLengthKey = L"TUDefLength";

constexpr std::array<const wchar_t*, 6> kManholes = {L"ЛМ", L"Л", L"С", L"Т", L"ТМ", L"СТ"};
// In the order of the placement values.
const std::array<const wchar_t*, 3> kPlacements = {CameraInfo::m_PlOnRoad, CameraInfo::m_PlOffRoad,
                                                   CameraInfo::m_PlNoBuild};
// In the order of the construction values: the index is compared with the record's value to check
// a button, and OnConstruction gets the value back from the button's id. The ids must therefore be
// consecutive.
constexpr std::array<int, 3> kConstructions = {IDC_CAMERA_COLLECT, IDC_CAMERA_CONCRETE,
                                               IDC_CAMERA_BRICK};

// GetLBText needs a valid index, so a list without a selection gives an empty text, which OnOK
// uses to notice that no type was chosen.
CString SelectedText(const CComboBox& list) {
    CString text;
    if (list.GetCurSel() >= 0) list.GetLBText(list.GetCurSel(), text);
    return text;
}

// Selects the item of that exact text; none when the list lacks it.
bool SelectExact(CComboBox& list, const wchar_t* text) {
    // A failed search gives -1, and SetCurSel(-1) clears the selection and returns -1, so the
    // result is false.
    return list.SetCurSel(list.FindStringExact(-1, text)) >= 0;
}

}  // namespace

// The range entries route each id between their two ends, so no other button's id may fall inside
// them.
BEGIN_MESSAGE_MAP(CCameraPropDlg, CAcUiDialog)
ON_CONTROL(CBN_SELCHANGE, IDC_CAMERA_TYPE, OnTypeChange)
ON_CONTROL_RANGE(BN_CLICKED, IDC_CAMERA_COLLECT, IDC_CAMERA_BRICK, OnConstruction)
ON_CONTROL_RANGE(BN_CLICKED, IDC_CAMERA_ROUND, IDC_CAMERA_RECT, OnForm)
ON_BN_CLICKED(IDC_CAMERA_VIEW, OnView)
END_MESSAGE_MAP()

CCameraPropDlg::CCameraPropDlg(CameraInfo& info, CWnd* parent)
    : CAcUiDialog(IDD_CAMERA_PROP, parent),
      m_info(info),
      m_type(info.GetType()),
      m_form(info.GetForma()),
      m_construct(info.GetConstruct()) {
    // The dialog's saved data is kept under this name, so changing it loses the remembered sizes.
    SetDialogName(L"WL_CameraPropDlg");
}

void CCameraPropDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_CAMERA_NAME, m_name);
    DDX_Control(exchange, IDC_CAMERA_TYPE, m_typeList);
    DDX_Control(exchange, IDC_CAMERA_STATE, m_stateList);
    DDX_Control(exchange, IDC_CAMERA_MANHOLE, m_manholeList);
    DDX_Control(exchange, IDC_CAMERA_PLACEMENT, m_placementList);
    // Every box is checked, the disabled one too.
    DDX_NumEdit(exchange, IDC_CAMERA_DIAMETER, m_diameter, true);
    DDX_NumEdit(exchange, IDC_CAMERA_WIDTH, m_width, true);
    DDX_NumEdit(exchange, IDC_CAMERA_LENGTH, m_length, true);
}

BOOL CCameraPropDlg::OnInitDialog() {
    // The base call runs the first data exchange, which binds the control members to their
    // windows; they cannot be used before it.
    CAcUiDialog::OnInitDialog();
    // A pavilion has no round form.
    if (m_type == CameraType::kPavilion) m_form = CameraType::kRect;
    m_name.SetLimitText(128);
    m_name.SetWindowText(m_info.GetName());

    m_typeList.AddString(CameraInfo::m_CavityStr);
    m_typeList.AddString(CameraInfo::m_PavilionStr);
    // A type text that is not in the list leaves nothing selected. The user is told at once, and
    // OnOK refuses until a type is picked.
    if (!SelectExact(m_typeList, m_info.GetTypeStr())) {
        MessageBox(L"Выберите тип конструкции!", L"Конструкция теплового узла",
                   MB_OK | MB_ICONWARNING);
        m_typeList.SetFocus();
    }
    m_stateList.AddString(L"Проектируемый");
    m_stateList.AddString(L"Существующий");
    // Index 0 is projected and 1 existing, and OnOK reads them back the same way. A state other
    // than projected shows as existing.
    m_stateList.SetCurSel(m_info.GetState() == CameraType::kProjected ? 0 : 1);

    const BOOL chamber = m_type != CameraType::kPavilion;
    GetDlgItem(IDC_CAMERA_ROUND)->EnableWindow(chamber);
    m_manholeList.EnableWindow(chamber);
    for (std::size_t index = 0; index < kConstructions.size(); ++index)
        CheckDlgButton(m_hWnd, kConstructions[index],
                       static_cast<int>(index) == m_construct ? BST_CHECKED : BST_UNCHECKED);
    ShowForm();

    for (kest::controls::CNumberEdit* box : {&m_diameter, &m_width, &m_length}) {
        box->NumberOnly(true);
        box->SetPrecision(0);
    }
    m_diameter.SetRange(kLeastDiameter, kLargest);
    m_width.SetRange(kLeastSide, kLargest);
    m_length.SetRange(kLeastSide, kLargest);
    // The record holds a radius and the box shows a diameter, so it is doubled here and halved
    // again in OnOK: 750 shows as 1500.
    ShowRemembered(m_diameter, 2.0 * m_info.GetRadius(), kDiameterKey, kLeastDiameter);
    ShowRemembered(m_width, m_info.GetWidth(), kWidthKey, kLeastSide);
    ShowRemembered(m_length, m_info.GetLength(), kLengthKey, kLeastSide);

    for (const wchar_t* mark : kManholes) m_manholeList.AddString(mark);
    const CString manhole = m_info.GetManHole();
    // A mark in the record wins. Without one, a chamber gets a preset mark and a pavilion is left
    // with no selection.
    if (!manhole.IsEmpty())
        SelectExact(m_manholeList, manhole);
    else if (m_info.GetType() == CameraType::kCavity)
        SelectExact(m_manholeList, L"С");

    for (const wchar_t* placement : kPlacements) m_placementList.AddString(placement);
    // The placement value serves as the list index, which is why the order of kPlacements matters.
    m_placementList.SetCurSel(m_info.GetPlacement());
    return TRUE;
}

void CCameraPropDlg::OnTypeChange() {
    // A text other than the chamber's is taken as a pavilion and forces the rectangular form.
    // Going back to a chamber enables the round button again but keeps that form until the user
    // clicks.
    if (SelectedText(m_typeList) == CameraInfo::m_CavityStr) {
        m_type = CameraType::kCavity;
        GetDlgItem(IDC_CAMERA_ROUND)->EnableWindow(TRUE);
        m_manholeList.EnableWindow(TRUE);
    } else {
        m_type = CameraType::kPavilion;
        m_form = CameraType::kRect;
        GetDlgItem(IDC_CAMERA_ROUND)->EnableWindow(FALSE);
        m_manholeList.EnableWindow(FALSE);
    }
    ShowForm();
}

void CCameraPropDlg::OnView() { ShowDrawing(*this); }

void CCameraPropDlg::OnConstruction(UINT id) {
    m_construct = static_cast<CameraType::Constr>(id - IDC_CAMERA_COLLECT);
}

void CCameraPropDlg::OnForm(UINT id) {
    m_form = id == IDC_CAMERA_ROUND ? CameraType::kRound : CameraType::kRect;
    ShowSizes();
}

void CCameraPropDlg::ShowForm() {
    // A chamber whose form is neither of the two leaves both buttons clear; ShowSizes and OnOK
    // then treat it as not round and use width and length.
    const bool rectangular = m_form == CameraType::kRect || m_type == CameraType::kPavilion;
    CheckDlgButton(m_hWnd, IDC_CAMERA_ROUND,
                   m_form == CameraType::kRound ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(m_hWnd, IDC_CAMERA_RECT, rectangular ? BST_CHECKED : BST_UNCHECKED);
    ShowSizes();
}

void CCameraPropDlg::ShowSizes() {
    const BOOL round = m_form == CameraType::kRound;
    m_diameter.EnableWindow(round);
    m_width.EnableWindow(!round);
    m_length.EnableWindow(!round);
}

void CCameraPropDlg::ShowRemembered(kest::controls::CNumberEdit& box, double value,
                                    const wchar_t* key, int least) {
    // A value below the least counts as not set: a diameter of 0 gives the remembered one, or 500
    // if there is none. The fraction is cut before the comparison, so 499.9 is too small as well.
    if (static_cast<int>(value) >= least) {
        box.SetValue(value);
        return;
    }
    CString remembered;
    box.SetValue(GetDialogData(key, remembered) ? cmnCommonFuncs::string2double(remembered)
                                                : least);
}

bool CCameraPropDlg::InRange(kest::controls::CNumberEdit& box, int least) {
    const double value = box.GetNumValue();
    // Both ends are allowed: a side of 1000 or 10000 passes, 999 does not. On refusal the user
    // sees the limits and the focus goes to the box.
    if (value >= least && value <= kLargest) return true;
    CString message;
    message.Format(L"Введите значение от %d до %d", least, kLargest);
    MessageBox(message, kCaption, MB_OK | MB_ICONWARNING);
    box.SetFocus();
    return false;
}

void CCameraPropDlg::Remember(const wchar_t* key, double value) {
    CString text;
    // Kept as text without the fraction, so 1500.7 is remembered as 1500.
    text.Format(L"%d", static_cast<int>(value));
    SetDialogData(key, text);
}

// Returns void so that OnOK can warn and leave in a single return statement.
void CCameraPropDlg::Warn(const wchar_t* text, CWnd& focus) {
    MessageBox(text, kCaption, MB_OK | MB_ICONWARNING);
    focus.SetFocus();
}

// The record takes each value as it passes, so a later refusal leaves the earlier ones in
// the caller's copy.
void CCameraPropDlg::OnOK() {
    CString name;
    m_name.GetWindowText(name);
    // Trimmed before the test, so a marking made of spaces counts as empty.
    name.Trim();
    if (name.IsEmpty()) return Warn(L"Введите маркировку теплового узла!", m_name);
    m_info.SetName(name);

    const CString type = SelectedText(m_typeList);
    if (type.IsEmpty()) return Warn(L"Выберите тип теплового узла!", m_typeList);
    m_info.SetType(type == CameraInfo::m_CavityStr     ? CameraType::kCavity
                   : type == CameraInfo::m_PavilionStr ? CameraType::kPavilion
                                                       : static_cast<CameraType::Type>(0));

    // Anything but the first item, an empty selection included, is stored as existing.
    m_info.SetState(m_stateList.GetCurSel() == 0 ? CameraType::kProjected : CameraType::kExisting);
    m_info.SetConstruct(m_construct);
    m_info.SetForma(m_form);
    const CString placement = SelectedText(m_placementList);
    // A text that matches none of the three leaves the record's placement as it was.
    for (std::size_t index = 0; index < kPlacements.size(); ++index)
        if (placement == kPlacements[index])
            m_info.SetPlacement(static_cast<CameraType::Placement>(index));
    // A pavilion has no manhole: its disabled list may still show a chamber's mark.
    m_info.SetManHole(m_type == CameraType::kPavilion ? CString() : SelectedText(m_manholeList));

    if (m_form != CameraType::kRound) {
        // Both sides are checked before either is stored, so a bad length does not leave a new
        // width behind. The diameter is not checked here, and the record's radius stays.
        if (!InRange(m_width, kLeastSide) || !InRange(m_length, kLeastSide)) return;
        m_info.SetWidth(m_width.GetNumValue());
        m_info.SetLength(m_length.GetNumValue());
        Remember(kWidthKey, m_width.GetNumValue());
        Remember(kLengthKey, m_length.GetNumValue());
    } else {
        // Remembered even when it is then refused.
        Remember(kDiameterKey, m_diameter.GetNumValue());
        if (!InRange(m_diameter, kLeastDiameter)) return;
        m_info.SetRadius(m_diameter.GetNumValue() / 2.0);
    }
    // Reached only when every check has passed. The earlier returns skip it, which keeps the
    // dialog open for another try.
    CAcUiDialog::OnOK();
}

// The dialog works on the caller's record itself, and a cancel after a refused OK does not undo
// what was already written. Pass a copy, as EditObject does, and use it only on true.
bool ShowCameraPropDlg(CameraInfo& info) {
    CCameraPropDlg dialog(info);
    return ShowPlanDialog(dialog) == IDOK;
}

}  // namespace wl::plan
