/*
 * Manages the entities that belong to another entity, both before and after their owner joins a
 * database. Until then they wait in a pending list that owns them; afterwards they are database
 * objects known here by id. append chooses the list by whether the owner has a database, and
 * addPending carries the waiting ones over once it has. Visiting and changing members cover both
 * lists, while filing writes only the ids.
 */
#include "platform/db/entities/imp/Subentities.h"

#include "platform/db/database/Database.h"
#include "platform/db/entities/ObjectIterator.h"
#include "platform/db/objects/Open.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/KeptIds.h"
#include "platform/db/objects/imp/ObjectAccess.h"

namespace platform::db {

namespace {

bool Saved(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }

}  // namespace

Subentities::~Subentities() = default;

Acad::ErrorStatus Subentities::append(AcDbEntity& owner, AcDbObjectId& id, AcDbEntity* member) {
    if (member == nullptr) return Acad::eNullEntityPointer;
    if (!owner.isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!member->isKindOf(m_memberClass)) return Acad::eIllegalEntityType;
    if (!member->objectId().isNull()) return Acad::eAlreadyInDb;
    // A pending member has no id yet, so the check above misses it; held twice, it would be
    // deleted twice.
    for (const auto& kept : m_pending)
        if (kept.get() == member) return Acad::eAlreadyInDb;
    AcDbDatabase* db = owner.database();
    if (db == nullptr) {
        owner.assertWriteEnabled();
        // From here the list owns the member. On the error returns above, it stays with the
        // caller.
        m_pending.emplace_back(member);
        id.setNull();
        return Acad::eOk;
    }
    member->completeDatabaseDefaults(db);
    owner.assertWriteEnabled();
    if (const Acad::ErrorStatus es = db->addAcDbObject(id, member); es != Acad::eOk) return es;
    // The owner is set only once the database has accepted the member, and the id is recorded
    // last, so a refused member leaves the list unchanged.
    ObjectAccess::setOwner(*member, owner.objectId());
    m_ids.push_back(id);
    return Acad::eOk;
}

// The caller must delete the iterator. For an owner outside a database it holds plain pointers to
// the pending members, which stay owned here.
AcDbObjectIterator* Subentities::iterator(const AcDbEntity& owner) const {
    if (owner.database() != nullptr) return new AcDbObjectIterator(m_ids);
    std::vector<AcDbEntity*> entities;
    for (const auto& member : m_pending) entities.push_back(member.get());
    return new AcDbObjectIterator(entities);
}

void Subentities::forEach(const std::function<void(const AcDbEntity&)>& visit) const {
    // Reads the object straight from its stub without opening it, passing over erased ids and
    // those whose object is not present.
    for (const AcDbObjectId& id : m_ids)
        if (Saved(id) && id.stub()->hasObject()) visit(*AcDbEntity::cast(id.stub()->object()));
    for (const auto& member : m_pending) visit(*member);
}

void Subentities::addPending(AcDbEntity& owner) {
    AcDbDatabase* db = owner.database();
    if (db == nullptr) return;
    for (auto& member : m_pending) {
        member->completeDatabaseDefaults(db);
        AcDbObjectId id;
        // A refused member is still owned by the list and goes away with the clear below.
        if (db->addAcDbObject(id, member.get()) != Acad::eOk) continue;
        ObjectAccess::setOwner(*member, owner.objectId());
        // The database holds the object now, so the list must let go of it before being cleared;
        // closing ends the open state that adding it left.
        member.release()->close();
        m_ids.push_back(id);
    }
    m_pending.clear();
}

bool Subentities::anySaved() const {
    for (const AcDbObjectId& id : m_ids)
        if (Saved(id)) return true;
    return false;
}

// Clones become pending members of the copy even when the originals are in a database, since ids
// and the sequence end belong to the original. They join a database through addPending.
void Subentities::copyInto(Subentities& copy) const {
    copy.m_ids.clear();
    copy.m_pending.clear();
    copy.m_sequenceEnd = AcDbHandle();
    forEach([&](const AcDbEntity& member) {
        if (auto* made = AcDbEntity::cast(member.clone())) copy.m_pending.emplace_back(made);
    });
}

Acad::ErrorStatus Subentities::transformBy(const AcGeMatrix3d& matrix) {
    for (const auto& member : m_pending)
        if (const Acad::ErrorStatus es = member->transformBy(matrix); es != Acad::eOk) return es;
    forEachInDatabaseForWrite([&](AcDbEntity& member) { member.transformBy(matrix); });
    return Acad::eOk;
}

void Subentities::forEachForWrite(const std::function<void(AcDbEntity&)>& change) {
    for (const auto& member : m_pending) change(*member);
    forEachInDatabaseForWrite(change);
}

void Subentities::forEachInDatabaseForWrite(const std::function<void(AcDbEntity&)>& change) {
    for (const AcDbObjectId& id : m_ids) {
        AcDbEntity* member = nullptr;
        // Ids that cannot be opened for writing, such as erased ones, are passed over.
        if (acdbOpenObject(member, id, AcDb::kForWrite) != Acad::eOk) continue;
        change(*member);
        member->close();
    }
}

void Subentities::dwgOut(AcDbDwgFiler* filer) const {
    // The count is taken from the filtered list, so that it matches the ids that follow it.
    const std::vector<AcDbObjectId> kept = KeptIds(filer, m_ids);
    filer->writeUInt32(static_cast<Adesk::UInt32>(kept.size()));
    for (const AcDbObjectId& id : kept) filer->writeHardOwnershipId(id);
}

void Subentities::dwgIn(AcDbDwgFiler* filer) {
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    m_ids.clear();
    // The filer's status is checked before each id, so a count larger than the data does not keep
    // the loop going after a failed read.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardOwnershipId id;
        filer->readHardOwnershipId(&id);
        m_ids.push_back(id);
    }
}

}  // namespace platform::db
