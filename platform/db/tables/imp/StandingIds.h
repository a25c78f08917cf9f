#pragma once
// A container's members not erased (a block's entities, a table's records), in the
// container's order, kept between walks. The erased ones stay in the container for undo, and
// after a few plots of a profile they outnumber the rest many times over; a walk that skips
// them would still look at each. This keeps up from the erase journal and the container's
// appends instead, and starts over when the container lost members (an append undone) or a
// member came back.

#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/db/objects/EraseJournal.h"
#include "platform/db/tables/imp/BlockWatch.h"

class AcDbObject;

namespace platform::db {

class StandingIds {
public:
    StandingIds() = default;
    // A copy belongs to another container, maybe of another drawing: it starts over.
    StandingIds(const StandingIds&) {}
    StandingIds& operator=(const StandingIds&) {
        forget();
        return *this;
    }

    // The standing members of the container's list as it is now; `journal` is its drawing's.
    const std::vector<AcDbObjectId>& of(const std::vector<AcDbObjectId>& members,
                                        const EraseJournal& journal, const AcDbObjectId& container);
    // Of its drawing's journal; outside a drawing nothing is journalled, so the list is looked
    // at whole each time.
    const std::vector<AcDbObjectId>& of(const std::vector<AcDbObjectId>& members,
                                        const AcDbObject& container);
    void forget() { m_known = false; }

private:
    std::vector<AcDbObjectId> m_standing;
    bool m_known = false;
    BlockWatch m_watch;
};

}  // namespace platform::db
