/*
 * Drives the climate and project properties commands through scripted dialogs, then checks the
 * project file, the climate file and the printed messages. The fixture writes a project with known
 * soil and climate and adds a second document to the climate file; a test may call WriteProject
 * again to replace the project's data. Climat and Properties differ only in the command they
 * start, and Kept reads the saved project back. Entries of an answer line act from left to right,
 * those with a question mark check a shown value, and a dialog opened from another has its line
 * after that one's.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "warmline/tests/ProjectSession.h"

namespace {

// A second document, the default one, beside the data folder's: places whose climate holds
// its first value only.
std::string Place(const std::string& name) {
    // The name is pasted in as it is, so a character that XML reserves in attributes would break
    // the climate file.
    return "<city name=\"" + name +
           "\"><climat><max-cold-day-t><mcd-item prov=\"0,980\">-39,000</mcd-item>"
           "</max-cold-day-t></climat></city>";
}

// Built when the program starts, before any test runs, and only read afterwards. Its places carry
// no mid-t, so a 0,000 saved for one of them tells that the value came from here.
const std::string kDefaultDocument =
    "<n-doc name=\"СП 131.13330.2012\"><country name=\"Россия\">"
    "<region name=\"Московская область\">" +
    Place("Москва") + "</region><region name=\"Омская область\">" + Place("Омск") + Place("Тара") +
    "</region></country><country name=\"Казахстан\">" + "<region name=\"Карагандинская область\">" +
    Place("Караганда") + "</region></country></n-doc>";

// A drawing of a project of the data folder's solution, whose additional data has a soil and
// an older climate, and one outside every project; the climate file has the data folder's
// document and a second one, the default.
class ProjectDataScript : public warmlinetest::ProjectSession {
protected:
    // The base set-up runs first, and both the project and the climate file are in place before a
    // test starts the program.
    void SetUp() override {
        ProjectSession::SetUp();
        WriteProject(
            "<soil><freeze-depth>1.800</freeze-depth><water-depth>2.500</water-depth></soil>"
            "<climate><city name=\"Прежний\"/></climate>");
        std::string climate = kest::testing::ReadBytes(std::filesystem::path(KEST_PLAN_DATA) /
                                                       "Климатические условия.xml");
        // Searching from the end finds the root's closing tag, and inserting before it makes the
        // new document the last child of the root.
        const std::size_t end = climate.rfind("</root>");
        ASSERT_NE(end, std::string::npos);
        climate.insert(end, kDefaultDocument);
        kest::testing::WriteBytes(data() / "Климатические условия.xml", climate);
    }

    kest::testing::ProgramResult Climat(const std::filesystem::path& drawing,
                                        const std::string& answers) {
        return Command("ВЛ_КЛИМАТ", drawing, answers);
    }
    kest::testing::ProgramResult Properties(const std::filesystem::path& drawing,
                                            const std::string& answers) {
        return Command("ВЛ_СВОЙСТВА_ПРОЕКТА", drawing, answers);
    }

    // The result has one line each for the stamp, the soil and the place, and a mid-t line once
    // the program has saved a climate. That last line tells a saved project from an untouched one
    // even when the place's name is the same.
    std::string Kept() const {
        const kest::testing::ProgramResult read = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/project_file.py",
             projectFile.string()});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }
};

// Both filters are typed in another letter case than some of the names they match: "СК" finds
// "Омская область", and "ск" finds Омск. Once the place is chosen, its name replaces the text of
// the place filter.
TEST_F(ProjectDataScript, AFilteredPlaceBecomesTheProjectsClimateBesideItsSoil) {
    // "СК" finds both regions whatever the letter case; the place list then holds the region's.
    const kest::testing::ProgramResult result =
        Climat(listed, "[OK] 193=Россия 118=СК 194=\"Омская область\" 119=ск 195=Омск ?119=Омск\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Kept(), "stamp \nsoil 1.800 2.500\ncity Омск\nmid-t 0,000\n");
}

// The region is not in the filtered list, so the answer cannot be carried out and the run exits
// with an error. The missing mid-t line shows that nothing was saved.
TEST_F(ProjectDataScript, AFilterLeavesOutTheNamesWithoutIt) {
    const kest::testing::ProgramResult result =
        Climat(listed, "[OK] 193=Россия 118=моск 194=\"Омская область\"\n");
    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_EQ(Kept(), "stamp \nsoil 1.800 2.500\ncity Прежний\n");
}

// Россия can be chosen while the country edit still reads "Каз", so the switch fills the list
// without applying that text. Checks compare the text as shown: 5,4 has a comma, -35.0 a point.
// The saved mid-t gets three decimals, 5,400.
TEST_F(ProjectDataScript, AnotherDocumentSwitchesTheListsAndShowsItsPlacesClimate) {
    // The country edit keeps its text, the country list shows the new document's countries;
    // the cold period's page shows in the tab control, whose controls are named through it.
    const kest::testing::ProgramResult result = Climat(
        listed,
        "[OK] 117=Каз sysmenu=Документ... ?117=Каз 193=Россия 194=\"Московская область\" "
        "195=Москва ?145=5,4 ?146=7,9 ?192/211=-35.0 ?192/105=-14.0 ?192/207=Юг ?192/208=145\n"
        "[OK@171] 197=\"СНиП 23-01-99\"\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Kept(), "stamp \nsoil 1.800 2.500\ncity Москва\nmid-t 5,400\n");
}

TEST_F(ProjectDataScript, OnlyTheChosenTabsPageTakesAnswers) {
    // At opening the warm period's page waits behind its tab.
    const kest::testing::ProgramResult opened = Climat(listed, "[OK] ?192/113=0\n");
    EXPECT_NE(opened.exitCode, 0) << opened.output;
    EXPECT_NE(opened.errors.find("the control 113 is hidden"), std::string::npos) << opened.errors;
    // The first answer brings the warm period's page to the front, so the check of 113 that failed
    // above now passes. Swapping the two would fail again.
    const kest::testing::ProgramResult chosen =
        Climat(listed,
               "[OK] 192=\"Характеристика теплого периода года\" ?192/113=0 193=Россия "
               "194=\"Московская область\" 195=Москва\n");
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output << chosen.errors;
    // The reverse case: 211 is on the page shown at opening, and choosing the other tab hides it.
    // The run fails because the control is hidden, whatever value the check names.
    const kest::testing::ProgramResult left =
        Climat(listed, "[OK] 192=\"Характеристика теплого периода года\" ?192/211=0.0\n");
    EXPECT_NE(left.exitCode, 0) << left.output;
    EXPECT_NE(left.errors.find("the control 211 is hidden"), std::string::npos) << left.errors;
}

// OK without a place counts as an abort too: the exit code is 0, the message is printed and the
// file keeps its bytes. The bytes are read afresh for each answer.
TEST_F(ProjectDataScript, NoPlaceOrACancelKeepsTheClimateAndSaysTheAbort) {
    for (const char* answer : {"[OK] 193=Россия\n", "[Cancel]\n"}) {
        const std::string before = kest::testing::ReadBytes(projectFile);
        const kest::testing::ProgramResult result = Climat(listed, answer);
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_NE(result.output.find("Команда прервана"), std::string::npos) << result.output;
        EXPECT_EQ(kest::testing::ReadBytes(projectFile), before) << answer;
    }
}

// The climate command does not ask for a project file here, unlike the properties command, which
// does so for the same drawing.
TEST_F(ProjectDataScript, ADrawingOutsideTheProjectsIsTold) {
    const kest::testing::ProgramResult result = Climat(other, "");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Нет активного проекта! Создайте или выберите проект."),
              std::string::npos)
        << result.output;
}

// The project lists its drawings by absolute path: a drawing opened by a path relative to
// the working folder, with a detour, is still the project's.
TEST_F(ProjectDataScript, ADrawingOpenedByARelativePathIsItsProjects) {
    // The path enters the folder, leaves it and enters it again, so its text differs from the
    // listed one though both name the same drawing. Cancelling is enough for the proof: the abort
    // message comes only once the project has been found and the dialog opened.
    Script("ВЛ_КЛИМАТ\n[Cancel]\n");
    const kest::testing::ProgramResult result =
        Run(KEST_WARMLINE, {"--open", "Проект/../Проект/./план.dxf"});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(result.output.find("Нет активного проекта"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Команда прервана"), std::string::npos) << result.output;
}

// The editor's line gives a document and a country but no region. Its entry 129 leads to the
// question answered with [Yes] and then to the message closed with [OK]. The comparison covers the
// whole climate file, so a half-stored document would show.
TEST_F(ProjectDataScript, SavingFromTheEditorWithoutARegionSaysSoAndStoresNothing) {
    const std::string before = kest::testing::ReadBytes(data() / "Климатические условия.xml");
    const kest::testing::ProgramResult result =
        Climat(listed,
               "[Cancel] sysmenu=Редактировать...\n"
               "[Cancel@170] 198=\"Новый документ\" 200=Россия 129=\n[Yes]\n[OK]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Укажите регион!"), std::string::npos) << result.output;
    EXPECT_EQ(kest::testing::ReadBytes(data() / "Климатические условия.xml"), before);
}

TEST_F(ProjectDataScript, TheEditorShowsAPlaceOfTheListAndOkWithoutARegionSavesItUnchanged) {
    // The data folder's file alone, which the independent writer's expectation holds.
    std::filesystem::copy_file(std::filesystem::path(KEST_PLAN_DATA) / "Климатические условия.xml",
                               data() / "Климатические условия.xml",
                               std::filesystem::copy_options::overwrite_existing);
    // The last two entries matter most: clearing the region and then typing 3 leaves an edit with
    // no region to store it under. The editor's OK still leads to the question answered with
    // [Yes], but no message asks for the region, and the file must match the expectation for the
    // unedited data.
    const kest::testing::ProgramResult result =
        Climat(listed,
               "[Cancel] sysmenu=Редактировать...\n"
               "[OK@170] 198=\"СНиП 23-01-99\" 200=Россия 202=\"Московская область\" 204=Москва "
               "200=Россия ?106=-42.0 ?210=Север ?207=Юг 202=\"\" 206=3\n[Yes]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(result.output.find("Укажите"), std::string::npos) << result.output;
    const kest::testing::ProgramResult same = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_CLIMATE_TESTS) + "/climate_expected.py",
         (data() / "Климатические условия.xml").string()});
    EXPECT_EQ(same.exitCode, 0) << same.output << same.errors;
}

// The typed numbers come back with a comma and three decimals: 106=-40 as min-t -40,000, 206=-3,5
// as the t of the second month, and 163=12 as the p of the seventh.
TEST_F(ProjectDataScript, ANewDocumentTypedInTheEditorGoesLastInTheFile) {
    const kest::testing::ProgramResult result =
        Climat(listed,
               "[Cancel] sysmenu=Редактировать...\n"
               "[OK@170] 198=\"Новый документ\" 200=Россия 202=Омская 204=Омск 106=-40 206=-3,5 "
               "163=12\n[Yes]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // Python's own XML parser reads the file, so the check does not lean on the program's reader.
    // Index -1 takes the last document, and the month indexes count from 0.
    const kest::testing::ProgramResult read = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, xml.etree.ElementTree as ET\n"
         "last = ET.parse(sys.argv[1]).getroot().findall('n-doc')[-1]\n"
         "city = last.find('country/region/city')\n"
         "print(last.get('name'), city.get('name'), city.findtext('climat/min-t'),\n"
         "      [m.findtext('t') for m in city.findall('climat/mouth-climat/month')][1],\n"
         "      [m.findtext('p') for m in city.findall('climat/mouth-climat/month')][6])\n",
         (data() / "Климатические условия.xml").string()});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output, "Новый документ Омск -40,000 -3,500 12,000\n");
}

// Losing the activation as it ends, a cancelled editor still stores into the climate list,
// which the choice then shows; the file is written only after an editor's OK.
TEST_F(ProjectDataScript, ACancelledEditorStoresIntoTheListButNotTheFile) {
    // The editor opens before the place is chosen, so the choice already sees the stored 7,5 and
    // the project gets 7,500. Without that store Омск would give 0,000, as in the filter test
    // above.
    const std::string before = kest::testing::ReadBytes(data() / "Климатические условия.xml");
    const kest::testing::ProgramResult result =
        Climat(listed,
               "[OK] sysmenu=Редактировать... 193=Россия 194=\"Омская область\" 195=Омск\n"
               "[Cancel@170] 198=\"СП 131.13330.2012\" 200=Россия 202=\"Омская область\" "
               "204=Омск 201=7,5\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Kept(), "stamp \nsoil 1.800 2.500\ncity Омск\nmid-t 7,500\n");
    EXPECT_EQ(kest::testing::ReadBytes(data() / "Климатические условия.xml"), before);
}

// Each page must be brought up before its controls are answered. The depth shows as 1.80, takes
// 2,25 with a comma and is saved as 2.250. Entry 358 opens the climate choice, which has its own
// line below, and the check of 357 after it sees the place chosen there.
TEST_F(ProjectDataScript, TheTitleBlockGeologyAndClimateAreSavedFromTheirPages) {
    const kest::testing::ProgramResult result = Properties(
        listed,
        "[OK] 352:\"Обозначение документа\"=ТС-1 352:\"Наименование проекта строка 1\"=Сеть "
        "352:\"Наименование проекта строка 2\"=Квартал 353:Разраб.=Иванов "
        "\"353:Зав. гр.\"=Петров \"353:Гл. спец.\"=Сидоров \"353:Нач. отд.\"=Орлов "
        "\"353:Н. контр.\"=Козлов 353:ГИП=Волков page=Геология ?355=1.80 355=2,25 356=4 "
        "page=Климат ?357=Прежний 358= ?357=Омск\n"
        "[OK@169] 193=Россия 194=\"Омская область\" 195=Омск\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Kept(),
              "stamp develop=Иванов zav-group=Петров glav-spec=Сидоров nach-otdela=Орлов "
              "n-control=Козлов gip=Волков code=ТС-1 project1=Сеть project2=Квартал\n"
              "soil 2.250 4.000\ncity Омск\nmid-t 0,000\n");
}

// Only the inner choice is cancelled; the properties themselves end with OK and are saved. That is
// why mid-t 0,000 now appears beside the old name, where an untouched project has no such line.
TEST_F(ProjectDataScript, ACancelledClimateChoiceKeepsThePagesClimate) {
    const kest::testing::ProgramResult result =
        Properties(listed, "[OK] page=Климат 358= ?357=Прежний\n[Cancel@169] 193=Россия\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Kept(), "stamp \nsoil 1.800 2.500\ncity Прежний\nmid-t 0,000\n");
}

// This second WriteProject replaces the set-up's data. The depth 1,8 is read as 1.8 and written as
// 1.800, while x is no number and becomes 0.000. With no climate given, the place is saved without
// a name.
TEST_F(ProjectDataScript, DepthsWrittenWithACommaAreReadAndWrittenWithThreeDecimals) {
    WriteProject("<soil><freeze-depth>1,8</freeze-depth><water-depth>x</water-depth></soil>");
    const kest::testing::ProgramResult result = Properties(listed, "[OK]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Kept(), "stamp \nsoil 1.800 0.000\ncity \nmid-t 0,000\n");
}

// OK alone is enough to create the missing soil and climate entries.
TEST_F(ProjectDataScript, EmptyAdditionalDataGetsZeroDepthsAndANamelessPlace) {
    WriteProject("");
    const kest::testing::ProgramResult result = Properties(listed, "[OK]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Kept(), "stamp \nsoil 0.000 0.000\ncity \nmid-t 0,000\n");
}

// The depth is changed to 7 before the cancel, so there is an edit to lose.
TEST_F(ProjectDataScript, CancelledPropertiesSaveNothing) {
    const std::string before = kest::testing::ReadBytes(projectFile);
    const kest::testing::ProgramResult result =
        Properties(listed, "[Cancel] page=Геология 355=7\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Команда прервана пользователем."), std::string::npos);
    EXPECT_EQ(kest::testing::ReadBytes(projectFile), before);
}

// The first line answers the file dialog and the second the properties of the project picked
// there. Only the water depth is changed, to 1.000, so the freeze depth stays 1.800. Cancelling
// the file dialog ends the command with the same message as cancelling the properties, still with
// exit code 0.
TEST_F(ProjectDataScript, OutsideTheProjectsTheProjectFileIsAskedFor) {
    const kest::testing::ProgramResult result =
        Properties(other, "[OK] path=" + projectFile.string() + "\n[OK] page=Геология 356=1\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Выбор файла проекта"), std::string::npos) << result.output;
    EXPECT_EQ(Kept(), "stamp \nsoil 1.800 1.000\ncity Прежний\nmid-t 0,000\n");
    const kest::testing::ProgramResult cancelled = Properties(other, "[Cancel]\n");
    ASSERT_EQ(cancelled.exitCode, 0) << cancelled.output << cancelled.errors;
    EXPECT_NE(cancelled.output.find("Команда прервана пользователем."), std::string::npos);
}

}  // namespace
