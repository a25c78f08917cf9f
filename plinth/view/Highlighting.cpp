#include "plinth/view/Highlighting.h"

#include <map>

#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/SymbolTable.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/database/ErrorStatus.h"

namespace cmnAcadDB {

namespace {

// How many live highlighters hold each entity.
std::map<AcDbObjectId, int>& Holders() {
    static std::map<AcDbObjectId, int> holders;
    return holders;
}

// Opens each entity for write in turn and stops at the first that does not open.
template <class Act>
void Walk(const AcDbObjectIdArray& ids, Act act) {
    for (int i = 0; i < ids.length(); ++i) {
        const AcDbEntityPointer entity(ids[i], AcDb::kForWrite);
        if (entity.openStatus() != Acad::eOk) return;
        act(*entity.object(), ids[i]);
    }
}

// Keeps a pair on record for the time of an attaching or detaching.
class OperationRecord {
public:
    OperationRecord(std::vector<std::pair<AcDbObjectId, AcDbObjectId>>& pairs,
                    const AcDbObjectId& sender, const AcDbObjectId& target)
        : m_pairs(pairs) {
        m_pairs.emplace_back(sender, target);
    }
    ~OperationRecord() { m_pairs.pop_back(); }
    OperationRecord(const OperationRecord&) = delete;
    OperationRecord& operator=(const OperationRecord&) = delete;

private:
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>>& m_pairs;
};

}  // namespace

std::vector<std::pair<AcDbObjectId, AcDbObjectId>> CPersistentReactor::OPERATION_OBJECTS_IDS;

CHighliteEntity::CHighliteEntity() = default;

CHighliteEntity::CHighliteEntity(const AcDbObjectId& id) {
    m_ids.append(id);
    hold();
    HighliteEntities();
}

CHighliteEntity::CHighliteEntity(const AcDbObjectIdArray& ids) {
    m_ids.append(ids);
    hold();
    HighliteEntities();
}

CHighliteEntity::CHighliteEntity(const CHighliteEntity& other) {
    m_ids.append(other.m_ids);
    hold();
}

CHighliteEntity& CHighliteEntity::operator=(const CHighliteEntity& other) {
    if (this == &other) return *this;
    const AcDbObjectIdArray copied = other.m_ids;
    release();
    m_ids.removeAll();
    m_ids.append(copied);
    hold();
    return *this;
}

CHighliteEntity::~CHighliteEntity() { release(); }

void CHighliteEntity::Add(const AcDbObjectId& id) {
    m_ids.append(id);
    ++Holders()[id];
    HighliteEntities();
}

void CHighliteEntity::HighliteEntities() {
    Walk(m_ids, [](AcDbEntity& entity, const AcDbObjectId&) { entity.highlight(); });
}

void CHighliteEntity::hold() {
    for (int i = 0; i < m_ids.length(); ++i) ++Holders()[m_ids[i]];
}

void CHighliteEntity::release() {
    std::map<AcDbObjectId, int>& holders = Holders();
    Walk(m_ids, [&](AcDbEntity& entity, const AcDbObjectId& id) {
        if (holders[id] <= 1) entity.unhighlight();
    });
    for (int i = 0; i < m_ids.length(); ++i)
        if (--holders[m_ids[i]] <= 0) holders.erase(m_ids[i]);
}

void CPersistentReactor::AddTo(const AcDbObjectId& targetId) {
    AcDbObjectPointer<AcDbObject> target(targetId, AcDb::kForWrite);
    CheckStatus(target.openStatus());
    const OperationRecord record(OPERATION_OBJECTS_IDS, m_reactorId, targetId);
    target->addPersistentReactor(m_reactorId);
    CheckStatus(target.close());
}

void CPersistentReactor::RemoveFrom(const AcDbObjectId& targetId) {
    AcDbObjectPointer<AcDbObject> target(targetId, AcDb::kForRead);
    if (target.openStatus() != Acad::eOk || !target->hasPersistentReactor(m_reactorId)) return;
    const Acad::ErrorStatus upgraded = target->upgradeOpen();
    if (upgraded != Acad::eOk && upgraded != Acad::eWasOpenForWrite) return;
    const OperationRecord record(OPERATION_OBJECTS_IDS, m_reactorId, targetId);
    target->removePersistentReactor(m_reactorId);
    CheckStatus(target.close());
}

bool CPersistentReactor::HasSender(const AcDbObjectId& id) {
    for (const auto& [sender, target] : OPERATION_OBJECTS_IDS)
        if (sender == id) return true;
    return false;
}

bool CPersistentReactor::HasTarget(const AcDbObjectId& id) {
    for (const auto& [sender, target] : OPERATION_OBJECTS_IDS)
        if (target == id) return true;
    return false;
}

void getObjectPersistentReactorsIds(const AcDbObject& object, AcDbObjectIdArray& ids) {
    const AcDbVoidPtrArray* reactors = object.reactors();
    if (reactors == nullptr) return;
    for (int i = 0; i < reactors->length(); ++i) {
        void* reactor = (*reactors)[i];
        if (!acdbIsPersistentReactor(reactor)) continue;
        const AcDbObjectId id = acdbPersistentReactorObjectId(reactor);
        if (!id.isNull()) ids.append(id);
    }
}

Acad::ErrorStatus getObjectPersistentReactorsIds(const AcDbObjectId& id, AcDbObjectIdArray& ids) {
    const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) return object.openStatus();
    getObjectPersistentReactorsIds(*object.object(), ids);
    return Acad::eOk;
}

bool IsTempObject(const AcDbObject& object) {
    const AcDbObjectPointer<AcDbSymbolTableRecord> owner(object.ownerId(), AcDb::kForRead);
    if (owner.openStatus() != Acad::eOk) return false;
    return getRecordName(owner.object()).CompareNoCase(L"*Model_Space") != 0;
}

}  // namespace cmnAcadDB
