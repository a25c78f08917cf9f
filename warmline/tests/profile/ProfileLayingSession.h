#pragma once
// A project of a plan and a profile drawing for the pipe commands on a profile: the check
// module draws the frame with its trace from 10 to 40 m, ezdxf adds the traces 0-10 and 40-50,
// two plain polylines and the plan the profile follows (`profile_laying.py`); a run of the
// plug-in on the profile drawing is saved and its traces read back by ezdxf.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "warmline/profile-objects/tests/CheckModuleScript.h"
#include "warmline/tests/ProjectSession.h"

namespace warmlinetest {

class ProfileLayingSession : public ProjectSession {
protected:
    void SetUp() override {
        ProjectSession::SetUp();
        Script("PWDRAW");
        const auto framed = Run(KEST_PROFILE_CHECK_MODULE, {"--save", drawn.string()});
        ASSERT_EQ(framed.exitCode, 0) << framed.output << framed.errors;
        const auto written =
            kest::testing::RunProgram({"/usr/bin/python3", kLaying, "write", drawn.string(),
                                       profile.string(), listed.string()});
        ASSERT_EQ(written.exitCode, 0) << written.errors;
        WriteProject("", {profile});
        // The ground comes from the plan's marks, not from a terrain model.
        SetOptions({"mark-opt/use-dynamic-DTM=false"});
    }

    // The script run on the profile drawing, every prompt echoed with its answer, and saved;
    // the traces as ezdxf reads them.
    std::string RunOnProfile(const std::string& lines) {
        Script(lines);
        output =
            Run(KEST_WARMLINE, {"--open", profile.string(), "--save", saved.string(), "--echo"});
        EXPECT_EQ(output.exitCode, 0) << output.output << output.errors;
        return Inspect(saved);
    }

    static std::string Inspect(const std::filesystem::path& drawing) {
        const auto read =
            kest::testing::RunProgram({"/usr/bin/python3", kLaying, "inspect", drawing.string()});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }

    // numpy's marks along the line through (s0, z0) falling by `tangent` a metre.
    static std::vector<std::string> Line(double s0, double z0, double tangent,
                                         const std::vector<double>& stations) {
        std::vector<std::string> arguments = {
            "/usr/bin/python3",     kLaying, "line", std::to_string(s0), std::to_string(z0),
            std::to_string(tangent)};
        for (const double station : stations) arguments.push_back(std::to_string(station));
        const auto read = kest::testing::RunProgram(arguments);
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        std::vector<std::string> points;
        std::size_t from = 0;
        for (std::size_t end; (end = read.output.find('\n', from)) != std::string::npos;
             from = end + 1)
            points.push_back(read.output.substr(from, end - from));
        return points;
    }

    std::size_t Count(const std::string& part) const {
        std::size_t count = 0;
        for (auto at = output.output.find(part); at != std::string::npos;
             at = output.output.find(part, at + 1))
            ++count;
        return count;
    }

    static constexpr const char* kLaying = KEST_TEST_SCRIPTS "/profile_laying.py";
    // The traces as written: the two ezdxf adds and the frame's own between them.
    static constexpr const char* kFirst = "trace 0.000 104.200 10.000 105.000";
    static constexpr const char* kMiddle = "trace 10.000 105.000 40.000 106.000";
    static constexpr const char* kLast = "trace 40.000 106.000 50.000 105.500";

    // A trace between two "S Z" ends.
    static std::string Trace(const std::string& start, const std::string& end) {
        return "trace " + start + " " + end;
    }
    // What the reading prints for the traces in order and the user's polylines left.
    static std::string Listing(const std::vector<std::string>& traces, int polylines = 2) {
        std::string text;
        for (const std::string& trace : traces) text += trace + "\n";
        return text + "polylines " + std::to_string(polylines) + "\n";
    }
    static std::string Written() { return Listing({kFirst, kMiddle, kLast}); }

    proftest::TurnedFrame frame;
    kest::testing::ProgramResult output;
    std::filesystem::path drawn = folder / "рамка.dxf";
    std::filesystem::path profile = project / "профиль.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
};

}  // namespace warmlinetest
