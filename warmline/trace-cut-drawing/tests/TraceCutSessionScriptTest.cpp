// The sample cross-section drawn in the headless session by the check module's session, saved
// and read by ezdxf, then opened again and followed through the user's MOVE, ERASE and U.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

class TraceCutSessionScript : public ::testing::Test {
protected:
    kest::testing::ProgramResult Run(const std::string& lines,
                                     const std::vector<std::string>& more) const {
        kest::testing::WriteBytes(folder / "run.scr", lines);
        std::vector<std::string> command = {KEST_CADHOST, "--load", KEST_TRACE_CUT_CHECK_MODULE,
                                            "--script", (folder / "run.scr").string()};
        command.insert(command.end(), more.begin(), more.end());
        auto run = kest::testing::RunProgram(command, std::chrono::seconds(120));
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run;
    }

    // The sections of each listing in the output, a line each without its handle.
    static std::vector<std::vector<std::string>> Listings(const std::string& output) {
        std::vector<std::vector<std::string>> listings;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Command: CUTLIST", 0) == 0) listings.emplace_back();
            if (line.rfind("Section ", 0) != 0 || listings.empty()) continue;
            listings.back().push_back(line.substr(line.find(' ', 8) + 1));
        }
        return listings;
    }

    void Draw() const {
        const auto run = Run("CUTDRAW\n", {"--save", drawn});
        EXPECT_NE(run.output.find("Drawn: 1"), std::string::npos) << run.output;
    }

    kest::testing::TempFolder folder;
    std::string drawn = (folder / "drawn.dxf").string();
};

TEST_F(TraceCutSessionScript, EzdxfReadsTheDrawnSectionWithItsMarksAndNotes) {
    Draw();
    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TRACE_CUT_DRAWING_TESTS) + "/drawn_section.py",
         drawn});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    // At 1:20 the masks are 108 × 0.05 wide, the chain between the pipes 600 long over 30.
    const std::string line = "LWPOLYLINE ACAD_ISO10W100 0.30\n";
    EXPECT_EQ(read.output,
              "DIMENSION 30.00 -25.00 20\n"
              "DIMENSION 30.00 -5.40 20\n" +
                  line + line + line + line +
                  "LWPOLYLINE BYLAYER 1.00\n"
                  "WIPEOUT 38 5.400\n"
                  "WIPEOUT 38 5.400\n"
                  "FRAME 5000.000 3000.000\n"
                  "map T0 1\n"
                  "map T1 B(600<1>)\n"
                  "map name \n"
                  "map scale 0.05000000000000\n"
                  "map table0 T\n"
                  "map tmpl Канал\n"
                  "net0 INSERT\n"
                  "net1 INSERT\n"
                  "balkNum 3\n"
                  "addId 12\n"
                  "CAPTION 12 - 12\n"
                  "NOTE Т1 %%C108,00 x4,00\n"
                  "NOTE Т2 %%C108,00 x4,00\n");
}

TEST_F(TraceCutSessionScript, TheReopenedSectionFollowsAMoveAnEraseAndItsUndo) {
    Draw();
    const auto run =
        Run("CUTLIST\nMOVE\n5000,2999\n\n0,0\n100,50\nCUTLIST\nERASE\n5100,3049\n\nCUTLIST\nU\n"
            "CUTLIST\n",
            {"--open", drawn});
    const auto listings = Listings(run.output);
    ASSERT_EQ(listings.size(), 4U) << run.output;
    // The frame and the caption, the two pipes with their masks, centre lines and notes, and
    // the two dimensions.
    EXPECT_EQ(listings[0], std::vector<std::string>{"12 5000.000 3000.000 Т1 Т2 Опора 13"});
    EXPECT_EQ(listings[1], std::vector<std::string>{"12 5100.000 3050.000 Т1 Т2 Опора 13"});
    EXPECT_TRUE(listings[2].empty());
    EXPECT_EQ(listings[3], listings[1]);
    // Each redraw places the section's devices again, and each is taken.
    EXPECT_EQ(run.output.find("Не удалось"), std::string::npos) << run.output;
}

}  // namespace
