#pragma once
// The sliding supports' drawing with the host's editing commands, the plug-in's log,
// WL_SLSUPPORT_ARRANGE registered, the spacing options at their defaults,
// and trace segments made as a command makes them.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ed/CommandStack.h"
#include "warmline/plan-commands/SLSupportArrange.h"
#include "warmline/plan-commands/tests/FolderScripts.h"
#include "warmline/plan-nodes/tests/SLSupportTesting.h"
#include "warmline/plan-traces/tests/UserEdits.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace slsuptest {

namespace hmt = wl::HeatingMainType;

struct Laid {
    hmt::LAYING laying = hmt::kLowSupports;
    double step = 5.0;
    hmt::Side wallSide = hmt::kSide1;
};

class SLSupportRoute : protected plantest::UserEdits, public SLSupportDrawing {
protected:
    SLSupportRoute() {
        acedRegCmds->addCommand(L"KEST", L"WL_SLSUPPORT_ARRANGE", L"WL_SLSUPPORT_ARRANGE",
                                ACRX_CMD_MODAL, &wl::plan::SLSupportArrangeCommand);
    }
    ~SLSupportRoute() override { acedRegCmds->removeGroup(L"KEST"); }

    wl::plan::CTraceCollection& Traces() { return draft->GetTraceCollection(); }

    // Made and watched, as the trace command leaves it.
    std::shared_ptr<wl::plan::CTraceSegmentObject> Segment(AcGePoint2d a, AcGePoint2d b,
                                                           Laid laid = {}) {
        wl::CHeatMainSegment record(laid.laying, {a.x, a.y}, {b.x, b.y});
        record.SetWallSide(laid.wallSide);
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(record);
        segment->SetSupportParams({laid.step, 150.0});
        EXPECT_TRUE(Traces().CreateObject(segment));
        EXPECT_TRUE(Traces().ConnectObject(segment->getObjectId(), false));
        return segment;
    }

    // Typed at the command line, then applied as at the command's end.
    void Command(const std::vector<std::wstring>& lines) { Edit(*draft, lines); }

    const wltest::ScopedOption<double> koef1{L"slsupport-opt", L"koef1", 0.67};
    const wltest::ScopedOption<double> koef2{L"slsupport-opt", L"koef2", 0.82};
    const wltest::ScopedOption<CString> low{L"slsupport-opt", L"SLSupportLowBlockName",
                                            L"ВЛ_НИЗКАЯ_ОПОРА"};
    const wltest::ScopedOption<CString> high{L"slsupport-opt", L"SLSupportHighBlockName",
                                             L"ВЛ_ВЫСОКАЯ_ОПОРА"};
    const wltest::ScopedOption<CString> wall{L"slsupport-opt", L"SLSupportWallBlockName",
                                             L"ВЛ_ОПОРА_НА_СТЕНЕ"};
    const wltest::ScopedOption<CString> trestle{L"slsupport-opt", L"SLSupportBlockName",
                                                L"ВЛ_ОПОРА_ЭСТАКАДА"};
    const wltest::ScopedOption<int> snaps{L"trace-section", L"osnap-mode", 1};
    const wltest::ScopedOption<bool> following{L"trace-opt", L"update-mode", true};
};

// One of this folder's Python scripts, run with Debian's interpreter; its output.
inline std::string RunOracle(const std::vector<std::string>& arguments) {
    return plancommandstest::RunFolderScript("plan-commands", "slsupport_oracle.py", arguments);
}

}  // namespace slsuptest
