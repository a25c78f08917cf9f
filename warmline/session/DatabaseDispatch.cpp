// What the session sees of the whole database: objects of the plug-in that turn up without
// their collection knowing (copies, pasted or inserted entities, extended data written by
// other means) are handed to the collection of their kind, and the ground mark at a point.

#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/db/data/AppNameSet.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Point.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/session/WLDraft.h"
#include "warmline/session/WLDraftImpl.h"

namespace wl {

namespace {

using ReactorOf = CKestBaseReactorWL& (*)(CWLDraftImpl&);

template <DraftSlot Slot>
CKestBaseReactorWL& Pick(CWLDraftImpl& draft) {
    return *draft.parts[static_cast<std::size_t>(Slot)].Reactor();
}

// One candidate: an entity of the class that carries the application's data and is not
// attached to the reactor yet is restored on it.
struct Candidate {
    AcRxClass* (*entityClass)();
    ReactorOf reactor;
    const wchar_t* application;
};

// Per entity class, in the order the classes are tested, the kinds drawn as it in the order
// they are tried; the profile compensator stands under both classes it is drawn as.
const Candidate kCandidates[] = {
    {&AcDbLine::desc, &Pick<DraftSlot::TraceCollection>, L"WL_TRACE"},
    {&AcDbLine::desc, &Pick<DraftSlot::SchNetCollection>, L"WL_SCH_NET"},
    {&AcDbPolyline::desc, &Pick<DraftSlot::DrainageCollection>, L"WL_DRAINAGE"},
    {&AcDbPolyline::desc, &Pick<DraftSlot::CanalCollection>, L"WL_CANAL"},
    {&AcDbPolyline::desc, &Pick<DraftSlot::ProfCharPntCollection>, L"WL_ProfCharPnt"},
    {&AcDbPolyline::desc, &Pick<DraftSlot::ProfAbonentCollection>, L"WL_ProfHouse"},
    {&AcDbPolyline::desc, &Pick<DraftSlot::ProfCameraCollection>, L"WL_ProfWell"},
    {&AcDbPolyline::desc, &Pick<DraftSlot::ProfTraceCollection>, L"WL_ProfTrace"},
    {&AcDbPolyline::desc, &Pick<DraftSlot::ProfCompensatorCollection>, L"WL_ProfJack"},
    {&AcDbPolyline::desc, &Pick<DraftSlot::SchFixSupCollection>, L"WL_SCH_FIX_SUP"},
    {&AcDbPolyline::desc, &Pick<DraftSlot::TraceCutCollection>, L"WL_TRACE_CUT"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::FixedSupportCollection>, L"WL_FIXEDSUPPORT"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::IntersectCollection>, L"WL_INTERSECTION"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::CharPointCollection>, L"WL_CPNT"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::MarkPointCollection>, L"WL_MARK"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::CompensatorCollection>, L"WL_PCOMPENSATOR"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::PumpPlantCollection>, L"WL_PUMP_PLANT"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::OverfallCollection>, L"WL_OVERFALL"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::SLSupportCollection>, L"WL_SLSUPPORT"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::ConsumerPointCollection>, L"WL_ConsumerPoint"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::SourcePointCollection>, L"WL_SourcePoint"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::CameraCollection>, L"WL_THERMAL_UNIT"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::ProfPumpPlantCollection>, L"WL_PROFILE_PUMPPLANT"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::ProfSupportCollection>, L"WL_PROF_SUPPORT"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::ProfFixedSupportCollection>,
     L"WL_PROF_FIXED_SUPPORT"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::ProfCompensatorCollection>, L"WL_PROFJACK"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::SchCompensatorCollection>, L"WL_SCH_COMPENSATOR"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::SchTUnitCollection>, L"WL_SCH_THERMAL_UNIT"},
    {&AcDbBlockReference::desc, &Pick<DraftSlot::ProfValveCollection>, L"WL_ProfValve"},
    {&AcDbEllipse::desc, &Pick<DraftSlot::ProfIntersectCollection>, L"WL_PROFILE_INTERSECTION"},
    {&AcDbEllipse::desc, &Pick<DraftSlot::ProfConnectCollection>, L"WL_PROFILE_CONNECTION"},
    {&AcDbCircle::desc, &Pick<DraftSlot::SchCharPointCollection>, L"WL_SCH_CHAR_POINT"},
    {&AcDbPoint::desc, &Pick<DraftSlot::SchOverfallCollection>, L"WL_SCH_OVERFALL"},
    {&AcDbPoint::desc, &Pick<DraftSlot::SchSCompensatorCollection>, L"WL_SCH_SCOMPENSATOR"},
    {&AcDbText::desc, &Pick<DraftSlot::TraceSectionReactor>, L"WL_TRACE_SEC"},
};

// The candidates' applications, bit i standing for kCandidates[i].
const platform::db::AppNameSet& CandidateApps() {
    static const platform::db::AppNameSet apps = [] {
        std::vector<const ACHAR*> names;
        for (const Candidate& candidate : kCandidates) names.push_back(candidate.application);
        return platform::db::AppNameSet(names);
    }();
    return apps;
}

// The candidates in runs of one entity class each, in the table's order, each run with the
// bits of its candidates.
struct ClassRun {
    const AcRxClass* entityClass;
    std::size_t first;
    std::size_t count;
    std::uint64_t bits;
};

std::vector<ClassRun> ClassRuns() {
    std::vector<ClassRun> runs;
    const std::size_t size = std::size(kCandidates);
    std::size_t first = 0;
    for (std::size_t i = 1; i <= size; ++i) {
        if (i < size && kCandidates[i].entityClass == kCandidates[first].entityClass) continue;
        const std::uint64_t bits = ((std::uint64_t{1} << (i - first)) - 1) << first;
        runs.push_back({kCandidates[first].entityClass(), first, i - first, bits});
        first = i;
    }
    return runs;
}

void Dispatch(CWLDraftImpl& draft, const AcDbObject* object, bool modified) {
    if (object == nullptr) return;
    const AcRxClass* objectClass = object->isA();
    if (objectClass == nullptr) return;
    // Every object the drawing adds or changes passes here, and most carry no data of the
    // candidates' applications: one walk of the object's data settles those.
    const std::uint64_t held = CandidateApps().Held(*object);
    if (held == 0) return;
    // Each class on its own, since an entity may be of several; within a class the first
    // candidate that takes the entity ends the class. A class is tested only when the object
    // carries data of one of its candidates.
    static const std::vector<ClassRun> runs = ClassRuns();
    static const AcRxClass* const sectionLabel = AcDbText::desc();
    const AcDbObjectId id = object->objectId();
    for (const ClassRun& run : runs) {
        if ((held & run.bits) == 0 || !objectClass->isDerivedFrom(run.entityClass)) continue;
        // Section labels are taken up when changed, never when added.
        if (run.entityClass == sectionLabel && !modified) continue;
        for (std::size_t i = run.first; i < run.first + run.count; ++i) {
            if ((held >> i & 1) == 0) continue;
            CKestBaseReactorWL& reactor = kCandidates[i].reactor(draft);
            if (reactor.IsConnected(id)) continue;
            reactor.RecordRestored(id);
            break;
        }
    }
}

}  // namespace

void CWLDraftImpl::objectAppended(const AcDbDatabase*, const AcDbObject* object) {
    NoteTerrainChange(object);
    Dispatch(*this, object, false);
}

void CWLDraftImpl::objectModified(const AcDbDatabase*, const AcDbObject* object) {
    NoteTerrainChange(object);
    Dispatch(*this, object, true);
}

void CWLDraftImpl::goodbye(const AcDbDatabase* database) {
    if (database == nullptr || database != watchedDatabase) return;
    // Its entities are let go while they still stand; nothing opens them once they are gone,
    // and the session's Close finds nothing left to detach.
    watchedDatabase = nullptr;
    owner.DisconnectAllReactors();
}

bool CWLDraftImpl::CMarkCalculator::GetMark(const kest::geometry::CPoint2d& point, double& mark,
                                            bool design) {
    if (m_draft == nullptr) return false;
    return m_draft->owner.GetMark(AcGePoint2d(point.x, point.y), mark, design);
}

bool CWLDraft::GetMark(const AcGePoint2d& point, double& mark, bool design) {
    if (OptionValue<bool>(L"mark-opt", L"use-dynamic-DTM"))
        return m_impl->Terrain().GetMark(point, mark, design);
    // Only a graph built on other requests: asking for a mark builds nothing.
    const CTraceGraph* graph = m_impl->traceGraph;
    if (graph == nullptr) return false;
    const std::size_t found = graph->FindEdge(kest::geometry::CPoint2d(point.x, point.y));
    const CEdge* edge = found == CTraceGraph::kNone ? nullptr : graph->GetEdge(found);
    if (edge == nullptr) return false;
    const CHeatMainSegment& segment = edge->GetSegment();
    const AcGePoint2d start(segment.GetStart().x, segment.GetStart().y);
    const AcGePoint2d end(segment.GetEnd().x, segment.GetEnd().y);
    return DraftRegistry().MarkAt(*this, point, mark, start, end, design);
}

}  // namespace wl
