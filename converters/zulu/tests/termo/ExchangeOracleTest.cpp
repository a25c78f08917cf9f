/*
 * Runs heat records through a full file round trip and leaves the verdict to a Python script. For
 * each seed the script writes in.xml, the holder loads it, each record passes through an object of
 * its kind, and the holder saves out.xml for the script to check.
 */
#include <gtest/gtest.h>

#include <map>

#include "converters/zulu/HydroObjHolder.h"
#include "converters/zulu/tests/termo/HeatKinds.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using namespace termo_tests;

// Python writes exchange files of every heat kind with random values; each record is read
// into its kind, written back into the record and saved, and Python checks what came back.
TEST(HeatExchangeOracle, RandomRecordsOfEveryKindComeBackInTheRecordsForm) {
    std::map<int, const HeatKind*> byType;
    // The pointers stay valid because HeatKinds returns a reference to one static list.
    for (const HeatKind& kind : HeatKinds()) byType[kind.Table().objectType] = &kind;
    const std::string data = KEST_TEST_DATA;
    const std::string script = data + "/../termo/exchange_oracle.py";
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(seed);
        const kest::testing::TempFolder folder;
        const auto written = kest::testing::RunProgram(
            {"/usr/bin/python3", script, "write", data + "/termo", folder.Path().string(), seed});
        ASSERT_EQ(written.exitCode, 0) << written.errors;

        std::vector<CStringRecord> objects;
        CStringRecord system;
        ASSERT_TRUE(zuluRunner::CHydroObjHolder(folder.Wide("in.xml")).Load(objects, system));
        ASSERT_EQ(objects.size(), 100u);
        for (CStringRecord& record : objects) {
            // An ObjType that belongs to no heat kind makes at() throw, which fails the test
            // instead of skipping the record.
            const HeatKind& kind = *byType.at(std::stoi(record.at(L"ObjType").str()));
            auto object = kind.make(-1);
            ASSERT_TRUE(object->Info2Data(record)) << platform::WideToUtf8(record.at(L"ID").str());
            // The object writes into the record it was read from, so keys that its kind does not
            // write, such as ID, go on to the saved file.
            ASSERT_TRUE(object->Data2Info(record));
        }
        ASSERT_TRUE(zuluRunner::CHydroObjHolder(folder.Wide("out.xml")).Save(objects, system));

        const auto checked = kest::testing::RunProgram(
            {"/usr/bin/python3", script, "check", data + "/termo", folder.Path().string()});
        EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
    }
}

}  // namespace
