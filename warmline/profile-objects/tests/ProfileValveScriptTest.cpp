// An air valve laid at the end of the check module's overhead trace in the headless session:
// saved, read by ezdxf and opened again at its trace's end; its dialog answered by the script;
// erased with its branch line.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/profile-objects/tests/CheckModuleScript.h"

namespace {

struct Valve {
    std::string handle, frame;
    double station = 0, mark = 0;
    int air = 0;
    std::string trace, pipe;
    double blockStation = 0, blockMark = 0;
    std::string map;
};

class ProfileValveScript : public ::testing::Test {
protected:
    kest::testing::ProgramResult Run(const std::string& lines,
                                     const std::vector<std::string>& more) const {
        return proftest::RunCheckScript(folder.Path(), lines, more);
    }

    static std::vector<std::vector<Valve>> Valves(const std::string& output) {
        return proftest::ParsedListings(output, "PWVALVES", "Valve", [](const std::string& line) {
            std::istringstream fields(line);
            Valve valve;
            fields >> valve.handle >> valve.frame >> valve.station >> valve.mark >> valve.air >>
                valve.trace >> valve.pipe >> valve.blockStation >> valve.blockMark;
            std::getline(fields, valve.map);
            return valve;
        });
    }

    // The valve as drawn, the drawing saved.
    Valve Drawn() const {
        const auto run = Run("PWDRAW\nPWPIPE\n" + templates + "\nPWVALVES\n", {"--save", drawn});
        EXPECT_NE(run.output.find("valved=1"), std::string::npos) << run.output;
        const auto listings = Valves(run.output);
        EXPECT_EQ(listings.size(), 1u);
        EXPECT_EQ(listings.empty() ? 0u : listings[0].size(), 1u) << run.output;
        return listings.empty() || listings[0].empty() ? Valve() : listings[0][0];
    }

    // What profile_kinds.py prints of the drawing, the frame's values given where it takes
    // them.
    static std::string Read(const std::string& what, const std::string& file,
                            const std::vector<std::string>& handles) {
        std::vector<std::string> command = {
            "/usr/bin/python3", std::string(KEST_PROFILE_OBJECT_TESTS) + "/profile_kinds.py", what,
            file};
        if (what != "links")
            command.insert(command.end(), {"1000", "2000", "30", "0.002", "0.02", "100"});
        command.insert(command.end(), handles.begin(), handles.end());
        const auto read = kest::testing::RunProgram(command);
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }

    kest::testing::TempFolder folder;
    std::string drawn = (folder / "drawn.dxf").string();
    std::string edited = (folder / "edited.dxf").string();
    std::string templates = (std::filesystem::path(KEST_PLAN_DATA) / "Шаблоны").string();
};

// At 95 m on the pipe at mark 111, the block a quarter metre higher at the end of its line.
TEST_F(ProfileValveScript, AValveIsSavedReadByEzdxfAndComesBackAtItsTracesEnd) {
    const Valve made = Drawn();
    EXPECT_NEAR(made.station, 95.0, 1e-6);
    EXPECT_NEAR(made.mark, 111.0, 1e-6);
    EXPECT_EQ(made.air, 1);
    EXPECT_NE(made.pipe, "-");
    EXPECT_NEAR(made.blockStation, 95.0, 1e-6);
    EXPECT_NEAR(made.blockMark, 111.25, 1e-6);
    EXPECT_EQ(made.map, " Т1=Труба;ГОСТ 3262-75;32;3.2|Вентиль;МА;КШ;32");

    const auto reopened =
        Valves(Run("PWTEMPLATES\n" + templates + "\nPWVALVES\n", {"--open", drawn}).output);
    ASSERT_EQ(reopened.size(), 1u);
    ASSERT_EQ(reopened[0].size(), 1u);
    const Valve& again = reopened[0][0];
    EXPECT_EQ(again.handle, made.handle);
    EXPECT_EQ(again.frame, made.frame);
    EXPECT_EQ(again.trace, made.trace);
    EXPECT_EQ(again.pipe, made.pipe);
    EXPECT_NEAR(again.station, 95.0, 1e-6);
    EXPECT_NEAR(again.mark, 111.0, 1e-6);
    EXPECT_EQ(again.map, made.map);

    EXPECT_EQ(Read("shapes", drawn, {made.handle, made.pipe}),
              "insert Вентиль 95.000000 111.250000 ordinate False\n"
              "line 95.000000 111.000000 95.000000 111.250000\n");
    const std::string stored = Read("drawing", drawn, {made.frame, made.handle});
    EXPECT_NE(stored.find("object 150\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("map trace-handle " + made.trace + "\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("map valve-type 1\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("map valve-map <valves>"), std::string::npos) << stored;
    EXPECT_NE(stored.find("<valve-item net=\"Т1\" pipe=\"Труба;ГОСТ 3262-75;32;3.2\" "
                          "valve=\"Вентиль;МА;КШ;32\"/>"),
              std::string::npos)
        << stored;
    EXPECT_EQ(Read("links", drawn, {made.handle, "PIPE"}), "link PIPE " + made.pipe + "\n");
}

// The dialog lists the net "Т1", which the answers select; OK rewrites the valve as it was,
// Cancel leaves it. The frame is no valve: its edit is not the valves'.
TEST_F(ProfileValveScript, TheValveDialogIsAnsweredByTheScript) {
    const Valve made = Drawn();
    const std::string edit = "PWEDITVALVE\n" + made.handle + "\n";
    const auto run = Run("PWTEMPLATES\n" + templates + "\n" + edit + "[OK@231] 362=Т1\n" + edit +
                             "[Отмена@231] 362=Т1\nPWEDITVALVE\n" + made.frame + "\nPWVALVES\n",
                         {"--open", drawn, "--save", edited});
    std::vector<std::string> results;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Edited: ", 0) == 0) results.push_back(line);
    EXPECT_EQ(results, (std::vector<std::string>{"Edited: 1", "Edited: 1", "Edited: 0"}))
        << run.output;
    const auto listed = Valves(run.output);
    ASSERT_EQ(listed.size(), 1u);
    ASSERT_EQ(listed[0].size(), 1u);
    EXPECT_EQ(listed[0][0].map, made.map);

    const auto saved = Valves(Run("PWVALVES\n", {"--open", edited}).output);
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_EQ(saved[0].size(), 1u);
    EXPECT_EQ(saved[0][0].pipe, made.pipe);
    EXPECT_EQ(saved[0][0].map, made.map);
}

}  // namespace
