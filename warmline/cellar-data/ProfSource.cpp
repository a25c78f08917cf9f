/*
 * Gathers the stations of the position keys into one sorted list and pairs neighbours into ranges,
 * passing over unknown types.
 */
#include "warmline/cellar-data/ProfSource.h"

#include "warmline/cellar-data/CellarVocabulary.h"

namespace wl {

bool CProfSource::Init(profile::CProfObject* profile, const DataKeyList& positionKeys) {
    if (profile == nullptr) return false;
    for (const auto& [typeName, key] : positionKeys) {
        const CellarObjectType* type = FindCellarObjectType(typeName);
        if (type == nullptr) continue;
        type->stations(profile, key, m_stations);
        SortStations(m_stations);
    }
    m_ranges.clear();
    // Stations 0, 10 and 25 give (0, 10) and (10, 25); a single station gives no range.
    for (std::size_t i = 1; i < m_stations.size(); ++i)
        m_ranges.emplace_back(m_stations[i - 1], m_stations[i]);
    return !m_stations.empty();
}

}  // namespace wl
