#include <gtest/gtest.h>

#include <string>

#include "warmline/tests/ProjectSession.h"

namespace {

// The model views on a project drawing without traces: no model is built, so each view
// tells why and draws nothing.
class ModelViewsScript : public warmlinetest::ProjectSession {
protected:
    std::string Output(const std::string& command, const std::string& answers = "") {
        const kest::testing::ProgramResult result = Command(command, listed, answers);
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        return result.output;
    }
};

TEST_F(ModelViewsScript, TheGraphAndDeviceViewsStopWhereTheProjectModelFails) {
    for (const char* command : {"ВЛ_3Д_OCИ", "ВЛ_3Д_СЕТИ"}) {
        SCOPED_TRACE(command);
        const std::string output = Output(command);
        EXPECT_NE(output.find("Не удалось собрать полную модель проекта!"), std::string::npos)
            << output;
        EXPECT_EQ(output.find("Не удалось создать 3Д вид модели сетей!"), std::string::npos);
    }
}

TEST_F(ModelViewsScript, TheContourViewNeedsAModelBeforeItAsksForThePoint) {
    const std::string output = Output("ВЛ_3Д_ТРАССА");
    EXPECT_NE(output.find("Не удалось собрать модель профиля"), std::string::npos) << output;
    EXPECT_EQ(output.find("Укажите точку вставки контуров:"), std::string::npos);
}

TEST_F(ModelViewsScript, TheSupportTestEndsWithThePickersWordOnADrawingWithoutSupports) {
    const std::string output = Output("WL_TEST_SUPPORT");
    EXPECT_NE(output.find("На чертеже нет скользящих опор."), std::string::npos) << output;
    EXPECT_EQ(output.find("Маркировка:"), std::string::npos);
}

}  // namespace
