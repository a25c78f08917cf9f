// Traces another program wrote beside the check module's turned frame, edited in the headless
// session by the user's own commands (STRETCH, MOVE, ERASE, U, REDO), saved and read back by
// ezdxf with the stations and marks numpy gives.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/profile-objects/tests/CheckModuleScript.h"

namespace {

struct Trace {
    std::string handle, frame;
    int laying = -1;
    double s0 = 0, z0 = 0, s1 = 0, z1 = 0;
    std::string up, down;
};

std::vector<std::vector<Trace>> TraceListings(const std::string& output) {
    return proftest::ParsedListings(output, "PWTRACES", "Trace", [](const std::string& line) {
        std::istringstream fields(line);
        Trace trace;
        fields >> trace.handle >> trace.frame >> trace.laying >> trace.s0 >> trace.z0 >> trace.s1 >>
            trace.z1 >> trace.up >> trace.down;
        return trace;
    });
}

const Trace* Find(const std::vector<Trace>& listing, const std::string& handle) {
    for (const Trace& trace : listing)
        if (trace.handle == handle) return &trace;
    return nullptr;
}

const std::string kScript = std::string(KEST_PROFILE_TRACE_TESTS) + "/profile_traces.py";

class TraceSessionScript : public ::testing::Test {
protected:
    kest::testing::TempFolder folder;
    std::string drawn = (folder / "drawn.dxf").string();
    std::string written = (folder / "written.dxf").string();
    std::string edited = (folder / "edited.dxf").string();
    proftest::TurnedFrame frame;

    // A STRETCH of what a small crossing window takes about the point (station, mark).
    std::string Stretch(double station, double mark, double toStation, double toMark) const {
        return "STRETCH\nC\n" + frame.At(station - 1.0, mark - 0.25) + "\n" +
               frame.At(station + 1.0, mark + 0.25) + "\n\n" + frame.At(station, mark) + "\n" +
               frame.At(toStation, toMark) + "\n";
    }
};

TEST_F(TraceSessionScript, TracesWrittenByAnotherProgramFollowTheCommandsIntoTheSavedDrawing) {
    proftest::RunCheckScript(folder.Path(), "PWDRAW\n", {"--save", drawn});
    const auto write =
        kest::testing::RunProgram({"/usr/bin/python3", kScript, "write", drawn, written, "30"});
    ASSERT_EQ(write.exitCode, 0) << write.errors;

    // The channel trace's start stretched to station 5, half a metre up; the trace drawn from
    // station 120 back to 70 has its far end stretched to station 130, a metre down, then is
    // moved a metre up, erased, taken back, erased again and taken back.
    const std::string script =
        "PWTRACES\n" + Stretch(10.0, 106.0, 5.0, 106.5) + "PWTRACES\n" +
        Stretch(120.0, 104.0, 130.0, 103.0) + "PWTRACES\nMOVE\n" + frame.At(100.0, 104.0) + "\n\n" +
        frame.At(0.0, 100.0) + "\n" + frame.At(0.0, 101.0) + "\nPWTRACES\nERASE\n" +
        frame.At(100.0, 105.0) + "\n\nPWTRACES\nU\nPWTRACES\nREDO\nPWTRACES\nU\nPWTRACES\n";
    const auto run =
        proftest::RunCheckScript(folder.Path(), script, {"--open", written, "--save", edited});
    const auto listings = TraceListings(run.output);
    ASSERT_EQ(listings.size(), 8u) << run.output;

    // Read with the drawing as the other program left them, all on the frame: loading draws
    // nothing, so the channel trace has no lines yet.
    const auto& read = listings[0];
    ASSERT_EQ(read.size(), 3u) << run.output;
    for (const Trace& trace : read) {
        EXPECT_NE(trace.frame, "-") << trace.handle;
        EXPECT_EQ(trace.frame, read[0].frame) << trace.handle;
        EXPECT_EQ(trace.up, "-") << trace.handle;
    }
    const Trace& channel = read[1];
    const Trace& other = read[2];
    EXPECT_EQ(channel.laying, 2);
    EXPECT_NEAR(channel.s0, 10.0, 1e-6);
    EXPECT_NEAR(channel.z1, 105.0, 1e-6);
    EXPECT_EQ(other.laying, 0);
    // Drawn right to left, taken from its lower station.
    EXPECT_NEAR(other.s0, 70.0, 1e-6);
    EXPECT_NEAR(other.z0, 105.0, 1e-6);
    EXPECT_NEAR(other.s1, 120.0, 1e-6);
    EXPECT_NEAR(other.z1, 104.0, 1e-6);

    // Once stretched, the channel trace has both its lines, and they stay through the rest.
    ASSERT_EQ(listings[1].size(), 3u);
    const Trace* stretched = Find(listings[1], channel.handle);
    ASSERT_NE(stretched, nullptr);
    EXPECT_NEAR(stretched->s0, 5.0, 1e-6);
    EXPECT_NEAR(stretched->z0, 106.5, 1e-6);
    EXPECT_NE(stretched->up, "-");
    EXPECT_NE(stretched->down, "-");
    for (std::size_t i = 2; i < listings.size(); ++i) {
        const Trace* kept = Find(listings[i], channel.handle);
        ASSERT_NE(kept, nullptr) << i;
        EXPECT_EQ(kept->up, stretched->up) << i;
        EXPECT_EQ(kept->down, stretched->down) << i;
        EXPECT_DOUBLE_EQ(kept->s0, stretched->s0) << i;
    }

    const struct {
        std::size_t listing;
        double s0, z0, s1, z1;
    } edits[] = {{2, 70.0, 105.0, 130.0, 103.0},
                 {3, 70.0, 106.0, 130.0, 104.0},
                 {5, 70.0, 106.0, 130.0, 104.0},
                 {7, 70.0, 106.0, 130.0, 104.0}};
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.listing);
        ASSERT_EQ(listings[edit.listing].size(), 3u);
        const Trace* trace = Find(listings[edit.listing], other.handle);
        ASSERT_NE(trace, nullptr);
        EXPECT_EQ(trace->frame, other.frame);
        EXPECT_NEAR(trace->s0, edit.s0, 1e-6);
        EXPECT_NEAR(trace->z0, edit.z0, 1e-6);
        EXPECT_NEAR(trace->s1, edit.s1, 1e-6);
        EXPECT_NEAR(trace->z1, edit.z1, 1e-6);
    }
    for (const std::size_t erased : {4u, 6u}) {
        EXPECT_EQ(listings[erased].size(), 2u) << erased;
        EXPECT_EQ(Find(listings[erased], other.handle), nullptr) << erased;
    }

    // The saved drawing as ezdxf and numpy read it: each trace where the session last had it,
    // the channel lines 0.8 m apart along it.
    const auto saved =
        kest::testing::RunProgram({"/usr/bin/python3", kScript, "inspect", edited, "30"});
    ASSERT_EQ(saved.exitCode, 0) << saved.errors;
    std::string expected;
    for (const Trace& trace : listings.back()) {
        char line[160];
        std::snprintf(line, sizeof line, "trace %d %.6f %.6f %.6f %.6f\n", trace.laying, trace.s0,
                      trace.z0, trace.s1, trace.z1);
        expected += line;
        if (trace.laying != 2) continue;
        std::snprintf(line, sizeof line, "up %.6f %.6f %.6f %.6f\ndown %.6f %.6f %.6f %.6f\n",
                      trace.s0, trace.z0 + 0.8, trace.s1, trace.z1 + 0.8, trace.s0, trace.z0,
                      trace.s1, trace.z1);
        expected += line;
    }
    EXPECT_EQ(saved.output, expected);
}

}  // namespace
