#include "warmline/plan-traces/editor/ListEditorDlg.h"

#include <algorithm>

#include "platform/ed/CommandLine.h"
#include "platform/ed/CurrentView.h"
#include "plinth/common/EntityTransforms.h"
#include "plinth/common/FilterChain.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/SelSet.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-traces/editor/EntityView.h"
#include "warmline/plan-traces/editor/ListEditorIds.h"
#include "warmline/plan-traces/pattern/DrawingView.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace wl::plan {

namespace {

constexpr int kMinColumnWidth = 20;

}  // namespace

BEGIN_MESSAGE_MAP(CListEditorDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_PLAN_LIST_EDIT, OnEdit)
ON_BN_CLICKED(IDC_PLAN_LIST_DELETE, OnDelete)
ON_BN_CLICKED(IDC_PLAN_LIST_VIEW, OnView)
ON_BN_CLICKED(IDC_PLAN_LIST_BY_TRACE, OnByTrace)
ON_BN_CLICKED(IDC_PLAN_LIST_BY_DRAWING, OnByDrawing)
ON_NOTIFY(NM_DBLCLK, IDC_PLAN_LIST_ROWS, OnDblClk)
END_MESSAGE_MAP()

CListEditorDlg::CListEditorDlg(IListEditorKind& kind, CTraceCollection& traces, CWnd* parent)
    : CAcUiDialog(IDD_PLAN_LIST_EDITOR, parent), m_kind(kind), m_traces(traces) {
    SetDialogName(kind.Texts().dialogName);
}

void CListEditorDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PLAN_LIST_ROWS, m_list);
    DDX_Control(exchange, IDC_PLAN_LIST_EDIT, m_edit);
    DDX_Control(exchange, IDC_PLAN_LIST_DELETE, m_delete);
    DDX_Control(exchange, IDC_PLAN_LIST_BY_TRACE, m_byTrace);
    DDX_Control(exchange, IDC_PLAN_LIST_BY_DRAWING, m_byDrawing);
}

BOOL CListEditorDlg::OnInitDialog() {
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
    GetDlgItem(IDC_PLAN_LIST_GROUP)->SetWindowText(texts.onDrawing);
    InitColumns();
    FillList(m_kind.All());
    return TRUE;
}

void CListEditorDlg::InitColumns() {
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetMinColumnWidth(kMinColumnWidth);
    CRect area;
    m_list.GetClientRect(&area);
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
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        MessageBox(m_kind.Texts().pickForEdit, m_kind.Texts().title, MB_OK | MB_ICONWARNING);
        return;
    }
    CKestObject& object = *RowObject(row);
    m_kind.Edit(object);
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
        m_erased.push_back(RowObject(*it)->getObjectId());
        m_list.DeleteItem(*it);
    }
    const int count = m_list.GetItemCount();
    if (count > 0) SelectItem(std::min(first, count - 1));
    m_list.SetFocus();
}

void CListEditorDlg::OnView() { ShowDrawing(*this); }

void CListEditorDlg::OnDblClk(NMHDR* header, LRESULT* result) {
    *result = 0;
    const int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
    if (row >= 0) ShowEntity(*this, RowObject(row)->getObjectId());
}

bool CListEditorDlg::SelectTraces(std::vector<CKestObject*>& found) {
    std::vector<AcDbObjectId> ids;
    if (SelectTraceSegments(L"\nУкажите трассу:", ids) != ArxDbgSelSet::kSsOk) return false;
    const std::vector<CKestObject*> all = m_kind.All();
    for (const AcDbObjectId& id : ids) {
        const CTraceSegmentObject* segment = m_traces.FindById(id);
        if (segment == nullptr) continue;
        for (CKestObject* object : all)
            if (segment->GetSegment().HasPoint(kest::cad::ToKest(object->GetInsertPosition())))
                found.push_back(object);
    }
    // An object at the joint of two picked segments is listed once.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return true;
}

void CListEditorDlg::OnByTrace() {
    BeginEditorCommand();
    std::vector<CKestObject*> found;
    const bool picked = SelectTraces(found);
    CompleteEditorCommand();
    if (!picked) {
        FillList(m_kind.All());
        return;
    }
    GetDlgItem(IDC_PLAN_LIST_GROUP)->SetWindowText(m_kind.Texts().onTraces);
    FillList(found);
}

void CListEditorDlg::OnByDrawing() {
    GetDlgItem(IDC_PLAN_LIST_GROUP)->SetWindowText(m_kind.Texts().onDrawing);
    FillList(m_kind.All());
}

void CListEditorDlg::OnOK() {
    m_kind.Erase(m_erased);
    m_kind.Commit();
    CAcUiDialog::OnOK();
}

void CListEditorDlg::OnCancel() {
    m_kind.Restore();
    CAcUiDialog::OnCancel();
}

void ShowListEditor(IListEditorKind& kind, CTraceCollection& traces, const wchar_t* none) {
    if (kind.All().empty()) {
        acutPrintf(none);
        return;
    }
    const cmnAcadDB::CDocLocker lock;
    CListEditorDlg editor(kind, traces);
    if (ShowPlanDialog(editor) != IDOK) cmnAcadDB::PrintUserAbort();
}

}  // namespace wl::plan
