#include "bom/tracing/devices/NamedRecords.h"

namespace tracing {

const CAbstructDevice& NamedRecords::Of(const CAbstructDevice& record) {
    const ParamMap* const map = record.m_params.Get();
    // Elements made of one record come in runs: the last one is tried first.
    if (m_last != nullptr && map == m_lastMap) return *m_last;
    auto [at, added] = m_named.try_emplace(map);
    if (added) {
        at->second.source = record;
        at->second.named = record;
        at->second.named.ShareName(m_name);
    }
    m_lastMap = map;
    m_last = &at->second.named;
    return *m_last;
}

}  // namespace tracing
