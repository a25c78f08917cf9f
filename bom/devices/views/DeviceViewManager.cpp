/*
 * Reads the devices and views of model space into records, groups them by product name and answers
 * questions about them. Load fills the collection through ReadDeviceInfo, and Keep adds what is
 * placed later. The lookups copy matching records out, so changing a result does not change the
 * collection. The next numbers are worked out from the collection alone, so Load has to run first
 * if devices already in the drawing are to count.
 */
#include "bom/devices/views/DeviceViewManager.h"

#include <algorithm>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

CDeviceViewManager::CDeviceViewManager() : m_devices(std::make_unique<Collection>()) {}

CDeviceViewManager::~CDeviceViewManager() = default;

// Both checks come before the first write, so `info` is untouched when this returns false.
bool ReadDeviceInfo(const AcDbObject* entity, DeviceInfo& info) {
    CArmature device;
    if (!device.ReadFromObject(entity)) return false;
    if (!device.IsExemptFromRegistration() && !device.LoadFromDrawing()) return false;
    // The entity itself: a copy in the drawing still names the original in its data.
    info.id = entity->objectId();
    info.parentId = AcDbObjectId::kNull;
    // An erased device no longer holds its views.
    if (device.IsView() && entity->database() != nullptr &&
        (entity->database()->getAcDbObjectId(info.parentId, false, device.GetParentHandle()) !=
             Acad::eOk ||
         info.parentId.isErased())) {
        // Reached when the parent's handle does not resolve, or resolves to an erased object. The
        // lookup fills parentId before the erased test reads it, so the two conditions must keep
        // their order.
        info.parentId = AcDbObjectId::kNull;
    }
    device.GetKey(info.key);
    info.isView = device.IsView();
    info.name = device.GetName();
    info.gost = device.GetGOST();
    device.CollectParams(info.params);
    info.ReadComplexData(entity);
    return true;
}

// Adds to the collection without clearing it, so call it once per manager: a second call would
// list each device again.
bool CDeviceViewManager::Load() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return false;
    const AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) return false;
    for (const AcDbObjectId& id : space->entityIds()) {
        const AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        DeviceInfo info;
        // Entities that do not open or are not readable devices are passed over and do not fail
        // the load.
        if (entity.openStatus() == Acad::eOk && ReadDeviceInfo(entity.object(), info))
            (*m_devices)[info.name].push_back(info);
    }
    return true;
}

// The name is only a shortcut. If it is empty, unknown or its list lacks the id, the whole
// collection is searched.
void CDeviceViewManager::GetDeviceById(DeviceInfo& out, const AcDbObjectId& id,
                                       const CString& name) const {
    const auto matches = [&id](const DeviceInfo& info) { return info.id == id; };
    if (!name.IsEmpty()) {
        const auto list = m_devices->find(name);
        if (list != m_devices->end()) {
            const auto found = std::find_if(list->second.begin(), list->second.end(), matches);
            if (found != list->second.end()) {
                out = *found;
                return;
            }
        }
    }
    for (const auto& [product, records] : *m_devices) {
        const auto found = std::find_if(records.begin(), records.end(), matches);
        if (found != records.end()) {
            out = *found;
            return;
        }
    }
}

namespace {

// A name gets an entry in `out` only when one of its records matches. `out` must not be the source
// itself, which the clear would empty before the search.
template <class Field>
void CopyWhere(const CDeviceViewManager::Collection& devices, CDeviceViewManager::Collection& out,
               Field DeviceInfo::*field, Field value) {
    out.clear();
    for (const auto& [name, records] : devices)
        for (const DeviceInfo& info : records)
            if (info.*field == value) out[name].push_back(info);
}

}  // namespace

void CDeviceViewManager::GetDeviceDataByComplexNum(Collection& out, int complexNum) const {
    CopyWhere(*m_devices, out, &DeviceInfo::complexNum, complexNum);
}

void CDeviceViewManager::GetDeviceDataByCollectionType(Collection& out, int collectionType) const {
    CopyWhere(*m_devices, out, &DeviceInfo::collectionType, collectionType);
}

// Grouped by complex number, so two complexes of one name stay apart: numbers 3 and 5 fill out[3]
// and out[5].
void CDeviceViewManager::GetDeviceComplexByName(ComplexMap& out, const CString& complexName) const {
    for (const auto& [name, records] : *m_devices)
        for (const DeviceInfo& info : records)
            if (!info.isView && info.complexName == complexName)
                out[info.complexNum].push_back(info);
}

void CDeviceViewManager::Keep(DeviceInfo& record) {
    if (record.SaveComplexData()) (*m_devices)[record.name].push_back(record);
}

// One more than the largest number in use, so gaps are not filled: 1, 2 and 5 give 6, and an empty
// collection gives 1.
int CDeviceViewManager::NextComplexNum() const {
    int largest = 0;
    for (const auto& [name, records] : *m_devices)
        for (const DeviceInfo& info : records) largest = std::max(largest, info.complexNum);
    return largest + 1;
}

// Numbers the views within one complex: 1 and 4 give 5, none gives 1. The call also reorders each
// list by complex number, so an index or pointer into a list from before it may then mean another
// record.
int CDeviceViewManager::NextComplexViewNum(int complexNum) {
    int largest = 0;
    for (auto& [name, records] : *m_devices) {
        std::stable_sort(
            records.begin(), records.end(),
            [](const DeviceInfo& a, const DeviceInfo& b) { return a.complexNum < b.complexNum; });
        for (const DeviceInfo& info : records)
            if (info.complexNum == complexNum) largest = std::max(largest, info.complexViewNum);
    }
    return largest + 1;
}
