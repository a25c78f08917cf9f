/*
 * Follows device records from the row they are given to the answers they hand out: column texts go
 * in through SetInfoMap or Create and come back as raw text, as typed numbers or as a copied map.
 * Typed reads find their column through instructions, so a test that expects real sizes keeps a
 * BoundInstructions alive for its whole body, and a test without one expects zeros, empty texts or
 * a refusal. PipeRow is the sample row shared by the pipe tests. The rest deals with names given
 * by the kind, equality and the independence of copies, closing with a seeded random run checked
 * against plain structs.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <utility>

#include "bom/construction/DeviceDataKey.h"
#include "bom/tests/tracing/devices/DeviceFixtures.h"
#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/CoverInfo.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/PipeInfo.h"

namespace {

using namespace tracing;
using device_testing::BoundInstructions;
using device_testing::ConfigSink;

const CString kGost = L"ГОСТ 10704";

// The numbers agree with each other: 57 - 2 * 3.5 = 50, which is also the text under "Ду". With
// this row alone, a mix-up of internal diameter and DN would go unseen.
ParamMap PipeRow() {
    return {{L"ГОСТ", kGost}, {L"Dн", L"57"},  {L"S", L"3,5"},
            {L"L", L"6000"},  {L"M", L"28,4"}, {L"Ду", L"50"}};
}

TEST(DeviceRecords, MissingParametersShareOneEmptyValue) {
    CAbstructDevice device;
    const CString& first = device.GetParam(L"нет");
    EXPECT_TRUE(first.IsEmpty());
    // Addresses are compared, not texts: two different absent names must lead to the very same
    // object, so GetParam has to return a reference and not a fresh string.
    EXPECT_EQ(&first, &device.GetParam(L"другого"));
    EXPECT_EQ(&first, &CAbstructDevice::s_EptyVal);
    EXPECT_TRUE(device.GetGOST().IsEmpty());
}

TEST(DeviceRecords, PipeReadsItsSizesThroughTheInstructions) {
    BoundInstructions instructions;
    PipeInfo pipe;
    ASSERT_TRUE(pipe.SetInfoMap(PipeRow()));
    EXPECT_DOUBLE_EQ(pipe.GetExternalDiam(), 57.0);
    EXPECT_DOUBLE_EQ(pipe.GetThickness(), 3.5);
    EXPECT_DOUBLE_EQ(pipe.GetInternalDiam(), 50.0);
    EXPECT_DOUBLE_EQ(pipe.GetLength(), 6000.0);
    EXPECT_DOUBLE_EQ(pipe.GetMass(), 28.4);
    EXPECT_DOUBLE_EQ(pipe.GetDN(), 50.0);
    // These names with units are not columns of the row. The pipe answers them from its sizes,
    // written with one decimal and a comma, so 57 comes back as "57,0" while the row itself holds
    // "57".
    EXPECT_EQ(pipe.GetParam(L"D, мм"), L"57,0");
    EXPECT_EQ(pipe.GetParam(L"s, мм"), L"3,5");
    EXPECT_EQ(pipe.GetParam(L"L, мм"), L"6000,0");
    EXPECT_EQ(pipe.GetParam(L"m, кг"), L"28,4");
    EXPECT_EQ(pipe.GetParam(L"DN, мм"), L"50,0");
    // The row is kept as given, without a name; the copy handed out names the kind.
    EXPECT_EQ(pipe.GetParam(L"Name"), CAbstructDevice::s_EptyVal);
    // The stale entry shows that GetInfoMap replaces what the target map held instead of merging
    // into it.
    ParamMap out{{L"старое", L"x"}};
    pipe.GetInfoMap(out);
    EXPECT_EQ(out.count(L"старое"), 0u);
    EXPECT_EQ(out.at(L"Name"), L"Труба");
    EXPECT_EQ(out.at(L"S"), L"3,5");
}

TEST(DeviceRecords, EmptyMapsAreRefusedAndChangeNothing) {
    BoundInstructions instructions;
    PipeInfo pipe;
    ASSERT_TRUE(pipe.SetInfoMap(PipeRow()));
    // The refusal has to come before anything is written: the diameter and the document read next
    // still belong to the first row.
    EXPECT_FALSE(pipe.SetInfoMap({}));
    EXPECT_DOUBLE_EQ(pipe.GetExternalDiam(), 57.0);
    EXPECT_EQ(pipe.GetGOST(), kGost);
    CoverInfo cover;
    EXPECT_FALSE(cover.SetInfoMap({}));
    SupportInfo support;
    EXPECT_FALSE(support.SetInfoMap({}));
    // A refused map leaves no name behind either, whereas an accepted row can gain the name of its
    // kind.
    EXPECT_EQ(support.GetParam(L"Name"), L"");
}

TEST(DeviceRecords, CoverNeedsAGostAndAnInsulationThicknessYetKeepsWhatItWasGiven) {
    BoundInstructions instructions;
    CoverInfo cover;
    // For a cover, false does not mean unchanged: the row is stored first and judged afterwards,
    // so its columns can be read even though the document is missing. An empty map is the
    // exception.
    EXPECT_FALSE(cover.SetInfoMap({{L"Sи", L"40"}}));
    EXPECT_EQ(cover.GetParam(L"Sи"), L"40");
    EXPECT_EQ(cover.GetParam(L"Name"), L"");
    // The instructions of this GOST give no insulation thickness.
    EXPECT_FALSE(cover.SetInfoMap({{L"ГОСТ", L"Без толщины"}, {L"Lп", L"1000"}, {L"Sи", L"40"}}));
    EXPECT_EQ(cover.GetParam(L"Lп"), L"1000");
    // The refused row still answers typed reads: the instructions of this document do give a
    // length, taken from "Lп".
    EXPECT_DOUBLE_EQ(cover.GetLength(), 1000.0);
    // With both a document and a readable thickness the row is accepted, and only now is the
    // absent name filled in with that of the kind. The refused rows above stayed nameless.
    ASSERT_TRUE(cover.SetInfoMap({{L"ГОСТ", L"Г"}, {L"Sи", L"40"}, {L"Мк", L"ППУ"}}));
    EXPECT_EQ(cover.GetParam(L"Name"), L"Изоляция");
    EXPECT_DOUBLE_EQ(cover.GetThickness(), 40.0);
    EXPECT_EQ(cover.GetCoverMark(), L"ППУ");
    // A name that comes with the row wins over the name of the kind.
    ASSERT_TRUE(cover.SetInfoMap({{L"ГОСТ", L"Г"}, {L"Sи", L"40"}, {L"Name", L"Маты"}}));
    EXPECT_EQ(cover.GetParam(L"Name"), L"Маты");
}

TEST(DeviceRecords, CoverWithoutInstructionsHasNoThickness) {
    CoverInfo cover;
    // What counts is a thickness read through the instructions, not the presence of the "Sи"
    // column. With none bound the read finds nothing, and a row that has both columns is refused.
    EXPECT_FALSE(cover.SetInfoMap({{L"ГОСТ", L"Г"}, {L"Sи", L"40"}}));
}

TEST(DeviceRecords, CoversAreEqualOnlyWithEqualParameters) {
    CoverInfo left;
    CoverInfo right;
    left.SetName(L"a");
    right.SetName(L"a");
    EXPECT_TRUE(left == right);
    // The rows below go in through the base class, because the cover's own SetInfoMap refuses a
    // row from which it can read no thickness.
    ParamMap bigger{{L"Name", L"a"}, {L"ГОСТ", L"Г"}};
    // Equal as far as the shorter map goes, yet one holds more.
    left.CAbstructDevice::SetInfoMap(bigger);
    EXPECT_FALSE(left == right);
    // Asked both ways round: a comparison that walked just the left map would notice the extra
    // entry in one direction and miss it in the other.
    EXPECT_FALSE(right == left);
    // Now both maps have the same size and the same keys and differ in one value, so comparing
    // sizes is not enough to tell them apart.
    right.CAbstructDevice::SetInfoMap({{L"Name", L"a"}, {L"ГОСТ", L"Д"}});
    EXPECT_FALSE(left == right);
    right.CAbstructDevice::SetInfoMap(bigger);
    EXPECT_TRUE(left == right);
}

TEST(DeviceRecords, PipesAreEqualByGostAndSizes) {
    BoundInstructions instructions;
    PipeInfo pipe;
    ASSERT_TRUE(pipe.SetInfoMap(PipeRow()));
    struct Case {
        const wchar_t* key;
        const wchar_t* value;
        bool equal;
    };
    // Each case changes one column of the base row, so a failure points at that column.
    // "3.5000000001" is 1e-10 away from the "3,5" of the base row and passes, which also shows
    // that a dot and a comma both serve as decimal sign; "57.00001" is 1e-5 away, outside the
    // tolerance.
    const Case cases[] = {
        {L"L", L"12000", true},         // the length does not count
        {L"S", L"3.5000000001", true},  // within 1e-6
        {L"S", L"3.6", false},         {L"Dн", L"57.00001", false}, {L"ГОСТ", L"ГОСТ 8732", false},
    };
    for (const Case& c : cases) {
        ParamMap row = PipeRow();
        row[c.key] = c.value;
        PipeInfo other;
        ASSERT_TRUE(other.SetInfoMap(row));
        EXPECT_EQ(pipe == other, c.equal) << device_testing::Utf8(c.key);
    }
}

TEST(DeviceRecords, CrossKeyNeedsNoSink) {
    BoundInstructions instructions;
    CrossInfo cross;
    ASSERT_TRUE(cross.SetInfoMap({{L"ГОСТ", L"ГОСТ 17380"}, {L"Dн", L"57"}, {L"S", L"3"}}));
    CString key;
    EXPECT_TRUE(cross.GetKey(key));
    // The key joins the document, the outer diameter and the wall, each number with one decimal
    // and a dot, unlike the comma in the texts a pipe gives: "57" and "3" become 57.0x3.0.
    EXPECT_EQ(key, L"ГОСТ 17380-57.0x3.0");
    // Derived from the two sizes of the row: 57 - 2 * 3 = 51.
    EXPECT_DOUBLE_EQ(cross.GetInternalDiam(), 51.0);
}

TEST(DeviceRecords, TeeCreateWritesTwoDecimalsUnderTheInstructedColumns) {
    BoundInstructions instructions;
    TeeInfo tee;
    tee.SetName(L"старое");
    ASSERT_TRUE(tee.Create(12.5, 10, 3.25, 2, 100, 80.126, 50, 40));
    // The whole map is compared, so a column too many fails as surely as one too few. The
    // arguments come in pairs, base side before connecting side: 12.5 and 10 are diameters, 3.25
    // and 2 walls, 100 and 80.126 lengths, 50 and 40 the DN. The document text and the empty entry
    // under GetFieldName() are added by Create itself.
    const ParamMap expected{{L"ГОСТ", L"Нестандартный"},
                            {L"Dб", L"12,50"},
                            {L"Dс", L"10,00"},
                            {L"S", L"3,25"},
                            {L"S1", L"2,00"},
                            {L"Lб", L"100,00"},
                            {L"Lс", L"80,13"},
                            {L"Ду", L"50,00"},
                            {L"Ду1", L"40,00"},
                            {GetFieldName(), L""}};
    ParamMap out;
    tee.GetInfoMap(out);
    // The copy handed out also carries a name. It is dropped so that the comparison covers just
    // the created columns.
    out.erase(L"Name");
    EXPECT_EQ(out, expected);
    EXPECT_DOUBLE_EQ(tee.GetBaseDiam(), 12.5);
    // Rounding happens on the way into the map: 80.126 was stored as "80,13", and the typed read
    // sees that text, not the number passed to Create.
    EXPECT_DOUBLE_EQ(tee.GetConnectSide(), 80.13);
}

TEST(DeviceRecords, CreateWithoutInstructionsFailsAndKeepsTheMap) {
    TeeInfo tee;
    // Gives the tee something to lose: a Create that cleared the map before noticing that it has
    // no columns would fail the comparison at the end.
    tee.CAbstructDevice::SetInfoMap({{L"Dб", L"1"}});
    ParamMap before;
    tee.GetInfoMap(before);
    EXPECT_FALSE(tee.Create(12.5, 10, 3, 2, 100, 80, 50, 40));
    // These kinds are temporaries, so the return value is what gets checked; that the map survives
    // is checked on the tee.
    EXPECT_FALSE(BranchInfo().Create(57, 3, 100, 90, 50));
    EXPECT_FALSE(AdapterInfo().Create(57, 3, 45, 2.5, 100, 0, 50, 40));
    EXPECT_FALSE(PolyConnectDevice().Create(57, 3, 100, 50));
    ParamMap after;
    tee.GetInfoMap(after);
    EXPECT_EQ(after, before);
}

TEST(DeviceRecords, CreateOfAQuantityWithoutInstructionLandsUnderTheEmptyColumn) {
    BoundInstructions instructions;
    BranchInfo branch;  // the bend's instructions give no turn radius
    ASSERT_TRUE(branch.Create(57, 3, 150, 90, 50));
    // The radius of 150 finds no column name, so it is stored under the empty one and Create still
    // succeeds. A second quantity without a column would land on the same key, where there is room
    // for one text.
    EXPECT_EQ(branch.GetParam(L""), L"150,00");
    EXPECT_EQ(branch.GetParam(L"A"), L"90,00");
    EXPECT_DOUBLE_EQ(branch.GetAngle(), 90.0);
}

TEST(DeviceRecords, NodeUnitAndAdapterCreateFillBothSides) {
    BoundInstructions instructions;
    PolyConnectDevice unit;
    // The unit takes one set of sizes and writes each number twice, under the base column and
    // under the connecting one.
    ASSERT_TRUE(unit.Create(57, 3, 100, 50));
    for (const wchar_t* column : {L"Dб", L"Dс"}) EXPECT_EQ(unit.GetParam(column), L"57,00");
    for (const wchar_t* column : {L"S", L"S1"}) EXPECT_EQ(unit.GetParam(column), L"3,00");
    for (const wchar_t* column : {L"Lб", L"Lс"}) EXPECT_EQ(unit.GetParam(column), L"100,00");
    for (const wchar_t* column : {L"Ду", L"Ду1"}) EXPECT_EQ(unit.GetParam(column), L"50,00");
    AdapterInfo adapter;
    // The arguments run: larger diameter 57 and its wall 3, smaller diameter 45 and its wall 2.5,
    // length 100, axis displacement 6, then the two DN. The instructions send the length to the
    // column "Lname".
    ASSERT_TRUE(adapter.Create(57, 3, 45, 2.5, 100, 6, 50, 40));
    EXPECT_EQ(adapter.GetParam(L"Lname"), L"100,00");
    EXPECT_DOUBLE_EQ(adapter.GetLessDiam(), 45.0);
    EXPECT_DOUBLE_EQ(adapter.GetAxisDisplacemint(), 6.0);
    EXPECT_DOUBLE_EQ(adapter.GetMoreDiam(), 57.0);
}

TEST(DeviceRecords, TypedReadsTakeTheirQuantities) {
    BoundInstructions instructions;
    // Every numeric column holds a different number, so a typed read that goes to the wrong column
    // gives itself away by its value.
    const ParamMap row{{L"Dн", L"1"},  {L"S", L"2"},   {L"L", L"3"},   {L"M", L"4"},
                       {L"Dм", L"5"},  {L"R", L"6"},   {L"A", L"7"},   {L"Lб", L"8"},
                       {L"Lс", L"9"},  {L"Dб", L"10"}, {L"Dс", L"11"}, {L"Lп", L"12"},
                       {L"Wп", L"13"}, {L"Sи", L"14"}, {L"K", L"15"},  {L"P", L"16"},
                       {L"E", L"17"},  {L"Ду", L"18"}, {L"ГОСТ", L"Г"}};
    // The device is filled through the base class, which passes by the checks of its kind, and is
    // then captured by value, so each case owns its record. The read itself runs later, in the
    // loop, which is why the instructions must stay bound until then.
    const auto with = [&](auto device, auto read) {
        device.CAbstructDevice::SetInfoMap(row);
        return std::function<double()>([device, read] { return read(device); });
    };
    struct Case {
        const char* read;
        std::function<double()> value;
        double expected;
    };
    // Two results are not plain column values: the coupler's mass is "M" = 4 doubled by its
    // instruction, and the bend's side has no column to read, so it gives 0. The 8 of the tee's
    // base side has nothing to do with the doubled mass; it is the text under "Lб".
    const Case cases[] = {
        {"coupler length", with(CouplerInfo(), std::mem_fn(&CouplerInfo::GetLength)), 3},
        {"coupler mass", with(CouplerInfo(), std::mem_fn(&CouplerInfo::GetMass)), 8},
        {"flange length", with(FlangeInfo(), std::mem_fn(&FlangeInfo::GetLength)), 3},
        {"adapter length", with(AdapterInfo(), std::mem_fn(&AdapterInfo::GetLength)), 3},
        {"adapter mass", with(AdapterInfo(), std::mem_fn(&AdapterInfo::GetMass)), 4},
        {"bend side", with(BranchInfo(), std::mem_fn(&BranchInfo::GetSideLength)), 0},
        {"bend diameter", with(BranchInfo(), std::mem_fn(&BranchInfo::GetDiam)), 1},
        {"tee base side", with(TeeInfo(), std::mem_fn(&TeeInfo::GetBaseSide)), 8},
        {"tee connect diameter", with(TeeInfo(), std::mem_fn(&TeeInfo::GetConnectDiam)), 11},
        {"tee mass", with(TeeInfo(), std::mem_fn(&TeeInfo::GetMass)), 4},
        {"cross DN", with(CrossInfo(), std::mem_fn(&CrossInfo::GetDN)), 18},
        {"cross shoulder", with(CrossInfo(), std::mem_fn(&CrossInfo::GetShoulder)), 16},
        {"cover length", with(CoverInfo(), std::mem_fn(&CoverInfo::GetLength)), 12},
        {"cover width", with(CoverInfo(), std::mem_fn(&CoverInfo::GetWidth)), 13},
        {"cover compression", with(CoverInfo(), std::mem_fn(&CoverInfo::GetCompressionK)), 15},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.value(), c.expected) << c.read;
}

TEST(DeviceRecords, NumbersReadUpToTheirEnd) {
    BoundInstructions instructions;
    CAbstructDevice device;
    device.SetName(L"Муфта");  // a plain record asks under its name field
    device.SetInfoMap({{L"L", L"12,7 мм"}, {L"M", L"1,25"}});
    // The instruction for the coupler's mass is an expression that doubles "M": 1.25 * 2 = 2.5. A
    // computed result comes back with eight decimals and a dot, whatever sign the row used.
    EXPECT_EQ(device.GetParamStr(L"Масса"), L"2.50000000");
    EXPECT_DOUBLE_EQ(device.GetParamDouble(L"Масса"), 2.5);
    EXPECT_EQ(device.GetParamInt(L"Масса"), 2);
    // "12,7 мм" is a text to the expression, which gives it back as it stands.
    EXPECT_DOUBLE_EQ(device.GetParamDouble(L"Длинна"), 12.7);
    // The fraction is cut off, not rounded: 12.7 gives 12.
    EXPECT_EQ(device.GetParamInt(L"Длинна"), 12);
    EXPECT_EQ(device.GetParamStr(L"Угол"), L"");  // the coupler's instructions lack it
}

TEST(DeviceRecords, UnboundServicesGiveEmptyAnswers) {
    PipeInfo pipe;
    // Storing a row needs no instructions, so this succeeds; it is the reads below that come back
    // empty.
    ASSERT_TRUE(pipe.SetInfoMap(PipeRow()));
    EXPECT_EQ(pipe.GetParamStr(DevicesKeyWords::s_D), L"");
    EXPECT_EQ(pipe.GetParamInt(DevicesKeyWords::s_D), 0);
    EXPECT_EQ(pipe.GetExternalDiam(), 0.0);
    // Not an empty text: the pipe answers this name from its diameter, which reads as zero here,
    // and writes that zero with one decimal.
    EXPECT_EQ(pipe.GetParam(L"D, мм"), L"0,0");
    // The preset text shows that a failed GetKey leaves its output argument alone.
    CString key = L"был";
    EXPECT_FALSE(pipe.GetKey(key));
    EXPECT_EQ(key, L"был");
    EXPECT_FALSE(pipe.GetMarkingString(key));
    EXPECT_FALSE(pipe.GetFormatString(key));
    EXPECT_EQ(pipe.GetInfoNoteType(), PipeInfo::kNoLabel);
}

TEST(DeviceRecords, NamedKindsHandTheirNameOutWithTheParameters) {
    // The map's own "Name" is handed out as it stands unless the kind names the copy.
    const auto copied = [](auto device) {
        // The lambda is mutable because SetName changes the captured copy. A map without a "Name"
        // entry makes at() throw, which fails the test too.
        return [device]() mutable {
            device.SetName(L"чужое");
            ParamMap out;
            device.GetInfoMap(out);
            return out.at(L"Name");
        };
    };
    struct Case {
        const char* kind;
        std::function<CString()> name;
        const wchar_t* expected;
    };
    // The kinds down to the tee put their own name over the one that was set; those from the node
    // unit on hand "чужое" back.
    const Case cases[] = {
        {"pipe", copied(PipeInfo()), L"Труба"},
        {"coupler", copied(CouplerInfo()), L"Муфта"},
        {"flange", copied(FlangeInfo()), L"Фланец"},
        {"adapter", copied(AdapterInfo()), L"Переход"},
        {"bend", copied(BranchInfo()), L"Отвод"},
        {"tee", copied(TeeInfo()), L"Тройник"},
        {"node unit", copied(PolyConnectDevice()), L"чужое"},
        {"cross", copied(CrossInfo()), L"чужое"},
        {"cap", copied(CupInfo()), L"чужое"},
        {"cover", copied(CoverInfo()), L"чужое"},
        {"support", copied(SupportInfo()), L"чужое"},
        {"valve", copied(ValveInfo()), L"чужое"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.name(), c.expected) << c.kind;
}

TEST(DeviceRecords, KindsAnswerTheirNames) {
    // A freshly made record is enough, since GetName answers from the kind without any row. It is
    // a separate matter from the "Name" entry of the map: the valve says "Вентиль" here, yet hands
    // out a foreign name in the test above.
    const std::pair<CString, CString> kinds[] = {
        {PolyConnectDevice().GetName(), L"Узловая единица"},
        {PipeInfo().GetName(), L"Труба"},
        {CouplerInfo().GetName(), L"Муфта"},
        {FlangeInfo().GetName(), L"Фланец"},
        {AdapterInfo().GetName(), L"Переход"},
        {BranchInfo().GetName(), L"Отвод"},
        {TeeInfo().GetName(), L"Тройник"},
        {CrossInfo().GetName(), L"Крестовина"},
        {CupInfo().GetName(), L"Заглушка"},
        {CoverInfo().GetName(), L"Изоляция"},
        {SupportInfo().GetName(), L"Опора"},
        {FixedSupportInfo().GetName(), L"Неподвижная опора"},
        {PillowInfo().GetName(), L"Опорная подушка"},
        {SCompensatorInfo().GetName(), L"Сильфонный компенсатор"},
        {ValveInfo().GetName(), L"Вентиль"},
    };
    for (const auto& [name, expected] : kinds) EXPECT_EQ(name, expected);
}

TEST(DeviceRecords, PlainRecordTakesItsNameFieldIntoTheMap) {
    CAbstructDevice device;
    device.SetName(L"Задвижка");
    EXPECT_EQ(device.GetName(), L"Задвижка");
    // SetName writes the map as well as the field, so the name can be read before any row is
    // given.
    EXPECT_EQ(device.GetParam(L"Name"), L"Задвижка");
    // The name field outranks the row: its "другое" is replaced on the way in, while the other
    // columns are kept.
    ASSERT_TRUE(device.SetInfoMap({{L"Name", L"другое"}, {L"ГОСТ", L"Г"}}));
    EXPECT_EQ(device.GetParam(L"Name"), L"Задвижка");
    // A kind names its map after the kind whatever its name field holds.
    FixedSupportInfo support;
    support.SetName(L"своё");
    ASSERT_TRUE(support.SetInfoMap({{L"ГОСТ", L"Г"}}));
    EXPECT_EQ(support.GetParam(L"Name"), L"Неподвижная опора");
    EXPECT_EQ(support.GetName(), L"Неподвижная опора");
}

TEST(DeviceRecords, CopiesAreDeep) {
    BoundInstructions instructions;
    PipeInfo pipe;
    ASSERT_TRUE(pipe.SetInfoMap(PipeRow()));
    PipeInfo copy(pipe);
    // The new row takes the place of the old one in the original; the copy made before must still
    // read 57.
    ASSERT_TRUE(pipe.SetInfoMap({{L"ГОСТ", L"другой"}, {L"Dн", L"89"}}));
    EXPECT_EQ(copy.GetGOST(), kGost);
    EXPECT_DOUBLE_EQ(copy.GetExternalDiam(), 57.0);
    // Self-assignment must not drop the parameters before they are read.
    copy = copy;
    EXPECT_EQ(copy.GetGOST(), kGost);
    copy = pipe;
    EXPECT_DOUBLE_EQ(copy.GetExternalDiam(), 89.0);
}

// Pipes copied, assigned, moved and given new rows in random steps, each against the plain
// sizes its row gives: copies share their sizes, and a pipe given a row leaves every copy
// made before with the sizes it had.
TEST(DeviceRecords, PipesKeepTheirOwnSizesThroughCopiesAndNewRows) {
    BoundInstructions instructions;
    // The expected sizes of one pipe. The zeros are also what a pipe without a row must answer, so
    // a default Sizes matches a new PipeInfo.
    struct Sizes {
        double dn = 0.0;
        double outer = 0.0;
        double wall = 0.0;
        double length = 0.0;
        double mass = 0.0;
    };
    // A column missing from a row reads as zero: the second row has no mass, the third neither DN
    // nor length. The third also separates DN from the internal diameter, 0 against 159 - 2 * 4.5
    // = 150.
    const std::pair<ParamMap, Sizes> rows[] = {
        {PipeRow(), {50.0, 57.0, 3.5, 6000.0, 28.4}},
        {{{L"ГОСТ", kGost}, {L"Dн", L"108"}, {L"S", L"4"}, {L"L", L"12000"}, {L"Ду", L"100"}},
         {100.0, 108.0, 4.0, 12000.0, 0.0}},
        {{{L"ГОСТ", L"ГОСТ 8732"}, {L"Dн", L"159"}, {L"S", L"4,5"}, {L"M", L"17"}},
         {0.0, 159.0, 4.5, 0.0, 17.0}},
    };
    constexpr std::size_t kPipes = 4;
    std::array<PipeInfo, kPipes> pipes;
    std::array<Sizes, kPipes> plain{};
    const auto expectSizes = [&](int step) {
        for (std::size_t i = 0; i < kPipes; ++i) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", pipe " << i);
            EXPECT_DOUBLE_EQ(pipes[i].GetDN(), plain[i].dn);
            EXPECT_DOUBLE_EQ(pipes[i].GetExternalDiam(), plain[i].outer);
            EXPECT_DOUBLE_EQ(pipes[i].GetThickness(), plain[i].wall);
            EXPECT_DOUBLE_EQ(pipes[i].GetInternalDiam(), plain[i].outer - 2.0 * plain[i].wall);
            EXPECT_DOUBLE_EQ(pipes[i].GetLength(), plain[i].length);
            EXPECT_DOUBLE_EQ(pipes[i].GetMass(), plain[i].mass);
        }
    };
    // The fixed seed repeats the same steps on each run with a given standard library, so a
    // reported step number can be reached again.
    std::mt19937 random(18);
    std::uniform_int_distribution<std::size_t> anyPipe(0, kPipes - 1);
    std::uniform_int_distribution<std::size_t> anyRow(0, std::size(rows) - 1);
    std::uniform_int_distribution<int> anyStep(0, 4);
    for (int step = 0; step < 300; ++step) {
        const std::size_t a = anyPipe(random);
        // May equal a, which turns the plain assignment below into a self-assignment.
        const std::size_t b = anyPipe(random);
        switch (anyStep(random)) {
            case 0: {
                const std::size_t row = anyRow(random);
                ASSERT_TRUE(pipes[a].SetInfoMap(rows[row].first));
                plain[a] = rows[row].second;
                break;
            }
            case 1:
                pipes[b] = pipes[a];
                plain[b] = plain[a];
                break;
            case 2:
                // Goes through a temporary copy, so that assignment from an rvalue is exercised
                // apart from the plain copy assignment.
                pipes[b] = PipeInfo(pipes[a]);
                plain[b] = plain[a];
                break;
            case 3:
                // Refused: the pipe keeps what it had.
                EXPECT_FALSE(pipes[a].SetInfoMap({}));
                break;
            default:
                pipes[a] = PipeInfo();
                plain[a] = Sizes();
                break;
        }
        // All the pipes are checked, not just the one touched: a write that reached shared sizes
        // would show up in a pipe this step left alone.
        expectSizes(step);
        // Stops at the first bad step, since a pipe that has gone wrong would repeat its failure
        // in the steps after it.
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

}  // namespace
