#include "core/framework/BaseCollection.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/ObjectReactor.h"

namespace kest::core {

namespace {

// Under these commands an entity that comes back keeps the data undo or redo restored.
bool RestoresData(const CString& command) {
    static const wchar_t* const kCommands[] = {L"MREDO", L".MREDO", L"REDO",
                                               L".REDO", L"UNDO",   L"U"};
    return std::any_of(std::begin(kCommands), std::end(kCommands),
                       [&](const wchar_t* name) { return command.str() == name; });
}

// The reacting flag at a value for the length of a scope; the value before comes back at its
// end, so an operation run inside another, or one that throws, leaves the outer flag alone.
class Reacting {
public:
    explicit Reacting(bool& flag, bool reacting = true)
        : m_flag(flag), m_before(std::exchange(flag, reacting)) {}
    ~Reacting() { m_flag = m_before; }
    Reacting(const Reacting&) = delete;
    Reacting& operator=(const Reacting&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

}  // namespace

class CBaseCollectionImpl : public AcDbEntityReactor {
public:
    CBaseCollectionImpl(CBaseCollection* owner, CBaseDriver* driver, int objectCode)
        : m_owner(owner), m_driver(driver), m_objectCode(objectCode) {}
    ~CBaseCollectionImpl() override {
        // Entities the reactor is still attached to must not tell a reactor that is gone.
        for (const AcDbObjectId& id : std::set<AcDbObjectId>(m_attached)) {
            const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForNotify, true);
            if (object.openStatus() == Acad::eOk) object->removeReactor(this);
        }
    }

    void erased(const AcDbObject* dbObj, Adesk::Boolean erasing) override {
        if (dbObj != nullptr) Record(erasing ? m_erased : m_appended, dbObj->objectId());
    }
    // Undo took the entity's adding back: the object is gone as if erased.
    void unappended(const AcDbObject* dbObj) override {
        if (dbObj != nullptr) Record(m_erased, dbObj->objectId());
    }
    void reappended(const AcDbObject* dbObj) override {
        if (dbObj != nullptr) Record(m_appended, dbObj->objectId());
    }
    void modified(const AcDbObject* dbObj) override {
        if (dbObj == nullptr) return;
        const AcDbObjectId id = dbObj->objectId();
        CBaseObjectHolder* object = dbObj->isUndoing() ? nullptr : m_owner->Find(id);
        if (object != nullptr && !m_reacting) {
            m_driver->SetObject(object);
            if (m_driver->QuickRead(dbObj)) {
                const Reacting scope(m_reacting);
                m_owner->OnObjectUpdated(object);
                return;
            }
        }
        Record(m_modifiedIds, id);
    }
    void subObjModified(const AcDbObject* dbObj, const AcDbObject*) override {
        if (dbObj != nullptr) Record(m_modifiedIds, dbObj->objectId());
    }
    void objectClosed(const AcDbObjectId objId) override {
        if (!objId.isErased()) Record(m_modifiedIds, objId);
    }
    // A deleted object can no longer be told apart from its reactor.
    void goodbye(const AcDbObject* dbObj) override {
        if (dbObj != nullptr) m_attached.erase(dbObj->objectId());
    }

    void Record(AcDbObjectIdArray& list, const AcDbObjectId& id) {
        if (list.contains(id) || m_reacting) return;
        const CBaseObjectHolder* object = m_owner->Find(id);
        if (object != nullptr && object->IsObjectAction()) return;
        list.append(id);
    }

    CBaseCollection* m_owner;
    int m_version = 1;
    AcDbObjectIdArray m_appended;
    AcDbObjectIdArray m_modifiedIds;
    AcDbObjectIdArray m_erased;
    bool m_reacting = false;
    std::unique_ptr<CBaseDriver> m_driver;
    CString m_appKey;
    int m_appTag = -1;
    int m_objectCode;
    CString m_command;
    // The entities the reactor is attached to.
    std::set<AcDbObjectId> m_attached;
};

CBaseCollection::CBaseCollection(CBaseDriver* driver, int objectCode)
    : m_impl(std::make_unique<CBaseCollectionImpl>(this, driver, objectCode)) {}

CBaseCollection::~CBaseCollection() = default;

CBaseDriver& CBaseCollection::Prepare(CBaseObjectHolder* object) {
    object->SetAppXDataKey(m_impl->m_appKey);
    object->SetAppXDataTag(m_impl->m_appTag);
    object->SetObjectCode(m_impl->m_objectCode);
    m_impl->m_driver->SetObject(object);
    return *m_impl->m_driver;
}

bool CBaseCollection::Attach(const AcDbObjectId& id, bool isNew) {
    const Reacting scope(m_impl->m_reacting);
    bool written = true;
    if (isNew && Find(id) == nullptr) {
        std::unique_ptr<CBaseObjectHolder> object(NewObject(id));
        if (object == nullptr || !LoadObject(object.get())) return false;
        if (!Append(object.get())) return false;
        CBaseObjectHolder* taken = object.release();
        if (!RestoresData(m_impl->m_command)) written = UpdateObject(taken);
    }
    AcDbObjectPointer<AcDbObject> entity(id, AcDb::kForWrite);
    if (entity.openStatus() != Acad::eOk) return false;
    entity->addReactor(m_impl.get());
    m_impl->m_attached.insert(id);
    return entity.close() == Acad::eOk && written;
}

bool CBaseCollection::Detach(const AcDbObjectId& id) {
    const Reacting scope(m_impl->m_reacting);
    const AcDbObjectPointer<AcDbObject> entity(id, AcDb::kForWrite, true);
    if (entity.openStatus() != Acad::eOk) return false;
    entity->removeReactor(m_impl.get());
    m_impl->m_attached.erase(id);
    return true;
}

namespace {

// Keeps the ids whose change could not be applied for the next Apply, all of them when one
// throws; false when any is kept.
template <typename ApplyOne>
bool ApplyEach(AcDbObjectIdArray& recorded, ApplyOne applyOne) {
    const AcDbObjectIdArray taken = recorded;
    AcDbObjectIdArray failed;
    for (int i = 0; i < taken.length(); ++i) {
        if (!applyOne(taken[i])) failed.append(taken[i]);
    }
    recorded = failed;
    return failed.isEmpty();
}

bool Live(const AcDbObjectId& id) { return id.isValid() && !id.isEffectivelyErased(); }

}  // namespace

bool CBaseCollection::Apply(const CString& command) {
    CBaseCollectionImpl& impl = *m_impl;
    impl.m_command = command;
    const Reacting scope(impl.m_reacting);
    const bool appended = ApplyEach(
        impl.m_appended, [&](const AcDbObjectId& id) { return !Live(id) || Attach(id, true); });
    const bool modified = ApplyEach(impl.m_modifiedIds, [&](const AcDbObjectId& id) {
        CBaseObjectHolder* object = Live(id) ? Find(id) : nullptr;
        return object == nullptr || LoadObject(object);
    });
    const bool erased = ApplyEach(impl.m_erased, [&](const AcDbObjectId& id) {
        CBaseObjectHolder* object = Find(id);
        return object == nullptr || EraseObject(object);
    });
    impl.m_command.Empty();
    return appended && modified && erased;
}

bool CBaseCollection::Load(const AcDbObjectIdArray& ids, bool) {
    const Reacting scope(m_impl->m_reacting);
    for (int i = 0; i < ids.length(); ++i) {
        std::unique_ptr<CBaseObjectHolder> object(NewObject(ids[i]));
        if (object == nullptr || !LoadObject(object.get())) continue;
        if (!Append(object.get())) continue;
        object.release();
        if (!Attach(ids[i], false)) return false;
    }
    return true;
}

bool CBaseCollection::CreateObject(CBaseObjectHolder* object) {
    const Reacting scope(m_impl->m_reacting);
    CBaseDriver& driver = Prepare(object);
    if (!driver.Create()) return false;
    if (!driver.Update() || !Append(object)) {
        driver.Erase();
        return false;
    }
    return Attach(object->GetObjectId(), false);
}

bool CBaseCollection::UpdateObject(CBaseObjectHolder* object) {
    const Reacting scope(m_impl->m_reacting);
    if (!Prepare(object).Update()) return false;
    OnObjectUpdated(object);
    return true;
}

bool CBaseCollection::UpdateObjectWithoutNotify(CBaseObjectHolder* object) {
    return Prepare(object).Update();
}

bool CBaseCollection::LoadObject(CBaseObjectHolder* object) {
    const Reacting scope(m_impl->m_reacting);
    if (!Prepare(object).Load()) return false;
    OnObjectUpdated(object);
    return true;
}

bool CBaseCollection::EraseObject(CBaseObjectHolder* object) {
    // The driver erases with the flag off, as the user would.
    const Reacting erasing(m_impl->m_reacting, false);
    Detach(object->GetObjectId());
    if (!Prepare(object).Erase()) return false;
    const Reacting scope(m_impl->m_reacting);
    OnObjectErased(object);
    return true;
}

bool CBaseCollection::EraseObjectWithoutNotify(CBaseObjectHolder* object) {
    Detach(object->GetObjectId());
    return Prepare(object).Erase();
}

unsigned CBaseCollection::Size() const {
    std::vector<CBaseObjectHolder*> objects;
    GetObjects(objects);
    return static_cast<unsigned>(objects.size());
}

bool CBaseCollection::IsReacted() const { return m_impl->m_reacting; }

int CBaseCollection::GetChangesCount() const {
    return m_impl->m_appended.length() + m_impl->m_modifiedIds.length() + m_impl->m_erased.length();
}

int CBaseCollection::GetVersion() const { return m_impl->m_version; }
int CBaseCollection::GetObjectCode() const { return m_impl->m_objectCode; }
void CBaseCollection::SetVersion(int version) { m_impl->m_version = version; }
const CString& CBaseCollection::GetAppXDataKey() const { return m_impl->m_appKey; }
void CBaseCollection::SetAppXDataKey(const CString& key) { m_impl->m_appKey = key; }
int CBaseCollection::GetAppXDataTag() const { return m_impl->m_appTag; }
void CBaseCollection::SetAppXDataTag(int tag) { m_impl->m_appTag = tag; }
void CBaseCollection::RegisterNewObject(const AcDbObjectId& id) {
    m_impl->Record(m_impl->m_appended, id);
}

}  // namespace kest::core
