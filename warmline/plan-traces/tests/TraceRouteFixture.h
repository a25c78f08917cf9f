#pragma once
// A loaded session on an open drawing with the host's editing commands, the plug-in's log
// open, and trace segments made as a command makes them.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "warmline/plan-traces/tests/UserEdits.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/ScopedOption.h"
#include "warmline/shell/PointHelpers.h"

namespace tracetest {

namespace hmt = wl::HeatingMainType;
using wl::CHeatMainSegment;
using wl::plan::CTraceSegmentObject;

// A segment as its two ends, rounded to micrometres, for comparing lists of them.
using Ends = std::tuple<double, double, double, double>;

// One of the plug-in tests' scripts, run with Debian's interpreter; its output.
inline std::string RunTraceScript(const std::string& script,
                                  const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> command{
        "/usr/bin/python3", (std::filesystem::path(KEST_TEST_DATA) / "../../../tests" / script)
                                .lexically_normal()
                                .string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto result = kest::testing::RunProgram(command, std::chrono::seconds(120));
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return result.output;
}

class TraceRoute : protected plantest::UserEdits, public drafttest::DraftDrawing {
protected:
    TraceRoute() {
        OpenNew();
        LoadDraft();
    }

    wl::plan::CTraceCollection& Traces() { return draft->GetTraceCollection(); }

    // Made and watched, as the trace command leaves it.
    std::shared_ptr<CTraceSegmentObject> Segment(AcGePoint2d a, AcGePoint2d b,
                                                 hmt::LAYING laying = hmt::kChannelless) {
        auto segment =
            std::make_shared<CTraceSegmentObject>(CHeatMainSegment(laying, {a.x, a.y}, {b.x, b.y}));
        EXPECT_TRUE(Traces().CreateObject(segment));
        EXPECT_TRUE(Traces().ConnectObject(segment->getObjectId(), false));
        return segment;
    }

    // Typed at the command line, then applied as at the command's end.
    void Command(const std::vector<std::wstring>& lines) { Edit(*draft, lines); }

    std::vector<Ends> Route() {
        std::vector<Ends> runs;
        for (const auto& segment : Traces().GetObjects()) {
            AcGePoint2d start, end;
            segment->GetEnds(start, end);
            runs.emplace_back(Round(start.x), Round(start.y), Round(end.x), Round(end.y));
        }
        std::sort(runs.begin(), runs.end());
        return runs;
    }

    static double Round(double value) { return std::round(value * 1e6) / 1e6 + 0.0; }

    const wltest::ScopedOption<double> minimum{L"trace-section", L"min-length", 20.0};
    const wltest::ScopedOption<bool> following{L"trace-opt", L"update-mode", true};
    // A channel's walls off the segment, so that a pick on the segment takes the segment.
    const wltest::ScopedOption<double> wall{L"canal-opt", L"canalwall-offset", 2.0};
};

}  // namespace tracetest
