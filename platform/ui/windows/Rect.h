/*
 * Adds constructors and arithmetic to SIZE and RECT without adding data, so a CRect can be handed
 * to any call that takes a RECT pointer. Edges are stored as given and never reordered, which
 * means Width and Height go negative when right lies left of left. The inflate and deflate
 * overloads all end in the four-edge InflateRect.
 */
#pragma once
// MFC's point, size and rectangle classes over the Win32 structures.

#include "platform/ui/windows/WinTypes.h"

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int width, int height) {
        cx = width;
        cy = height;
    }
    CSize(SIZE size) : SIZE(size) {}
    friend bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
};

class CRect : public RECT {
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    CRect(const RECT& rect) : RECT(rect) {}
    CRect(POINT point, SIZE size) : CRect(point.x, point.y, point.x + size.cx, point.y + size.cy) {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Reversed edges count as empty too: left 10 and right 4 give a width of -6.
    BOOL IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    // Stricter than empty: a rectangle at 5,5,5,5 is empty but not null.
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    BOOL PtInRect(POINT point) const { return ::PtInRect(this, point); }
    void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    void SetRectEmpty() { *this = CRect(); }
    void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    // Positive amounts push each edge outwards: 10,10,30,20 inflated by 2,3 becomes 8,7,32,23.
    void InflateRect(int l, int t, int r, int b) {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
    friend bool operator==(const CRect& a, const CRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};
