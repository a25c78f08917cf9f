#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/ProjectSession.h"

namespace {

class ReportScript : public warmlinetest::ProjectSession {
protected:
    std::string Report(const std::string& answers,
                       const std::filesystem::path& drawing = std::filesystem::path()) {
        const kest::testing::ProgramResult result =
            Command("ВЛ_ОТЧЕТ", drawing.empty() ? listed : drawing, answers);
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        return result.output;
    }
};

TEST_F(ReportScript, ItAsksForTheKindWithTheWholeListAndNoDefault) {
    for (const char* answer : {"", "\x1b"}) {
        const std::string output = Report(std::string(answer) + "\n");
        EXPECT_NE(output.find("Отчет по: "), std::string::npos) << output;
        EXPECT_NE(output.find("[Тепловыепотоки/Участкитрассы/Хт/Пересечения/Компенсаторы/"
                              "Неподвижныеопоры/Скользящиеопоры/скОльзящиеопоры2/сЕти/"
                              "кАмерыипавильйоны]"),
                  std::string::npos)
            << output;
        EXPECT_NE(output.find("Команда прервана пользователем."), std::string::npos) << output;
    }
}

// Free input stands as a keyword, which names no report.
TEST_F(ReportScript, AWordOfNoKindHasNoCreator) {
    const std::string output = Report("Сети\n");
    EXPECT_NE(output.find("Нулевой создатель отчета!"), std::string::npos) << output;
    EXPECT_EQ(output.find("Команда прервана"), std::string::npos) << output;
}

// Making a report's creator starts the spreadsheet program, which this host lacks: its box is
// answered, and the run goes on without it.
TEST_F(ReportScript, ADrawingOutsideTheProjectsGetsNoReport) {
    const std::string output = Report("Хт\n[OK]\n", other);
    EXPECT_NE(output.find("Нет активного проекта для формирования отчета!"), std::string::npos)
        << output;
}

// The test's data folder has no reports location: the kind says so and the run fails.
TEST_F(ReportScript, AMissingTemplateFailsTheReport) {
    const std::string output = Report("Хт\n[OK]\n");
    EXPECT_NE(output.find("Не удалось скопировать файл шаблона отчета по характерным точкам!"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("Не удалось создать отчет!"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(project / "Прилагаемое" / "Характерные точки.xls"));
}

}  // namespace
