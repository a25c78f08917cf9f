// A session's construction, its load of the working drawing and its teardown.

#include <chrono>

#include "dezudi/templates/DwgSerialize.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandLine.h"
#include "platform/ui/windows/Wnd.h"
#include "plinth/xdata/AppXdataView.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/session/DocumentRecords.h"
#include "warmline/session/ObjectKinds.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"
#include "warmline/session/WLDraftImpl.h"

namespace wl {

namespace {

// Every object entity the graphic core writes carries its kind's code here.
constexpr const wchar_t* kProductMark = L"KEST_WL";
// LoadObjectCache reads this tag under the product mark. An entity without an integer there never
// enters the object cache, so changing the number hides the objects of drawings already saved.
constexpr int kObjectCodeTag = 7500;

// A steady clock does not jump when the system time is set, so differences are reliable; a single
// value means nothing as a time of day.
long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The members build in their declared order; the path is lower-cased only once all stand.
CWLDraftImpl::CWLDraftImpl(CWLDraft& owner, const CString& path) : owner(owner), path(path) {
    // `this->` is needed because the parameter has the same name and is const.
    this->path.MakeLower();
}

// The body runs before any member is destroyed, so the window and the graph are dropped while the
// collections are still whole.
CWLDraftImpl::~CWLDraftImpl() {
    DestroyCollisionWindow(collisionWindow);
    ResetTraceGraph();
}

// True means that the object cache was filled, not that every step succeeded: later failures are
// printed and the load goes on.
bool CWLDraftImpl::Load() {
    // This has to come first, because the collections are made over this cache. Without it nothing
    // else is tried and the session gets no reactors here.
    if (!LoadObjectCache()) {
        acutPrintf(L"\nWL>> Object Cache Error!");
        return false;
    }
    if (!LoadDocumentData()) acutPrintf(L"\nWL>> Draft Data Error!");
    if (!dwgCatalog.Load()) acutPrintf(L"\nWL>> Device Cache Error!");
    if (!owner.LoadExternalRefs()) acutPrintf(L"\nWL>> External Reference Error!");
    dezudi::CDezudiDwgSerialize::Load(dezudiTemplates, nullptr);
    LoadCaches();
    dtm.SetUseXRef(g_dtmUseXRef);
    dtm.Load(designLayers, existingLayers);
    // A side drawing's database goes away once the command that read it ends.
    if (sideDraft) return true;
    // The database is remembered along with the reactor, since the working database can be another
    // one by the time the session ends.
    if (AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase()) {
        database->addReactor(this);
        watchedDatabase = database;
    } else {
        acutPrintf(L"\nWL>> DB Reactor Connection Error!");
    }
    // Reached even when no database was found, so the object reactors do not depend on the
    // database reactor.
    if (!owner.ConnectAllReactors()) acutPrintf(L"\nWL>> Connect Obj Reactors Error!");
    return true;
}

// Walks model space only, so objects in paper space or inside block definitions are not cached.
bool CWLDraftImpl::LoadObjectCache() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return false;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) return false;
    AcDbBlockTableRecordIterator* walk = nullptr;
    if (space->newIterator(walk, true, true) != Acad::eOk || walk == nullptr) return false;
    // The caller owns the iterator that newIterator hands out; this frees it on every way out.
    const std::unique_ptr<AcDbBlockTableRecordIterator> owned(walk);
    // Cleared only once the iterator exists, so an earlier false return leaves the previous
    // contents alone.
    objectCache.Clear();
    for (; !walk->done(); walk->step(true, true)) {
        AcDbObjectId id;
        if (walk->getEntityId(id) != Acad::eOk) continue;
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        // An entity that cannot be opened is skipped, and the result is still true.
        if (entity.openStatus() != Acad::eOk) continue;
        int code = 0;
        // Plain lines and texts carry no such code and are passed over.
        if (ArxDbgAppXdataView(*entity.object(), kProductMark).getInteger(kObjectCodeTag, code))
            objectCache.Add(code, id);
    }
    return true;
}

// Loads one collection, tells it that it has loaded and attaches its reactors, whatever Load
// returned. Only then does a failure lead to an error entry and false.
template <class Collection>
bool CWLDraftImpl::LoadCollection(Collection& collection, const CString& displayName) {
    const long long start = NowMs();
    const bool loaded = collection.Load();
    collection.LoadedInDrawing();
    // The objects that loaded are followed by edits all the same; a side drawing's entities
    // are gone with its database, so nothing of it is watched.
    if (!sideDraft) collection.ConnectAll();
    if (!loaded) {
        // Without a host there is no entry, and the false result is the only sign of failure.
        if (ISessionHost* host = GetSessionHost()) {
            CString text;
            text.Format(
                L"При загрузке чертежа обнаружены некорректные объекты <<%s>>. "
                L"\t\t\t\t\t\t  Возможно, они созданные в более ранней версии или "
                L"каким-то образом повреждены. \t\t\t\t\t\t  Объекты указанного типа "
                L"необходимо удалить и нанести заново.",
                displayName.GetString());
            host->AddError(L"Не корректные объекты на чертеже", text, -1);
        }
        return false;
    }
    // The time covers LoadedInDrawing and the attaching of reactors as well as Load itself.
    const long long elapsed = NowMs() - start;
    const auto count = static_cast<int>(collection.GetCount());
    // Empty collections stay silent even with the option on. Both numbers are cast to int because
    // `%d` reads an int from the variable arguments.
    if (count > 0 && OptionValue<bool>(L"model-opt", L"output-collection-info"))
        acutPrintf(L"\nWarmline: загружаются %s... %d мс(%d штук)", displayName.GetString(),
                   static_cast<int>(elapsed), count);
    return true;
}

// The results of the single loads are not gathered, so this returns true even if some kinds
// failed.
bool CWLDraftImpl::LoadCaches() {
    // A failing kind has its error entry; the next kinds load all the same.
    LoadCollection(TraceCollection, kinds::kTraceSegmentObject.name);
    // Load order is set here and differs from slot order: consumer points load second, though they
    // are ninth in the list.
    LoadCollection(ConsumerPointCollection, kinds::kPlnConsumerPoint.name);
    LoadCollection(CharPointCollection, kinds::kCharPoint.name);
    LoadCollection(FixedSupportCollection, kinds::kFixedSupport.name);
    LoadCollection(CompensatorCollection, kinds::kCompensator.name);
    LoadCollection(CameraCollection, kinds::kCamera.name);
    LoadCollection(SLSupportCollection, kinds::kSLSupport.name);
    LoadCollection(IntersectCollection, kinds::kPlnIntersect.name);
    LoadCollection(MarkPointCollection, kinds::kMarkPoint.name);
    LoadCollection(PumpPlantCollection, kinds::kPumpPlant.name);
    LoadCollection(SourcePointCollection, kinds::kPlnSourcePoint.name);
    LoadCollection(OverfallCollection, kinds::kOverfall.name);
    LoadCollection(CanalCollection, kinds::kCanal.name);
    LoadCollection(DrainageCollection, kinds::kDrainage.name);
    LoadCollection(ProfObjectCollection, kinds::kProfObject.name);
    LoadCollection(ProfTraceCollection, kinds::kProfTrace.name);
    LoadCollection(ProfAbonentCollection, kinds::kProfAbonent.name);
    LoadCollection(ProfCompensatorCollection, kinds::kProfCompensator.name);
    LoadCollection(ProfCharPntCollection, kinds::kProfCharPnt.name);
    LoadCollection(ProfIntersectCollection, kinds::kProfIntersect.name);
    LoadCollection(ProfCameraCollection, kinds::kProfCamera.name);
    LoadCollection(ProfConnectCollection, kinds::kProfConnect.name);
    LoadCollection(ProfSupportCollection, kinds::kProfSupport.name);
    LoadCollection(ProfFixedSupportCollection, kinds::kProfFixedSupport.name);
    LoadCollection(ProfPumpPlantCollection, kinds::kProfPumpPlant.name);
    LoadCollection(ProfValveCollection, kinds::kValveObject.name);
    LoadCollection(ProfPLineTraceCollection, kinds::kProfPLineTrace.name);
    LoadCollection(ProfPLineCPCollection, kinds::kProfPLineCP.name);
    LoadCollection(ProfPLineTermalUnitCollection, kinds::kProfPLineTermalUnit.name);
    LoadCollection(ProfPLineSLSupCollection, kinds::kProfPLineSLSup.name);
    LoadCollection(ProfPLineFixSupCollection, kinds::kProfPLineFixSup.name);
    LoadCollection(ProfPLinePumpPlantCollection, kinds::kProfPLinePumpPlant.name);
    LoadCollection(ProfPLineOverfallCollection, kinds::kProfPLineOverfall.name);
    LoadCollection(ProfPLineCompensatorCollection, kinds::kProfPLineCompensator.name);
    LoadCollection(ProfPLineCanalCollection, kinds::kProfPLineCanal.name);
    LoadCollection(ProfPLineDrainageCollection, kinds::kProfPLineDrainage.name);
    LoadCollection(ProfPLineIntersectCollection, kinds::kProfPLineIntersect.name);
    LoadCollection(ProfPLineSourceCollection, kinds::kProfPLineSource.name);
    LoadCollection(ProfPLineCustomerCollection, kinds::kProfPLineCustomer.name);
    LoadCollection(ProfPLineConnectionCollection, kinds::kProfPLineConnection.name);
    LoadCollection(ProfPLineTurnCollection, kinds::kProfPLineTurn.name);
    LoadCollection(ProfPLineDimCollection, kinds::kProfPLineDim.name);
    LoadCollection(TraceCutCollection, kinds::kTraceCutObj.name);
    LoadCollection(SchNetCollection, kinds::kSchNet.name);
    LoadCollection(SchFixSupCollection, kinds::kSchFixSup.name);
    LoadCollection(SchCompensatorCollection, kinds::kSchCompensator.name);
    LoadCollection(SchCharPointCollection, kinds::kSchCharPoint.name);
    LoadCollection(SchOverfallCollection, kinds::kSchOverfall.name);
    LoadCollection(SchTUnitCollection, kinds::kSchTUnit.name);
    LoadCollection(SchSCompensatorCollection, kinds::kSchSCompensator.name);
    // Runs after the last load, so a part can now rely on collections that loaded later than
    // itself. It goes through all slots, and a part without this step ignores the call.
    for (CDraftPart& part : parts) part.DrawingLoaded();
    traceModel.SetMarkCalculator(&markCalculator);
    return true;
}

}  // namespace wl
