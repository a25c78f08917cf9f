// The strip objects' values in and out of their maps: the keys a part writes and needs, the
// orders their constructors take, the compensator's type and block, and the trace's options.

#include <gtest/gtest.h>

#include "core/params/CoreMapAccess.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-trace/strip/StripObject.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using namespace wl::profile;

const AcDbHandle kProfile(0x2A5);

// Gives the keys in the map's own order, not the order in which a kind declares them; the lists
// expected in these tests are alphabetical for that reason.
std::vector<std::wstring> KeysOf(const CoreMap& map) {
    std::vector<std::wstring> keys;
    for (const auto& [key, value] : map) keys.emplace_back(key.GetString());
    return keys;
}

// Varies just the side and the type. The arm is 2 high and 3 wide, at a scale of 0.002, in each
// case.
CProfPLineCompensator Compensator(int side, int typeKey) {
    return CProfPLineCompensator({5, 6}, {1, 0}, kProfile, L"К-1", 0.002, 2.0, 3.0, side, 15.0,
                                 typeKey);
}

TEST(PlanStripObjects, ConstructorsTakeTheirValuesInTheKindsOrder) {
    // Many neighbouring parameters are plain numbers that the compiler would let a caller swap.
    // The values are therefore all different, such as 3, 2 and 1.5 for length, width and radius,
    // and a swap shows in the field it lands in.
    const CProfPLineConnection branch({1, 2}, 0.75, {0, 3}, kProfile, 4, 15.0);
    EXPECT_EQ(branch.startPt, AcGePoint2d(1, 2));
    EXPECT_DOUBLE_EQ(branch.angle, 0.75);
    // The direction is kept as given, with its length of 3; the constructor does not normalise it.
    EXPECT_EQ(branch.dirX, AcGeVector2d(0, 3));
    EXPECT_EQ(branch.profile, kProfile);
    EXPECT_EQ(branch.laying, 4);
    EXPECT_DOUBLE_EQ(branch.cellHeight, 15.0);

    const CProfPLineTermalUnit unit({1, 2}, {1, 0}, kProfile, 0.002, L"ВЛ_КАМЕРА_КРУГЛАЯ", L"ТК-1",
                                    3.0, 2.0, 1.5, 15.0);
    EXPECT_DOUBLE_EQ(unit.profScale, 0.002);
    EXPECT_EQ(unit.blockName, L"ВЛ_КАМЕРА_КРУГЛАЯ");
    EXPECT_EQ(unit.nameKey, L"ТК-1");
    EXPECT_DOUBLE_EQ(unit.length, 3.0);
    EXPECT_DOUBLE_EQ(unit.width, 2.0);
    EXPECT_DOUBLE_EQ(unit.radius, 1.5);

    const CProfPLineCompensator jack = Compensator(2, 0);
    EXPECT_EQ(jack.nameKey, L"К-1");
    EXPECT_DOUBLE_EQ(jack.armHeight, 2.0);
    EXPECT_DOUBLE_EQ(jack.armWidth, 3.0);
    EXPECT_EQ(jack.side, 2);
    EXPECT_EQ(jack.typeKey, 0);
}

TEST(PlanStripObjects, EachPartWritesItsKeysAloneAndTheHandleAsHexText) {
    const CProfPLineTrace trace({0, 0}, {10, 0}, kProfile, 2);
    CoreMap map;
    // Data2Map has to empty the map before it writes. The stale key shows this on the first call,
    // and the keys of the part before show it on the calls that follow with the same map.
    SetDataToCoreMap(map, L"Stale", 1);
    trace.Data2Map(map, CKestObject::eXData);
    EXPECT_EQ(KeysOf(map), (std::vector<std::wstring>{L"Handle", L"Laying"}));
    // Hexadecimal in capitals, with no prefix and no leading zeros.
    EXPECT_EQ(map[L"Handle"].GetStr(), L"2A5");
    EXPECT_EQ(map[L"Laying"].GetInt(), 2);
    trace.Data2Map(map, CKestObject::eGrafix);
    EXPECT_EQ(KeysOf(map), (std::vector<std::wstring>{L"EndPt", L"StartPt"}));

    const CProfPLineCP point({1, 1}, {1, 0}, kProfile, L"ВЛ_ХТ", L"ХТ-1", 15.0);
    point.Data2Map(map, CKestObject::eLabel);
    EXPECT_EQ(KeysOf(map), (std::vector<std::wstring>{L"NameKey"}));
    point.Data2Map(map, CKestObject::eGrafix);
    // This kind keeps its block name with the graphics, while a chamber keeps it with the extended
    // data.
    EXPECT_EQ(KeysOf(map), (std::vector<std::wstring>{L"BlockName", L"DirX", L"InsPt"}));
}

// Objects of several frames in turn, the null handle among them: each names its own frame.
TEST(PlanStripObjects, EachObjectNamesItsOwnFrameWhateverTheObjectBeforeIt) {
    // The order matters: a shorter text follows a longer one, the null handle stands between two
    // others, and one handle comes twice running. Text left over from the object before would show
    // up in the next row.
    const struct {
        AcDbHandle frame;
        const wchar_t* text;
    } cases[] = {{kProfile, L"2A5"}, {AcDbHandle(0x1F), L"1F"}, {AcDbHandle(), L"0"},
                 {kProfile, L"2A5"}, {kProfile, L"2A5"},        {AcDbHandle(0x10000), L"10000"}};
    for (const auto& [frame, text] : cases) {
        const CProfPLineDim dimension({0, 0}, {10, 0}, frame, 0.002, 15.0);
        CoreMap map;
        dimension.Data2Map(map, CKestObject::eXData);
        EXPECT_EQ(map[L"Handle"].GetStr(), text);
        // Braces are needed here: with parentheses the line would declare a function. The object
        // starts without an entity and gets its frame from the map alone.
        CProfPLineDim read{AcDbObjectId()};
        // A null handle is written as 0 and accepted on reading; what Map2Data refuses is a map
        // that lacks the key.
        ASSERT_TRUE(read.Map2Data(map, CKestObject::eXData));
        EXPECT_EQ(read.profile, frame);
    }
}

TEST(PlanStripObjects, EveryKindReadsBackWhatItWrote) {
    const CProfPLineTurn turn({3, 4}, 0.5, {0, 1}, kProfile, 12.0);
    CProfPLineTurn read{AcDbObjectId()};
    // One object is filled from both parts in turn, so reading the second must leave alone what
    // the first has set.
    for (auto part : {CKestObject::eXData, CKestObject::eGrafix}) {
        CoreMap map;
        turn.Data2Map(map, part);
        ASSERT_TRUE(read.Map2Data(map, part));
    }
    EXPECT_EQ(read.startPt, turn.startPt);
    EXPECT_EQ(read.dirX, turn.dirX);
    EXPECT_EQ(read.profile, kProfile);
    EXPECT_DOUBLE_EQ(read.angle, 0.5);
    EXPECT_DOUBLE_EQ(read.cellHeight, 12.0);

    const CProfPLineOverfall drop({1, 1}, {1, 0}, kProfile, true);
    CProfPLineOverfall dropRead{AcDbObjectId()};
    CoreMap map;
    drop.Data2Map(map, CKestObject::eXData);
    ASSERT_TRUE(dropRead.Map2Data(map, CKestObject::eXData));
    EXPECT_TRUE(dropRead.dir);
}

TEST(PlanStripObjects, AMapWithoutTheHandleIsRefusedAndChangesNothing) {
    CProfPLineSLSup support({1, 1}, {1, 0}, kProfile, L"ВЛ_ОПОРА", 0.25);
    CoreMap map;
    SetDataToCoreMap(map, L"BlockName", CString(L"Другой"));
    SetDataToCoreMap(map, L"Angle", 1.0);
    // The block name and the angle are both in the map, yet neither may be taken over. The handle
    // has to be checked before the first field is assigned, or a refused map would leave the
    // object half changed.
    EXPECT_FALSE(support.Map2Data(map, CKestObject::eXData));
    EXPECT_EQ(support.blockName, L"ВЛ_ОПОРА");
    EXPECT_DOUBLE_EQ(support.angle, 0.25);
    // A part the kind has no keys of reads as done.
    EXPECT_TRUE(support.Map2Data(CoreMap(), CKestObject::eLabel));
}

TEST(PlanStripObjects, TheCompensatorsBlockAndPartsFollowItsTypeAndSide) {
    using Option = wltest::ScopedOption<CString>;
    // Each option gets a name of its own, so a side that picked its neighbour's block would be
    // noticed.
    const Option left(L"p-compensator-opt", L"PCompensatorLeftBlockName", L"ВЛ_ПКОМПЕНСАТОР_ВЛЕВО");
    const Option up(L"p-compensator-opt", L"PCompensatorUpBlockName", L"ВЛ_ПКОМПЕНСАТОР_ВВЕРХ");
    const Option right(L"p-compensator-opt", L"PCompensatorRightBlockName",
                       L"ВЛ_ПКОМПЕНСАТОР_ВПРАВО");
    const Option down(L"p-compensator-opt", L"PCompensatorDownBlockName", L"ВЛ_ПКОМПЕНСАТОР_ВНИЗ");
    const Option bellows(L"p-compensator-opt", L"SCompensatorBlockName", L"ВЛ_СКОМПЕНСАТОР");
    // For type 0 the side chooses the block, and sides 1 and 3 write the width alone. A side
    // outside 0 to 3 gives the block name Error and no parameters but keeps the type 29. Type 1
    // has one block and no parameters, and type 2 gives Error.
    const struct {
        int side;
        int typeKey;
        int dataType;
        const wchar_t* block;
        std::vector<std::wstring> parameters;
    } cases[] = {
        {0, 0, 29, L"ВЛ_ПКОМПЕНСАТОР_ВЛЕВО", {L"Высота", L"Ширина"}},
        {1, 0, 29, L"ВЛ_ПКОМПЕНСАТОР_ВВЕРХ", {L"Ширина"}},
        {2, 0, 29, L"ВЛ_ПКОМПЕНСАТОР_ВПРАВО", {L"Высота", L"Ширина"}},
        {3, 0, 29, L"ВЛ_ПКОМПЕНСАТОР_ВНИЗ", {L"Ширина"}},
        {4, 0, 29, L"Error", {}},
        {0, 1, 25, L"ВЛ_СКОМПЕНСАТОР", {}},
        {0, 2, 25, L"Error", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << ", type " << c.typeKey);
        const CProfPLineCompensator jack = Compensator(c.side, c.typeKey);
        EXPECT_EQ(jack.GetDataType(), c.dataType);
        EXPECT_EQ(jack.BlockName(), c.block);
        CoreMap map;
        jack.Data2Map(map, CKestObject::eParam);
        EXPECT_EQ(KeysOf(map), c.parameters);
    }
    // In drawing units at the profile's scale, read back in metres.
    CoreMap map;
    Compensator(0, 0).Data2Map(map, CKestObject::eParam);
    // The scale 0.002 makes 2 drawing units of a metre, so a height of 2 is written as 4 and a
    // width of 3 as 6. Reading divides by the same factor.
    EXPECT_DOUBLE_EQ(map[L"Высота"].GetDbl(), 4.0);
    EXPECT_DOUBLE_EQ(map[L"Ширина"].GetDbl(), 6.0);
    CProfPLineCompensator read = Compensator(0, 0);
    // Cleared first, so that the values found afterwards must have come from the map.
    read.armHeight = read.armWidth = 0.0;
    ASSERT_TRUE(read.Map2Data(map, CKestObject::eParam));
    EXPECT_DOUBLE_EQ(read.armHeight, 2.0);
    EXPECT_DOUBLE_EQ(read.armWidth, 3.0);
    // For side 0 both parameters are required, and a map with the width alone is refused.
    map.erase(L"Высота");
    EXPECT_FALSE(read.Map2Data(map, CKestObject::eParam));
}

TEST(PlanStripObjects, TheTraceTakesTheOptionsOfItsLaying) {
    const struct {
        int laying;
        const wchar_t* option;
    } cases[] = {
        {0, L"trace-underground-opt"},   {1, L"trace-canal-pass-opt"},
        {2, L"trace-canal-no-pass-opt"}, {3, L"trace-overground-opt"},
        {6, L"trace-overground-opt"},    {7, L"trace-underground-opt"},
        {-1, L"trace-underground-opt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.laying);
        const CProfPLineTrace trace({0, 0}, {1, 0}, kProfile, c.laying);
        // Compares addresses: the trace must hand out the stored option itself, since a copy with
        // equal values would not follow a later change.
        EXPECT_EQ(&trace.GetDefOptions(),
                  &wl::OptionValue<CEntOptItem>(L"prof-plan-line", c.option));
    }
}

TEST(PlanStripObjects, KindsStoreUnderTheirCodesWithTheProductsMark) {
    const CProfPLineDim dimension({0, 0}, {1, 0}, kProfile, 0.002, 15.0);
    const CProfPLineTrace trace({0, 0}, {1, 0}, kProfile, 0);
    EXPECT_EQ(dimension.GetObjectCode(), 141);
    EXPECT_EQ(trace.GetObjectCode(), 123);
    // The key is the same for both, which leaves the object code as the means of telling a
    // dimension from a trace.
    EXPECT_EQ(dimension.XDataKey(), trace.XDataKey());
    EXPECT_EQ(dimension.Tag(), 7000);
    EXPECT_EQ(dimension.GetXDataMark(), L"KEST_WL");
    const wltest::ScopedOption<CString> block(L"fixed-support-opt", L"FixedSupportBlockName",
                                              L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА");
    const CProfPLineFixSup support({0, 0}, {1, 0}, kProfile, L"НО-1", 15.0);
    // The fixed support takes its block from the option; its constructor is given a name for the
    // label, not for the block. The support below is the opposite case and returns the block it
    // was constructed with.
    EXPECT_EQ(support.BlockName(), L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА");
    EXPECT_EQ(CProfPLineSLSup({0, 0}, {1, 0}, kProfile, L"ВЛ_ОПОРА", 0.0).BlockName(), L"ВЛ_ОПОРА");
}

}  // namespace
