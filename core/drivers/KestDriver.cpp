#include "core/drivers/KestDriver.h"

#include "core/labels/LabelManager.h"
#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamText.h"
#include "core/xdata/ParamXData.h"
#include "platform/db/dynblocks/DynBlockReference.h"
#include "platform/db/objects/Open.h"
#include "plinth/xdata/AppXdata.h"

namespace {

constexpr int kObjectCodeItem = 7500;

// The object's action while a driver operation runs; idle again on every way out.
class ActionScope {
public:
    ActionScope(CKestObject& object, CKestObject::Action action) : m_object(object) {
        m_object.SetAction(action);
    }
    ~ActionScope() { m_object.SetAction(CKestObject::eNone); }
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

private:
    CKestObject& m_object;
};

void Close(AcDbEntity* entity) {
    if (entity != nullptr) entity->close();
}

// The value as the property takes it, or false when their types do not match. Points are
// not written at all.
bool PropertyValue(const AcDbDynBlockReferenceProperty& property, const CoreParam& value,
                   AcDbEvalVariant& variant) {
    const short type = property.propertyType();
    switch (value.GetType()) {
        case CoreParam::eStr:
            variant = AcDbEvalVariant(value.ToString().GetString());
            return type == RTSTR;
        case CoreParam::eInt:
            if (type == RTSHORT) variant = AcDbEvalVariant(static_cast<short>(value.GetInt()));
            if (type == RTLONG) variant = AcDbEvalVariant(value.GetInt());
            return type == RTSHORT || type == RTLONG;
        case CoreParam::eDbl:
            variant = AcDbEvalVariant(value.GetDbl());
            return type == RTREAL && !property.readOnly();
        default:
            return false;
    }
}

bool WriteProperties(const AcDbObjectId& id, const CoreMap& map) {
    const AcDbDynBlockReference reference(id);
    if (!reference.isDynamicBlock()) return false;
    AcDbDynBlockReferencePropertyArray properties;
    reference.getBlockProperties(properties);
    for (int i = 0; i < properties.length(); ++i) {
        const auto entry = map.find(CString(properties[i].propertyName().kwszPtr()));
        if (entry == map.end()) continue;
        const CoreParam::Type type = entry->second.GetType();
        if (type == CoreParam::ePoint2d || type == CoreParam::ePoint3d) continue;
        AcDbEvalVariant variant;
        if (!PropertyValue(properties[i], entry->second, variant) ||
            properties[i].setValue(variant) != Acad::eOk)
            return false;
    }
    return true;
}

bool ReadProperties(const AcDbObjectId& id, CoreMap& map) {
    map.clear();
    const AcDbDynBlockReference reference(id);
    if (!reference.isDynamicBlock()) return false;
    AcDbDynBlockReferencePropertyArray properties;
    reference.getBlockProperties(properties);
    for (int i = 0; i < properties.length(); ++i) {
        const CString name = properties[i].propertyName().kwszPtr();
        if (map.count(name) != 0) continue;
        const AcDbEvalVariant value = properties[i].value();
        switch (properties[i].propertyType()) {
            case RTREAL:
                map[name].SetValue(value.resval.rreal);
                break;
            case RTSHORT:
                map[name].SetValue(static_cast<int>(value.resval.rint));
                break;
            case RTLONG:
                map[name].SetValue(static_cast<int>(value.resval.rlong));
                break;
            case RTSTR:
                map[name].SetValue(CString(value.resval.rstring));
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace

CKestDriver::CKestDriver() = default;

CKestDriver::CKestDriver(CLabelManager* labelManager) : m_labelManager(labelManager) {}

CKestDriver::~CKestDriver() = default;

bool CKestDriver::LoadLabels() { return m_labelManager == nullptr || m_labelManager->LoadLabels(); }

bool CKestDriver::WriteObjectCode(AcDbEntity* entity) {
    ArxDbgAppXdata mark(m_object->GetXDataMark(), entity->database());
    mark.setInteger(kObjectCodeItem, m_object->GetObjectCode());
    return mark.setXdata(entity) == Acad::eOk;
}

bool CKestDriver::Update() {
    if (m_object == nullptr) return false;
    const ActionScope scope(*m_object, CKestObject::eUpdate);
    if (!PrepareToUpdate()) return false;
    AcDbEntity* entity = OpenObject(m_object->GetDataType(), AcDb::kForWrite);
    if (entity == nullptr) return false;
    if (!WriteObjectCode(entity) || !Serialize(entity, true)) {
        Close(entity);
        return false;
    }
    const bool corrected = CorrectUpdateGrafix(entity);
    Close(entity);
    return corrected && CompliteUpdate();
}

bool CKestDriver::Load() {
    if (m_object == nullptr) return false;
    const ActionScope scope(*m_object, CKestObject::eLoad);
    if (!PrepareToLoad()) return false;
    AcDbEntity* entity = OpenObject(m_object->GetDataType(), AcDb::kForRead);
    if (entity == nullptr) return false;
    AcDbExtents extents;
    if (entity->getGeomExtents(extents) != Acad::eOk) {
        entity->close();
        return false;
    }
    m_object->SetExt(extents);
    const bool loaded = Serialize(entity, false);
    Close(entity);
    return loaded && CompliteLoad();
}

bool CKestDriver::Erase() {
    if (m_object == nullptr) return false;
    const ActionScope scope(*m_object, CKestObject::eErase);
    if (!ObjectErased()) return false;
    AcDbObjectIdArray ids = m_object->getObjectIdArray();
    ids.append(m_object->getObjectId());
    m_object->setObjectId(AcDbObjectId::kNull);
    m_object->ClearAdditionalId();
    for (int i = 0; i < ids.length(); ++i) {
        if (!ids[i].isValid() || ids[i].isNull() || ids[i].isErased()) continue;
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        const Acad::ErrorStatus erased = entity->erase();
        entity->close();
        if (erased != Acad::eOk) return false;
    }
    return true;
}

bool CKestDriver::UpdateGrafix() {
    if (m_object == nullptr) return false;
    AcDbEntity* entity = OpenObject(m_object->GetDataType(), AcDb::kForWrite);
    if (entity == nullptr) return false;
    const bool updated = UpdateGrafix(entity);
    entity->close();
    return updated;
}

template <typename Step>
bool CKestDriver::RunPart(CKestObject::DataType part, CoreMap& map, bool needsEntries, Step step) {
    if (needsEntries) {
        m_object->Data2Map(map, part);
        if (map.empty()) return false;
    }
    return step() && m_object->Map2Data(map, part);
}

bool CKestDriver::Serialize(AcDbEntity*& entity, bool store) {
    const int parts = m_object->GetDataType();
    const auto has = [parts](CKestObject::DataType part) { return (parts & part) != 0; };
    CoreMap map;
    if (has(CKestObject::eXData) && !RunPart(CKestObject::eXData, map, store,
                                             [&] { return SerializeXData(entity, map, store); }))
        return false;
    if (has(CKestObject::eRelated) && !store && !LoadRelatedObjects(entity)) return false;
    if (has(CKestObject::eAttr) && !RunPart(CKestObject::eAttr, map, true, [&] {
            return SerializeAttr(AcDbBlockReference::cast(entity), map, store);
        }))
        return false;
    if (has(CKestObject::eParam) && !RunPart(CKestObject::eParam, map, true, [&] {
            AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
            const bool done = SerializeParam(reference, map, store);
            entity = reference;
            return done;
        }))
        return false;
    if (has(CKestObject::eGrafix) && !RunPart(CKestObject::eGrafix, map, true,
                                              [&] { return SerializeGrafix(entity, map, store); }))
        return false;
    if (has(CKestObject::eLabel) && !RunPart(CKestObject::eLabel, map, true,
                                             [&] { return SerializeLabel(entity, map, store); }))
        return false;
    return !(has(CKestObject::eRelated) && store && !SaveRelatedObjects(entity));
}

bool CKestDriver::SerializeXData(AcDbEntity* entity, CoreMap& map, bool store) {
    return store ? kest::core::text::StoreParamXData(entity, m_object->XDataKey(), m_object->Tag(),
                                                     map)
                 : kest::core::text::LoadParamXData(entity, m_object->XDataKey(), m_object->Tag(),
                                                    map);
}

bool CKestDriver::SerializeAttr(AcDbBlockReference* reference, CoreMap& map, bool store) {
    if (reference == nullptr) return false;
    for (auto& [tag, value] : map) {
        const bool done =
            store ? UpdateAttribute(reference, tag, value) : LoadAttribute(reference, tag, value);
        if (!done) return false;
    }
    return true;
}

bool CKestDriver::SerializeParam(AcDbBlockReference*& reference, CoreMap& map, bool store) {
    if (reference == nullptr) return false;
    if (store) {
        if (reference->setScaleFactors(AcGeScale3d(1, 1, 1)) != Acad::eOk) return false;
        SetDataToCoreMap(map, L"scale-was-changed", 1);
    }
    const AcDbObjectId id = reference->objectId();
    reference->close();
    reference = nullptr;
    const bool done = store ? WriteProperties(id, map) : ReadProperties(id, map);
    // Open again on every way out, so that the caller closes what it holds exactly once.
    const AcDb::OpenMode mode =
        m_object->GetAction() == CKestObject::eLoad ? AcDb::kForRead : AcDb::kForWrite;
    reference = AcDbBlockReference::cast(OpenObject(m_object->GetDataType(), mode));
    return done && reference != nullptr;
}

bool CKestDriver::SerializeGrafix(AcDbEntity* entity, CoreMap& map, bool store) {
    if (entity == nullptr) return false;
    return store ? SerializeGraphicStore(entity, map) : SerializeGraphicLoad(entity, map);
}

bool CKestDriver::SerializeGraphicStore(AcDbEntity*, CoreMap&) { return true; }
bool CKestDriver::SerializeGraphicLoad(AcDbEntity*, CoreMap&) { return true; }

bool CKestDriver::SerializeLabel(AcDbEntity* entity, CoreMap& map, bool store) {
    return m_labelManager != nullptr &&
           m_labelManager->SerializeLabel(m_object, entity, map, store);
}

bool CKestDriver::PrepareToUpdate() { return true; }

bool CKestDriver::CorrectUpdateGrafix(AcDbEntity* entity) {
    if (entity == nullptr) return true;
    AcDbExtents extents;
    if (entity->getGeomExtents(extents) != Acad::eOk) return false;
    m_object->SetExt(extents);
    return true;
}

bool CKestDriver::CompliteUpdate() { return true; }
bool CKestDriver::PrepareToLoad() { return true; }
bool CKestDriver::CompliteLoad() { return true; }
bool CKestDriver::LoadRelatedObjects(AcDbEntity*) { return true; }
bool CKestDriver::SaveRelatedObjects(AcDbEntity*) { return true; }
bool CKestDriver::ObjectErased() { return true; }

AcDbEntity* CKestDriver::OpenObject(int dataType, AcDb::OpenMode mode) {
    if (m_object == nullptr || m_object->getObjectId().isNull()) return nullptr;
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, m_object->getObjectId(), mode) != Acad::eOk) return nullptr;
    const bool needsBlock = (dataType & (CKestObject::eAttr | CKestObject::eParam)) != 0;
    if (needsBlock && AcDbBlockReference::cast(entity) == nullptr) {
        entity->close();
        return nullptr;
    }
    return entity;
}

void CKestDriver::MapToXMLStr(CString& text, const CoreMap& map) {
    kest::core::text::MapToXMLStr(text, map);
}

bool CKestDriver::XMLStrToMap(const CString& text, CoreMap& map) {
    return kest::core::text::XMLStrToMap(text, map);
}

int CKestDriver::TrimString(const CString& text, std::vector<CString>& pieces) {
    return kest::core::text::TrimString(text, pieces);
}
