// What a session does with the reactors of its collections: applying what they recorded,
// attaching and detaching them, and the drawing's units.

#include <algorithm>

#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Entity.h"
#include "platform/ge/Matrix3d.h"
#include "plinth/database/DocLocker.h"
#include "plinth/database/DrawingFiles.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/session/DraftOrder.h"
#include "warmline/session/DraftRegistry.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

// Both orders end alike: the plan strip, the diagram, the cross-sections last.
constexpr std::size_t kTail = 24;
using Tail = std::array<CKestBaseReactorWL*, kTail>;

Tail StripSchemeAndCuts(CWLDraftImpl& d) {
    return {d.ProfPLineTraceCollection.Reactor(),
            d.ProfPLineCPCollection.Reactor(),
            d.ProfPLineTermalUnitCollection.Reactor(),
            d.ProfPLineSLSupCollection.Reactor(),
            d.ProfPLineFixSupCollection.Reactor(),
            d.ProfPLinePumpPlantCollection.Reactor(),
            d.ProfPLineOverfallCollection.Reactor(),
            d.ProfPLineCompensatorCollection.Reactor(),
            d.ProfPLineCanalCollection.Reactor(),
            d.ProfPLineDrainageCollection.Reactor(),
            d.ProfPLineIntersectCollection.Reactor(),
            d.ProfPLineSourceCollection.Reactor(),
            d.ProfPLineCustomerCollection.Reactor(),
            d.ProfPLineConnectionCollection.Reactor(),
            d.ProfPLineTurnCollection.Reactor(),
            d.ProfPLineDimCollection.Reactor(),
            d.SchNetCollection.Reactor(),
            d.SchFixSupCollection.Reactor(),
            d.SchCompensatorCollection.Reactor(),
            d.SchCharPointCollection.Reactor(),
            d.SchOverfallCollection.Reactor(),
            d.SchTUnitCollection.Reactor(),
            d.SchSCompensatorCollection.Reactor(),
            d.TraceCutCollection.Reactor()};
}

template <std::size_t N, std::size_t H>
std::array<CKestBaseReactorWL*, N> Joined(const std::array<CKestBaseReactorWL*, H>& head,
                                          const Tail& tail) {
    static_assert(H + kTail == N);
    std::array<CKestBaseReactorWL*, N> all{};
    std::copy(head.begin(), head.end(), all.begin());
    std::copy(tail.begin(), tail.end(), all.begin() + H);
    return all;
}

// Enough for every chain of kinds that make each other's entities; what is still left is
// taken in at the next command's end.
constexpr int kApplyPasses = 4;

}  // namespace

ApplyList ApplyOrder(CWLDraftImpl& d) {
    const std::array<CKestBaseReactorWL*, 27> head{
        d.DrainageCollection.Reactor(),         d.CanalCollection.Reactor(),
        d.SLSupportCollection.Reactor(),        d.TraceCollection.Reactor(),
        d.TraceSectionReactor.Reactor(),        d.CharPointCollection.Reactor(),
        d.ConsumerPointCollection.Reactor(),    d.FixedSupportCollection.Reactor(),
        d.IntersectCollection.Reactor(),        d.CompensatorCollection.Reactor(),
        d.PumpPlantCollection.Reactor(),        d.SourcePointCollection.Reactor(),
        d.CameraCollection.Reactor(),           d.MarkPointCollection.Reactor(),
        d.OverfallCollection.Reactor(),         d.ProfObjectCollection.Reactor(),
        d.ProfTraceCollection.Reactor(),        d.ProfCameraCollection.Reactor(),
        d.ProfAbonentCollection.Reactor(),      d.ProfIntersectCollection.Reactor(),
        d.ProfConnectCollection.Reactor(),      d.ProfSupportCollection.Reactor(),
        d.ProfFixedSupportCollection.Reactor(), d.ProfCharPntCollection.Reactor(),
        d.ProfPumpPlantCollection.Reactor(),    d.ProfCompensatorCollection.Reactor(),
        d.ProfValveCollection.Reactor()};
    return Joined<std::tuple_size_v<ApplyList>>(head, StripSchemeAndCuts(d));
}

ConnectList ConnectOrder(CWLDraftImpl& d) {
    const std::array<CKestBaseReactorWL*, 21> head{
        d.SLSupportCollection.Reactor(),     d.TraceCollection.Reactor(),
        d.CharPointCollection.Reactor(),     d.MarkPointCollection.Reactor(),
        d.FixedSupportCollection.Reactor(),  d.IntersectCollection.Reactor(),
        d.CompensatorCollection.Reactor(),   d.CameraCollection.Reactor(),
        d.ConsumerPointCollection.Reactor(), d.PumpPlantCollection.Reactor(),
        d.SourcePointCollection.Reactor(),   d.OverfallCollection.Reactor(),
        d.CanalCollection.Reactor(),         d.DrainageCollection.Reactor(),
        d.TraceSectionReactor.Reactor(),     d.ProfObjectCollection.Reactor(),
        d.ProfTraceCollection.Reactor(),     d.ProfIntersectCollection.Reactor(),
        d.ProfPumpPlantCollection.Reactor(), d.ProfCompensatorCollection.Reactor(),
        d.ProfValveCollection.Reactor()};
    return Joined<std::tuple_size_v<ConnectList>>(head, StripSchemeAndCuts(d));
}

void CWLDraft::Apply(const CString& commandName) {
    m_impl->lastCommand = commandName;
    // The reactors open their entities for write, locked layers included.
    const cmnAcadDB::CDocLocker locker;
    const cmnAcadDB::CLayerUnlocker unlocker;
    // A reactor that fails logs its entities itself; the others apply all the same. A
    // collection may make entities of a kind applied before it (a segment taken in lays its
    // supports): another pass takes them in before the command is over, so that an undo
    // straight after it finds them followed.
    const ApplyList reactors = ApplyOrder(*m_impl);
    for (int pass = 0; pass < kApplyPasses; ++pass) {
        for (CKestBaseReactorWL* reactor : reactors) reactor->Apply();
        if (GetChangesCount() == 0) break;
    }
}

int CWLDraft::GetChangesCount() const {
    int count = 0;
    for (const CKestBaseReactorWL* reactor : ApplyOrder(*m_impl))
        count += reactor->GetChangesCount();
    return count;
}

bool CWLDraft::ConnectAllReactors() { return ConnectInOrder(ConnectOrder(*m_impl)); }

bool CWLDraft::DisconnectAllReactors() {
    for (CKestBaseReactorWL* reactor : ApplyOrder(*m_impl)) reactor->DisconnectAll();
    return true;
}

bool CWLDraft::Close() {
    if (m_impl->sideDraft) return true;
    // The database attached at load, which need not be the working one by now.
    AcDbDatabase* database = m_impl->watchedDatabase;
    if (database == nullptr) return false;
    database->removeReactor(m_impl.get());
    m_impl->watchedDatabase = nullptr;
    return DisconnectAllReactors();
}

void CWLDraft::UpdatePath() {
    m_impl->path = cmnAcadDB::getFilePath(acdbHostApplicationServices()->workingDatabase());
}

double CWLDraft::MetersToDrawing(double meters) const { return meters * 1000.0 / GetScale(); }

double CWLDraft::DrawingToMeters(double units) const { return GetScale() * units / 1000.0; }

bool CWLDraft::ScaleEntity(AcDbEntity* entity, const AcGePoint3d& base) const {
    if (entity == nullptr) return false;
    return entity->transformBy(AcGeMatrix3d::scaling(1000.0 / GetScale(), base)) == Acad::eOk;
}

bool CWLDraft::ScaleEntity(AcDbEntity* entity, const AcGePoint2d& base) const {
    return ScaleEntity(entity, AcGePoint3d(base.x, base.y, 0.0));
}

void CWLDraft::CheckTraces() { DraftRegistry().CheckTraces(*this); }

}  // namespace wl
