/*
 * Lists reported errors above a text pane and leads the user to the place of a chosen one.
 * AddError appends to the records and stores the record's index in its row, so the row still finds
 * its record after sorting. Selecting a row writes its hidden column 0 text to the pane, and a
 * double click hands the record to ShowRecord, which opens the drawing, highlights the entities
 * and zooms. Rows exist only for records added after Create has made the list.
 */
#include "project/ui/errors/ErrPalette.h"

#include <cwchar>
#include <vector>

#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/gs/HighlightColor.h"
#include "platform/ui/acad/AdUiListCtrl.h"
#include "platform/ui/controls/SimpleBrowser.h"
#include "platform/ui/windows/IconResource.h"
#include "platform/ui/windows/ImageList.h"
#include "platform/ui/windows/MessageMap.h"
#include "platform/ui/windows/StockIcons.h"
#include "plinth/common/EntityTransforms.h"
#include "plinth/database/DocLocker.h"
#include "plinth/database/Documents.h"
#include "plinth/database/Layers.h"
#include "plinth/view/Zoom.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/common/HtmlText.h"
#include "project/ui/common/LeadingInt.h"

namespace kest::project {

namespace {

// The message map matches notifications by this id, so the list has to be created with it.
constexpr UINT kListId = 1;
constexpr UINT kPaneId = 2;
constexpr int kIconColumnWidth = 20;
constexpr std::uint16_t kErrorHighlightColor = 190;
constexpr BYTE kAnsiCharset = 0;
// WS_DLGFRAME: the pane's frame.
constexpr DWORD kDialogFrame = 0x00400000;
constexpr BYTE kSwissFamily = 0x20;

// The column the rows were last sorted by; shared by every error palette of the process.
int g_sortColumn = 0;

// The numbers follow the order in which Create adds the icons to the image list; change both
// together. A type other than Info and Warning gets the error picture.
int ImageOf(errors::ErrType type) {
    switch (type) {
        case errors::Info:
            return 2;
        case errors::Warning:
            return 1;
        default:
            return 0;
    }
}

// A default AcDbExtents has its minimum above its maximum, so a box nothing was added to fails
// here. A single point, with equal corners, passes.
bool IsValidBox(const AcDbExtents& box) {
    const AcGePoint3d low = box.minPoint();
    const AcGePoint3d high = box.maxPoint();
    return high.x >= low.x && high.y >= low.y && high.z >= low.z;
}

// The box of the entities, each highlighted in the error colour, the session's colour
// given back afterwards.
AcDbExtents HighlightEntities(const std::vector<AcDbHandle>& handles) {
    AcDbExtents box;
    // The highlight colour is a setting of the whole session. The loop below only skips entities
    // and never returns, so the restoring call after it is reached.
    const std::uint16_t previous = acgsGetHighlightColor();
    acgsSetHighlightColor(kErrorHighlightColor);
    for (const AcDbHandle& handle : handles) {
        AcDbObjectId id;
        if (cmnAcadDB::getObjectId(handle, id) != Acad::eOk) continue;
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) continue;
        AcDbExtents extents;
        // An entity without extents is still highlighted; it just adds nothing to the box.
        if (entity->getGeomExtents(extents) == Acad::eOk) box.addExt(extents);
        entity->highlight(AcDbFullSubentPath());
    }
    acgsSetHighlightColor(previous);
    return box;
}

}  // namespace

// The rows hold indexes into `records`, so records may be appended or all cleared, but not removed
// singly or reordered while rows exist.
struct ErrPaletteData {
    std::vector<errors> records;
    CAdUiListCtrl list;
    CImageList images;
    SimpleBrowser pane;
    CFont font;
};

BEGIN_MESSAGE_MAP(CErrPalette, CThemePalette)
ON_WM_SIZE()
ON_NOTIFY(NM_DBLCLK, kListId, OnListCtrlDblclk)
ON_NOTIFY(LVN_COLUMNCLICK, kListId, OnSortItem)
ON_NOTIFY(LVN_ITEMCHANGED, kListId, OnItemChanged)
ON_NOTIFY(NM_CUSTOMDRAW, kListId, OnRepListPaint)
END_MESSAGE_MAP()

CErrPalette::CErrPalette(Mishap::CErrorHandlerI& errorHandler)
    : CThemePalette(errorHandler), m_data(std::make_unique<ErrPaletteData>()) {}

// Defined here because unique_ptr needs the complete ErrPaletteData to delete it, and the header
// only declares that type.
CErrPalette::~CErrPalette() = default;

int CErrPalette::Create(CAdUiPaletteSet* paletteSet) {
    if (CThemePalette::Create(paletteSet) == 0) return 0;
    m_data->images.Create(16, 16, ILC_COLOR8, 3, 1);
    // The error, warning and information pictures, images 0, 1 and 2.
    for (LPCWSTR icon : {IDI_ERROR, IDI_WARNING, IDI_INFORMATION}) {
        const HICON loaded = ::LoadIconW(nullptr, icon);
        m_data->images.Add(loaded);
        ::DestroyIcon(loaded);
    }
    CRect client;
    GetClientRect(&client);
    // The list takes the upper two thirds: a client height of 300 puts the border at 200.
    const int split = (2 * client.bottom) / 3;
    CListCtrl& list = m_data->list;
    list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS,
                CRect(client.left, client.top, client.right, split), this, kListId);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
    list.SetImageList(&m_data->images, LVSIL_SMALL);
    list.InsertColumn(0, L"", LVCFMT_LEFT, kIconColumnWidth);
    list.InsertColumn(1, ui::ErrorColumn, LVCFMT_LEFT, 220);
    m_data->pane.Create(WS_CHILD | WS_VISIBLE | kDialogFrame,
                        CRect(client.left, split, client.right, client.bottom), this, kPaneId);
    LOGFONTW look{};
    look.lfHeight = 14;
    look.lfWeight = FW_NORMAL;
    look.lfCharSet = kAnsiCharset;
    look.lfPitchAndFamily = kSwissFamily;
    std::wcsncpy(look.lfFaceName, L"Arial", LF_FACESIZE - 1);
    m_data->font.CreateFontIndirect(&look);
    m_data->pane.SetFont(&m_data->font);
    // Has to follow the creation of the list, since ThemeModified returns at once without a list
    // window. The argument is not used there.
    ThemeModified(-1);
    return 1;
}

BOOL CErrPalette::GetMinimumSize(CSize& size) {
    size = CSize(100, 100);
    return TRUE;
}

void CErrPalette::ThemeModified(AdUiThemeElement /*element*/) {
    CAdUiTheme* theme = GetTheme();
    if (theme == nullptr || m_data->list.GetSafeHwnd() == nullptr) return;
    m_data->list.SetBkColor(theme->GetColor(42));
    m_data->list.SetTextBkColor(theme->GetColor(42));
    m_data->list.SetTextColor(theme->GetColor(47));
    m_data->list.SetOutlineColor(theme->GetColor(65));
}

void CErrPalette::OnSize(UINT /*type*/, int cx, int cy) {
    // Five pixels stay free at the bottom: cy 305 gives height 300, the list 0 to 200 and the pane
    // 200 to 300. A height of 5 or less is used whole, so it never turns negative.
    const int height = cy > 5 ? cy - 5 : cy;
    const int split = (2 * height) / 3;
    // A size message can come before Create has made the child windows, so each one is checked.
    if (m_data->list.GetSafeHwnd() != nullptr) m_data->list.MoveWindow(0, 0, cx, split);
    if (m_data->pane.GetSafeHwnd() != nullptr)
        m_data->pane.MoveWindow(0, split, cx, height - split);
}

void CErrPalette::AddError(const errors& record) {
    // Taken before the push, the old size is the index the new record will have.
    const int row = static_cast<int>(m_data->records.size());
    m_data->records.push_back(record);
    // Without a list window the record is still kept and counted, but gets no row.
    if (m_data->list.GetSafeHwnd() == nullptr) return;
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = row;
    // The structure wants a writable pointer, but inserting only reads the text. Column 0 is just
    // wide enough for the icon; its text serves the pane and the sorting.
    item.pszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(record.text));
    item.iImage = ImageOf(record.type);
    const int inserted = m_data->list.InsertItem(&item);
    // The row is addressed by the index InsertItem returned, which is where the control really put
    // it.
    m_data->list.SetItemText(inserted, 1, record.title);
    m_data->list.SetItemData(inserted, static_cast<DWORD_PTR>(row));
}

void CErrPalette::Erase() {
    // Records and rows are cleared together, so no row is left with an index into records that are
    // gone.
    m_data->records.clear();
    if (m_data->list.GetSafeHwnd() != nullptr) m_data->list.DeleteAllItems();
    m_data->pane.Clear();
}

bool CErrPalette::IsErrors() const { return !m_data->records.empty(); }

int CErrPalette::CalcErrors() const {
    int count = 0;
    for (const errors& record : m_data->records)
        if (record.type == errors::Error) ++count;
    return count;
}

void CErrPalette::Show() {
    if (m_data->list.GetSafeHwnd() == nullptr || m_data->list.GetItemCount() == 0) return;
    // The state change sends LVN_ITEMCHANGED, and OnItemChanged then fills the pane.
    m_data->list.SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
}

void CErrPalette::OnItemChanged(NMHDR* notice, LRESULT* result) {
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(notice);
    // Changes of text or image also arrive here and must not touch the pane.
    if ((change->uChanged & LVIF_STATE) == 0) return;
    // A row losing its selection only clears the pane; the row gaining it then writes its own
    // text.
    m_data->pane.Clear();
    if ((change->uNewState & LVIS_SELECTED) != 0)
        m_data->pane.Write(HtmlDocument(m_data->list.GetItemText(change->iItem, 0)));
}

void CErrPalette::OnSortItem(NMHDR* notice, LRESULT* result) {
    *result = 0;
    g_sortColumn = reinterpret_cast<const NMLISTVIEW*>(notice)->iSubItem;
    // SortItemsEx hands the comparison row indexes, where SortItems would hand it item data.
    // CompareProc relies on that to read the cell texts.
    m_data->list.SortItemsEx(&CErrPalette::CompareProc, reinterpret_cast<DWORD_PTR>(&m_data->list));
}

int CErrPalette::CompareProc(LPARAM first, LPARAM second, LPARAM list) {
    const auto* rows = reinterpret_cast<const CListCtrl*>(list);
    const CString a = rows->GetItemText(static_cast<int>(first), g_sortColumn);
    const CString b = rows->GetItemText(static_cast<int>(second), g_sortColumn);
    // Column 0 is compared by leading number, so "9" comes before "12", which a text comparison
    // would reverse. If either text is empty, both are compared as text and the empty one comes
    // first.
    if (g_sortColumn == 0 && !a.IsEmpty() && !b.IsEmpty()) {
        // Compared, not subtracted: a difference of two ints can overflow.
        const int x = ReadLeadingInt(a);
        const int y = ReadLeadingInt(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return a.CompareNoCase(b);
}

void CErrPalette::OnRepListPaint(NMHDR* /*notice*/, LRESULT* result) {
    *result = 0;
    // Set again at each custom draw notice, so a drag of the header cannot widen the icon column
    // and uncover its text. The result 0 is CDRF_DODEFAULT: the list draws itself.
    m_data->list.SetColumnWidth(0, kIconColumnWidth);
}

void CErrPalette::OnListCtrlDblclk(NMHDR* /*notice*/, LRESULT* result) {
    *result = 0;
    const int row = m_data->list.GetHotItem();
    if (row < 0) return;
    // After a sort the row number says nothing about the record: row 0 may hold record 3. The
    // index comes from the item data and is checked against the records before use.
    const auto index = static_cast<size_t>(m_data->list.GetItemData(row));
    if (index >= m_data->records.size()) return;
    ShowRecord(m_data->records[index]);
}

void CErrPalette::ShowRecord(const errors& record) {
    if (record.file.IsEmpty() || cmnAcadDB::OpenDocument(record.file) != Acad::eOk) return;
    const cmnAcadDB::CDocLocker locker;
    // Listed objects take precedence over the stored extents. If none of them yields a box, the
    // extents are not tried instead and the view stays as it is.
    const AcDbExtents box =
        record.objects.empty() ? record.extents : HighlightEntities(record.objects);
    if (!IsValidBox(box)) return;
    // The test is on the box's diagonal: 0.5 by 0.5 gives about 0.71 and counts as a point, 3 by 4
    // gives 5 and does not.
    const bool pointLike = box.minPoint().distanceTo(box.maxPoint()) < 1.0;
    cmnAcadDB::zoomBestSize(cmnCommonFuncs::wcsToUcs(box), 70.0, -1, pointLike);
}

}  // namespace kest::project
