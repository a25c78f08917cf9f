// A check run in a fresh child leaves by _Exit, past its test's destructors: the temporary
// folders the child made go all the same, and the parent's stay.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/FreshProcess.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

constexpr const char* kReportTo = "KEST_TEST_CHILD_FOLDER_NOTE";

TEST(TempFolder, AFreshProcessRemovesTheFoldersItMadeAndKeepsItsParents) {
    // The child runs this test again from its start, and makes a folder of its own here: it
    // tells of it where its environment says, in the parent's folder.
    const kest::testing::TempFolder folder;
    const char* inherited = std::getenv(kReportTo);
    const std::string note =
        inherited != nullptr ? inherited : (folder / "child-folder.txt").string();
    const kest::testing::ScopedEnv reportTo(kReportTo, note);
    kest::testing::InFreshProcess([&] { kest::testing::WriteBytes(note, folder.Path().string()); });
    const std::string childFolder = kest::testing::ReadBytes(note);
    ASSERT_FALSE(childFolder.empty());
    EXPECT_NE(childFolder, folder.Path().string());
    EXPECT_FALSE(std::filesystem::exists(childFolder));
    EXPECT_TRUE(std::filesystem::exists(folder.Path()));
}

}  // namespace
