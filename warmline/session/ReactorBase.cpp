#include "warmline/session/ReactorBase.h"

#include <algorithm>

#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/rx/AppClass.h"
#include "warmline/shell/LogFile.h"

namespace wl {

namespace {

constexpr const wchar_t* kClassName = L"CKestBaseReactorWL";

}  // namespace

AcRxClass* CKestBaseReactorWL::desc() {
    static AcRxClass* found = nullptr;
    if (found == nullptr || !found->isRegistered()) found = acrxFindClass(kClassName);
    return found;
}

AcRxClass* CKestBaseReactorWL::isA() const { return desc(); }

void CKestBaseReactorWL::rxInit() {
    platform::rx::RegisterAppClass(kClassName, AcDbEntityReactor::desc()->name(), 0, nullptr, L"",
                                   L"Warmline", nullptr);
}

CKestBaseReactorWL::~CKestBaseReactorWL() { DisconnectAll(); }

bool CKestBaseReactorWL::ConnectObject(const AcDbObjectId& id, bool addToCollection,
                                       bool takenBack) {
    if (m_busy || m_connected.contains(id)) return true;
    m_busy = true;
    if (addToCollection) {
        IReactorCollection* collection = GetReactorCollection();
        if (collection == nullptr ||
            !(takenBack ? collection->TakeBackAdded(id) : collection->AddData(id))) {
            m_busy = false;
            return false;
        }
    }
    // Watching writes nothing: read, so that entities on locked layers are watched too.
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) {
        m_busy = false;
        return false;
    }
    entity->addReactor(this);
    m_connected.append(id);
    m_erasedWatched.remove(id);
    const bool closed = entity.close() == Acad::eOk;
    m_busy = false;
    return closed;
}

bool CKestBaseReactorWL::AttachOwn(const AcDbObjectId& id) {
    const bool busy = m_busy;
    m_busy = false;
    const bool attached = ConnectObject(id, false);
    m_busy = busy;
    return attached;
}

void CKestBaseReactorWL::ReleaseOwn(const AcDbObjectId& id) {
    m_erased.remove(id);
    if (m_connected.remove(id)) m_erasedWatched.append(id);
}

bool CKestBaseReactorWL::DisconnectAll() {
    if (m_busy) return true;
    m_busy = true;
    for (const CRecordedIds* ids : {&m_connected, &m_erasedWatched}) {
        for (const AcDbObjectId& id : ids->ids()) {
            if (!id.isValid()) continue;
            AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite, true);
            // A drawing that refuses writing still lets go of the reactor, which would
            // otherwise be told of changes after it is gone.
            if (object.openStatus() != Acad::eOk) object.open(id, AcDb::kForRead, true);
            if (object.openStatus() == Acad::eOk) object->removeReactor(this);
        }
    }
    m_connected.removeAll();
    m_erasedWatched.removeAll();
    m_busy = false;
    return true;
}

bool CKestBaseReactorWL::ConnectAll() {
    if (!m_connected.isEmpty()) return true;
    IReactorCollection* collection = GetReactorCollection();
    if (collection == nullptr) return false;
    AcDbObjectIdArray ids;
    collection->GetObjectIds(ids);
    m_connected.reserve(ids.length());
    // An entity that cannot be opened stays unwatched; the others are still attached.
    for (const AcDbObjectId& id : ids) ConnectObject(id, false);
    return true;
}

bool CKestBaseReactorWL::IsConnected(const AcDbObjectId& id) const {
    return !m_busy && m_connected.contains(id);
}

void CKestBaseReactorWL::Record(CRecordedIds& ids, const AcDbObjectId& id) {
    if (ids.contains(id) || m_busy) return;
    // The collection's own driver work is no change of the user's.
    IReactorCollection* collection = GetReactorCollection();
    if (collection != nullptr && collection->HasData(id)) return;
    ids.append(id);
}

void CKestBaseReactorWL::RecordRestored(const AcDbObjectId& id) { Record(m_restored, id); }
void CKestBaseReactorWL::RecordModified(const AcDbObjectId& id) { Record(m_modified, id); }
void CKestBaseReactorWL::RecordErased(const AcDbObjectId& id) { Record(m_erased, id); }

int CKestBaseReactorWL::GetChangesCount() const {
    return m_restored.length() + m_modified.length() + m_erased.length();
}

bool CKestBaseReactorWL::Apply() {
    m_busy = true;
    IReactorCollection* collection = GetReactorCollection();
    if (collection == nullptr) {
        m_busy = false;
        return false;
    }
    const auto live = [](const AcDbObjectId& id) {
        return id.isValid() && !id.isEffectivelyErased();
    };

    const AcDbObjectIdArray restored = m_restored.takeAll();
    const std::unordered_set<AcDbObjectId> restoredBack = std::move(m_restoredBack);
    m_restoredBack.clear();
    // A read run files what its reads look up from the whole drawing: worth it only for reads.
    if (!restored.isEmpty()) collection->BeginReadRun();
    for (const AcDbObjectId& id : restored) {
        if (!live(id)) continue;
        m_busy = false;
        const bool connected = ConnectObject(id, true, restoredBack.contains(id));
        m_busy = true;
        if (!connected)
            WriteLog(GetLogFile(),
                     CString(L"ОШИБКА в работе с реакторами! - Apply.") + GetClassName());
    }
    if (!restored.isEmpty()) collection->EndReadRun();

    const AcDbObjectIdArray modified = m_modified.takeAll();
    const std::unordered_set<AcDbObjectId> modifiedBack = std::move(m_modifiedBack);
    m_modifiedBack.clear();
    // An undo's or a redo's changes are only read back; others are drawn.
    const auto broughtBack = [&](const AcDbObjectId& id) { return modifiedBack.contains(id); };
    const bool onlyBack =
        !modified.isEmpty() && std::all_of(modified.begin(), modified.end(), broughtBack);
    collection->BeginUpdates();
    if (onlyBack) collection->BeginReadRun();
    for (const AcDbObjectId& id : modified) {
        if (!live(id) || collection->HasData(id)) continue;
        if (modifiedBack.contains(id))
            collection->TakeBackData(id);
        else
            collection->UpdateData(id);
    }
    if (onlyBack) collection->EndReadRun();
    collection->EndUpdates();

    const AcDbObjectIdArray erased = m_erased.takeAll();
    for (const AcDbObjectId& id : erased) {
        collection->EraseData(id);
        // The reactor stays on the entity, so that an undo of the erase reports back.
        if (m_connected.remove(id)) m_erasedWatched.append(id);
    }

    m_busy = false;
    return true;
}

void CKestBaseReactorWL::erased(const AcDbObject* object, Adesk::Boolean erasing) {
    if (object == nullptr) return;
    if (erasing)
        RecordErased(object->objectId());
    else
        RecordRestoredBy(*object);
}

void CKestBaseReactorWL::RecordRestoredBy(const AcDbObject& object) {
    RecordRestored(object.objectId());
    if (object.isUndoing() && !m_busy) m_restoredBack.insert(object.objectId());
}

void CKestBaseReactorWL::modified(const AcDbObject* object) {
    if (object == nullptr) return;
    RecordModified(object->objectId());
    if (object->isUndoing() && !m_busy) m_modifiedBack.insert(object->objectId());
}

void CKestBaseReactorWL::unappended(const AcDbObject* object) {
    if (object != nullptr) RecordErased(object->objectId());
}

void CKestBaseReactorWL::reappended(const AcDbObject* object) {
    if (object != nullptr) RecordRestoredBy(*object);
}

void CKestBaseReactorWL::objectClosed(const AcDbObjectId) {}
void CKestBaseReactorWL::modifiedGraphics(const AcDbEntity*) {}

void RegisterClasses() {
    // Reactors are made by the collections themselves, never by the class.
    if (CKestBaseReactorWL::desc() == nullptr)
        newAcRxClass(kClassName, AcDbEntityReactor::desc()->name(), 0, nullptr, L"", L"Warmline");
    WriteLog(GetLogFile(), L"DBX Classes register.");
}

void UnregisterClasses() {
    if (AcRxClass* cls = CKestBaseReactorWL::desc()) deleteAcRxClass(cls);
    WriteLog(GetLogFile(), L"DBX Classes unregister.");
}

}  // namespace wl
