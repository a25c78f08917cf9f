#pragma once
// A plan for the tracing build: trace segments written by ezdxf at a scale, each vertex with a
// pipe elevation, the segments' cross-section "12" with its pipes and support, and the model
// complete over them. Pipes read their outer diameter from "Dн" and their nominal one from
// "Ду"; they come in pieces of 12 m ("L").

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "bom/catalogue/Catalogue.h"
#include "bom/construction/DeviceDataKey.h"
#include "bom/tracing/CalcParamHolder.h"
#include "bom/tracing/TracingBinding.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "warmline/plan-commands/tests/CatalogueFixture.h"
#include "warmline/plan-commands/tests/FolderScripts.h"
#include "warmline/plan-commands/tests/MarkKeys.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/ScopedOption.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace tracingtest {

struct Pipe {
    const wchar_t* marking;
    double x;  // mm across the section, right of the trace positive
    double outer;
    double nominal;
};

inline CString Number(double value) { return CString(std::to_wstring(value).c_str()); }

inline wl::TraceCutDevice PipeDevice(const Pipe& pipe) {
    wl::TraceCutDevice device(wl::kPipePurpose, wl::kPipePurpose, L"ГОСТ 10704", L"", L"");
    device.parameters = {{L"ГОСТ", L"ГОСТ 10704"},
                         {L"Dн", Number(pipe.outer)},
                         {L"Ду", Number(pipe.nominal)},
                         {L"L", L"12000"},
                         {GetFieldName(), L""}};
    device.x = pipe.x;
    return device;
}

// A pipe net with its support device.
inline wl::TraceCutNetProp PipeNet(const Pipe& pipe, int number) {
    wl::TraceCutNetProp net;
    net.SetMarking(pipe.marking);
    net.SetNetNumber(number);
    net.AppendDevice(PipeDevice(pipe));
    wl::TraceCutDevice support(tracing::SupportInfo::s_DevName, tracing::SupportInfo::s_DevName,
                               L"ГОСТ 1", L"", L"");
    support.parameters = {{L"Тип", std::wstring(L"скользящая ") + pipe.marking}};
    net.AppendDevice(support);
    return net;
}

inline wl::CTraceCutProject Cut(const std::vector<Pipe>& pipes) {
    wl::CTraceCutProject cut;
    cut.SetProjectNumber(L"12");
    int number = 1;
    for (const Pipe& pipe : pipes) cut.GetNets().push_back(PipeNet(pipe, number++));
    wl::TraceCutNetProp support;
    support.SetMarking(wl::kSupportMarking);
    support.SetNetNumber(number);
    cut.GetNets().push_back(support);
    return cut;
}

class TracingDrawing : public drafttest::DraftDrawing {
protected:
    struct Segment {
        double x1, y1, x2, y2;
        const wchar_t* section = L"12";
    };

    // The plan written by ezdxf at the scale, every vertex at 100 m plus a metre per 100
    // units along x.
    wl::CPlanModel& Model(const std::vector<Segment>& segments, int scale = 500) {
        WritePlan(segments, scale);
        OpenFile(folder / "plan.dxf");
        wl::CWLDraft& loaded = LoadDraft();
        model.SetDraft(&loaded);
        for (const auto& [id, vertex] : Graph().GetVertexMap())
            model.GetVertexMarks()[id] = Mark(vertex.GetPos().x);
        model.GetTraceCuts().push_back(&cut);
        model.SetState(wl::CPlanModel::kComplete);
        return model;
    }

    void WritePlan(const std::vector<Segment>& segments, int scale) const {
        std::ostringstream json;
        json.precision(17);
        json << "{\"scale\": " << scale << ", \"objects\": [";
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const Segment& s = segments[i];
            json << (i ? ", " : "") << "{\"entity\": \"line\", \"points\": [[" << s.x1 << ", "
                 << s.y1 << "], [" << s.x2 << ", " << s.y2
                 << "]], \"code\": " << wl::plan::CTraceSegmentObject::GetCode() << ", \"map\": {"
                 << kTraceMap << ", \"hm_sec\": \"" << platform::WideToUtf8(s.section) << "\"}}";
        }
        json << "]}";
        kest::testing::WriteBytes(folder / "plan.json", json.str());
        const kest::testing::ProgramResult made = kest::testing::RunProgram(
            {"/usr/bin/python3", KEST_PLAN_FIXTURE, "write", (folder / "plan.dxf").string(),
             (folder / "plan.json").string()},
            std::chrono::seconds(120));
        ASSERT_EQ(made.exitCode, 0) << made.errors;
    }

    // A fresh segment's values but its section.
    static constexpr const char* kTraceMap =
        "\"hm_layout\": 0, \"hm_sec-dir\": 1, \"hm_confirm\": 0, \"hm_isDrainage\": 0, "
        "\"hm_drainageSide\": 0, \"hm_supsOffset\": 150.0, \"hm_supsStep\": 5.0, "
        "\"hm_wallSupsSide\": 0, \"hm_profIdent\": \"\"";

    static double Mark(double x) { return 100.0 + x / 100.0; }

    const wl::CTraceGraph& Graph() const { return *model.GetTraceGraph(); }
    std::size_t Vertex(double x, double y) const { return Graph().FindVertex({x, y}); }
    std::size_t Edge(double x1, double y1, double x2, double y2) const {
        return Graph().FindEdge(Vertex(x1, y1), Vertex(x2, y2));
    }

    const cataloguetest::PipeSizes sizes;
    const wltest::ScopedOption<int> drawnSupports{L"model-opt", L"sl-arranger", 1};
    wl::CTraceCutProject cut = Cut({{L"Т1", -300.0, 108.0, 100.0}, {L"Т2", 300.0, 57.0, 50.0}});
    wl::CPlanModel model;
};

// The fitting choice itself over the host's rules and catalogue: the pipes' rule cuts every
// section into 12 m pieces; nodes, without rules of their own, get fittings made to the pipes'
// sizes.
class RealChoice : public TracingDrawing {
protected:
    RealChoice() {
        kest::testing::WriteBytes(
            folder / "instructions.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<devices><device name=\"Общий\">"
            "<gost val=\"Общий\"><param name=\"НаружныйД\" instruction=\"[Dн]\"/>"
            "<param name=\"УсловныйД\" instruction=\"[Ду]\"/>"
            "<param name=\"Длинна\" instruction=\"[L]\"/>"
            "<param name=\"Угол\" instruction=\"[Угол]\"/></gost></device></devices>\n");
        EXPECT_TRUE(instructions.Load(CString(folder.Wide("instructions.xml"))));
        tracing::InitSpecDLLTracing(&instructions);
        kest::testing::WriteBytes(
            folder / "rules.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tracing><system pipe=\"ГОСТ 10704\">"
            "<line><device name=\"Труба\" gost=\"ГОСТ 10704\"/></line></system></tracing>\n");
        EXPECT_TRUE(rules.Load(CString(folder.Wide("rules.xml"))));
        host.systemRules = &rules;
        host.catalogue = &catalogue;
    }
    ~RealChoice() override { tracing::UnInitSpecDllTracing(); }

    tracing::CCalcParamHolder instructions;
    tracing::CSystemRulesHolder rules;
    CCatalogue catalogue;
    const cataloguetest::MarkKeys keys;
};

// One of this folder's Python oracles; its output.
inline std::string RunOracle(const char* script, const std::vector<std::string>& arguments) {
    return plancommandstest::RunFolderScript("tracing", script, arguments);
}

}  // namespace tracingtest
