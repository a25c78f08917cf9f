// The headless program's light theme colours its palettes' controls as the system colours
// them, so that what they draw stands out of their background.

#include <gtest/gtest.h>

#include <utility>

#include "platform/ui/acad/AdUiTheme.h"
#include "platform/ui/windows/Gdi.h"

namespace {

TEST(AdUiTheme, ThePalettesControlsTakeTheSystemsColours) {
    CAdUiTheme theme(L"PropertyPalette");
    const struct {
        AdUiThemeElement element;
        COLORREF colour;
    } cases[] = {{42, GetSysColor(COLOR_WINDOW)},  {47, GetSysColor(COLOR_WINDOWTEXT)},
                 {40, GetSysColor(COLOR_BTNFACE)}, {45, GetSysColor(COLOR_WINDOWTEXT)},
                 {14, GetSysColor(COLOR_BTNFACE)}, {13, GetSysColor(COLOR_WINDOWTEXT)},
                 {44, GetSysColor(COLOR_3DLIGHT)}, {50, GetSysColor(COLOR_GRAYTEXT)},
                 {65, GetSysColor(COLOR_3DSHADOW)}};
    for (const auto& c : cases) EXPECT_EQ(theme.GetColor(c.element), c.colour) << c.element;
    // Texts on their backgrounds: the tree's and grid's rows, group rows, the description.
    for (const auto& [text, background] : {std::pair{47, 42}, std::pair{45, 40}, std::pair{13, 14}})
        EXPECT_NE(theme.GetColor(text), theme.GetColor(background)) << text;
}

TEST(AdUiTheme, AnElementTheThemeDoesNotColourIsBlackAndAChangeIsKept) {
    CAdUiTheme theme(L"Other");
    EXPECT_EQ(theme.GetColor(999), RGB(0, 0, 0));
    theme.SetColor(42, RGB(30, 30, 30));
    EXPECT_EQ(theme.GetColor(42), RGB(30, 30, 30));
}

}  // namespace
