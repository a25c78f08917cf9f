/*
 * Shows calculated pipes and bends as rows of text in a tabbed modeless window, and zooms the
 * drawing to a row on a double click. ShowPxfCalcDlg creates the window; its initialisation makes
 * the two pages, which copy their records from the model. Each page then sets up its columns and
 * fills its list, keeping in every row a pointer to the record behind it. The double click follows
 * that pointer back to the element's ends. Closing runs from OnCancel through window destruction
 * to PostNcDestroy, which deletes the dialog.
 */
#include "warmline/exports/pxf/PxfCalcDlg.h"

#include "converters/pxf/Model.h"
#include "platform/ed/CurrentView.h"
#include "platform/ed/DocManager.h"
#include "platform/ge/Extents.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/view/Zoom.h"
#include "warmline/exports/pxf/PxfCalcIds.h"
#include "warmline/exports/pxf/PxfRecords.h"
#include "warmline/exports/pxf/PxfResultRows.h"
#include "warmline/session/SessionHost.h"

namespace wl {

namespace {

// Too few widths would still compile and leave the last columns at zero.
constexpr int kColumnWidths[kPxfResultColumns] = {
    40, 65, 65, 65, 40, 65, 65, 65, 60, 40, 55, 55, 55, 55, 55, 55, 55, 55, 55,
    55, 55, 55, 70, 70, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 70, 70};

// Read anew for each fill and each zoom, so both follow the draft current at that moment.
double CurrentScale() {
    ISessionHost* host = GetSessionHost();
    return PlanScale(host == nullptr ? nullptr : host->GetCurrentDraft());
}

}  // namespace

CPxfBaseTabDlg::CPxfBaseTabDlg() = default;

CPxfBaseTabDlg::~CPxfBaseTabDlg() = default;

void CPxfBaseTabDlg::DoDataExchange(CDataExchange* exchange) {
    CAdUiTabChildDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PXF_CALC_LIST, m_list);
}

BOOL CPxfBaseTabDlg::OnInitDialog() {
    const BOOL result = CAdUiTabChildDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                            LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
    m_list.SetMinColumnWidth(20);
    const std::vector<CString> headers = PxfResultHeaders(SizeHeader());
    for (int column = 0; column < kPxfResultColumns; ++column)
        m_list.InsertColumn(column, headers[column], LVCFMT_LEFT, kColumnWidths[column]);
    // Needs the columns in place, since it sets text in them; the virtual calls here reach the
    // derived page, which they would not from the base constructor.
    FillList();
    return result;
}

template <class Record>
void CPxfBaseTabDlg::FillRows(const std::vector<Record>& records) {
    if (!m_list.DeleteAllItems()) return;
    const double scale = CurrentScale();
    for (std::size_t at = 0; at < records.size(); ++at) {
        const std::vector<CString> row = PxfResultRow(records[at], scale);
        const int item = m_list.InsertItem(static_cast<int>(at), row.front());
        for (int column = 1; column < kPxfResultColumns; ++column)
            m_list.SetItemText(item, column, row[column]);
        // Points into the page's own vector, so changing that vector's size without refilling the
        // list would leave the rows dangling.
        m_list.SetItemData(item, reinterpret_cast<DWORD_PTR>(&records[at]));
    }
    m_list.SetFocus();
}

// Record must be the type FillRows stored, as the cast from the item data is unchecked.
template <class Record>
void CPxfBaseTabDlg::ZoomToHotRow() {
    // The row under the mouse, not the selected one.
    const int item = m_list.GetHotItem();
    // A double click off the rows gives -1.
    if (item < 0) return;
    const auto* record = reinterpret_cast<const Record*>(m_list.GetItemData(item));
    const double scale = CurrentScale();
    if (record == nullptr || scale <= 0.0) return;
    // The box grows from empty, so the order of the ends is free: drawn ends at x 10 and x 4 give
    // 4 to 10.
    AcDbExtents box;
    box.addPoint(DrawingPoint(record->GetEndpoint1_X(), record->GetEndpoint1_Y(),
                              record->GetEndpoint1_Z(), scale));
    box.addPoint(DrawingPoint(record->GetEndpoint2_X(), record->GetEndpoint2_Y(),
                              record->GetEndpoint2_Z(), scale));
    cmnAcadDB::zoomBestSize(box, 70.0, -1, false);
    acedUpdateDisplay();
}

BEGIN_MESSAGE_MAP(CPxfPipeDlg, CPxfBaseTabDlg)
ON_NOTIFY(NM_DBLCLK, IDC_PXF_CALC_LIST, OnListDblClk)
END_MESSAGE_MAP()

void CPxfPipeDlg::OnListDblClk(NMHDR*, LRESULT* result) {
    ZoomToHotRow<pxf::CPipe>();
    *result = 0;
}

BEGIN_MESSAGE_MAP(CPxfBendDlg, CPxfBaseTabDlg)
ON_NOTIFY(NM_DBLCLK, IDC_PXF_CALC_LIST, OnListDblClk)
END_MESSAGE_MAP()

void CPxfBendDlg::OnListDblClk(NMHDR*, LRESULT* result) {
    ZoomToHotRow<pxf::CBend>();
    *result = 0;
}

BEGIN_MESSAGE_MAP(CPxfCalcDlg, CAcUiTabMainDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
END_MESSAGE_MAP()

CPxfCalcDlg::CPxfCalcDlg(const pxf::CPXFModel& model, CWnd* parent)
    : CAcUiTabMainDialog(IDD_PXF_CALC, parent), m_model(&model) {}

CPxfCalcDlg::~CPxfCalcDlg() = default;

void CPxfCalcDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiTabMainDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PXF_CALC_TABS, m_tab);
}

BOOL CPxfCalcDlg::OnInitDialog() {
    const BOOL result = CAcUiTabMainDialog::OnInitDialog();
    SetAcadTabPointer(&m_tab);
    m_tabs.push_back(
        {std::make_unique<CPxfPipeDlg>(m_model->GetPipeVec()), IDD_PXF_CALC_PAGE, L"Трубы"});
    m_tabs.push_back(
        {std::make_unique<CPxfBendDlg>(m_model->GetBendVec()), IDD_PXF_CALC_PAGE, L"Отводы"});
    // The pages hold copies: the model may go once they are made.
    m_model = nullptr;
    // The tab control gets bare pointers; m_tabs keeps ownership of the pages.
    for (std::size_t index = 0; index < m_tabs.size(); ++index) {
        PxfTabEntry& entry = m_tabs[index];
        m_tab.AddTab(static_cast<int>(index), entry.title, entry.templateId, entry.page.get());
    }
    return result;
}

// The default handler ends a modal dialog, which would only hide this window and leave it
// undestroyed.
void CPxfCalcDlg::OnCancel() { DestroyWindow(); }

void CPxfCalcDlg::PostNcDestroy() {
    // The flag stays false until creation has succeeded: a failed Create may also come through
    // here while ShowPxfCalcDlg still owns the object, and it would be deleted twice.
    if (m_freeWithWindow) delete this;
}

LRESULT CPxfCalcDlg::OnAcadKeepFocus(WPARAM, LPARAM) { return TRUE; }

CPxfCalcDlg* ShowPxfCalcDlg(const pxf::CPXFModel& model, HINSTANCE resources, CWnd* parent) {
    auto dialog = std::make_unique<CPxfCalcDlg>(model, parent);
    acDocManager->pushResourceHandle(resources);
    const BOOL created = dialog->Create(IDD_PXF_CALC, parent);
    // Popped before the result is tested, so a failure restores the resources too.
    acDocManager->popResourceHandle();
    if (!created) return nullptr;
    dialog->ShowWindow(SW_HIDE);
    dialog->ShowWindow(SW_SHOW);
    dialog->FreeWithWindow();
    // The caller gets a pointer it must not delete, good only until the window is destroyed.
    return dialog.release();
}

}  // namespace wl
