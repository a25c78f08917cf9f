/*
 * Checks which files a Windows library name leads to, and in what order, with files made in a
 * temporary folder and KEST_MODULE_PATH pointing there. LibraryCandidates gives the ordered list,
 * FindLibraryFile the file chosen from it, and LoadLibraryW must follow the same rule. The fixture
 * first takes the variable away, and a test then sets its own value for its own duration.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/LibrarySearch.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

using kest::testing::ScopedEnv;

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

class LibrarySearch : public ::testing::Test {
protected:
    // The contents are no library at all, which is enough because the search only looks for files
    // and does not load them.
    std::filesystem::path make(const std::filesystem::path& folder, const std::string& name) {
        std::filesystem::create_directories(folder);
        kest::testing::WriteBytes(folder / name, "stand-in");
        return folder / name;
    }

    kest::testing::TempFolder folder;
    // Keeps a module path set outside the tests from adding candidates. A ScopedEnv inside a test
    // body ends before this member does, so the settings are undone in reverse order.
    ScopedEnv noPath{"KEST_MODULE_PATH", std::nullopt};
};

TEST_F(LibrarySearch, TheModulePathComesFirstFolderByFolderThenTheProgramsFolder) {
    const auto first = make(folder / "first", "libWarmline.so");
    const auto second = make(folder / "second", "Warmline.arx");
    // The doubled colon leaves an empty entry between the two folders, which must not disturb the
    // search. The first folder holds only the lib*.so form and the second the exact name, so the
    // result shows that folder order counts before the form of the name.
    ScopedEnv path("KEST_MODULE_PATH",
                   (folder / "first").string() + "::" + (folder / "second").string());
    // The build's own plug-in may follow from the program's folders.
    const auto found = platform::LibraryCandidates(L"Warmline.arx");
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0], first);
    EXPECT_EQ(found[1], second);
    // The file found is given in canonical form, so the expected path is made canonical too.
    EXPECT_EQ(platform::FindLibraryFile(L"Warmline.arx"), std::filesystem::canonical(first));
}

TEST_F(LibrarySearch, InEachFolderTheFileOfThatNameGoesBeforeTheSharedLibrary) {
    const auto library = make(folder.Path(), "libPlinth.so");
    const auto named = make(folder.Path(), "Plinth.dll");
    ScopedEnv path("KEST_MODULE_PATH", folder.Path().string());
    const auto found = platform::LibraryCandidates(L"Plinth.dll");
    // More candidates may follow from the program's folders, so only the first two are fixed.
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0], named);
    EXPECT_EQ(found[1], library);
}

TEST_F(LibrarySearch, ANameWithAFolderIsTakenAsGivenWithEitherSeparator) {
    const auto file = make(folder / "modules", "Loader.arx");
    for (const wchar_t separator : {L'/', L'\\'}) {
        const std::wstring name = folder.Wide("modules/Loader.arx", separator);
        const auto found = platform::LibraryCandidates(name);
        // Exactly one candidate: a name with a full path is not looked for anywhere else.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0], file);
    }
    // The file there is Loader.arx, and a full path to a name that does not exist gives no
    // candidates.
    EXPECT_TRUE(platform::LibraryCandidates(folder.Wide("modules/libLoader.so")).empty());
}

TEST_F(LibrarySearch, ARelativePathIsSearchedAsABareNameIs) {
    const auto named = make(folder / "Lumbra", "Plinth.dll");
    const auto library = make(folder / "Lumbra", "libKestSpec.so");
    // A decoy: it has the wanted name but lies outside Lumbra. If the folder part were dropped
    // from the name, this file would be found instead of Lumbra/libKestSpec.so.
    make(folder.Path(), "KestSpec.dll");
    ScopedEnv path("KEST_MODULE_PATH", folder.Path().string());
    for (const wchar_t separator : {L'/', L'\\'}) {
        const std::wstring prefix = std::wstring(L"Lumbra") + separator;
        const auto plinth = platform::LibraryCandidates(prefix + L"Plinth.dll");
        ASSERT_GE(plinth.size(), 1u);
        EXPECT_EQ(plinth[0], named);
        const auto spec = platform::LibraryCandidates(prefix + L"KestSpec.dll");
        ASSERT_GE(spec.size(), 1u);
        EXPECT_EQ(spec[0], library);
    }
    EXPECT_FALSE(platform::FindLibraryFile(L"Lumbra/NoSuchModule.dll"));
}

TEST_F(LibrarySearch, AMissingOrEmptyNameIsNotFound) {
    EXPECT_FALSE(platform::FindLibraryFile(L"NoSuchModule.arx"));
    EXPECT_FALSE(platform::FindLibraryFile(L""));
}

TEST_F(LibrarySearch, LoadLibraryFollowsTheSameRule) {
    // The copy has the lib*.so form, so KestSearchTest.dll can reach it only through the rule that
    // turns one name into the other.
    const std::filesystem::path copy = folder / "libKestSearchTest.so";
    std::filesystem::copy_file(ProgramFolder() / "KestTestLibrary.dll", copy);
    // The same call fails before the variable is set and succeeds after it, so the module path
    // alone makes the difference.
    EXPECT_EQ(LoadLibraryW(L"KestSearchTest.dll"), nullptr);
    ScopedEnv path("KEST_MODULE_PATH", folder.Path().string());
    HMODULE module = LoadLibraryW(L"KestSearchTest.dll");
    ASSERT_NE(module, nullptr);
    wchar_t file[4096] = {};
    ASSERT_GT(GetModuleFileNameW(module, file, 4096), 0u);
    // Both sides are made canonical, so links in the temporary folder's path do not matter.
    EXPECT_EQ(std::filesystem::canonical(std::filesystem::path(file)),
              std::filesystem::canonical(copy));
    EXPECT_TRUE(FreeLibrary(module));
}

}  // namespace
