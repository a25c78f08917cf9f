// The connection scheme command in cadhost: the project's base model shown and saved back
// into the project whatever the dialog answered, read back by Python.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/RunProgram.h"
#include "warmline/tests/ProjectSession.h"

namespace {

class BaseModelScript : public warmlinetest::ProjectSession,
                        public testing::WithParamInterface<const char*> {
protected:
    std::string Consumers() const {
        const auto read = kest::testing::RunProgram(
            {"/usr/bin/python3", "-c",
             "import sys, xml.etree.ElementTree as t; "
             "print(len(t.parse(sys.argv[1]).getroot().findall('consumers/consumer')))",
             (project / "Модель.xml").string()});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }
};

TEST_P(BaseModelScript, TheSchemeIsSavedIntoTheProjectWhateverTheDialogAnswered) {
    std::filesystem::copy_file(std::string(KEST_EXAMPLE_DATA) + "/Модель.xml",
                               project / "Модель.xml");
    std::filesystem::last_write_time(
        project / "Модель.xml",
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const auto before = std::filesystem::last_write_time(project / "Модель.xml");
    const auto result = Command("ВЛ_СХЕМА_ПОДКЛЮЧЕНИЙ", listed, GetParam());
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("dialog"), std::string::npos) << result.output;
    EXPECT_GT(std::filesystem::last_write_time(project / "Модель.xml"), before);
    EXPECT_EQ(Consumers(), "4\n");
}

INSTANTIATE_TEST_SUITE_P(Answers, BaseModelScript, testing::Values("[OK]\n", "[Отмена]\n"));

TEST_F(BaseModelScript, OutsideEveryProjectTheCommandSaysSo) {
    const auto result = Command("ВЛ_СХЕМА_ПОДКЛЮЧЕНИЙ", other, "");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("\nНет активного проекта! Создайте или выберите проект."),
              std::string::npos)
        << result.output;
}

}  // namespace
