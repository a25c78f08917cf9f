/*
 * Runs the list editor over any kind through IListEditorKind, keeping the kind's objects as row
 * data. ShowListEditor opens the dialog, which fills its list from the whole drawing; the by-trace
 * button narrows it to objects on picked segments. Edits go straight to the kind, while deleted
 * rows only leave their ids in m_erased, which FillList consults at each refill. OK erases those
 * ids and then commits, and Cancel asks the kind to restore its records.
 */
#include "warmline/plan-traces/editor/ListEditorDlg.h"

#include <algorithm>
#include <utility>

#include "platform/ed/CommandLine.h"
#include "platform/ed/CurrentView.h"
#include "plinth/common/EntityTransforms.h"
#include "plinth/common/FilterChain.h"
#include "plinth/database/DocLocker.h"
#include "plinth/dialogs/DrawingView.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/SelSet.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-traces/editor/EntityView.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace wl::plan {

namespace {

// Both the list's own limit for a column and the floor for the widths worked out in InitColumns.
constexpr int kMinColumnWidth = 20;

}  // namespace

// The dialog keeps references to the kind, to the layout inside its texts and to the traces, so
// all of them must outlive it.
CListEditorDlg::CListEditorDlg(IListEditorKind& kind, CTraceCollection& traces, CWnd* parent)
    : CAcUiDialog(kind.Texts().layout.dialog, parent),
      m_kind(kind),
      m_layout(kind.Texts().layout),
      m_traces(traces) {
    SetDialogName(kind.Texts().dialogName);
}

void CListEditorDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, m_layout.rows, m_list);
    DDX_Control(exchange, m_layout.edit, m_edit);
    DDX_Control(exchange, m_layout.remove, m_delete);
    DDX_Control(exchange, m_layout.byTrace, m_byTrace);
    DDX_Control(exchange, m_layout.byDrawing, m_byDrawing);
    // A template that draws its view button itself shows the pick picture on it.
    if ((GetDlgItem(m_layout.view)->GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW)
        DDX_Control(exchange, m_layout.view, m_view);
}

// Control ids come from the kind's layout at run time, so a static message map could not name
// them; this table takes its place.
BOOL CListEditorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    using Handler = void (CListEditorDlg::*)();
    const std::pair<UINT, Handler> buttons[] = {
        {m_layout.edit, &CListEditorDlg::OnEdit},
        {m_layout.remove, &CListEditorDlg::OnDelete},
        {m_layout.view, &CListEditorDlg::OnView},
        {m_layout.byTrace, &CListEditorDlg::OnByTrace},
        {m_layout.byDrawing, &CListEditorDlg::OnByDrawing},
    };
    if (HIWORD(wParam) == BN_CLICKED)
        for (const auto& [id, handler] : buttons)
            if (LOWORD(wParam) == id) {
                (this->*handler)();
                return TRUE;
            }
    // Other commands, OK and Cancel among them, go on to the base class, which calls OnOK and
    // OnCancel.
    return CAcUiDialog::OnCommand(wParam, lParam);
}

BOOL CListEditorDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->idFrom != m_layout.rows || header->code != NM_DBLCLK)
        return CAcUiDialog::OnNotify(wParam, lParam, result);
    OnDblClk(header, result);
    return TRUE;
}

BOOL CListEditorDlg::OnInitDialog() {
    // Attaches the controls through DoDataExchange, so it comes before any use of the list or the
    // buttons.
    CAcUiDialog::OnInitDialog();
    const ListEditorTexts& texts = m_kind.Texts();
    SetWindowText(texts.title);
    for (CAdUiBitmapButton* button : {&m_edit, &m_delete}) button->AutoLoad();
    if (texts.byDrawingButton != nullptr) {
        m_byDrawing.SetWindowText(texts.byDrawingButton);
        for (CAdUiBitmapButton* button : {&m_byTrace, &m_byDrawing}) button->AutoLoad();
    } else {
        for (CAdUiBitmapButton* button : {&m_byTrace, &m_byDrawing}) button->ShowWindow(SW_HIDE);
    }
    GetDlgItem(m_layout.group)->SetWindowText(texts.onDrawing);
    InitColumns();
    FillList(m_kind.All());
    return TRUE;
}

void CListEditorDlg::InitColumns() {
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetMinColumnWidth(kMinColumnWidth);
    CRect area;
    m_list.GetClientRect(&area);
    // With a client width of 424 this gives 400: a divisor of 4 makes a column of 100, and a
    // divisor of 40 gives 10, raised to 20.
    const int width = area.Width() - 24;
    int index = 0;
    for (const ListColumn& column : m_kind.Texts().columns)
        m_list.InsertColumn(
            index++, column.heading, LVCFMT_LEFT,
            std::max(kMinColumnWidth, static_cast<int>(width / column.widthDivisor)));
}

void CListEditorDlg::FillList(const std::vector<CKestObject*>& objects) {
    m_list.DeleteAllItems();
    for (CKestObject* object : objects) {
        // A removed row stays out until OK erases its object.
        if (std::find(m_erased.begin(), m_erased.end(), object->getObjectId()) != m_erased.end())
            continue;
        const int row = m_list.InsertItem(m_list.GetItemCount(), L"");
        // The pointer travels with its row when the list is sorted, so a row index says nothing
        // about the place in the collection. It stays good because objects are erased only at OK.
        m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(object));
        SetRow(row, *object);
    }
}

void CListEditorDlg::SetRow(int row, const CKestObject& object) {
    int column = 0;
    for (const CString& cell : m_kind.Cells(object)) m_list.SetItemText(row, column++, cell);
}

void CListEditorDlg::SelectItem(int row) {
    m_list.EnsureVisible(row, FALSE);
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

CKestObject* CListEditorDlg::RowObject(int row) const {
    return reinterpret_cast<CKestObject*>(m_list.GetItemData(row));
}

void CListEditorDlg::OnEdit() {
    // With several rows selected, the first one is edited.
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        MessageBox(m_kind.Texts().pickForEdit, m_kind.Texts().title, MB_OK | MB_ICONWARNING);
        return;
    }
    CKestObject& object = *RowObject(row);
    m_kind.Edit(object);
    // Edit does not tell whether the user gave OK, so the cells are rewritten either way.
    SetRow(row, object);
}

void CListEditorDlg::OnDelete() {
    int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        MessageBox(m_kind.Texts().pickForDelete, m_kind.Texts().title, MB_OK | MB_ICONWARNING);
        return;
    }
    const int first = row;
    // Rows go from the last selected up, so that the indices before them hold.
    std::vector<int> rows;
    for (; row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED)) rows.push_back(row);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // The id is read before the row goes, since RowObject finds the object through the row.
        m_erased.push_back(RowObject(*it)->getObjectId());
        m_list.DeleteItem(*it);
    }
    const int count = m_list.GetItemCount();
    // The selection moves to the row now at the first deleted place, or to the last row. With rows
    // 2 and 4 of five deleted, three are left and min(2, 2) selects row 2.
    if (count > 0) SelectItem(std::min(first, count - 1));
    m_list.SetFocus();
}

void CListEditorDlg::OnView() { ShowDrawing(*this); }

void CListEditorDlg::OnDblClk(NMHDR* header, LRESULT* result) {
    *result = 0;
    const int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
    // The index is -1 when the double click hits no row.
    if (row >= 0) ShowEntity(*this, RowObject(row)->getObjectId());
}

bool CListEditorDlg::SelectTraces(std::vector<CKestObject*>& found) {
    std::vector<AcDbObjectId> ids;
    if (SelectTraceSegments(L"\nУкажите трассу:", ids) != ArxDbgSelSet::kSsOk) return false;
    const std::vector<CKestObject*> all = m_kind.All();
    for (const AcDbObjectId& id : ids) {
        const CTraceSegmentObject* segment = m_traces.FindById(id);
        // A picked entity that the trace collection does not know is passed over.
        if (segment == nullptr) continue;
        for (CKestObject* object : all)
            if (segment->GetSegment().HasPoint(kest::cad::ToKest(object->GetInsertPosition())))
                found.push_back(object);
    }
    // An object at the joint of two picked segments is listed once.
    std::sort(found.begin(), found.end());
    // unique drops only neighbours, hence the sort. It orders by address, so these rows do not
    // follow collection order.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // True even when no object stands on the picked segments; the list is then shown empty.
    return true;
}

void CListEditorDlg::OnByTrace() {
    // Hands input to the drawing for the pick; CompleteEditorCommand brings the dialog back and
    // must follow on every path, so the result is tested only after it.
    BeginEditorCommand();
    std::vector<CKestObject*> found;
    const bool picked = SelectTraces(found);
    CompleteEditorCommand();
    if (!picked) {
        // A cancelled pick returns the list to the whole drawing, even if it was showing an
        // earlier pick.
        OnByDrawing();
        return;
    }
    GetDlgItem(m_layout.group)->SetWindowText(m_kind.Texts().onTraces);
    FillList(found);
}

void CListEditorDlg::OnByDrawing() {
    GetDlgItem(m_layout.group)->SetWindowText(m_kind.Texts().onDrawing);
    FillList(m_kind.All());
}

void CListEditorDlg::OnOK() {
    // Erasing comes first so that Commit does not update objects the user has deleted.
    m_kind.Erase(m_erased);
    m_kind.Commit();
    CAcUiDialog::OnOK();
}

void CListEditorDlg::OnCancel() {
    // Deleted rows need no undoing: their objects are still in the collection, and m_erased goes
    // with the dialog.
    m_kind.Restore();
    CAcUiDialog::OnCancel();
}

void ShowListEditor(IListEditorKind& kind, CTraceCollection& traces, const wchar_t* none) {
    if (kind.All().empty()) {
        acutPrintf(none);
        return;
    }
    // Declared before the dialog, so the document stays locked for its whole life, including the
    // erasing on OK and the restoring on Cancel.
    const cmnAcadDB::CDocLocker lock;
    CListEditorDlg editor(kind, traces);
    if (ShowPlanDialog(editor) != IDOK) cmnAcadDB::PrintUserAbort();
}

}  // namespace wl::plan
