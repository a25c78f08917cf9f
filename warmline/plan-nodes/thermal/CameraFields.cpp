/*
 * Writes a unit's kind values into a keyed map and reads them back through the record's setters.
 * Enumerations travel as int and texts as CString, so both directions must agree on the type of a
 * value as well as on its key.
 */
#include "warmline/plan-nodes/thermal/CameraFields.h"

#include "core/params/CoreMapAccess.h"

namespace wl::plan {

namespace {

// The enumeration is deduced from the setter passed in, so the cast fits the field being set.
template <class Enum>
bool TakeNumber(const CoreMap& map, const wchar_t* key, CameraInfo& info,
                void (CameraInfo::*set)(Enum)) {
    int number = 0;
    if (!GetDataFromCoreMap(map, key, number)) return false;
    (info.*set)(static_cast<Enum>(number));
    return true;
}

}  // namespace

void PutCameraFields(CoreMap& map, const CameraInfo& info) {
    SetDataToCoreMap(map, L"Ordinate", CString(info.GetOrdinateText()));
    // The stored number is the enumerator's own value, so renumbering an enumeration changes what
    // already stored data means.
    SetDataToCoreMap(map, L"Type", static_cast<int>(info.GetType()));
    SetDataToCoreMap(map, L"Constr", static_cast<int>(info.GetConstruct()));
    SetDataToCoreMap(map, L"State", static_cast<int>(info.GetState()));
    SetDataToCoreMap(map, L"Serija", CString(info.GetSeria()));
    SetDataToCoreMap(map, L"Form", static_cast<int>(info.GetForma()));
    SetDataToCoreMap(map, L"Place", static_cast<int>(info.GetPlacement()));
    SetDataToCoreMap(map, L"ManHole", CString(info.GetManHole()));
}

bool TakeCameraText(const CoreMap& map, const wchar_t* key, CameraInfo& info,
                    void (CameraInfo::*set)(const wchar_t*)) {
    CString text;
    if (!GetDataFromCoreMap(map, key, text)) return false;
    (info.*set)(text);
    return true;
}

bool TakeCameraFields(const CoreMap& map, CameraInfo& info) {
    // Evaluated left to right: with "State" missing, the ordinate, type and construction are
    // already replaced, while the series and the fields after it keep their old values.
    return TakeCameraText(map, L"Ordinate", info, &CameraInfo::SetOrdinateText) &&
           TakeNumber(map, L"Type", info, &CameraInfo::SetType) &&
           TakeNumber(map, L"Constr", info, &CameraInfo::SetConstruct) &&
           TakeNumber(map, L"State", info, &CameraInfo::SetState) &&
           TakeCameraText(map, L"Serija", info, &CameraInfo::SetSeria) &&
           TakeNumber(map, L"Form", info, &CameraInfo::SetForma) &&
           TakeNumber(map, L"Place", info, &CameraInfo::SetPlacement) &&
           TakeCameraText(map, L"ManHole", info, &CameraInfo::SetManHole);
}

}  // namespace wl::plan
