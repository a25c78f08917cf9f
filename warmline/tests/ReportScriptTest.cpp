#include <gtest/gtest.h>

#include <string>

#include "warmline/tests/ProjectSession.h"

namespace {

class ReportScript : public warmlinetest::ProjectSession {
protected:
    std::string Report(const std::string& answers) {
        const kest::testing::ProgramResult result = Command("ВЛ_ОТЧЕТ", listed, answers);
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

}  // namespace
