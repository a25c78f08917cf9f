// Drawings written by another DXF program in every version, opened, saved and moved by the
// host, and compared with what that program reads back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

struct Version {
    const char* name;
    // How many of its entities in model space the layer keeps without transforming them.
    int unmovable;
};

const Version kVersions[] = {
    {"R12", 2}, {"R2000", 7}, {"R2004", 7}, {"R2007", 7}, {"R2010", 7}, {"R2013", 7}, {"R2018", 7},
};

// The kinds the layer moves; the others are kept as they were read.
const std::vector<std::string> kMovedKinds = {"LINE",  "CIRCLE", "ARC",      "TEXT",
                                              "MTEXT", "INSERT", "POINT",    "LWPOLYLINE",
                                              "XLINE", "RAY",    "POLYLINE", "3DFACE"};

const std::string kOracle = std::string(KEST_TEST_SCRIPTS) + "/drawing_versions.py";

class DrawingVersions : public ::testing::TestWithParam<Version> {
protected:
    kest::testing::ProgramResult oracle(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"/usr/bin/python3", kOracle});
        return kest::testing::RunProgram(arguments);
    }

    kest::testing::ProgramResult host(const std::string& script, const std::string& in,
                                      const std::string& out) {
        kest::testing::WriteBytes(folder / "run.scr", script);
        return kest::testing::RunProgram(
            {KEST_CADHOST, "--open", in, "--script", (folder / "run.scr").string(), "--save", out});
    }

    std::string made() {
        const std::string file = (folder / "source.dxf").string();
        const auto made = oracle({"make", GetParam().name, file});
        EXPECT_EQ(made.exitCode, 0) << made.output << made.errors;
        return file;
    }

    kest::testing::TempFolder folder;
};

TEST_P(DrawingVersions, EveryEntityLayerLayoutAndBlockComesBackAfterASave) {
    const std::string source = made();
    const std::string saved = (folder / "saved.dxf").string();
    const auto run = host("; nothing but a save\n", source, saved);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const auto compared = oracle({"compare", source, saved, "0", "0", "0"});
    EXPECT_EQ(compared.exitCode, 0) << compared.output << compared.errors;
}

TEST_P(DrawingVersions, MoveDisplacesWhatItCanAsTheOtherProgramDoesAndCountsTheRest) {
    const std::string source = made();
    const std::string moved = (folder / "moved.dxf").string();
    const auto run = host("MOVE\nALL\n\n1,1,0\n4,-2,2.5\n", source, moved);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const std::string report = std::to_string(GetParam().unmovable) + " objects could not be moved";
    EXPECT_NE(run.output.find(report), std::string::npos) << run.output;
    std::vector<std::string> arguments{"compare", source, moved, "3", "-3", "2.5"};
    arguments.insert(arguments.end(), kMovedKinds.begin(), kMovedKinds.end());
    const auto compared = oracle(arguments);
    EXPECT_EQ(compared.exitCode, 0) << compared.output << compared.errors;
}

INSTANTIATE_TEST_SUITE_P(EzdxfWritten, DrawingVersions, ::testing::ValuesIn(kVersions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
