/*
 * Checks the record exchange of the water kinds against a Python script that shares only the key
 * table with the C++ code. The table goes out as a tab-separated file, the script generates a file
 * of records from it, and the objects read and rewrite them between a Load and a Save. The script
 * then compares both files, and its exit code is the verdict.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "converters/zulu/HydroObjHolder.h"
#include "converters/zulu/tests/hydro/WaterKindCases.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using kest::testing::water::KindCase;
using kest::testing::water::WaterKinds;
namespace fs = std::filesystem;

// The last argument depends on the mode: the seed for "generate", the path of the rewritten file
// for "check".
kest::testing::ProgramResult Oracle(const std::string& mode, const fs::path& spec,
                                    const fs::path& first, const std::string& last) {
    const std::string script = std::string(KEST_TEST_DATA) + "/water_exchange_oracle.py";
    return kest::testing::RunProgram(
        {"/usr/bin/python3", script, mode, spec.string(), first.string(), last});
}

// Compares the type as text, so "8" finds its kind but "08" does not; an unknown type gives null,
// which the caller must check.
const KindCase* KindOf(const CString& objType) {
    for (const KindCase& kind : WaterKinds())
        if (std::to_wstring(kind.objType) == objType.GetString()) return &kind;
    return nullptr;
}

// Records of random values, written by Python, read into objects and written back from them by
// the runner's road; Python checks every value.
TEST(WaterOracle, RecordsOfRandomValuesComeBackAsTheOracleWritesThem) {
    const kest::testing::TempFolder folder;
    const fs::path spec = folder.Path() / "keys.tsv";
    {
        // The stream lives in its own block so that it is flushed and closed before the script
        // opens the file.
        std::ofstream out(spec);
        for (const KindCase& kind : WaterKinds())
            for (const auto& key : kind.keys)
                out << kind.objType << '\t' << platform::WideToUtf8(key.key) << '\t' << key.form
                    << '\n';
    }
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(seed);
        const fs::path given = folder.Path() / "given.xml";
        const fs::path written = folder.Path() / "written.xml";
        const auto generated = Oracle("generate", spec, given, seed);
        ASSERT_EQ(generated.exitCode, 0) << generated.errors;

        std::vector<CStringRecord> objects;
        CStringRecord system;
        ASSERT_TRUE(zuluRunner::CHydroObjHolder(given.wstring()).Load(objects, system));
        ASSERT_EQ(objects.size(), 25 * WaterKinds().size());
        for (CStringRecord& record : objects) {
            const KindCase* kind = KindOf(record[L"ObjType"]);
            ASSERT_NE(kind, nullptr);
            const auto object = kind->make(std::stol(record[L"ID"].GetString()));
            ASSERT_TRUE(object->Info2Data(record));
            // Writes into the record that was loaded, so keys the object does not write, such as
            // ID, reach the saved file unchanged.
            ASSERT_TRUE(object->Data2Info(record));
        }
        ASSERT_TRUE(zuluRunner::CHydroObjHolder(written.wstring()).Save(objects, system));

        const auto checked = Oracle("check", spec, given, written.string());
        EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
    }
}

}  // namespace
