#pragma once
// A trace segment written into a drawing as the plug-in stores it, for the benches that load a
// route: a line with the plan object code under "KEST_WL" and the segment's map; and a route
// of such segments open as the current document with its session loaded.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "SessionBenchHost.h"
#include "core/params/CoreParam.h"
#include "core/xdata/ParamXData.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/DocManager.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"
#include "warmline/session/WLDraft.h"

namespace bench {

// Null when the space refuses the line.
inline AcDbObjectId AppendTraceSegment(AcDbBlockTableRecord& space, AcDbDatabase* db,
                                       const AcGePoint3d& start, const AcGePoint3d& end,
                                       const CoreMap& map) {
    AcDbObjectPointer<AcDbEntity> entity;
    AcDbEntity* made = new AcDbLine(start, end);
    entity.acquire(made);
    AcDbObjectId id;
    if (space.appendAcDbEntity(id, entity.object()) != Acad::eOk) return AcDbObjectId::kNull;
    ArxDbgAppXdata mark(L"KEST_WL", db);
    mark.setInteger(7500, wl::plan::CTraceSegmentObject::GetCode());
    mark.setXdata(entity.object());
    kest::core::text::StoreParamXData(entity.object(), L"WL_TRACE", 0, map);
    return id;
}

struct TraceLine {
    AcGePoint3d start;
    AcGePoint3d end;
};

// Gives the segment of the line at the index its own data.
using SegmentDress = std::function<void(std::size_t, CoreMap&)>;

// Fresh segments' lines in a new drawing, current and locked as a command holds it, with the
// drawing's session loaded; the session closes before the documents go.
class TraceRoute {
public:
    explicit TraceRoute(const std::vector<TraceLine>& lines, const SegmentDress& dress = nullptr) {
        auto owned = std::make_unique<AcDbDatabase>();
        AcDbDatabase* db = owned.get();
        m_db = db;
        AcApDocument* document = acDocManager->addDocument(std::move(owned), L"c:\\traces.dwg");
        acDocManager->setCurDocument(document);
        acDocManager->lockDocument(document);
        CoreMap map;
        wl::plan::CTraceSegmentObject().Data2Map(map, CKestObject::eXData);
        {
            AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
            for (const TraceLine& line : lines) {
                CoreMap dressed = map;
                if (dress) dress(m_ids.size(), dressed);
                const AcDbObjectId id =
                    AppendTraceSegment(*space, db, line.start, line.end, dressed);
                if (id.isNull()) break;
                m_ids.push_back(id);
            }
        }
        m_draft = std::make_unique<wl::CWLDraft>(L"c:\\traces.dwg");
        m_session.host.draft = m_draft.get();
        m_draft->Load();
    }
    ~TraceRoute() {
        m_draft->Close();
        m_draft.reset();
    }
    TraceRoute(const TraceRoute&) = delete;
    TraceRoute& operator=(const TraceRoute&) = delete;

    wl::CWLDraft& Draft() { return *m_draft; }
    AcDbDatabase* Database() const { return m_db; }
    const std::vector<AcDbObjectId>& Ids() const { return m_ids; }
    std::size_t Segments() const { return m_draft->GetTraceCollection().GetCount(); }

private:
    kest::bench::BenchSession m_session;
    AcDbDatabase* m_db = nullptr;
    std::vector<AcDbObjectId> m_ids;
    std::unique_ptr<wl::CWLDraft> m_draft;
};

// Times `act` on a route of the lines made afresh for each iteration; the route's making and
// its session's close stand outside the time. `act` answers whether it did its work.
template <class Act>
void TimeOnFreshRoutes(benchmark::State& state, const std::vector<TraceLine>& lines, Act act,
                       const char* failure) {
    for (auto _ : state) {
        state.PauseTiming();
        auto route = std::make_unique<TraceRoute>(lines);
        state.ResumeTiming();
        if (!act(*route)) state.SkipWithError(failure);
        state.PauseTiming();
        route.reset();
        state.ResumeTiming();
    }
}

}  // namespace bench
