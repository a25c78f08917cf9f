/*
 * Keeps a container's unerased members current by dropping those erased since the last read and
 * appending the new ones that stand. A lost or restored member makes it refill from the whole
 * list. The overload that takes an object finds the journal itself and hands over to the other.
 */
#include "platform/db/tables/imp/StandingIds.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <unordered_set>

#include "platform/db/database/Database.h"
#include "platform/db/objects/Object.h"

namespace platform::db {

const std::vector<AcDbObjectId>& StandingIds::of(const std::vector<AcDbObjectId>& members,
                                                 const EraseJournal& journal,
                                                 const AcDbObjectId& container) {
    const std::span<const EraseJournal::Change> changed = m_watch.changedSince(journal);
    // The journal also holds changes of other containers; without this test a restored member
    // elsewhere would force a refill here.
    const auto own = [&](const EraseJournal::Change& change) { return change.owner == container; };
    // Back in its place among the others: only the whole list tells where.
    const bool cameBack = std::any_of(changed.begin(), changed.end(), [&](const auto& change) {
        return own(change) && IsStanding(change.id);
    });
    std::size_t first = m_watch.firstUnread(members);
    if (!m_known || first == 0 || cameBack) {
        m_standing.clear();
        first = 0;
    } else {
        // Gathered first, so that one pass prunes the list and keeps its order, however many were
        // erased.
        std::unordered_set<AcDbObjectId> erased;
        for (const EraseJournal::Change& change : changed)
            if (own(change) && change.id.isValid() && change.id.isErased())
                erased.insert(change.id);
        if (!erased.empty())
            std::erase_if(m_standing,
                          [&](const AcDbObjectId& id) { return erased.count(id) != 0; });
    }
    std::copy_if(members.begin() + static_cast<std::ptrdiff_t>(first), members.end(),
                 std::back_inserter(m_standing), IsStanding);
    m_known = true;
    // Comes last, because the changes and the first unread index above are measured from the
    // previous read.
    m_watch.read(members, journal);
    return m_standing;
}

const std::vector<AcDbObjectId>& StandingIds::of(const std::vector<AcDbObjectId>& members,
                                                 const AcDbObject& container) {
    static const EraseJournal kNoJournal;
    const AcDbDatabase* db = container.database();
    // No erasure would be reported here, so a kept list could still hold erased members.
    if (db == nullptr) forget();
    return of(members, db != nullptr ? db->eraseJournal() : kNoJournal, container.objectId());
}

}  // namespace platform::db
