#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "project/ui/tests/CadhostRun.h"

namespace {

namespace fs = std::filesystem;

class Renamer : public testing::Test {
protected:
    // An empty drawing saved by our own writer.
    fs::path makeDrawing(const std::string& name) {
        AcDbDatabase database;
        const fs::path file = folder.Path() / name;
        EXPECT_EQ(database.saveAs(platform::Utf8ToWide(file.string()).c_str()), Acad::eOk);
        return file;
    }

    kest::testing::ProgramResult rename(const fs::path& file, const std::string& name,
                                        const std::string& after = {},
                                        std::vector<std::string> extra = {}) {
        return projectuitest::RunScript(
            folder.Path(), "PRJRENAME\n" + file.string() + "\n" + name + "\n" + after, extra);
    }

    std::string inFolder(const std::string& name) const {
        return folder.Path().string() + "\\" + name;
    }

    kest::testing::TempFolder folder;
};

TEST_F(Renamer, AClosedFileIsMovedInItsFolder) {
    const fs::path old = folder.Path() / "A.dwg";
    kest::testing::WriteBytes(old, "drawing");
    const auto result = rename(old, "B.dwg");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Renamed: [" + inFolder("B.dwg") + "]"), std::string::npos)
        << result.output;
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(kest::testing::ReadBytes(folder.Path() / "B.dwg"), "drawing");
}

TEST_F(Renamer, ATakenNameIsShownAndNothingChanges) {
    const fs::path old = folder.Path() / "A.dwg";
    kest::testing::WriteBytes(old, "a");
    kest::testing::WriteBytes(folder.Path() / "B.dwg", "b");
    const auto result = rename(old, "B.dwg", "[OK]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Файл уже существует \n" + inFolder("B.dwg")), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("Renamed: []"), std::string::npos) << result.output;
    EXPECT_EQ(kest::testing::ReadBytes(old), "a");
    EXPECT_EQ(kest::testing::ReadBytes(folder.Path() / "B.dwg"), "b");
}

TEST_F(Renamer, BadNamesAreRefusedWithTheMessage) {
    for (const char* name : {"a:b.dwg", " B.dwg", "sub\\B.dwg", "B*.dwg"}) {
        const fs::path old = folder.Path() / "A.dwg";
        kest::testing::WriteBytes(old, "a");
        const auto result = rename(old, name, "[OK]\n");
        ASSERT_EQ(result.exitCode, 0) << name << result.output << result.errors;
        EXPECT_NE(result.output.find("Некорректное имя файла."), std::string::npos)
            << name << result.output;
        EXPECT_NE(result.output.find("Renamed: []"), std::string::npos) << result.output;
        EXPECT_TRUE(fs::exists(old)) << name;
    }
}

TEST_F(Renamer, AnOpenDrawingIsSavedAnewAndStaysOpenWithTheNewFile) {
    const fs::path old = makeDrawing("A.dxf");
    const auto result = rename(old, "B.dxf", "PRJDOCS\n", {"--open", old.string()});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Renamed: [" + inFolder("B.dxf") + "]"), std::string::npos)
        << result.output;
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(folder.Path() / "B.dxf"));
    EXPECT_NE(result.output.find("Open: [" + old.string() + "] file [" + inFolder("B.dxf") + "]"),
              std::string::npos)
        << result.output;
    AcDbDatabase back(false);
    EXPECT_EQ(back.readDwgFile(platform::Utf8ToWide((folder.Path() / "B.dxf").string()).c_str()),
              Acad::eOk);
}

TEST_F(Renamer, APathDifferingInCaseIsNotTheOpenDrawing) {
    const fs::path old = makeDrawing("A.dxf");
    const auto result =
        rename(folder.Path() / "a.dxf", "B.dxf", "PRJDOCS\n", {"--open", old.string()});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("CFileRenamer::RenameFile >>> "), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("Renamed: []"), std::string::npos) << result.output;
    EXPECT_TRUE(fs::exists(old));
    EXPECT_FALSE(fs::exists(folder.Path() / "B.dxf"));
    EXPECT_NE(result.output.find("Open: [" + old.string() + "] file [" + old.string() + "]"),
              std::string::npos)
        << result.output;
}

}  // namespace
