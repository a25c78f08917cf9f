/*
 * Checks that a temporary file is made next to its target, and that the temporaries left by
 * processes that are gone are cleared away. Both halves rest on one name shape, which joins the
 * target's name, the writer's process id and a further part that ends in .tmp. The creation test
 * looks for the id in the names it gets back, while the removal test builds such names by hand for
 * several writers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/files/TemporaryBeside.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

namespace fs = std::filesystem;

// For target t.xml, writer 42 and n 0 this gives .t.xml.42-0.tmp.
std::string TemporaryName(const std::string& target, pid_t writer, int n = 0) {
    return "." + target + "." + std::to_string(writer) + "-" + std::to_string(n) + ".tmp";
}

TEST(TemporaryBeside, NamesCarryTheProcessAndDifferWithinIt) {
    filetest::TempFolder folder;
    const std::string target = (folder.Path() / "t.xml").string();
    std::string first;
    std::string second;
    const int one = platform::CreateTemporaryBeside(target, first);
    const int two = platform::CreateTemporaryBeside(target, second, 0600);
    ASSERT_GE(one, 0);
    ASSERT_GE(two, 0);
    close(one);
    close(two);
    // Target and process are the same for both calls, so the part after the dash has to differ.
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::status(second).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const std::string stem = (folder.Path() / ".t.xml.").string() + std::to_string(getpid()) + "-";
    for (const std::string& path : {first, second}) {
        EXPECT_TRUE(path.starts_with(stem)) << path;
        EXPECT_TRUE(path.ends_with(".tmp")) << path;
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
    }
}

TEST(TemporaryBeside, AMissingFolderGivesTheErrorAndNoPath) {
    filetest::TempFolder folder;
    // Filled beforehand, so the last check shows that a failed call empties the string instead of
    // leaving it as it was.
    std::string path = "stale";
    EXPECT_EQ(platform::CreateTemporaryBeside((folder.Path() / "none" / "t.xml").string(), path),
              -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(path.empty());
}

TEST(TemporaryBeside, OnlyTheTemporariesOfGoneWritersAreRemoved) {
    filetest::TempFolder folder;
    const pid_t gone = filetest::GoneProcess();
    // Process 1 runs as long as the system does, which makes it a live writer other than this
    // process.
    const std::string names[] = {
        TemporaryName("t.xml", gone),      // removed
        TemporaryName("t.xml", getpid()),  // this process's own
        TemporaryName("t.xml", 1),         // a live writer's
        TemporaryName("other.xml", gone),  // another target's
        ".t.xml." + std::to_string(gone),  // no temporary name
    };
    for (const std::string& name : names) std::ofstream(folder.Path() / name) << "x";
    platform::RemoveOrphanedTemporaries((folder.Path() / "t.xml").string());
    EXPECT_FALSE(fs::exists(folder.Path() / names[0]));
    for (std::size_t i = 1; i < std::size(names); ++i)
        EXPECT_TRUE(fs::exists(folder.Path() / names[i])) << names[i];
}

}  // namespace
