/*
 * The explication command is run in a child program on a sheet drawing, and what it drew is read
 * back as one text line per entity. Draw has a Python script write the plan with the wanted
 * layings and the sheet, then lists the sheet in the project, so it comes before Explication in
 * each test. Explication feeds the command its answers, saves to a separate file and has the same
 * script describe that file. The tests compare these lines in drawing order, with the title last,
 * so both coordinates and order count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "warmline/tests/ProjectSession.h"

namespace {

// The plan and a sheet without traces in one project, both 1:500: texts and blocks drawn on
// the sheet are twice their size at 1:1000.
class ExplicationScript : public warmlinetest::ProjectSession {
protected:
    // `layings` is a comma-separated list of laying numbers for the plan, repeats allowed. The
    // sheet's last argument is an empty string unless its UCS is to be turned. A second call in
    // one test writes all three files again.
    void Draw(const std::string& layings, bool turned = false) {
        Python({"plan", listed.string(), layings});
        Python({"sheet", sheet.string(), turned ? "turned" : ""});
        WriteProject("", {sheet});
    }

    // The command run on the sheet and saved; the output and the explication's entities.
    std::pair<std::string, std::vector<std::string>> Explication(
        const std::string& answers, const std::filesystem::path& drawing) {
        // The answers follow the command's name in the script, so each of them has to bring its
        // own line end.
        Script("ВЛ_ЭКСПЛИКАЦИЯ\n" + answers);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", drawing.string(), "--save", saved.string(), "--echo"});
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value; the entities are read even after a failed run.
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        std::istringstream lines(Python({"inspect", saved.string()}));
        std::vector<std::string> entities;
        // The output's last line end adds no empty entity, so an untouched sheet gives an empty
        // vector and not one blank string.
        for (std::string line; std::getline(lines, line);) entities.push_back(line);
        return {run.output, entities};
    }

    // The first argument picks what the script does: "plan", "sheet" or "inspect". A failure is
    // recorded with the script's error text, and whatever it printed is still returned.
    std::string Python(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(KEST_TEST_SCRIPTS) + "/explication_plan.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const kest::testing::ProgramResult result =
            kest::testing::RunProgram(command, std::chrono::seconds(60));
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    // The x of the title, the last text drawn.
    static double TitleX(const std::vector<std::string>& entities) {
        // The list must not be empty here, so callers assert its size first.
        std::istringstream line(entities.back());
        std::string kind;
        std::string text;
        std::string point;
        // The title has one space inside, so it takes two reads: the first gets
        // "{\W1.000000;Экспликация", the second overwrites it with "обозначений}", and the next
        // word is the point. A title with another number of words would put the wrong word in
        // `point`.
        line >> kind >> text >> text >> point;
        return std::stod(point.substr(0, point.find(',')));
    }

    std::filesystem::path sheet = project / "лист.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
};

// The closing brace and space make the prefix test cover the whole text, so a longer title doesn't
// match.
constexpr const char* kTitle = "MTEXT {\\W1.000000;Экспликация обозначений} ";

// Rows 2.75 apart from 195.875 down (the title's 1 and 2.5 and half a name's 1.25 below the
// pick), the trestles a row further; three supports at the quarter points of the 25 long line.
TEST_F(ExplicationScript, EveryLayingOnceInLayingOrderUnderTheTitle) {
    // Nine traces with seven different layings, out of order and with 0 and 3 repeated: the table
    // has to sort them and drop the repeats.
    Draw("6,0,3,1,2,5,4,0,3");
    const auto [output, entities] = Explication("100,200\n", sheet);
    EXPECT_EQ(output.find("Ошибка"), std::string::npos) << output;
    const std::vector<std::string> rows{
        "LWPOLYLINE 100,193.125 125,193.125 Подземная",
        "MTEXT Бесканальная 126.5,193.125 2.5 4 1,0 fill",
        "LWPOLYLINE 100,190.375 125,190.375 Трасса в проходном канале",
        "MTEXT В проходном канале 126.5,190.375 2.5 4 1,0 fill",
        "LWPOLYLINE 100,187.625 125,187.625 Трасса в непроходном канале",
        "MTEXT В непроходном канале 126.5,187.625 2.5 4 1,0 fill",
        "LWPOLYLINE 100,184.875 125,184.875 BYLAYER",
        "INSERT ВЛ_НИЗКАЯ_ОПОРА 106.25,184.875 2 0",
        "INSERT ВЛ_НИЗКАЯ_ОПОРА 112.5,184.875 2 0",
        "INSERT ВЛ_НИЗКАЯ_ОПОРА 118.75,184.875 2 0",
        "MTEXT На низких опорах 126.5,184.875 2.5 4 1,0 fill",
        "LWPOLYLINE 100,182.125 125,182.125 BYLAYER",
        "INSERT ВЛ_ВЫСОКАЯ_ОПОРА 106.25,182.125 2 0",
        "INSERT ВЛ_ВЫСОКАЯ_ОПОРА 112.5,182.125 2 0",
        "INSERT ВЛ_ВЫСОКАЯ_ОПОРА 118.75,182.125 2 0",
        "MTEXT На высоких опорах 126.5,182.125 2.5 4 1,0 fill",
        "LWPOLYLINE 100,179.375 125,179.375 BYLAYER",
        "INSERT ВЛ_ОПОРА_НА_СТЕНЕ 106.25,179.375 2 0",
        "INSERT ВЛ_ОПОРА_НА_СТЕНЕ 112.5,179.375 2 0",
        "INSERT ВЛ_ОПОРА_НА_СТЕНЕ 118.75,179.375 2 0",
        "MTEXT По стене 126.5,179.375 2.5 4 1,0 fill",
        "LWPOLYLINE 100,173.875 125,173.875 BYLAYER",
        "INSERT ВЛ_ОПОРА_ЭСТАКАДА 106.25,173.875 2 0",
        "INSERT ВЛ_ОПОРА_ЭСТАКАДА 112.5,173.875 2 0",
        "INSERT ВЛ_ОПОРА_ЭСТАКАДА 118.75,173.875 2 0",
        "MTEXT На эстакадах 126.5,173.875 2.5 4 1,0 fill",
    };
    // Three rows of a line and a name and four rows with three supports besides make 3 * 2 + 4 * 5
    // = 26 entities, and the title is the 27th. The assertion also guards `entities.end() - 1`
    // below, which is invalid on an empty list.
    ASSERT_EQ(entities.size(), rows.size() + 1) << warmlinetest::Joined(entities);
    EXPECT_EQ(std::vector<std::string>(entities.begin(), entities.end() - 1), rows);
    EXPECT_EQ(entities.back().rfind(kTitle, 0), 0u) << entities.back();
    // Only the title's y is compared, 1.25 above the picked 200. Its x depends on how wide the
    // names are, which the next test looks at.
    EXPECT_NE(entities.back().find(",201.25 5 5 1,0 fill"), std::string::npos) << entities.back();
}

// The names widen what the title is centred over.
TEST_F(ExplicationScript, ALongerNameMovesTheTitleRight) {
    // One laying gives a line, a name and the title, three entities; the second drawing adds
    // another line and name.
    Draw("0");
    const auto [alone, one] = Explication("100,200\n", sheet);
    ASSERT_EQ(one.size(), 3u) << alone << warmlinetest::Joined(one);
    Draw("0,2");
    const auto [longer, two] = Explication("100,200\n", sheet);
    ASSERT_EQ(two.size(), 5u) << longer << warmlinetest::Joined(two);
    // Names start 26.5 right of the pick, so centring over the line and gap alone would give x =
    // 113.25. A title beyond that shows that the name's own width counts too.
    EXPECT_GT(TitleX(one), 100 + 26.5 / 2);
    EXPECT_GT(TitleX(two), TitleX(one));
}

// The same pick as in the upright case, so UCS point (100, 193.125) is expected at the world's
// (-193.125, 100), with texts running along 0,1 and blocks turned by 90 degrees.
TEST_F(ExplicationScript, RowsRunAlongATurnedUcs) {
    Draw("0,3", true);
    const auto [output, entities] = Explication("100,200\n", sheet);
    // Two entities for laying 0, five for laying 3 and the title; index 3 is therefore the first
    // of the three supports.
    ASSERT_EQ(entities.size(), 8u) << output << warmlinetest::Joined(entities);
    // UCS (x, y) is the world's (-y, x).
    EXPECT_EQ(entities[0], "LWPOLYLINE -193.125,100 -193.125,125 Подземная");
    EXPECT_EQ(entities[1], "MTEXT Бесканальная -193.125,126.5 2.5 4 0,1 fill");
    EXPECT_EQ(entities[3], "INSERT ВЛ_НИЗКАЯ_ОПОРА -190.375,106.25 2 90");
    EXPECT_NE(entities.back().find(" 5 5 0,1 fill"), std::string::npos) << entities.back();
}

// Of two plan drawings the later in the project's order is the plan.
TEST_F(ExplicationScript, TheLaterOfTwoPlanDrawingsGivesTheLayings) {
    // Draw's own project has only the first plan, so the project is written again below with the
    // second plan after the sheet.
    Draw("0");
    const std::filesystem::path later = project / "план2.dxf";
    Python({"plan", later.string(), "5"});
    WriteProject("", {sheet, later});
    const auto [output, entities] = Explication("100,200\n", sheet);
    // A line, three supports, the name and the title of laying 5 alone. Laying 0 alone would give
    // 3 entities, and both together 8.
    ASSERT_EQ(entities.size(), 6u) << output << warmlinetest::Joined(entities);
    EXPECT_EQ(entities[4], "MTEXT По стене 126.5,193.125 2.5 4 1,0 fill");
}

// No answer is scripted, because the command has to stop before it asks for the point.
TEST_F(ExplicationScript, ADrawingOutsideTheProjectsGetsNothing) {
    Draw("0");
    const auto [output, entities] = Explication("", other);
    EXPECT_NE(output.find("Нет активного проекта!"), std::string::npos) << output;
    EXPECT_EQ(output.find("Укажите точку вставки"), std::string::npos) << output;
    EXPECT_TRUE(entities.empty()) << warmlinetest::Joined(entities);
}

// The escape character stands in for the point. The run still has to end with exit code 0, which
// Explication checks.
TEST_F(ExplicationScript, CancellingThePointDrawsNothing) {
    Draw("0,3");
    const auto [output, entities] = Explication("\x1b\n", sheet);
    EXPECT_NE(output.find("Укажите точку вставки экспликации сетей:"), std::string::npos) << output;
    // The user-abort message of the CAD library's language.
    EXPECT_TRUE(output.find("Команда прервана пользователем.") != std::string::npos ||
                output.find("Command aborted by user.") != std::string::npos)
        << output;
    EXPECT_TRUE(entities.empty()) << warmlinetest::Joined(entities);
}

// A support block the template lacks: the rest of the table is drawn and the failure told.
TEST_F(ExplicationScript, ASymbolThatCannotBeInsertedIsReported) {
    // This first run is cancelled and its result dropped; the option is changed only after the
    // plug-in has run once on the project.
    Draw("3,0");
    Explication("\x1b\n", sheet);
    SetOptions({"slsupport-opt/SLSupportLowBlockName=ВЛ_НЕТ_ТАКОЙ"});
    const auto [output, entities] = Explication("100,200\n", sheet);
    EXPECT_NE(output.find("Ошибка при нанесении экспликации сетей!"), std::string::npos) << output;
    // Without its three supports the second row keeps its line and name, so 5 entities remain of
    // the usual 8. Its y is still 190.375: the missing block moves nothing.
    ASSERT_EQ(entities.size(), 5u) << output << warmlinetest::Joined(entities);
    EXPECT_EQ(entities[2], "LWPOLYLINE 100,190.375 125,190.375 BYLAYER");
    EXPECT_EQ(entities[3], "MTEXT На низких опорах 126.5,190.375 2.5 4 1,0 fill");
    EXPECT_EQ(entities[4].rfind(kTitle, 0), 0u) << entities[4];
}

}  // namespace
