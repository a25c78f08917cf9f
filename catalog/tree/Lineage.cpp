#include "catalog/tree/Lineage.h"

#include "catalog/tree/DeviceGroup.h"
#include "catalog/tree/DeviceType.h"

namespace kest::devices::detail {

Lineage LineageOf(const CDeviceGroup& group) {
    Lineage lineage;
    for (const CDeviceGroup* at = &group; at != nullptr; at = at->GetParentGroup()) {
        lineage.groups.push_back(at);
        if (at->GetParentType() != nullptr) {
            lineage.type = at->GetParentType();
            break;
        }
    }
    return lineage;
}

TableProps PropsOf(const CDeviceTable& table) {
    TableProps props;
    if (const CDeviceGroup* parent = table.GetParentGroup(); parent != nullptr) {
        const Lineage lineage = LineageOf(*parent);
        if (lineage.type != nullptr)
            for (const CDeviceParameter& definition : lineage.type->GetBaseProps())
                props.definitions.push_back(&definition);
        for (auto group = lineage.groups.rbegin(); group != lineage.groups.rend(); ++group)
            for (const CDeviceParameter& definition : (*group)->GetBaseProps())
                props.definitions.push_back(&definition);
        for (const CDeviceGroup* group : lineage.groups)
            for (auto value = group->GetMinorProps().rbegin();
                 value != group->GetMinorProps().rend(); ++value)
                props.shared.push_back(&*value);
    }
    for (const CDeviceParameter& definition : table.GetBaseProps())
        props.definitions.push_back(&definition);
    for (const CDeviceMinorParameter& value : table.GetMinorProps()) props.shared.push_back(&value);
    return props;
}

void FillDeviceProps(const TableProps& table, const CDevice& device,
                     std::map<CString, CString>& props) {
    for (const CDeviceParameter* definition : table.definitions) {
        for (const CDeviceMinorParameter* value : table.shared)
            if (value->GetGuid() == definition->GetGuid())
                props.emplace(definition->GetName(), value->GetValue());
        for (const CDeviceMinorParameter& value : device.GetProps())
            if (value.GetGuid() == definition->GetGuid())
                props.emplace(definition->GetName(), value.GetValue());
    }
}

}  // namespace kest::devices::detail
