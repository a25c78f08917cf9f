#pragma once
// MFC's dynamic layout: the children of a window move and grow by a share of what its
// client area grows by since the layout was made, each time the window is resized.

#include <vector>

#include "platform/ui/windows/Wnd.h"

class CMFCDynamicLayout {
public:
    // Shares of the growth, 0 to 100, across and down.
    struct MoveSettings {
        int m_nXRatio = 0;
        int m_nYRatio = 0;
    };
    struct SizeSettings {
        int m_nXRatio = 0;
        int m_nYRatio = 0;
    };

    static MoveSettings MoveNone() { return {}; }
    static MoveSettings MoveHorizontal(int ratio) { return {ratio, 0}; }
    static MoveSettings MoveVertical(int ratio) { return {0, ratio}; }
    static MoveSettings MoveHorizontalAndVertical(int x, int y) { return {x, y}; }
    static SizeSettings SizeNone() { return {}; }
    static SizeSettings SizeHorizontal(int ratio) { return {ratio, 0}; }
    static SizeSettings SizeVertical(int ratio) { return {0, ratio}; }
    static SizeSettings SizeHorizontalAndVertical(int x, int y) { return {x, y}; }

    // Takes the host's client size as the one the items' places are measured from.
    BOOL Create(CWnd* host);
    // The child's place now is where it stands at the size the layout was made at; false
    // for a window that is not a child of the host or is there already.
    BOOL AddItem(HWND child, MoveSettings move, SizeSettings size);
    BOOL AddItem(UINT id, MoveSettings move, SizeSettings size);
    BOOL HasItem(HWND child) const;
    // Puts every item where the host's present size puts it.
    void Adjust();

private:
    struct Item {
        HWND window;
        CRect start;
        MoveSettings move;
        SizeSettings size;
    };

    CWnd* m_host = nullptr;
    CSize m_start;
    std::vector<Item> m_items;
};
