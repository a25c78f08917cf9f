/*
 * Pins down the text form of the water kinds' records: which keys there are, in which order they
 * are read, how numbers are written and what is accepted on reading. Most tests fill an object
 * through Info2Data or its setters and look at the record that Data2Info gives back. Info2Data
 * first checks ObjType, then takes the keys in table order and stops at the first bad one, which
 * is why several tests look at half-read objects. The tables in WaterKindCases.h supply the cases
 * that run over all kinds.
 */
#include <gtest/gtest.h>

#include "converters/zulu/hydro/WaterRecordKeys.h"
#include "converters/zulu/hydro/ZuluCounterRes.h"
#include "converters/zulu/hydro/ZuluCustomer.h"
#include "converters/zulu/hydro/ZuluPipeSegment.h"
#include "converters/zulu/hydro/ZuluPumpPlant.h"
#include "converters/zulu/hydro/ZuluWaterSource.h"
#include "converters/zulu/tests/hydro/WaterKindCases.h"

namespace {

using namespace zuluRunner::hydro;
using kest::testing::water::DistinctRecord;
using kest::testing::water::KindCase;
using kest::testing::water::WaterKinds;

// Begins with an empty record, so comparing the result with an expected one also reveals a key too
// many.
CStringRecord Written(const zuluRunner::CZuluObject& object) {
    CStringRecord record;
    EXPECT_TRUE(object.Data2Info(record));
    return record;
}

TEST(WaterRecord, AFullySetObjectRoundTrips) {
    for (const KindCase& kind : WaterKinds()) {
        SCOPED_TRACE(kind.name);
        const CStringRecord record = DistinctRecord(kind, 1);
        const auto object = kind.make(3);
        ASSERT_TRUE(object->Info2Data(record));
        EXPECT_EQ(Written(*object), record);
        // The record carries no ID, so the id given at construction must survive the reading.
        EXPECT_EQ(object->GetId(), 3);
        EXPECT_EQ(object->GetObjType(), kind.objType);
    }
}

TEST(WaterRecord, WritingKeepsTheCallersKeysAndWritesNoId) {
    for (const KindCase& kind : WaterKinds()) {
        SCOPED_TRACE(kind.name);
        const auto object = kind.make(3);
        CStringRecord record{{L"ID", L"41"}, {L"Чужой", L"x"}, {L"ObjType", L"99"}};
        ASSERT_TRUE(object->Data2Info(record));
        // The three keys given at the start plus the kind's own: ObjType is overwritten in place
        // and is not part of kind.keys. The auxiliary segment with its single key therefore ends
        // at four.
        EXPECT_EQ(record.size(), kind.keys.size() + 3);
        EXPECT_EQ(record[L"ID"], CString(L"41"));
        EXPECT_EQ(record[L"Чужой"], CString(L"x"));
        EXPECT_EQ(record[L"ObjType"], CString(std::to_wstring(kind.objType).c_str()));
    }
}

// A key missing, or holding no number where one is due, stops the reading there: the keys
// read before it are taken and the rest keep what the object held.
TEST(WaterRecord, ReadingStopsAtAMissingOrDamagedKeyWithTheEarlierFieldsTaken) {
    for (const KindCase& kind : WaterKinds()) {
        const CStringRecord before = DistinctRecord(kind, 1);
        const CStringRecord after = DistinctRecord(kind, 2);
        for (std::size_t stop = 0; stop < kind.keys.size(); ++stop) {
            const CString key = kind.keys[stop].key.c_str();
            // The first variant lacks the key. A number key gets six more, each holding a text
            // with no leading number; a text key gets none, since any text is valid there.
            std::vector<CStringRecord> damaged(1, after);
            damaged[0].erase(key);
            if (kind.keys[stop].form != 't') {
                for (const wchar_t* noNumber : {L"", L"abc", L" -", L"+.", L",", L"inf"}) {
                    damaged.push_back(after);
                    damaged.back()[key] = noNumber;
                }
            }
            for (const CStringRecord& record : damaged) {
                SCOPED_TRACE(kind.name + " at key " + std::to_string(stop));
                // Each variant needs a fresh object, because a failed reading leaves part of the
                // new values behind.
                const auto object = kind.make(3);
                ASSERT_TRUE(object->Info2Data(before));
                EXPECT_FALSE(object->Info2Data(record));
                CStringRecord expected = before;
                // With stop at 2, keys 0 and 1 come from the second record and everything from key
                // 2 on from the first. The two seeds differ in each key, so the point of the stop
                // is visible.
                for (std::size_t taken = 0; taken < stop; ++taken) {
                    const CString earlier = kind.keys[taken].key.c_str();
                    expected[earlier] = after.at(earlier);
                }
                EXPECT_EQ(Written(*object), expected);
            }
        }
    }
}

TEST(WaterRecord, AnotherKindsRecordOrNoTypeChangesNothing) {
    for (const KindCase& kind : WaterKinds()) {
        const auto object = kind.make(3);
        ASSERT_TRUE(object->Info2Data(DistinctRecord(kind, 1)));
        const CStringRecord held = Written(*object);
        for (const KindCase& other : WaterKinds()) {
            SCOPED_TRACE(kind.name + " given " + other.name);
            CStringRecord record = DistinctRecord(other, 2);
            // Paired with itself the type would fit and the record be accepted, so this round
            // covers the missing ObjType instead.
            if (other.objType == kind.objType) record.erase(L"ObjType");
            EXPECT_FALSE(object->Info2Data(record));
            EXPECT_EQ(Written(*object), held);
        }
    }
}

// The integer ends at the first character that is no digit, so "8,0" and "8abc" are both 8.
// 4294967304 is 2^32 + 8 and would pass for 8 if it were cut to 32 bits; it must be refused.
TEST(WaterRecord, TheTypeIsReadAsAnIntegerPrefix) {
    const KindCase& pipe = WaterKinds().front();
    for (const wchar_t* type : {L"8", L" 8", L"008", L"+8", L"8,0", L"8abc"}) {
        SCOPED_TRACE(testing::Message() << CString(type));
        CStringRecord record = DistinctRecord(pipe, 1);
        record[L"ObjType"] = type;
        CZuluPipeSegment segment;
        EXPECT_TRUE(segment.Info2Data(record));
    }
    for (const wchar_t* type : {L"", L"x8", L"18", L"4294967304", L"-8"}) {
        SCOPED_TRACE(testing::Message() << CString(type));
        CStringRecord record = DistinctRecord(pipe, 1);
        record[L"ObjType"] = type;
        CZuluPipeSegment segment;
        EXPECT_FALSE(segment.Info2Data(record));
    }
}

TEST(WaterRecord, TheModeAloneIsTheAuxiliarySegmentsRecord) {
    // Relies on the auxiliary segment, type 15, being second in WaterKinds().
    const auto segment = WaterKinds()[1].make(3);
    EXPECT_TRUE(segment->Info2Data({{L"ObjType", L"15"}, {L"Mode", L"7"}}));
    EXPECT_EQ(Written(*segment), (CStringRecord{{L"ObjType", L"15"}, {L"Mode", L"7"}}));
}

// Trailing zeros are dropped, but one decimal always stays: 2 gives "2,0" and 12.5 gives "12,5".
// Rounding happens at the eighth decimal, so 4e-9 becomes "0,0" while -4e-9 keeps its sign, and
// 1e15 is written out without an exponent.
TEST(WaterRecord, RealsAreWrittenWithEightDecimalsAndAComma) {
    const struct {
        double value;
        const wchar_t* text;
    } cases[] = {{0.0, L"0,0"},
                 {2.0, L"2,0"},
                 {12.5, L"12,5"},
                 {100.0, L"100,0"},
                 {1.0 / 3.0, L"0,33333333"},
                 {-1.5, L"-1,5"},
                 {-0.125, L"-0,125"},
                 {4e-9, L"0,0"},
                 {-4e-9, L"-0,0"},
                 {2.0 / 3.0, L"0,66666667"},
                 {1e15, L"1000000000000000,0"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.value);
        CZuluPipeSegment segment;
        segment.SetL(row.value);
        EXPECT_EQ(Written(segment)[L"L"], CString(row.text));
    }
}

// The same text is put under a real key and an integer key. Both skip leading blanks, but the
// integer stops at a separator or an exponent: "\t-7e2" is -700 as a real and -7 as an integer. A
// number too large for the integer is held at 2147483647; cutting 4294967297 to 32 bits would give
// 1.
TEST(WaterRecord, NumbersAreReadAsTheirLeadingPart) {
    const struct {
        const wchar_t* text;
        double real;
        LONG integer;
    } cases[] = {{L"12,5", 12.5, 12},       {L"12.5", 12.5, 12},
                 {L" 3", 3.0, 3},           {L"3,0", 3.0, 3},
                 {L"150.5xyz", 150.5, 150}, {L"-0,0", 0.0, 0},
                 {L"+2", 2.0, 2},           {L"008", 8.0, 8},
                 {L"\t-7e2", -700.0, -7},   {L"4294967297", 4294967297.0, 2147483647}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << CString(row.text));
        CStringRecord record = DistinctRecord(WaterKinds().front(), 1);
        record[L"L"] = row.text;
        record[L"Begin_uch"] = row.text;
        CZuluPipeSegment segment;
        ASSERT_TRUE(segment.Info2Data(record));
        EXPECT_DOUBLE_EQ(segment.GetL(), row.real);
        EXPECT_EQ(segment.GetBegin_uch(), row.integer);
    }
}

// Commas are turned only in numbers; blanks at the ends and doubled blanks of a text stay too. An
// empty text is a value and not a missing key, and CType 9 is kept as the number it is.
TEST(WaterRecord, TextsComeBackUnchangedCommasIncluded) {
    CStringRecord record = DistinctRecord(kest::testing::water::WaterKind(5), 1);
    record[L"Adres"] = L" ул. Ленина, 5,  кв. 2 ";
    record[L"Use_type"] = L"";
    record[L"CType"] = L"9";
    CZuluCustomer consumer;
    ASSERT_TRUE(consumer.Info2Data(record));
    EXPECT_EQ(consumer.GetUse_type(), CString());
    EXPECT_EQ(static_cast<int>(consumer.GetCType()), 9);
    EXPECT_EQ(Written(consumer)[L"Adres"], CString(L" ул. Ленина, 5,  кв. 2 "));
    EXPECT_EQ(Written(consumer)[L"CType"], CString(L"9"));
}

// The counts leave out ObjType, so the source's 14 keys make a record of 15 entries. Types 10, 14
// and 16 have no table and give an empty result.
TEST(WaterRecord, EveryWaterKindHasItsKeyTable) {
    const struct {
        long objType;
        std::size_t keys;
        const wchar_t* first;
    } cases[] = {{1, 14, L"Mode"},  {2, 13, L"Nist"}, {3, 13, L"Nist"},  {4, 21, L"Name"},
                 {5, 16, L"Name"},  {6, 9, L"Name"},  {7, 11, L"Name"},  {8, 18, L"Mode"},
                 {9, 15, L"Mode"},  {10, 0, nullptr}, {11, 13, L"Mode"}, {12, 15, L"Mode"},
                 {13, 15, L"Mode"}, {14, 0, nullptr}, {15, 1, L"Mode"},  {16, 0, nullptr}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.objType);
        const auto keys = WaterRecordKeys(row.objType);
        ASSERT_EQ(keys.size(), row.keys);
        // An empty table has no front() to look at.
        if (keys.empty()) continue;
        EXPECT_EQ(std::wstring(keys.front().key), row.first);
        // Mode is not first in every table, so it is searched for and must occur exactly once.
        const auto modes = std::count_if(keys.begin(), keys.end(), [](const RecordKey& key) {
            return std::wstring(key.key) == L"Mode";
        });
        EXPECT_EQ(modes, 1);
    }
    EXPECT_EQ(WaterRecordKeys(1)[9].form, ValueForm::RealReadAsInteger);
    EXPECT_EQ(WaterRecordKeys(4)[3].form, ValueForm::Real);
    EXPECT_EQ(std::wstring(WaterRecordKeys(4)[2].Stem()), L"Hgeo");
}

// The records this kind writes for what the runner sets are read by the next run.
TEST(WaterRecord, SetFieldsTravelUnderTheirKeys) {
    CZuluPipeSegment segment(4);
    segment.SetBegin_uch(3);
    segment.SetEnd_uch(-4);
    segment.SetL(25.5);
    segment.SetTubes(L"Чугун");
    segment.SetMode(2);
    const CStringRecord record = Written(segment);
    EXPECT_EQ(record.at(L"Begin_uch"), CString(L"3"));
    EXPECT_EQ(record.at(L"End_uch"), CString(L"-4"));
    EXPECT_EQ(record.at(L"L"), CString(L"25,5"));
    EXPECT_EQ(record.at(L"Tubes"), CString(L"Чугун"));
    EXPECT_EQ(record.at(L"Mode"), CString(L"2"));
    // The copy starts from the defaults, so End_uch and Tubes can only have come from the record.
    CZuluPipeSegment copy;
    ASSERT_TRUE(copy.Info2Data(record));
    EXPECT_EQ(copy.GetEnd_uch(), -4);
    EXPECT_EQ(copy.GetTubes(), CString(L"Чугун"));

    CZuluCustomer consumer;
    consumer.SetCType(CZuluCustomer::OutflowThroughOpening);
    consumer.SetHgeo(-1.25);
    EXPECT_EQ(Written(consumer).at(L"CType"), CString(L"3"));
    EXPECT_EQ(Written(consumer).at(L"H_geo"), CString(L"-1,25"));
}

// The source's pump count is an integer that travels as a real; the pump plant's counts and
// its way of giving the pump are reals.
TEST(WaterRecord, PumpCountsTravelAsReals) {
    CZuluWaterSource source(1);
    source.SetNpump(3);
    CStringRecord record = Written(source);
    // The integer 3 is written as "3,0", while Nist, a plain integer, stays "0" without decimals.
    EXPECT_EQ(record.at(L"Npump"), CString(L"3,0"));
    EXPECT_EQ(record.at(L"Nist"), CString(L"0"));
    record[L"Npump"] = L"-4,0";
    CZuluWaterSource copy;
    ASSERT_TRUE(copy.Info2Data(record));
    EXPECT_EQ(copy.GetNpump(), -4);

    CZuluPumpPlant plant(2);
    plant.SetNpump(2.0);
    plant.SetCType(1.5);
    plant.SetNpump_max(3.25);
    EXPECT_EQ(Written(plant).at(L"Npump"), CString(L"2,0"));
    EXPECT_EQ(Written(plant).at(L"CType"), CString(L"1,5"));
    EXPECT_EQ(Written(plant).at(L"Npump_max"), CString(L"3,25"));
    record = Written(plant);
    record[L"Npump"] = L"2,75";
    ASSERT_TRUE(plant.Info2Data(record));
    // The fraction survives because the plant holds its count as a real.
    EXPECT_EQ(plant.GetNpump(), 2.75);
}

// The counter-reservoir reads its source number and name ahead of its mode.
TEST(WaterRecord, TheReservoirReadsItsNumberAndNameBeforeItsMode) {
    CStringRecord record = DistinctRecord(kest::testing::water::WaterKind(2), 1);
    // Mode is the first key in some other tables, where its absence would leave every field
    // untouched. Here Nist and Name are taken before the reading fails, while mode and address
    // keep their defaults.
    record.erase(L"Mode");
    CZuluCounterRes reservoir(3);
    EXPECT_FALSE(reservoir.Info2Data(record));
    EXPECT_EQ(reservoir.GetNist(), 101);
    EXPECT_EQ(reservoir.GetName(), CString(L"текст 1, ключ Name"));
    EXPECT_EQ(reservoir.GetMode(), 1);
    EXPECT_EQ(reservoir.GetAdres(), CString(L"Не задан"));
}

// Every field of the source has an accessor, and each reaches its own key.
TEST(WaterRecord, EachAccessorOfTheSourceReachesItsKey) {
    CZuluWaterSource source(1);
    source.SetName(L"Скважина");
    source.SetAdres(L"ул. Мира");
    source.SetNist(2);
    source.SetHgeo(3.0);
    source.SetH(4.0);
    source.SetD(5.0);
    source.SetHw(6.0);
    source.SetMark(L"ЭЦВ");
    source.SetNpump(7);
    source.SetHin(8.0);
    source.SetPin(9.0);
    source.SetG(10.0);
    source.SetGm3(11.0);
    source.SetMode(5);
    // The numeric fields from Hgeo to Gm3 were set to 3 through 11, each to its own number, so two
    // accessors that were swapped would show. Comparing the whole record also catches a key that
    // is missing or too many.
    const CStringRecord expected{
        {L"ObjType", L"1"}, {L"Mode", L"2"},         {L"Nist", L"2"},    {L"Name", L"Скважина"},
        {L"H_geo", L"3,0"}, {L"Adres", L"ул. Мира"}, {L"H", L"4,0"},     {L"D", L"5,0"},
        {L"Hw", L"6,0"},    {L"Mark", L"ЭЦВ"},       {L"Npump", L"7,0"}, {L"Hin", L"8,0"},
        {L"Pin", L"9,0"},   {L"G", L"10,0"},         {L"Gm3", L"11,0"}};
    EXPECT_EQ(Written(source), expected);
}

// A real too large for a double is no number, as in the heat kinds' records.
TEST(WaterRecord, ARealBeyondTheRangeOfADoubleIsRefused) {
    CStringRecord record = DistinctRecord(WaterKinds().front(), 1);
    record[L"L"] = L"1e999";
    CZuluPipeSegment segment;
    EXPECT_FALSE(segment.Info2Data(record));
    // L keeps its default 10, but Begin_uch comes before it and already holds the record's 102:
    // the refusal stops the reading without undoing it.
    EXPECT_EQ(segment.GetL(), 10.0);
    EXPECT_EQ(segment.GetBegin_uch(), 102);
}

}  // namespace
