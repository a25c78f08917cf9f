/*
 * Moves one object's data between its parameter maps and its drawing entity. Update and Load run
 * the same course: set the action, call the prepare hook, open the entity, run Serialize, close,
 * and call the completing hook. Serialize takes the parts named in the object's data type in a
 * fixed order, and each goes through one shared map by way of RunPart. The object must be set
 * first, and any step that fails ends the operation with false.
 */
#include "core/drivers/KestDriver.h"

#include "core/drivers/ActionScope.h"
#include "core/drivers/BlockExchange.h"
#include "core/drivers/CodeStamp.h"
#include "core/labels/LabelManager.h"
#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamText.h"
#include "core/xdata/ParamXData.h"
#include "platform/db/dynblocks/DynBlockReference.h"
#include "platform/db/objects/ObjectPointer.h"

namespace {

using kest::core::ActionScope;

// The tag of the object code in the stamp; it must stay within 16 bits, or WriteCodeStamp refuses
// it.
constexpr int kObjectCodeItem = 7500;

}  // namespace

CKestDriver::CKestDriver() = default;

CKestDriver::CKestDriver(CLabelManager* labelManager) : m_labelManager(labelManager) {}

// Defined here, where CLabelManager is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
CKestDriver::~CKestDriver() = default;

bool CKestDriver::LoadLabels() { return m_labelManager == nullptr || m_labelManager->LoadLabels(); }

bool CKestDriver::WriteObjectCode(AcDbEntity* entity) {
    return kest::core::WriteCodeStamp(entity, m_object->GetXDataMark(), kObjectCodeItem,
                                      m_object->GetObjectCode()) == Acad::eOk;
}

bool CKestDriver::Update() {
    if (m_object == nullptr) return false;
    // The action is more than a label: SerializeParam reads it to choose the mode in which it
    // reopens the entity.
    const ActionScope scope(*m_object, CKestObject::eUpdate);
    if (!PrepareToUpdate()) return false;
    AcDbEntityPointer entity;
    if (!OpenObject(entity, m_object->GetDataType(), AcDb::kForWrite)) return false;
    // The stamp goes first because it replaces all extended data of its application; written after
    // Serialize, it would drop parameters stored under the same name.
    if (!WriteObjectCode(entity) || !Serialize(entity, true)) return false;
    const bool corrected = CorrectUpdateGrafix(entity);
    // Closed before the completing hook, which may then open the entity itself.
    entity.close();
    return corrected && CompliteUpdate();
}

bool CKestDriver::Load() {
    if (m_object == nullptr) return false;
    const ActionScope scope(*m_object, CKestObject::eLoad);
    if (!PrepareToLoad()) return false;
    AcDbEntityPointer entity;
    if (!OpenObject(entity, m_object->GetDataType(), AcDb::kForRead)) return false;
    AcDbExtents extents;
    // An entity without extents fails the load before any part is read. The extents are set ahead
    // of Serialize, so its steps can already use them.
    if (entity->getGeomExtents(extents) != Acad::eOk) return false;
    m_object->SetExt(extents);
    const bool loaded = Serialize(entity, false);
    entity.close();
    return loaded && CompliteLoad();
}

bool CKestDriver::Erase() {
    if (m_object == nullptr) return false;
    const ActionScope scope(*m_object, CKestObject::eErase);
    // The hook is asked while the object still has its ids, and false from it leaves everything in
    // place.
    if (!ObjectErased()) return false;
    AcDbObjectIdArray ids = m_object->getObjectIdArray();
    ids.append(m_object->getObjectId());
    // The ids were copied above, so the object is unbound before the first entity goes, and what
    // reacts to the erasing no longer finds them in it. It stays unbound even when an erase below
    // fails.
    m_object->setObjectId(AcDbObjectId::kNull);
    m_object->ClearAdditionalId();
    for (int i = 0; i < ids.length(); ++i) {
        // Entities that are gone or do not open are skipped; only a refused erase makes the result
        // false.
        if (!ids[i].isValid() || ids[i].isNull() || ids[i].isErased()) continue;
        const AcDbEntityPointer entity(ids[i], AcDb::kForWrite);
        if (entity.openStatus() != Acad::eOk) continue;
        if (entity->erase() != Acad::eOk) return false;
    }
    return true;
}

bool CKestDriver::UpdateGrafix() {
    if (m_object == nullptr) return false;
    AcDbEntityPointer entity;
    return OpenObject(entity, m_object->GetDataType(), AcDb::kForWrite) && UpdateGrafix(entity);
}

template <typename Step>
bool CKestDriver::RunPart(CKestObject::DataType part, CoreMap& map, bool needsEntries, Step step) {
    // A part that needs entries fails when the object gives none.
    if (needsEntries) {
        m_object->Data2Map(map, part);
        if (map.empty()) return false;
    }
    // The map goes back to the object after a store as well, which is how an entry added by the
    // step, such as the scale mark of SerializeParam, reaches it.
    return step() && m_object->Map2Data(map, part);
}

bool CKestDriver::Serialize(AcDbEntityPointer& entity, bool store) {
    const int parts = m_object->GetDataType();
    const auto has = [parts](CKestObject::DataType part) { return (parts & part) != 0; };
    CoreMap map;
    // A load needs no entries here: this is the first part, and the map is still empty.
    if (has(CKestObject::eXData) && !RunPart(CKestObject::eXData, map, store,
                                             [&] { return SerializeXData(entity, map, store); }))
        return false;
    // Related objects are loaded once the extended data is in the object, and saved at the very
    // end, after every other part is written.
    if (has(CKestObject::eRelated) && !store && !LoadRelatedObjects(entity)) return false;
    // Entries are needed in both directions, because their keys are the tags of the attributes to
    // exchange.
    if (has(CKestObject::eAttr) && !RunPart(CKestObject::eAttr, map, true, [&] {
            return SerializeAttr(AcDbBlockReference::cast(entity), map, store);
        }))
        return false;
    if (has(CKestObject::eParam) && !RunPart(CKestObject::eParam, map, true,
                                             [&] { return SerializeParam(entity, map, store); }))
        return false;
    const bool graphicEntries = store || GraphicLoadReadsEntries();
    if (has(CKestObject::eGrafix) && !RunPart(CKestObject::eGrafix, map, graphicEntries, [&] {
            // The parts share one map, so entries of an earlier part may still be in it.
            if (!graphicEntries) map.clear();
            return SerializeGrafix(entity, map, store);
        }))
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

bool CKestDriver::SerializeParam(AcDbEntityPointer& entity, CoreMap& map, bool store) {
    AcDbBlockReference* reference = AcDbBlockReference::cast(entity.object());
    if (reference == nullptr) return false;
    if (store) {
        // The scale is set back to 1 before the properties are written, and the entry below
        // records that for the object.
        if (reference->setScaleFactors(AcGeScale3d(1, 1, 1)) != Acad::eOk) return false;
        SetDataToCoreMap(map, L"scale-was-changed", 1);
    }
    // The id is taken while the reference is still open, as the pointer must not be used after the
    // close.
    const AcDbObjectId id = reference->objectId();
    entity.close();
    const bool done = store ? kest::core::block::WriteProperties(id, map)
                            : kest::core::block::ReadProperties(id, map);
    // Open again on every way out, so that the caller holds the entity it gave.
    const AcDb::OpenMode mode =
        m_object->GetAction() == CKestObject::eLoad ? AcDb::kForRead : AcDb::kForWrite;
    // OpenObject stands before the result, so a failed exchange does not skip the reopening.
    return OpenObject(entity, m_object->GetDataType(), mode) && done;
}

bool CKestDriver::SerializeGrafix(AcDbEntity* entity, CoreMap& map, bool store) {
    if (entity == nullptr) return false;
    return store ? SerializeGraphicStore(entity, map) : SerializeGraphicLoad(entity, map);
}

bool CKestDriver::SerializeGraphicStore(AcDbEntity*, CoreMap&) { return true; }
bool CKestDriver::SerializeGraphicLoad(AcDbEntity*, CoreMap&) { return true; }
bool CKestDriver::GraphicLoadReadsEntries() const { return true; }

bool CKestDriver::SerializeLabel(AcDbEntity* entity, CoreMap& map, bool store) {
    // A kind that declares a label part but has no manager fails here, whereas LoadLabels counts a
    // missing manager as success.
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

bool CKestDriver::OpenObject(AcDbEntityPointer& entity, int dataType, AcDb::OpenMode mode) {
    // The holder may still have the entity open from an earlier step.
    entity.close();
    if (m_object == nullptr || m_object->getObjectId().isNull()) return false;
    if (entity.open(m_object->getObjectId(), mode) != Acad::eOk) return false;
    // Either flag is enough: eXData | eAttr asks for a block reference, while eXData | eGrafix
    // takes any entity.
    const bool needsBlock = (dataType & (CKestObject::eAttr | CKestObject::eParam)) != 0;
    if (needsBlock && AcDbBlockReference::cast(entity.object()) == nullptr) {
        entity.close();
        return false;
    }
    return true;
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
