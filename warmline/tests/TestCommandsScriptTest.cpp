// The developers' test command in cadhost: each answer of its two keyword tables runs its
// test and nothing else does; what the device, settings, vertex and section tests leave.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "warmline/tests/TestCommandsSession.h"

namespace {

// The key is the name, the standard, then the value of each property in name order (Name, Who is,
// ГОСТ), with a semicolon after each part. The Latin names sort before the Cyrillic one, so the
// standard comes last a second time.
const std::string kDeviceKey = "Труба;ГОСТ 10704-91;Труба;Тестовое изделие;ГОСТ 10704-91;";

using warmlinetest::TestCommandsScript;

// The answers are the script lines that follow WL_TEST_CMDS, and shows is a piece of the echoed
// output that appears only if the wanted test was reached.
struct AnswerCase {
    const char* answers;
    const char* shows;
};

// Each case gets a cadhost run of its own, so a test that leaves a prompt open or changes the
// drawing cannot affect the next case.
TEST_F(TestCommandsScript, EachAnswerOfBothTablesRunsItsTest) {
    // A case stops its test as early as it can: [Cancel] closes a dialog and \x1b escapes a
    // prompt. The text looked for is therefore the first thing the test shows, not its final
    // result.
    const AnswerCase cases[] = {
        {"СравнитьФалыНастроек\n[Cancel]", "file dialog \"Open\": [Cancel]"},
        {"КэшИзделий\n[Cancel]", "dialog 104: [Cancel]"},
        {"ДобавитьНайтиИзделие", "\nИзделие3 не найдено"},
        {"Реакторы\n1,1\n2,2\n3,3\n\x1b",
         "Укажите первою точку:1,1\nУкажите вторую точку:2,2\nУкажите первою точку:3,3\n"},
        {"Реакторы\n\x1b", "\nКоманда перервана пользователем."},
        {"кОнструкторскийрасчет", "\nНет активного проекта! Создайте или выберите проект."},
        {"Кварцтест\nтестГрафасетей", "\nНе удалось собрать полную модель!"},
        {"Кварцтест\nтестТрасировки", "\nНе удалось собрать полную модель!"},
        {"Кварцтест\nтестСетейтрассы", "\nНе удалось собрать модель сечений!"},
        {"Кварцтест\nтестПользовательский", "\nНе удалось собрать модель плана и профилей!"},
        {"ВывестиВершины\n1,1", "<< Для возвращения к работе с диалогом"},
        {"КонструкторАрматуры\nНанестиИзделие\n\x1b\n\x1b\n[Cancel]",
         "Номер составного изделия <0>:"},
        {"КонструкторАрматуры\nВид\n\x1b", "Укажите изделие:"},
        {"КонструкторАрматуры\nКомпоновка\n\x1b", "Укажите изделие:"},
        {"КонструкторАрматуры\nРедакторИзделий\n[Cancel]", "dialog 118: [Cancel]"},
        {"КонструкторАрматуры\nЗагрузитьИзделия\n\x1b\n\x1b",
         "Укажите номер комплексного изделия <0>:"},
        {"КонструкторАрматуры\nкОмплексноеИзделие\n[Cancel]", "dialog 143: [Cancel]"},
        {"КонструкторАрматуры\nвиДКомелекС\n\x1b", "[Новый/Редактировать]:<Н>"},
        {"КонструкторАрматуры\nнаиТикомплексноеИзделие\n\x1b", "Имя изделия"},
        {"КонструкторАрматуры\nШаблоныПроектов\n[Cancel@175]", "\nНе найден проект!"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.answers);
        const auto result = RunTests(std::string("WL_TEST_CMDS\n") + c.answers + "\n");
        // A bad exit code ends the whole loop, while a missing text below fails only its own case
        // and lets the others run.
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_NE(result.output.find(c.shows), std::string::npos) << result.output;
    }
}

// Both prompts are looked for as one unbroken string, with the echoed answer right after each
// default. This also proves that nothing is printed between the first answer and the second
// prompt. The answer И is one that runs no test.
TEST_F(TestCommandsScript, ThePromptsOfBothTablesAreShownAsWritten) {
    const auto result = RunTests("WL_TEST_CMDS\nКонструкторАрматуры\nИ\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find(
                  "[КонструкторАрматуры/СравнитьФалыНастроек/КэшИзделий/ДобавитьНайтиИзделие/"
                  "Реакторы/кОнструкторскийрасчет/Кварцтест/ВывестиВершины/ТестSection]:<О>"
                  "КонструкторАрматуры\n"
                  "[НанестиИзделие/РедакторИзделий/ИзделияНаЧертеже/ЗагрузитьИзделия/Компоновка/"
                  "Вид/кОмплексноеИзделие/виДКомелекС/наиТикомплексноеИзделие/ШаблоныПроектов]:"
                  "<Н>И\n"),
              std::string::npos)
        << result.output;
}

// A letter that ran a test would take the next command's name as its answer, print its
// message or change the drawing. The letters that a keyword before them abbreviates are
// taken by the prompt as that keyword ("О" as "кОнструкторскийрасчет",
// "К" and "В" of the device tests as "Компоновка" and "Вид").
TEST_F(TestCommandsScript, TheLettersTheDefaultAndTheOfferedNameRunNothing) {
    // The baseline goes through the same host and the same save, so the byte comparison at the end
    // shows only what the answers changed, not what saving itself writes.
    Script("WL_REACT_APPLY");
    const std::filesystem::path untouched = folder / "untouched.dxf";
    ASSERT_EQ(Run(KEST_WARMLINE, {"--save", untouched.string()}).exitCode, 0);
    std::string script;
    // О is left out here because the prompt takes it as a keyword; К and В are left out of the
    // device list below for the same reason. К and В do stand in this list, since here they run
    // nothing.
    for (const char* letter : {"К", "С", "И", "Д", "Р,", "Ц", "В", "Т", ""})
        script += std::string("WL_TEST_CMDS\n") + letter + "\n";
    // The last answer is a full name that the prompt offers, and it too must run nothing.
    for (const char* letter : {"Н", "Р", "И", "З", "О", "Д", "Т", "", "ИзделияНаЧертеже"})
        script += std::string("WL_TEST_CMDS\nКонструкторАрматуры\n") + letter + "\n";
    // All eighteen commands go into one run, so a single search of the output and a single saved
    // drawing cover every answer.
    const auto result = RunTests(script);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // These are pieces of what the tests print or ask. "Укажите" alone stands for the prompts for
    // points and for devices.
    for (const char* shown : {"Изделие3", "Нет активного проекта", "dialog", "Укажите",
                              "Имя изделия", "Не найден проект", "<<"})
        EXPECT_EQ(result.output.find(shown), std::string::npos) << shown << "\n" << result.output;
    // The files are compared inside EXPECT_TRUE so that a failure does not print two whole
    // drawings. The check relies on two saves of the same drawing giving the same bytes.
    EXPECT_TRUE(kest::testing::ReadBytes(saved) == kest::testing::ReadBytes(untouched));
}

TEST_F(TestCommandsScript, TheAddedDeviceIsKeptInTheDrawingAndPrintedAsFound) {
    const auto result = RunTests("WL_TEST_CMDS\nДобавитьНайтиИзделие\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // The properties are printed in name order, as in the key. The search for the third device
    // follows in the same string, so the order of the two outputs is checked as well.
    EXPECT_NE(result.output.find("\nName\n\tТруба\nWho is\n\tТестовое изделие\nГОСТ\n\tГОСТ "
                                 "10704-91\nИзделие3 не найдено"),
              std::string::npos)
        << result.output;
    const std::filesystem::path expected = folder / "expected.json";
    // The expected catalogue has one entry, the device's key, which holds its three properties. A
    // change to the key's format must be made in kDeviceKey too.
    kest::testing::WriteBytes(expected, "{\"" + kDeviceKey +
                                            "\": {\"Name\": \"Труба\", \"ГОСТ\": \"ГОСТ "
                                            "10704-91\", \"Who is\": \"Тестовое изделие\"}}");
    // The script belongs to the bom tests and is reached by a path relative to this folder, so
    // moving either folder breaks the call. Its exit code is the verdict.
    const auto checked =
        Python(std::string(KEST_TEST_SCRIPTS) + "/../../bom/tests/catalog_oracle.py",
               {"check", saved.string(), expected.string()});
    EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
}

// These are the letters the test above leaves out. The escape in the device cases ends the pick
// that the started test asks for.
TEST_F(TestCommandsScript, ALetterThatAKeywordAbbreviatesRunsThatKeywordsTest) {
    const AnswerCase cases[] = {
        {"О", "\nНет активного проекта! Создайте или выберите проект."},
        {"КонструкторАрматуры\nК\n\x1b", "Укажите изделие:"},
        {"КонструкторАрматуры\nВ\n\x1b", "Укажите изделие:"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.answers);
        const auto result = RunTests(std::string("WL_TEST_CMDS\n") + c.answers + "\n");
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_NE(result.output.find(c.shows), std::string::npos) << result.output;
    }
}

TEST_F(TestCommandsScript, TheDifferencesOfTwoOptionsFilesAreSavedInTheDataFolder) {
    // The first run writes the options file.
    ASSERT_EQ(Run().exitCode, 0);
    // Both copies come from the same written file and only the second is changed, so every
    // difference found comes from the three settings set below.
    const std::filesystem::path base = folder / "base.xml";
    const std::filesystem::path current = folder / "current.xml";
    std::filesystem::copy_file(data() / "Настройки.xml", base);
    std::filesystem::copy_file(data() / "Настройки.xml", current);
    SetOptionsIn(current, {"mark-opt/use-dynamic-DTM=true", "canal-opt/canalwall-offset=2",
                           "plan-opt/Prefix-X=L"});
    // The two [OK] lines answer the two file dialogs in order, the base file first. The same picks
    // serve all three runs; only the files on disk change between them.
    const std::string picks = "WL_TEST_CMDS\nСравнитьФалыНастроек\n[OK] path=" + base.string() +
                              "\n[OK] path=" + current.string() + "\n";
    auto result = RunTests(picks);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::filesystem::path differences = data() / "Различие.xml";
    const auto checked = Check({"diff", base.string(), current.string(), differences.string()});
    EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;

    // A folder under the file's name makes the save fail whatever rights the user has. The file of
    // the first run must go first, as a folder cannot be created over it.
    std::filesystem::remove(differences);
    std::filesystem::create_directory(differences);
    result = RunTests(picks);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("\nНе удалoсь сохранить файл с различиями!"), std::string::npos)
        << result.output;

    // This is well-formed XML with no options in it, so it is the comparison that must fail. The
    // folder still blocks the save, but the message expected is that of the earlier step.
    kest::testing::WriteBytes(current, "<?xml version=\"1.0\"?>\n<settings/>\n");
    result = RunTests(picks);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("\nНе удалось сравнить файлы"), std::string::npos)
        << result.output;
}

TEST_F(TestCommandsScript, TheSectionMarkIsScaledToTheDrawingAndSaved) {
    const auto result = RunTests("WL_TEST_CMDS\nТестSection\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // The script reads the mark back from the saved drawing, so the test covers what was stored
    // and not just what was drawn.
    const auto checked = Check({"section", saved.string()});
    EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
}

TEST_F(TestCommandsScript, TheVertexNumbersAreGoneAfterThePick) {
    const std::filesystem::path drawing = folder / "plan.dxf";
    // The plan needs traces with vertices, or there would be nothing to number.
    const auto written = Python(std::string(KEST_TEST_SCRIPTS) + "/trace_graph.py",
                                {"write", drawing.string(), "chain"});
    ASSERT_EQ(written.exitCode, 0) << written.errors;
    const auto result =
        RunTests("WL_TEST_CMDS\nВывестиВершины\n1,1\n", {"--open", drawing.string()});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // This text shows that the test got as far as the pick. Without it, a command that did nothing
    // would also leave no texts and pass the count below.
    EXPECT_NE(result.output.find("<< Для возвращения к работе с диалогом"), std::string::npos)
        << result.output;
    const auto counted = Check({"texts", saved.string()});
    ASSERT_EQ(counted.exitCode, 0) << counted.output << counted.errors;
    EXPECT_EQ(counted.output, "0\n");
}

}  // namespace
