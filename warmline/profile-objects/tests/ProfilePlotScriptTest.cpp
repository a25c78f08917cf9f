// A model plotted onto a new profile in the headless session, on a drawing another program
// wrote, its cellar template picked in the dialog: the saved drawing read by ezdxf, and opened
// again with everything on its frame.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/profile-objects/tests/CheckModuleScript.h"

namespace {

struct Listed {
    int code = 0;
    std::string handle, station, frame;
};

std::vector<std::vector<Listed>> ObjectListings(const std::string& output) {
    return proftest::ParsedListings(output, "PWLIST", "Object", [](const std::string& line) {
        std::istringstream fields(line);
        Listed object;
        fields >> object.code >> object.handle >> object.station;
        // The frame lists its name where the others list their station and frame.
        if (object.code != 102) fields >> object.frame;
        return object;
    });
}

bool operator==(const Listed& a, const Listed& b) {
    return a.code == b.code && a.handle == b.handle && a.station == b.station && a.frame == b.frame;
}

class ProfilePlotScript : public ::testing::Test {
protected:
    // A drawing of another program's, with a line of its own.
    void WriteDrawing() const {
        const auto write = kest::testing::RunProgram(
            {"/usr/bin/python3", "-c",
             "import sys, ezdxf\n"
             "doc = ezdxf.new('R2013')\n"
             "doc.layers.add('Ситуация')\n"
             "doc.modelspace().add_line((0, 0), (500, 0), dxfattribs={'layer': 'Ситуация'})\n"
             "doc.saveas(sys.argv[1])\n",
             written});
        ASSERT_EQ(write.exitCode, 0) << write.errors;
    }

    kest::testing::TempFolder folder;
    std::string written = (folder / "written.dxf").string();
    std::string plotted = (folder / "plotted.dxf").string();
};

TEST_F(ProfilePlotScript, AModelPlottedOnADrawingOfAnotherProgramIsReadBackByEzdxf) {
    WriteDrawing();

    const auto run = proftest::RunCheckScript(folder.Path(), "PWPLOT\nPWLIST\n",
                                              {"--open", written, "--save", plotted});
    EXPECT_NE(run.output.find("Plotted: built=1"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Не удалось"), std::string::npos) << run.output;
    const auto listings = ObjectListings(run.output);
    ASSERT_EQ(listings.size(), 1u) << run.output;
    const std::vector<Listed>& made = listings[0];
    ASSERT_FALSE(made.empty());
    ASSERT_EQ(made[0].code, 102);
    const std::string frame = made[0].handle;
    std::vector<std::pair<int, std::string>> kinds;
    std::vector<std::string> traces;
    for (std::size_t i = 1; i < made.size(); ++i) {
        EXPECT_EQ(made[i].frame, frame) << made[i].handle;
        if (made[i].code == 108)
            traces.push_back(made[i].handle);
        else
            kinds.emplace_back(made[i].code, made[i].station);
    }
    // In the plotting order: the point, the connection, the consumer, then the source.
    const std::vector<std::pair<int, std::string>> expected = {{103, "50.000000000"},
                                                               {104, "100.000000000"},
                                                               {120, "60.000000000"},
                                                               {120, "200.000000000"}};
    EXPECT_EQ(kinds, expected);
    ASSERT_FALSE(traces.empty());

    // The pipe 0.8 m under the design line (105 at 0 m, 110 at 100 m, 108 at 300 m), coming up
    // to each building's mark of 106 from 5 m either side at 0.002, as ezdxf reads its
    // polylines back in the frame's terms.
    std::vector<std::string> command = {
        "/usr/bin/python3",
        std::string(KEST_PROFILE_OBJECT_TESTS) + "/profile_kinds.py",
        "shapes",
        plotted,
        "1000",
        "2000",
        "0",
        "0.002",
        "0.02",
        "100"};
    command.insert(command.end(), traces.begin(), traces.end());
    const auto read = kest::testing::RunProgram(command);
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    std::istringstream lines(read.output);
    std::vector<std::pair<double, double>> pipe;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string word;
        fields >> word;
        ASSERT_EQ(word, "line") << line;
        for (double station, mark; fields >> station >> mark;) {
            if (pipe.empty() || std::abs(pipe.back().first - station) > 1e-6)
                pipe.emplace_back(station, mark);
        }
    }
    const std::vector<std::pair<double, double>> laid = {{0, 104.2},   {55, 105.99},  {60, 106},
                                                         {65, 105.99}, {100, 109.2},  {195, 105.99},
                                                         {200, 106},   {205, 105.99}, {300, 107.2}};
    ASSERT_EQ(pipe.size(), laid.size()) << read.output;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        EXPECT_NEAR(pipe[i].first, laid[i].first, 1e-6) << i;
        EXPECT_NEAR(pipe[i].second, laid[i].second, 1e-6) << i;
    }

    // Opened again, every object comes back on its frame.
    const auto reopened = ObjectListings(
        proftest::RunCheckScript(folder.Path(), "PWLIST\n", {"--open", plotted}).output);
    ASSERT_EQ(reopened.size(), 1u);
    EXPECT_EQ(reopened[0], made);
}

// The strip as ezdxf reads it along the plan section's axis (station, offset across), drawn
// again by the frame's store from the pipe as laid (the channel stretch in two traces): each
// trace's line, the channel's two lines a tenth of the section either side, the mark of the
// path's turn at its end and a dimension between the stops.
TEST_F(ProfilePlotScript, ThePlottedProfilesUnfoldedPlanIsReadBackByEzdxfInItsSection) {
    WriteDrawing();
    const auto run = proftest::RunCheckScript(folder.Path(), "PWPLOTPLAN\n",
                                              {"--open", written, "--save", plotted});
    EXPECT_NE(run.output.find("Plotted: built=1"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Не удалось"), std::string::npos) << run.output;
    const auto sections = proftest::Listings(run.output, "PWPLOTPLAN", "Section");
    ASSERT_EQ(sections.size(), 1u);
    ASSERT_EQ(sections[0].size(), 1u) << run.output;
    std::istringstream fields(sections[0][0]);
    std::string x, y, height;
    fields >> x >> y >> height;

    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_PROFILE_OBJECT_TESTS) + "/strip_layout.py", plotted,
         x, y, height, "1", "0", "0.002"});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output,
              "123 line 0.000 0.000 to 100.000 0.000\n"
              "123 line 100.000 0.000 to 120.000 0.000\n"
              "123 line 120.000 0.000 to 300.000 0.000\n"
              "134 symbol at 300.000 0.000\n"
              "139 line 0.000 -3.000 to 100.000 -3.000\n"
              "139 line 0.000 3.000 to 100.000 3.000\n"
              "139 line 100.000 -3.000 to 120.000 -3.000\n"
              "139 line 100.000 3.000 to 120.000 3.000\n"
              "141 dimension '100,00' 0.000 0.000 to 100.000 0.000\n"
              "141 dimension '20,00' 100.000 0.000 to 120.000 0.000\n"
              "141 dimension '180,00' 120.000 0.000 to 300.000 0.000\n");
}

// The user picks the cellar template in the cellar dialog before the frame is plotted: the
// second template offered, or Cancel, which leaves the new cellar without one. ezdxf reads
// back the frame's additional data and the templates the drawing keeps; opened again, the
// frame's cellar names its template.
TEST_F(ProfilePlotScript, TheCellarTemplatePickedInTheDialogIsKeptWithTheSavedFrame) {
    struct Case {
        const char* answer;
        std::string chosen, sections, read;
    };
    const std::vector<Case> cases = {
        {"[OK@9] 111/1=\"Надземный\"", "Надземный", " Отметки Развернутый план",
         "data Dezudi_template=Надземный\n"
         "data Show_dezudi_head=true\n"
         "data Show_dezudi_union=false\n"
         "template Надземный: Отметки 10, Развернутый план 30\n"},
        {"[Отмена@9]", "", "",
         "data Show_dezudi_head=true\n"
         "data Show_dezudi_union=false\n"},
    };
    WriteDrawing();
    for (const Case& c : cases) {
        const auto run = proftest::RunCheckScript(
            folder.Path(), std::string("PWPLOTCELLAR\n") + c.answer + "\nPWCELLARS\n",
            {"--open", written, "--save", plotted});
        // The dialog's answer is not looked at: the cellar's own template is taken.
        EXPECT_NE(run.output.find("Cellar: edited=1 template=[" + c.chosen + "] union=0"),
                  std::string::npos)
            << c.answer << run.output;
        EXPECT_NE(run.output.find("Plotted: built=1"), std::string::npos) << run.output;
        const auto cellars = proftest::Listings(run.output, "PWCELLARS", "Cellar");
        ASSERT_EQ(cellars.size(), 1u) << run.output;
        ASSERT_EQ(cellars[0].size(), 1u) << run.output;
        const std::string frame = cellars[0][0].substr(0, cellars[0][0].find(' '));
        EXPECT_EQ(cellars[0][0], frame + " [" + c.chosen + "]" + c.sections);

        const auto read = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_PROFILE_OBJECT_TESTS) + "/cellar_choice.py",
             plotted});
        ASSERT_EQ(read.exitCode, 0) << read.errors;
        EXPECT_EQ(read.output, c.read) << c.answer;

        const auto reopened = proftest::Listings(
            proftest::RunCheckScript(folder.Path(), "PWCELLARS\n", {"--open", plotted}).output,
            "PWCELLARS", "Cellar");
        ASSERT_EQ(reopened.size(), 1u);
        ASSERT_EQ(reopened[0].size(), 1u);
        EXPECT_EQ(reopened[0][0], frame + " [" + c.chosen + "]") << c.answer;
    }
}

}  // namespace
