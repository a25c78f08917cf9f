/*
 * Shows found marks in a sortable list and lets the user narrow, delete, preview and finally
 * accept them. The mark vector is the source and the list is a view of it: FillAll and ApplyFilter
 * rebuild the rows from the vector, and AddRow ties each row to its mark by index. An index is
 * valid only until the vector changes, so any change to it must be followed by a rebuild or by
 * closing the dialog. The vector belongs to the caller, so a deletion reaches it at once, before
 * OK.
 */
#include "terrain/dialogs/FilterDlg.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/text/NumberText.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/base/system/MessageBoxStyles.h"
#include "platform/ui/controls/CommonNotifications.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/ImageList.h"
#include "plinth/database/DocLocker.h"
#include "plinth/database/Erasing.h"
#include "plinth/entities/Texts.h"
#include "plinth/view/Highlighting.h"
#include "plinth/view/Zoom.h"
#include "terrain/dialogs/LookAtDrawing.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/module/CmrApp.h"
#include "terrain/points/CmrByPoints.h"
#include "terrain/resource.h"

namespace dtm {

namespace {

// Heights closer together than this share one entry in the bound lists.
constexpr double kSameValue = 1e-6;
constexpr int kColumnWidth = 70;

CString Number(double value) {
    CString text;
    text.Format(L"%.3f", value);
    return text;
}

// Reads the chosen entry back as a number, so a bound has the three decimals of its text rather
// than the full precision of the mark it came from.
double BoundOf(const CComboBox& bound) {
    CString text;
    if (bound.GetCurSel() >= 0) bound.GetLBText(bound.GetCurSel(), text);
    return cmnCommonFuncs::string2double(text);
}

// The controls as the dialog grows: stretched or moved by the whole change, the etched line
// by half of it.
DLGCTLINFO kResizeTable[] = {
    {IDC_DTM_LAYER_GROUP, ELASTICX, 100},
    {IDC_DTM_LAYER, ELASTICX, 100},
    {IDC_FILTER_GROUP, ELASTICX, 100},
    {IDC_MARK_LIST, ELASTICXY, 100},
    {IDC_FOUND_GROUP, ELASTICXY, 100},
    {IDOK, MOVEXY, 100},
    {IDCANCEL, MOVEXY, 100},
    {IDC_PREVIEW, MOVEX, 100},
    {IDC_DELETE_MARKS, MOVEX, 100},
    {IDC_VIEW_DRAWING, MOVEY, 100},
    {IDC_FILTER_LINE, MOVEX, 50},
};

}  // namespace

IMPLEMENT_DYNAMIC(CFilterDlg, CAcUiDialog)

BEGIN_MESSAGE_MAP(CFilterDlg, CAcUiDialog)
ON_CONTROL(CBN_CLOSEUP, IDC_LOWER_BOUND, OnBoundClosed)
ON_CONTROL(CBN_CLOSEUP, IDC_UPPER_BOUND, OnBoundClosed)
ON_BN_CLICKED(IDC_FILTER_TOGGLE, OnFilterToggle)
ON_BN_CLICKED(IDC_DELETE_MARKS, OnDelete)
ON_BN_CLICKED(IDC_PREVIEW, OnPreview)
ON_BN_CLICKED(IDC_VIEW_DRAWING, OnViewDrawing)
ON_NOTIFY(NM_DBLCLK, IDC_MARK_LIST, OnMarkDoubleClick)
ON_NOTIFY(kest::controls::kListAboutToSort, IDC_MARK_LIST, OnAboutToSort)
END_MESSAGE_MAP()

CFilterDlg::CFilterDlg(std::vector<FoundMark>& marks, CString& layer, const CEntOptItem& first,
                       const CEntOptItem& second, CWnd* parent)
    : CAcUiDialog(IDD_MARK_FILTER, parent),
      m_marks(marks),
      m_layer(layer),
      m_first(first),
      m_second(second) {}

// The icons are loaded without LR_SHARED, so the dialog owns them and has to destroy them. They
// are still null if the dialog was never opened or a load failed.
CFilterDlg::~CFilterDlg() {
    if (m_applyIcon != nullptr) DestroyIcon(m_applyIcon);
    if (m_resetIcon != nullptr) DestroyIcon(m_resetIcon);
}

void CFilterDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_FILTER_TOGGLE, m_filter);
    DDX_Control(exchange, IDC_DELETE_MARKS, m_delete);
    DDX_Control(exchange, IDC_PREVIEW, m_preview);
    DDX_Control(exchange, IDC_LOWER_BOUND, m_lower);
    DDX_Control(exchange, IDC_UPPER_BOUND, m_upper);
    DDX_Control(exchange, IDC_DTM_LAYER, m_layerBox);
    DDX_Control(exchange, IDC_MARK_LIST, m_list);
    DDX_Control(exchange, IDC_VIEW_DRAWING, m_view);
}

BOOL CFilterDlg::OnInitDialog() {
    // Binds the control members through DoDataExchange, so it has to come before the first use of
    // any of them.
    CAcUiDialog::OnInitDialog();
    SetWindowText(languagePack::txtMarkFilter);
    const std::pair<int, const CString*> texts[] = {
        {IDC_DTM_LAYER_GROUP, &languagePack::txtDtmLayer},
        {IDC_FILTER_GROUP, &languagePack::txtFilter},
        {IDC_VALUES_FROM, &languagePack::txtValuesFrom},
        {IDC_VALUES_TO, &languagePack::txtValuesTo},
        {IDC_FOUND_GROUP, &languagePack::txtFoundMarks},
        {IDCANCEL, &languagePack::txtCancel}};
    for (const auto& [id, text] : texts) GetDlgItem(id)->SetWindowText(*text);
    m_view.SetWindowText(languagePack::txtPreview);
    m_view.AutoLoad();
    // AutoLoad finds its bitmaps by the window text, so the text must be set before the call.
    m_delete.SetWindowText(L"DELETEPROP|" + languagePack::txtDelete);
    m_delete.AutoLoad();
    m_preview.SetWindowText(L"IDB_SHOW_BMP|" + languagePack::txtPreviewShort);
    m_preview.AutoLoad();

    m_applyIcon =
        static_cast<HICON>(LoadImageW(DtmInstance(), L"APPLYFILTER", IMAGE_ICON, 16, 16, 0));
    m_resetIcon =
        static_cast<HICON>(LoadImageW(DtmInstance(), L"STOPFILTER", IMAGE_ICON, 16, 16, 0));
    // The icon and the text show what the next click will do, not the present state: apply while
    // the filter is off, reset while it is on.
    m_filter.SetIcon(m_applyIcon);
    m_filter.SetWindowText(languagePack::txtApplyFilter);
    m_filter.SetCheck(BST_UNCHECKED);

    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetMinColumnWidth(20);
    const CString columns[] = {languagePack::txtNumberColumn, L"X", L"Y", L"Z",
                               languagePack::txtTextColumn};
    using Type = kest::controls::CSortListCtrl::EDataType;
    const Type types[] = {Type::dtInteger, Type::dtDouble, Type::dtDouble, Type::dtDouble,
                          Type::dtString};
    for (int column = 0; column < 5; ++column) {
        m_list.InsertColumn(column, columns[column], LVCFMT_LEFT, kColumnWidth);
        m_list.SetColumType(column, types[column]);
    }

    std::vector<double> values;
    for (const FoundMark& mark : m_marks) values.push_back(mark.point.z);
    std::sort(values.begin(), values.end());
    std::vector<double> distinct;
    // The values are sorted, so comparing with the last one kept is enough to drop repeats: 1.0,
    // 1.0000004 and 1.5 give the two entries 1.000 and 1.500.
    for (double value : values)
        if (distinct.empty() || std::fabs(value - distinct.back()) >= kSameValue)
            distinct.push_back(value);
    for (double value : distinct) {
        m_lower.AddString(Number(value));
        m_upper.AddString(Number(value));
    }

    m_layerBox.AddString(m_second.layer);
    m_layerBox.AddString(m_first.layer);
    // In the order added, entry 1 is the layer of m_first, so that one is offered at the start.
    m_layerBox.SetCurSel(1);
    FillAll();
    // Follows the filling of the bound boxes, since it selects by their entry count.
    ResetBounds();
    SetControlProperty(kResizeTable, static_cast<DWORD>(std::size(kResizeTable)));
    return TRUE;
}

// row is the place in the list and mark the index in m_marks. They differ once the filter drops
// something: if marks 0 and 2 pass, they become rows 0 and 1, numbered 1 and 2, with item data 0
// and 2.
void CFilterDlg::AddRow(int row, int mark) {
    const FoundMark& found = m_marks[static_cast<std::size_t>(mark)];
    CString number;
    number.Format(L"%d", row + 1);
    m_list.InsertItem(row, number);
    m_list.SetItemText(row, 1, Number(found.point.x));
    m_list.SetItemText(row, 2, Number(found.point.y));
    m_list.SetItemText(row, 3, Number(found.point.z));
    m_list.SetItemText(row, 4, found.text);
    m_list.SetItemData(row, static_cast<DWORD_PTR>(mark));
}

void CFilterDlg::FillAll() {
    m_list.DeleteAllItems();
    for (std::size_t index = 0; index < m_marks.size(); ++index)
        AddRow(static_cast<int>(index), static_cast<int>(index));
}

bool CFilterDlg::FilterOn() const { return m_filter.GetCheck() == BST_CHECKED; }

// Does nothing while the filter is off, so callers may call it without asking first. It tests the
// whole mark vector and not the rows shown, so widening the bounds brings marks back.
void CFilterDlg::ApplyFilter() {
    if (!FilterOn()) return;
    m_list.DeleteAllItems();
    const double lower = BoundOf(m_lower);
    const double upper = BoundOf(m_upper);
    int row = 0;
    for (std::size_t index = 0; index < m_marks.size(); ++index) {
        const double z = m_marks[index].point.z;
        if (lower - kSameValue <= z && z <= upper + kSameValue)
            AddRow(row++, static_cast<int>(index));
    }
}

// Chooses the widest range. This depends on the boxes keeping the ascending order in which
// OnInitDialog added the values, with the lowest first and the highest last.
void CFilterDlg::ResetBounds() {
    m_lower.SetCurSel(0);
    m_upper.SetCurSel(m_upper.GetCount() - 1);
}

void CFilterDlg::OnBoundClosed() { ApplyFilter(); }

void CFilterDlg::OnFilterToggle() {
    if (FilterOn()) {
        ApplyFilter();
        m_filter.SetIcon(m_resetIcon);
        m_filter.SetWindowText(languagePack::txtResetFilter);
        return;
    }
    // Setting a selection from code sends no close-up notification, so this does not start the
    // filter again; FillAll then lists all marks.
    ResetBounds();
    FillAll();
    m_filter.SetIcon(m_applyIcon);
    m_filter.SetWindowText(languagePack::txtApplyFilter);
}

void CFilterDlg::Warn(const CString& text) {
    MessageBox(text, languagePack::txtMarkFilter, MB_ICONWARNING);
}

// Rows name their marks by item data, so of two marks alike to three decimals the one the
// row shows is the one erased.
void CFilterDlg::OnDelete() {
    if (m_list.GetSelectedCount() == 0) {
        Warn(languagePack::txtSelectToDelete);
        return;
    }
    const int before = m_list.GetItemCount();
    int last = -1;
    std::vector<std::size_t> erased;
    // The indices are gathered before anything is erased, because rows and item data are valid
    // only against the unchanged vector.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_list.GetNextItem(row, LVNI_SELECTED)) {
        erased.push_back(static_cast<std::size_t>(m_list.GetItemData(row)));
        last = row;
    }
    // Erasing from the highest index down keeps the remaining indices right. With 2 and 5, erasing
    // 2 first would move mark 5 to place 4, and the second step would then remove its neighbour.
    std::sort(erased.begin(), erased.end(), std::greater<>());
    for (std::size_t index : erased)
        if (index < m_marks.size()) m_marks.erase(m_marks.begin() + static_cast<long>(index));
    // The old item data no longer fits the vector, so the rows are built anew. FillAll serves the
    // unfiltered case; with the filter on, ApplyFilter replaces its rows by those within the
    // bounds.
    FillAll();
    ApplyFilter();
    const int after = m_list.GetItemCount();
    // Aims at the row that followed the last deleted one. With 10 rows and rows 3 and 5 deleted, 5
    // + 1 - 2 gives 4, where the former row 6 now stands in an unsorted list.
    int next = last + 1 - (before - after);
    // After deleting the end of the list the new last row is taken instead. An emptied list gives
    // -1, for which EnsureVisible fails, so nothing gets selected.
    if (next >= after) next = next - 1;
    if (m_list.EnsureVisible(next, FALSE) &&
        m_list.SetItemState(next, LVIS_SELECTED, LVIS_SELECTED))
        m_list.SetFocus();
}

// Three is the least number of points that can form a triangle, so both the preview and OK ask
// here first.
bool CFilterDlg::EnoughRows() {
    if (m_list.GetItemCount() >= 3) return true;
    Warn(languagePack::txtTooFewPoints);
    return false;
}

// Builds the model from the rows listed as real entities on the current layer, keeps their ids in
// faces and erases them after the look, so the preview does not stay in the drawing.
void CFilterDlg::OnPreview() {
    if (!EnoughRows()) return;
    AcArray<AcGePoint3d> points;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        points.append(m_marks[m_list.GetItemData(row)].point);
    AcArray<AcDbObjectId> faces;
    BuildCMRByPoints(cmnAcadDB::GetCurrentLayerName(), m_first, m_second, points, &faces);
    LookAtDrawing(*this);
    if (faces.length() > 0) cmnAcadDB::EraseEntitys(faces);
}

void CFilterDlg::OnViewDrawing() { LookAtDrawing(*this); }

// The row under the mouse shows the object its mark came from; a file's marks have none.
void CFilterDlg::OnMarkDoubleClick(NMHDR*, LRESULT* result) {
    *result = 0;
    const int row = m_list.GetHotItem();
    if (row < 0) return;
    const std::size_t index = m_list.GetItemData(row);
    // The range test has to come first, as the second half indexes the vector.
    if (index >= m_marks.size() || m_marks[index].id.isNull()) return;
    const AcDbObjectId id = m_marks[index].id;
    // Both objects live until the function returns, so the mark's object stays highlighted during
    // the look. The highlight is declared second and therefore ends before the lock does.
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CHighliteEntity lit(id);
    if (!cmnAcadDB::zoomEntity(id, 70.0)) return;
    LookAtDrawing(*this);
}

// Every column may be sorted: the rows keep their marks through their item data.
void CFilterDlg::OnAboutToSort(NMHDR*, LRESULT* result) { *result = 1; }

void CFilterDlg::OnOK() {
    m_layerBox.GetWindowText(m_layer);
    if (!EnoughRows()) return;
    // The rows hold indices into the old order, so they are resolved against a copy while m_marks
    // is rebuilt. If the list shows marks 4, 0 and 2, the result is those three in that order.
    // From then on the item data is stale, and the dialog closes at once.
    const std::vector<FoundMark> all = m_marks;
    m_marks.clear();
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_marks.push_back(all[m_list.GetItemData(row)]);
    EndDialog(IDOK);
}

}  // namespace dtm
