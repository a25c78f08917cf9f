#include "core/framework/BaseDriver.h"

#include <source_location>

#include "core/drivers/ActionScope.h"
#include "core/drivers/BlockExchange.h"
#include "core/drivers/CodeStamp.h"
#include "core/objects/KestObject.h"
#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/ClosedWhile.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ed/selection/SelectionSets.h"

namespace kest::core {

namespace {

bool debugMode = false;

void ReportStatus(Acad::ErrorStatus es, std::source_location at = std::source_location::current()) {
    if (debugMode)
        acutPrintf(L"\nError: %hs, %d, %s", at.file_name(), static_cast<int>(at.line()),
                   acadErrorStatusText(es));
}

void ReportText(const wchar_t* text) {
    if (debugMode) acutPrintf(L"%s", text);
}

constexpr const wchar_t* kWrongEntity = L"\nCORE>> Uncorrect entity type!";
constexpr const wchar_t* kNoAttributes =
    L"\nCORE>> Serialize - CKestObject::eAttr - Data2Map - fialed!";
constexpr const wchar_t* kAttributeFailed = L"\nCORE>> SerializeAttr - UpdateAttribute - fialed";

bool Opened(const AcDbObjectPointer<AcDbEntity>& entity) {
    if (entity.openStatus() == Acad::eOk) return true;
    ReportStatus(entity.openStatus());
    return false;
}

bool StoreExtents(const AcDbEntity& entity, CBaseObjectHolder& object) {
    AcDbExtents extents;
    if (const Acad::ErrorStatus es = entity.getGeomExtents(extents); es != Acad::eOk) {
        ReportStatus(es);
        return false;
    }
    object.SetGeomExtents(extents);
    return true;
}

bool Has(int parts, int part) { return (parts & part) != 0; }

// Takes the entity out of the pickfirst selection, which would otherwise keep an erased id.
void LeavePickfirst(const AcDbObjectId& id) {
    ads_name set;
    if (acedSSGet(L"_I", nullptr, nullptr, nullptr, set) != RTNORM) return;
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    for (Adesk::Int32 i = length - 1; i >= 0; --i) {
        ads_name member;
        AcDbObjectId memberId;
        if (acedSSName(set, i, member) != RTNORM ||
            acdbGetObjectId(memberId, member) != Acad::eOk || memberId != id)
            continue;
        acedSSDel(member, set);
        acedSSSetFirst(set, set);
    }
    acedSSFree(set);
}

}  // namespace

void SetDebugMode(bool on) { debugMode = on; }
bool IsDebugModeEnable() { return debugMode; }

struct CBaseDriver::Impl {
    CBaseObjectHolder* object = nullptr;
};

CBaseDriver::CBaseDriver() : m_impl(std::make_unique<Impl>()) {}
CBaseDriver::CBaseDriver(const CBaseDriver&) : CBaseDriver() {}
CBaseDriver& CBaseDriver::operator=(const CBaseDriver&) { return *this; }
CBaseDriver::~CBaseDriver() = default;

void CBaseDriver::SetObject(CBaseObjectHolder* object) { m_impl->object = object; }
CBaseObjectHolder* CBaseDriver::GetBaseObject() const { return m_impl->object; }

bool CBaseDriver::Update() {
    CBaseObjectHolder* object = m_impl->object;
    if (object == nullptr) {
        if (debugMode) {
            const std::source_location at = std::source_location::current();
            acutPrintf(L"\nKESTCORE>> pObject is NULL {%hs;%d}", at.file_name(),
                       static_cast<int>(at.line()));
        }
        return false;
    }
    ActionScope scope(*object, CBaseObjectHolder::eUpdate);
    AcDbObjectPointer<AcDbEntity> entity(object->GetObjectId(), AcDb::kForWrite);
    if (!Opened(entity)) return false;
    if (const Acad::ErrorStatus es =
            WriteCodeStamp(entity.object(), object->GetAppXDataKey(), object->GetAppXDataTag(),
                           object->GetObjectCode());
        es != Acad::eOk) {
        ReportStatus(es);
        return false;
    }
    if (!Write(entity.object())) return false;
    return StoreExtents(*entity.object(), *object);
}

bool CBaseDriver::Load() {
    CBaseObjectHolder* object = m_impl->object;
    if (object == nullptr) return false;
    ActionScope scope(*object, CBaseObjectHolder::eLoad);
    AcDbObjectPointer<AcDbEntity> entity(object->GetObjectId(), AcDb::kForRead);
    if (!Opened(entity)) return false;
    int code = 0;
    if (!ReadCodeStamp(entity.object(), object->GetAppXDataKey(), object->GetAppXDataTag(), code) ||
        code != object->GetObjectCode())
        return false;
    if (!Read(entity.object())) return false;
    return StoreExtents(*entity.object(), *object);
}

bool CBaseDriver::Erase() {
    CBaseObjectHolder* object = m_impl->object;
    if (object == nullptr) return false;
    LeavePickfirst(object->GetObjectId());
    ActionScope scope(*object, CBaseObjectHolder::eErase);
    if (!EraseOther()) return false;
    AcDbObjectPointer<AcDbEntity> entity(object->GetObjectId(), AcDb::kForWrite);
    if (entity.openStatus() == Acad::eWasErased) return true;
    if (entity.openStatus() != Acad::eOk) {
        ReportStatus(entity.openStatus());
        return false;
    }
    if (const Acad::ErrorStatus es = entity->erase(true); es != Acad::eOk) {
        ReportStatus(es);
        return false;
    }
    return true;
}

bool CBaseDriver::Write(AcDbEntity* entity) {
    const int parts = m_impl->object->GetDataType();
    return (!Has(parts, CKestObject::eAttr) || WriteAttribute(entity)) &&
           (!Has(parts, CKestObject::eParam) || WriteParam(entity)) &&
           (!Has(parts, CKestObject::eGrafix) || WriteGraphics(entity)) &&
           (!Has(parts, CKestObject::eXData) || WriteXData(entity));
}

bool CBaseDriver::Read(AcDbEntity* entity) {
    const int parts = m_impl->object->GetDataType();
    return (!Has(parts, CKestObject::eXData) || ReadXData(entity)) &&
           (!Has(parts, CKestObject::eGrafix) || ReadGraphics(entity)) &&
           (!Has(parts, CKestObject::eParam) || ReadParam(entity)) &&
           (!Has(parts, CKestObject::eAttr) || ReadAttribute(entity));
}

bool CBaseDriver::QuickRead(const AcDbObject* object) {
    const auto* entity = AcDbEntity::cast(object);
    if (entity == nullptr || m_impl->object == nullptr) return false;
    const int parts = m_impl->object->GetDataType();
    return (!Has(parts, CKestObject::eXData) || ReadXData(entity)) &&
           (!Has(parts, CKestObject::eGrafix) || ReadGraphics(entity)) &&
           (!Has(parts, CKestObject::eAttr) || ReadAttribute(entity));
}

bool CBaseDriver::WriteXData(AcDbEntity* entity) {
    CBaseObjectHolder& object = *m_impl->object;
    CoreMap values;
    object.Data2Map(values, CKestObject::eXData);
    if (!text::StoreParamXData(entity, object.XDataKey(), object.Tag(), values)) {
        ReportStatus(Acad::eInvalidInput);
        return false;
    }
    return true;
}

bool CBaseDriver::ReadXData(const AcDbEntity* entity) {
    CBaseObjectHolder& object = *m_impl->object;
    CoreMap values;
    return text::LoadParamXData(entity, object.XDataKey(), object.Tag(), values) &&
           object.Map2Data(values, CKestObject::eXData);
}

bool CBaseDriver::WriteAttribute(AcDbEntity* entity) {
    CoreMap values;
    m_impl->object->Data2Map(values, CKestObject::eAttr);
    if (values.empty()) {
        ReportText(kNoAttributes);
        return false;
    }
    auto* reference = AcDbBlockReference::cast(entity);
    if (reference == nullptr) {
        ReportText(kWrongEntity);
        return false;
    }
    for (const auto& [tag, value] : values)
        if (!block::UpdateAttribute(reference, tag, value)) {
            ReportText(kAttributeFailed);
            return false;
        }
    return true;
}

bool CBaseDriver::ReadAttribute(const AcDbEntity* entity) {
    CBaseObjectHolder& object = *m_impl->object;
    CoreMap values;
    object.Data2Map(values, CKestObject::eAttr);
    if (values.empty()) {
        ReportText(kNoAttributes);
        return false;
    }
    auto* reference = AcDbBlockReference::cast(entity);
    if (reference == nullptr) {
        ReportText(kWrongEntity);
        return false;
    }
    for (auto& [tag, value] : values)
        if (!block::LoadAttribute(reference, tag, value)) {
            ReportText(kAttributeFailed);
            return false;
        }
    return object.Map2Data(values, CKestObject::eAttr);
}

// The dynamic properties are set through the reference's id, which needs the reference
// closed here; it is opened again for write before the caller goes on with it.
bool CBaseDriver::WriteParam(AcDbEntity* entity) {
    auto* reference = AcDbBlockReference::cast(entity);
    if (reference == nullptr) {
        ReportText(kWrongEntity);
        return false;
    }
    if (reference->setScaleFactors(AcGeScale3d(1, 1, 1)) != Acad::eOk) return false;
    CoreMap values;
    m_impl->object->Data2Map(values, CKestObject::eParam);
    SetDataToCoreMap(values, L"__scale-was-changed", 1);
    const AcDbObjectId id = reference->objectId();
    bool done = false;
    const Acad::ErrorStatus reopened = platform::db::ClosedWhile(
        *reference, AcDb::kForWrite, [&] { done = block::WriteProperties(id, values); });
    return reopened == Acad::eOk && done;
}

bool CBaseDriver::ReadParam(AcDbEntity* entity) {
    auto* reference = AcDbBlockReference::cast(entity);
    if (reference == nullptr) {
        ReportText(kWrongEntity);
        return false;
    }
    const AcDbObjectId id = reference->objectId();
    const AcDb::OpenMode mode = reference->isWriteEnabled() ? AcDb::kForWrite : AcDb::kForRead;
    CoreMap values;
    bool done = false;
    const Acad::ErrorStatus reopened = platform::db::ClosedWhile(
        *reference, mode, [&] { done = block::ReadProperties(id, values); });
    if (reopened != Acad::eOk || !done) return false;
    return m_impl->object->Map2Data(values, CKestObject::eParam);
}

bool CBaseDriver::WriteGraphics(AcDbEntity*) { return true; }
bool CBaseDriver::ReadGraphics(const AcDbEntity*) { return true; }
bool CBaseDriver::EraseOther() { return true; }

}  // namespace kest::core
