#pragma once
// A cross-section's pipe records read once for all the runs and edges they serve; the devices
// are the cut's own, which outlive one build.

#include <optional>
#include <unordered_map>

#include "bom/tracing/devices/PipeInfo.h"
#include "warmline/trace-cuts/TraceCutDevice.h"

namespace wl {

class PipeRecords {
public:
    // None where the device's parameters read as no pipe.
    const tracing::PipeInfo* Of(const TraceCutDevice& device) {
        const auto [known, added] = m_records.try_emplace(&device);
        if (added) {
            tracing::PipeInfo record;
            if (record.SetInfoMap(device.parameters)) known->second = std::move(record);
        }
        return known->second ? &*known->second : nullptr;
    }

private:
    std::unordered_map<const TraceCutDevice*, std::optional<tracing::PipeInfo>> m_records;
};

}  // namespace wl
