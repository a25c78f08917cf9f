// The system's colours are Windows' defaults, so that what draws with them looks as a user
// sees it: light faces, white fields, black text, a blue highlight.

#include <gtest/gtest.h>

#include "platform/ui/windows/Gdi.h"

namespace {

TEST(SystemColours, EachIndexAnswersWindowsDefault) {
    // A COLORREF keeps red in its lowest byte, so RGB(0, 120, 215) is 0x00D77800. Writing the
    // table with RGB avoids mixing up that order.
    const struct {
        int index;
        COLORREF colour;
    } cases[] = {
        {COLOR_SCROLLBAR, RGB(200, 200, 200)},
        {COLOR_ACTIVECAPTION, RGB(153, 180, 209)},
        {COLOR_INACTIVECAPTION, RGB(191, 205, 219)},
        {COLOR_MENU, RGB(240, 240, 240)},
        {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWFRAME, RGB(100, 100, 100)},
        {COLOR_MENUTEXT, RGB(0, 0, 0)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_ACTIVEBORDER, RGB(180, 180, 180)},
        {COLOR_INACTIVEBORDER, RGB(244, 247, 252)},
        {COLOR_APPWORKSPACE, RGB(171, 171, 171)},
        {COLOR_HIGHLIGHT, RGB(0, 120, 215)},
        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_BTNFACE, RGB(240, 240, 240)},
        {COLOR_BTNSHADOW, RGB(160, 160, 160)},
        {COLOR_GRAYTEXT, RGB(109, 109, 109)},
        {COLOR_BTNTEXT, RGB(0, 0, 0)},
        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
        {COLOR_3DDKSHADOW, RGB(105, 105, 105)},
        {COLOR_3DLIGHT, RGB(227, 227, 227)},
        {COLOR_INFOTEXT, RGB(0, 0, 0)},
        {COLOR_INFOBK, RGB(255, 255, 225)},
        {COLOR_HOTLIGHT, RGB(0, 102, 204)},
        {COLOR_GRADIENTACTIVECAPTION, RGB(185, 209, 234)},
        {COLOR_GRADIENTINACTIVECAPTION, RGB(215, 228, 242)},
        {COLOR_MENUHILIGHT, RGB(51, 153, 255)},
        {COLOR_MENUBAR, RGB(240, 240, 240)},
    };
    // The index is added to the message because the loop checks every row on the same line, and a
    // failure would not otherwise name its colour.
    for (const auto& c : cases) EXPECT_EQ(GetSysColor(c.index), c.colour) << c.index;
}

TEST(SystemColours, AnIndexWindowsDoesNotColourIsBlack) {
    // The values lie below the range, in the gap between COLOR_INFOBK (24) and COLOR_HOTLIGHT
    // (26), just past COLOR_MENUBAR (30) and far beyond it. The result 0 is also RGB(0, 0, 0), so
    // a caller can't tell an unknown index from real black.
    for (const int index : {-1, 25, 31, 1000}) EXPECT_EQ(GetSysColor(index), 0u) << index;
}

TEST(SystemColours, TextStandsOutOfTheFieldItIsWrittenOn) {
    // Each text colour is paired with the background it is normally drawn on. The check only asks
    // that the two differ, not that the contrast is good. COLOR_CAPTIONTEXT has no row in the
    // table of defaults and is covered only here.
    const struct {
        int text;
        int field;
    } pairs[] = {{COLOR_WINDOWTEXT, COLOR_WINDOW},       {COLOR_BTNTEXT, COLOR_BTNFACE},
                 {COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT}, {COLOR_MENUTEXT, COLOR_MENU},
                 {COLOR_INFOTEXT, COLOR_INFOBK},         {COLOR_CAPTIONTEXT, COLOR_ACTIVECAPTION}};
    for (const auto& pair : pairs) EXPECT_NE(GetSysColor(pair.text), GetSysColor(pair.field));
}

}  // namespace
