// Which files a save writes, in which order the master script inputs them, and what a
// save does when the folder or a file cannot be written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>

#include "ScriptTestSupport.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/strings/TextEncoding.h"

namespace {

using namespace scrivanetest;
using CPipe::CPipeModel;
namespace fs = std::filesystem;

// Leaves every option but the name unset, so the expected file text stays short: L"C1" comes out
// in cap.txt as one "newobj cap, -name C1;" statement and a blank line.
CPipe::CCapData Cap(const wchar_t* name) {
    CPipe::CCapData cap;
    cap.SetName(name);
    return cap;
}

CPipe::CCaseData Casing(const wchar_t* name) {
    CPipe::CCaseData casing;
    casing.SetName(name);
    return casing;
}

CPipe::CMaterialData Material(const wchar_t* name) {
    CPipe::CMaterialData material;
    material.SetName(name);
    return material;
}

// A missing piece fails the test here but does not stop it: the returned npos is the largest
// size_t, so an EXPECT_LT with it on the left fails too, while with it on the right the comparison
// passes and only this check reports the fault.
std::size_t Position(const std::string& text, const std::string& piece) {
    const std::size_t at = text.find(piece);
    EXPECT_NE(at, std::string::npos) << piece;
    return at;
}

TEST(ScrivaneSave, EmptyModelWritesTheThreeFilesAlwaysInput) {
    const SavedModel saved{CPipeModel()};
    ASSERT_TRUE(saved.Saved());
    EXPECT_EQ(saved.Bytes("material.txt"), "");
    EXPECT_EQ(saved.Bytes("pipe.txt"), "");
    // The load commands are written even when no loads were set, so loads.txt is never empty and a
    // fragment of it is enough here.
    EXPECT_NE(saved.Bytes("loads.txt").find("\r\nfiller -pipealltype ;"), std::string::npos);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(saved.Path())) ++files;
    // Three input files and the master script. Counting the folder's entries also catches a file
    // that no other check names.
    EXPECT_EQ(files, 4u);
    // The literal holds wide characters while the script is stored in windows-1251, so it is
    // encoded first and the comparison is made byte by byte.
    EXPECT_EQ(saved.Bytes("!export.txt"),
              platform::EncodeText(L"project.prep;\r\nnew;\r\n\r\n// Наполнение ЛБД"
                                   L"\r\n// Материалы\r\ninput material.txt;"
                                   L"\r\n// Трубы\r\ninput pipe.txt;"
                                   L"\r\n// Нагрузки\r\ninput loads.txt;\r\n"
                                   L"\r\nsave.as export.frm;\r\n",
                                   "windows-1251")
                  .value);
}

TEST(ScrivaneSave, MasterFollowsItsOwnOrderNotTheOrderOfAdding) {
    // The cap is added before the casing in one pass and after it in the other; cap.txt, cases.txt
    // and loads.txt must come in the same order both times.
    for (const bool casingFirst : {false, true}) {
        CPipeModel model;
        if (casingFirst) model.AddCase(Casing(L"F1"));
        model.AddCap(Cap(L"C1"));
        if (!casingFirst) model.AddCase(Casing(L"F1"));
        const SavedModel saved(model);
        ASSERT_TRUE(saved.Saved());
        const std::string master = saved.Bytes("!export.txt");
        EXPECT_LT(Position(master, "input cap.txt;"), Position(master, "input cases.txt;"));
        EXPECT_LT(Position(master, "input cases.txt;"), Position(master, "input loads.txt;"));
    }
}

TEST(ScrivaneSave, SameRecordTwiceGivesTwoElementsAndLaterChangesStayOut) {
    CPipeModel model;
    CPipe::CCapData cap = Cap(L"C1");
    model.AddCap(cap);
    model.AddCap(cap);
    // The rename comes after both calls of AddCap. Both statements must still say C1, which holds
    // only if the model does not share its values with the caller's record.
    cap.SetName(L"C2");
    const SavedModel saved(model);
    EXPECT_EQ(saved.Bytes("cap.txt"), "newobj cap, -name C1;\r\n\r\nnewobj cap, -name C1;\r\n\r\n");
}

TEST(ScrivaneSave, CopiedModelWritesTheSameFilesAndKeepsItsOwnLists) {
    CPipeModel source;
    source.AddCap(Cap(L"C1"));
    source.AddMaterial(Material(L"St20"));
    CPipe::CTrenchData trench;
    trench.SetName(L"T1");
    source.AddTrench(trench);
    CPipe::CLinearWeightData weight;
    weight.SetNodeFromName(L"N1");
    source.AddLinearWeight(weight);
    CPipe::CCommonData loads;
    loads.SetTemperature(150);
    source.SetCommon(loads);
    CPipeModel copy;
    // Gives the target a casing of its own before the assignment. Assignment has to replace the
    // lists and not merge them, so cases.txt must be missing from what the copy saves.
    copy.AddCase(Casing(L"gone"));
    copy = source;
    // Self-assignment must not empty the lists: an operator that cleared its target before reading
    // the source would lose everything here.
    copy = copy;
    const CPipeModel constructed(source);
    // The reference files are taken before the source gets its extra casing. Both copies are saved
    // after that change, so a list shared with the source would show up as a cases.txt.
    const SavedModel original(source);
    source.AddCase(Casing(L"later"));
    // The braced list needs one pointer type, and constructed is const already, hence as_const on
    // the other model.
    for (const CPipeModel* model : {&std::as_const(copy), &constructed}) {
        const SavedModel saved(*model);
        for (const char* file : {"!export.txt", "cap.txt", "material.txt", "pipe.txt", "trench.txt",
                                 "fixing.txt", "loads.txt"})
            EXPECT_EQ(saved.Bytes(file), original.Bytes(file)) << file;
        EXPECT_FALSE(saved.Has("cases.txt"));
    }
}

TEST(ScrivaneSave, FolderEndingInABackslashWorks) {
    const kest::testing::TempFolder folder;
    CPipeModel model;
    model.AddCap(Cap(L"C1"));
    // A backslash is an ordinary name character on POSIX systems, so the path has to be adapted
    // before use for the files to land in the folder itself.
    ASSERT_TRUE(model.Save((platform::Utf8ToWide(folder.Path().string()) + L"\\").c_str()));
    EXPECT_EQ(kest::testing::ReadBytes(folder / "cap.txt"), "newobj cap, -name C1;\r\n\r\n");
    EXPECT_TRUE(fs::exists(folder / "!export.txt"));
}

TEST(ScrivaneSave, NoFolderNoFiles) {
    const kest::testing::TempFolder folder;
    CPipeModel model;
    model.AddCap(Cap(L"C1"));
    EXPECT_FALSE(model.Save(nullptr));
    // Save does not create the folder it is given: it returns false and leaves the path missing.
    EXPECT_FALSE(model.Save(platform::Utf8ToWide((folder / "missing").string()).c_str()));
    EXPECT_FALSE(fs::exists(folder / "missing"));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// A script over a partial set would run as if it were whole: no master script then.
TEST(ScrivaneSave, ElementFileNotWrittenInFullMeansNoMasterScript) {
    const kest::testing::TempFolder folder;
    // /dev/full can be opened but answers writes with "no space left", so the failure comes while
    // writing and not while opening the file.
    fs::create_symlink("/dev/full", folder / "material.txt");
    CPipeModel model;
    // An empty model has an empty material.txt, and with no bytes to write the full device would
    // not be noticed. The record gives the write something to fail on.
    model.AddMaterial(Material(L"St20"));
    EXPECT_FALSE(model.Save(platform::Utf8ToWide(folder.Path().string()).c_str()));
    EXPECT_FALSE(fs::exists(folder / "!export.txt"));
}

TEST(ScrivaneSave, MasterScriptNotWrittenInFullIsAFailure) {
    const kest::testing::TempFolder folder;
    // Only the master script leads to the full device. The element files can be written, so the
    // false result must come from the last step.
    fs::create_symlink("/dev/full", folder / "!export.txt");
    EXPECT_FALSE(CPipeModel().Save(platform::Utf8ToWide(folder.Path().string()).c_str()));
}

// True when the file layer lets this user replace a file whose write bits are off.
bool LayerReplacesReadOnlyFiles(const fs::path& folder) {
    // A separate probe file keeps the trial away from material.txt, and it is removed again so
    // that the folder is empty when the real check starts.
    const fs::path probe = folder / "probe.txt";
    kest::testing::WriteBytes(probe, "old");
    ::chmod(probe.c_str(), 0444);
    std::wstring error;
    const bool replaced = platform::ReplaceFile(probe.string(), "new", error);
    fs::remove(probe);
    return replaced;
}

TEST(ScrivaneSave, ReadOnlyElementFileIsAFailureAndStaysAsItWas) {
    const kest::testing::TempFolder folder;
    // Write bits do not bind a privileged user, and replacing by rename depends on the folder's
    // rights, not the file's. In such cases the failure expected below cannot be provoked, so the
    // test is skipped.
    if (LayerReplacesReadOnlyFiles(folder.Path()))
        GTEST_SKIP() << "the file layer still replaces read-only files for this user";
    kest::testing::WriteBytes(folder / "material.txt", "kept");
    ::chmod((folder / "material.txt").c_str(), 0444);
    CPipeModel model;
    model.AddMaterial(Material(L"St20"));
    EXPECT_FALSE(model.Save(platform::Utf8ToWide(folder.Path().string()).c_str()));
    EXPECT_EQ(kest::testing::ReadBytes(folder / "material.txt"), "kept");
    EXPECT_FALSE(fs::exists(folder / "!export.txt"));
}

TEST(ScrivaneSave, SavingTwiceGivesTheSameFilesAndOlderUnusedFilesStay) {
    const kest::testing::TempFolder folder;
    // The model holds no tee. A save must neither delete this leftover nor input it from the
    // master script.
    kest::testing::WriteBytes(folder / "tee.txt", "older");
    CPipeModel model;
    model.AddCap(Cap(L"C1"));
    const std::wstring path = platform::Utf8ToWide(folder.Path().string());
    ASSERT_TRUE(model.Save(path.c_str()));
    const std::string first = kest::testing::ReadBytes(folder / "!export.txt");
    // The second save meets its own files. Had it appended to them, the master script would hold
    // its commands twice.
    ASSERT_TRUE(model.Save(path.c_str()));
    EXPECT_EQ(kest::testing::ReadBytes(folder / "!export.txt"), first);
    EXPECT_EQ(kest::testing::ReadBytes(folder / "tee.txt"), "older");
    EXPECT_EQ(first.find("tee.txt"), std::string::npos);
}

}  // namespace
