/*
 * Checks the water network kinds when they are new, reset, copied or changed through their
 * accessors. Defaults and copies are compared as whole string records written by Data2Info, with
 * key lists and object factories taken from WaterKind. DistinctRecord fills objects through
 * Info2Data, so that a reset or a copy has values to work on. Modes have a table of their own,
 * since SetMode replaces a value the kind does not accept instead of refusing it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "converters/zulu/hydro/ZuluCheckValve.h"
#include "converters/zulu/hydro/ZuluCounterRes.h"
#include "converters/zulu/hydro/ZuluCustomer.h"
#include "converters/zulu/hydro/ZuluHydrantWell.h"
#include "converters/zulu/hydro/ZuluHydroNode.h"
#include "converters/zulu/hydro/ZuluLocalResist.h"
#include "converters/zulu/hydro/ZuluLockinArm.h"
#include "converters/zulu/hydro/ZuluPipeSegment.h"
#include "converters/zulu/hydro/ZuluPumpPlant.h"
#include "converters/zulu/hydro/ZuluRegulator.h"
#include "converters/zulu/hydro/ZuluSupportSeg.h"
#include "converters/zulu/hydro/ZuluWaterSource.h"
#include "converters/zulu/hydro/ZuluWaterTower.h"
#include "converters/zulu/tests/hydro/WaterKindCases.h"

namespace {

using namespace zuluRunner::hydro;

// Stores a mode in a default object of the kind and reads back what was kept. As a template it
// gives all the kinds one signature, so they fit the same table column.
template <class Kind>
LONG Stored(LONG given) {
    Kind object;
    object.SetMode(given);
    return object.GetMode();
}

TEST(WaterMode, SetModeNormalisesByTheKindsRule) {
    // The fallback differs by kind. Segments, consumers, sources, reservoirs, pump plants and
    // shut-off valves keep 1 and turn other values into 2. Nodes and regulators keep 2 and turn
    // other values into 1. Hydrant wells keep 1 to 4 and otherwise take 1, while local resistances
    // and check valves end at 1 for each value tried here.
    const struct {
        const char* kind;
        std::function<LONG(LONG)> set;
        LONG given;
        LONG stored;
    } cases[] = {
        {"pipe segment", Stored<CZuluPipeSegment>, 1, 1},
        {"pipe segment", Stored<CZuluPipeSegment>, 0, 2},
        {"pipe segment", Stored<CZuluPipeSegment>, 2, 2},
        {"pipe segment", Stored<CZuluPipeSegment>, 3, 2},
        {"pipe segment", Stored<CZuluPipeSegment>, -1, 2},
        {"auxiliary segment", Stored<CZuluSupportSeg>, 1, 1},
        {"auxiliary segment", Stored<CZuluSupportSeg>, 0, 2},
        {"auxiliary segment", Stored<CZuluSupportSeg>, 15, 2},
        {"node", Stored<CZuluHydroNode>, 2, 2},
        {"node", Stored<CZuluHydroNode>, 1, 1},
        {"node", Stored<CZuluHydroNode>, 0, 1},
        {"node", Stored<CZuluHydroNode>, 3, 1},
        {"node", Stored<CZuluHydroNode>, -1, 1},
        {"hydrant well", Stored<CZuluHydrantWell>, 2, 2},
        {"hydrant well", Stored<CZuluHydrantWell>, 3, 3},
        {"hydrant well", Stored<CZuluHydrantWell>, 4, 4},
        {"hydrant well", Stored<CZuluHydrantWell>, 1, 1},
        {"hydrant well", Stored<CZuluHydrantWell>, 0, 1},
        {"hydrant well", Stored<CZuluHydrantWell>, 5, 1},
        {"hydrant well", Stored<CZuluHydrantWell>, -1, 1},
        {"consumer", Stored<CZuluCustomer>, 1, 1},
        {"consumer", Stored<CZuluCustomer>, 0, 2},
        {"consumer", Stored<CZuluCustomer>, 2, 2},
        {"consumer", Stored<CZuluCustomer>, 3, 2},
        {"water source", Stored<CZuluWaterSource>, 1, 1},
        {"water source", Stored<CZuluWaterSource>, 0, 2},
        {"water source", Stored<CZuluWaterSource>, 3, 2},
        {"counter-reservoir", Stored<CZuluCounterRes>, 1, 1},
        {"counter-reservoir", Stored<CZuluCounterRes>, -1, 2},
        {"water tower", Stored<CZuluWaterTower>, 1, 1},
        {"water tower", Stored<CZuluWaterTower>, 2, 2},
        {"water tower", Stored<CZuluWaterTower>, 0, 2},
        {"pump plant", Stored<CZuluPumpPlant>, 1, 1},
        {"pump plant", Stored<CZuluPumpPlant>, 4, 2},
        {"shut-off valve", Stored<CZuluLockinArm>, 1, 1},
        {"shut-off valve", Stored<CZuluLockinArm>, 2, 2},
        {"shut-off valve", Stored<CZuluLockinArm>, 0, 2},
        {"shut-off valve", Stored<CZuluLockinArm>, 3, 2},
        {"shut-off valve", Stored<CZuluLockinArm>, -1, 2},
        {"regulator", Stored<CZuluRegulator>, 2, 2},
        {"regulator", Stored<CZuluRegulator>, 1, 1},
        {"regulator", Stored<CZuluRegulator>, 0, 1},
        {"regulator", Stored<CZuluRegulator>, 3, 1},
        {"regulator", Stored<CZuluRegulator>, -1, 1},
        {"local resistance", Stored<CZuluLocalResist>, 0, 1},
        {"local resistance", Stored<CZuluLocalResist>, 1, 1},
        {"local resistance", Stored<CZuluLocalResist>, 2, 1},
        {"local resistance", Stored<CZuluLocalResist>, -1, 1},
        {"check valve", Stored<CZuluCheckValve>, 0, 1},
        {"check valve", Stored<CZuluCheckValve>, 2, 1},
        {"check valve", Stored<CZuluCheckValve>, -1, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.kind << " given " << row.given);
        EXPECT_EQ(row.set(row.given), row.stored);
    }
}

// Every object the kinds make, whichever constructor: its record holds the defaults, every
// real 0 and every text empty but those named.
TEST(WaterDefaults, BothConstructorsGiveTheDefaults) {
    const struct {
        long objType;
        // Holds the defaults that are not 0 or empty, written as the record shows them: the 10 of
        // key L is 10,0 with a comma. An entry takes effect when the kind's key list has the key
        // too, as the loop below walks that list.
        CStringRecord named;
    } cases[] = {
        {8, {{L"Mode", L"1"}, {L"Begin_uch", L"1"}, {L"End_uch", L"2"}, {L"L", L"10,0"}}},
        {15, {{L"Mode", L"2"}}},
        {6, {{L"Name", L"Узел"}, {L"Mode", L"1"}, {L"Adres", L"Не задан"}}},
        {7, {{L"Name", L"Водопроводный колодец с гидрантом"}, {L"Mode", L"2"}}},
        {5,
         {{L"Name", L"Потребитель"},
          {L"Mode", L"1"},
          {L"Adres", L"Не задан"},
          {L"CType", L"0"},
          {L"Use_type", L"Жилой дом"}}},
        {1,
         {{L"Mode", L"1"}, {L"Nist", L"0"}, {L"Name", L"Источник Воды"}, {L"Adres", L"Не задан"}}},
        {2,
         {{L"Nist", L"0"}, {L"Name", L"Контррезервуар"}, {L"Mode", L"1"}, {L"Adres", L"Не задан"}}},
        {3,
         {{L"Nist", L"0"},
          {L"Name", L"Водонапорная башня"},
          {L"Mode", L"1"},
          {L"Adres", L"Не задан"}}},
        {4, {{L"Name", L"Насосная станция"}, {L"Mode", L"1"}}},
        {9, {{L"Mode", L"1"}, {L"Name", L"Запорное устройство"}}},
        {11, {{L"Mode", L"1"}, {L"Name", L"Регулятор"}}},
        {12, {{L"Mode", L"1"}, {L"Name", L"Локальное сопротивление"}, {L"Adres", L"Не задан"}}},
        {13, {{L"Mode", L"1"}, {L"Name", L"Обратный клапан"}, {L"Adres", L"Не задан"}}},
    };
    for (const auto& row : cases) {
        const auto& kind = kest::testing::water::WaterKind(row.objType);
        SCOPED_TRACE(kind.name);
        CStringRecord expected{{L"ObjType", std::to_wstring(kind.objType).c_str()}};
        for (const auto& key : kind.keys) {
            const CString name = key.key.c_str();
            const auto named = row.named.find(name);
            // A named default wins over the form, so L of type 8 expects 10,0 and not 0,0. A key
            // of another form without a named default stays out of the expected record, and since
            // whole records are compared, an object that writes it fails.
            if (named != row.named.end())
                expected[name] = named->second;
            else if (key.form == 'r' || key.form == 'n')
                expected[name] = L"0,0";
            else if (key.form == 't')
                expected[name] = L"";
        }
        // The two ways to make an object may differ in the id alone: 12 as given, or -1 when none
        // is given.
        const auto withId = kind.make(12);
        const auto fresh = kind.makeNew();
        CStringRecord written;
        withId->Data2Info(written);
        EXPECT_EQ(written, expected);
        // Emptied so that the second comparison rests on what fresh writes and not on entries left
        // by withId.
        written.clear();
        fresh->Data2Info(written);
        EXPECT_EQ(written, expected);
        EXPECT_EQ(withId->GetId(), 12);
        EXPECT_EQ(fresh->GetId(), -1);
        EXPECT_EQ(fresh->GetObjType(), kind.objType);
    }
    // Some defaults are also read through the accessors, which proves the stored value itself and
    // not just its text in the record.
    EXPECT_EQ(CZuluSupportSeg().GetMode(), 2);
    EXPECT_EQ(CZuluHydrantWell().GetMode(), 2);
    EXPECT_EQ(CZuluCustomer().GetUse_type(), CString(L"Жилой дом"));
    EXPECT_EQ(CZuluCustomer().GetCType(), CZuluCustomer::FixedDrawOff);
    EXPECT_EQ(CZuluHydroNode().GetName(), CString(L"Узел"));
}

TEST(WaterDefaults, SetDefaultParametrsRestoresThemAndKeepsIdAndDemandWay) {
    // The single argument is the id here, and the type comes from the class; for this consumer
    // both happen to be 5.
    CZuluCustomer consumer(5);
    consumer.SetName(L"Баня");
    consumer.SetUse_type(L"Гостиница");
    consumer.SetCType(CZuluCustomer::LimitedDrawOff);
    consumer.SetMode(2);
    consumer.SetHw(3.5);
    consumer.SetDefaultParametrs();
    EXPECT_EQ(consumer.GetName(), CString(L"Потребитель"));
    EXPECT_EQ(consumer.GetUse_type(), CString(L"Жилой дом"));
    EXPECT_EQ(consumer.GetMode(), 1);
    EXPECT_EQ(consumer.GetHw(), 0.0);
    // The demand way survives the reset, although a new consumer starts with FixedDrawOff. Code
    // that wants a wholly fresh state must set CType itself.
    EXPECT_EQ(consumer.GetCType(), CZuluCustomer::LimitedDrawOff);
    EXPECT_EQ(consumer.GetId(), 5);
    EXPECT_EQ(consumer.GetObjType(), 5);

    CZuluPipeSegment segment(9);
    segment.SetL(3.0);
    segment.SetGm3(7.0);
    segment.SetDefaultParametrs();
    // The reset brings back the kind's own default of 10, not a plain 0.
    EXPECT_EQ(segment.GetL(), 10.0);
    EXPECT_EQ(segment.GetGm3(), 0.0);
    EXPECT_EQ(segment.GetId(), 9);
}

// The reservoirs and the local kinds share their defaults but for their names.
TEST(WaterDefaults, SharedDefaultsKeepEachKindsNameAndId) {
    // Id 5 and type 3 differ for the tower, so a reset that confused the two would show below.
    CZuluWaterTower tower(5);
    tower.SetName(L"Башня 2");
    tower.SetNist(3);
    tower.SetHmax(12.0);
    tower.SetMode(2);
    tower.SetDefaultParametrs();
    EXPECT_EQ(tower.GetName(), CString(L"Водонапорная башня"));
    EXPECT_EQ(tower.GetNist(), 0);
    EXPECT_EQ(tower.GetHmax(), 0.0);
    EXPECT_EQ(tower.GetMode(), 1);
    EXPECT_EQ(tower.GetId(), 5);
    EXPECT_EQ(tower.GetObjType(), 3);

    CZuluCheckValve valve(6);
    // Loads the valve from a record first, so that the reset has something to undo. If loading
    // failed, the checks below would prove nothing, hence the ASSERT.
    ASSERT_TRUE(valve.Info2Data(
        kest::testing::water::DistinctRecord(kest::testing::water::WaterKind(13), 1)));
    valve.SetDefaultParametrs();
    CStringRecord record;
    valve.Data2Info(record);
    EXPECT_EQ(record.at(L"Name"), CString(L"Обратный клапан"));
    EXPECT_EQ(record.at(L"Adres"), CString(L"Не задан"));
    EXPECT_EQ(record.at(L"Kz"), CString(L"0,0"));
    EXPECT_EQ(valve.GetId(), 6);
    // A resistance and a check valve share the address text but not the name, so the common
    // defaults must not carry one kind's name into the other.
    EXPECT_EQ(CZuluLocalResist().GetName(), CString(L"Локальное сопротивление"));
    EXPECT_EQ(CZuluCounterRes().GetAdres(), CString(L"Не задан"));
}

TEST(WaterDefaults, CopiesTakeEveryFieldIdAndType) {
    for (int seed : {1, 2}) {
        CZuluHydroNode node(8);
        ASSERT_TRUE(node.Info2Data(
            kest::testing::water::DistinctRecord(kest::testing::water::WaterKind(6), seed)));
        const CZuluHydroNode copy(node);
        // Starts as a default node, so a matching record means that the assignment overwrote its
        // fields. The type is compared through the ObjType entry of the record.
        CZuluHydroNode assigned;
        assigned = node;
        CStringRecord original;
        CStringRecord copied;
        CStringRecord assignedRecord;
        node.Data2Info(original);
        copy.Data2Info(copied);
        assigned.Data2Info(assignedRecord);
        EXPECT_EQ(copied, original);
        EXPECT_EQ(assignedRecord, original);
        EXPECT_EQ(copy.GetId(), 8);
        EXPECT_EQ(assigned.GetId(), 8);
    }
    // Repeats the assignment check for a kind that shares its defaults with the check valve.
    CZuluLocalResist resistance(4);
    ASSERT_TRUE(resistance.Info2Data(
        kest::testing::water::DistinctRecord(kest::testing::water::WaterKind(12), 1)));
    CZuluLocalResist assigned;
    assigned = resistance;
    CStringRecord original;
    CStringRecord copied;
    resistance.Data2Info(original);
    assigned.Data2Info(copied);
    EXPECT_EQ(copied, original);
    EXPECT_EQ(assigned.GetId(), 4);
}

// G in litres a second and Gm3 in cubic metres an hour are kept apart.
TEST(WaterDefaults, AccessorsStoreWhatTheyAreGiven) {
    CZuluPipeSegment segment;
    // 2 litres a second would be 7.2 cubic metres an hour, yet Gm3 stays at 0: the setter converts
    // nothing, and a caller that needs both values must set both.
    segment.SetG(2.0);
    EXPECT_EQ(segment.GetGm3(), 0.0);
    // The other direction is independent too: -9 would be -2.5 litres a second, but G keeps its 2.
    segment.SetGm3(-9.0);
    EXPECT_EQ(segment.GetG(), 2.0);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int; this form reaches the
    // lowest int without overflow. The setter stores it unclamped.
    segment.SetBegin_uch(-2147483647 - 1);
    EXPECT_EQ(segment.GetBegin_uch(), -2147483647 - 1);
    CZuluCustomer consumer;
    // SetCType keeps the number as given, unlike SetMode, which turns a consumer's 3 into 2, so
    // code that reads the type cannot count on a checked value.
    consumer.SetCType(static_cast<CZuluCustomer::CustomerType>(9));
    EXPECT_EQ(static_cast<int>(consumer.GetCType()), 9);
    CZuluHydrantWell well;
    // Both values are set before either is read, which would catch two accessors sharing one
    // field.
    well.SetHmin(4.0);
    well.SetG(5.0);
    EXPECT_EQ(well.GetHmin(), 4.0);
    EXPECT_EQ(well.GetG(), 5.0);
    // The size counts the entries, so the last index is one less: 4 for the five tubes and 3 for
    // the four uses. Appending an entry to either list changes both the size and the last text
    // checked here.
    EXPECT_EQ(CZuluPipeSegment::tubesSize, 5);
    EXPECT_EQ(CZuluPipeSegment::tubes[4], CString(L"Железобетон"));
    EXPECT_EQ(CZuluCustomer::usesSize, 4);
    EXPECT_EQ(CZuluCustomer::uses[3], CString(L"Гостиница"));
}

}  // namespace
