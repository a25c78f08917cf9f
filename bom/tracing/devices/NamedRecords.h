#pragma once
// Copies of records under one name, for the many elements an export makes of few records: the
// copies of records that share one parameter map share one named record, so the name is
// written into a map once for each map instead of once for each copy.

#include <unordered_map>
#include <utility>

#include "bom/tracing/devices/AbstructDevice.h"

namespace tracing {

class NamedRecords {
public:
    explicit NamedRecords(SharedText name) : m_name(std::move(name)) {}

    // The record's base part under the name, its parameters holding the name too; it stays
    // valid while this lives.
    const CAbstructDevice& Of(const CAbstructDevice& record);

private:
    struct Named {
        CAbstructDevice source;  // holds the map, so that no other takes its address
        CAbstructDevice named;
    };

    SharedText m_name;
    std::unordered_map<const ParamMap*, Named> m_named;  // by the source's map
    const ParamMap* m_lastMap = nullptr;
    const CAbstructDevice* m_last = nullptr;
};

}  // namespace tracing
