#include "core/framework/BaseObjectHolder.h"

#include "platform/db/database/HostServices.h"
#include "plinth/database/DrawingFiles.h"
#include "plinth/xdata/HandleText.h"

namespace kest::core {

struct CBaseObjectHolder::Impl {
    CString filePath;
    AcDbHandle handle;
    AcDbObjectId id;
    Action action = eNone;
    AcDbExtents extents;
    CString appKey;
    int appTag = -1;
    int objectCode = -1;
    AcDbObjectIdArray related;
};

namespace {

CString WorkingDrawingPath() {
    return cmnAcadDB::getFilePath(acdbHostApplicationServices()->workingDatabase());
}

}  // namespace

CBaseObjectHolder::CBaseObjectHolder() : m_impl(std::make_unique<Impl>()) {}

CBaseObjectHolder::CBaseObjectHolder(const AcDbObjectId& id) : CBaseObjectHolder() {
    m_impl->id = id;
    m_impl->handle = id.handle();
    m_impl->filePath = WorkingDrawingPath();
}

CBaseObjectHolder::CBaseObjectHolder(const CBaseObjectHolder& other)
    : m_impl(std::make_unique<Impl>(*other.m_impl)) {}

CBaseObjectHolder& CBaseObjectHolder::operator=(const CBaseObjectHolder& other) {
    if (this != &other) *m_impl = *other.m_impl;
    return *this;
}

CBaseObjectHolder::~CBaseObjectHolder() = default;

const CString& CBaseObjectHolder::XDataKey() const {
    static const CString none;
    return none;
}

int CBaseObjectHolder::Tag() const { return 0; }

const AcDbObjectId& CBaseObjectHolder::GetObjectId() const { return m_impl->id; }

bool CBaseObjectHolder::SetObjectId(const AcDbObjectId& id) {
    if (id.isNull() || !id.isValid() || id.isErased()) return false;
    m_impl->id = id;
    m_impl->filePath = WorkingDrawingPath();
    m_impl->handle = id.handle();
    return true;
}

const AcDbHandle& CBaseObjectHolder::GetHandle() const { return m_impl->handle; }
CString CBaseObjectHolder::GetHandleStr() const { return utlXData::handleToStr(m_impl->handle); }
const CString& CBaseObjectHolder::GetFilePath() const { return m_impl->filePath; }
const AcDbExtents& CBaseObjectHolder::GetGeomExtents() const { return m_impl->extents; }
void CBaseObjectHolder::SetGeomExtents(const AcDbExtents& extents) { m_impl->extents = extents; }
CBaseObjectHolder::Action CBaseObjectHolder::GetAction() const { return m_impl->action; }
void CBaseObjectHolder::SetAction(Action action) { m_impl->action = action; }
bool CBaseObjectHolder::IsObjectAction() const { return m_impl->action != eNone; }
int CBaseObjectHolder::GetObjectCode() const { return m_impl->objectCode; }

const AcDbObjectIdArray& CBaseObjectHolder::GetRelatedObjects() const { return m_impl->related; }
void CBaseObjectHolder::SetRelatedObjects(const AcDbObjectIdArray& ids) { m_impl->related = ids; }
void CBaseObjectHolder::AppendRelatedObject(const AcDbObjectId& id) { m_impl->related.append(id); }

const CString& CBaseObjectHolder::GetAppXDataKey() const { return m_impl->appKey; }
void CBaseObjectHolder::SetAppXDataKey(const CString& key) { m_impl->appKey = key; }
int CBaseObjectHolder::GetAppXDataTag() const { return m_impl->appTag; }
void CBaseObjectHolder::SetAppXDataTag(int tag) { m_impl->appTag = tag; }
void CBaseObjectHolder::SetObjectCode(int code) { m_impl->objectCode = code; }

}  // namespace kest::core
