/*
 * Runs the part of the connection dialog that consumers and sources share: filling the controls,
 * choosing an object in the scheme, switching the way the level is given, and storing the result
 * on OK. The record itself holds the state between events: handlers write to it first, and
 * ShowLocation then redraws the level controls from it. What depends on the kind goes through the
 * virtual ShowChosen, TakeChosen, TakeNamed and ForSource. Control ids come from the table given
 * to the constructor, so the code names no template of its own.
 */
#include "warmline/plan-nodes/connection/ConnectionDlg.h"

#include "model/base/BaseModel.h"
#include "platform/basemodelui/ModelDlg.h"
#include "platform/ui/controls/RadioButtons.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/dialogs/DrawingView.h"
#include "warmline/session/SessionHost.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kRedLine = L"Красный";
constexpr const wchar_t* kBlackLine = L"Черный";
// Upper bound of four boxes: height, depth and the two construction sizes, all starting at 0. The
// mark has its own range, which also goes below zero.
constexpr double kMaxLevel = 100.0;
constexpr double kMinMark = -19999.0;
constexpr double kMaxMark = 20000.0;

void SetUp(kest::controls::CNumberEdit& box, double min, double max) {
    box.SetRange(min, max);
    box.SetPrecision(2);
}

}  // namespace

// The id table is kept by reference, as are the record and the model, so all three must outlive
// the dialog.
CConnectionDlg::CConnectionDlg(const ConnectionDialogIds& ids, AbonentInfo& info,
                               BaseModel::CBaseModel& model, CWnd* parent)
    : CAcUiDialog(ids.dialog, parent), m_info(info), m_model(model), m_ids(ids) {}

void CConnectionDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, m_ids.profile, m_profile);
    DDX_Control(exchange, m_ids.model, m_modelButton);
    DDX_Control(exchange, m_ids.view, m_view);
    DDX_NumEdit(exchange, m_ids.height, m_height, true);
    DDX_NumEdit(exchange, m_ids.depth, m_depth, true);
    DDX_NumEdit(exchange, m_ids.mark, m_mark, true);
    DDX_NumEdit(exchange, m_ids.constructHeight, m_constructHeight, true);
    DDX_NumEdit(exchange, m_ids.constructDepth, m_constructDepth, true);
}

BOOL CConnectionDlg::OnInitDialog() {
    // The base call runs the data exchange that attaches the control members to their windows; the
    // boxes, buttons and list below can't be used before it.
    if (!CAcUiDialog::OnInitDialog()) return FALSE;
    m_modelButton.AutoLoad();
    m_view.AutoLoad();
    SetUp(m_constructHeight, 0.0, kMaxLevel);
    SetUp(m_constructDepth, 0.0, kMaxLevel);
    SetUp(m_height, 0.0, kMaxLevel);
    SetUp(m_depth, 0.0, kMaxLevel);
    SetUp(m_mark, kMinMark, kMaxMark);
    // The order of the two strings is a contract: index 0 is the design surface and 1 the existing
    // one, both in ShowLocation and in OnProfileChanged.
    m_profile.AddString(kRedLine);
    m_profile.AddString(kBlackLine);
    m_profile.SetCurSel(0);
    ShowChosen(m_info.GetConnectionObjectId());
    ShowLocation();
    m_constructHeight.SetValue(m_info.GetConstructHeight());
    m_constructDepth.SetValue(m_info.GetConstructDepth());
    return TRUE;
}

// The ids are known at run time, through m_ids, so the clicks are compared here rather than listed
// in a message map. A handled notification returns TRUE through the comma operator; the rest, OK
// and Cancel among them, goes on to the base class.
BOOL CConnectionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        if (id == m_ids.heightRadio) return SwitchLocation(ProfInfoType::kHeight), TRUE;
        if (id == m_ids.depthRadio) return SwitchLocation(ProfInfoType::kDepth), TRUE;
        if (id == m_ids.markRadio) return SwitchLocation(ProfInfoType::kSeaLevelMark), TRUE;
        if (id == m_ids.model) return ChooseInScheme(), TRUE;
        if (id == m_ids.view) return ShowDrawing(*this), TRUE;
    }
    if (code == CBN_SELCHANGE && id == m_ids.profile) return OnProfileChanged(), TRUE;
    return CAcUiDialog::OnCommand(wParam, lParam);
}

void CConnectionDlg::SetName(const CString& name) { GetDlgItem(m_ids.name)->SetWindowText(name); }

CString CConnectionDlg::Name() const {
    CString name;
    GetDlgItem(m_ids.name)->GetWindowText(name);
    return name;
}

// A scheme confirmed without a pick keeps the chosen object: the record would lose its tie.
void CConnectionDlg::ChooseInScheme() {
    ISessionHost* host = GetSessionHost();
    CString title;
    if (host == nullptr || !host->GetCurrProjectTitle(title)) return;
    BaseModel::BaseModelConfig* config = host->GetBaseModelConfig();
    if (config == nullptr) return;
    // Stays -1 when the scheme gives no object, which the test below treats like a cancelled
    // scheme.
    LONG chosen = -1;
    const bool source = ForSource();
    // One of the two output pointers is null, and that tells the scheme whether a consumer or a
    // source is wanted.
    if (BaseModel::ShowModelDlg(&m_model, *config, title, this, source ? nullptr : &chosen,
                                source ? &chosen : nullptr) != 1 ||
        chosen == -1)
        return;
    // The record gets the new id before the kind's own steps run, so they find it already in
    // place.
    m_info.SetConnectionObjectId(static_cast<int>(chosen));
    TakeChosen(static_cast<int>(chosen));
    ShowChosen(static_cast<int>(chosen));
}

void CConnectionDlg::ShowLocation() {
    m_profile.SetCurSel(m_info.GetProfileType() == ProfInfoType::kExistingSurface ? 1 : 0);
    const ProfInfoType::Location location = m_info.GetDepthHeightMark();
    const bool known = location == ProfInfoType::kDepth || location == ProfInfoType::kHeight ||
                       location == ProfInfoType::kSeaLevelMark;
    // A record whose location is none of the three is shown as a depth, and its boxes are then
    // left unfilled.
    const ProfInfoType::Location shown = known ? location : ProfInfoType::kDepth;
    const struct {
        ProfInfoType::Location location;
        int radio;
        kest::controls::CNumberEdit& box;
        double value;
    } rows[] = {
        {ProfInfoType::kHeight, m_ids.heightRadio, m_height, m_info.GetHeight()},
        {ProfInfoType::kDepth, m_ids.depthRadio, m_depth, m_info.GetDepth()},
        {ProfInfoType::kSeaLevelMark, m_ids.markRadio, m_mark, m_info.GetSeaLevelMark()},
    };
    for (const auto& row : rows) {
        const bool active = row.location == shown;
        CheckDlgButton(GetSafeHwnd(), row.radio, active ? BST_CHECKED : BST_UNCHECKED);
        row.box.EnableWindow(active ? TRUE : FALSE);
        // The inactive boxes show 0, while their values stay in the record. With a height of 1.5,
        // a click on depth stores 1.5 in the record and zeroes the height box; a click back on
        // height reads 1.5 from the record again.
        if (known) row.box.SetValue(active ? row.value : 0.0);
    }
    // A sea-level mark is the same on either ground line.
    m_profile.EnableWindow(shown == ProfInfoType::kSeaLevelMark ? FALSE : TRUE);
}

// By the location shown, not by the radios: a click has checked the new one already.
void CConnectionDlg::StoreLocationValue() {
    switch (m_info.GetDepthHeightMark()) {
        case ProfInfoType::kHeight:
            m_info.SetHeight(m_height.GetNumValue());
            break;
        case ProfInfoType::kSeaLevelMark:
            m_info.SetSeaLevelMark(m_mark.GetNumValue());
            break;
        // Matches ShowLocation, which enables the depth box for a location it doesn't know.
        default:
            m_info.SetDepth(m_depth.GetNumValue());
            break;
    }
}

// The order matters: the value is stored under the old location, then the location changes, then
// the controls are redrawn. Changing the location first would store the newly chosen kind's box
// and lose what was typed.
void CConnectionDlg::SwitchLocation(ProfInfoType::Location location) {
    StoreLocationValue();
    m_info.SetDepthHeightMark(location);
    ShowLocation();
}

// An index other than 1, no selection included, gives the design surface.
void CConnectionDlg::OnProfileChanged() {
    m_info.SetProfileType(m_profile.GetCurSel() == 1 ? ProfInfoType::kExistingSurface
                                                     : ProfInfoType::kDesignSurface);
}

void CConnectionDlg::OnOK() {
    // An id of -1 means that no object of the base model is tied to the record yet; the dialog
    // stays open.
    if (m_info.GetConnectionObjectId() == -1) {
        MessageBox(m_ids.nothingChosen, m_ids.title, MB_OK | MB_ICONWARNING);
        return;
    }
    // The exchange comes first, and TakeNamed is asked after it succeeds. If either fails, the
    // dialog stays open and the levels below are not written.
    if (!UpdateData(TRUE) || !TakeNamed()) return;
    // Clears what earlier switches left in the record. After a height of 1.5 and then a depth of
    // 2.5, the record leaves with height 0 and depth 2.5; a sea-level mark leaves both at 0.
    switch (m_info.GetDepthHeightMark()) {
        case ProfInfoType::kDepth:
            m_info.SetHeight(0.0);
            m_info.SetDepth(m_depth.GetValue());
            break;
        case ProfInfoType::kSeaLevelMark:
            m_info.SetHeight(0.0);
            m_info.SetDepth(0.0);
            m_info.SetSeaLevelMark(m_mark.GetValue());
            break;
        default:
            m_info.SetHeight(m_height.GetValue());
            m_info.SetDepth(0.0);
            break;
    }
    m_info.SetConsructDepth(m_constructDepth.GetValue());
    m_info.SetConsructHeight(m_constructHeight.GetValue());
    EndDialog(IDOK);
}

}  // namespace wl::plan
