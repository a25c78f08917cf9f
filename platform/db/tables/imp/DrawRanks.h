#pragma once
// A block's draw order kept as ranks, so that a move costs what it moves. The entities stand
// in drawing order beside the sorted handles the last move handed out: the handle of the same
// rank is an entity's sort handle. An entity the ranks do not hold (added or brought back
// since) sorts by its own handle. A move takes those in at their places, drops the entities
// erased since the last move with their handles, then puts the moved ones at one end; each of
// these steps is noted, so that undo takes back exactly that. The pairs of entity and sort
// handle are made only for files.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/db/filing/Filer.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/db/objects/EraseJournal.h"
#include "platform/db/tables/imp/BlockWatch.h"
#include "platform/db/tables/imp/RankedRow.h"

namespace platform::db {

class DrawRanks {
public:
    // What a move did, enough to do it again or take it back.
    struct Move {
        // An entity with its rank and its own handle.
        struct Placed {
            AcDbObjectId id;
            std::size_t rank = 0;
            Adesk::UInt64 handle = 0;
        };
        std::vector<Placed> takenIn;  // ranks once all were taken in
        std::vector<Placed> dropped;  // ranks before any was dropped
        std::vector<Placed> moved;    // ranks once the dropped ones were gone
        bool toTop = true;

        void write(AcDbDwgFiler* filer, bool back) const;
        // False for a record that is not one of these.
        static bool Read(AcDbDwgFiler* filer, Move& move, bool& back);
    };

    // The standing entities in drawing order, each given the sorted handles in turn; the
    // block's entities and the journal as they are now.
    DrawRanks(const std::vector<AcDbObjectId>& order, const std::vector<AcDbObjectId>& entities,
              const EraseJournal& journal);
    // The row of entities tells the index of their slots.
    // As write kept them: the entities held in order and the sorted handles; the block's
    // entities are looked at whole at the next catch-up.
    explicit DrawRanks(AcDbDwgFiler* filer);
    DrawRanks(const DrawRanks&) = delete;
    DrawRanks& operator=(const DrawRanks&) = delete;

    // Notes the entities appended to the block, erased or brought back since the last look.
    void catchUp(const std::vector<AcDbObjectId>& entities, const EraseJournal& journal,
                 const AcDbObjectId& block);
    // After a catch-up: whether the entity stands in the block.
    bool stands(const AcDbObjectId& id) const;
    // Whether the ids, all standing, are the last (first) standing entities.
    bool atEnd(const std::vector<AcDbObjectId>& ids, bool toTop) const;

    // Moves the standing ids to the top (bottom), keeping their order; what it did.
    Move move(const std::vector<AcDbObjectId>& ids, bool toTop);
    void apply(const Move& move);
    void takeBack(const Move& move);

    // After a catch-up: the standing entities, the first drawn first.
    std::vector<AcDbObjectId> order() const;
    // All the ranks hold, for a restore in the same drawing (undo, cancel).
    void write(AcDbDwgFiler* filer) const;
    // The entities whose sort handle is not their own, in drawing order.
    std::vector<std::pair<AcDbObjectId, AcDbHandle>> pairs() const;

private:
    DrawRanks();
    bool holds(const AcDbObjectId& id) const { return m_slotOf.count(id) != 0; }
    // The entities not held that were seen standing, by handle.
    const std::vector<AcDbObjectId>& loose() const;
    void insert(const std::vector<Move::Placed>& entities);
    void remove(const std::vector<Move::Placed>& entities);
    void dropAndMove(const Move& move);
    RankedRow<AcDbObjectId>::Slot slotOf(const AcDbObjectId& id) const { return m_slotOf.at(id); }

    std::unordered_map<AcDbObjectId, std::size_t> m_slotOf;
    RankedRow<AcDbObjectId> m_order;
    RankedRow<Adesk::UInt64> m_handles;
    // Held entities seen erased, to be dropped at the next move unless brought back.
    std::vector<AcDbObjectId> m_erased;
    // Entities seen added or brought back and not held, erased ones too (skipped where read);
    // sorted by handle up to m_looseSorted.
    mutable std::vector<AcDbObjectId> m_loose;
    mutable std::size_t m_looseSorted = 0;
    BlockWatch m_watch;
};

}  // namespace platform::db
