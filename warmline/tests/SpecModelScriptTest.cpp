/*
 * Runs one command of the plug-in in a session and judges it by the text it prints and, where the
 * project is found, by what stands in the project's folder of attachments. A stop is told on the
 * command line while the session still exits with 0, so the exit code proves no more than that the
 * session ran to its end; it is the message that tells the cases apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "warmline/tests/ProjectSession.h"

namespace {

class SpecModelScript : public warmlinetest::ProjectSession {
protected:
    kest::testing::ProgramResult SpecModel(const std::filesystem::path& drawing,
                                           const std::string& answers = "") {
        return Command("ВЛ_СПЕЦ_МОДЕЛЬ", drawing, answers);
    }

    // Built when the fixture is constructed, so it takes the value project has before any SetUp
    // runs.
    std::filesystem::path attachments = project / "Прилагаемое";
};

TEST_F(SpecModelScript, WithoutTheTemplateItStopsBeforeWritingAReport) {
    const kest::testing::ProgramResult result = SpecModel(listed);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Не удалось открыть файл шаблона " + DataText() +
                                 "Отчеты\\Изделия.xls."),
              std::string::npos)
        << result.output;
    // is_empty throws when the folder does not exist, so this requires the folder to be there as
    // well as to hold no report.
    EXPECT_TRUE(std::filesystem::is_empty(attachments));
}

// A drawing without devices: the specification module is reached and says so.
TEST_F(SpecModelScript, WithTheTemplateTheSpecificationModuleTakesOver) {
    std::filesystem::create_directories(data() / "Отчеты");
    kest::testing::WriteBytes(data() / "Отчеты" / "Изделия.xls", "шаблон");
    const kest::testing::ProgramResult result = SpecModel(listed);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(result.output.find("Не удалось открыть файл шаблона"), std::string::npos);
    EXPECT_NE(result.output.find("Не удалось найти изделия на чертеже!"), std::string::npos)
        << result.output;
    EXPECT_TRUE(std::filesystem::is_directory(attachments));
}

TEST_F(SpecModelScript, ADrawingOutsideTheProjectsIsTold) {
    const kest::testing::ProgramResult result = SpecModel(other);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Нет активного проекта! Создайте или выберите проект."),
              std::string::npos);
}

}  // namespace
