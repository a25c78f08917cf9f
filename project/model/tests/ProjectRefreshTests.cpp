// A refresh gives what a load of the file would: unchanged bytes are not parsed again, but
// a file changed on disk in any way (even keeping its size and time) is read again, and
// changes made in memory and never saved are dropped.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "project/model/tests/ProjectTestSupport.h"

namespace projecttest {
namespace {

// One parameter set: between acts on the file or on the held holder after its first refresh, and
// description and files are what the second refresh must then show.
struct RefreshCase {
    const char* name;
    // What happens between two refreshes of `held`.
    std::function<void(const ProjectFolder& folder, CProjectHolder& held)> between;
    const wchar_t* description;
    std::size_t files;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in its
    // messages instead of the object's raw bytes.
    friend void PrintTo(const RefreshCase& refresh, std::ostream* out) { *out << refresh.name; }
};

// Saves through a holder of its own, so held learns of the change only from the file. The text
// must differ from the saved one, as SetProjDescr returns false otherwise. A failed ASSERT leaves
// just this helper, and its caller runs on.
void SaveDescription(const ProjectFolder& folder, const CString& text) {
    CProjectHolder other = folder.Loaded();
    ASSERT_TRUE(other.SetProjDescr(text));
    ASSERT_TRUE(other.Save(folder.Project()));
}

class Refreshes : public ::testing::TestWithParam<RefreshCase> {};

// The held holder refreshes, the case acts, and it refreshes again; a fresh load then serves as
// the measure for the description and the GUID.
TEST_P(Refreshes, GiveWhatALoadOfTheFileGives) {
    ProjectFolder folder;
    {
        CProjectHolder creator = folder.Created();
        ASSERT_TRUE(creator.SetProjDescr(L"first"));
        // AddFile also writes the description set just above, so no separate Save is needed.
        ASSERT_TRUE(creator.AddFile({}, FileItem(L"a.dwg", folder.Drawing("a.dwg"))));
    }
    CProjectHolder held;
    // On a holder that has read nothing yet, Refresh works as a first load.
    ASSERT_TRUE(held.Refresh(folder.Project())) << Narrow(held.GetErrMsg());
    GetParam().between(folder, held);
    ASSERT_TRUE(held.Refresh(folder.Project())) << Narrow(held.GetErrMsg());

    CProjectHolder loaded = folder.Loaded();
    EXPECT_EQ(held.GetProjDescr(), GetParam().description);
    EXPECT_EQ(loaded.GetProjDescr(), GetParam().description);
    CProjectHolder::ItemVector files;
    held.GetFileVec(files);
    EXPECT_EQ(files.size(), GetParam().files);
    EXPECT_EQ(held.GetOwnershipGUID(), loaded.GetOwnershipGUID());
    EXPECT_TRUE(held.GetErrMsg().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    ProjectFile, Refreshes,
    ::testing::Values(
        RefreshCase{"Unchanged", [](const ProjectFolder&, CProjectHolder&) {}, L"first", 1},
        RefreshCase{"SavedByAnother",
                    [](const ProjectFolder& folder, CProjectHolder&) {
                        SaveDescription(folder, L"from another");
                    },
                    L"from another", 1},
        // The same length, the file's time put back: only its bytes tell the change.
        RefreshCase{"SameSizeAndTime",
                    [](const ProjectFolder& folder, CProjectHolder&) {
                        const auto time = std::filesystem::last_write_time(folder.ProjectFile());
                        const auto size = std::filesystem::file_size(folder.ProjectFile());
                        // Like first, secnd has five letters, so the file keeps its length; a
                        // longer word would fail the size check below.
                        SaveDescription(folder, L"secnd");
                        std::filesystem::last_write_time(folder.ProjectFile(), time);
                        ASSERT_EQ(std::filesystem::file_size(folder.ProjectFile()), size);
                    },
                    L"secnd", 1},
        RefreshCase{"ChangedHereNotSaved",
                    [](const ProjectFolder&, CProjectHolder& held) {
                        // The text stays in memory only, so the second refresh must bring back
                        // first, although the file's bytes have not changed since they were read.
                        ASSERT_TRUE(held.SetProjDescr(L"only here"));
                    },
                    L"first", 1},
        RefreshCase{"SavedHere",
                    [](const ProjectFolder& folder, CProjectHolder& held) {
                        ASSERT_TRUE(held.AddFile({}, FileItem(L"b.dwg", folder.Drawing("b.dwg"))));
                    },
                    L"first", 2},
        // The bytes of the first refresh come back after another was taken in between.
        RefreshCase{"BackToEarlierBytes",
                    [](const ProjectFolder& folder, CProjectHolder& held) {
                        const std::string before = ReadBytes(folder.ProjectFile());
                        SaveDescription(folder, L"for a while");
                        // This refresh makes the middle bytes the last ones read. Without it held
                        // would never see them, and the case would be the same as Unchanged.
                        ASSERT_TRUE(held.Refresh(folder.Project()));
                        ASSERT_EQ(held.GetProjDescr(), L"for a while");
                        WriteBytes(folder.ProjectFile(), before);
                    },
                    L"first", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectRefresh, AFileGoneFailsAsALoadDoesAndKeepsWhatWasRead) {
    ProjectFolder folder;
    {
        CProjectHolder creator = folder.Created();
        ASSERT_TRUE(creator.SetProjDescr(L"kept"));
        // Setting the description does not write it, so Save is needed for the text to reach the
        // file.
        ASSERT_TRUE(creator.Save(folder.Project()));
    }
    CProjectHolder held;
    ASSERT_TRUE(held.Refresh(folder.Project()));
    const std::string bytes = ReadBytes(folder.ProjectFile());
    std::filesystem::remove(folder.ProjectFile());
    CProjectHolder loading;
    EXPECT_FALSE(loading.Load(folder.Project()));
    EXPECT_FALSE(held.Refresh(folder.Project()));
    // The expected message comes from a real load of the same missing file, so the two calls
    // cannot drift apart unnoticed.
    EXPECT_EQ(held.GetErrMsg(), loading.GetErrMsg());
    EXPECT_EQ(held.GetProjDescr(), L"kept");
    // Back as it was, the file is taken again.
    WriteBytes(folder.ProjectFile(), bytes);
    EXPECT_TRUE(held.Refresh(folder.Project()));
    EXPECT_TRUE(held.GetErrMsg().IsEmpty());
}

TEST(ProjectRefresh, AFileThatCannotBeReadFailsAsALoadDoes) {
    ProjectFolder folder;
    folder.Created();
    CProjectHolder held;
    ASSERT_TRUE(held.Refresh(folder.Project()));
    // Both elements are left open, so the text is not well-formed XML and cannot be loaded.
    WriteBytes(folder.ProjectFile(), "<project><info>");
    CProjectHolder loading;
    EXPECT_FALSE(loading.Load(folder.Project()));
    EXPECT_FALSE(held.Refresh(folder.Project()));
    EXPECT_EQ(held.GetErrMsg(), loading.GetErrMsg());
}

}  // namespace
}  // namespace projecttest
