/*
 * Reads devices back from drawing objects and hands out their parameters as maps. Both queries
 * take the same path: read the device from the object, complete it from the drawing's catalogue
 * unless it keeps its data itself, then collect its parameters. Without the host's sink neither
 * begins.
 */
#include "bom/devices/commands/DeviceQueries.h"

#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "bom/devices/commands/DevicePlacing.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/CommandLine.h"

namespace {

// Tries numbers from 0 upward against this one map only: with "A" as the key and "A0" already
// taken, the result is "A1".
CString FreeKey(const CString& key, const ParamMap& params) {
    CString free;
    for (int number = 0;; ++number) {
        free.Format(L"%s%d", key.GetString(), number);
        if (params.find(free) == params.end()) return free;
    }
}

}  // namespace

bool GetDevPrp(const AcDbObject* object, ParamMap& parameters) {
    if (GetNewDeviceNotify() == nullptr) return false;
    CArmature device;
    if (!device.ReadFromObject(object)) {
        acutPrintf(L"\nНе удалось загрузить данные с объекта.");
        return false;
    }
    if (!spec::devices::LoadUnlessSelfStored(device)) return false;
    device.CollectParams(parameters);
    return true;
}

bool GetParentDevices(CString& nameKey, std::vector<ParamMap>& devices, AcDbDatabase* database) {
    if (database == nullptr || GetNewDeviceNotify() == nullptr) return false;
    AcDbObjectPointer<AcDbBlockTableRecord> space;
    if (platform::db::OpenBlock(space, database, ACDB_MODEL_SPACE, AcDb::kForRead) != Acad::eOk)
        return false;
    for (const AcDbObjectId& id : space->entityIds()) {
        if (!id.isValid() || id.isErased()) continue;
        const AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        if (reference.openStatus() != Acad::eOk) continue;
        CArmature device;
        if (!device.ReadFromObject(reference.object()) ||
            !spec::devices::LoadUnlessSelfStored(device) || device.IsView()) {
            continue;
        }
        ParamMap& params = devices.emplace_back();
        device.CollectParams(params);
        // The key is the caller's variable, so a replaced key stays in force for the devices that
        // follow, while the maps filled earlier keep the name under the old key.
        if (params.find(nameKey) != params.end()) nameKey = FreeKey(nameKey, params);
        params[nameKey] = device.GetName();
    }
    return true;
}
