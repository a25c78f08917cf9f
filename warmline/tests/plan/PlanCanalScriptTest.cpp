// A trace segment's channel outline and drainage line in cadhost: made when the segment's
// line changes, erased with it and brought back by its undo; ezdxf reads the saved drawing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "warmline/tests/PluginSession.h"

namespace {

class PlanCanalScript : public warmlinetest::PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the offsets are set in.
        Run();
        SetOptions({"canal-opt/canalwall-offset=2", "drainage-opt/drainage-offset=4"});
    }

    static kest::testing::ProgramResult Python(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(KEST_TEST_SCRIPTS) + "/canal_plan.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return kest::testing::RunProgram(command, std::chrono::seconds(120));
    }

    // The segment from (0, 0) to (10, 0) with the drainage flag, edited by the script lines.
    std::filesystem::path Edited(int laying, int side, bool owned, const std::string& lines) {
        std::vector<std::string> arguments{"write", written.string(), std::to_string(laying),
                                           std::to_string(side)};
        if (owned) arguments.push_back("owned");
        const kest::testing::ProgramResult made = Python(arguments);
        EXPECT_EQ(made.exitCode, 0) << made.output << made.errors;
        Script(lines);
        run = Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return saved;
    }

    // With `same`, the channel and the drainage are the entities the drawing was written with.
    void ExpectCompanions(double endX, int side, bool same = false) {
        std::vector<std::string> arguments{
            "check", saved.string(), "0", "0", std::to_string(endX), "0", std::to_string(side)};
        if (same) arguments.push_back(written.string());
        const kest::testing::ProgramResult checked = Python(arguments);
        EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors << run.output;
    }

    kest::testing::ProgramResult run;
    std::filesystem::path written = folder / "plan.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
};

TEST_F(PlanCanalScript, AStretchedSegmentInAChannelGetsItsOutlineAndDrainage) {
    for (const int side : {0, 1}) {
        // CHANGE moves the line's nearer end to the change point.
        Edited(1, side, false, "WL_REACT_APPLY\nCHANGE\n5,0\n\n12,0");
        SCOPED_TRACE(side);
        ExpectCompanions(12, side);
    }
}

TEST_F(PlanCanalScript, AStretchedSegmentKeepsOneOutlineAndOneDrainage) {
    Edited(2, 0, true, "WL_REACT_APPLY\nCHANGE\n5,0\n\n12,0");
    ExpectCompanions(12, 0, true);
}

TEST_F(PlanCanalScript, UndoingTheStretchPutsThemBack) {
    Edited(1, 0, true, "WL_REACT_APPLY\nCHANGE\n5,0\n\n12,0\nU");
    ExpectCompanions(10, 0, true);
}

TEST_F(PlanCanalScript, CompanionsMadeInTheSessionGoWithTheirSegment) {
    Edited(1, 0, false, "WL_REACT_APPLY\nCHANGE\n5,0\n\n12,0\nERASE\n6,0\n");
    const kest::testing::ProgramResult gone = Python({"none", saved.string()});
    EXPECT_EQ(gone.exitCode, 0) << gone.output << gone.errors << run.output;
}

TEST_F(PlanCanalScript, ErasingTheSegmentTakesThemUndoingBringsThemBackRedoingTakesThemAgain) {
    Edited(1, 0, true, "WL_REACT_APPLY\nERASE\n5,0\n");
    const kest::testing::ProgramResult gone = Python({"none", saved.string()});
    EXPECT_EQ(gone.exitCode, 0) << gone.output << gone.errors;
    Edited(1, 0, true, "WL_REACT_APPLY\nERASE\n5,0\n\nU");
    ExpectCompanions(10, 0, true);
    Edited(1, 0, true, "WL_REACT_APPLY\nERASE\n5,0\n\nU\nREDO");
    const kest::testing::ProgramResult redone = Python({"none", saved.string()});
    EXPECT_EQ(redone.exitCode, 0) << redone.output << redone.errors << run.output;
}

// The tee a move makes is outlined as the one the trace command draws: the moved segment's
// outline meets the split one's at the junction.
TEST_F(PlanCanalScript, ASegmentMovedOntoTheMiddleOfAnotherIsOutlinedAsADrawnTee) {
    const auto outlines = [this](const char* plan, const std::string& lines) {
        const kest::testing::ProgramResult made = Python({"tee", written.string(), plan});
        EXPECT_EQ(made.exitCode, 0) << made.errors;
        Script(lines);
        run = Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        const kest::testing::ProgramResult read = Python({"outlines", saved.string()});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    };
    const std::string drawn = outlines("", "WL_TRACE\n\n30,0\n30,10\n\n[OK] 132=1");
    const std::string moved = outlines("apart", "WL_REACT_APPLY\nMOVE\n30,15\n\n0,0\n0,-10");
    EXPECT_NE(drawn.find("[(30.0, 0.0), (30.0, 10.0)]"), std::string::npos) << drawn;
    EXPECT_EQ(moved, drawn);
}

}  // namespace
