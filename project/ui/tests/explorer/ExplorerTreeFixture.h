/*
 * Puts a real explorer tree inside a recording parent window, so that tests can drive the tree
 * with mouse and keyboard and then read what it reported. The tree sends its messages to the
 * parent, which stores them in separate lists and answers a drop with dropAnswer. SetUp creates
 * the parent first, then the tree, its root and its items, and finally forgets the messages this
 * caused. A test acts through the item handles and compares the recorded lists with the tree's
 * children.
 */
#pragma once
// A notebook stand-in that records what the explorer tree tells it, and a tree of two
// projects:
//   Проекты
//     P1            F1 { F2 { deep.dwg }, a.dwg, b.dwg, c.dwg }, top.dwg
//     P2 (lost)     other.dwg, C { D { x.txt } }
// P1's filters are expanded, P2's disk folders collapsed.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/windows/Keyboard.h"
#include "platform/ui/windows/Mouse.h"
#include "project/ui/explorer/ExplorerTree.h"

namespace kest::project::testing {

// One plain notification; kind is the message's lParam as it came.
struct Told {
    UINT message = 0;
    LPARAM kind = 0;
};

class NotebookStandIn : public CWnd {
public:
    // The messages with their own handling return before the range test below, so they never
    // appear in told.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Recorded only; the command still goes on to CWnd at the end.
        if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
        if (message == kExplorerDropMessage) {
            // The record is copied because the pointer belongs to the sender, while tests read it
            // after the message has returned.
            drops.push_back(*reinterpret_cast<const DropRecord*>(lParam));
            return dropAnswer;
        }
        if (message == kExplorerLabelEditedMessage) {
            labels.emplace_back(reinterpret_cast<const wchar_t*>(lParam));
            return 0;
        }
        if (message == kExplorerCustomDrawMessage) {
            auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(lParam);
            // Without this answer to the first stage, the tree control would not ask about single
            // items and the colour below would never be set.
            if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
            // Paints the items of lost projects red, recognised by a flag in the item's data.
            if ((draw->nmcd.lItemlParam & LostProjectFlag) != 0) draw->clrText = 0x0000FF;
            return CDRF_DODEFAULT;
        }
        if (message > WM_USER && message <= kExplorerFocusMessage) {
            told.push_back({message, lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::vector<Told> told;
    std::vector<UINT> commands;
    std::vector<DropRecord> drops;
    std::vector<CString> labels;
    // With 0 the tree carries out the move; a test sets another value to refuse it.
    LRESULT dropAnswer = 0;
};

class ExplorerTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_notebook.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                        CRect(0, 0, 400, 500), nullptr, 0));
        ASSERT_TRUE(
            m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_EDITLABELS | TVS_HASBUTTONS | TVS_LINESATROOT,
                          CRect(0, 0, 380, 480), &m_notebook, 7));
        // The root comes first, as the projects are placed in the tree after it.
        ASSERT_TRUE(m_tree.PlaceRootItem());
        p1 = m_tree.InsertProjectItem(L"P1", false, false);
        f1 = Add(p1, L"F1", ProjectItem::Filter);
        f2 = Add(f1, L"F2", ProjectItem::Filter);
        deep = Add(f2, L"deep.dwg", ProjectItem::File);
        a = Add(f1, L"a.dwg", ProjectItem::File);
        b = Add(f1, L"b.dwg", ProjectItem::File);
        c = Add(f1, L"c.dwg", ProjectItem::File);
        top = Add(p1, L"top.dwg", ProjectItem::File);
        p2 = m_tree.InsertProjectItem(L"P2", false, true);
        other = Add(p2, L"other.dwg", ProjectItem::File);
        diskC = Add(p2, L"C", ProjectItem::Folder);
        diskD = Add(diskC, L"D", ProjectItem::Folder);
        x = Add(diskD, L"x.txt", ProjectItem::File);
        // Done after all items are in, since an item without children cannot be expanded. C and D
        // are left out and stay collapsed.
        for (HTREEITEM item : {m_tree.RootItem(), p1, f1, f2, p2}) m_tree.Expand(item, TVE_EXPAND);
        // Forgets what building and expanding the tree told the notebook, so tests see only the
        // results of their own actions.
        m_notebook.told.clear();
    }

    // Stores the kind as the whole item data, with no flags added; this is what the tree later
    // reads to tell files from filters and folders.
    HTREEITEM Add(HTREEITEM parent, const wchar_t* text, ProjectItem::Type kind) {
        HTREEITEM item = m_tree.InsertItem(text, parent);
        m_tree.SetItemData(item, kind);
        return item;
    }

    // The middle of the item's label.
    POINT At(HTREEITEM item) {
        // May scroll the tree or expand parents, so a point taken earlier can be out of date after
        // a call for another item.
        m_tree.EnsureVisible(item);
        CRect rect;
        EXPECT_TRUE(m_tree.GetItemRect(item, &rect, TRUE));
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    void DragAndDrop(HTREEITEM source, HTREEITEM target) {
        platform::ui::PressLeftButton(m_tree.m_hWnd, At(source));
        // Without a target the mouse goes near the bottom of the 480 pixel high tree, below the
        // rows. The target's point is taken only after the press, when scrolling to the source is
        // over.
        const POINT to = target != nullptr ? At(target) : POINT{20, 470};
        platform::ui::MoveMouse(m_tree.m_hWnd, to);
        // The first move starts the drag and the second is the first one made during it, so the
        // target is also seen by a drag already under way.
        platform::ui::MoveMouse(m_tree.m_hWnd, to);
        platform::ui::ReleaseLeftButton(m_tree.m_hWnd, to);
    }

    // Lists only the direct children, in tree order and of every kind, so filters and files appear
    // together.
    std::vector<CString> Children(HTREEITEM parent) const {
        std::vector<CString> texts;
        for (HTREEITEM child = m_tree.GetChildItem(parent); child != nullptr;
             child = m_tree.GetNextSiblingItem(child))
            texts.push_back(m_tree.GetItemText(child));
        return texts;
    }

    // Declared before the tree so that it is destroyed after it: the parent window object outlives
    // its child.
    NotebookStandIn m_notebook;
    CExplorerTree m_tree;

public:
    // Public so that tables of cases may name them.
    HTREEITEM p1 = nullptr, f1 = nullptr, f2 = nullptr, deep = nullptr, a = nullptr, b = nullptr,
              c = nullptr, top = nullptr, p2 = nullptr, other = nullptr, diskC = nullptr,
              diskD = nullptr, x = nullptr;
};

}  // namespace kest::project::testing
