/*
 * Runs the climate command in the program with scripted dialog answers and checks what it leaves
 * in the project file. Before each test the fixture writes a solution, a project that lists one of
 * two drawings, and a climate file with a second document added. A test passes a drawing and its
 * answers to Climat, then either reads the project back through Kept, which relies on a separate
 * Python script, or compares the file's bytes. The project file is written anew for each test, so
 * no test depends on another's edits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "warmline/tests/PluginSession.h"

namespace {

// A second document, the default one, beside the data folder's: places whose climate holds
// its first value only.
std::string Place(const std::string& name) {
    // The name goes into the attribute unescaped, so it must hold no double quote, ampersand or
    // less-than sign.
    return "<city name=\"" + name +
           "\"><climat><max-cold-day-t><mcd-item prov=\"0,980\">-39,000</mcd-item>"
           "</max-cold-day-t></climat></city>";
}

// Of the two places in "Омская область" the filter "ск" keeps Омск and drops Тара.
const std::string kDefaultDocument =
    "<n-doc name=\"СП 131.13330.2012\"><country name=\"Россия\">"
    "<region name=\"Московская область\">" +
    Place("Москва") + "</region><region name=\"Омская область\">" + Place("Омск") + Place("Тара") +
    "</region></country><country name=\"Казахстан\">" + "<region name=\"Карагандинская область\">" +
    Place("Караганда") + "</region></country></n-doc>";

// A drawing of a project of the data folder's solution, whose additional data has a soil and
// an older climate, and one outside every project.
class ProjectClimateScript : public warmlinetest::PluginSession {
protected:
    // A failed ASSERT ends the set-up and gtest then skips the test body, so no test runs on a
    // half-made project.
    void SetUp() override {
        PluginSession::SetUp();
        // The folder must exist before the loop, which saves the listed drawing inside it.
        std::filesystem::create_directories(project);
        for (const std::filesystem::path& drawing : {listed, other}) {
            const kest::testing::ProgramResult made =
                Run(KEST_WARMLINE, {"--save", drawing.string()});
            ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
        }
        // Only the first drawing is listed, which is what puts the other outside the project. The
        // old climate has a name and no values, so Kept prints no mid-t line for it until the
        // program saves a climate.
        kest::testing::WriteBytes(
            projectFile,
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<project>\n"
            "<info><description/><timeshtamp/></info>\n"
            "<stamp><develop/><zav-group/><glav-spec/><nach-otdela/><n-control/><gip/><code/>"
            "<project1/><project2/><desc1/><desc2/><name1/><name2/><stadia/><list/><listov/>"
            "<company1/><company2/></stamp>\n"
            "<files><file name=\"план.dxf\" path=\"" +
                listed.string() +
                "\" desc=\"\"/></files>\n<add-data><soil><freeze-depth>1.800</freeze-depth>"
                "<water-depth>2.500</water-depth></soil><climate><city name=\"Прежний\"/>"
                "</climate></add-data>\n</project>\n");
        kest::testing::WriteBytes(data() / "Проекты.xml",
                                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<solution>\r\n"
                                  "<project name=\"Сеть\">\r\n<path>" +
                                      projectFile.string() +
                                      "</path>\r\n</project>\r\n</solution>\r\n");
        // The configuration loads no further without a specification settings file.
        kest::testing::WriteBytes(data() / "Спецификация.xml",
                                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<products/>\n");
        std::string climate = kest::testing::ReadBytes(std::filesystem::path(KEST_PLAN_DATA) /
                                                       "Климатические условия.xml");
        // The last closing tag is the root's own, so the added document lands behind those already
        // there. Without the tag the position is npos, on which insert would throw; the assertion
        // stops first.
        const std::size_t end = climate.rfind("</root>");
        ASSERT_NE(end, std::string::npos);
        climate.insert(end, kDefaultDocument);
        kest::testing::WriteBytes(data() / "Климатические условия.xml", climate);
    }

    // The script has to be written before the run that uses it. The exit code is left to the
    // caller, since one of the tests expects a failure.
    kest::testing::ProgramResult Climat(const std::filesystem::path& drawing,
                                        const std::string& answers) {
        Script("ВЛ_КЛИМАТ\n" + answers);
        return Run(KEST_WARMLINE, {"--open", drawing.string()});
    }

    // EXPECT is used because gtest's ASSERT works only in functions that return void.
    std::string Kept() const {
        const kest::testing::ProgramResult read = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/project_file.py",
             projectFile.string()});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }

    // The project file and the listed drawing are built from this path, and members are
    // initialised in order of declaration, so it must stay ahead of them.
    std::filesystem::path project = folder / "Проект";
    std::filesystem::path projectFile = project / "Сеть.prj";
    std::filesystem::path listed = project / "план.dxf";
    std::filesystem::path other = folder / "другой.dxf";
};

// The chosen place has no mid-t in its document, so 0,000 is saved for it.
TEST_F(ProjectClimateScript, AFilteredPlaceBecomesTheProjectsClimateBesideItsSoil) {
    // "СК" finds both regions whatever the letter case; the place list then holds the region's.
    const kest::testing::ProgramResult result =
        Climat(listed, "[OK] 193=Россия 118=СК 194=\"Омская область\" 119=ск 195=Омск ?119=Омск\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Kept(), "stamp \nsoil 1.800 2.500\ncity Омск\nmid-t 0,000\n");
}

// "моск" occurs in "Московская область" but not in "Омская область", so picking the latter fails
// the run and the old place stays.
TEST_F(ProjectClimateScript, AFilterLeavesOutTheNamesWithoutIt) {
    const kest::testing::ProgramResult result =
        Climat(listed, "[OK] 193=Россия 118=моск 194=\"Омская область\"\n");
    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_EQ(Kept(), "stamp \nsoil 1.800 2.500\ncity Прежний\n");
}

// The 5,4 can only come from the data folder's document: Москва in the default one has no such
// value and would be saved as 0,000.
TEST_F(ProjectClimateScript, AnotherDocumentSwitchesTheListsAndShowsItsPlacesClimate) {
    // The country edit keeps its text, the country list shows the new document's countries.
    const kest::testing::ProgramResult result =
        Climat(listed,
               "[OK] 117=Каз sysmenu=Документ... ?117=Каз 193=Россия 194=\"Московская область\" "
               "195=Москва ?145=5,4 ?146=7,9\n"
               "[OK@171] 197=\"СНиП 23-01-99\"\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Kept(), "stamp \nsoil 1.800 2.500\ncity Москва\nmid-t 5,400\n");
}

// Comparing bytes instead of values also catches a rewrite of the file with equal content.
TEST_F(ProjectClimateScript, NoPlaceOrACancelKeepsTheClimateAndSaysTheAbort) {
    for (const char* answer : {"[OK] 193=Россия\n", "[Cancel]\n"}) {
        const std::string before = kest::testing::ReadBytes(projectFile);
        const kest::testing::ProgramResult result = Climat(listed, answer);
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_NE(result.output.find("Команда прервана"), std::string::npos) << result.output;
        EXPECT_EQ(kest::testing::ReadBytes(projectFile), before) << answer;
    }
}

// The command ends with its message before any dialog, so the script needs no answers.
TEST_F(ProjectClimateScript, ADrawingOutsideTheProjectsIsTold) {
    const kest::testing::ProgramResult result = Climat(other, "");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Нет активного проекта! Создайте или выберите проект."),
              std::string::npos)
        << result.output;
}

}  // namespace
