/*
 * Checks how a profile view writes itself into the graphic core's parameter map and reads itself
 * back, one part at a time or with two parts in one map. FilledView supplies a view whose optional
 * entries are filled too. The tests write it with Data2Map, change or drop entries, and hand the
 * map to Map2Data. They pin the stored texts, the number of entries and what a view still holds
 * after a refused read.
 */
#include <gtest/gtest.h>

#include "core/params/AttProperties.h"
#include "core/params/CoreMapAccess.h"
#include "profile/tests/driver/FrameDrawing.h"
#include "profile/view/ProfView.h"

namespace {

CProfView FilledView() {
    CProfInfo info = profiletest::MakeProfile(30.0);
    info.SetName(L"Профиль 1");
    info.SetGUID(L"{P-1}");
    info.SetPathPntDist({12.5, 30.0});
    info.SetAngleVec({0.0, -0.25});
    info.SetPicketData(3, 12.5, {100.0, 87.5});
    info.SetAddData(L"Dezudi_template", L"A:B");
    info.SetAddData(L"Show_dezudi_head", L"true");
    info.SetShowRule(false);
    CProfView view;
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, so they do not compile
    // in a function that returns one.
    EXPECT_TRUE(view.Set(info, profiletest::FrameOptions()));
    return view;
}

CString Text(const CoreMap& map, const wchar_t* key) {
    CString text;
    EXPECT_TRUE(GetDataFromCoreMap(map, key, text)) << CString(key);
    return text;
}

TEST(ProfViewMap, AnswersTheGraphicCoreAboutTheKind) {
    const CProfView view;
    EXPECT_EQ(view.GetObjectCode(), 34);
    // The extended data, attribute, parameter and graphics flags OR-ed together.
    EXPECT_EQ(view.GetDataType(), 15);
    EXPECT_EQ(view.XDataKey(), CString(L"KEST_PROFILE"));
    EXPECT_EQ(view.Tag(), 2000);
    // Compares addresses, not contents: the defaults are one static object, so the reference from
    // the temporary view stays valid after that view is gone.
    EXPECT_EQ(&view.GetDefOptions(), &CProfView().GetDefOptions());
}

TEST(ProfViewMap, GraphicsPartIsOnePlaceholderAndReadsNothing) {
    CProfView view = FilledView();
    CoreMap map;
    view.Data2Map(map, CKestObject::eGrafix);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at(L"nafig").GetInt(), 0);
    // An empty map passes because no reader runs for the graphics part; the name must come through
    // untouched.
    EXPECT_TRUE(view.Map2Data(CoreMap(), CKestObject::eGrafix));
    EXPECT_EQ(view.GetProfInfo().GetName(), CString(L"Профиль 1"));
}

TEST(ProfViewMap, FreshViewWritesZerosAndCannotBeReadBack) {
    CProfView view;
    CoreMap map;
    view.Data2Map(map, CKestObject::eXData);
    // Three numbers, two lists, the base line, the GUID and two flags make 9; the two optional
    // texts are left out while they have no data.
    EXPECT_EQ(map.size(), 9u);
    EXPECT_EQ(map.count(L"ADD_DATA") + map.count(L"PICKETS"), 0u);
    EXPECT_EQ(map.at(L"HOR_SCALE").GetDbl(), 0.0);
    EXPECT_EQ(Text(map, L"PATH_VERTEX"), CString());
    EXPECT_EQ(map.at(L"SHOW_RULE").GetInt(), 1);
    EXPECT_EQ(map.at(L"SHOW_HORIZON").GetInt(), 1);
    EXPECT_TRUE(map.at(L"BASE_LINE_VEC").GetPoint2d().isEqualTo(AcGePoint2d(0, 0)));
    // The horizon is read before the scales, so 55 stays in the view although the zero vertical
    // scale then fails the read.
    map[L"HORIZON"] = 55.0;
    EXPECT_FALSE(view.Map2Data(map, CKestObject::eXData));
    EXPECT_EQ(view.GetProfInfo().GetHorizon(), 55.0);
}

TEST(ProfViewMap, StoredTextsHaveTheirFixedForm) {
    const CProfView view = FilledView();
    CoreMap map;
    view.Data2Map(map, CKestObject::eXData);
    EXPECT_EQ(Text(map, L"PATH_VERTEX"), CString(L"12.50000000000000;30.00000000000000"));
    EXPECT_EQ(Text(map, L"ANGLE_VEC"), CString(L"0.00000000000000;-0.25000000000000"));
    // The colon inside the value gets a backslash, so it cannot be taken for the one between key
    // and value. Here the last pair keeps its ";", while the lists of reals drop theirs.
    EXPECT_EQ(Text(map, L"ADD_DATA"), CString(L"Dezudi_template:A\\:B;Show_dezudi_head:true;"));
    EXPECT_EQ(Text(map, L"PICKETS"), CString(L"3+12.50000000000000;100;87,5"));
    EXPECT_EQ(map.at(L"SHOW_RULE").GetInt(), 0);
}

TEST(ProfViewMap, ExtendedDataReadsBackWhatWasWritten) {
    const CProfView written = FilledView();
    CoreMap map;
    written.Data2Map(map, CKestObject::eXData);
    CProfView read;
    // The extended data carry none of the drawing options, so the reading view gets them
    // separately.
    read.GetProfOptRef() = profiletest::FrameOptions();
    ASSERT_TRUE(read.Map2Data(map, CKestObject::eXData));
    const CProfInfo& info = read.GetProfInfo();
    EXPECT_EQ(info.GetHorScale(), 0.002);
    EXPECT_EQ(info.GetVertScale(), 0.02);
    EXPECT_EQ(info.GetHorizon(), 100.0);
    EXPECT_EQ(info.GetPathPntDist(), (std::vector<double>{12.5, 30.0}));
    EXPECT_EQ(info.GetAngleVec(), (std::vector<double>{0.0, -0.25}));
    EXPECT_NEAR(info.baseLineVec.x, written.GetProfInfo().baseLineVec.x, 1e-12);
    // The ordinate direction has no entry of its own: it is rebuilt from the base line (x, y) as
    // (-y, x).
    EXPECT_NEAR(info.ordinateVec.x, -written.GetProfInfo().baseLineVec.y, 1e-12);
    EXPECT_NEAR(info.ordinateVec.y, written.GetProfInfo().baseLineVec.x, 1e-12);
    EXPECT_EQ(info.GetGUID(), CString(L"{P-1}"));
    EXPECT_EQ(info.addData, written.GetProfInfo().addData);
    EXPECT_EQ(info.picketNumber, 3);
    EXPECT_EQ(info.picketPlus, 12.5);
    EXPECT_EQ(info.picketLengths, (std::vector<double>{100.0, 87.5}));
    EXPECT_FALSE(info.GetShowRule());
    EXPECT_TRUE(info.GetShowHorizon());
}

TEST(ProfViewMap, AddDataKeepsEveryTextAndSkipsMalformedPieces) {
    struct Case {
        const wchar_t* stored;
        std::map<CString, CString> expected;
    };
    // In the first text "b" has one part and "c:2:3" has three, so both are skipped. In the
    // second, empty pieces vanish, which leaves "a::1" with two parts. In the last, the doubled
    // backslash becomes one, and the one before "x" stays because it escapes nothing.
    const Case cases[] = {
        {L"a:1;b;c:2:3;d:4", {{L"a", L"1"}, {L"d", L"4"}}},
        {L";;a::1;;", {{L"a", L"1"}}},
        {L"Dezudi_template:A\\:B;Dezudi_freezed:1\\;2;",
         {{L"Dezudi_template", L"A:B"}, {L"Dezudi_freezed", L"1;2"}}},
        {L"path:C\\\\tmp\\x;k\\:1:v", {{L"path", L"C\\tmp\\x"}, {L"k:1", L"v"}}},
    };
    for (const Case& c : cases) {
        CProfView view = FilledView();
        CoreMap map;
        // Starting from a full map keeps the required entries in place, so the result depends on
        // ADD_DATA alone.
        view.Data2Map(map, CKestObject::eXData);
        map[L"ADD_DATA"] = CString(c.stored);
        ASSERT_TRUE(view.Map2Data(map, CKestObject::eXData)) << CString(c.stored);
        EXPECT_EQ(view.GetProfInfo().addData, c.expected) << CString(c.stored);
    }
    CProfView view = FilledView();
    // A key that ends in a backslash is the hard case: unescaped, it would swallow the colon after
    // it.
    const std::map<CString, CString> awkward{
        {L"a;b", L"x:y"}, {L"back\\", L"\\"}, {L"plain", L"text"}};
    view.GetProfInfo4M().addData = awkward;
    CoreMap map;
    view.Data2Map(map, CKestObject::eXData);
    // Emptied first, so that the final comparison can pass only with data that came from the map.
    view.GetProfInfo4M().addData.clear();
    ASSERT_TRUE(view.Map2Data(map, CKestObject::eXData));
    EXPECT_EQ(view.GetProfInfo().addData, awkward);
}

TEST(ProfViewMap, BadOrMissingEntriesFailOrKeepTheirValues) {
    CoreMap map;
    FilledView().Data2Map(map, CKestObject::eXData);
    {
        CProfView view;
        CoreMap bad = map;
        bad[L"PATH_VERTEX"] = L"10;-5";
        EXPECT_FALSE(view.Map2Data(bad, CKestObject::eXData));
        // The old path is cleared before reading and 10 is stored before -5 is refused, so a
        // partial path remains.
        EXPECT_EQ(view.GetProfInfo().GetPathPntDist(), std::vector<double>{10.0});
    }
    {
        CProfView view;
        CoreMap bad = map;
        // A picket without any length after it is refused.
        bad[L"PICKETS"] = L"3+12.5";
        EXPECT_FALSE(view.Map2Data(bad, CKestObject::eXData));
    }
    for (const wchar_t* required :
         {L"HORIZON", L"VERT_SCALE", L"HOR_SCALE", L"PATH_VERTEX", L"ANGLE_VEC", L"GUID"}) {
        // A new view and a new copy of the map each time, so one missing entry is the sole cause
        // of each failure.
        CProfView view;
        CoreMap missing = map;
        missing.erase(required);
        EXPECT_FALSE(view.Map2Data(missing, CKestObject::eXData)) << CString(required);
    }
    CProfView view = FilledView();
    // Both flags are off beforehand to show that a missing flag entry switches them on, unlike the
    // base line, pickets and additional data, which keep the view's values.
    view.GetProfInfo4M().SetShowRule(false);
    view.GetProfInfo4M().SetShowHorizon(false);
    CoreMap optional = map;
    for (const wchar_t* key :
         {L"BASE_LINE_VEC", L"ADD_DATA", L"PICKETS", L"SHOW_RULE", L"SHOW_HORIZON"})
        optional.erase(key);
    view.GetProfInfo4M().baseLineVec = AcGeVector2d(0, 1);
    ASSERT_TRUE(view.Map2Data(optional, CKestObject::eXData));
    EXPECT_TRUE(view.GetProfInfo().GetShowRule());
    EXPECT_TRUE(view.GetProfInfo().GetShowHorizon());
    EXPECT_TRUE(view.GetProfInfo().baseLineVec.isEqualTo(AcGeVector2d(0, 1)));
    EXPECT_EQ(view.GetProfInfo().picketNumber, 3);
    EXPECT_EQ(view.GetProfInfo().addData.size(), 2u);
}

TEST(ProfViewMap, AttributesCarryTheScalesAndNameWithTheirVisibility) {
    CProfView view = FilledView();
    view.GetProfInfo4M().SetShowName(false);
    CoreMap map;
    view.Data2Map(map, CKestObject::eAttr);
    ASSERT_EQ(map.size(), 3u);
    // The shown number is the inverse of the scale: 1 / 0.002 = 500, and 1 / 0.02 = 50 for the
    // vertical one.
    EXPECT_EQ(Text(map, profile_names::kHorScaleTag), CString(L"Гор. 1:500"));
    EXPECT_EQ(Text(map, profile_names::kVertScaleTag), CString(L"Верт. 1:50"));
    // The flags of a shown and a hidden attribute differ by the visible bit alone: 11 against 10.
    EXPECT_EQ(map.at(profile_names::kHorScaleTag).GetAttParam().GetFlags(), 11);
    EXPECT_EQ(map.at(profile_names::kNameTag).GetAttParam().GetFlags(), 10);

    map[profile_names::kHorScaleTag].SetAttParam(AttProperties(CTextOptItem(), 10));
    // The vertical attribute is left visible on purpose: the horizontal one alone decides whether
    // the scales are shown.
    map[profile_names::kVertScaleTag].SetAttParam(AttProperties(CTextOptItem(), 11));
    map[profile_names::kNameTag] = L"Другой";
    map[profile_names::kNameTag].SetAttParam(AttProperties(CTextOptItem(), 11));
    ASSERT_TRUE(view.Map2Data(map, CKestObject::eAttr));
    EXPECT_FALSE(view.GetProfInfo().GetShowScale());
    EXPECT_TRUE(view.GetProfInfo().GetShowName());
    EXPECT_EQ(view.GetProfInfo().GetName(), CString(L"Другой"));
    map.erase(profile_names::kNameTag);
    EXPECT_FALSE(view.Map2Data(map, CKestObject::eAttr));
}

TEST(ProfViewMap, ParametersAreFrameSizesInDrawingUnits) {
    CProfView view = FilledView();
    view.GetProfInfo4M().length = 300.0;
    CoreMap map;
    view.Data2Map(map, CKestObject::eParam);
    ASSERT_EQ(map.size(), 3u);
    // 300 * 0.002 * 1000 = 600. The height comes from the mark range above the horizon in the same
    // way, with the vertical scale.
    EXPECT_DOUBLE_EQ(map.at(profile_names::kLengthParam).GetDbl(), 600.0);
    EXPECT_DOUBLE_EQ(map.at(profile_names::kHeightParam).GetDbl(), 400.0);
    EXPECT_DOUBLE_EQ(map.at(profile_names::kScaleOffsetParam).GetDbl(), 15.0);

    map[profile_names::kLengthParam] = 700.0;
    map[profile_names::kHeightParam] = 100.0;
    map[profile_names::kScaleOffsetParam] = 9.0;
    ASSERT_TRUE(view.Map2Data(map, CKestObject::eParam));
    // Back again: 700 / 0.002 / 1000 = 350, and 100 / 0.02 / 1000 = 5 above the horizon of 100
    // gives the mark 105.
    EXPECT_DOUBLE_EQ(view.GetProfInfo().length, 350.0);
    EXPECT_DOUBLE_EQ(view.GetProfInfo().GetMaxMark(), 105.0);
    EXPECT_DOUBLE_EQ(view.GetProfOpt().scaleTextHorOffset, 9.0);

    map[profile_names::kHeightParam] = 0.0;
    EXPECT_FALSE(view.Map2Data(map, CKestObject::eParam));
    // The refused raw value stays in the maximum mark, without the division by the scale or the
    // added horizon.
    EXPECT_EQ(view.GetProfInfo().GetMaxMark(), 0.0);
}

TEST(ProfViewMap, SeveralPartsGoIntoOneMap) {
    const CProfView view = FilledView();
    CoreMap map;
    view.Data2Map(map,
                  static_cast<CKestObject::DataType>(CKestObject::eXData | CKestObject::eGrafix));
    // Eleven extended data entries, with both optional texts present, and the one graphics
    // placeholder.
    EXPECT_EQ(map.size(), 12u);
}

}  // namespace
