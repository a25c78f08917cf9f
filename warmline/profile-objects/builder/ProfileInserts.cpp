// One object of a model record on the builder's profile, through the session's collection of
// its kind.

#include <memory>

#include "platform/ed/CommandLine.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/builder/KindLists.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// The new object's entity, null when it could not be made; a stand-in kind's always fail.
template <class Collection, class Record>
AcDbObjectId InsertRecord(Collection& collection, CKestObject* profile, const Record& record,
                          const wchar_t* failure) {
    // The choice is made at compile time, so a kind that cannot be built from its record still
    // compiles and is left with the message and the null id.
    if constexpr (HoldsRecords<Collection, Record>) {
        auto object = std::make_shared<typename Collection::Pointer::element_type>(record);
        // The profile is set before the object is handed over, so the collection already finds it
        // there when it creates the object.
        object->SetProfile(profile);
        if (collection.CreateObject(object)) return object->getObjectId();
    }
    // The format has to take exactly one string, the record's name.
    acutPrintf(failure, record.GetName());
    return AcDbObjectId::kNull;
}

// For kinds that need only success or failure; InsertIntersect calls InsertRecord itself because
// it goes on to use the id.
template <class Collection, class Record>
bool Inserted(Collection& collection, CKestObject* profile, const Record& record,
              const wchar_t* failure) {
    return !InsertRecord(collection, profile, record, failure).isNull();
}

}  // namespace

// Unlike the other inserts, this one takes a ready object, made by the arranger in
// LayProfileTraces, and only ties it to the profile and stores it. BuildProfile stops at the first
// trace that fails.
bool CProfBuilder::InsertTrace(std::shared_ptr<CProfTrace>& trace) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr || trace == nullptr) return false;
    trace->SetProfile(m_profile);
    if (draft->GetProfTraceCollection().CreateObject(trace)) return true;
    // A trace is told by its reach in metres: one from 12.5 to 40 reads as 12.50 and 40.00.
    acutPrintf(L"\nНе удалось нанести трассу с %.2fм по %.2fм!",
               trace->GetSegment()->GetProfStart().x, trace->GetSegment()->GetProfEnd().x);
    return false;
}

// A failed record gets two messages during a plot: the name from here and the station from
// PlotAll. Without a current session this returns false and prints nothing itself.
bool CProfBuilder::InsertCompensator(const CompensatorInfo& info) {
    CWLDraft* draft = plan::CurrentDraft();
    return draft != nullptr && Inserted(draft->GetProfCompensatorCollection(), m_profile, info,
                                        L"\nНе удалось нанести компенсатор %s!");
}

bool CProfBuilder::InsertCamera(const CameraInfo& info) {
    CWLDraft* draft = plan::CurrentDraft();
    return draft != nullptr && Inserted(draft->GetProfCameraCollection(), m_profile, info,
                                        L"\nНе удалось нанести колодец %s!");
}

bool CProfBuilder::InsertCharPoint(const CharPointInfo& info) {
    CWLDraft* draft = plan::CurrentDraft();
    return draft != nullptr && Inserted(draft->GetProfCharPntCollection(), m_profile, info,
                                        L"\nНе удалось нанести ХТ %s!");
}

bool CProfBuilder::InsertIntersect(const IntersectInfo& info) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    auto& intersects = draft->GetProfIntersectCollection();
    // The id is kept, not just tested, because the watch on the entity is set up through it.
    const AcDbObjectId id =
        InsertRecord(intersects, m_profile, info, L"\nНе удалось нанести пересечение %s!");
    // A crossing that was not made has already been reported by InsertRecord, and there is no
    // entity to connect.
    if (id.isNull()) return false;
    // The crossing, already held, follows the edits of its entity from now on.
    intersects.ConnectObject(id, false);
    return true;
}

bool CProfBuilder::InsertConnect(const ConnectInfo& info) {
    CWLDraft* draft = plan::CurrentDraft();
    return draft != nullptr && Inserted(draft->GetProfConnectCollection(), m_profile, info,
                                        L"\nНе удалось нанести подключение %s!");
}

// The caller decides whether the building is a source, whatever the record says. The flag matters
// later: RelayObjects uses it to sort the stored buildings into the model's sources and consumers.
bool CProfBuilder::InsertAbonent(const AbonentInfo& info, bool isSource) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    // The record belongs to the model and is read only here, so the flag is set on a copy.
    AbonentInfo marked = info;
    marked.SetIsSource(isSource);
    return Inserted(draft->GetProfAbonentCollection(), m_profile, marked,
                    L"\nНе удалось нанести абонента %s!");
}

bool CProfBuilder::InsertSupport(const SLSupportInfo& info) {
    CWLDraft* draft = plan::CurrentDraft();
    return draft != nullptr && Inserted(draft->GetProfSupportCollection(), m_profile, info,
                                        L"\nНе удалось нанести опору %s!");
}

// Fixed supports have a record type and a collection of their own, apart from those InsertSupport
// fills, so the two are stored and relaid separately.
bool CProfBuilder::InsertFixedSupport(const FixedSupportInfo& info) {
    CWLDraft* draft = plan::CurrentDraft();
    return draft != nullptr && Inserted(draft->GetProfFixedSupportCollection(), m_profile, info,
                                        L"\nНе удалось нанести неподвижную опору %s!");
}

// PlotObjects comes to this kind last. A false result makes it print the station as well, and the
// remaining plants are still tried.
bool CProfBuilder::InsertPumpPlant(const PumpPlantInfo& info) {
    CWLDraft* draft = plan::CurrentDraft();
    return draft != nullptr && Inserted(draft->GetProfPumpPlantCollection(), m_profile, info,
                                        L"\nНе удалось нанести насосную станцию %s!");
}

}  // namespace wl::profile
