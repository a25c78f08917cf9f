/*
 * Renames files through a separate host session and checks both what the session printed and what
 * is left on disk. A test first writes its files into a temporary folder, then hands the session a
 * script made of commands and the answers to their prompts, and looks at the folder once the
 * session has ended. Closed files may hold arbitrary bytes, while the drawings opened with --open
 * are real ones saved by AcDbDatabase. Besides PRJRENAME, the scripts use PRJDOCS to list the open
 * documents and PRJHOLD to ask whether a file is held and by whom.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/files/FileApi.h"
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
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(database.saveAs(platform::Utf8ToWide(file.string()).c_str()), Acad::eOk);
        return file;
    }

    kest::testing::ProgramResult rename(const fs::path& file, const std::string& name,
                                        const std::string& after = {},
                                        std::vector<std::string> extra = {}) {
        // Command, old path and new name take a line each, and `after` follows as it stands, so it
        // must end its own lines: "[OK]\n" answers a message box, "PRJDOCS\n" runs a further
        // command.
        return projectuitest::RunScript(
            folder.Path(), "PRJRENAME\n" + file.string() + "\n" + name + "\n" + after, extra);
    }

    std::string inFolder(const std::string& name) const {
        // The session prints the renamed file with a backslash before its name, so fs::path's own
        // joining would not match the output.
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
    // An empty pair of brackets is the printed sign of a rename that did not happen.
    EXPECT_NE(result.output.find("Renamed: []"), std::string::npos) << result.output;
    EXPECT_EQ(kest::testing::ReadBytes(old), "a");
    EXPECT_EQ(kest::testing::ReadBytes(folder.Path() / "B.dwg"), "b");
}

TEST_F(Renamer, BadNamesAreRefusedWithTheMessage) {
    // A colon in a Latin and in a Cyrillic name, a leading blank, a folder part and a wildcard.
    // The file is written anew for each name, so one round does not depend on the one before.
    for (const char* name : {"a:b.dwg", "Чертёж:4.dxf", " B.dwg", "sub\\B.dwg", "B*.dwg"}) {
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
    const auto result = rename(old, "B.dxf", "PRJDOCS\nPRJHOLD\n" + inFolder("B.dxf") + "\n",
                               {"--open", old.string()});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Renamed: [" + inFolder("B.dxf") + "]"), std::string::npos)
        << result.output;
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(folder.Path() / "B.dxf"));
    // The document is named after the file it was saved as.
    EXPECT_NE(
        result.output.find("Open: [" + inFolder("B.dxf") + "] file [" + inFolder("B.dxf") + "]"),
        std::string::npos)
        << result.output;
    // The session holds the new file as it held the old one.
    EXPECT_NE(result.output.find("Held: error 32 owner ["), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(folder.Path() / "A.dwl"));
    // false leaves the database without a default drawing, as readDwgFile needs. The read shows
    // that B.dxf is a whole drawing and not just a file of that name.
    AcDbDatabase back(false);
    EXPECT_EQ(back.readDwgFile(platform::Utf8ToWide((folder.Path() / "B.dxf").string()).c_str()),
              Acad::eOk);
}

TEST_F(Renamer, TheDrawingOpenInTheSessionIsHeldAndNamesItsOwnerUntilTheSessionEnds) {
    const fs::path drawing = makeDrawing("A.dxf");
    const fs::path other = makeDrawing("C.dxf");
    const auto result = projectuitest::RunScript(
        folder.Path(), "PRJHOLD\n" + drawing.string() + "\nPRJHOLD\n" + other.string() + "\n",
        {"--open", drawing.string()});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // Error 32 is the Windows sharing violation: the file is open elsewhere.
    const std::size_t held = result.output.find("Held: error 32 owner [");
    ASSERT_NE(held, std::string::npos) << result.output;
    // The search starts at the first match, so the free answer must come second, in the order the
    // script asks.
    EXPECT_NE(result.output.find("Held: error 0 owner []", held), std::string::npos)
        << "a drawing not open is free" << result.output;
    EXPECT_FALSE(fs::exists(folder.Path() / "A.dwl")) << "the record goes with the session";
    // Share mode 0 asks for the file alone, so the open fails if a handle from the session is
    // left.
    const HANDLE opened = CreateFileW(platform::Utf8ToWide(drawing.string()).c_str(), GENERIC_WRITE,
                                      0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(opened, INVALID_HANDLE_VALUE);
    CloseHandle(opened);
}

TEST_F(Renamer, APathDifferingInCaseIsNotTheOpenDrawing) {
    const fs::path old = makeDrawing("A.dxf");
    // Were case ignored, a.dxf would be taken for the open A.dxf and that drawing saved as B.dxf.
    // Instead the rename fails, logs its line and leaves the document under its old name and file.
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
