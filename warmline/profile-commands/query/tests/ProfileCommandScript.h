#pragma once
// The plug-in's profile commands in cadhost on the check module's turned frame (base point
// (1000, 2000), 30°, 1:500 along, 1:50 up, horizon 100, the design ground "Проект" from
// (0, 105) through (100, 110) to (300, 108)), drawn and saved before each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "warmline/profile-objects/tests/CheckModuleScript.h"
#include "warmline/tests/PluginSession.h"

namespace proftest {

inline std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class ProfileCommandScript : public warmlinetest::PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        Script("PWDRAW");
        ASSERT_EQ(Run(KEST_PROFILE_CHECK_MODULE, {"--save", drawn.string()}).exitCode, 0);
    }

    // The plug-in run on the drawing, with further cadhost arguments.
    kest::testing::ProgramResult RunOn(const std::filesystem::path& drawing,
                                       const std::string& lines,
                                       const std::vector<std::string>& more = {}) const {
        Script(lines);
        std::vector<std::string> arguments = {"--open", drawing.string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        auto run = Run(KEST_WARMLINE, arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run;
    }

    TurnedFrame frame;
    std::filesystem::path drawn = folder / "drawn.dxf";
};

}  // namespace proftest
