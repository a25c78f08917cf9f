/*
 * Checks how a palette derived from CThemePalette takes hold of a theme, hears of its colour
 * changes and lets go of it again. A recording subclass notes what it is told, and the tests set
 * that list against the reference and reactor counts of the theme. The theme manager is shared by
 * the tests, so themes taken from it by name are released again and its availability is restored
 * after a test has switched it off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plinth/palettes/ThemePalette.h"

namespace {

// Records the elements it is told of, and which theme it had then.
class RecordingPalette : public CThemePalette {
public:
    // The theme is read at the moment of the call, so a test can tell whether it was already in
    // place when the palette was notified.
    void ThemeModified(AdUiThemeElement element) override {
        elements.push_back(element);
        themes.push_back(GetTheme());
    }

    std::vector<AdUiThemeElement> elements;
    std::vector<CAdUiTheme*> themes;
};

class ThemePaletteTest : public testing::Test {
protected:
    void SetUp() override {
        platform::ui::SetThemeManagerAvailable(true);
        ASSERT_TRUE(
            m_set.Create(L"Палитры", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 600), nullptr));
    }
    // Runs even when the test body has failed, so a manager switched off there does not stay off
    // for the next test.
    void TearDown() override {
        platform::ui::SetThemeManagerAvailable(true);
        m_set.DestroyWindow();
    }

    // Dereferences the manager directly, so it is for tests that leave the manager available.
    static CAdUiThemeManager& Manager() { return *AdUiGetThemeManager(); }
    static CAdUiTheme* Property() { return Manager().FindTheme(L"PropertyPalette"); }

    CAdUiPaletteSet m_set;
};

TEST_F(ThemePaletteTest, CreateAttachesThePropertyThemeAndTellsThePaletteOnce) {
    RecordingPalette palette;
    ASSERT_EQ(palette.Create(&m_set), 1);
    ASSERT_NE(palette.GetTheme(), nullptr);
    EXPECT_EQ(palette.GetTheme()->Name(), L"PropertyPalette");
    EXPECT_EQ(palette.GetTheme()->ReactorCount(), 1);
    EXPECT_EQ(palette.elements, std::vector<AdUiThemeElement>{-1});
    // The palette already holds its theme when the first notification comes, so an override may
    // use GetTheme() in it.
    EXPECT_EQ(palette.themes, std::vector<CAdUiTheme*>{palette.GetTheme()});
    EXPECT_EQ(m_set.GetPalette(0), &palette);
}

TEST_F(ThemePaletteTest, AChangedColourReachesThePaletteWithItsElement) {
    RecordingPalette palette;
    ASSERT_EQ(palette.Create(&m_set), 1);
    palette.GetTheme()->SetColor(kControlBackground, RGB(30, 30, 30));
    EXPECT_EQ(palette.elements, (std::vector<AdUiThemeElement>{-1, kControlBackground}));
    EXPECT_EQ(palette.GetTheme()->GetColor(kControlBackground), RGB(30, 30, 30));
}

TEST_F(ThemePaletteTest, WithoutAPaletteWindowNothingIsAttachedOrTold) {
    RecordingPalette palette;
    EXPECT_EQ(palette.Create(nullptr), 0);
    EXPECT_EQ(palette.GetTheme(), nullptr);
    EXPECT_TRUE(palette.elements.empty());
}

TEST_F(ThemePaletteTest, WithoutAThemeManagerThePaletteStandsWithoutATheme) {
    platform::ui::SetThemeManagerAvailable(false);
    RecordingPalette palette;
    // The result 0 reports the missing theme, not a missing window: the next line shows that the
    // window was made.
    EXPECT_EQ(palette.Create(&m_set), 0);
    EXPECT_NE(palette.m_hWnd, nullptr);
    EXPECT_EQ(palette.GetTheme(), nullptr);
    EXPECT_TRUE(palette.elements.empty());
}

// SetTheme returns the theme held before the call. GetTheme on the manager gives the test one
// reference and the palette adds its own, hence the counts of 2 while the palette holds a theme
// and 1 after it has moved on.
TEST_F(ThemePaletteTest, SetThemeSwitchesReactorAndReferences) {
    CAdUiTheme* first = Manager().GetTheme(L"First");
    CAdUiTheme* second = Manager().GetTheme(L"Second");
    {
        RecordingPalette palette;
        EXPECT_EQ(palette.SetTheme(first), nullptr);
        EXPECT_EQ(first->RefCount(), 2);
        EXPECT_EQ(first->ReactorCount(), 1);

        // A null theme is no way to detach: the call changes nothing and returns the current
        // theme.
        EXPECT_EQ(palette.SetTheme(nullptr), first);
        EXPECT_EQ(palette.GetTheme(), first);
        EXPECT_EQ(first->ReactorCount(), 1);

        EXPECT_EQ(palette.SetTheme(second), first);
        EXPECT_EQ(first->RefCount(), 1);
        EXPECT_EQ(first->ReactorCount(), 0);
        EXPECT_EQ(second->RefCount(), 2);
        EXPECT_EQ(second->ReactorCount(), 1);

        // The current theme again: released once, taken once, a fresh reactor registered.
        EXPECT_EQ(palette.SetTheme(second), second);
        EXPECT_EQ(second->RefCount(), 2);
        EXPECT_EQ(second->ReactorCount(), 1);
        second->SetColor(kControlText, RGB(1, 2, 3));
        // One entry shows two things: SetTheme itself sends no notification, and no second reactor
        // was left behind to report the colour twice.
        EXPECT_EQ(palette.elements, std::vector<AdUiThemeElement>{kControlText});
    }
    // The palette gave its reference back and took its reactor away.
    EXPECT_EQ(second->RefCount(), 1);
    EXPECT_EQ(second->ReactorCount(), 0);
    Manager().ReleaseTheme(first);
    Manager().ReleaseTheme(second);
    EXPECT_EQ(Manager().FindTheme(L"Second"), nullptr);
}

TEST_F(ThemePaletteTest, TheCurrentThemeHeldOnlyByThePaletteSurvivesSetThemeWithItself) {
    CAdUiTheme* theme = Manager().GetTheme(L"Only");
    RecordingPalette palette;
    palette.SetTheme(theme);
    // The palette's reference is now the last one. Were it dropped to 0 before the new one is
    // taken, the manager would lose the theme, as it loses "Second" in the test above.
    Manager().ReleaseTheme(theme);
    ASSERT_EQ(theme->RefCount(), 1);

    EXPECT_EQ(palette.SetTheme(theme), theme);
    ASSERT_EQ(Manager().FindTheme(L"Only"), theme);
    EXPECT_EQ(theme->RefCount(), 1);
    EXPECT_EQ(theme->ReactorCount(), 1);
}

TEST_F(ThemePaletteTest, AReactorToldOfANullThemeDoesNotReachThePalette) {
    RecordingPalette palette;
    // The reactor is called directly, without being registered with a theme, so its own checks are
    // tested apart from the palette's bookkeeping.
    CThemePaletteModReactor reactor(&palette);
    reactor.ThemeModified(nullptr, kControlLine);
    EXPECT_TRUE(palette.elements.empty());
    // A copy stays bound to the same palette, and it passes the change on even though this theme
    // is not the palette's own.
    CThemePaletteModReactor copy(reactor);
    CAdUiTheme theme(L"Loose");
    copy.ThemeModified(&theme, kControlLine);
    EXPECT_EQ(palette.elements, std::vector<AdUiThemeElement>{kControlLine});
    CThemePaletteModReactor unbound(nullptr);
    unbound.ThemeModified(&theme, kControlLine);
    // Still the one entry from the copy: a reactor bound to no palette ignores the call.
    EXPECT_EQ(palette.elements.size(), 1u);
}

TEST_F(ThemePaletteTest, APaletteWithoutAThemeReleasesNothing) {
    CAdUiTheme* theme = Manager().GetTheme(L"Untouched");
    { RecordingPalette palette; }
    // The count is the test's own reference, so destroying a palette that holds no theme took
    // nothing away.
    EXPECT_EQ(theme->RefCount(), 1);
    Manager().ReleaseTheme(theme);
}

}  // namespace
