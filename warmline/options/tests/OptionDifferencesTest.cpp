/*
 * Tests how a project's options are stored as differences from a base file and laid over that base
 * again on loading. SaveOptionDifferences compares the current values with a loaded base;
 * SaveOptionsAs chooses between the data folder and a project folder; LoadProjectOptions reads the
 * data folder's file and then the project's. The values are reached through OptionValue and not
 * through the options object, so BuildSchema in SetUp is what returns them to their defaults
 * before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/RunProgram.h"
#include "platform/xml/CMarkup.h"
#include "warmline/options/OptionDifferences.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/tests/OptionsTestSupport.h"

namespace {

// A project's options over the defaults of the data root "D:\Data\".
class OptionDifferences : public ::testing::Test {
protected:
    // base.xml must be saved before a test changes a value, as it is the state of defaults that
    // the differences are taken from.
    void SetUp() override {
        wloptionstest::UseDataRoot(L"D:\\Data\\");
        options.BuildSchema();
        ASSERT_TRUE(options.Save(Wide("base.xml")));
    }
    void TearDown() override { wl::CDataFolder::Reset(); }

    CString Wide(const char* name) const { return m_folder.Wide(name).c_str(); }
    std::string Path(const char* name) const { return (m_folder / name).string(); }

    // An empty text keeps the base.xml of SetUp, any other replaces it. The load is checked with
    // EXPECT because the ASSERT macros return without a value and cannot be used in a function
    // that returns bool.
    bool SaveOver(const std::string& baseText) {
        CMarkup base;
        if (!baseText.empty()) wloptionstest::WriteBytes(m_folder / "base.xml", baseText);
        EXPECT_TRUE(base.Load(Wide("base.xml")));
        return wl::SaveOptionDifferences(options, base, Wide("project.xml"));
    }

    kest::testing::TempFolder m_folder;
    kest::testing::ScopedEnv m_registry{"KEST_REGISTRY_DIR", (m_folder / "registry").string()};
    wl::COptions options;
};

TEST_F(OptionDifferences, OnlyTheChangedOptionsAreWrittenAsAnotherReaderFindsThem) {
    // One option each of type int, string, bool and double, spread over three groups, so that the
    // comparison of each type is exercised.
    wl::OptionValue<int>(L"plan-opt", L"Step") = 75;
    wl::OptionValue<CString>(L"db-opt", L"dsn") = L"Каталог";
    wl::OptionValue<bool>(L"db-opt", L"read-database") = true;
    wl::OptionValue<double>(L"project-opt", L"WaterLoss") = 7.5;
    ASSERT_TRUE(SaveOver(""));
    // The script needs the complete current state beside the base to work out for itself which
    // options should be in project.xml.
    ASSERT_TRUE(options.Save(Wide("current.xml")));
    const auto checked =
        kest::testing::RunProgram({"/usr/bin/python3", KEST_TEST_SCRIPTS "/option_differences.py",
                                   Path("base.xml"), Path("current.xml"), Path("project.xml")});
    EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
    const std::string written = wloptionstest::ReadBytes(m_folder / "project.xml");
    // The blank after the name keeps a longer element name with the same beginning from matching.
    for (const char* key : {"<Step ", "<dsn ", "<read-database ", "<WaterLoss "})
        EXPECT_NE(written.find(key), std::string::npos) << key << written;
}

// The base also serves as the current state for the script, as no value was changed since it was
// saved. A file is still written, so its presence does not mean that something differs.
TEST_F(OptionDifferences, UnchangedOptionsGiveAnEmptyRoot) {
    ASSERT_TRUE(SaveOver(""));
    const auto checked =
        kest::testing::RunProgram({"/usr/bin/python3", KEST_TEST_SCRIPTS "/option_differences.py",
                                   Path("base.xml"), Path("base.xml"), Path("project.xml")});
    EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
}

TEST_F(OptionDifferences, ABaseOfAnotherRootWritesNothing) {
    // The base is well formed, so CMarkup loads it, but its root is "settings". There is nothing
    // to compare with, and no file may be created.
    EXPECT_FALSE(
        SaveOver("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<settings><plan-opt/></settings>"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "project.xml"));
}

TEST_F(OptionDifferences, AFailedSaveIsReported) {
    wl::OptionValue<int>(L"plan-opt", L"Step") = 75;
    CMarkup base;
    ASSERT_TRUE(base.Load(Wide("base.xml")));
    // On Linux each write to this device fails for lack of space although it can be opened, so the
    // failure comes from the writing and not from the path.
    EXPECT_FALSE(wl::SaveOptionDifferences(options, base, L"/dev/full"));
}

// The data folder "D:\Data\" on a drive folder of the test's own.
class SaveOptionsAs : public OptionDifferences {
protected:
    // Makes a project folder beside the data folder and then changes Step, so that whole.xml and
    // base.xml differ in this one option and a test can tell whole options from differences.
    void SetUp() override {
        OptionDifferences::SetUp();
        std::filesystem::create_directories(m_folder / "D" / "Data");
        std::filesystem::create_directories(m_folder / "D" / "Проект" / "Конфигурация");
        wl::OptionValue<int>(L"plan-opt", L"Step") = 75;
        ASSERT_TRUE(options.Save(Wide("whole.xml")));
    }

    std::string DataFile() const {
        return wloptionstest::ReadBytes(m_folder / "D" / "Data" / "Настройки.xml");
    }
    std::filesystem::path ProjectFile() const {
        return m_folder / "D" / "Проект" / "Конфигурация" / "Настройки.xml";
    }

    // Sends paths on "D:\" to the folder D inside m_folder, so "D:\Data\Настройки.xml" is the file
    // that DataFile reads. As a member it is in place before SetUp runs.
    kest::testing::ScopedEnv m_drive{"KEST_DRIVE_D", (m_folder / "D").string()};
};

TEST_F(SaveOptionsAs, WithoutTheFolderTheWholeOptionsGoToTheDataFolder) {
    for (const wchar_t* folder : {L"", L"D:\\Нет\\Конфигурация\\"}) {
        // Without this the second pass could succeed on the file that the first one wrote.
        std::filesystem::remove(m_folder / "D" / "Data" / "Настройки.xml");
        EXPECT_TRUE(wl::SaveOptionsAs(options, folder));
        EXPECT_EQ(DataFile(), wloptionstest::ReadBytes(m_folder / "whole.xml"));
    }
}

// The data folder's file breaks off and cannot serve as a base. The whole options then go to the
// data folder, and the project gets no file even though its folder exists.
TEST_F(SaveOptionsAs, AnUnreadableDataFileIsReplacedByTheWholeOptions) {
    wloptionstest::WriteBytes(m_folder / "D" / "Data" / "Настройки.xml", "<options");
    EXPECT_TRUE(wl::SaveOptionsAs(options, L"D:\\Проект\\Конфигурация\\"));
    EXPECT_EQ(DataFile(), wloptionstest::ReadBytes(m_folder / "whole.xml"));
    EXPECT_FALSE(std::filesystem::exists(ProjectFile()));
}

TEST_F(SaveOptionsAs, AProjectFolderGetsTheDifferencesAndTheDataFileStays) {
    const std::string base = wloptionstest::ReadBytes(m_folder / "base.xml");
    wloptionstest::WriteBytes(m_folder / "D" / "Data" / "Настройки.xml", base);
    EXPECT_TRUE(wl::SaveOptionsAs(options, L"D:\\Проект\\Конфигурация\\"));
    // The data folder's file is read as the base and must stay byte for byte the same, since other
    // projects build on it.
    EXPECT_EQ(DataFile(), base);
    const auto checked =
        kest::testing::RunProgram({"/usr/bin/python3", KEST_TEST_SCRIPTS "/option_differences.py",
                                   Path("base.xml"), Path("whole.xml"), ProjectFile().string()});
    EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
}

// The project's own file that could not be read is kept beside before its differences are
// written, and left as it is when it cannot be.
TEST_F(SaveOptionsAs, AnUnreadableProjectFileIsKeptBesideBeforeTheDifferencesReplaceIt) {
    wloptionstest::WriteBytes(m_folder / "D" / "Data" / "Настройки.xml",
                              wloptionstest::ReadBytes(m_folder / "base.xml"));
    const std::filesystem::path kept = ProjectFile().string() + ".bak";
    wloptionstest::WriteBytes(ProjectFile(), "<options><plan-opt");
    // A folder under the name of the copy makes it impossible to keep the old file. The save must
    // then fail and leave the unreadable file as it was, or its content would be lost.
    std::filesystem::create_directory(kept);
    EXPECT_FALSE(wl::SaveOptionsAs(options, L"D:\\Проект\\Конфигурация\\"));
    EXPECT_EQ(wloptionstest::ReadBytes(ProjectFile()), "<options><plan-opt");
    // Removes the empty folder, so that the same call now succeeds: the old bytes move to the .bak
    // name and the differences take their place.
    std::filesystem::remove(kept);
    EXPECT_TRUE(wl::SaveOptionsAs(options, L"D:\\Проект\\Конфигурация\\"));
    EXPECT_EQ(wloptionstest::ReadBytes(kept), "<options><plan-opt");
    EXPECT_NE(wloptionstest::ReadBytes(ProjectFile()).find("<Step "), std::string::npos);
}

TEST_F(SaveOptionsAs, AFailedWholeSaveIsReported) {
    // With the data folder gone there is no place for the whole options, and the result must say
    // so.
    std::filesystem::remove_all(m_folder / "D" / "Data");
    EXPECT_FALSE(wl::SaveOptionsAs(options, L""));
}

TEST_F(SaveOptionsAs, AProjectsOptionsLieOverTheDataFoldersAndTheRestKeepTheirValues) {
    // The data folder's file: Step 60 and the water loss 9; the project's: Step 80.
    wl::OptionValue<int>(L"plan-opt", L"Step") = 60;
    wl::OptionValue<double>(L"project-opt", L"WaterLoss") = 9.0;
    ASSERT_TRUE(options.Save(L"D:\\Data\\Настройки.xml"));
    wl::OptionValue<int>(L"plan-opt", L"Step") = 80;
    // Compared with the data folder's file Step differs, 80 against 60, while the water loss is 9
    // in both, so the project's file leaves the water loss out.
    ASSERT_TRUE(wl::SaveOptionsAs(options, L"D:\\Проект\\Конфигурация\\"));

    struct Case {
        const wchar_t* folder;
        int step;
    };
    const Case cases[] = {{L"D:\\Проект\\Конфигурация\\", 80}, {L"", 60}, {L"D:\\Нет\\", 60}};
    for (const Case& c : cases) {
        // Values that no file holds, so that a result must come from this pass's load and not from
        // an earlier one.
        wl::OptionValue<int>(L"plan-opt", L"Step") = 1;
        wl::OptionValue<double>(L"project-opt", L"WaterLoss") = 1.0;
        wl::LoadProjectOptions(options, c.folder);
        EXPECT_EQ(wl::OptionValue<int>(L"plan-opt", L"Step"), c.step);
        // The project's file says nothing of the water loss, so the 9 comes from the data folder's
        // file in all three cases, and Step falls back to 60 where there is no project file.
        EXPECT_EQ(wl::OptionValue<double>(L"project-opt", L"WaterLoss"), 9.0);
    }
}

}  // namespace
