#include "warmline/plan-traces/mark/MarkEditorDlg.h"

#include <algorithm>
#include <array>

#include "common/text/NumberText.h"
#include "platform/ed/CommandLine.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/dialogs/DrawingView.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/editor/EntityView.h"
#include "warmline/plan-traces/editor/NumberCell.h"
#include "warmline/plan-traces/mark/MarkIds.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kCaption = L"Редактор отметок";
constexpr int kMinColumnWidth = 50;
constexpr int kImageSide = 16;
constexpr COLORREF kMagenta = RGB(255, 0, 255);

struct Column {
    const wchar_t* title;
    int width;
    kest::controls::CSortListCtrl::EDataType type;
};

using Type = kest::controls::CSortListCtrl::EDataType;

constexpr std::array<Column, 5> kColumns = {{
    {L"Тип", 90, Type::dtString},
    {L"Группа", 300, Type::dtString},
    {L"X", 90, Type::dtDouble},
    {L"Y", 90, Type::dtDouble},
    {L"Z", 90, Type::dtDouble},
}};
constexpr Column kOffset = {L"Смещение", 90, Type::dtDouble};

bool IsLeftOut(const std::vector<AcDbObjectId>& leaveOut, const AcDbObjectId& id) {
    return std::find(leaveOut.begin(), leaveOut.end(), id) != leaveOut.end();
}

}  // namespace

BEGIN_MESSAGE_MAP(CMarkEditorDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_MARK_VIEW, OnView)
ON_BN_CLICKED(IDC_MARK_EDITOR_BY_TRACE, OnByTrace)
ON_BN_CLICKED(IDC_MARK_EDITOR_BY_DRAWING, OnByDrawing)
ON_BN_CLICKED(IDC_MARK_EDITOR_DELETE, OnDelete)
ON_BN_CLICKED(IDC_MARK_EDITOR_EDIT, OnEdit)
ON_NOTIFY(kest::controls::kListAboutToSort, IDC_MARK_EDITOR_ROWS, OnAboutToSort)
END_MESSAGE_MAP()

CMarkEditorDlg::CMarkEditorDlg(CMarkPointCollection& marks, CTraceCollection& traces, CWnd* parent)
    : CAcUiDialog(IDD_MARK_EDITOR, parent), m_marks(marks), m_traces(traces) {}

void CMarkEditorDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_MARK_EDITOR_ROWS, m_list);
    DDX_Control(exchange, IDC_MARK_EDITOR_EDIT, m_edit);
    DDX_Control(exchange, IDC_MARK_EDITOR_DELETE, m_delete);
    DDX_Control(exchange, IDC_MARK_EDITOR_BY_TRACE, m_byTrace);
    DDX_Control(exchange, IDC_MARK_EDITOR_BY_DRAWING, m_byDrawing);
    DDX_Control(exchange, IDC_MARK_VIEW, m_view);
}

BOOL CMarkEditorDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    for (CAdUiBitmapButton* button : {&m_edit, &m_delete, &m_byTrace, &m_byDrawing})
        button->AutoLoad();
    m_view.AutoLoad();
    m_list.SetEditor(this);
    m_list.CreateEditItem();
    SetGroupText(L"Отметки на чертеже");
    CBitmap types;
    if (m_images.Create(kImageSide, kImageSide, ILC_COLOR8 | ILC_MASK, 2, 1) &&
        types.LoadBitmap(IDB_MARK_TYPES))
        m_images.Add(&types, kMagenta);
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    InitColumns();
    FillList({});
    return TRUE;
}

void CMarkEditorDlg::InitColumns() {
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetMinColumnWidth(kMinColumnWidth);
    int index = 0;
    for (const Column& column : kColumns) {
        m_list.InsertColumn(index, column.title, LVCFMT_LEFT, column.width);
        m_list.SetColumType(index++, column.type);
    }
}

void CMarkEditorDlg::SetGroupText(const wchar_t* text) {
    GetDlgItem(IDC_MARK_EDITOR_GROUP)->SetWindowText(text);
}

void CMarkEditorDlg::SetRow(const CMarkPoint& mark, int row) {
    const dtm::CGroundMark& info = mark.GetInfo();
    const bool project = info.GetType() == dtm::CGroundMark::Project;
    LVITEMW item;
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = row;
    const CString type = project ? L"Проектная" : L"Натурная";
    item.pszText = const_cast<LPWSTR>(type.GetString());
    item.iImage = project ? 0 : 1;
    item.lParam = reinterpret_cast<LPARAM>(static_cast<AcDbStub*>(mark.getObjectId()));
    m_list.InsertItem(&item);
    m_list.SetItemText(row, CEditMarkList::kGroup, info.GetSurface());
    m_list.SetItemText(row, CEditMarkList::kX, FixedCell(info.GetPos().x, 3));
    m_list.SetItemText(row, CEditMarkList::kY, FixedCell(info.GetPos().y, 3));
    m_list.SetItemText(row, CEditMarkList::kLevel,
                       FixedCell(info.GetMark(), OptionValue<int>(L"mark-opt", L"level-prec-opt")));
}

void CMarkEditorDlg::FillList(const std::vector<AcDbObjectId>& leaveOut) {
    if (!m_picked.empty()) {
        FillListByTraces(leaveOut);
        return;
    }
    m_list.DeleteAllItems();
    if (m_marks.GetObjects().empty()) {
        acutPrintf(L"\nНа чертеже не удалось найти отметки!");
        EndDialog(IDCANCEL);
        return;
    }
    for (const auto& mark : m_marks.GetObjects())
        if (!IsLeftOut(leaveOut, mark->getObjectId())) SetRow(*mark, m_list.GetItemCount());
}

void CMarkEditorDlg::FillListByTraces(const std::vector<AcDbObjectId>& leaveOut) {
    m_list.DeleteAllItems();
    const CWLDraft* draft = CurrentDraft();
    const double metres = draft != nullptr ? draft->GetScale() / 1000.0 : 1.0;
    std::vector<AcDbObjectId> listed;
    for (const AcDbObjectId& id : m_picked) {
        const CTraceSegmentObject* segment = m_traces.FindById(id);
        if (segment == nullptr) continue;
        AcGePoint2d start;
        AcGePoint2d end;
        segment->GetEnds(start, end);
        for (const auto& mark : m_marks.GetObjects()) {
            const AcDbObjectId markId = mark->getObjectId();
            const AcGePoint2d at = mark->GetInfo().GetPos();
            if (IsLeftOut(leaveOut, markId) || IsLeftOut(listed, markId) ||
                !segment->ContainsPoint(at))
                continue;
            const int row = m_list.GetItemCount();
            SetRow(*mark, row);
            m_list.SetItemText(row, CEditMarkList::kOffset,
                               FixedCell(metres * start.distanceTo(at), 2) + L" м");
            listed.push_back(markId);
        }
    }
}

void CMarkEditorDlg::ApplyChanges() {
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        const AcDbObjectId id = m_list.RowId(row);
        const std::vector<AcDbObjectId>& changed = m_list.Changed();
        if (std::find(changed.begin(), changed.end(), id) == changed.end() || !m_marks.Find(id))
            continue;
        CMarkPoint& mark = *m_marks.GetCurrent();
        dtm::CGroundMark info = mark.GetInfo();
        info.SetSurface(m_list.GetItemText(row, CEditMarkList::kGroup));
        // The shown level is rounded; only a typed one is taken back.
        if (m_list.LevelEdited(id))
            info.SetMark(
                cmnCommonFuncs::string2double(m_list.GetItemText(row, CEditMarkList::kLevel)));
        m_marks.UpdateInfo(mark, info);
    }
    for (const AcDbObjectId& id : m_list.Deleted())
        if (m_marks.Find(id)) m_marks.EraseObject(m_marks.GetCurrent());
}

bool CMarkEditorDlg::SettlePending() {
    if (m_list.HasPending()) {
        const int answer =
            MessageBox(L"Сохранить изменения?", kCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        if (answer == IDYES) ApplyChanges();
    }
    m_list.ForgetPending();
    return true;
}

void CMarkEditorDlg::DropOffsetColumn() {
    m_list.DeleteAllItems();
    m_list.DeleteColumn(CEditMarkList::kOffset);
}

void CMarkEditorDlg::OnByTrace() {
    m_picked.clear();
    if (!SettlePending()) return;
    BeginEditorCommand();
    DropOffsetColumn();
    m_list.InsertColumn(CEditMarkList::kOffset, kOffset.title, LVCFMT_LEFT, kOffset.width);
    m_list.SetColumType(CEditMarkList::kOffset, kOffset.type);
    if (SelectTraceSegments(L"\nУкажите участок трасы:", m_picked) != ArxDbgSelSet::kSsOk) {
        CompleteEditorCommand();
        OnByDrawing();
        return;
    }
    SetGroupText(L"Отметки на трассе");
    FillListByTraces({});
    CompleteEditorCommand();
}

void CMarkEditorDlg::OnByDrawing() {
    m_picked.clear();
    if (!SettlePending()) return;
    DropOffsetColumn();
    FillList({});
    SetGroupText(L"Отметки на чертеже");
}

void CMarkEditorDlg::OnEdit() {
    if (m_list.GetSelectedCount() < 2) {
        m_list.EditCell();
        return;
    }
    m_list.EditGroup();
    m_list.SetFocus();
}

void CMarkEditorDlg::OnDelete() { m_list.DeleteSelected(); }

void CMarkEditorDlg::OnView() { ShowDrawing(*this); }

void CMarkEditorDlg::ShowInDrawing(int row) {
    if (row < 0 || row >= m_list.GetItemCount()) return;
    const AcDbObjectId id = m_list.RowId(row);
    if (!id.isNull()) ShowEntity(*this, id);
}

void CMarkEditorDlg::OnAboutToSort(NMHDR*, LRESULT* result) { *result = 1; }

void CMarkEditorDlg::OnOK() {
    ApplyChanges();
    CAcUiDialog::OnOK();
}

}  // namespace wl::plan
