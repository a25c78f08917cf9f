#include "core/framework/BaseDraft.h"

#include <vector>

#include "core/drivers/CodeStamp.h"
#include "platform/base/files/PathParts.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "plinth/database/DrawingFiles.h"

namespace kest::core {

namespace {

const CString kAppKey = L"KEST_APP";
constexpr int kAppTag = 7500;
const CString kApplyCommand = L"KEST_APPLY_REACTOR";

CString WorkingDrawingPath() {
    return cmnAcadDB::getFilePath(acdbHostApplicationServices()->workingDatabase());
}

}  // namespace

class CBaseDraftImpl : public AcDbDatabaseReactor {
public:
    CBaseDraftImpl(CBaseDraft* owner, int version, const CString& path)
        : m_owner(owner), m_version(version), m_path(path), m_cache(kAppKey, kAppTag) {}
    ~CBaseDraftImpl() override { Detach(); }
    CBaseDraftImpl(const CBaseDraftImpl&) = delete;
    CBaseDraftImpl& operator=(const CBaseDraftImpl&) = delete;

    void objectAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj) override {
        if (dwg != m_database) return;
        if (dbObj != nullptr) m_owner->CheckNewObject(dbObj);
        m_owner->ObjectAppended(dwg, dbObj);
    }
    void objectModified(const AcDbDatabase* dwg, const AcDbObject* dbObj) override {
        if (dwg != m_database) return;
        if (dbObj != nullptr) m_owner->CheckNewObject(dbObj);
        m_owner->ObjectModified(dwg, dbObj);
    }
    void objectErased(const AcDbDatabase* dwg, const AcDbObject* dbObj,
                      Adesk::Boolean erased) override {
        if (dwg != m_database) return;
        if (dbObj != nullptr && !erased) m_owner->CheckNewObject(dbObj);
        m_owner->ObjectErased(dwg, dbObj, erased ? 1 : 0);
    }
    // Redo of an undone append tells only this: what it brings back is checked as well.
    void objectReAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj) override {
        if (dwg == m_database && dbObj != nullptr) m_owner->CheckNewObject(dbObj);
        m_owner->ObjectReAppended(dwg, dbObj);
    }
    void objectUnAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj) override {
        m_owner->ObjectUnAppended(dwg, dbObj);
    }
    void objectOpenedForModify(const AcDbDatabase* dwg, const AcDbObject* dbObj) override {
        m_owner->ObjectOpenedForModify(dwg, dbObj);
    }
    void headerSysVarWillChange(const AcDbDatabase* dwg, const ACHAR* name) override {
        m_owner->HeaderSysVarWillChange(dwg, name);
    }
    void headerSysVarChanged(const AcDbDatabase* dwg, const ACHAR* name,
                             Adesk::Boolean success) override {
        m_owner->HeaderSysVarChanged(dwg, name, success ? 1 : 0);
    }
    void proxyResurrectionCompleted(const AcDbDatabase* dwg, const ACHAR* appName,
                                    AcDbObjectIdArray& objects) override {
        m_owner->ProxyResurrectionCompleted(dwg, appName, objects);
    }
    // A deleted drawing is neither watched nor kept.
    void goodbye(const AcDbDatabase* dwg) override {
        m_owner->Goodbye(dwg);
        if (dwg == m_attachedTo) m_attachedTo = nullptr;
        if (dwg == m_database) m_database = nullptr;
    }

    void Attach() {
        if (m_attachedTo == m_database) return;
        Detach();
        if (m_database == nullptr) return;
        m_database->addReactor(this);
        m_attachedTo = m_database;
    }
    void Detach() {
        if (m_attachedTo != nullptr) m_attachedTo->removeReactor(this);
        m_attachedTo = nullptr;
    }

    CBaseDraft* m_owner;
    int m_version;
    AcDbDatabase* m_database = nullptr;
    CString m_path;
    bool m_readOnly = false;
    CBaseCacheLoader m_cache;
    std::vector<CBaseCollection*> m_collections;
    // The drawing the reactor is on, which Unload or the destructor take it off.
    AcDbDatabase* m_attachedTo = nullptr;
};

CBaseDraft::CBaseDraft(int version, const CString& path)
    : m_impl(std::make_unique<CBaseDraftImpl>(this, version, path)) {
    if (WorkingDrawingPath() == path)
        m_impl->m_database = acdbHostApplicationServices()->workingDatabase();
}

CBaseDraft::CBaseDraft(const CBaseDraft& other)
    : m_impl(
          std::make_unique<CBaseDraftImpl>(this, other.m_impl->m_version, other.m_impl->m_path)) {}

CBaseDraft& CBaseDraft::operator=(const CBaseDraft&) { return *this; }

CBaseDraft::~CBaseDraft() = default;

void CBaseDraft::ObjectAppended(const AcDbDatabase*, const AcDbObject*) {}
void CBaseDraft::ObjectUnAppended(const AcDbDatabase*, const AcDbObject*) {}
void CBaseDraft::ObjectReAppended(const AcDbDatabase*, const AcDbObject*) {}
void CBaseDraft::ObjectOpenedForModify(const AcDbDatabase*, const AcDbObject*) {}
void CBaseDraft::ObjectModified(const AcDbDatabase*, const AcDbObject*) {}
void CBaseDraft::ObjectErased(const AcDbDatabase*, const AcDbObject*, int) {}
void CBaseDraft::HeaderSysVarWillChange(const AcDbDatabase*, const wchar_t*) {}
void CBaseDraft::HeaderSysVarChanged(const AcDbDatabase*, const wchar_t*, int) {}
void CBaseDraft::ProxyResurrectionCompleted(const AcDbDatabase*, const wchar_t*,
                                            AcDbObjectIdArray&) {}
void CBaseDraft::Goodbye(const AcDbDatabase*) {}

const CString& CBaseDraft::GetAppXDataKey() const { return kAppKey; }
int CBaseDraft::GetAppXDataTag() const { return kAppTag; }
const CString& CBaseDraft::GetCommandApplyReactorName() const { return kApplyCommand; }

const CString& CBaseDraft::GetPath() const { return m_impl->m_path; }

bool CBaseDraft::GetFolderPath(CString& folder) const {
    const platform::PathSplit split = platform::SplitPath(m_impl->m_path.str());
    if (split.folder.empty()) return false;
    folder = CString(std::wstring(split.FolderWithoutSeparator()));
    return true;
}

bool CBaseDraft::GetFileName(CString& name) const {
    const platform::PathSplit split = platform::SplitPath(m_impl->m_path.str());
    if (split.folder.empty()) return false;
    name = CString(std::wstring(split.name));
    return true;
}

const AcDbDatabase* CBaseDraft::GetDatabase() const { return m_impl->m_database; }
void CBaseDraft::SetReadOnlyMode(bool readOnly) { m_impl->m_readOnly = readOnly; }
bool CBaseDraft::IsReadOnlyMode() const { return m_impl->m_readOnly; }
void CBaseDraft::DraftWasSave() { m_impl->m_path = WorkingDrawingPath(); }
int CBaseDraft::GetVersion() const { return m_impl->m_version; }

bool CBaseDraft::PreLoad() { return true; }
bool CBaseDraft::PostLoad() { return true; }

bool CBaseDraft::Load() {
    CBaseDraftImpl& impl = *m_impl;
    impl.m_database = acdbHostApplicationServices()->workingDatabase();
    if (!impl.m_cache.Load(impl.m_database) || !PreLoad()) return false;
    bool loaded = true;
    for (CBaseCollection* collection : impl.m_collections) {
        collection->SetVersion(impl.m_version);
        AcDbObjectIdArray ids;
        impl.m_cache.GetObjectIds(collection->GetObjectCode(), ids);
        // One collection that fails does not keep the others from loading.
        if (!collection->Load(ids, impl.m_readOnly)) loaded = false;
        if (collection->Size() > 0) {
            collection->PrepareLoaded();
            collection->CompleteLoaded();
        }
    }
    if (!PostLoad()) return false;
    if (!impl.m_readOnly) impl.Attach();
    return loaded;
}

bool CBaseDraft::Unload() {
    if (!m_impl->m_readOnly) m_impl->Detach();
    return true;
}

const CBaseCacheLoader& CBaseDraft::GetCache() const { return m_impl->m_cache; }

void CBaseDraft::RegisterCollection(CBaseCollection* collection) {
    m_impl->m_collections.push_back(collection);
    collection->SetAppXDataTag(GetAppXDataTag());
    collection->SetAppXDataKey(GetAppXDataKey());
}

bool CBaseDraft::Apply(const CString& command) {
    bool applied = true;
    for (CBaseCollection* collection : m_impl->m_collections)
        applied = collection->Apply(command) && applied;
    return applied;
}

int CBaseDraft::HasReacted() const {
    int changes = 0;
    for (const CBaseCollection* collection : m_impl->m_collections)
        changes += collection->GetChangesCount();
    return changes;
}

void CBaseDraft::CheckNewObject(const AcDbObject* object) {
    const AcDbObjectId id = object->objectId();
    for (CBaseCollection* collection : m_impl->m_collections) {
        if (collection->Find(id) != nullptr) return;
        int code = 0;
        if (ReadCodeStamp(object, collection->GetAppXDataKey(), collection->GetAppXDataTag(),
                          code) &&
            code == collection->GetObjectCode())
            collection->RegisterNewObject(id);
    }
}

}  // namespace kest::core
