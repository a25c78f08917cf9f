/*
 * Brings a block's list of unerased entities up to date at each call. The watch says which ids
 * changed since the last read and from where the block's list is still unread. Normally the kept
 * list is pruned and then extended; otherwise it is emptied and filled from the whole list,
 * through the same final copy.
 */
#include "platform/db/tables/imp/StandingEntities.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <unordered_set>

namespace platform::db {

namespace {

// Back in its place among the others: only the whole list tells where.
bool CameBack(const std::span<const AcDbObjectId>& changed, const AcDbObjectId& block) {
    return std::any_of(changed.begin(), changed.end(), [&](const AcDbObjectId& id) {
        return IsStanding(id) && OwnedBy(id, block);
    });
}

}  // namespace

const std::vector<AcDbObjectId>& StandingEntities::of(const std::vector<AcDbObjectId>& entities,
                                                      const EraseJournal& journal,
                                                      const AcDbObjectId& block) {
    const std::span<const AcDbObjectId> changed = m_watch.changedSince(journal);
    std::size_t first = m_watch.firstUnread(entities);
    if (!m_known || first == 0 || CameBack(changed, block)) {
        m_standing.clear();
        first = 0;
    } else {
        std::unordered_set<AcDbObjectId> erased;
        for (const AcDbObjectId& id : changed)
            if (id.isValid() && id.isErased()) erased.insert(id);
        if (!erased.empty())
            std::erase_if(m_standing,
                          [&](const AcDbObjectId& id) { return erased.count(id) != 0; });
    }
    // With ten entities of which seven were read, only the last three are tested; after a reset
    // all ten are. An entity both appended and erased since the last call is left out here.
    std::copy_if(entities.begin() + static_cast<std::ptrdiff_t>(first), entities.end(),
                 std::back_inserter(m_standing), IsStanding);
    m_known = true;
    m_watch.read(entities, journal);
    return m_standing;
}

}  // namespace platform::db
