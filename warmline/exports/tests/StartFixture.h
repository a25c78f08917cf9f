/*
 * Sets up the two inputs a test needs: a plan model loaded from a drawing, and a graph filled by
 * hand. The two are not linked here; a test ties them together only through the source indexes it
 * gives to vertices and edges. Constructing the fixture writes and registers the device
 * instructions, so they are in place before a test body builds any pipe, support or graph. Within
 * a graph, vertices come before the edges and point devices that refer to them by key.
 */
#pragma once
// A plan for the exports: trace segments in a drawing of the test's own, loaded into a
// session whose plan model the builders read, and tracing graphs made by hand over it, the
// fitting choice's part. Device parameters read straight from the column of their name.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bom/tracing/CalcParamHolder.h"
#include "bom/tracing/KeyWords.h"
#include "bom/tracing/TracingBinding.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "bom/tracing/graph/TracingGraph.h"
#include "platform/testing/FileBytes.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace exportstest {

// std::to_wstring writes a double with six decimals, so 108.0 becomes "108.000000".
inline CString Number(double value) { return CString(std::to_wstring(value).c_str()); }

// Every quantity a device kind is asked for is the column of the quantity's own name.
class ParamsByName {
public:
    // Registers the holder by address, so the holder has to stay where it is until the destructor
    // unregisters it; hence the deleted copies. A failed load is recorded as a test failure, but
    // construction still goes on to the registration.
    ParamsByName() {
        using Keys = tracing::DevicesKeyWords;
        std::ostringstream xml;
        xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<devices><device name=\"Общий\">"
               "<gost val=\"Общий\">";
        // Only the keys listed here get an instruction; a test that relies on another quantity
        // needs its key added.
        for (const CString* key :
             {&Keys::s_Gost, &Keys::s_D, &Keys::s_Di, &Keys::s_Thikness, &Keys::s_Thikness1,
              &Keys::s_L, &Keys::s_DN, &Keys::s_DN1, &Keys::s_M, &Keys::s_Mi, &Keys::s_RTurn,
              &Keys::s_Angule, &Keys::s_BaseSide, &Keys::s_ConnectSide, &Keys::s_DConnect,
              &Keys::s_WRect, &Keys::s_IsolationThikness, &Keys::s_Force}) {
            // The bytes must be UTF-8 to agree with the encoding declared in the XML header. Names
            // go in unescaped, so a key must not contain XML markup characters.
            const std::string name = platform::WideToUtf8(key->str());
            xml << "<param name=\"" << name << "\" instruction=\"[" << name << "]\"/>";
        }
        xml << "</gost></device></devices>\n";
        kest::testing::WriteBytes(folder / "instructions.xml", xml.str());
        EXPECT_TRUE(m_holder.Load(CString(folder.Wide("instructions.xml"))));
        tracing::InitSpecDLLTracing(&m_holder);
    }
    // The body runs before the members are destroyed, so the holder is still alive while it is
    // being unregistered.
    ~ParamsByName() { tracing::UnInitSpecDllTracing(); }
    ParamsByName(const ParamsByName&) = delete;
    ParamsByName& operator=(const ParamsByName&) = delete;

    kest::testing::TempFolder folder;

private:
    tracing::CCalcParamHolder m_holder;
};

// The nominal diameter is derived as outer minus 8: Pipe(108, 4) gives 108, 4 and 100. The mass
// stays 12.5 whatever the sizes, so it can't be used to tell pipes apart.
inline tracing::PipeInfo Pipe(double outer, double wall, const wchar_t* gost = L"ГОСТ 10704") {
    tracing::PipeInfo pipe;
    EXPECT_TRUE(pipe.SetInfoMap({{L"ГОСТ", gost},
                                 {L"НаружныйД", Number(outer)},
                                 {L"Толщина", Number(wall)},
                                 {L"УсловныйД", Number(outer - 8.0)},
                                 {L"Масса", L"12.5"}}));
    return pipe;
}

inline tracing::PointDevice PointDevice(const CString& kind, const AcGePoint3d& at,
                                        const ParamMap& params) {
    tracing::PointDevice device;
    device.name = kind;
    device.pos = at;
    device.params = params;
    return device;
}

// The kind is passed twice, as the device's own name and as the kind on the net, so the two agree.
inline tracing::DeviceOnNet Support(const CString& kind, const AcGePoint3d& at,
                                    const wchar_t* force = L"2") {
    tracing::CAbstructDevice device;
    device.SetName(kind);
    device.SetInfoMap({{L"ГОСТ", L"Серия 4.903"}, {L"Сила", force}});
    return tracing::DeviceOnNet(device, kind, at);
}

// A graph built as the tracing builds one: vertices and edges keyed from 0, each edge the
// pipe between its vertices.
class GraphMaker {
public:
    // The key is the vertex count before the insertion, which gives 0, 1, 2 as long as nothing is
    // removed from the graph. Keep the returned key for Edge and AddPointDevice.
    std::size_t Vertex(const AcGePoint3d& at,
                       std::uint64_t sourceIndex = tracing::CNetVertex::Index(-1)) {
        tracing::CNetVertex vertex;
        vertex.SetPos(at);
        vertex.SetSourceIndex(sourceIndex);
        const std::size_t key = graph.GetVertexMap().size();
        graph.AddVertex(vertex, static_cast<int>(key));
        return key;
    }
    // Both vertices must already be in the graph, since the ends and the length come from their
    // positions: (0,0,0) to (3,4,0) gives length 5. The pipe's ends coincide with the edge's, with
    // nothing trimmed for fittings.
    tracing::CNetEdge& Edge(std::size_t first, std::size_t second, const tracing::PipeInfo& pipe,
                            std::uint64_t sourceEdge = 0) {
        const AcGePoint3d& a = graph.GetVertexMap().at(first).GetPos();
        const AcGePoint3d& b = graph.GetVertexMap().at(second).GetPos();
        tracing::CNetEdge edge(a.distanceTo(b));
        edge.SetStartPoint(a);
        edge.SetEndPoint(b);
        edge.SetPipeStart(a);
        edge.SetPipeEnd(b);
        edge.SetPipeInfo(pipe);
        edge.SetSourceEdgeIndex(sourceEdge);
        const std::size_t key = graph.GetEdgeMap().size();
        graph.AddEdge(edge, static_cast<int>(key), static_cast<int>(first),
                      static_cast<int>(second), 0.0);
        // Looked up again so that the caller gets the graph's stored edge and can adjust it in
        // place, not the local that ends here.
        return graph.GetEdgesMap4M().at(key);
    }
    void AddPointDevice(std::size_t vertex, const tracing::PointDevice& device) {
        graph.GetVertexMap4M().at(vertex).AddPointDevice(device);
    }

    tracing::CTracingGraph graph;
};

struct Trace {
    double x1, y1, x2, y2;
    int laying = 0;
};

class PlanDrawing : public drafttest::DraftDrawing {
protected:
    // The traces in a new drawing, loaded into a session the plan model reads.
    wl::CPlanModel& Plan(const std::vector<Trace>& traces) {
        OpenNew();
        for (const Trace& trace : traces) {
            const AcDbObjectId id = AddLine(trace.x1, trace.y1, trace.x2, trace.y2,
                                            wl::plan::CTraceSegmentObject::GetCode());
            CoreMap map;
            // The defaults of a fresh segment object go in first and the laying after them, so the
            // trace's own value stands.
            wl::plan::CTraceSegmentObject().Data2Map(map, CKestObject::eXData);
            map[L"hm_layout"] = trace.laying;
            // The pointer closes the line at the end of each pass, so every entity is written and
            // closed before LoadDraft reads the drawing.
            AcDbObjectPointer<AcDbEntity> line(id, AcDb::kForWrite);
            EXPECT_TRUE(kest::core::text::StoreParamXData(line.object(), L"WL_TRACE", 0, map));
        }
        // Loading comes after the loop so that the session sees all the traces. The returned model
        // is the fixture's member: a second call points the same model at the new drawing.
        model.SetDraft(&LoadDraft());
        model.SetState(wl::CPlanModel::kComplete);
        return model;
    }

    // Declared before the model, so the instructions are registered first and outlast it.
    ParamsByName params;
    wl::CPlanModel model;
};

}  // namespace exportstest
