#pragma once
// How a picture draws a window of each kind, from the state the window holds.

#include <iterator>
#include <string>
#include <vector>

#include "platform/ui/pictures/Canvas.h"
#include "platform/ui/windows/Gdi.h"
#include "platform/ui/windows/ImageList.h"
#include "platform/ui/windows/Window.h"

namespace platform::ui {

// The window being drawn and what every kind needs of it.
struct PaintedWindow {
    HWND window = nullptr;
    RECT client{};
    DWORD style = 0;
    std::wstring text;
    GlyphFont font;
    bool enabled = true;

    // The colour of the window's text: grey while it is disabled.
    COLORREF TextColor() const;
};

using WindowPainter = void (*)(const PaintedWindow& painted, Canvas& canvas);

// Whether two window class names are the same, as Windows compares them (case aside).
bool SameClassName(const std::wstring& a, const wchar_t* b);

// The painter of the window's kind; windows of other kinds show what they last painted.
WindowPainter PainterOf(HWND window);

void PaintButton(const PaintedWindow& painted, Canvas& canvas);
void PaintStatic(const PaintedWindow& painted, Canvas& canvas);
void PaintEdit(const PaintedWindow& painted, Canvas& canvas);
void PaintComboBox(const PaintedWindow& painted, Canvas& canvas);
void PaintSpin(const PaintedWindow& painted, Canvas& canvas);
void PaintProgress(const PaintedWindow& painted, Canvas& canvas);
void PaintTabs(const PaintedWindow& painted, Canvas& canvas);
void PaintListBox(const PaintedWindow& painted, Canvas& canvas);
void PaintListView(const PaintedWindow& painted, Canvas& canvas);
void PaintHeader(const PaintedWindow& painted, Canvas& canvas);
void PaintTree(const PaintedWindow& painted, Canvas& canvas);
void PaintPropertyGrid(const PaintedWindow& painted, Canvas& canvas);
void PaintEditableList(const PaintedWindow& painted, Canvas& canvas);
void PaintPage(const PaintedWindow& painted, Canvas& canvas);
void PaintLastPaint(const PaintedWindow& painted, Canvas& canvas);

// Shared marks: a check box (BST_ state) in a square of kCheckMarkSize, a list's white field.
inline constexpr int kCheckMarkSize = 13;
void PaintCheckMark(Canvas& canvas, const RECT& box, int state, bool enabled);
void PaintField(Canvas& canvas, const RECT& rect, bool enabled);
// A vertical scroll bar in `bar`: its arrows and a thumb at the top for `shown` of `total`.
void PaintScrollBar(Canvas& canvas, const RECT& bar, int shown, int total, bool enabled);
// An image of an image list at `at`; nothing for an index the list holds no pixels of.
void PaintListImage(Canvas& canvas, HIMAGELIST list, int index, POINT at);
// The text a control copies into the buffer of an item description (pszText, cchTextMax)
// that `item` fills in otherwise.
template <class Item>
std::wstring ItemText(HWND window, UINT message, WPARAM wParam, Item item) {
    wchar_t buffer[512] = {};
    item.pszText = buffer;
    item.cchTextMax = static_cast<int>(std::size(buffer));
    SendMessageW(window, message, wParam, reinterpret_cast<LPARAM>(&item));
    return buffer;
}

// Draws what a recording device context holds, as the screen would have shown it.
void ReplayDrawn(Canvas& canvas, const std::vector<DrawnItem>& drawn, const GlyphFont& font);

}  // namespace platform::ui
