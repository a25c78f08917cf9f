#pragma once
// Entities highlighted for as long as a highlighter lives, persistent reactors attached and
// detached with the pair under way on record, the persistent reactors of an object, and
// whether an entity lies outside model space.

#include <utility>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/objects/Object.h"

namespace cmnAcadDB {

class CHighliteEntity {
public:
    CHighliteEntity();
    explicit CHighliteEntity(const AcDbObjectId& id);
    explicit CHighliteEntity(const AcDbObjectIdArray& ids);
    // A copy highlights nothing of its own; it shares the source's entities.
    CHighliteEntity(const CHighliteEntity& other);
    CHighliteEntity& operator=(const CHighliteEntity& other);
    // An entity loses its highlighting only when no other live highlighter holds it.
    ~CHighliteEntity();

    // Highlights every entity of the list again.
    void Add(const AcDbObjectId& id);

protected:
    // Stops at the first entity that does not open for write.
    void HighliteEntities();

private:
    void hold();
    void release();

    AcDbObjectIdArray m_ids{0, 8};
};

class CPersistentReactor {
public:
    explicit CPersistentReactor(const AcDbObjectId& reactorId) : m_reactorId(reactorId) {}
    CPersistentReactor& operator=(const CPersistentReactor& other) = default;

    const AcDbObjectId& GetId() const { return m_reactorId; }
    bool IsValid() const { return m_reactorId.isValid(); }
    // Throws CErrorStatus when the target does not open for write.
    void AddTo(const AcDbObjectId& targetId);
    // Does nothing to a target that does not open, does not carry the reactor or cannot be
    // upgraded to write.
    void RemoveFrom(const AcDbObjectId& targetId);
    // The reactor or the target of an attaching or detaching under way.
    static bool HasSender(const AcDbObjectId& id);
    static bool HasTarget(const AcDbObjectId& id);

private:
    AcDbObjectId m_reactorId;
    static std::vector<std::pair<AcDbObjectId, AcDbObjectId>> OPERATION_OBJECTS_IDS;
};

void getObjectPersistentReactorsIds(const AcDbObject& object, AcDbObjectIdArray& ids);
Acad::ErrorStatus getObjectPersistentReactorsIds(const AcDbObjectId& id, AcDbObjectIdArray& ids);
// Owned by a block table record other than model space.
bool IsTempObject(const AcDbObject& object);

}  // namespace cmnAcadDB
