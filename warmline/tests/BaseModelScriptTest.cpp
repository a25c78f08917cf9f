// The connection scheme command in cadhost: the project's base model shown and saved back
// into the project whatever the dialog answered, read back by Python.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "warmline/tests/ProjectSession.h"

namespace {

// The parameter is the dialog's scripted answer, so a TEST_P here runs once for each answer. Tests
// written with TEST_F share the fixture but have no parameter, so its helpers must not call
// GetParam().
class BaseModelScript : public warmlinetest::ProjectSession,
                        public testing::WithParamInterface<const char*> {
protected:
    // Counts the consumers with a parser independent of the plug-in. Python's print ends the
    // number with a line break, so four consumers come back as "4\n".
    std::string Consumers() const {
        const auto read = kest::testing::RunProgram(
            {"/usr/bin/python3", "-c",
             "import sys, xml.etree.ElementTree as t; "
             "print(len(t.parse(sys.argv[1]).getroot().findall('consumers/consumer')))",
             (project / "Модель.xml").string()});
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed parse is
        // recorded here and the caller still gets whatever was printed.
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }
};

TEST_P(BaseModelScript, TheSchemeIsSavedIntoTheProjectWhateverTheDialogAnswered) {
    std::filesystem::copy_file(std::string(KEST_EXAMPLE_DATA) + "/Модель.xml",
                               project / "Модель.xml");
    // Backdated an hour so that a save moments later is strictly newer, however coarse the file
    // system's clock is.
    std::filesystem::last_write_time(
        project / "Модель.xml",
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // Read back instead of reusing the computed time, since the file system may round what it
    // stores.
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

// The example's templates in the data folder.
class BaseModelFilesScript : public warmlinetest::ProjectSession {
protected:
    void SetUp() override {
        ProjectSession::SetUp();
        // copy_file does not create missing parent folders, so this one has to exist before the
        // loop.
        std::filesystem::create_directories(data() / "Модель");
        for (const char* name : {"Теплоносители.xml", "Системы.xml", "Сети.xml"})
            std::filesystem::copy_file(std::filesystem::path(KEST_EXAMPLE_DATA) / name,
                                       data() / "Модель" / name);
    }

    // The net templates, a marking a line.
    std::string Nets() const {
        const auto read =
            kest::testing::RunProgram({"/usr/bin/python3", "-c",
                                       "import sys, xml.etree.ElementTree as t\n"
                                       "for e in t.parse(sys.argv[1]).getroot().iter():\n"
                                       "    m = e.get('name') if e.tag == 'marking' else None\n"
                                       "    if m: print(m)\n",
                                       (data() / "Модель" / "Сети.xml").string()});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }
};

TEST_F(BaseModelFilesScript, ADeletedTemplateIsGoneFromTheFileOnlyWhenConfirmed) {
    const std::string nets = Nets();
    // Without a line break, find gives npos, and npos + 1 wraps to 0: first would be empty and the
    // last comparison would expect nothing deleted.
    ASSERT_NE(nets.find('\n'), std::string::npos) << nets;
    // Keeps the line break, so for "A\nB\n" first is "A\n" and the remainder to expect is "B\n".
    const std::string first = nets.substr(0, nets.find('\n') + 1);
    const auto bytes = [&](const char* name) {
        return kest::testing::ReadBytes(data() / "Модель" / name);
    };
    const std::string netsFile = bytes("Сети.xml");
    // The cancelled run comes first because the confirmed one changes the file that both are
    // measured against.
    auto result = Command("ВЛ_ИСХОДНЫЕ_ДАННЫЕ", listed, "[Удалить] 1002=\"#1\"\n[Отмена]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // Compared byte for byte, so even a rewrite that kept every marking would fail.
    EXPECT_EQ(bytes("Сети.xml"), netsFile);
    result = Command("ВЛ_ИСХОДНЫЕ_ДАННЫЕ", listed, "[Удалить] 1002=\"#1\"\n[OK]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Nets(), nets.substr(first.size())) << result.output;
    // Shows only that these two files still carry an XML declaration; their contents are not
    // compared.
    for (const char* name : {"Теплоносители.xml", "Системы.xml"})
        EXPECT_NE(bytes(name).find("<?xml"), std::string::npos) << name;
}
