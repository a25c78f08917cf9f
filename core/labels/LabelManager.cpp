#include "core/labels/LabelManager.h"

#include "core/objects/KestObject.h"
#include "core/params/CoreMapAccess.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "plinth/xdata/AppXdata.h"

namespace {

// The items of the link on the label entity.
constexpr int kObjectHandleItem = 1005;
constexpr int kTypeItem = 20002;
constexpr int kRealItem = 20003;
constexpr int kIntItem = 20004;
constexpr int kPointItem = 20005;

AcDbDatabase* WorkingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// The label's link read from its data under the key; false when it has no object handle.
bool ReadLink(const AcDbObject* label, const CString& key, int defaultType, LabelInfo& info) {
    ArxDbgAppXdata xdata(key, label->database());
    AcDbHandle object;
    if (!xdata.getXdata(label) || !xdata.getHandle(kObjectHandleItem, object)) return false;
    int type = defaultType;
    double real = 0.0;
    int integer = 0;
    AcGePoint3d point = AcGePoint3d::kOrigin;
    xdata.getInteger(kTypeItem, type);
    xdata.getReal(kRealItem, real);
    xdata.getInteger(kIntItem, integer);
    xdata.getPoint(kPointItem, point);
    info.SetObjectHandle(object);
    info.SetLableHandle(label->objectId().handle());
    info.SetLableType(type);
    info.SetAdditionalDataReal(real);
    info.SetAdditionalDataInt(integer);
    info.SetAdditionalDataPoint(point);
    return true;
}

// Model space takes the new label and leaves it open, so that its link is written in the
// same open: no second open, undo copy or change notice for it.
bool AppendOpen(AcDbEntity& label) {
    AcDbDatabase* drawing = WorkingDrawing();
    if (drawing == nullptr) return false;
    AcDbObjectPointer<AcDbBlockTableRecord> space(drawing->modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    return space.openStatus() == Acad::eOk && space->appendAcDbEntity(id, &label) == Acad::eOk;
}

}  // namespace

CLabelManager::CLabelManager(const CLabelManager& other) {
    for (const LabelInfo& info : other.m_labels) Append(info);
}

CLabelManager& CLabelManager::operator=(const CLabelManager& other) {
    if (this == &other) return *this;
    m_labels.clear();
    m_index.clear();
    m_byLabel.clear();
    for (const LabelInfo& info : other.m_labels) Append(info);
    return *this;
}

bool CLabelManager::SerializeLabel(CKestObject* object, AcDbEntity* entity, CoreMap& map,
                                   bool store) {
    return store ? StoreObject(object, entity, map) : LoadObject(object, entity, map);
}

int CLabelManager::GetAdditionalInt(CKestObject*) { return 0; }
double CLabelManager::GetAdditionalReal(CKestObject*) { return 0.0; }
AcGePoint3d CLabelManager::GetAdditionalPoint(CKestObject*) { return AcGePoint3d::kOrigin; }
bool CLabelManager::UpdateLabelEntity(CKestObject*, AcDbEntity*, CoreMap&) { return true; }
bool CLabelManager::IsNeedErased() const { return false; }
bool CLabelManager::IsEaseControll() const { return true; }

void CLabelManager::GetKeys(KeyMap& classes, KeyMap& keys) {
    classes.clear();
    keys.clear();
    classes[GetLableType()].push_back(GetLableClass());
    keys[GetLableType()].push_back(GetLableKey());
}

bool CLabelManager::CheckLabelKeys(const KeyMap& classes, const KeyMap& keys) const {
    if (classes.size() != keys.size()) return false;
    for (const auto& entry : classes)
        if (keys.find(entry.first) == keys.end()) return false;
    return true;
}

bool CLabelManager::CheckEntType(const std::vector<CString>& classes,
                                 const AcDbEntity* entity) const {
    if (entity == nullptr) return false;
    const AcRxClass* kind = entity->isA();
    for (const CString& name : classes)
        if (name == kind->name() || name == kind->dxfName()) return true;
    return false;
}

bool CLabelManager::LoadLabels() {
    KeyMap classes;
    KeyMap keys;
    GetKeys(classes, keys);
    m_labels.clear();
    m_index.clear();
    m_byLabel.clear();
    if (classes.empty() && keys.empty()) return true;
    if (!CheckLabelKeys(classes, keys)) return false;
    AcDbDatabase* drawing = WorkingDrawing();
    if (drawing == nullptr) return false;
    AcDbObjectPointer<AcDbBlockTableRecord> space(drawing->modelSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) return false;
    for (const AcDbObjectId& id : space->entityIds()) {
        if (id.isErased()) continue;
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) continue;
        for (const auto& [type, names] : classes) {
            if (!CheckEntType(names, entity.object())) continue;
            for (const CString& key : keys[type]) {
                LabelInfo info;
                if (ReadLink(entity.object(), key, type, info)) Append(info);
            }
        }
    }
    return true;
}

const CLabelManager::Record* CLabelManager::FirstRecord(const AcDbHandle& object) const {
    const auto found = m_index.find(object.value());
    return found == m_index.end() || found->second.empty() ? nullptr : &found->second.front();
}

void CLabelManager::Append(const LabelInfo& info) {
    m_labels.push_back(info);
    m_index[info.GetObjectHandle().value()].push_back(std::prev(m_labels.end()));
    IndexByLabel(std::prev(m_labels.end()));
}

void CLabelManager::IndexByLabel(Record record) {
    m_byLabel[record->GetLableHandle().value()].push_back(record);
}

void CLabelManager::Unindex(Record record) {
    const auto found = m_byLabel.find(record->GetLableHandle().value());
    if (found == m_byLabel.end()) return;
    std::erase(found->second, record);
    if (found->second.empty()) m_byLabel.erase(found);
}

void CLabelManager::RemoveFirst(const AcDbHandle& object) {
    auto& records = m_index[object.value()];
    Unindex(records.front());
    m_labels.erase(records.front());
    records.pop_front();
    if (records.empty()) m_index.erase(object.value());
}

void CLabelManager::Restore(const LabelInfo& info) {
    const Record* first = FirstRecord(info.GetObjectHandle());
    const Record placed = m_labels.insert(first != nullptr ? *first : m_labels.end(), info);
    m_index[info.GetObjectHandle().value()].push_front(placed);
    IndexByLabel(placed);
}

bool CLabelManager::GetLabel(AcDbEntity* entity, AcDbObjectId& labelId, LabelInfo& info) const {
    AcDbDatabase* drawing = WorkingDrawing();
    if (entity == nullptr || drawing == nullptr) return false;
    const Record* record = FirstRecord(entity->objectId().handle());
    if (record == nullptr) return false;
    AcDbObjectId id;
    if (drawing->getAcDbObjectId(id, false, (*record)->GetLableHandle()) != Acad::eOk) return false;
    if (id.isNull() || id.isErased() || id.isEffectivelyErased()) return false;
    labelId = id;
    info = **record;
    return true;
}

bool CLabelManager::PopLabel(AcDbEntity* entity, AcDbObjectId& labelId, LabelInfo& info) {
    AcDbDatabase* drawing = WorkingDrawing();
    if (entity == nullptr || drawing == nullptr) return false;
    const AcDbHandle object = entity->objectId().handle();
    const Record* record = FirstRecord(object);
    if (record == nullptr) return false;
    AcDbObjectId id;
    if (drawing->getAcDbObjectId(id, false, (*record)->GetLableHandle()) != Acad::eOk ||
        id.isNull())
        return false;
    info = **record;
    RemoveFirst(object);
    labelId = id;
    return !id.isErased();
}

bool CLabelManager::SetLableToXData(AcDbObject* label, const LabelInfo& info, const CString& key) {
    if (label == nullptr || label->database() == nullptr) return false;
    ArxDbgAppXdata xdata(key, label->database());
    xdata.setHandle(kObjectHandleItem, info.GetObjectHandle());
    xdata.setInteger(kTypeItem, info.GetLableType());
    xdata.setReal(kRealItem, info.GetAdditionalDataReal());
    xdata.setInteger(kIntItem, info.GetAdditionalDataInt());
    xdata.setPoint(kPointItem, info.GetAdditionalDataPoint());
    return xdata.setXdata(label) == Acad::eOk;
}

bool CLabelManager::GetLableFromXData(const AcDbObject* label, LabelInfo& info,
                                      const CString& key) {
    return label != nullptr && ReadLink(label, key, GetLableType(), info);
}

bool CLabelManager::StoreObject(CKestObject* object, AcDbEntity* entity, CoreMap& map) {
    if (object == nullptr || entity == nullptr) return false;
    LabelInfo info;
    info.SetObjectHandle(object->getHandle());
    info.SetLableType(GetLableType());
    info.SetAdditionalDataReal(GetAdditionalReal(object));
    info.SetAdditionalDataInt(GetAdditionalInt(object));
    info.SetAdditionalDataPoint(GetAdditionalPoint(object));

    AcDbObjectId labelId;
    LabelInfo old;
    const bool found = PopLabel(entity, labelId, old);
    if (IsNeedErased()) {
        if (!found) return true;
        AcDbObjectPointer<AcDbEntity> label(labelId, AcDb::kForWrite);
        if (label.openStatus() == Acad::eOk && label->erase() == Acad::eOk) return true;
        Restore(old);
        return false;
    }
    if (found) {
        if (StoreExisting(object, map, info, old, labelId)) return true;
        Restore(old);
        return false;
    }
    return StoreNew(object, map, info);
}

bool CLabelManager::StoreExisting(CKestObject* object, CoreMap& map, LabelInfo& info,
                                  const LabelInfo& old, const AcDbObjectId& labelId) {
    const AcDbEntityPointer label(labelId, AcDb::kForWrite);
    if (label.openStatus() != Acad::eOk) return false;
    LabelInfo previous = old;
    UpdateLabel(object, map, info, previous, label);
    info.SetLableHandle(label->objectId().handle());
    if (!UpdateLabelEntity(object, label, map)) return false;
    if (!SetLableToXData(label, info, GetLableKey())) return false;
    Append(info);
    return true;
}

bool CLabelManager::StoreNew(CKestObject* object, CoreMap& map, LabelInfo& info) {
    AcDbEntity* created = CreateLabel(object, map);
    // Deleted if model space does not take it, closed once it has.
    AcDbEntityPointer label;
    if (label.acquire(created) != Acad::eOk || !AppendOpen(*label)) return false;
    info.SetLableHandle(label->objectId().handle());
    // A label without its link would be nobody's label: it goes again.
    if (!UpdateLabelEntity(object, label, map) || !SetLableToXData(label, info, GetLableKey())) {
        label->erase();
        return false;
    }
    Append(info);
    object->appendAdditionId(label->objectId());
    return true;
}

bool CLabelManager::LoadObject(CKestObject* object, AcDbEntity* entity, CoreMap& map) {
    if (object == nullptr) return false;
    AcDbObjectId labelId;
    LabelInfo info;
    if (!GetLabel(entity, labelId, info)) {
        SetDataToCoreMap(map, L"name", L"");
        return IsEaseControll();
    }
    AcDbObjectPointer<AcDbEntity> label(labelId, AcDb::kForRead);
    if (label.openStatus() != Acad::eOk) return false;
    if (!LoadLabel(object, map, label.object(), info)) return false;
    // A kind that lists its drawn entities in its own data may list the label among them.
    if (!object->getObjectIdArray().contains(labelId)) object->appendAdditionId(labelId);
    return true;
}
