// Calculated objects take the stations of their plan points along a profile's route: sources
// and consumers by name, nodes by their vertex; objects off the route get none.

#include <gtest/gtest.h>

#include "model/network/graph/TraceGraph.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/hydraulics/PiezoStationCollector.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using kest::geometry::CPoint2d;
using wl::CPiezoStationCollector;
using wl::CPiezoStationMap;
using wl::HydroRecords;

// The route (0, 0) → (10, 0) → (20, 0) carries the profile; (10, 0) → (10, 10) does not.
class PiezoStations : public drafttest::DraftDrawing {
protected:
    using Ident = wl::HeatingMainType::StartProfIdent;

    // Order matters here. The line entity has to exist before its handle can be written into the
    // segments, and the segments must carry that handle before the draft is given to the plan
    // model.
    void SetUp() override {
        OpenNew();
        frameId = AddLine(0, 50, 20, 50);
        AddTrace(0, 0, 10, 0);
        AddTrace(10, 0, 20, 0);
        AddTrace(10, 0, 10, 10);
        frame.setObjectId(frameId);
        const CString handle = utlXData::handleToStr(frame.getHandle());
        wl::CWLDraft& loaded = LoadDraft();
        for (const auto& object : loaded.GetTraceCollection().GetObjects()) {
            auto& segment = object->GetSegment();
            // A segment with either end off y = 0 gets no profile ident, which leaves (10, 0) →
            // (10, 10) out of the route although it shares the vertex (10, 0).
            if (segment.GetStart().y != 0.0 || segment.GetEnd().y != 0.0) continue;
            // The segment starting at x = 0 opens the profile's route, and the one starting at x =
            // 10 continues it.
            segment.AddProfIdent(std::wstring(handle.GetString()), segment.GetStart().x == 0.0
                                                                       ? Ident::kBeginsAtStart
                                                                       : Ident::kContinues);
        }
        model.SetDraft(&loaded);
        model.SetState(wl::CPlanModel::kObjects);
        Place(model.GetSources(), L"К-1", CPoint2d(0, 0));
        // Two consumers share this name, the first off the route and the second at its far end. A
        // lookup that gave up after the first match would find no station for the name.
        Place(model.GetAbonents(), L"Дом", CPoint2d(10, 10));
        Place(model.GetAbonents(), L"Дом", CPoint2d(20, 0));
        Place(model.GetAbonents(), L"Сарай", CPoint2d(10, 10));
    }

    static void Place(std::vector<wl::AbonentInfo>& records, const wchar_t* name, CPoint2d pos) {
        wl::AbonentInfo info;
        info.SetName(name);
        info.SetPos(pos);
        records.push_back(info);
    }

    std::size_t Vertex(double x, double y) const {
        return model.GetTraceGraph()->FindVertex(CPoint2d(x, y));
    }
    // Node records carry the vertex index as decimal text in "ID", so the index is formatted the
    // same way here.
    CString VertexId(double x, double y) const {
        CString id;
        id.Format(L"%zu", Vertex(x, y));
        return id;
    }
    // Turns a length on the plan into metres along the route: at a scale of 1:500, 20 units would
    // give station 10.
    double Station(double metresOnPlan) const { return metresOnPlan * model.GetScale() / 1000.0; }

    bool Collect(const HydroRecords& objects, CPiezoStationMap& stations) const {
        return CPiezoStationCollector(&frame, &objects, &model).Collect(stations);
    }

    // The frame is not drawn itself: it borrows the id of a plain line, and that line's handle is
    // what the route segments refer to.
    AcDbObjectId frameId;
    wl::profile::CProfObject frame;
    wl::CPlanModel model;
};

// Six records leave two stations. Type 6 and the record without a type are passed over without
// failing the collection, while the node at (10, 10) and "Сарай" are valid objects that lie off
// the route.
TEST_F(PiezoStations, ObjectsOnTheRouteTakeTheirStationsAndOthersNone) {
    const HydroRecords objects = {
        {{L"ObjType", L"1"}, {L"Name", L"К-1"}},
        {{L"ObjType", L"6"}, {L"ID", L"9"}},
        {{L"Name", L"без вида"}},
        {{L"ObjType", L"2"}, {L"ID", VertexId(10, 10)}},
        {{L"ObjType", L"3"}, {L"Name", L"Дом"}},
        {{L"ObjType", L"3"}, {L"Name", L"Сарай"}},
    };
    CPiezoStationMap stations;
    ASSERT_TRUE(Collect(objects, stations));
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_EQ(stations.at(Station(0)).at(L"Name"), L"К-1");
    EXPECT_EQ(stations.at(Station(20)).at(L"Name"), L"Дом");
}

// The records come in the order 20, 20, 10. The consumer replaces the node at station 20, and the
// later record at station 10 leaves that result alone.
TEST_F(PiezoStations, TheLastObjectAtAStationIsTheOneKept) {
    const HydroRecords objects = {
        {{L"ObjType", L"2"}, {L"ID", VertexId(20, 0)}},
        {{L"ObjType", L"3"}, {L"Name", L"Дом"}},
        {{L"ObjType", L"2"}, {L"ID", VertexId(10, 0)}},
    };
    CPiezoStationMap stations;
    ASSERT_TRUE(Collect(objects, stations));
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_EQ(stations.at(Station(20)).at(L"ObjType"), L"3");
    EXPECT_EQ(stations.at(Station(10)).at(L"ID"), VertexId(10, 0));
}

// Each case is a record list of its own, so one failure cannot hide another: a consumer with no
// name, a source with an ID in place of its name, a node with a name in place of its ID, and a
// node whose ID matches no vertex of this small graph.
TEST_F(PiezoStations, AMissingNameOrUnknownVertexFails) {
    for (const HydroRecords& objects : std::vector<HydroRecords>{
             {{{L"ObjType", L"3"}}},
             {{{L"ObjType", L"1"}, {L"ID", L"1"}}},
             {{{L"ObjType", L"2"}, {L"Name", L"Дом"}}},
             {{{L"ObjType", L"2"}, {L"ID", L"999"}}},
         }) {
        CPiezoStationMap stations;
        EXPECT_FALSE(Collect(objects, stations));
    }
}

}  // namespace
