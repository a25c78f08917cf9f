#pragma once
// A block's entities not erased, in the block's order, kept between walks. The erased ones
// stay in the block for undo, and after a few plots of a profile they outnumber the rest many
// times over; a walk that skips them would still look at each. This keeps up from the
// erase journal and the block's appends instead, and starts over when the block lost
// entities (an append undone) or an entity came back.

#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/db/objects/EraseJournal.h"
#include "platform/db/tables/imp/BlockWatch.h"

namespace platform::db {

class StandingEntities {
public:
    StandingEntities() = default;
    // A copy belongs to another record, maybe of another drawing: it starts over.
    StandingEntities(const StandingEntities&) {}
    StandingEntities& operator=(const StandingEntities&) {
        forget();
        return *this;
    }

    // The standing entities of the block's list as it is now; `journal` is its drawing's.
    const std::vector<AcDbObjectId>& of(const std::vector<AcDbObjectId>& entities,
                                        const EraseJournal& journal, const AcDbObjectId& block);
    void forget() { m_known = false; }

private:
    std::vector<AcDbObjectId> m_standing;
    bool m_known = false;
    BlockWatch m_watch;
};

}  // namespace platform::db
