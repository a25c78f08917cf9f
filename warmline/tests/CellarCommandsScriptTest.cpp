// The cellar commands in cadhost: WL_DEZUDI_EDIT asks again for a point outside every
// profile and shows the cellar dialog of the frame picked; WL_DEZUDI_TEMPLATE saves the data
// folder's templates only on OK and says when their file cannot be written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/profile-objects/tests/CheckModuleScript.h"
#include "warmline/tests/PluginSession.h"

namespace {

constexpr const char* kNotFound = "В указанной точке профиль не найден!";
constexpr const char* kNotSaved =
    "\nНе удалось сохранить изменения шаблонов! \t\t\t\t\t\t\t  \nВозможно, файл защищен от "
    "записи.";

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class CellarCommandsScript : public warmlinetest::PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        // A data folder the whole configuration loads from, with the cellar templates "Б" and "А".
        std::filesystem::copy(std::string(KEST_TEST_SCRIPTS) + "/data", data(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        Script("PWDRAW");
        ASSERT_EQ(Run(KEST_PROFILE_CHECK_MODULE, {"--save", drawn.string()}).exitCode, 0);
    }

    kest::testing::ProgramResult RunOnFrame(const std::string& lines) const {
        Script(lines);
        auto run = Run(KEST_WARMLINE, {"--open", drawn.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run;
    }

    proftest::TurnedFrame frame;
    std::filesystem::path drawn = folder / "drawn.dxf";
};

TEST_F(CellarCommandsScript, EditAsksAgainOutsideAProfileAndItsDialogCancelledSaysNothing) {
    const auto run = RunOnFrame("WL_DEZUDI_EDIT\n-500,-500\n" + frame.At(50.0, 105.0) +
                                "\n[Отмена@9]\nWL_DEZUDI_EDIT\n");
    EXPECT_EQ(Count(run.output, kNotFound), 1U) << run.output;
    EXPECT_EQ(Count(run.output, "Command: WL_DEZUDI_EDIT"), 2U) << run.output;
}

TEST_F(CellarCommandsScript, TemplatesAreSavedOnOkAndAFileThatCannotBeWrittenIsSaid) {
    const auto cancelled = RunOnFrame("WL_DEZUDI_TEMPLATE\n[Отмена@9]");
    EXPECT_EQ(Count(cancelled.output, "Не удалось сохранить"), 0U) << cancelled.output;
    // The templates file is a folder: nothing can be written in its place, and the dialog
    // says first that it has no templates.
    std::filesystem::remove(data() / "Подвал.xml");
    std::filesystem::create_directories(data() / "Подвал.xml");
    const auto confirmed = RunOnFrame("WL_DEZUDI_TEMPLATE\n[OK@Kest]\n[OK@9]");
    EXPECT_EQ(Count(confirmed.output, kNotSaved), 1U) << confirmed.output;
}

TEST_F(CellarCommandsScript, TemplatesConfirmedAreWrittenForAnotherReader) {
    const auto confirmed = RunOnFrame("WL_DEZUDI_TEMPLATE\n[OK@9]");
    EXPECT_EQ(Count(confirmed.output, "Не удалось сохранить"), 0U) << confirmed.output;
    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, xml.etree.ElementTree as t; r = t.parse(sys.argv[1]).getroot(); "
         "print(r.tag, *[d.get('name') for d in r.findall('dezudi')])",
         (data() / "Подвал.xml").string()});
    EXPECT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output, "cellars А Б\n");
}

}  // namespace
