/*
 * Implements the report list: a registered window class whose state object answers LVM_ and input
 * messages, and CListCtrl, whose methods pack their arguments into such messages. Columns live in
 * a child header window and rows in a vector, so widths are asked of the header while heights
 * follow from the top row and a fixed row height. Input is hit-tested and turned into new row
 * states, which are reported by comparing the states before and after. Painting asks the parent
 * for colours and records the cells. Row indices are positions that shift with inserts, deletes
 * and sorts; ids stay with their rows.
 */
#include "platform/ui/controls/ListCtrl.h"

#include <algorithm>
#include <cwchar>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/windows/Input.h"

namespace {

// One row of the list. The state holds the selection and focus flags and, from bit 12 up, the
// number of the state image that serves as check box.
struct Row {
    UINT id = 0;
    // May be shorter than the number of columns, since it grows as cells are set; a column past
    // its end reads as empty.
    std::vector<std::wstring> texts;
    LPARAM data = 0;
    UINT state = 0;
    int image = -1;
    int group = I_GROUPIDNONE;
};

// A merge sort that never reads outside its range, whatever the comparison answers.
template <class Less>
void MergeSort(std::vector<int>& order, Less less) {
    std::vector<int> buffer(order.size());
    // Works bottom-up: runs of 1, 2, 4 and so on are merged with their neighbours. Five rows take
    // three passes, with widths 1, 2 and 4.
    for (std::size_t width = 1; width < order.size(); width *= 2) {
        for (std::size_t start = 0; start < order.size(); start += 2 * width) {
            // Both ends are capped at the size, so a last run without a partner is simply copied:
            // with 5 rows and width 2, the run at 4 has middle and end at 5.
            const std::size_t middle = std::min(start + width, order.size());
            const std::size_t end = std::min(start + 2 * width, order.size());
            std::size_t left = start;
            std::size_t right = middle;
            std::size_t out = start;
            // The right element goes first only when it is strictly less, so rows that compare
            // equal keep their order.
            while (left < middle && right < end)
                buffer[out++] = less(order[right], order[left]) ? order[right++] : order[left++];
            while (left < middle) buffer[out++] = order[left++];
            while (right < end) buffer[out++] = order[right++];
        }
        // After the swap the order holds this pass's result and the buffer is free to be
        // overwritten by the next pass.
        order.swap(buffer);
    }
}

class ListState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        // Holds the column for column messages and the group id or place for group messages. The
        // step through intptr_t keeps -1, which LVM_SETITEMSTATE takes as all rows and
        // LVM_GETNEXTITEM as a start before the first.
        const int row = static_cast<int>(static_cast<std::intptr_t>(wParam));
        switch (message) {
            case WM_CREATE: {
                RECT client;
                GetClientRect(window, &client);
                // The header is created even when the style hides it, because it is the store of
                // the columns: their count, widths and positions are asked of it throughout.
                const bool shown = platform::ui::ListHeaderHeight(window) > 0;
                m_header = CreateWindowExW(0, WC_HEADER, L"", WS_CHILD | (shown ? WS_VISIBLE : 0),
                                           0, 0, client.right, platform::ui::kListHeaderHeight,
                                           window, nullptr, nullptr, nullptr);
                return 0;
            }
            case LVM_GETHEADER:
                return reinterpret_cast<LRESULT>(m_header);
            case LVM_INSERTCOLUMN:
                return InsertColumn(row, reinterpret_cast<const LVCOLUMNW*>(lParam));
            case LVM_DELETECOLUMN: {
                // The header goes first because it knows which columns exist: an index it refuses
                // leaves the rows untouched. After that the cells move left with their columns,
                // and rows too short to have that cell need no change.
                if (SendMessageW(m_header, HDM_DELETEITEM, wParam, 0) == 0) return FALSE;
                for (Row& each : m_rows)
                    if (row < static_cast<int>(each.texts.size()))
                        each.texts.erase(each.texts.begin() + row);
                return TRUE;
            }
            case LVM_GETCOLUMNWIDTH: {
                HDITEMW item;
                item.mask = HDI_WIDTH;
                return SendMessageW(m_header, HDM_GETITEM, wParam,
                                    reinterpret_cast<LPARAM>(&item)) != 0
                           ? item.cxy
                           : 0;
            }
            // The header asks its own parent, which is this list, before it takes a width. The
            // WM_NOTIFY case below answers 0, so the change goes through.
            case LVM_SETCOLUMNWIDTH: {
                HDITEMW item;
                item.mask = HDI_WIDTH;
                item.cxy = static_cast<int>(lParam);
                return SendMessageW(m_header, HDM_SETITEM, wParam, reinterpret_cast<LPARAM>(&item));
            }
            case LVM_INSERTITEM:
                return InsertRow(reinterpret_cast<const LVITEMW*>(lParam));
            case LVM_SETIMAGELIST: {
                // The kind indexes m_images, so the bound has to be tested first. The previous
                // handle goes back to the caller; the list destroys neither the old nor the new
                // one.
                if (wParam > LVSIL_STATE) return 0;
                return reinterpret_cast<LRESULT>(
                    std::exchange(m_images[wParam], reinterpret_cast<HIMAGELIST>(lParam)));
            }
            case LVM_GETIMAGELIST:
                return wParam <= LVSIL_STATE ? reinterpret_cast<LRESULT>(m_images[wParam]) : 0;
            case LVM_SETBKCOLOR:
                m_background = static_cast<COLORREF>(lParam);
                return TRUE;
            case LVM_GETBKCOLOR:
                return m_background;
            case LVM_SETTEXTCOLOR:
                m_text = static_cast<COLORREF>(lParam);
                return TRUE;
            case LVM_GETTEXTCOLOR:
                return m_text;
            case LVM_SETTEXTBKCOLOR:
                m_textBackground = static_cast<COLORREF>(lParam);
                return TRUE;
            case LVM_GETTEXTBKCOLOR:
                return m_textBackground;
            case LVM_SETOUTLINECOLOR: {
                // Read before the new colour is stored, so the answer is the outline in use until
                // now, the system colour if none was set.
                const COLORREF before = Outline();
                m_outline = static_cast<COLORREF>(lParam);
                m_outlineSet = true;
                return before;
            }
            case LVM_GETOUTLINECOLOR:
                return Outline();
            case LVM_SETITEM:
                return SetRow(reinterpret_cast<const LVITEMW*>(lParam));
            case LVM_GETITEM:
                return GetRow(reinterpret_cast<LVITEMW*>(lParam));
            case LVM_SETITEMTEXT: {
                auto* item = reinterpret_cast<LVITEMW*>(lParam);
                if (item == nullptr) return FALSE;
                // A text changes no row's state: nothing to report, and filling a list of n
                // rows stays linear.
                item->mask = LVIF_TEXT;
                return SetRow(Indexed(*item, row));
            }
            case LVM_SETITEMSTATE: {
                auto* item = reinterpret_cast<LVITEMW*>(lParam);
                if (item == nullptr) return FALSE;
                item->mask = LVIF_STATE;
                // A snapshot from before the change; the report compares it with the rows
                // afterwards, so rows that end up as they were cause no notice.
                const std::vector<UINT> before = States();
                // Applies the same change to the rows one by one and reports once at the end.
                // Giving the focus this way leaves it on the last row, since SetRow takes it from
                // the others at every step.
                if (row == -1) {
                    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
                        SetRow(Indexed(*item, i));
                    ReportStateChanges(window, before);
                    return TRUE;
                }
                const LRESULT set = SetRow(Indexed(*item, row));
                ReportStateChanges(window, before);
                return set;
            }
            case LVM_GETITEMTEXT: {
                auto* item = reinterpret_cast<LVITEMW*>(lParam);
                if (item == nullptr || !Valid(row)) return 0;
                const std::wstring text = TextOf(row, item->iSubItem);
                if (item->pszText == nullptr || item->cchTextMax <= 0) return 0;
                // The answer is the number of characters copied, not the full length: a buffer of
                // 10 yields at most 9 and the terminator.
                const std::size_t count =
                    std::min(text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
                std::wmemcpy(item->pszText, text.c_str(), count);
                item->pszText[count] = 0;
                return static_cast<LRESULT>(count);
            }
            case LVM_GETITEMSTATE:
                return Valid(row)
                           ? m_rows[static_cast<std::size_t>(row)].state & static_cast<UINT>(lParam)
                           : 0;
            case LVM_GETITEMCOUNT:
                return static_cast<LRESULT>(m_rows.size());
            case LVM_GETSELECTEDCOUNT:
                return std::count_if(m_rows.begin(), m_rows.end(), [](const Row& each) {
                    return (each.state & LVIS_SELECTED) != 0;
                });
            case LVM_GETNEXTITEM:
                return NextRow(row, static_cast<UINT>(lParam));
            case LVM_DELETEITEM: {
                if (!Valid(row)) return FALSE;
                // Has to be read before the erase, as the flag goes with the row.
                const bool focused =
                    (m_rows[static_cast<std::size_t>(row)].state & LVIS_FOCUSED) != 0;
                m_rows.erase(m_rows.begin() + row);
                // The focus passes to the row that takes the deleted one's place.
                if (focused && !m_rows.empty())
                    m_rows[static_cast<std::size_t>(
                               std::min(row, static_cast<int>(m_rows.size()) - 1))]
                        .state |= LVIS_FOCUSED;
                // The top row must stay an existing index, or 0 in an empty list: with the top at
                // 5 and 3 rows left it becomes 2.
                m_top = std::clamp(m_top, 0, std::max(0, static_cast<int>(m_rows.size()) - 1));
                return TRUE;
            }
            // The anchor is dropped so that a later Shift key does not extend from a row that is
            // gone. The id counter runs on, so new rows do not take over the ids of deleted ones.
            case LVM_DELETEALLITEMS:
                m_rows.clear();
                m_top = 0;
                m_anchor = -1;
                return TRUE;
            case LVM_SETEXTENDEDLISTVIEWSTYLE: {
                const DWORD previous = m_extended;
                // A mask of 0 means all bits, so the new style replaces the old one whole.
                // Otherwise bits outside the mask survive: 3 with mask 1 and value 0 becomes 2.
                const DWORD mask = wParam != 0 ? static_cast<DWORD>(wParam) : 0xFFFFFFFF;
                m_extended = (m_extended & ~mask) | (static_cast<DWORD>(lParam) & mask);
                return previous;
            }
            case LVM_GETEXTENDEDLISTVIEWSTYLE:
                return m_extended;
            case LVM_SORTITEMSEX:
                return Sort(static_cast<LPARAM>(wParam), reinterpret_cast<PFNLVCOMPARE>(lParam));
            case LVM_MAPINDEXTOID:
                return Valid(row) ? m_rows[static_cast<std::size_t>(row)].id : 0;
            // Ids are searched from the front, because a sort or an insert changes where a row
            // stands but not its id.
            case LVM_MAPIDTOINDEX: {
                const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                                [&](const Row& each) { return each.id == wParam; });
                return found != m_rows.end() ? found - m_rows.begin() : -1;
            }
            case WM_PAINT:
                Paint(window);
                return 0;
            case LVM_ENSUREVISIBLE:
                return EnsureVisible(window, row);
            case LVM_GETTOPINDEX:
                return m_top;
            case LVM_GETITEMRECT:
                return CellRect(window, row, 0, true, reinterpret_cast<RECT*>(lParam));
            case LVM_GETSUBITEMRECT: {
                auto* rect = reinterpret_cast<RECT*>(lParam);
                if (rect == nullptr) return FALSE;
                // The rectangle is input first: top holds the column and left the code. Column 0
                // with LVIR_BOUNDS stands for the whole row; other requests give a single cell.
                // Both fields are read before CellRect overwrites them.
                const bool whole = rect->top == 0 && rect->left == LVIR_BOUNDS;
                return CellRect(window, row, rect->top, whole, rect);
            }
            case LVM_SUBITEMHITTEST:
            case LVM_HITTEST:
                return HitTest(window, reinterpret_cast<LVHITTESTINFO*>(lParam));
            case LVM_INSERTGROUP:
            case LVM_SETGROUPINFO:
            case LVM_GETGROUPINFO:
            case LVM_REMOVEGROUP:
            case LVM_GETGROUPCOUNT:
            case LVM_REMOVEALLGROUPS:
            case LVM_HASGROUP:
                return Group(message, row, reinterpret_cast<LVGROUP*>(lParam));
            case LVM_ENABLEGROUPVIEW: {
                const bool enable = wParam != 0;
                // The answer tells whether anything changed: 0 when the view was already in the
                // wanted mode, 1 when it switched.
                if (enable == m_groupView) return 0;
                m_groupView = enable;
                return 1;
            }
            case LVM_ISGROUPVIEWENABLED:
                return m_groupView ? TRUE : FALSE;
            case LVM_SCROLL:
                return ScrollBy(window, static_cast<int>(wParam), static_cast<int>(lParam));
            case WM_SETFOCUS:
                NotifyList(window, NM_SETFOCUS, -1, 0);
                return 0;
            case WM_KEYDOWN:
                // The parent hears of the key before the selection moves, so its handler still
                // finds the old focus and selection.
                NotifyKey(window, static_cast<UINT>(wParam));
                MoveByKey(window, static_cast<UINT>(wParam));
                return 0;
            case WM_LBUTTONDOWN: {
                m_hot = RowAt(window, lParam);
                const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
                const UINT keys = static_cast<UINT>(wParam);
                LVHITTESTINFO hit;
                hit.pt = point;
                HitTest(window, &hit);
                // A press on the check box asks the parent first, and a non-zero answer keeps the
                // box as it is. Selection and focus stay untouched on this path.
                if (hit.flags == LVHT_ONITEMSTATEICON) {
                    if (NotifyClick(window, NM_CLICK, hit, keys) == 0)
                        ToggleCheck(window, hit.iItem);
                    return 0;
                }
                // Here the selection changes before the parent is told, so an NM_CLICK handler
                // reads the new one. The hit was taken beforehand because Click may scroll the
                // list and put another row under the same point.
                Click(window, keys, point);
                NotifyClick(window, NM_CLICK, hit, keys);
                return 0;
            }
            case WM_MOUSEMOVE:
                m_hot = RowAt(window, lParam);
                return 0;
            case WM_LBUTTONDBLCLK:
                m_hot = RowAt(window, lParam);
                Click(window, static_cast<UINT>(wParam),
                      POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
                // Names the row found before Click, which may have scrolled; -1 means that the
                // double click missed the rows.
                NotifyList(window, NM_DBLCLK, m_hot, 0);
                return 0;
            case LVM_GETHOTITEM:
                return m_hot;
            // The child header sends its notices here. A click on a header item goes on to the
            // list's own parent as LVN_COLUMNCLICK, with -1 for the row and the column as
            // sub-item. The answer 0 to the rest lets width changes and divider drags proceed.
            case WM_NOTIFY: {
                const auto* header = reinterpret_cast<const NMHEADERW*>(lParam);
                if (header != nullptr && header->hdr.hwndFrom == m_header &&
                    (header->hdr.code == HDN_ITEMCLICKW || header->hdr.code == HDN_ITEMCLICKA))
                    NotifyList(window, LVN_COLUMNCLICK, -1, header->iItem);
                return 0;
            }
            // A notch of 120 scrolls three rows. Turning the wheel forward is positive and must
            // lower the top row, hence the minus sign. The division is done in integers, so 60
            // counts as 0.
            case WM_MOUSEWHEEL:
                ScrollBy(
                    window, 0,
                    -static_cast<short>(HIWORD(wParam)) / 120 * 3 * platform::ui::kListRowHeight);
                return 0;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

    // The cells of the latest WM_PAINT, row by row and within a row by column; PaintedCells hands
    // out a copy.
    std::vector<platform::ui::PaintedCell> painted;

private:
    // A flag tells whether a colour was set, since the stored 0 is itself a colour, black.
    COLORREF Outline() const { return m_outlineSet ? m_outline : GetSysColor(COLOR_3DLIGHT); }

    // The row under a point packed into lParam, -1 if there is none.
    int RowAt(HWND window, LPARAM point) const {
        LVHITTESTINFO hit;
        hit.pt = POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
        return static_cast<int>(HitTest(window, &hit));
    }

    static void NotifyKey(HWND window, UINT key) {
        NMLVKEYDOWN notice{};
        notice.hdr.hwndFrom = window;
        notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
        notice.hdr.code = LVN_KEYDOWN;
        notice.wVKey = static_cast<WORD>(key);
        SendMessageW(GetParent(window), WM_NOTIFY, notice.hdr.idFrom,
                     reinterpret_cast<LPARAM>(&notice));
    }

    // Fills the fields common to the list's notices. An item of -1 tells the parent that no row is
    // meant, as for the focus and for column clicks.
    LRESULT NotifyList(HWND window, UINT code, int item, int subItem) {
        NMLISTVIEW notice{};
        notice.hdr.hwndFrom = window;
        notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
        notice.hdr.code = code;
        notice.iItem = item;
        notice.iSubItem = subItem;
        return SendMessageW(GetParent(window), WM_NOTIFY, notice.hdr.idFrom,
                            reinterpret_cast<LPARAM>(&notice));
    }

    LRESULT NotifyClick(HWND window, UINT code, const LVHITTESTINFO& hit, UINT keys) {
        NMITEMACTIVATE notice{};
        notice.hdr.hwndFrom = window;
        notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
        notice.hdr.code = code;
        notice.iItem = hit.iItem;
        notice.iSubItem = hit.iSubItem;
        notice.ptAction = hit.pt;
        // The hit may have missed the rows, and the parent may have removed some since it was
        // taken, so the data is looked up only for a valid row.
        if (Valid(hit.iItem)) notice.lParam = m_rows[static_cast<std::size_t>(hit.iItem)].data;
        if ((keys & MK_CONTROL) != 0) notice.uKeyFlags |= LVKF_CONTROL;
        if ((keys & MK_SHIFT) != 0) notice.uKeyFlags |= LVKF_SHIFT;
        return SendMessageW(GetParent(window), WM_NOTIFY, notice.hdr.idFrom,
                            reinterpret_cast<LPARAM>(&notice));
    }

    // The state image of a check box goes from 1 (clear) to 2 (ticked) and back.
    void ToggleCheck(HWND window, int row) {
        const std::vector<UINT> before = States();
        UINT& state = m_rows[static_cast<std::size_t>(row)].state;
        const UINT image = (state & LVIS_STATEIMAGEMASK) >> 12;
        // Just the image bits change: 0x1003 becomes 0x2003, keeping the two low flags. A row that
        // has no image yet, 0, becomes ticked as well.
        state = (state & ~LVIS_STATEIMAGEMASK) | ((image == 2 ? 1u : 2u) << 12);
        ReportStateChanges(window, before);
    }

    // The number is the place for LVM_INSERTGROUP but the group's id for the messages that deal
    // with a single group. A null description answers -1 where one is needed.
    LRESULT Group(UINT message, int id, LVGROUP* group) {
        switch (message) {
            case LVM_INSERTGROUP:
                return group != nullptr ? m_groups.Insert(id, *group) : -1;
            case LVM_SETGROUPINFO:
                return group != nullptr ? m_groups.Change(id, *group) : -1;
            case LVM_GETGROUPINFO:
                return group != nullptr ? m_groups.Info(id, *group) : -1;
            case LVM_REMOVEGROUP: {
                const int at = m_groups.Remove(id);
                // Rows store the id of their group, so those of a removed group are set back to
                // none; otherwise they would join a later group that reuses the id.
                if (at >= 0) LeaveGroup(id);
                return at;
            }
            case LVM_GETGROUPCOUNT:
                return m_groups.Count();
            case LVM_REMOVEALLGROUPS:
                m_groups.Clear();
                for (Row& each : m_rows) each.group = I_GROUPIDNONE;
                return 0;
            default:
                return m_groups.Has(id) ? TRUE : FALSE;
        }
    }

    void LeaveGroup(int id) {
        for (Row& each : m_rows)
            if (each.group == id) each.group = I_GROUPIDNONE;
    }

    // Passes the notice by address, so colours the parent writes are in the caller's struct
    // afterwards. The answer tells which finer stages the parent wants to hear about.
    LRESULT CustomDraw(HWND window, NMLVCUSTOMDRAW& notice) {
        notice.nmcd.hdr.hwndFrom = window;
        notice.nmcd.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
        notice.nmcd.hdr.code = NM_CUSTOMDRAW;
        return SendMessageW(GetParent(window), WM_NOTIFY, notice.nmcd.hdr.idFrom,
                            reinterpret_cast<LPARAM>(&notice));
    }

    void Paint(HWND window) {
        painted.clear();
        const int columns = static_cast<int>(SendMessageW(m_header, HDM_GETITEMCOUNT, 0, 0));
        NMLVCUSTOMDRAW list;
        list.nmcd.dwDrawStage = CDDS_PREPAINT;
        // The notices go from coarse to fine: rows are announced if the answer for the list asks
        // for it, and cells if the answer for their row does too. The cells are recorded either
        // way.
        const bool perRow = (CustomDraw(window, list) & CDRF_NOTIFYITEMDRAW) != 0;
        for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
            NMLVCUSTOMDRAW item;
            item.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
            item.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
            item.nmcd.uItemState = m_rows[static_cast<std::size_t>(row)].state;
            item.nmcd.lItemlParam = m_rows[static_cast<std::size_t>(row)].data;
            item.clrText = GetSysColor(COLOR_WINDOWTEXT);
            item.clrTextBk = GetSysColor(COLOR_WINDOW);
            const bool perCell = perRow && (CustomDraw(window, item) & CDRF_NOTIFYSUBITEMDRAW) != 0;
            for (int column = 0; column < columns; ++column) {
                // Each cell starts from a copy of the row's notice, so colours set for the row
                // reach its cells while colours set for one cell do not spill into the next.
                NMLVCUSTOMDRAW cell = item;
                cell.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
                cell.iSubItem = column;
                if (perCell) CustomDraw(window, cell);
                painted.push_back({row, column, TextOf(row, column), cell.clrText, cell.clrTextBk});
            }
        }
    }

    bool Valid(int row) const { return row >= 0 && row < static_cast<int>(m_rows.size()); }

    // Whole rows that fit under the header. The minimum of 1 matters in a tiny window: with 0, the
    // page keys would not move and EnsureVisible would put the top behind the wanted row.
    int VisibleRows(HWND window) const {
        RECT client;
        GetClientRect(window, &client);
        return std::max(1, (client.bottom - platform::ui::ListHeaderHeight(window)) /
                               platform::ui::kListRowHeight);
    }

    // The furthest right edge among the header's items, 0 without columns.
    int ColumnsWidth() const {
        int total = 0;
        const int columns = static_cast<int>(SendMessageW(m_header, HDM_GETITEMCOUNT, 0, 0));
        RECT rect;
        for (int column = 0; column < columns; ++column)
            if (SendMessageW(m_header, HDM_GETITEMRECT, static_cast<WPARAM>(column),
                             reinterpret_cast<LPARAM>(&rect)) != 0)
                total = std::max(total, static_cast<int>(rect.right));
        return total;
    }

    // A row's rectangle in client coordinates, or one cell of it.
    BOOL CellRect(HWND window, int row, int column, bool wholeRow, RECT* rect) const {
        if (rect == nullptr || !Valid(row)) return FALSE;
        // Header positions ignore scrolling, so the horizontal offset is taken off here; HitTest
        // adds it back.
        const int scroll = GetScrollPos(window, SB_HORZ);
        RECT cell{0, 0, ColumnsWidth(), 0};
        // A column the header does not know fails before the caller's rectangle is written.
        if (!wholeRow && SendMessageW(m_header, HDM_GETITEMRECT, static_cast<WPARAM>(column),
                                      reinterpret_cast<LPARAM>(&cell)) == 0)
            return FALSE;
        // Rows above the top get positions above the first visible one: row 3 with the top at 5
        // lies two row heights higher.
        const int top =
            platform::ui::ListHeaderHeight(window) + (row - m_top) * platform::ui::kListRowHeight;
        *rect =
            RECT{cell.left - scroll, top, cell.right - scroll, top + platform::ui::kListRowHeight};
        return TRUE;
    }

    LRESULT HitTest(HWND window, LVHITTESTINFO* info) const {
        if (info == nullptr) return -1;
        // The results are reset first, so a miss does not hand back what the caller had in the
        // struct.
        info->flags = LVHT_NOWHERE;
        info->iItem = -1;
        info->iSubItem = -1;
        const int x = info->pt.x + GetScrollPos(window, SB_HORZ);
        const int columns = static_cast<int>(SendMessageW(m_header, HDM_GETITEMCOUNT, 0, 0));
        RECT cell;
        for (int column = 0; column < columns; ++column)
            if (SendMessageW(m_header, HDM_GETITEMRECT, static_cast<WPARAM>(column),
                             reinterpret_cast<LPARAM>(&cell)) != 0 &&
                x >= cell.left && x < cell.right)
                info->iSubItem = column;
        const int y = info->pt.y - platform::ui::ListHeaderHeight(window);
        // Points on the header are sorted out before dividing: integer division rounds towards
        // zero, so a slightly negative y would otherwise count as the top row.
        const int row = y >= 0 ? m_top + y / platform::ui::kListRowHeight : -1;
        // A hit needs both a column and a row. Right of the last column there is no hit even at a
        // row's height; below the last row the column is still reported while the item stays -1.
        if (info->iSubItem >= 0 && Valid(row)) {
            info->iItem = row;
            info->flags = OnCheckBox(info->iSubItem, x) ? LVHT_ONITEMSTATEICON : LVHT_ONITEMLABEL;
        }
        return info->iItem;
    }

    // The box takes up the left end of column 0 when the extended style asks for boxes. The x must
    // already include the horizontal scroll, as HitTest passes it.
    bool OnCheckBox(int column, int x) const {
        RECT first;
        return (m_extended & LVS_EX_CHECKBOXES) != 0 && column == 0 &&
               SendMessageW(m_header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first)) != 0 &&
               x < first.left + platform::ui::kListCheckBoxWidth;
    }

    // Takes pixels in both directions but keeps them differently: the horizontal position in
    // pixels in the scroll bar, the vertical one as a row index in m_top. A dy smaller than a row
    // height therefore moves nothing.
    LRESULT ScrollBy(HWND window, int dx, int dy) {
        RECT client;
        GetClientRect(window, &client);
        const int widest = std::max(0, ColumnsWidth() - static_cast<int>(client.right));
        SetScrollPos(window, SB_HORZ, std::clamp(GetScrollPos(window, SB_HORZ) + dx, 0, widest),
                     TRUE);
        // Stops when the last row reaches the bottom: 20 rows with 8 visible let the top go up to
        // 12.
        const int lowest = std::max(0, static_cast<int>(m_rows.size()) - VisibleRows(window));
        m_top = std::clamp(m_top + dy / platform::ui::kListRowHeight, 0, lowest);
        SetScrollPos(window, SB_VERT, m_top, TRUE);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }

    LRESULT EnsureVisible(HWND window, int row) {
        if (!Valid(row)) return FALSE;
        const int visible = VisibleRows(window);
        // Scrolls just as far as needed: with 8 visible rows and the top at 0, row 10 moves the
        // top to 3, which shows rows 3 to 10. A row already in view moves nothing.
        if (row < m_top) m_top = row;
        if (row >= m_top + visible) m_top = row - visible + 1;
        SetScrollPos(window, SB_VERT, m_top, TRUE);
        return TRUE;
    }

    // The focused and selected row becomes `row` alone; it anchors a later extension.
    void FocusRow(HWND window, int row) {
        SelectRange(window, row, row);
        m_anchor = row;
    }

    // The rows from the anchor to the focused one are selected, no others.
    void SelectRange(HWND window, int anchor, int focused) {
        const std::vector<UINT> before = States();
        for (Row& each : m_rows) each.state &= ~(LVIS_FOCUSED | LVIS_SELECTED);
        // The anchor may lie on either side: anchor 6 and focus 3 select rows 3 to 6. Both must be
        // valid rows, which the callers see to.
        for (int i = std::min(anchor, focused); i <= std::max(anchor, focused); ++i)
            m_rows[static_cast<std::size_t>(i)].state |= LVIS_SELECTED;
        m_rows[static_cast<std::size_t>(focused)].state |= LVIS_FOCUSED;
        EnsureVisible(window, focused);
        // Reported at the end, when selection, focus and scroll position agree, because the
        // parent's handlers run during this call.
        ReportStateChanges(window, before);
    }

    // Copies the states of all rows, so a change that reports costs time in proportion to the list
    // even if it touches one row.
    std::vector<UINT> States() const {
        std::vector<UINT> states;
        for (const Row& each : m_rows) states.push_back(each.state);
        return states;
    }

    // LVN_ITEMCHANGED for each row whose state is not what it was, as the system's list
    // tells its parent.
    void ReportStateChanges(HWND window, const std::vector<UINT>& before) {
        // Both sizes are tested at every step, because a handler may delete or insert rows while
        // the notices are going out.
        for (std::size_t i = 0; i < m_rows.size() && i < before.size(); ++i) {
            // Compares end states, so a row that was deselected and selected again within one
            // operation is not reported.
            if (m_rows[i].state == before[i]) continue;
            NMLISTVIEW notice{};
            notice.hdr.hwndFrom = window;
            notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
            notice.hdr.code = LVN_ITEMCHANGED;
            notice.iItem = static_cast<int>(i);
            notice.uChanged = LVIF_STATE;
            notice.uOldState = before[i];
            notice.uNewState = m_rows[i].state;
            notice.lParam = m_rows[i].data;
            SendMessageW(GetParent(window), WM_NOTIFY, notice.hdr.idFrom,
                         reinterpret_cast<LPARAM>(&notice));
        }
    }

    void MoveByKey(HWND window, UINT key) {
        const int count = static_cast<int>(m_rows.size());
        if (count == 0) return;
        // -1 when no row has the focus; the moves below start from there.
        const int focused = static_cast<int>(NextRow(-1, LVNI_FOCUSED));
        // Ctrl+Space flips the selection of the focused row and leaves focus and anchor alone. A
        // negative GetKeyState means that the key is down.
        if (key == VK_SPACE && GetKeyState(VK_CONTROL) < 0 && focused >= 0) {
            const std::vector<UINT> before = States();
            m_rows[static_cast<std::size_t>(focused)].state ^= LVIS_SELECTED;
            ReportStateChanges(window, before);
            return;
        }
        const int page = VisibleRows(window);
        int target = focused;
        switch (key) {
            case VK_UP:
                target = focused - 1;
                break;
            case VK_DOWN:
                target = focused + 1;
                break;
            case VK_PRIOR:
                target = focused - page;
                break;
            case VK_NEXT:
                target = focused + page;
                break;
            case VK_HOME:
                target = 0;
                break;
            case VK_END:
                target = count - 1;
                break;
            // Other keys leave the selection alone; the parent has already been told of them.
            default:
                return;
        }
        // One clamp serves all moves: with 10 rows, Page Down from row 7 by a page of 5 gives 12
        // and lands on 9. Without a focus, Down gives 0 and Up -2, so both land on the first row.
        target = std::clamp(target, 0, count - 1);
        const bool extend = GetKeyState(VK_SHIFT) < 0 && focused >= 0;
        if (!extend) {
            FocusRow(window, target);
            return;
        }
        // The anchor may be unset or may lie past the end after deletions; the focused row then
        // takes its place. It stays put while Shift is held: from 4, two presses of Down select 4
        // to 5 and then 4 to 6.
        if (!Valid(m_anchor)) m_anchor = focused;
        SelectRange(window, m_anchor, target);
    }

    void Click(HWND window, UINT flags, POINT point) {
        LVHITTESTINFO hit;
        hit.pt = point;
        HitTest(window, &hit);
        // A click beside the rows clears the selection unless Ctrl is held. The focus stays, so
        // the keyboard carries on from the same row.
        if (hit.iItem < 0) {
            const std::vector<UINT> before = States();
            if ((flags & MK_CONTROL) == 0)
                for (Row& each : m_rows) each.state &= ~LVIS_SELECTED;
            ReportStateChanges(window, before);
            return;
        }
        if ((flags & MK_CONTROL) == 0) {
            FocusRow(window, hit.iItem);
            return;
        }
        // A Ctrl click flips one row and keeps the rest of the selection. The row takes the focus
        // even if it has just been deselected, and it becomes the anchor for a later Shift
        // extension.
        const std::vector<UINT> before = States();
        for (Row& each : m_rows) each.state &= ~LVIS_FOCUSED;
        m_rows[static_cast<std::size_t>(hit.iItem)].state ^= LVIS_SELECTED;
        m_rows[static_cast<std::size_t>(hit.iItem)].state |= LVIS_FOCUSED;
        m_anchor = hit.iItem;
        ReportStateChanges(window, before);
    }

    // Writes the row into the caller's struct, so one description can be applied to row after row
    // without copying.
    static const LVITEMW* Indexed(LVITEMW& item, int row) {
        item.iItem = row;
        return &item;
    }

    // The row must be valid; the column need not be, as a missing cell reads as empty.
    std::wstring TextOf(int row, int column) const {
        const Row& source = m_rows[static_cast<std::size_t>(row)];
        return column >= 0 && column < static_cast<int>(source.texts.size())
                   ? source.texts[static_cast<std::size_t>(column)]
                   : std::wstring();
    }

    LRESULT InsertColumn(int column, const LVCOLUMNW* description) {
        if (description == nullptr) return -1;
        HDITEMW item;
        item.mask = HDI_FORMAT | HDI_WIDTH | HDI_LPARAM;
        // Fields the description leaves out get defaults: format 0 and width 60. The string flag
        // is added in either case.
        item.fmt = ((description->mask & LVCF_FMT) != 0 ? description->fmt : 0) | HDF_STRING;
        item.cxy = (description->mask & LVCF_WIDTH) != 0 ? description->cx : 60;
        if ((description->mask & LVCF_TEXT) != 0) {
            item.mask |= HDI_TEXT;
            item.pszText = description->pszText;
        }
        // The header clamps the place, so its answer and not the requested column decides where
        // the cells are shifted.
        const LRESULT at = SendMessageW(m_header, HDM_INSERTITEM, static_cast<WPARAM>(column),
                                        reinterpret_cast<LPARAM>(&item));
        if (at < 0) return -1;
        // Keeps the texts under their columns: a row with 2 texts gets an empty one for a new
        // column 1 or 2. For column 3 it needs none, because a missing cell reads as empty
        // already.
        for (Row& each : m_rows)
            if (at <= static_cast<LRESULT>(each.texts.size()))
                each.texts.insert(each.texts.begin() + at, std::wstring());
        return at;
    }

    // Copies what the mask names, for new rows and existing ones alike.
    void Apply(Row& target, const LVITEMW& item) const {
        if ((item.mask & LVIF_TEXT) != 0 && item.iSubItem >= 0) {
            // Grows the row on demand: setting column 3 in a row with one text makes four entries,
            // with empty ones between.
            if (target.texts.size() <= static_cast<std::size_t>(item.iSubItem))
                target.texts.resize(static_cast<std::size_t>(item.iSubItem) + 1);
            target.texts[static_cast<std::size_t>(item.iSubItem)] =
                item.pszText != nullptr ? item.pszText : L"";
        }
        // Data, image and group belong to the whole row, so they are taken only through column 0.
        if ((item.mask & LVIF_PARAM) != 0 && item.iSubItem == 0) target.data = item.lParam;
        if ((item.mask & LVIF_IMAGE) != 0 && item.iSubItem == 0) target.image = item.iImage;
        // Bits outside the state mask survive: state 3 with mask 1 and value 0 becomes 2.
        if ((item.mask & LVIF_STATE) != 0)
            target.state = (target.state & ~item.stateMask) | (item.state & item.stateMask);
        if ((item.mask & LVIF_GROUPID) != 0 && item.iSubItem == 0) target.group = item.iGroupId;
    }

    LRESULT InsertRow(const LVITEMW* item) {
        // A row comes into being through its column 0; further cells are filled with
        // LVM_SETITEMTEXT or LVM_SETITEM.
        if (item == nullptr || item->iSubItem != 0) return -1;
        Row row;
        row.id = m_nextId++;
        // With check boxes a new row starts with the clear image, 1. This comes before Apply, so
        // that a state given with the item can still override it.
        if ((m_extended & LVS_EX_CHECKBOXES) != 0) row.state = 1u << 12;
        Apply(row, *item);
        // Places past the end append and negative ones insert at the front; the answer is the
        // place used.
        const int at = std::clamp(item->iItem, 0, static_cast<int>(m_rows.size()));
        m_rows.insert(m_rows.begin() + at, std::move(row));
        return at;
    }

    LRESULT SetRow(const LVITEMW* item) {
        if (item == nullptr || !Valid(item->iItem)) return FALSE;
        // One row at most has the focus: giving it to a row takes it from the others.
        if ((item->mask & LVIF_STATE) != 0 && (item->stateMask & item->state & LVIS_FOCUSED) != 0)
            for (Row& each : m_rows) each.state &= ~LVIS_FOCUSED;
        // Comes after the loop that takes the focus away; the other way round, the row would lose
        // the focus it has just been given.
        Apply(m_rows[static_cast<std::size_t>(item->iItem)], *item);
        return TRUE;
    }

    // Fills in what the mask asks for and leaves the other fields alone. Text is cut to the buffer
    // and terminated; the state shows just the bits in stateMask.
    LRESULT GetRow(LVITEMW* item) const {
        if (item == nullptr || !Valid(item->iItem)) return FALSE;
        const Row& source = m_rows[static_cast<std::size_t>(item->iItem)];
        if ((item->mask & LVIF_PARAM) != 0) item->lParam = source.data;
        if ((item->mask & LVIF_IMAGE) != 0) item->iImage = source.image;
        if ((item->mask & LVIF_STATE) != 0) item->state = source.state & item->stateMask;
        if ((item->mask & LVIF_GROUPID) != 0) item->iGroupId = source.group;
        if ((item->mask & LVIF_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0) {
            const std::wstring text = TextOf(item->iItem, item->iSubItem);
            const std::size_t count =
                std::min(text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
            std::wmemcpy(item->pszText, text.c_str(), count);
            item->pszText[count] = 0;
        }
        return TRUE;
    }

    // Looks from the row after the start, so -1 begins at the first. The flags given must all
    // hold: with rows 2 and 5 selected, LVNI_SELECTED yields 5 from 2 and -1 from 5. With neither
    // flag the next row is returned.
    LRESULT NextRow(int start, UINT flags) const {
        for (int i = std::max(start + 1, 0); i < static_cast<int>(m_rows.size()); ++i) {
            const UINT state = m_rows[static_cast<std::size_t>(i)].state;
            if ((flags & LVNI_SELECTED) != 0 && (state & LVIS_SELECTED) == 0) continue;
            if ((flags & LVNI_FOCUSED) != 0 && (state & LVIS_FOCUSED) == 0) continue;
            return i;
        }
        return -1;
    }

    LRESULT Sort(LPARAM sortData, PFNLVCOMPARE compare) {
        if (compare == nullptr) return FALSE;
        // Sorts indices instead of rows: the comparison receives two row indices, not item data,
        // and may look up texts through the list while it runs.
        std::vector<int> order(m_rows.size());
        std::iota(order.begin(), order.end(), 0);
        // The comparison reads the rows in their old places until the sort is done.
        MergeSort(order, [&](int a, int b) { return compare(a, b, sortData) < 0; });
        std::vector<Row> sorted;
        sorted.reserve(m_rows.size());
        // Rows move as a whole, so id, data and state go with them: selection and focus follow
        // their rows, while the top row and the anchor remain positions.
        for (int index : order)
            sorted.push_back(std::move(m_rows[static_cast<std::size_t>(index)]));
        m_rows.swap(sorted);
        return TRUE;
    }

    // The child window that owns the columns, made in WM_CREATE.
    HWND m_header = nullptr;
    // The row under the last mouse move or press, -1 when that was beside the rows.
    int m_hot = -1;
    // The fixed end of a Shift extension; -1 before there is one.
    int m_anchor = -1;
    platform::ui::ListGroups m_groups;
    bool m_groupView = false;
    // Indexed by the LVSIL_ kind. Plain handles, which the list does not destroy.
    HIMAGELIST m_images[3] = {nullptr, nullptr, nullptr};
    COLORREF m_background = RGB(255, 255, 255);
    COLORREF m_text = RGB(0, 0, 0);
    COLORREF m_textBackground = RGB(255, 255, 255);
    COLORREF m_outline = 0;
    bool m_outlineSet = false;
    std::vector<Row> m_rows;
    // Index of the first row in view, counted in rows; the vertical scroll bar gets a copy when
    // scrolling sets it.
    int m_top = 0;
    DWORD m_extended = 0;
    // Starts at 1, so the 0 that LVM_MAPINDEXTOID answers for an invalid row does not look like
    // the first row's id.
    UINT m_nextId = 1;
};

const bool registered = platform::ui::RegisterControlClass(
    WC_LISTVIEW, [] { return std::unique_ptr<platform::ui::ControlState>(new ListState); },
    &platform::ui::MakeWrapper<CListCtrl>);

}  // namespace

namespace platform::ui {

// Rows start at this height, so hiding the header moves them up to 0. Painted header and row
// geometry have to agree on it, hence the one function.
int ListHeaderHeight(HWND list) {
    return (GetWindowLongW(list, GWL_STYLE) & LVS_NOCOLUMNHEADER) != 0 ? 0 : kListHeaderHeight;
}

// Sent directly rather than waiting for an invalid area, so the cells are recorded by the time
// this returns.
void PaintList(HWND list) { SendMessageW(list, WM_PAINT, 0, 0); }

std::vector<PaintedCell> PaintedCells(HWND list) {
    // A window without such a state gives an empty result.
    const auto* state = StateOf<ListState>(list);
    return state != nullptr ? state->painted : std::vector<PaintedCell>();
}

}  // namespace platform::ui

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTVIEW, nullptr, style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, LPCWSTR heading, int format, int width, int subItem) {
    LVCOLUMNW description;
    // A negative width or sub-item means not given and stays out of the mask; the list then uses
    // its default width of 60.
    description.mask =
        LVCF_FMT | LVCF_TEXT | (width >= 0 ? LVCF_WIDTH : 0) | (subItem >= 0 ? LVCF_SUBITEM : 0);
    description.fmt = format;
    description.cx = width;
    // The struct wants a writable pointer, but inserting only reads the text, so casting const
    // away does no harm.
    description.pszText = const_cast<LPWSTR>(heading);
    description.iSubItem = subItem;
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(column),
                                        reinterpret_cast<LPARAM>(&description)));
}

BOOL CListCtrl::DeleteColumn(int column) {
    return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column)));
}
int CListCtrl::GetColumnWidth(int column) const {
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), width));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    if (header == nullptr) return nullptr;
    // The wrapper is attached on first use and again if the header window is a different one. It
    // lets go of the old handle first, as a wrapper stands for one window at a time. The returned
    // pointer belongs to this list.
    if (m_header.m_hWnd != header) {
        m_header.Detach();
        m_header.Attach(header);
    }
    return &m_header;
}

int CListCtrl::InsertItem(int row, LPCWSTR text) {
    LVITEMW item;
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<LPWSTR>(text);
    return InsertItem(&item);
}

CImageList* CListCtrl::SetImageList(CImageList* list, int kind) {
    // A null list removes the current one. The answer wraps the handle used before, or is null if
    // there was none.
    const auto previous = reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(kind),
                    reinterpret_cast<LPARAM>(list != nullptr ? list->m_hImageList : nullptr)));
    return previous != nullptr ? CImageList::FromHandle(previous) : nullptr;
}

CImageList* CListCtrl::GetImageList(int kind) const {
    const auto list =
        reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(kind)));
    return list != nullptr ? CImageList::FromHandle(list) : nullptr;
}

BOOL CListCtrl::SetBkColor(COLORREF color) {
    return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(color)));
}

BOOL CListCtrl::SetTextColor(COLORREF color) {
    return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(color)));
}

COLORREF CListCtrl::GetTextColor() const {
    return static_cast<COLORREF>(SendMessage(LVM_GETTEXTCOLOR));
}

BOOL CListCtrl::SetTextBkColor(COLORREF color) {
    return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(color)));
}

COLORREF CListCtrl::GetTextBkColor() const {
    return static_cast<COLORREF>(SendMessage(LVM_GETTEXTBKCOLOR));
}

COLORREF CListCtrl::SetOutlineColor(COLORREF color) {
    return static_cast<COLORREF>(SendMessage(LVM_SETOUTLINECOLOR, 0, static_cast<LPARAM>(color)));
}

COLORREF CListCtrl::GetOutlineColor() const {
    return static_cast<COLORREF>(SendMessage(LVM_GETOUTLINECOLOR));
}

COLORREF CListCtrl::GetBkColor() const {
    return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR));
}

int CListCtrl::InsertItem(const LVITEMW* item) {
    return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::SetItemText(int row, int column, LPCWSTR text) {
    LVITEMW item;
    // Mask and row are left out here: the list fills both in, the row from wParam.
    item.iSubItem = column;
    item.pszText = const_cast<LPWSTR>(text);
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int row, int column) const {
    // Room for 1023 characters and a terminator; longer texts come back cut. A row that does not
    // exist copies nothing and gives an empty string.
    std::wstring buffer(1024, L'\0');
    LVITEMW item;
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(buffer.size());
    const auto count =
        SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    buffer.resize(static_cast<std::size_t>(count));
    return CString(std::move(buffer));
}

BOOL CListCtrl::SetItemData(int row, DWORD_PTR data) {
    LVITEMW item;
    item.mask = LVIF_PARAM;
    item.iItem = row;
    item.lParam = static_cast<LPARAM>(data);
    return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)));
}

DWORD_PTR CListCtrl::GetItemData(int row) const {
    LVITEMW item;
    item.mask = LVIF_PARAM;
    item.iItem = row;
    // A missing row and a stored 0 both read as 0.
    return SendMessage(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)) != 0
               ? static_cast<DWORD_PTR>(item.lParam)
               : 0;
}

// Changes the bits in mask alone, for one row or, with -1, for all rows, and makes the list report
// the rows that changed.
BOOL CListCtrl::SetItemState(int row, UINT state, UINT mask) {
    LVITEMW item;
    item.state = state;
    item.stateMask = mask;
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE,
                                         static_cast<WPARAM>(static_cast<std::intptr_t>(row)),
                                         reinterpret_cast<LPARAM>(&item)));
}

UINT CListCtrl::GetItemState(int row, UINT mask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(row), mask));
}

int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT));
}

int CListCtrl::GetNextItem(int start, int flags) const {
    return static_cast<int>(SendMessage(
        LVM_GETNEXTITEM, static_cast<WPARAM>(static_cast<std::intptr_t>(start)), flags));
}

BOOL CListCtrl::DeleteItem(int row) {
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(row)));
}
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }

BOOL CListCtrl::SetCheck(int row, BOOL checked) {
    // Image 2 is ticked and 1 clear, so the state becomes 0x2000 or 0x1000. The mask keeps
    // selection and focus out of the change.
    return SetItemState(row, (checked ? 2u : 1u) << 12, LVIS_STATEIMAGEMASK);
}

BOOL CListCtrl::GetCheck(int row) const {
    // A row without a state image has 0 here and counts as not ticked.
    return ((GetItemState(row, LVIS_STATEIMAGEMASK) >> 12) == 2) ? TRUE : FALSE;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    // wParam 0 stands for a full mask, so styles missing from the argument are switched off. To
    // add one, combine it with GetExtendedStyle first.
    return static_cast<DWORD>(
        SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
}

DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}

BOOL CListCtrl::SortItemsEx(PFNLVCOMPARE compare, DWORD_PTR sortData) {
    // The caller's value travels in wParam and the function in lParam; the value reaches the
    // comparison as its third argument.
    return static_cast<BOOL>(
        SendMessage(LVM_SORTITEMSEX, sortData, reinterpret_cast<LPARAM>(compare)));
}

UINT CListCtrl::MapIndexToID(UINT index) const {
    return static_cast<UINT>(SendMessage(LVM_MAPINDEXTOID, index));
}
int CListCtrl::MapIDToIndex(UINT id) const {
    // -1 when no row has the id, for instance after its row was deleted.
    return static_cast<int>(SendMessage(LVM_MAPIDTOINDEX, id));
}

BOOL CListCtrl::EnsureVisible(int row, BOOL partialOK) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), partialOK));
}

BOOL CListCtrl::GetItemRect(int row, LPRECT rect, UINT code) const {
    if (rect == nullptr) return FALSE;
    rect->left = static_cast<LONG>(code);
    return static_cast<BOOL>(
        SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(rect)));
}

BOOL CListCtrl::GetSubItemRect(int row, int column, int code, CRect& rect) const {
    // The message has no room for column and code, so they ride in the rectangle that will carry
    // the answer. On failure it still holds these two values.
    rect.top = column;
    rect.left = code;
    return static_cast<BOOL>(SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                                         reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect))));
}

int CListCtrl::GetHotItem() const { return static_cast<int>(SendMessage(LVM_GETHOTITEM)); }

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

BOOL CListCtrl::Scroll(CSize size) {
    return static_cast<BOOL>(
        SendMessage(LVM_SCROLL, static_cast<WPARAM>(size.cx), static_cast<LPARAM>(size.cy)));
}

BOOL CListCtrl::SetItem(const LVITEMW* item) {
    return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::GetItem(LVITEMW* item) const {
    return static_cast<BOOL>(SendMessage(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(item)));
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const {
    return static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

// Wraps the struct version for callers that need just the row and, if they ask for it, the flags.
int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info;
    info.pt = point;
    const int row = HitTest(&info);
    if (flags != nullptr) *flags = info.flags;
    return row;
}

LRESULT CListCtrl::InsertGroup(int index, PLVGROUP group) {
    // The index is the place among the groups; the group calls below take an id instead.
    return SendMessage(LVM_INSERTGROUP, static_cast<WPARAM>(static_cast<std::intptr_t>(index)),
                       reinterpret_cast<LPARAM>(group));
}

int CListCtrl::GetGroupInfo(int groupId, PLVGROUP group) const {
    return static_cast<int>(SendMessage(LVM_GETGROUPINFO, static_cast<WPARAM>(groupId),
                                        reinterpret_cast<LPARAM>(group)));
}

LRESULT CListCtrl::RemoveGroup(int groupId) {
    return SendMessage(LVM_REMOVEGROUP, static_cast<WPARAM>(groupId));
}

void CListCtrl::RemoveAllGroups() { SendMessage(LVM_REMOVEALLGROUPS); }

BOOL CListCtrl::HasGroup(int groupId) const {
    return static_cast<BOOL>(SendMessage(LVM_HASGROUP, static_cast<WPARAM>(groupId)));
}

int CListCtrl::GetGroupCount() const { return static_cast<int>(SendMessage(LVM_GETGROUPCOUNT)); }

LRESULT CListCtrl::EnableGroupView(BOOL enable) {
    // Turned into a plain 0 or 1. The answer is 1 if the mode changed and 0 if it was already set.
    return SendMessage(LVM_ENABLEGROUPVIEW, static_cast<WPARAM>(enable != FALSE));
}

BOOL CListCtrl::IsGroupViewEnabled() const {
    return static_cast<BOOL>(SendMessage(LVM_ISGROUPVIEWENABLED));
}

int CListCtrl::GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
