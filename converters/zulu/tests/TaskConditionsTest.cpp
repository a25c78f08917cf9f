/*
 * Checks how the settings of a heat task and a water task are written to a string map and read
 * back. ToMap replaces what the map held. FromMap first compares taskType, 2 for heat and 1 for
 * water, and then takes the fields in a fixed order until a key is missing. Both wide and CString
 * records are used, and texts that are not clean numbers or flags are covered too.
 */
#include <gtest/gtest.h>

#include "converters/zulu/TaskConditions.h"

namespace {

using Heat = zuluRunner::termo::TaskConditions;
using Water = zuluRunner::hydro::TaskConditions;

TEST(TaskConditions, DefaultsWriteTheirTexts) {
    // The old error entry must be gone afterwards: ToMap leaves nothing in the record but its own
    // keys.
    WideRecord heat{{L"error", L"old"}};
    Heat().ToMap(heat);
    EXPECT_EQ(heat, (WideRecord{{L"MaxGot", L"0.00000000"},
                                {L"NalTermoLoss", L"1"},
                                {L"NalUseGVS", L"false"},
                                {L"NalUseLeaks", L"false"},
                                {L"NalUseSoplo", L"false"},
                                {L"PovCalcRo", L"false"},
                                {L"PovTermoLoss", L"1"},
                                {L"PovUseFromNal", L"false"},
                                {L"PovUseLeaks", L"false"},
                                {L"RoObr", L"0.00000000"},
                                {L"RoPod", L"0.00000000"},
                                {L"StartID", L"-1"},
                                {L"task", L"1"},
                                {L"taskType", L"2"}}));
    WideRecord water{{L"ID", L"5"}};
    Water().ToMap(water);
    EXPECT_EQ(water, (WideRecord{{L"PoverkaFixed", L"false"},
                                 {L"StartID", L"-1"},
                                 {L"task", L"1"},
                                 {L"taskType", L"1"}}));
    CStringRecord narrow{{L"error", L"x"}};
    Heat().ToMap(narrow);
    EXPECT_EQ(narrow.size(), 14u);
    EXPECT_EQ(narrow.count(L"error"), 0u);
}

TEST(TaskConditions, WrittenConditionsReadBack) {
    Heat heat;
    heat.task = 4;
    heat.RoObr = 0.95;
    // Nine decimals against the eight that are written: the text becomes 0.12345679, and that is
    // what reads back.
    heat.RoPod = 0.123456789;
    heat.MaxGot = 1.5;
    heat.NalTermoLoss = 3;
    heat.NalUseGVS = heat.NalUseSoplo = heat.PovUseLeaks = true;
    heat.PovTermoLoss = 0;
    heat.StartID = 42;
    CStringRecord record;
    heat.ToMap(record);
    EXPECT_EQ(record.at(L"RoObr"), CString(L"0.95000000"));
    Heat read;
    ASSERT_TRUE(read.FromMap(record));
    EXPECT_EQ(read.task, 4);
    EXPECT_DOUBLE_EQ(read.RoObr, 0.95);
    EXPECT_DOUBLE_EQ(read.RoPod, 0.12345679);
    EXPECT_DOUBLE_EQ(read.MaxGot, 1.5);
    EXPECT_EQ(read.NalTermoLoss, 3);
    EXPECT_TRUE(read.NalUseGVS && read.NalUseSoplo && read.PovUseLeaks);
    EXPECT_FALSE(read.NalUseLeaks || read.PovCalcRo || read.PovUseFromNal);
    EXPECT_EQ(read.PovTermoLoss, 0);
    EXPECT_EQ(read.StartID, 42);

    Water water;
    water.task = 3;
    water.PoverkaFixed = true;
    water.StartID = 9;
    WideRecord wide;
    water.ToMap(wide);
    Water readWater;
    ASSERT_TRUE(readWater.FromMap(wide));
    EXPECT_EQ(readWater.task, 3);
    EXPECT_TRUE(readWater.PoverkaFixed);
    EXPECT_EQ(readWater.StartID, 9);
}

TEST(TaskConditions, RecordOfTheOtherFamilyOrWithoutTypeChangesNothing) {
    WideRecord heatRecord;
    Heat().ToMap(heatRecord);
    Water water;
    water.task = 7;
    // The record holds task 1, so the unchanged 7 shows that the type is tested before a field is
    // assigned.
    EXPECT_FALSE(water.FromMap(heatRecord));
    EXPECT_EQ(water.task, 7);
    heatRecord.erase(L"taskType");
    Heat heat;
    heat.task = 2;
    EXPECT_FALSE(heat.FromMap(heatRecord));
    EXPECT_EQ(heat.task, 2);
}

TEST(TaskConditions, MissingKeyStopsTheReadingThere) {
    Heat written;
    written.task = 2;
    written.PovUseFromNal = true;
    written.RoPod = 0.5;
    WideRecord record;
    written.ToMap(record);
    // The reader takes task, RoPod and PovUseFromNal before it reaches this key, so they change
    // even though FromMap returns false. PovUseLeaks keeps its value, and so does StartID, whose
    // -1 in the record is never reached. A caller that needs its old values after a failure must
    // read into a copy.
    record.erase(L"PovUseLeaks");
    record[L"error"] = L"ignored";
    Heat read;
    read.StartID = 77;
    read.PovUseLeaks = true;
    EXPECT_FALSE(read.FromMap(record));
    EXPECT_EQ(read.task, 2);
    EXPECT_DOUBLE_EQ(read.RoPod, 0.5);
    EXPECT_TRUE(read.PovUseFromNal);
    EXPECT_TRUE(read.PovUseLeaks);
    EXPECT_EQ(read.StartID, 77);
}

TEST(TaskConditions, TextsReadAsTheCLibraryReadsThem) {
    WideRecord record;
    Heat().ToMap(record);
    // Numbers are read up to the first character that does not fit: 0,95 stops at the comma and
    // gives 0, the blank and the t around 1.25 do no harm, and abc gives 0. Flags need the exact
    // text true, so True reads as false.
    record[L"RoObr"] = L"0,95";
    record[L"RoPod"] = L" 1.25 t";
    record[L"NalUseGVS"] = L"True";
    record[L"NalUseLeaks"] = L"true";
    record[L"task"] = L"abc";
    // The type is compared as a parsed number, so these four texts all count as 2.
    for (const wchar_t* type : {L"2", L"2.0", L" 2", L"2x"}) {
        SCOPED_TRACE(type);
        record[L"taskType"] = type;
        Heat read;
        ASSERT_TRUE(read.FromMap(record));
        EXPECT_DOUBLE_EQ(read.RoObr, 0.0);
        EXPECT_DOUBLE_EQ(read.RoPod, 1.25);
        EXPECT_FALSE(read.NalUseGVS);
        EXPECT_TRUE(read.NalUseLeaks);
        EXPECT_EQ(read.task, 0);
    }
    record[L"taskType"] = L"1";
    EXPECT_FALSE(Heat().FromMap(record));
    EXPECT_EQ(zuluRunner::keyTaskType, L"taskType");
}

}  // namespace
