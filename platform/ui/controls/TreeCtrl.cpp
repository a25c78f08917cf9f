/*
 * Implements a tree control as a window class, together with the CTreeCtrl wrapper that drives it
 * by window messages. TreeState::Handle receives each message and works on items owned by nested
 * lists, with a flat set of live handles against which callers' handles are checked. Which rows
 * show comes from walking the expanded items; scrolling, hit tests, rectangles, arrow keys and
 * painting rest on that row order. The parent window hears of changes through WM_NOTIFY and may
 * refuse some, or delete items meanwhile, so several paths check a handle again afterwards.
 */
#include "platform/ui/controls/TreeCtrl.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

// An HTREEITEM is the address of one of these. The parent's list owns the item through a
// unique_ptr, so the address holds until the item itself is deleted, whatever happens to its
// siblings.
struct KestTreeItem {
    std::wstring text;
    int image = 0;
    int selectedImage = 0;
    // TVIS_ bits, with the state image's index in bits 12 to 15: 0x1000 is image 1, the empty
    // check box, and 0x2000 image 2, the ticked one.
    UINT state = 0;
    LPARAM data = 0;
    int children = 0;  // the child count the owner gave (TVIF_CHILDREN)
    KestTreeItem* parent = nullptr;
    // In order; `place` is where the item stands among its siblings, so that stepping to a
    // sibling, inserting beside an item and deleting one cost the same however many there are.
    std::list<std::unique_ptr<KestTreeItem>> items;
    // A std::list iterator stays valid while siblings are inserted, erased or sorted, which a
    // vector's would not; Insert sets it once and nothing has to renumber it.
    std::list<std::unique_ptr<KestTreeItem>>::iterator place;
};

namespace {

// The tree's fixed geometry, in pixels.
constexpr int kRowHeight = 16;
constexpr int kIndent = 19;
constexpr int kIconWidth = 16;
// How far the mouse moves with the left button held before the press becomes a drag.
constexpr int kDragDistance = 4;

// The label's edit ends when Enter or Esc is pressed in it, or when it loses the focus.
class LabelEdit : public CEdit {
public:
    // Enter sends wParam 0, which offers the text to the parent, and Esc sends 1, which cancels.
    // Neither key goes on to CEdit, as the edit is already closed when the message returns.
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags) {
        if (key == VK_RETURN || key == VK_ESCAPE) {
            ::SendMessageW(::GetParent(m_hWnd), TVM_ENDEDITLABELNOW, key == VK_ESCAPE, 0);
            return;
        }
        CEdit::OnKeyDown(key, repeat, flags);
    }
    // Losing the focus counts as accepting the text. After Enter or Esc the tree takes the focus
    // back, which leads here as well; EndEdit then finds m_edit empty and returns FALSE, so the
    // parent is not told twice.
    afx_msg void OnKillFocus(CWnd* next) {
        CEdit::OnKillFocus(next);
        ::SendMessageW(::GetParent(m_hWnd), TVM_ENDEDITLABELNOW, FALSE, 0);
    }
    // In a dialog, IsDialogMessage would otherwise take Enter and Esc for the default and Cancel
    // buttons, and OnKeyDown would not see them.
    afx_msg UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LabelEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

class TreeState : public platform::ui::ControlState {
public:
    // Handles from callers are looked up in m_items, or compared with the shown rows, before they
    // are followed, so an unknown or deleted one is ignored or answered with FALSE or null.
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case TVM_INSERTITEM:
                return reinterpret_cast<LRESULT>(
                    Insert(window, reinterpret_cast<const TVINSERTSTRUCTW*>(lParam)));
            case TVM_DELETEITEM:
                return Delete(window, reinterpret_cast<HTREEITEM>(lParam));
            case TVM_EXPAND:
                return Expand(window, reinterpret_cast<HTREEITEM>(lParam),
                              static_cast<UINT>(wParam));
            case TVM_GETITEM:
                return GetItem(reinterpret_cast<TVITEMW*>(lParam));
            case TVM_SETITEM:
                return SetItem(reinterpret_cast<const TVITEMW*>(lParam));
            case TVM_GETNEXTITEM:
                return reinterpret_cast<LRESULT>(
                    Next(reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam)));
            case TVM_SELECTITEM:
                if (wParam == TVGN_DROPHILITE)
                    return DropHighlight(reinterpret_cast<HTREEITEM>(lParam));
                if (wParam == TVGN_FIRSTVISIBLE)
                    return ScrollToTop(window, reinterpret_cast<HTREEITEM>(lParam));
                if (wParam != TVGN_CARET) return FALSE;
                Select(window, reinterpret_cast<HTREEITEM>(lParam));
                return TRUE;
            case TVM_ENSUREVISIBLE:
                return EnsureVisible(window, reinterpret_cast<HTREEITEM>(lParam));
            case TVM_HITTEST:
                return reinterpret_cast<LRESULT>(
                    HitTest(window, reinterpret_cast<TVHITTESTINFO*>(lParam)));
            case TVM_GETITEMRECT:
                return ItemRect(window, reinterpret_cast<RECT*>(lParam), wParam != 0);
            case TVM_GETCOUNT:
                return static_cast<LRESULT>(m_items.size());
            case TVM_SETIMAGELIST: {
                HIMAGELIST& slot = wParam == TVSIL_STATE ? m_stateImages : m_images;
                return reinterpret_cast<LRESULT>(
                    std::exchange(slot, reinterpret_cast<HIMAGELIST>(lParam)));
            }
            case TVM_GETIMAGELIST:
                return reinterpret_cast<LRESULT>(wParam == TVSIL_STATE ? m_stateImages : m_images);
            case TVM_SETBKCOLOR:
                return static_cast<LRESULT>(
                    std::exchange(m_background, static_cast<COLORREF>(lParam)));
            case TVM_GETBKCOLOR:
                return static_cast<LRESULT>(m_background);
            case TVM_SETTEXTCOLOR:
                return static_cast<LRESULT>(std::exchange(m_text, static_cast<COLORREF>(lParam)));
            case TVM_GETTEXTCOLOR:
                return static_cast<LRESULT>(m_text);
            case TVM_SETLINECOLOR:
                return static_cast<LRESULT>(std::exchange(m_lines, static_cast<COLORREF>(lParam)));
            case TVM_GETLINECOLOR:
                return static_cast<LRESULT>(m_lines);
            case TVM_SORTCHILDRENCB:
                return Sort(reinterpret_cast<const TVSORTCB*>(lParam));
            case TVM_EDITLABEL:
                return reinterpret_cast<LRESULT>(
                    EditLabel(window, reinterpret_cast<HTREEITEM>(lParam)));
            case TVM_GETEDITCONTROL:
                return reinterpret_cast<LRESULT>(m_edit != nullptr ? m_edit->m_hWnd : nullptr);
            case TVM_ENDEDITLABELNOW:
                return EndEdit(window, wParam != 0);
            case TVM_CREATEDRAGIMAGE:
                return reinterpret_cast<LRESULT>(
                    DragImage(window, reinterpret_cast<HTREEITEM>(lParam)));
            case WM_LBUTTONDOWN:
                Click(window, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
                return 0;
            case WM_MOUSEMOVE:
                MouseMove(window, static_cast<UINT>(wParam),
                          POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
                return 0;
            case WM_LBUTTONUP:
                m_pressed = nullptr;
                return 0;
            case WM_PAINT:
                Paint(window);
                return 0;
            case WM_LBUTTONDBLCLK:
                DoubleClick(window, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
                return 0;
            case WM_KEYDOWN:
                Key(window, static_cast<UINT>(wParam));
                return 0;
            case WM_DESTROY:
                // The edit goes without EndEdit, so the parent gets no TVN_ENDLABELEDIT. The items
                // follow one by one, and each TVN_DELETEITEM lets the owner free what its lParam
                // refers to.
                m_edit.reset();
                m_ended.reset();
                Delete(window, TVI_ROOT);
                return 0;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

private:
    static bool CheckBoxes(HWND window) {
        return (GetWindowLongW(window, GWL_STYLE) & TVS_CHECKBOXES) != 0;
    }

    // A handle the tree gave and has not deleted; the root is no item. Looked up, not walked
    // to the root: a network's tree nests one level a segment.
    bool Known(HTREEITEM item) const { return m_items.count(item) != 0; }

    // Null and TVI_ROOT both stand for the hidden m_root, so top items are inserted and sorted by
    // the same code as others. Null comes back for an unknown handle.
    HTREEITEM Parent(HTREEITEM item) const {
        if (item == nullptr || item == TVI_ROOT) return const_cast<KestTreeItem*>(&m_root);
        return Known(item) ? item : nullptr;
    }

    // Only fields named in the mask change; a null text becomes an empty one. State bits outside
    // stateMask survive: with state 0x1020, a mask of 0xF000 and a new value of 0x2000 the result
    // is 0x2020, so the tick changes and the item stays expanded.
    static void Apply(KestTreeItem& target, const TVITEMW& item) {
        if ((item.mask & TVIF_TEXT) != 0)
            target.text = item.pszText != nullptr ? item.pszText : L"";
        if ((item.mask & TVIF_IMAGE) != 0) target.image = item.iImage;
        if ((item.mask & TVIF_SELECTEDIMAGE) != 0) target.selectedImage = item.iSelectedImage;
        if ((item.mask & TVIF_PARAM) != 0) target.data = item.lParam;
        if ((item.mask & TVIF_CHILDREN) != 0) target.children = item.cChildren;
        if ((item.mask & TVIF_STATE) != 0)
            target.state = (target.state & ~item.stateMask) | (item.state & item.stateMask);
    }

    HTREEITEM Insert(HWND window, const TVINSERTSTRUCTW* insert) {
        if (insert == nullptr) return nullptr;
        KestTreeItem* parent = Parent(insert->hParent);
        if (parent == nullptr) return nullptr;
        auto item = std::make_unique<KestTreeItem>();
        item->parent = parent;
        // Set before Apply, so that a state given by the caller replaces the unticked box.
        if (CheckBoxes(window)) item->state = INDEXTOSTATEIMAGEMASK(1);
        Apply(*item, insert->item);
        auto& siblings = parent->items;
        auto at = siblings.end();
        if (insert->hInsertAfter == TVI_FIRST) {
            at = siblings.begin();
        } else if (insert->hInsertAfter == TVI_SORT) {
            // Finds the first sibling with a greater text, so an equal one stays ahead: a second
            // "c" put among "a", "c", "d" goes before "d". The comparison goes by character code,
            // hence by case, and relies on the siblings being sorted already.
            at = std::find_if(siblings.begin(), siblings.end(),
                              [&](const auto& each) { return each->text.compare(item->text) > 0; });
        } else if (insert->hInsertAfter != TVI_LAST && Known(insert->hInsertAfter) &&
                   insert->hInsertAfter->parent == parent) {
            at = std::next(insert->hInsertAfter->place);
        }
        HTREEITEM added = item.get();
        m_items.insert(added);
        added->place = siblings.insert(at, std::move(item));
        // A list's end iterator survives the insertion, so this still tells whether the item went
        // last. An item put anywhere else may shift the rows below it, so the kept rows are
        // dropped.
        if (at == siblings.end())
            ShownLast(added);
        else
            m_shown.reset();
        return added;
    }

    // The parent's answer lands in m_lastAnswer. A handler may cause further notices in turn, but
    // the outer answer is stored last, on return, so the caller reads its own.
    void Notify(HWND window, UINT code, NMTREEVIEWW& notice) {
        notice.hdr.hwndFrom = window;
        notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
        notice.hdr.code = code;
        m_lastAnswer = SendMessageW(GetParent(window), WM_NOTIFY, notice.hdr.idFrom,
                                    reinterpret_cast<LPARAM>(&notice));
    }

    static TVITEMW Describe(HTREEITEM item) {
        TVITEMW described;
        described.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
        described.hItem = item;
        described.state = item->state;
        described.stateMask = 0xFFFF;
        described.lParam = item->data;
        return described;
    }

    // Takes the last child until none is left instead of iterating, because DeleteOne erases from
    // this very list and the handler it calls may change it as well.
    void DeleteChildren(HWND window, KestTreeItem& item) {
        while (!item.items.empty()) DeleteOne(window, item.items.back().get());
    }

    // Children go first, so the parent window hears of a subtree from the bottom up, while each
    // item is still valid. Members holding the handle are cleared after the notice and before the
    // item is freed; a new member that holds one needs its line here.
    void DeleteOne(HWND window, HTREEITEM item) {
        DeleteChildren(window, *item);
        NMTREEVIEWW notice;
        notice.itemOld = Describe(item);
        Notify(window, TVN_DELETEITEM, notice);
        if (m_caret == item) m_caret = nullptr;
        if (m_dropTarget == item) m_dropTarget = nullptr;
        if (m_pressed == item) m_pressed = nullptr;
        if (m_edited == item) m_edited = nullptr;
        m_items.erase(item);
        m_shown.reset();
        item->parent->items.erase(item->place);
    }

    LRESULT Delete(HWND window, HTREEITEM item) {
        if (item == nullptr || item == TVI_ROOT) {
            DeleteChildren(window, m_root);
            return TRUE;
        }
        if (!Known(item)) return FALSE;
        DeleteOne(window, item);
        return TRUE;
    }

    // An owner may announce children through cChildren before it has inserted any; such an item
    // can be opened, and TVN_ITEMEXPANDING gives the owner the moment to insert them.
    static bool HasChildren(HTREEITEM item) { return item->children > 0 || !item->items.empty(); }

    // Asks, changes the state, then reports. An item already in the wanted state answers TRUE
    // without a notice, and one without children answers FALSE. Any code other than TVE_EXPAND and
    // TVE_TOGGLE collapses.
    LRESULT Expand(HWND window, HTREEITEM item, UINT code) {
        if (!Known(item) || !HasChildren(item)) return FALSE;
        const bool expanded = (item->state & TVIS_EXPANDED) != 0;
        const bool expand = code == TVE_TOGGLE ? !expanded : code == TVE_EXPAND;
        if (expand == expanded) return TRUE;
        NMTREEVIEWW notice;
        notice.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
        notice.itemNew = Describe(item);
        Notify(window, TVN_ITEMEXPANDING, notice);
        // A non-zero answer refuses the change; the handler may also have deleted the item, which
        // must then not be touched.
        if (m_lastAnswer != 0 || !Known(item)) return FALSE;
        if (expand) {
            item->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
            ShownOpened(item);
        } else {
            item->state &= ~TVIS_EXPANDED;
            m_shown.reset();
        }
        notice.itemNew = Describe(item);
        Notify(window, TVN_ITEMEXPANDED, notice);
        return TRUE;
    }

    LRESULT GetItem(TVITEMW* item) const {
        if (item == nullptr || !Known(item->hItem)) return FALSE;
        const KestTreeItem& source = *item->hItem;
        if ((item->mask & TVIF_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0) {
            // One place is kept for the terminator: with cchTextMax 4, "Folder" arrives as "Fol".
            const std::size_t count =
                std::min(source.text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
            std::wmemcpy(item->pszText, source.text.c_str(), count);
            item->pszText[count] = 0;
        }
        if ((item->mask & TVIF_IMAGE) != 0) item->iImage = source.image;
        if ((item->mask & TVIF_SELECTEDIMAGE) != 0) item->iSelectedImage = source.selectedImage;
        if ((item->mask & TVIF_PARAM) != 0) item->lParam = source.data;
        if ((item->mask & TVIF_CHILDREN) != 0) item->cChildren = source.children;
        if ((item->mask & TVIF_STATE) != 0) item->state = source.state & item->stateMask;
        return TRUE;
    }

    LRESULT SetItem(const TVITEMW* item) {
        if (item == nullptr || !Known(item->hItem)) return FALSE;
        // Opening or closing through the state bits bypasses Expand, so no notice goes out and the
        // kept rows have to be dropped here.
        if ((item->mask & TVIF_STATE) != 0 && (item->stateMask & TVIS_EXPANDED) != 0)
            m_shown.reset();
        Apply(*item->hItem, *item);
        return TRUE;
    }

    // The shown rows' items, the one at the top of the window first.
    std::vector<HTREEITEM> ShownItems() const {
        std::vector<std::pair<HTREEITEM, int>> rows;
        Rows(m_root, 0, rows);
        std::vector<HTREEITEM> items;
        for (const auto& row : rows) items.push_back(row.first);
        return items;
    }

    // m_topRow is not corrected when rows disappear, so readers clamp it here: a stored 30 with 8
    // rows left gives row 7. With no rows the 0 is not a usable index.
    std::size_t TopRow(std::size_t rowCount) const {
        return rowCount == 0 ? 0 : std::min(m_topRow, rowCount - 1);
    }

    HTREEITEM ShownNeighbour(HTREEITEM item, int step) const {
        if (!Known(item)) return nullptr;
        const std::vector<HTREEITEM> items = ShownItems();
        const auto at = std::find(items.begin(), items.end(), item);
        if (at == items.end()) return nullptr;
        const auto index = (at - items.begin()) + step;
        return index >= 0 && index < static_cast<std::ptrdiff_t>(items.size())
                   ? items[static_cast<std::size_t>(index)]
                   : nullptr;
    }

    // Counts whole rows, and at least 1 even for a window lower than a row: a height of 100 gives
    // 6.
    static std::size_t PageRows(HWND window) {
        RECT client;
        GetClientRect(window, &client);
        return static_cast<std::size_t>(
            std::max<LONG>(1, (client.bottom - client.top) / kRowHeight));
    }

    // The item's row once its parents are expanded; false for an item the tree lacks. An
    // expanded parent that is shown has every parent above it expanded.
    bool RowOf(HWND window, HTREEITEM item, std::size_t& row, std::size_t& rowCount) {
        if (!Known(item)) return false;
        // Goes from the nearest parent outward. If B lies closed in a closed A, B opens first,
        // which adds no rows as B is not shown, and opening A then brings in the rows of both. If
        // a parent's expansion is refused, the lookup below fails.
        for (HTREEITEM up = item->parent; up != &m_root; up = up->parent) {
            if ((up->state & TVIS_EXPANDED) == 0)
                Expand(window, up, TVE_EXPAND);
            else if (Shown().rowOf.contains(up))
                break;
        }
        const ShownRows& shown = Shown();
        const auto at = shown.rowOf.find(item);
        if (at == shown.rowOf.end()) return false;
        row = at->second;
        rowCount = shown.rows.size();
        return true;
    }

    // The shown rows as `Rows` gives them, kept between changes: an item inserted last under
    // the last shown one, or opened there, only adds its rows at the end, so that showing each
    // item as it is inserted walks no tree. Any other change makes them anew when next asked.
    struct ShownRows {
        // The item and its depth, in the order shown; the index is the row number. rowOf is the
        // reverse and must keep pace: whoever appends to rows calls Index from the first new row.
        std::vector<std::pair<HTREEITEM, int>> rows;
        std::unordered_map<HTREEITEM, std::size_t> rowOf;

        void Index(std::size_t from) {
            for (std::size_t at = from; at < rows.size(); ++at) rowOf[rows[at].first] = at;
        }
    };

    const ShownRows& Shown() {
        if (!m_shown) {
            m_shown.emplace();
            Rows(m_root, 0, m_shown->rows);
            m_shown->Index(0);
        }
        return *m_shown;
    }

    // Whether the item's row and those of all it shows end the shown rows.
    bool EndsTheRows(HTREEITEM item) const {
        // Climbs from the last shown row: if the item is that row or one of its ancestors, nothing
        // follows its subtree. The rows must not be empty, which holds as ShownLast has found the
        // parent among them.
        for (HTREEITEM last = m_shown->rows.back().first; last != &m_root; last = last->parent)
            if (last == item) return true;
        return false;
    }

    // An item just inserted as its parent's last child.
    void ShownLast(HTREEITEM added) {
        if (!m_shown) return;
        KestTreeItem* parent = added->parent;
        if (parent == &m_root) {
            m_shown->rows.emplace_back(added, 0);
        } else if ((parent->state & TVIS_EXPANDED) == 0 || !m_shown->rowOf.contains(parent)) {
            // Under a closed or hidden parent the new item has no row, so the kept rows stay
            // right.
            return;
        } else if (EndsTheRows(parent)) {
            m_shown->rows.emplace_back(added, m_shown->rows[m_shown->rowOf[parent]].second + 1);
        } else {
            m_shown.reset();
            return;
        }
        m_shown->Index(m_shown->rows.size() - 1);
    }

    // An item just expanded.
    void ShownOpened(HTREEITEM item) {
        if (!m_shown) return;
        const auto at = m_shown->rowOf.find(item);
        if (at == m_shown->rowOf.end()) return;
        // The children can be appended only when the item is the last row; otherwise rows would
        // have to go in between and all the later indexes move.
        if (at->second + 1 != m_shown->rows.size()) {
            m_shown.reset();
            return;
        }
        const std::size_t from = m_shown->rows.size();
        // Adds the whole open subtree, as descendants left expanded show again along with the
        // item.
        Rows(*item, m_shown->rows[at->second].second + 1, m_shown->rows);
        m_shown->Index(from);
    }

    LRESULT ScrollToTop(HWND window, HTREEITEM item) {
        std::size_t row = 0, rowCount = 0;
        if (!RowOf(window, item, row, rowCount)) return FALSE;
        const std::size_t page = PageRows(window);
        // Scrolling stops at the last full page: with 50 rows and 10 to a page, asking for row 45
        // puts row 40 on top.
        m_topRow = std::min(row, rowCount > page ? rowCount - page : 0);
        return TRUE;
    }

    LRESULT EnsureVisible(HWND window, HTREEITEM item) {
        std::size_t row = 0, rowCount = 0;
        if (!RowOf(window, item, row, rowCount)) return FALSE;
        const std::size_t page = PageRows(window);
        const std::size_t top = TopRow(rowCount);
        // Scrolls as little as possible. With top 0 and a page of 10, row 12 makes the top 3, so
        // that rows 3 to 12 show; a row already in the window moves nothing.
        if (row < top)
            m_topRow = row;
        else if (row >= top + page)
            m_topRow = row - page + 1;
        return TRUE;
    }

    // Codes that need no item are answered first, and TVGN_CHILD accepts null or TVI_ROOT for the
    // top level. TVGN_NEXT and TVGN_PREVIOUS stay among siblings, whereas the two VISIBLE codes
    // follow the shown rows across levels.
    HTREEITEM Next(HTREEITEM item, UINT code) const {
        switch (code) {
            case TVGN_ROOT:
                return m_root.items.empty() ? nullptr : m_root.items.front().get();
            case TVGN_CARET:
                return m_caret;
            case TVGN_DROPHILITE:
                return m_dropTarget;
            case TVGN_FIRSTVISIBLE: {
                const std::vector<HTREEITEM> items = ShownItems();
                return items.empty() ? nullptr : items[TopRow(items.size())];
            }
            case TVGN_NEXTVISIBLE:
                return ShownNeighbour(item, 1);
            case TVGN_PREVIOUSVISIBLE:
                return ShownNeighbour(item, -1);
            case TVGN_CHILD: {
                const KestTreeItem* parent = item == nullptr || item == TVI_ROOT ? &m_root
                                             : Known(item)                       ? item
                                                                                 : nullptr;
                return parent == nullptr || parent->items.empty() ? nullptr
                                                                  : parent->items.front().get();
            }
            default:
                break;
        }
        if (!Known(item)) return nullptr;
        // Keeps the hidden root inside the class: a top item's parent is reported as null.
        if (code == TVGN_PARENT) return item->parent == &m_root ? nullptr : item->parent;
        const auto& siblings = item->parent->items;
        if (code == TVGN_NEXT) {
            const auto next = std::next(item->place);
            return next != siblings.end() ? next->get() : nullptr;
        }
        if (code == TVGN_PREVIOUS)
            return item->place != siblings.begin() ? std::prev(item->place)->get() : nullptr;
        return nullptr;
    }

    // The item chosen is shown: its parents open and the window scrolls to it.
    void Select(HWND window, HTREEITEM item) {
        // A null item clears the selection. The parent is asked first, with the old and the new
        // item; a non-zero answer, or the new item's deletion by the handler, ends the attempt.
        if (item != nullptr && !Known(item)) return;
        NMTREEVIEWW asking;
        if (m_caret != nullptr) asking.itemOld = Describe(m_caret);
        if (item != nullptr) asking.itemNew = Describe(item);
        Notify(window, TVN_SELCHANGING, asking);
        if (m_lastAnswer != 0 || (item != nullptr && !Known(item))) return;
        if (item != nullptr) EnsureVisible(window, item);
        // m_caret is read again here, not kept from above: a handler may have deleted the old
        // item, and DeleteOne has then set the member to null.
        if (m_caret != nullptr) m_caret->state &= ~TVIS_SELECTED;
        m_caret = item;
        if (item != nullptr) item->state |= TVIS_SELECTED;
        NMTREEVIEWW notice;
        if (item != nullptr) notice.itemNew = Describe(item);
        Notify(window, TVN_SELCHANGED, notice);
    }

    // The rows shown: top items and the children of expanded items, with their depth.
    void Rows(const KestTreeItem& parent, int depth,
              std::vector<std::pair<HTREEITEM, int>>& rows) const {
        // Pre-order, each item ahead of its children. With A open over B and C, and D after A, the
        // rows are A 0, B 1, C 1, D 0. Children of a closed item are left out even if they are
        // open themselves.
        for (const auto& item : parent.items) {
            rows.emplace_back(item.get(), depth);
            if ((item->state & TVIS_EXPANDED) != 0) Rows(*item, depth + 1, rows);
        }
    }

    // TVS_LINESATROOT adds a level so that top items have room for a button: without it a top item
    // starts at 0, with it at 19, and an item at depth 2 at 57.
    int ItemLeft(HWND window, int depth) const {
        return (depth + ((GetWindowLongW(window, GWL_STYLE) & TVS_LINESATROOT) != 0 ? 1 : 0)) *
               kIndent;
    }

    bool ShowsStateImage(HWND window, HTREEITEM item) const {
        return (item->state & TVIS_STATEIMAGEMASK) != 0 &&
               (CheckBoxes(window) || m_stateImages != nullptr);
    }

    // Finds the row from y, then walks the columns from left to right. For an item at depth 1 with
    // TVS_LINESATROOT, a check box and icons, x below 19 is indent, 19 to 37 the button if it has
    // children, 38 to 53 the check box, 54 to 69 the icon, and the label starts at 70. RectOf adds
    // up the same columns and has to agree.
    HTREEITEM HitTest(HWND window, TVHITTESTINFO* info) const {
        if (info == nullptr) return nullptr;
        info->hItem = nullptr;
        info->flags = TVHT_NOWHERE;
        std::vector<std::pair<HTREEITEM, int>> rows;
        Rows(m_root, 0, rows);
        // Needed before the division: -5 / 16 is 0 in C++, so a point just above the window would
        // hit the top row.
        if (info->pt.y < 0) return nullptr;
        const std::size_t row =
            TopRow(rows.size()) + static_cast<std::size_t>(info->pt.y / kRowHeight);
        if (row >= rows.size()) return nullptr;
        const auto [item, depth] = rows[row];
        info->hItem = item;
        int x = ItemLeft(window, depth);
        if (info->pt.x < x) {
            info->flags = info->pt.x >= x - kIndent && HasChildren(item) ? TVHT_ONITEMBUTTON
                                                                         : TVHT_ONITEMINDENT;
            return item;
        }
        if (ShowsStateImage(window, item)) {
            if (info->pt.x < x + kIconWidth) {
                info->flags = TVHT_ONITEMSTATEICON;
                return item;
            }
            x += kIconWidth;
        }
        if (m_images != nullptr) {
            if (info->pt.x < x + kIconWidth) {
                info->flags = TVHT_ONITEMICON;
                return item;
            }
            x += kIconWidth;
        }
        info->flags =
            info->pt.x < x + LabelWidth(window, item) ? TVHT_ONITEMLABEL : TVHT_ONITEMRIGHT;
        return item;
    }

    // Falls back to DEFAULT_GUI_FONT when the window's font cannot be read, as when WM_GETFONT
    // returns null. The 4 extra pixels count as label in hit tests, rectangles and drag images
    // alike.
    static int LabelWidth(HWND window, HTREEITEM item) {
        LOGFONTW font;
        if (GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)),
                       sizeof font, &font) == 0)
            GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
        return platform::ui::MeasureText(item->text, font).cx + 4;
    }

    LRESULT ItemRect(HWND window, RECT* rect, bool textOnly) const {
        if (rect == nullptr) return FALSE;
        return RectOf(window, *reinterpret_cast<HTREEITEM*>(rect), *rect, textOnly);
    }

    // The item is followed only once it is found among the shown rows, so a stale handle gives
    // FALSE and leaves the rectangle untouched. An item below the window's bottom still gets a
    // rectangle.
    BOOL RectOf(HWND window, HTREEITEM item, RECT& rect, bool textOnly) const {
        std::vector<std::pair<HTREEITEM, int>> rows;
        Rows(m_root, 0, rows);
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [item](const auto& row) { return row.first == item; });
        // An item scrolled above the window is not shown.
        if (found == rows.end() ||
            static_cast<std::size_t>(found - rows.begin()) < TopRow(rows.size()))
            return FALSE;
        RECT client;
        GetClientRect(window, &client);
        const int top =
            (static_cast<int>(found - rows.begin()) - static_cast<int>(TopRow(rows.size()))) *
            kRowHeight;
        rect = RECT{0, top, client.right, top + kRowHeight};
        if (textOnly) {
            rect.left = ItemLeft(window, found->second) +
                        (ShowsStateImage(window, item) ? kIconWidth : 0) +
                        (m_images != nullptr ? kIconWidth : 0);
            rect.right = rect.left + LabelWidth(window, item);
        }
        return TRUE;
    }

    // Orders the direct children, not deeper levels. The callback gets the items' lParam values,
    // not their handles, and a negative result puts the first one ahead.
    LRESULT Sort(const TVSORTCB* sort) {
        if (sort == nullptr || sort->lpfnCompare == nullptr) return FALSE;
        KestTreeItem* parent = Parent(sort->hParent);
        if (parent == nullptr) return FALSE;
        // Stable, and each item keeps its place: the list relinks, it does not move items.
        parent->items.sort([sort](const auto& a, const auto& b) {
            return sort->lpfnCompare(a->data, b->data, sort->lParam) < 0;
        });
        m_shown.reset();
        return TRUE;
    }

    // Image 1 becomes 2, and anything else, 0 included, becomes 1. The parent gets no notice of
    // it.
    void ToggleCheck(HTREEITEM item) {
        const UINT image = (item->state & TVIS_STATEIMAGEMASK) >> 12;
        item->state =
            (item->state & ~TVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(image == 1 ? 2 : 1);
    }

    void Click(HWND window, POINT point) {
        // Taking the focus ends an open label edit through its OnKillFocus, and the parent's
        // handler may then change labels and rows; so the hit test comes after.
        SetFocus(window);
        TVHITTESTINFO hit;
        hit.pt = point;
        if (HitTest(window, &hit) == nullptr) return;
        // A press on the button only opens or closes, and one on the check box only ticks; neither
        // selects the item or can start a drag. The indent and the space right of the label do
        // nothing beyond taking the focus.
        if (hit.flags == TVHT_ONITEMBUTTON) {
            Expand(window, hit.hItem, TVE_TOGGLE);
        } else if (hit.flags == TVHT_ONITEMSTATEICON && CheckBoxes(window)) {
            ToggleCheck(hit.hItem);
        } else if ((hit.flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)) != 0) {
            m_pressed = hit.hItem;
            m_pressPoint = point;
            Select(window, hit.hItem);
        }
    }

    // A press moved far enough with the button held asks the parent to drag the item.
    void MouseMove(HWND window, UINT buttons, POINT point) {
        // The button may have been released outside the window, with no WM_LBUTTONUP for the tree;
        // a move without the button drops the stale press.
        if ((buttons & MK_LBUTTON) == 0) m_pressed = nullptr;
        if (m_pressed == nullptr) return;
        // A drag needs more than 4 pixels in one direction: a move of 4 is still a click, 5 starts
        // the drag.
        if (std::abs(point.x - m_pressPoint.x) <= kDragDistance &&
            std::abs(point.y - m_pressPoint.y) <= kDragDistance)
            return;
        // Taken out before the parent is told, so one press gives at most one TVN_BEGINDRAG.
        HTREEITEM item = std::exchange(m_pressed, nullptr);
        if ((GetWindowLongW(window, GWL_STYLE) & TVS_DISABLEDRAGDROP) != 0) return;
        NMTREEVIEWW notice;
        notice.action = 0;
        notice.itemNew = Describe(item);
        notice.ptDrag = m_pressPoint;
        Notify(window, TVN_BEGINDRAG, notice);
    }

    LRESULT DropHighlight(HTREEITEM item) {
        if (item != nullptr && !Known(item)) return FALSE;
        if (m_dropTarget != nullptr) m_dropTarget->state &= ~TVIS_DROPHILITED;
        m_dropTarget = item;
        if (item != nullptr) item->state |= TVIS_DROPHILITED;
        return TRUE;
    }

    LRESULT NotifyDisplay(HWND window, UINT code, HTREEITEM item, LPWSTR text) {
        NMTVDISPINFOW notice;
        notice.hdr.hwndFrom = window;
        notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
        notice.hdr.code = code;
        notice.item = Describe(item);
        notice.item.mask |= TVIF_TEXT;
        notice.item.pszText = text;
        return SendMessageW(GetParent(window), WM_NOTIFY, notice.hdr.idFrom,
                            reinterpret_cast<LPARAM>(&notice));
    }

    HWND EditLabel(HWND window, HTREEITEM item) {
        // An edit still open is cancelled and its text dropped. EndEdit parks that edit in
        // m_ended, and the reset destroys it before a new one is made.
        EndEdit(window, true);
        m_ended.reset();
        if (!Known(item)) return nullptr;
        // The handler gets a copy of the text; the edit is filled from the item itself. A non-zero
        // answer forbids the edit, and the item may be gone by then.
        std::wstring text = item->text;
        if (NotifyDisplay(window, TVN_BEGINLABELEDIT, item, text.data()) != 0 || !Known(item))
            return nullptr;
        RECT rect;
        // RectOf fails for an item that is hidden or scrolled above the window; the edit then
        // appears at the top left, 100 wide and one row high.
        if (!RectOf(window, item, rect, true)) rect = RECT{0, 0, 100, kRowHeight};
        auto edit = std::make_unique<LabelEdit>();
        if (!edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect,
                          CWnd::FromHandle(window), 1))
            return nullptr;
        edit->SetWindowText(item->text.c_str());
        edit->SetSel(0, -1);
        m_edited = item;
        m_edit = std::move(edit);
        m_edit->SetFocus();
        return m_edit->m_hWnd;
    }

    // The parent hears the new text (null when cancelled); the label takes it only when
    // the parent answers nonzero.
    LRESULT EndEdit(HWND window, bool cancel) {
        // m_edit is emptied before anything else. Moving the focus away below makes the edit's
        // OnKillFocus call this again; that call finds no edit and returns FALSE.
        std::unique_ptr<LabelEdit> edit = std::move(m_edit);
        if (edit == nullptr) return FALSE;
        // Null when the item was deleted during the edit; the edit then closes without a notice.
        HTREEITEM item = std::exchange(m_edited, nullptr);
        CString text;
        edit->GetWindowText(text);
        std::wstring typed(text.GetString());
        if (item != nullptr) {
            const LRESULT keep =
                NotifyDisplay(window, TVN_ENDLABELEDIT, item, cancel ? nullptr : typed.data());
            if (keep != 0 && !cancel && Known(item)) item->text = typed;
        }
        // The edit may be in the middle of its own key or focus message: it is hidden now
        // and destroyed at the next edit or with the tree.
        if (GetFocus() == edit->m_hWnd) SetFocus(window);
        edit->ShowWindow(SW_HIDE);
        m_ended = std::move(edit);
        return TRUE;
    }

    // One image of the icon's and the label's width.
    HIMAGELIST DragImage(HWND window, HTREEITEM item) {
        if (!Known(item)) return nullptr;
        CImageList list;
        const int width = (m_images != nullptr ? kIconWidth : 0) + LabelWidth(window, item);
        if (!list.Create(width, kRowHeight, ILC_COLOR32 | ILC_MASK, 1, 0)) return nullptr;
        list.AddImages(1);
        // Detach gives the handle to the caller; left in the local list, it would be destroyed on
        // return.
        return list.Detach();
    }

    void Paint(HWND window) {
        // The outcome of a paint is `painted`: the rows from the top one down to the last, even
        // past the bottom of the window, with the colours the parent settled on.
        painted.clear();
        NMTVCUSTOMDRAW tree;
        tree.nmcd.dwDrawStage = CDDS_PREPAINT;
        // The parent gets a notice for each item only if this answer contains CDRF_NOTIFYITEMDRAW;
        // the one after an item depends in turn on CDRF_NOTIFYPOSTPAINT in that item's own answer.
        const LRESULT asked = CustomDraw(window, tree);
        std::vector<std::pair<HTREEITEM, int>> rows;
        Rows(m_root, 0, rows);
        for (std::size_t row = TopRow(rows.size()); row < rows.size(); ++row) {
            const auto [item, depth] = rows[row];
            NMTVCUSTOMDRAW each;
            each.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
            each.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(item);
            each.nmcd.uItemState = (item->state & TVIS_SELECTED) != 0 ? CDIS_SELECTED : 0;
            each.nmcd.lItemlParam = item->data;
            RectOf(window, item, each.nmcd.rc, false);
            each.iLevel = depth;
            each.clrText = m_text == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : m_text;
            each.clrTextBk = m_background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : m_background;
            LRESULT after = CDRF_DODEFAULT;
            if ((asked & CDRF_NOTIFYITEMDRAW) != 0) after = CustomDraw(window, each);
            // The handler may have deleted the item; the rows collected above are then stale, so
            // the pass ends with those recorded so far.
            if (!Known(item)) return;
            painted.push_back({item, item->text, each.clrText, each.clrTextBk});
            if ((after & CDRF_NOTIFYPOSTPAINT) != 0) {
                each.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
                CustomDraw(window, each);
            }
        }
    }

    LRESULT CustomDraw(HWND window, NMTVCUSTOMDRAW& notice) {
        notice.nmcd.hdr.hwndFrom = window;
        notice.nmcd.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
        notice.nmcd.hdr.code = NM_CUSTOMDRAW;
        return SendMessageW(GetParent(window), WM_NOTIFY, notice.nmcd.hdr.idFrom,
                            reinterpret_cast<LPARAM>(&notice));
    }

    // The parent hears NM_DBLCLK; unless it answers non-zero, the item under the mouse
    // opens or closes, as the system's tree does.
    void DoubleClick(HWND window, POINT point) {
        // The second press comes as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN, so it has to do a
        // click's work too: on a button it toggles the item. The toggle below is therefore limited
        // to icon and label; on the button it would undo the one just made.
        Click(window, point);
        NMTREEVIEWW notice;
        Notify(window, NM_DBLCLK, notice);
        if (m_lastAnswer != 0) return;
        TVHITTESTINFO hit;
        hit.pt = point;
        if (HitTest(window, &hit) != nullptr &&
            (hit.flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)) != 0)
            Expand(window, hit.hItem, TVE_TOGGLE);
    }

    void Key(HWND window, UINT key) {
        std::vector<std::pair<HTREEITEM, int>> rows;
        Rows(m_root, 0, rows);
        // This is rows.end() when nothing is selected or the selected item lies under a closed
        // parent; Up and Down then do nothing.
        const auto at = std::find_if(rows.begin(), rows.end(),
                                     [this](const auto& row) { return row.first == m_caret; });
        switch (key) {
            case VK_SPACE:
                if (m_caret != nullptr && CheckBoxes(window)) ToggleCheck(m_caret);
                break;
            case VK_DOWN:
                if (at != rows.end() && at + 1 != rows.end()) Select(window, (at + 1)->first);
                break;
            case VK_UP:
                if (at != rows.end() && at != rows.begin()) Select(window, (at - 1)->first);
                break;
            case VK_RIGHT:
                if (m_caret != nullptr) Expand(window, m_caret, TVE_EXPAND);
                break;
            case VK_LEFT:
                if (m_caret != nullptr) Expand(window, m_caret, TVE_COLLAPSE);
                break;
            default:
                break;
        }
    }

    // Holds the top items and is no item itself; its address is where walks towards the root stop.
    KestTreeItem m_root;
    std::unordered_set<HTREEITEM> m_items;
    // Empty means to be built when next asked for. Whatever changes the order or the expansion of
    // items must reset or extend it.
    std::optional<ShownRows> m_shown;
    HTREEITEM m_caret = nullptr;
    // The shown row at the top of the window.
    std::size_t m_topRow = 0;
    HIMAGELIST m_images = nullptr;
    // CLR_DEFAULT until set: the system's colours.
    COLORREF m_background = CLR_DEFAULT;
    COLORREF m_text = CLR_DEFAULT;
    COLORREF m_lines = CLR_DEFAULT;
    HIMAGELIST m_stateImages = nullptr;
    LRESULT m_lastAnswer = 0;
    HTREEITEM m_dropTarget = nullptr;
    // The item a left press landed on, until the button comes up or the press drags it.
    HTREEITEM m_pressed = nullptr;
    POINT m_pressPoint{0, 0};
    std::unique_ptr<LabelEdit> m_edit;
    std::unique_ptr<LabelEdit> m_ended;
    HTREEITEM m_edited = nullptr;

public:
    std::vector<platform::ui::PaintedTreeRow> painted;
};

// Registers during static initialisation; the class name has to match the one CTreeCtrl::Create
// passes.
const bool registered = platform::ui::RegisterControlClass(
    L"SysTreeView32", [] { return std::unique_ptr<platform::ui::ControlState>(new TreeState); },
    &platform::ui::MakeWrapper<CTreeCtrl>);

}  // namespace

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"SysTreeView32", nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT insert) {
    return reinterpret_cast<HTREEITEM>(
        SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(insert)));
}

HTREEITEM CTreeCtrl::InsertItem(LPCWSTR text, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCTW insert;
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPWSTR>(text);
    return InsertItem(&insert);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
}

// TVI_ROOT stands for the hidden root: its children go, each with its TVN_DELETEITEM, and the root
// stays.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    return static_cast<BOOL>(SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::GetItem(TVITEMW* item) const {
    return static_cast<BOOL>(SendMessage(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::SetItem(TVITEMW* item) {
    return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(item)));
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    TVITEMW query;
    query.mask = TVIF_HANDLE | TVIF_STATE;
    query.hItem = item;
    query.stateMask = mask;
    return GetItem(&query) ? query.state : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    TVITEMW change;
    change.mask = TVIF_HANDLE | TVIF_STATE;
    change.hItem = item;
    change.state = state;
    change.stateMask = mask;
    return SetItem(&change);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEMW query;
    query.mask = TVIF_HANDLE | TVIF_PARAM;
    query.hItem = item;
    return GetItem(&query) ? static_cast<DWORD_PTR>(query.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TVITEMW change;
    change.mask = TVIF_HANDLE | TVIF_PARAM;
    change.hItem = item;
    change.lParam = static_cast<LPARAM>(data);
    return SetItem(&change);
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCWSTR text) {
    TVITEMW change;
    change.mask = TVIF_HANDLE | TVIF_TEXT;
    change.hItem = item;
    change.pszText = const_cast<LPWSTR>(text);
    return SetItem(&change);
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    // Holds 1023 characters and the terminator; the tree cuts a longer text to fit.
    wchar_t buffer[1024] = {};
    TVITEMW query;
    query.mask = TVIF_HANDLE | TVIF_TEXT;
    query.hItem = item;
    query.pszText = buffer;
    query.cchTextMax = 1024;
    return GetItem(&query) ? CString(buffer) : CString();
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    TVITEMW query;
    query.mask = TVIF_HANDLE | TVIF_CHILDREN;
    query.hItem = item;
    if (!GetItem(&query)) return FALSE;
    // Counts children announced by the owner as well as those inserted, the same test as
    // HasChildren in the tree.
    return query.cChildren > 0 || GetChildItem(item) != nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(
        SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    return GetNextItem(item, TVGN_NEXT);
}
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const {
    return GetNextItem(item, TVGN_NEXTVISIBLE);
}
HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM item) const {
    return GetNextItem(item, TVGN_PREVIOUSVISIBLE);
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM item) {
    return static_cast<BOOL>(
        SendMessage(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    return static_cast<BOOL>(
        SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TVHITTESTINFO info;
    info.pt = point;
    HTREEITEM item = HitTest(&info);
    if (flags != nullptr) *flags = info.flags;
    return item;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* info) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

// The handle goes into the start of the rectangle, where TVM_GETITEMRECT expects it. On FALSE the
// rectangle still holds those bytes, so the caller must check the result before using it.
BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
    if (rect == nullptr) return FALSE;
    *reinterpret_cast<HTREEITEM*>(rect) = item;
    return static_cast<BOOL>(
        SendMessage(TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(rect)));
}

UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }

// The tree stores the handle only, so the list must outlive the tree's use of it.
CImageList* CTreeCtrl::SetImageList(CImageList* list, int kind) {
    auto previous = reinterpret_cast<HIMAGELIST>(
        SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(kind),
                    reinterpret_cast<LPARAM>(list != nullptr ? list->m_hImageList : nullptr)));
    return CImageList::FromHandle(previous);
}

COLORREF CTreeCtrl::SetBkColor(COLORREF color) {
    return static_cast<COLORREF>(SendMessage(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(color)));
}
COLORREF CTreeCtrl::GetBkColor() const {
    return static_cast<COLORREF>(SendMessage(TVM_GETBKCOLOR));
}
COLORREF CTreeCtrl::SetTextColor(COLORREF color) {
    return static_cast<COLORREF>(SendMessage(TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(color)));
}
COLORREF CTreeCtrl::GetTextColor() const {
    return static_cast<COLORREF>(SendMessage(TVM_GETTEXTCOLOR));
}
COLORREF CTreeCtrl::SetLineColor(COLORREF color) {
    return static_cast<COLORREF>(SendMessage(TVM_SETLINECOLOR, 0, static_cast<LPARAM>(color)));
}
COLORREF CTreeCtrl::GetLineColor() const {
    return static_cast<COLORREF>(SendMessage(TVM_GETLINECOLOR));
}

CImageList* CTreeCtrl::GetImageList(int kind) const {
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, static_cast<WPARAM>(kind))));
}

BOOL CTreeCtrl::SortChildrenCB(LPTVSORTCB sort) {
    return static_cast<BOOL>(SendMessage(TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(sort)));
}

// The edit belongs to the tree, so the caller must not delete it. FromHandlePermanent finds the
// LabelEdit object the tree made, which is why the cast to CEdit holds.
CEdit* CTreeCtrl::EditLabel(HTREEITEM item) {
    return static_cast<CEdit*>(CWnd::FromHandlePermanent(
        reinterpret_cast<HWND>(SendMessage(TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(item)))));
}

CEdit* CTreeCtrl::GetEditControl() const {
    return static_cast<CEdit*>(
        CWnd::FromHandlePermanent(reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL))));
}

// TRUE drops the typed text, FALSE offers it to the parent. The result is FALSE when no edit is
// open.
BOOL CTreeCtrl::EndEditLabelNow(BOOL cancel) {
    return static_cast<BOOL>(SendMessage(TVM_ENDEDITLABELNOW, cancel));
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM item) {
    auto list = reinterpret_cast<HIMAGELIST>(
        SendMessage(TVM_CREATEDRAGIMAGE, 0, reinterpret_cast<LPARAM>(item)));
    if (list == nullptr) return nullptr;
    // The new object takes over the image list and passes to the caller, who has to delete it.
    auto* image = new CImageList;
    image->Attach(list);
    return image;
}

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM item) {
    return static_cast<BOOL>(
        SendMessage(TVM_SELECTITEM, TVGN_DROPHILITE, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }

namespace platform::ui {

std::vector<PaintedTreeRow> PaintTree(HWND tree) {
    // SendMessageW returns after the paint is done, so `painted` is fresh when read. A copy goes
    // out, since the next paint clears the original; a window without a TreeState gives an empty
    // vector.
    SendMessageW(tree, WM_PAINT, 0, 0);
    const auto* state = StateOf<TreeState>(tree);
    return state != nullptr ? state->painted : std::vector<PaintedTreeRow>{};
}

}  // namespace platform::ui
