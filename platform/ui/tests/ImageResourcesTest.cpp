/*
 * Checks icons, bitmaps, bitmap buttons and fonts by loading or creating them and reading back
 * pixels, sizes and descriptions. Pictures come from the program's own resources by name or
 * number, and some are then selected into a memory context or held by a button. The drawing tests
 * read the record of drawn items, which keeps texts as texts beside the images. A selected bitmap
 * or font is exchanged for the former one before it goes away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/base/modules/Resources.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/windows/Gdi.h"
#include "platform/ui/windows/ImageList.h"
#include "platform/ui/windows/WindowStyles.h"

namespace {

// HALVES holds a red 16-pixel and a blue 32-pixel image, each opaque on its left half only.
TEST(IconResources, TheImageOfTheAskedWidthWithItsClearPixels) {
    struct Case {
        int width;
        int size;
        COLORREF colour;
    };
    // The widths 16 and 32 pick the image of that size. The width 0 asks for none in particular,
    // and 48 has no match; both get the 16-pixel image.
    for (const Case& c : {Case{16, 16, RGB(255, 0, 0)}, Case{32, 32, RGB(0, 0, 255)},
                          Case{0, 16, RGB(255, 0, 0)}, Case{48, 16, RGB(255, 0, 0)}}) {
        SCOPED_TRACE(c.width);
        const auto* icon = static_cast<const KestIcon*>(
            LoadImageW(AfxGetResourceHandle(), L"HALVES", IMAGE_ICON, c.width, c.width, 0));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->width, c.size);
        EXPECT_EQ(icon->height, c.size);
        EXPECT_EQ(icon->pixels.front(), c.colour);
        // The last pixel of a row lies in the transparent right half, which is marked with
        // CLR_INVALID instead of a colour.
        EXPECT_EQ(icon->pixels[static_cast<std::size_t>(c.size - 1)], CLR_INVALID);
        DestroyIcon(icon);
    }
    EXPECT_EQ(LoadImageW(AfxGetResourceHandle(), L"NO_SUCH", IMAGE_ICON, 16, 16, 0), nullptr);
}

TEST(IconResources, AButtonHoldsTheIconItShows) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 100, 100),
                                nullptr, 0));
    CButton button;
    ASSERT_TRUE(button.Create(L"", WS_CHILD | BS_AUTOCHECKBOX | BS_PUSHLIKE | BS_ICON,
                              CRect(0, 0, 20, 20), &parent, 3));
    auto* icon =
        static_cast<HICON>(LoadImageW(AfxGetResourceHandle(), L"HALVES", IMAGE_ICON, 16, 16, 0));
    // SetIcon returns the icon held before, so the first call gives null and the second hands this
    // one back.
    EXPECT_EQ(button.SetIcon(icon), nullptr);
    EXPECT_EQ(button.GetIcon(), icon);
    EXPECT_EQ(button.SetIcon(nullptr), icon);
    // The icon is destroyed by the test after the button has let go of it, so the button never
    // holds a destroyed icon.
    DestroyIcon(icon);
    parent.DestroyWindow();
}

TEST(LoadBitmap, ByIdOrNameOnceIntoAnEmptyBitmap) {
    // The number 604 and the name lead to pictures with the same width and colour, so one set of
    // checks serves both.
    for (const bool byId : {true, false}) {
        CBitmap bitmap;
        ASSERT_TRUE(byId ? bitmap.LoadBitmap(604) : bitmap.LoadBitmap(L"GREENBAR")) << byId;
        BITMAP described{};
        ASSERT_NE(bitmap.GetBitmap(&described), 0);
        EXPECT_EQ(described.bmWidth, 4);
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        CBitmap* old = memory.SelectObject(&bitmap);
        EXPECT_EQ(memory.GetPixel(0, 0), RGB(0, 200, 0));
        memory.SelectObject(old);
        // The object already holds a bitmap, so a second load is refused instead of replacing it.
        EXPECT_FALSE(bitmap.LoadBitmap(L"GREENBAR"));
    }
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(605));
    EXPECT_FALSE(missing.LoadBitmap(L"NO_SUCH"));
    // Failed loads leave the object empty.
    EXPECT_EQ(static_cast<HBITMAP>(missing), nullptr);
}

TEST(MemoryContext, TextsDrawnIntoItsBitmapGoAlongWithTheCopy) {
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 100, 100),
                                nullptr, 0));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(L"GREENBAR"));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* old = memory.SelectObject(&bitmap);
    // Lies within the 4 by 2 area copied below. Shifted by the copy's target of 5 and 7, it
    // arrives as 6, 7, 8, 9.
    CRect inside(1, 0, 3, 2);
    memory.DrawText(L"внутри", &inside, DT_SINGLELINE);
    // Lies beyond the copied area, so this text must not reach the window.
    CRect outside(10, 10, 20, 20);
    memory.DrawText(L"снаружи", &outside, DT_SINGLELINE);
    {
        // The inner block releases the window's context before the drawn items are read.
        CClientDC dc(&window);
        ASSERT_TRUE(dc.BitBlt(5, 7, 4, 2, &memory, 0, 0, SRCCOPY));
    }
    memory.SelectObject(old);
    const std::vector<platform::ui::DrawnItem> drawn =
        platform::ui::DrawnOutsidePaint(window.m_hWnd);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, platform::ui::DrawnItem::Image);
    EXPECT_EQ(drawn[1].text, L"внутри");
    EXPECT_EQ(drawn[1].rect, CRect(6, 7, 8, 9));
    window.DestroyWindow();
}

// Shared by both button classes. The window text holds the bitmap's name before the bar and the
// tip after it, and AutoLoad splits it.
template <class Button>
void AutoLoadsFromItsText() {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 100, 100),
                                nullptr, 0));
    Button button;
    ASSERT_TRUE(button.Create(L"GREENBAR|Зелёная полоса", WS_CHILD | BS_OWNERDRAW,
                              CRect(0, 0, 20, 20), &parent, 3));
    ASSERT_TRUE(button.AutoLoad());
    BITMAP described{};
    ASSERT_NE(button.GetBitmap(), nullptr);
    GetObjectW(button.GetBitmap(), sizeof(described), &described);
    EXPECT_EQ(described.bmWidth, 4);
    EXPECT_EQ(button.GetToolTipText(), L"Зелёная полоса");
    // A name without a resource makes AutoLoad fail, even though the text has a tip.
    button.SetWindowText(L"NO_SUCH|tip");
    EXPECT_FALSE(button.AutoLoad());
    parent.DestroyWindow();
}

TEST(BitmapButtonAutoLoad, TheTextNamesTheBitmapAndTheTip) {
    AutoLoadsFromItsText<CAdUiBitmapButton>();
}

// The application layer's button is the same button under its own class name.
TEST(BitmapButtonAutoLoad, TheApplicationLayersButtonLoadsAlike) {
    AutoLoadsFromItsText<CAcUiBitmapButton>();
    // The button has no window here; its class information alone shows that it derives from the
    // other class.
    CAcUiBitmapButton button;
    EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CAdUiBitmapButton)));
}

TEST(BitmapButtonAutoLoad, ThePicturesMagentaIsLeftOut) {
    CAdUiBitmapButton button;
    ASSERT_TRUE(button.LoadBitmapResource(L"KEYED", AfxGetResourceHandle()));
    const std::vector<COLORREF>& pixels = button.GetBitmap()->pixels;
    // Magenta serves as the transparent colour, so it is gone after loading. Of the 256 pixels an
    // 8 by 8 square keeps its 64 in dark blue, and the other 192 are clear.
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), RGB(255, 0, 255)), 0);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), CLR_INVALID), 16 * 16 - 8 * 8);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), RGB(0, 0, 128)), 8 * 8);
}

TEST(CreateFont, EveryFieldGoesIntoTheFontsDescription) {
    CFont font;
    // The TRUE stands in the place of the underline flag, between italic and strike-out, and is
    // read back as lfUnderline.
    ASSERT_TRUE(font.CreateFont(14, 0, 0, 0, FW_NORMAL, FALSE, TRUE, FALSE, ANSI_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                FIXED_PITCH | FF_MODERN, L"Courier New"));
    LOGFONTW described{};
    ASSERT_EQ(font.GetLogFont(&described), static_cast<int>(sizeof(LOGFONTW)));
    EXPECT_EQ(described.lfHeight, 14);
    EXPECT_EQ(described.lfWeight, FW_NORMAL);
    EXPECT_EQ(described.lfUnderline, 1);
    EXPECT_EQ(described.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
    EXPECT_EQ(std::wstring(described.lfFaceName), L"Courier New");
}

TEST(CreateFont, ATextDrawnInASelectedFontKeepsItsHeightAndWeight) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CRect rect(0, 0, 200, 40);
    // Drawn before a font is selected, so its recorded height is 0.
    dc.DrawText(L"без шрифта", &rect, DT_SINGLELINE);
    CFont font;
    ASSERT_TRUE(font.CreateFont(30, 15, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN,
                                L"Cambria"));
    CFont* previous = dc.SelectObject(&font);
    dc.DrawText(L"Калорис 2.0", &rect, DT_SINGLELINE);
    // The font is declared after the context and so destroyed before it; without this exchange the
    // context would still refer to it.
    dc.SelectObject(previous);
    // The record keeps the font's values with the text, so they can be read after the font is no
    // longer selected.
    ASSERT_EQ(dc.Drawn().size(), 2u);
    EXPECT_EQ(dc.Drawn()[0].fontHeight, 0) << "the window's font";
    EXPECT_EQ(dc.Drawn()[1].fontHeight, 30);
    EXPECT_EQ(dc.Drawn()[1].fontWeight, FW_BOLD);
}

}  // namespace
