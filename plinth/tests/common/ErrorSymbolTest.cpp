/*
 * Checks the warning sign drawn by DrawErrorSymbol, the background colour that a draw context
 * chooses, and the helpers for COM properties. The sign is drawn into a recorder, and the tests
 * compare the recorded primitives by index, so the order of drawing matters to them. The property
 * tests need no document; they count live COM strings to see that each one is released.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/ed/ColorSettings.h"
#include "platform/ed/SessionVariables.h"
#include "platform/gi/RecordedDraw.h"
#include "plinth/common/ErrorSymbol.h"
#include "plinth/common/PlinthLanguage.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using platform::gi::Primitive;

class ErrorSymbol : public DocumentSession {
protected:
    // Draws the sign at the origin in colour 1 and returns what was recorded. Colour 3 and "never
    // fill" are set beforehand, and both must be in place again afterwards, since the function may
    // not leak its own settings to whatever is drawn next.
    std::vector<Primitive> draw(double size) {
        platform::gi::RecordedDraw recorded(platform::gi::DrawContext(db(), false));
        recorded.subEntityTraits().setColor(3);
        recorded.subEntityTraits().setFillType(kAcGiFillNever);
        EXPECT_TRUE(cmnDrawFuncs::DrawErrorSymbol(&recorded, AcGePoint2d(0, 0), 1, size));
        EXPECT_EQ(recorded.subEntityTraits().color(), 3);
        EXPECT_EQ(recorded.subEntityTraits().fillType(), kAcGiFillNever);
        return recorded.primitives();
    }
};

TEST_F(ErrorSymbol, TheSignOfSizeOneStandsWhereTheNumbersSay) {
    const std::vector<Primitive> drawn = draw(1.0);
    // The indexes used below rest on this order: 0 is the dot, 1 the bar, 4 the lower side and 7
    // the top corner.
    ASSERT_EQ(drawn.size(), 8u);
    for (const Primitive& primitive : drawn) {
        EXPECT_EQ(primitive.color, 1);
        EXPECT_EQ(primitive.fill, kAcGiFillAlways);
    }
    ASSERT_EQ(drawn[0].kind, Primitive::kCircle);
    EXPECT_TRUE(drawn[0].points[0].isEqualTo(AcGePoint3d(0, -0.54, 0)));
    EXPECT_NEAR(drawn[0].radius, 0.18, 1e-12);
    const std::vector<AcGePoint3d>& bar = drawn[1].points;
    // One point for the lower tip and 50 on the rounded top. The arc runs from (0.18, 0.96) to
    // (-0.18, 0.96) around (0, 0.96), so the loop below skips point 0.
    ASSERT_EQ(bar.size(), 51u);
    EXPECT_TRUE(bar.front().isEqualTo(AcGePoint3d(0, -0.24, 0)));
    EXPECT_TRUE(bar[1].isEqualTo(AcGePoint3d(0.18, 0.96, 0)));
    EXPECT_TRUE(bar.back().isEqualTo(AcGePoint3d(-0.18, 0.96, 0)));
    for (size_t i = 1; i < bar.size(); ++i)
        EXPECT_NEAR(bar[i].distanceTo(AcGePoint3d(0, 0.96, 0)), 0.18, 1e-9);
    // The lower side: its inner edge lies on y = -0.866, the outer one 1.3 times as far.
    const std::vector<AcGePoint3d>& lower = drawn[4].points;
    ASSERT_EQ(lower.size(), 4u);
    EXPECT_NEAR(lower[0].y, -std::sqrt(3.0) / 2, 1e-9);
    EXPECT_NEAR(lower[1].y, -std::sqrt(3.0) / 2, 1e-9);
    // With size 1 the inner edge is at 0.866 below the centre and the outer one at 1.3 * 0.866,
    // about 1.126.
    EXPECT_NEAR(lower[2].y, -1.3 * std::sqrt(3.0) / 2, 1e-9);
    // The top corner's middle lies on the axis below the apex of the sharp triangle.
    const std::vector<AcGePoint3d>& topCorner = drawn[7].points;
    ASSERT_EQ(topCorner.size(), 100u);
    // Points 24 and 25 lie on either side of the axis as mirror images, so their x values add up
    // to zero.
    EXPECT_NEAR(topCorner[24].x + topCorner[25].x, 0.0, 1e-9);
    // A triangle centred on the origin with its base at -0.866 has its apex twice as far up, at
    // about 1.732. The rounded corner has to stay below that.
    EXPECT_LT(topCorner[25].y, std::sqrt(3.0));
}

TEST_F(ErrorSymbol, InATwistedViewTheSignStandsUprightOnTheScreen) {
    // A reference to the view shared by the session, so the changes below reach the drawing code
    // directly.
    platform::ed::View& view = platform::ed::sessionVariables().view;
    view.widthPixels = 800;
    view.heightPixels = 600;
    view.height = 10;
    // Turned a quarter counter-clockwise, the screen's up is the drawing's +X.
    view.twist = std::numbers::pi / 2;
    const std::vector<Primitive> drawn = draw(1.0);
    // Reset before the first assertion that can end the test, so the twist cannot reach later
    // tests.
    view = platform::ed::View();
    ASSERT_EQ(drawn.size(), 8u);
    // Up on the screen is +X, so down is -X: the dot at (0, -0.54) in a plain view moves to
    // (-0.54, 0).
    EXPECT_TRUE(drawn[0].points[0].isEqualTo(AcGePoint3d(-0.54, 0, 0)));
    const std::vector<AcGePoint3d>& bar = drawn[1].points;
    ASSERT_EQ(bar.size(), 51u);
    EXPECT_TRUE(bar.front().isEqualTo(AcGePoint3d(-0.24, 0, 0)));
    for (size_t i = 1; i < bar.size(); ++i)
        EXPECT_NEAR(bar[i].distanceTo(AcGePoint3d(0.96, 0, 0)), 0.18, 1e-9);
    // The side at the screen's bottom runs along the drawing's Y at x = -0.866.
    const std::vector<AcGePoint3d>& lower = drawn[4].points;
    ASSERT_EQ(lower.size(), 4u);
    EXPECT_NEAR(lower[0].x, -std::sqrt(3.0) / 2, 1e-9);
    EXPECT_NEAR(lower[1].x, -std::sqrt(3.0) / 2, 1e-9);
    EXPECT_NEAR(lower[2].x, -1.3 * std::sqrt(3.0) / 2, 1e-9);
}

TEST_F(ErrorSymbol, EveryPartGrowsInProportionToTheSize) {
    const std::vector<Primitive> one = draw(1.0);
    const std::vector<Primitive> ten = draw(10.0);
    ASSERT_EQ(one.size(), ten.size());
    for (size_t p = 0; p < one.size(); ++p) {
        // Checked before the inner loop, which indexes both point lists with the same counter.
        ASSERT_EQ(one[p].points.size(), ten[p].points.size());
        // For the dot this means a radius of 0.18 at size 1 and 1.8 at size 10.
        EXPECT_NEAR(ten[p].radius, 10 * one[p].radius, 1e-9);
        for (size_t i = 0; i < one[p].points.size(); ++i) {
            EXPECT_NEAR(ten[p].points[i].x, 10 * one[p].points[i].x, 1e-9);
            EXPECT_NEAR(ten[p].points[i].y, 10 * one[p].points[i].y, 1e-9);
        }
    }
}

TEST_F(ErrorSymbol, TheBackgroundIsThatOfTheSpaceOrThePlot) {
    AcColorSettings settings;
    acedGetCurrentColors(&settings);
    AcColorSettings changed = settings;
    // The colours are COLORREF values with red in the lowest byte, so 0x302010 has red 0x10 and
    // blue 0x30. The three backgrounds differ, which shows a wrong choice at once.
    changed.dwGfxModelBkColor = 0x302010;
    changed.dwGfxLayoutBkColor = 0x00FF00;
    changed.dwPlotPrevBkColor = 0x0000FF;
    acedSetCurrentColors(&changed);
    platform::gi::RecordedDraw recorded(platform::gi::DrawContext(db(), false));
    const cmnDrawFuncs::CDrawContext model(recorded.geometry(), recorded.subEntityTraits(),
                                           recorded.context());
    EXPECT_EQ(model.background.red(), 0x10);
    EXPECT_EQ(model.background.blue(), 0x30);
    // The true marks the context as plotting, so the plot preview colour must win over the model
    // space one.
    platform::gi::DrawContext plotting(db(), true);
    const cmnDrawFuncs::CDrawContext plot(recorded.geometry(), recorded.subEntityTraits(),
                                          &plotting);
    EXPECT_EQ(plot.background.red(), 0xFF);
    // Without a context there is no space to ask, and the background falls back to black given as
    // a true colour.
    const cmnDrawFuncs::CDrawContext bare(recorded.geometry(), recorded.subEntityTraits(), nullptr);
    EXPECT_EQ(bare.background.red() + bare.background.green() + bare.background.blue(), 0);
    EXPECT_EQ(bare.background.colorMethod(), AcCmEntityColor::kByColor);
    const cmnDrawFuncs::CDrawContext copy = plot;
    EXPECT_EQ(copy.background.red(), 0xFF);
    // The colours belong to the application rather than the document, so the saved ones are put
    // back by hand.
    acedSetCurrentColors(&settings);
}

TEST(PropertyHelpers, CategoriesByDispatchIdAndVariantTypes) {
    // An entry holds the dispatch id third and the category fourth, and an entry of zeros ends the
    // map. The function returns 0 when it finds the id and 1 when it does not.
    const ACAD_OPMPROPMAP_ENTRY map[] = {{0, 0, 7, 2}, {0, 0, 9, 5}, {0, 0, 0, 0}};
    int category = -1;
    EXPECT_EQ(cmnComProps::FindCategoryByProperty(map, 9, &category), 0);
    EXPECT_EQ(category, 5);
    category = -1;
    EXPECT_EQ(cmnComProps::FindCategoryByProperty(map, 8, &category), 1);
    // Starting at the closing entry makes the map empty. After both misses the category must still
    // be the -1 set above.
    EXPECT_EQ(cmnComProps::FindCategoryByProperty(map + 2, 7, &category), 1);
    EXPECT_EQ(category, -1);
    // The answers are the standard COM variant type numbers: 11 is VT_BOOL, for instance, and 8 is
    // VT_BSTR.
    EXPECT_EQ(cmnComPropsBase::GetDynamicPropType<bool>(), 11);
    EXPECT_EQ(cmnComPropsBase::GetDynamicPropType<short>(), 2);
    EXPECT_EQ(cmnComPropsBase::GetDynamicPropType<long>(), 3);
    EXPECT_EQ(cmnComPropsBase::GetDynamicPropType<float>(), 4);
    EXPECT_EQ(cmnComPropsBase::GetDynamicPropType<double>(), 5);
    EXPECT_EQ(cmnComPropsBase::GetDynamicPropType<CString>(), 8);
}

TEST(PropertyHelpers, DisplayNamesFollowTheLanguage) {
    struct Case {
        languagePack::Localization::Language language;
        long dispId;
        const wchar_t* name;
    };
    const Case cases[] = {
        {languagePack::Localization::Russian, 1302, L"Цвет"},
        {languagePack::Localization::Russian, 1281, L"Слой"},
        {languagePack::Localization::Russian, 1283, L"Масштаб типа линий"},
        {languagePack::Localization::Russian, 1401, L"Прозрачность"},
        {languagePack::Localization::English, 1302, L"Color"},
        {languagePack::Localization::English, 1399, L"Material"},
        {languagePack::Localization::English, 1299, L"Plot style"},
    };
    const long liveBefore = platform::com::LiveStringCount();
    for (const Case& c : cases) {
        languagePack::InitPlinthLanguage(c.language);
        BSTR name = nullptr;
        // The caller owns the returned string and frees it below. The check stops the test on
        // failure, because name would then still be null.
        ASSERT_TRUE(cmnComProps::GetAcadEntityPropDisplayName(c.dispId, &name)) << c.dispId;
        EXPECT_EQ(std::wstring(name, SysStringLen(name)), c.name);
        SysFreeString(name);
    }
    // The language is shared by the whole program and the last case left it at English.
    languagePack::InitPlinthLanguage(languagePack::Localization::Russian);
    EXPECT_EQ(platform::com::LiveStringCount(), liveBefore);
}

TEST(PropertyHelpers, UnknownDispatchIdLeavesTheNameUntouched) {
    const long liveBefore = platform::com::LiveStringCount();
    for (long dispId : {1290L, 0L, 1280L, 1400L, -1302L}) {
        // A local array, not a real COM string. It serves only as an address to compare, so it
        // must not be freed.
        OLECHAR marker[] = L"x";
        BSTR name = marker;
        EXPECT_FALSE(cmnComProps::GetAcadEntityPropDisplayName(dispId, &name)) << dispId;
        EXPECT_EQ(name, marker);
    }
    // The id is a known one, so the refusal here is due to the missing output pointer.
    EXPECT_FALSE(cmnComProps::GetAcadEntityPropDisplayName(1302, nullptr));
    EXPECT_EQ(platform::com::LiveStringCount(), liveBefore);
}

TEST(PropertyHelpers, TextBecomesAnOwnedStringVariant) {
    const long liveBefore = platform::com::LiveStringCount();
    const CString text(L"Труба Ду 100");
    VARIANT value = cmnComPropsBase::PropValueToVariant(text);
    EXPECT_EQ(value.vt, VT_BSTR);
    ASSERT_NE(value.bstrVal, nullptr);
    // The variant must hold a copy of its own, since VariantClear will free it independently of
    // the CString.
    EXPECT_NE(static_cast<const wchar_t*>(value.bstrVal), text.GetString());
    EXPECT_EQ(std::wstring(value.bstrVal, SysStringLen(value.bstrVal)), L"Труба Ду 100");
    // Exactly one string was allocated. Clearing the variant below has to bring the count back to
    // where it was.
    EXPECT_EQ(platform::com::LiveStringCount(), liveBefore + 1);
    EXPECT_EQ(VariantClear(&value), S_OK);
    EXPECT_EQ(value.vt, VT_EMPTY);
    EXPECT_EQ(platform::com::LiveStringCount(), liveBefore);

    VARIANT empty = cmnComPropsBase::PropValueToVariant(CString());
    // Empty text is still a string variant of length zero, not VT_EMPTY.
    EXPECT_EQ(empty.vt, VT_BSTR);
    EXPECT_EQ(SysStringLen(empty.bstrVal), 0u);
    VariantClear(&empty);
}

}  // namespace
