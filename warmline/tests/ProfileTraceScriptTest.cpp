// Profile traces another program wrote on a frame, edited with the plug-in loaded: its own
// session takes each command's edit at the command's end, so the saved drawing holds the
// traces where the user put them, a stretched channel trace with its channel lines.

#include <gtest/gtest.h>

#include <string>

#include "warmline/profile-objects/tests/CheckModuleScript.h"
#include "warmline/tests/PluginSession.h"

namespace {

const std::string kTraces = std::string(KEST_PROFILE_TRACE_TESTS) + "/profile_traces.py";

class ProfileTraceScript : public warmlinetest::PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        // The frame as the check module draws it, the traces as ezdxf adds them.
        Script("PWDRAW");
        ASSERT_EQ(
            Run(KEST_PROFILE_CHECK_MODULE, {"--save", (folder / "drawn.dxf").string()}).exitCode,
            0);
        const auto write =
            kest::testing::RunProgram({"/usr/bin/python3", kTraces, "write",
                                       (folder / "drawn.dxf").string(), written.string(), "30"});
        ASSERT_EQ(write.exitCode, 0) << write.errors;
    }

    std::string RunAndInspect(const std::string& lines) const {
        Script(lines);
        const auto run = Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        const auto inspected = kest::testing::RunProgram(
            {"/usr/bin/python3", kTraces, "inspect", saved.string(), "30"});
        EXPECT_EQ(inspected.exitCode, 0) << inspected.errors;
        return inspected.output;
    }

    proftest::TurnedFrame frame;
    std::filesystem::path written = folder / "written.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
};

TEST_F(ProfileTraceScript, AMovedTraceAndAStretchedChannelTraceAreSavedWhereTheUserPutThem) {
    // The trace from station 120 back to 70 moved a metre up; the channel trace's start
    // stretched to station 5, half a metre up.
    const std::string script =
        "WL_REACT_APPLY\nMOVE\n" + frame.At(100.0, 104.4) + "\n\n" + frame.At(0.0, 100.0) + "\n" +
        frame.At(0.0, 101.0) + "\nSTRETCH\nC\n" + frame.At(9.0, 105.75) + "\n" +
        frame.At(11.0, 106.25) + "\n\n" + frame.At(10.0, 106.0) + "\n" + frame.At(5.0, 106.5);
    EXPECT_EQ(RunAndInspect(script),
              "trace 0 10.000000 105.000000 40.000000 106.000000\n"
              "trace 2 5.000000 106.500000 60.000000 105.000000\n"
              "up 5.000000 107.300000 60.000000 105.800000\n"
              "down 5.000000 106.500000 60.000000 105.000000\n"
              "trace 0 70.000000 106.000000 120.000000 105.000000\n");
}

// The trace taken back stands as the other program wrote it, from its higher station: the
// undo brings back what was there, which nothing stores again.
TEST_F(ProfileTraceScript, AnEraseUndoneBringsTheTraceBackAndItsRedoTakesIt) {
    const std::string erase = "WL_REACT_APPLY\nERASE\n" + frame.At(100.0, 104.4) + "\n\nU";
    const std::string written = RunAndInspect("WL_REACT_APPLY");
    EXPECT_NE(written.find("trace 0 120.000000 104.000000 70.000000 105.000000\n"),
              std::string::npos)
        << written;
    EXPECT_EQ(RunAndInspect(erase), written);
    EXPECT_EQ(RunAndInspect(erase + "\nREDO"),
              "trace 0 10.000000 105.000000 40.000000 106.000000\n"
              "trace 2 10.000000 106.000000 60.000000 105.000000\n");
}

}  // namespace
