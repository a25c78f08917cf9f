/*
 * Follows --dialog-pictures from the parsed command line to the folder on disk. The first test
 * calls the parser directly and makes no folder; the second runs the host as a program and judges
 * it by its exit status, its error stream and what stands in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/HostOptions.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using platform::host::ParseHostOptions;

TEST(DialogPicturesOption, NamesOneFolderForTheSession) {
    const auto parsed = ParseHostOptions({"--script", "a.scr", "--dialog-pictures", "shots"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->dialogPictures, "shots");
    EXPECT_FALSE(ParseHostOptions({"--script", "a.scr"}).options->dialogPictures);
    // In order: no value after the option, an empty value, and the option given twice.
    const std::vector<std::string> refused[] = {
        {"--script", "a.scr", "--dialog-pictures"},
        {"--script", "a.scr", "--dialog-pictures", ""},
        {"--script", "a.scr", "--dialog-pictures", "a", "--dialog-pictures", "b"},
    };
    for (const auto& arguments : refused) {
        const auto refusal = ParseHostOptions(arguments);
        EXPECT_FALSE(refusal.options);
        EXPECT_NE(refusal.error.find("--dialog-pictures"), std::string::npos) << refusal.error;
    }
}

TEST(DialogPicturesOption, TheHostMakesTheFolderOrStopsSayingWhy) {
    const kest::testing::TempFolder folder;
    // A blank line leaves the session nothing to do, so the exit status speaks for the option
    // alone.
    kest::testing::WriteBytes(folder / "run.scr", "\n");
    const std::string made = (folder / "pictures").string();
    const auto run = kest::testing::RunProgram(
        {KEST_CADHOST, "--script", (folder / "run.scr").string(), "--dialog-pictures", made});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_TRUE(std::filesystem::is_directory(made));
    // /dev/null is a device and no folder can be made under it; the host then stops before it
    // loads a module or takes a script line.
    const auto refused =
        kest::testing::RunProgram({KEST_CADHOST, "--script", (folder / "run.scr").string(),
                                   "--dialog-pictures", "/dev/null/pictures"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.errors.find("/dev/null/pictures"), std::string::npos) << refused.errors;
}

}  // namespace
