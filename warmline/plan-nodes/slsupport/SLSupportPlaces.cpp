/*
 * Keeps two linked tables: abscissa to collection position, and support to its entry in the first,
 * so that a moved support is re-filed without a search by its old place. CatchUp must run before
 * Within for new supports to be found.
 */
#include "warmline/plan-nodes/slsupport/SLSupportPlaces.h"

#include <algorithm>

#include "warmline/plan-nodes/slsupport/SLSupport.h"

namespace wl::plan {

void CSLSupportPlaces::CatchUp(const std::vector<std::shared_ptr<CSLSupport>>& objects) {
    for (; m_taken < objects.size(); ++m_taken) {
        Entry& entry = m_entries[objects[m_taken].get()];
        entry.position = m_taken;
        Place(*objects[m_taken], entry);
    }
}

void CSLSupportPlaces::Follow(const CSLSupport& support) {
    const auto found = m_entries.find(&support);
    if (found == m_entries.end()) return;
    // The old node goes before Place resets the iterator to it; otherwise the support would also
    // be found at its former abscissa.
    if (found->second.placed) m_byAbscissa.erase(*found->second.placed);
    Place(support, found->second);
}

void CSLSupportPlaces::Forget() {
    m_byAbscissa.clear();
    m_entries.clear();
    m_taken = 0;
}

std::vector<std::size_t> CSLSupportPlaces::Within(double low, double high) const {
    std::vector<std::size_t> positions;
    for (auto it = m_byAbscissa.lower_bound(low); it != m_byAbscissa.end() && it->first <= high;
         ++it)
        positions.push_back(it->second);
    // The map yields abscissa order: position 2 at x = 1 and position 0 at x = 5 become 0, 2.
    std::sort(positions.begin(), positions.end());
    return positions;
}

void CSLSupportPlaces::Place(const CSLSupport& support, Entry& entry) {
    const AcGePoint2dArray& at = support.GetInsertPositions();
    entry.placed.reset();
    if (!at.isEmpty()) entry.placed = m_byAbscissa.emplace(at[0].x, entry.position);
}

}  // namespace wl::plan
