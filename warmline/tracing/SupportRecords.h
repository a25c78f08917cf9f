#pragma once
// The sliding support record of a cut's support device, read and named once: the supports
// made from one device, on every edge and run, point to it.

#include <map>

#include "bom/tracing/devices/DeviceKinds.h"
#include "warmline/trace-cuts/TraceCutDevice.h"

namespace wl {

class SupportRecords {
public:
    // Valid while the records last; the device must outlive them.
    const tracing::SupportInfo& Of(const TraceCutDevice& device) {
        const auto [record, added] = m_records.try_emplace(&device);
        if (added) {
            record->second.SetInfoMap(device.parameters);
            record->second.SetName(tracing::SupportInfo::s_DevName);
        }
        return record->second;
    }

private:
    std::map<const TraceCutDevice*, tracing::SupportInfo> m_records;
};

}  // namespace wl
