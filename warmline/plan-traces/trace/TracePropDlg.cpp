/*
 * Lets the user set a segment's laying with radio buttons and the values that go with it in a
 * property grid. The record and the support pair are references into the caller's data. ShowLaying
 * builds the grid from them and TakeGrid writes the rows back, so TakeGrid has to run before the
 * grid is rebuilt or the dialog closes. The clicked laying is kept apart in m_laying and reaches
 * the record on OK. The group's tag and the order of its rows are what BuildGroup and TakeGrid
 * agree on; a change to one needs the same change in the other.
 */
#include "warmline/plan-traces/trace/TracePropDlg.h"

#include <array>
#include <cwchar>

#include "common/text/NumberText.h"
#include "controls/ChoiceProperties.h"
#include "controls/ValueProperties.h"
#include "platform/ed/CommandLine.h"
#include "platform/ui/controls/RadioButtons.h"
#include "plinth/database/DocLocker.h"
#include "plinth/dialogs/DrawingView.h"
#include "plinth/view/EntityPicking.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/SupportSpacing.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/plan-traces/trace/TraceDlgIds.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

using kest::controls::CBooleanProperty;
using kest::controls::CDoubleProperty;
using kest::controls::CMFCPropertyGridEnumProperty;

// In laying order, 0 to 6.
constexpr std::array<int, 7> kLayingRadios = {
    IDC_TRACE_CHANNELLESS,  IDC_TRACE_THROUGH_CHANNEL, IDC_TRACE_NON_THROUGH_CHANNEL,
    IDC_TRACE_LOW_SUPPORTS, IDC_TRACE_HIGH_SUPPORTS,   IDC_TRACE_ALONG_WALL,
    IDC_TRACE_TRESTLE};

// The grid's group, kept as its tag: what the laying lets the user set.
enum GroupTag : int { kDrainage = 0, kSupports = 1, kWallSupports = 2 };

// OnGridChanged knows the row by this name, so the row is built and recognised through one
// constant.
constexpr const wchar_t* kDiameterRow = L"Диаметр, мм";
// The limits of the support step in metres, both given to the row in StepRow.
constexpr double kLeastStep = 0.1;
constexpr double kLargestStep = 10000.0;

// Relies on the laying values being ordered with the channelless and channel ones lowest: 2 gives
// kDrainage, 4 gives kSupports, 5 (along the wall) gives kWallSupports and 6 gives kSupports
// again.
GroupTag TagOf(int laying) {
    if (laying <= HeatingMainType::kNonThroughChannel) return kDrainage;
    return laying == HeatingMainType::kAlongWall ? kWallSupports : kSupports;
}

// The side travels as the row's data, which SideOf casts back. Typing is switched off, so the user
// can pick only one of the two options.
CMFCPropertyGridProperty* SideRow(const wchar_t* name, const wchar_t* description,
                                  HeatingMainType::Side side) {
    auto* row = new CMFCPropertyGridEnumProperty(name, description, side);
    row->AddEnumOption(L"Слева", HeatingMainType::kSide0);
    row->AddEnumOption(L"Справа", HeatingMainType::kSide1);
    row->AllowEdit(FALSE);
    return row;
}

CMFCPropertyGridProperty* DiameterRow(const wchar_t* name, const wchar_t* description,
                                      double value) {
    auto* row = new CMFCPropertyGridEnumProperty(name, description, static_cast<long>(value));
    for (const auto& [text, diameter] : GetSupportDiameters()) row->AddEnumOption(text, diameter);
    row->AllowEdit(FALSE);
    return row;
}

// Has to stay a CDoubleProperty: TakeGrid and OnGridChanged find the step by casting to that type,
// and TakeGrid fails on another one.
CMFCPropertyGridProperty* StepRow(double step) {
    auto* row = new CDoubleProperty(L"Шаг, м",
                                    L"Шаг для автоматической расстановки опор по трассе, м", step);
    row->SetRange(kLeastStep, kLargestStep);
    return row;
}

// The rows are read back by position: drainage flag then side, or diameter or offset, then step,
// then wall side. The tag is stored as the group's data so that TakeGrid can tell which group it
// has. The objects made with new pass to the parent group and then to the grid, which deletes
// them.
CMFCPropertyGridProperty* BuildGroup(GroupTag tag, const CHeatMainSegment& segment,
                                     const CTraceSegmentObject::SupportParams& supports) {
    if (tag == kDrainage) {
        auto* group = new CMFCPropertyGridProperty(CString(L"Нанесение дренажа"), tag);
        group->AddSubItem(
            new CBooleanProperty(L"Дренаж", L"Наличие дренажа", segment.GetIsDrainage()));
        group->AddSubItem(SideRow(L"Положение дренажа",
                                  L"Положение дренажа на чертеже относительно направления трассы",
                                  segment.GetDrainageSide()));
        return group;
    }
    auto* group = new CMFCPropertyGridProperty(CString(L"Расстановка опор"), tag);
    if (tag == kSupports) {
        group->AddSubItem(DiameterRow(
            kDiameterRow,
            L"Условный наименьшый диаметр труб для определения шага расстановки опор, мм",
            supports.second));
        group->AddSubItem(StepRow(supports.first));
        return group;
    }
    group->AddSubItem(DiameterRow(
        L"Отступ, м", L"Отступ от начальной точки трассы до первой опоры, м", supports.second));
    group->AddSubItem(StepRow(supports.first));
    group->AddSubItem(SideRow(L"Положение стены",
                              L"Положение стены на чертеже относительно направление трассы",
                              segment.GetWallSide()));
    return group;
}

HeatingMainType::Side SideOf(const CMFCPropertyGridProperty& row) {
    return static_cast<HeatingMainType::Side>(row.GetData());
}

// Text without leading digits reads as 0 and trailing text is ignored: "12x" gives 12. For a
// remembered laying 0 is the first one, for the drainage flag it is off.
int IntegerOf(const CString& text) { return static_cast<int>(std::wcstol(text, nullptr, 10)); }

// A remembered side that is neither is the left one.
HeatingMainType::Side SideOf(const CString& text) {
    return IntegerOf(text) == HeatingMainType::kSide1 ? HeatingMainType::kSide1
                                                      : HeatingMainType::kSide0;
}

CString Integer(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTracePropDlg, CAcUiDialog)
ON_CONTROL_RANGE(BN_CLICKED, IDC_TRACE_CHANNELLESS, IDC_TRACE_NON_THROUGH_CHANNEL, OnLaying)
ON_CONTROL_RANGE(BN_CLICKED, IDC_TRACE_LOW_SUPPORTS, IDC_TRACE_TRESTLE, OnLaying)
ON_BN_CLICKED(IDC_TRACE_VIEW, OnView)
ON_BN_CLICKED(IDC_TRACE_COPY, OnCopy)
ON_MESSAGE(AFX_WM_PROPERTY_CHANGED, OnGridChanged)
END_MESSAGE_MAP()

CTracePropDlg::CTracePropDlg(CHeatMainSegment& segment,
                             CTraceSegmentObject::SupportParams& supports, double length,
                             bool remember, CWnd* parent)
    : CAcUiDialog(IDD_TRACE_PROP, parent),
      m_segment(segment),
      m_supports(supports),
      m_length(length),
      m_remember(remember) {
    // The remembered values are kept under this name; under another one the values stored so far
    // would not be found.
    SetDialogName(L"WL_TracePropDlg");
}

void CTracePropDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_TRACE_LENGTH, m_lengthBox);
    DDX_Control(exchange, IDC_TRACE_VIEW, m_view);
    DDX_Control(exchange, IDC_TRACE_COPY, m_copy);
    DDX_Control(exchange, IDC_TRACE_UPDATE_STEP, m_updateStep);
}

BOOL CTracePropDlg::OnInitDialog() {
    // The base call runs the data exchange that attaches the button members to their controls, so
    // AutoLoad has to come after it.
    CAcUiDialog::OnInitDialog();
    // Kept as the title of the message boxes.
    GetWindowText(m_caption);
    m_view.AutoLoad();
    m_copy.AutoLoad();
    m_updateStep.AutoLoad();
    CRect place;
    // A placeholder control in the template marks where the grid goes. Its rectangle comes in
    // screen coordinates, while Create expects those of the parent's client area.
    GetDlgItem(IDC_TRACE_GRID_PLACE)->GetWindowRect(&place);
    ScreenToClient(&place);
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, place, this, IDC_TRACE_GRID);
    m_grid.SetVSDotNetLook(TRUE);
    m_grid.EnableHeaderCtrl(FALSE);
    m_grid.EnableDescriptionArea(TRUE);
    m_grid.SetDescriptionRows(3);
    // Has to come before ShowLaying, which builds the radios and rows from the record and the
    // pair.
    if (m_remember) ReadRemembered();
    ShowLaying(m_segment.GetLaying());

    double length = m_length;
    // No usable length was passed, so the segment's drawing length is converted by the draft's
    // scale. Without a current draft the box shows 0.
    if (length < 1e-6) {
        const CWLDraft* draft = CurrentDraft();
        length = draft != nullptr ? draft->DrawingToMeters(m_segment.GetLengthAcad()) : 0.0;
    }
    // Shown, never edited: the focus leaves its two decimals.
    m_lengthBox.DisableAction();
    m_lengthBox.SetPrecision(2);
    m_lengthBox.SetValue(length);
    return TRUE;
}

// Each value is taken on its own, so a missing one leaves what the caller passed and the others
// still apply. The keys must match those in Remember.
void CTracePropDlg::ReadRemembered() {
    CString value;
    if (GetDialogData(L"l-type", value)) m_segment.SetLaying(IntegerOf(value));
    if (GetDialogData(L"step", value)) m_supports.first = cmnCommonFuncs::string2double(value);
    if (GetDialogData(L"stepDiam", value)) m_supports.second = cmnCommonFuncs::string2double(value);
    if (GetDialogData(L"wallSide", value)) m_segment.SetWallSide(SideOf(value));
    if (GetDialogData(L"drainageSide", value)) m_segment.SetDrainageSide(SideOf(value));
    if (GetDialogData(L"isDrainage", value)) m_segment.SetIsDrainage(IntegerOf(value) != 0);
}

// Called from OnOK after TakeGrid, when the pair and the sides already hold the grid's values. The
// laying is taken from m_laying because the record gets it only afterwards.
void CTracePropDlg::Remember() {
    const auto number = [](double value) {
        return cmnCommonFuncs::double2string(value, 8, 0.0, true, false);
    };
    SetDialogData(L"l-type", Integer(m_laying));
    SetDialogData(L"step", number(m_supports.first));
    SetDialogData(L"stepDiam", number(m_supports.second));
    SetDialogData(L"wallSide", Integer(m_segment.GetWallSide()));
    SetDialogData(L"drainageSide", Integer(m_segment.GetDrainageSide()));
    SetDialogData(L"isDrainage", Integer(m_segment.GetIsDrainage() ? 1 : 0));
}

// Rebuilds the rows from the record and the pair, so edits in the grid that TakeGrid has not
// fetched are lost.
void CTracePropDlg::ShowLaying(int laying) {
    // A laying not set yet shows the first.
    m_laying = laying >= 0 && laying < static_cast<int>(kLayingRadios.size()) ? laying : 0;
    for (std::size_t index = 0; index < kLayingRadios.size(); ++index)
        CheckDlgButton(m_hWnd, kLayingRadios[index],
                       static_cast<int>(index) == m_laying ? BST_CHECKED : BST_UNCHECKED);
    // Emptied first, so that the grid holds one group, the one at index 0 that TakeGrid and
    // OnGridChanged look at.
    m_grid.RemoveAll();
    m_grid.AddProperty(BuildGroup(TagOf(m_laying), m_segment, m_supports));
}

// Checks the group, its row count and the row types before the first write, so a false result
// leaves the record and the pair untouched.
bool CTracePropDlg::TakeGrid() {
    const GroupTag tag = TagOf(m_laying);
    const CMFCPropertyGridProperty* group =
        m_grid.GetPropertyCount() > 0 ? m_grid.GetProperty(0) : nullptr;
    // The wall group has a third row, the side of the wall.
    const int rows = tag == kWallSupports ? 3 : 2;
    if (group == nullptr || static_cast<int>(group->GetData()) != tag ||
        group->GetSubItemsCount() != rows)
        return false;
    const CMFCPropertyGridProperty& first = *group->GetSubItem(0);
    if (tag == kDrainage) {
        const auto* drainage = dynamic_cast<const CBooleanProperty*>(&first);
        if (drainage == nullptr) return false;
        m_segment.SetIsDrainage(drainage->GetValueBool());
        m_segment.SetDrainageSide(SideOf(*group->GetSubItem(1)));
        return true;
    }
    const auto* step = dynamic_cast<const CDoubleProperty*>(group->GetSubItem(1));
    if (step == nullptr) return false;
    // The pair runs opposite to the rows: the step is its first member but the second row.
    m_supports = {step->GetDouble(), static_cast<double>(static_cast<long>(first.GetData()))};
    if (tag == kWallSupports) m_segment.SetWallSide(SideOf(*group->GetSubItem(2)));
    return true;
}

// The old group is read while m_laying still names it; after ShowLaying the tag would no longer
// match the rows. A step entered for low supports is therefore still there when the user goes on
// to the wall. An id that is no laying's button does nothing.
void CTracePropDlg::OnLaying(UINT id) {
    for (std::size_t index = 0; index < kLayingRadios.size(); ++index) {
        if (kLayingRadios[index] != static_cast<int>(id)) continue;
        TakeGrid();
        ShowLaying(static_cast<int>(index));
        return;
    }
}

// Picking a diameter proposes the step that belongs to it. Changes in other rows, and in the
// drainage and wall groups, are left for TakeGrid to collect.
LRESULT CTracePropDlg::OnGridChanged(WPARAM, LPARAM) {
    if (TagOf(m_laying) != kSupports || m_grid.GetPropertyCount() == 0) return 0;
    CMFCPropertyGridProperty* group = m_grid.GetProperty(0);
    CMFCPropertyGridProperty* selected = m_grid.GetCurSel();
    if (group->GetSubItemsCount() < 2 || selected != group->GetSubItem(0)) return 0;
    if (CString(selected->GetName()) != kDiameterRow) {
        MessageBox(L"Не известный тип прокладки!", m_caption, MB_OK | MB_ICONWARNING);
        return 0;
    }
    m_supports.second = static_cast<double>(static_cast<long>(selected->GetData()));
    double step = m_supports.first;
    // The lookup starts from the present step and writes its answer into it. Only the row receives
    // the result; m_supports.first follows when TakeGrid reads the row, so the user can still
    // overtype the proposal.
    GetSupportSpacing(m_supports.second, step);
    if (auto* stepRow = dynamic_cast<CDoubleProperty*>(group->GetSubItem(1))) {
        stepRow->SetValue(step);
        stepRow->Redraw();
    }
    return 0;
}

void CTracePropDlg::OnView() { ShowDrawing(*this); }

// The selection runs between the two editor command calls. CopyFromDrawing reports by its return
// value, so the closing call is reached whether or not something was picked.
void CTracePropDlg::OnCopy() {
    BeginEditorCommand();
    const bool copied = CopyFromDrawing();
    CompleteEditorCommand();
    // The rows are rebuilt without TakeGrid, which would write the old ones over the copied pair.
    if (copied) ShowLaying(m_segment.GetLaying());
}

bool CTracePropDlg::CopyFromDrawing() {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return false;
    // An object that is no trace segment prompts again; the loop ends with a segment or with a
    // selection status other than eOk.
    for (;;) {
        AcDbObjectId id;
        if (cmnAcadDB::selectEntity(L"\nУкажите участок трасы:", id) != Acad::eOk) return false;
        const CTraceSegmentObject* picked = draft->GetTraceCollection().FindById(id);
        if (picked == nullptr) {
            acutPrintf(L"\nУказанный объект не является трассой.");
            continue;
        }
        // Only the laying, the section number and the support pair are copied. The ends, the
        // drainage and the wall side stay those of the edited segment.
        m_segment.SetLaying(picked->GetSegment().GetLaying());
        m_segment.SetSectionNumber(picked->GetSegment().GetSectionNumber());
        m_supports = picked->GetSupportParams();
        return true;
    }
}

void CTracePropDlg::OnOK() {
    // Closes a cell still being edited and keeps its text, so that TakeGrid reads the value just
    // typed.
    m_grid.EndEditItem(TRUE);
    // With rows that cannot be read the dialog stays open and nothing is remembered.
    if (!TakeGrid()) {
        MessageBox(L"Не правильно заданные свойства объекта.", m_caption, MB_OK | MB_ICONWARNING);
        m_grid.SetFocus();
        return;
    }
    if (m_remember) Remember();
    // A laying chosen by radio button reaches the record only here, so cancelling after a click
    // leaves the record's laying alone.
    m_segment.SetLaying(m_laying);
    CAcUiDialog::OnOK();
}

bool ShowTracePropDlg(CHeatMainSegment& segment, CTraceSegmentObject::SupportParams& supports,
                      double length, bool remember) {
    // Declared before the dialog and so released after it, which keeps the document locked for the
    // dialog's whole life.
    const cmnAcadDB::CDocLocker lock;
    CTracePropDlg dialog(segment, supports, length, remember);
    return ShowPlanDialog(dialog) == IDOK;
}

}  // namespace wl::plan
