// The product command's about box, shown in cadhost and answered by the script.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "warmline/tests/PluginSession.h"

namespace {

using AboutBox = warmlinetest::PluginSession;

// The pictures of the about box's template; the start-up may show boxes of its own.
std::vector<std::filesystem::path> Pictures(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> pictures;
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().ends_with("-105.png"))
                pictures.push_back(entry.path());
    return pictures;
}

TEST_F(AboutBox, TheProductCommandShowsThePictureAndIsAnswered) {
    Script("ВЛ\n[Cancel]");
    const std::filesystem::path pictures = folder / "pictures";
    const auto result = Run(KEST_WARMLINE, {"--dialog-pictures", pictures.string()});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(result.output.find("ещё не реализована"), std::string::npos) << result.output;
    const std::vector<std::filesystem::path> shown = Pictures(pictures);
    ASSERT_EQ(shown.size(), 1u) << result.output;
    // The band of ground at the foot of the picture (scripts/make-resource-images).
    const auto checked = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/picture_has_colour.py",
         shown.front().string(), "170", "200", "150"});
    EXPECT_EQ(checked.exitCode, 0) << shown.front() << checked.errors;
    // The product name is written in black over it.
    const auto written = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/picture_has_colour.py",
         shown.front().string(), "0", "0", "0"});
    EXPECT_EQ(written.exitCode, 0) << shown.front() << written.errors;
}

}  // namespace
