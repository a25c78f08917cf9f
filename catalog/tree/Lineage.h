#pragma once
// The ancestors of a group and the definitions and shared values that reach
// the devices of a table, gathered once as pointers into the tree.

#include <map>
#include <vector>

#include "catalog/tree/DeviceParameter.h"
#include "platform/base/strings/CString.h"

namespace kest::devices {
class CDevice;
class CDeviceGroup;
class CDeviceTable;
class CDeviceType;
}  // namespace kest::devices

namespace kest::devices::detail {

struct Lineage {
    const CDeviceType* type = nullptr;        // null for a group outside a type
    std::vector<const CDeviceGroup*> groups;  // the group itself first, the top group last
};

Lineage LineageOf(const CDeviceGroup& group);

struct TableProps {
    // Type, top group, ..., parent group, table.
    std::vector<const CDeviceParameter*> definitions;
    // Nearest group first, each group's values last to first, then the table's own.
    std::vector<const CDeviceMinorParameter*> shared;
};

TableProps PropsOf(const CDeviceTable& table);

// Adds the device's values by property name; a name already present keeps its
// value, so the first value found for a name wins.
void FillDeviceProps(const TableProps& table, const CDevice& device,
                     std::map<CString, CString>& props);

}  // namespace kest::devices::detail
