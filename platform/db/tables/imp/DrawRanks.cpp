/*
 * Keeps a block's draw order as two parallel rows, m_order for entities and m_handles for sorted
 * handles, paired by rank. catchUp notes what was added, erased or brought back in m_loose and
 * m_erased, and the next move works both into the rows. A move is recorded as a Move, which apply
 * replays and takeBack undoes in reverse, so both need the rows as they stood just after or before
 * that move. Queries such as order and atEnd merge the loose entities in as they read, without
 * changing the rows.
 */
#include "platform/db/tables/imp/DrawRanks.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "platform/db/database/Database.h"
#include "platform/db/objects/Object.h"
#include "platform/db/objects/Stub.h"

namespace platform::db {

namespace {

using Placed = DrawRanks::Move::Placed;

Adesk::UInt64 HandleOf(const AcDbObjectId& id) { return Adesk::UInt64(id.handle()); }

bool ByHandle(const AcDbObjectId& a, const AcDbObjectId& b) { return HandleOf(a) < HandleOf(b); }

bool ByRank(const Placed& a, const Placed& b) { return a.rank < b.rank; }

// std::less gives pointers into unrelated memory a total order, which a bare < does not promise.
bool ByEntry(const AcDbObjectId& a, const AcDbObjectId& b) {
    return std::less<const AcDbStub*>()(a.stub(), b.stub());
}

// Tells an undo record of a move from whatever else the filer may hold.
constexpr Adesk::UInt32 kMoveRecord = 0x4d4f5645;

void WritePlaced(AcDbDwgFiler* filer, const std::vector<Placed>& entities) {
    filer->writeUInt32(static_cast<Adesk::UInt32>(entities.size()));
    for (const Placed& p : entities) {
        filer->writeSoftPointerId(p.id);
        filer->writeUInt64(p.rank);
        filer->writeUInt64(p.handle);
    }
}

void ReadPlaced(AcDbDwgFiler* filer, std::vector<Placed>& entities) {
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    // The status check ends the loop at the first failed read, whatever count was read.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        Adesk::UInt64 rank = 0, handle = 0;
        filer->readSoftPointerId(&id);
        filer->readUInt64(&rank);
        filer->readUInt64(&handle);
        entities.push_back({id, static_cast<std::size_t>(rank), handle});
    }
}

}  // namespace

void DrawRanks::Move::write(AcDbDwgFiler* filer, bool back) const {
    filer->writeUInt32(kMoveRecord);
    filer->writeBool(back);
    filer->writeBool(toTop);
    WritePlaced(filer, takenIn);
    WritePlaced(filer, dropped);
    WritePlaced(filer, moved);
}

bool DrawRanks::Move::Read(AcDbDwgFiler* filer, Move& move, bool& back) {
    Adesk::UInt32 tag = 0;
    filer->readUInt32(&tag);
    // The tag has been consumed by the time a foreign record is refused.
    if (tag != kMoveRecord) return false;
    filer->readBool(&back);
    filer->readBool(&move.toTop);
    ReadPlaced(filer, move.takenIn);
    ReadPlaced(filer, move.dropped);
    ReadPlaced(filer, move.moved);
    return filer->filerStatus() == Acad::eOk;
}

// The row reports the slot an entity takes, which keeps m_slotOf in step with m_order. The
// callback holds this object's address, so a copied or moved object would update the wrong index.
DrawRanks::DrawRanks()
    : m_order([this](const AcDbObjectId& id, std::size_t slot) { m_slotOf[id] = slot; }) {}

DrawRanks::DrawRanks(const std::vector<AcDbObjectId>& order,
                     const std::vector<AcDbObjectId>& entities, const EraseJournal& journal)
    : DrawRanks() {
    m_watch.read(entities, journal);
    std::vector<Adesk::UInt64> handles;
    handles.reserve(order.size());
    for (const AcDbObjectId& id : order) handles.push_back(HandleOf(id));
    // Handles are dealt out by rank, not by entity: entities with handles 30, 10, 20 in drawing
    // order get sort handles 10, 20, 30.
    std::sort(handles.begin(), handles.end());
    m_order.assign(order);
    m_handles.assign(std::move(handles));
}

DrawRanks::DrawRanks(AcDbDwgFiler* filer) : DrawRanks() {
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    std::vector<AcDbObjectId> order;
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        filer->readSoftPointerId(&id);
        order.push_back(id);
        // Noted here because the journal is marked as read up to its end below, so the next
        // catchUp will not report these erasures.
        if (id.isErased()) m_erased.push_back(id);
    }
    std::vector<Adesk::UInt64> handles;
    filer->readUInt32(&count);
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::UInt64 handle = 0;
        filer->readUInt64(&handle);
        handles.push_back(handle);
    }
    m_order.assign(std::move(order));
    m_handles.assign(std::move(handles));
    // The erased ones are known now; the block's entities are looked at whole.
    if (filer->database() != nullptr) m_watch.readJournal(filer->database()->eraseJournal());
}

// Loose and erased entities are not written: the reading constructor finds the erased ones by
// their flag, and the next catchUp finds the loose ones in the block's list.
void DrawRanks::write(AcDbDwgFiler* filer) const {
    const std::vector<AcDbObjectId> order = m_order.items();
    filer->writeUInt32(static_cast<Adesk::UInt32>(order.size()));
    for (const AcDbObjectId& id : order) filer->writeSoftPointerId(id);
    const std::vector<Adesk::UInt64> handles = m_handles.items();
    filer->writeUInt32(static_cast<Adesk::UInt32>(handles.size()));
    for (Adesk::UInt64 handle : handles) filer->writeUInt64(handle);
}

void DrawRanks::catchUp(const std::vector<AcDbObjectId>& entities, const EraseJournal& journal,
                        const AcDbObjectId& block) {
    // After a lost position this starts again at 0 and may add an entity that is already loose;
    // loose() removes such duplicates.
    for (std::size_t i = m_watch.firstUnread(entities); i < entities.size(); ++i)
        if (IsStanding(entities[i]) && !holds(entities[i])) m_loose.push_back(entities[i]);
    for (const EraseJournal::Change& change : m_watch.changedSince(journal)) {
        // Another block's entity or a table's record, told by its owner without a look at it.
        if (change.owner != block) continue;
        if (holds(change.id)) {
            // An entity brought back stays in m_erased if it was there; move checks the flag again
            // before it drops anything.
            if (change.id.isErased()) m_erased.push_back(change.id);
        } else if (IsStanding(change.id)) {
            m_loose.push_back(change.id);
        }
    }
    // Must come last, since it moves the marks that both loops above start from.
    m_watch.read(entities, journal);
}

// Sorted as they come: the entities added since come mostly in order already.
const std::vector<AcDbObjectId>& DrawRanks::loose() const {
    // Everything before tail is sorted and free of duplicates from an earlier call; catchUp only
    // appends after it.
    const auto tail = m_loose.begin() + static_cast<std::ptrdiff_t>(m_looseSorted);
    if (tail == m_loose.end()) return m_loose;
    if (!std::is_sorted(tail, m_loose.end(), ByHandle)) std::sort(tail, m_loose.end(), ByHandle);
    // The merge is needed only when the tail does not start above the sorted part: after 10, 30 a
    // tail of 40 just stays, while 20 must be merged in.
    if (tail != m_loose.begin() && !ByHandle(*(tail - 1), *tail))
        std::inplace_merge(m_loose.begin(), tail, m_loose.end(), ByHandle);
    // Equal ids have equal handles and so are neighbours by now, as unique requires.
    m_loose.erase(std::unique(m_loose.begin(), m_loose.end()), m_loose.end());
    m_looseSorted = m_loose.size();
    return m_loose;
}

bool DrawRanks::stands(const AcDbObjectId& id) const {
    if (!IsStanding(id)) return false;
    if (holds(id)) return true;
    const std::vector<AcDbObjectId>& free = loose();
    // The search must use the same order that loose() sorts by.
    const auto found = std::lower_bound(free.begin(), free.end(), id, ByHandle);
    return found != free.end() && *found == id;
}

// The held entities by their rank's sort handle and the loose ones by their own, merged.
std::vector<AcDbObjectId> DrawRanks::order() const {
    const std::vector<AcDbObjectId> held = m_order.items();
    const std::vector<Adesk::UInt64> sorts = m_handles.items();
    const std::vector<AcDbObjectId>& free = loose();
    std::vector<AcDbObjectId> out;
    out.reserve(held.size() + free.size());
    auto next = free.begin();
    for (std::size_t i = 0; i < held.size(); ++i) {
        // With sort handles 10, 20, 30 a loose entity with handle 25 comes out after the second
        // held one. An erased held entity is left out, but its sort handle still bounds the loose
        // ones.
        for (; next != free.end() && HandleOf(*next) < sorts[i]; ++next)
            if (IsStanding(*next)) out.push_back(*next);
        if (IsStanding(held[i])) out.push_back(held[i]);
    }
    std::copy_if(next, free.end(), std::back_inserter(out), IsStanding);
    return out;
}

// Walks inward from the chosen end and stops at the first standing entity that is not among the
// ids, so the cost follows the number of ids, not the size of the block. Their order among
// themselves is not compared. An empty list gives true.
bool DrawRanks::atEnd(const std::vector<AcDbObjectId>& ids, bool toTop) const {
    const std::vector<AcDbObjectId>& free = loose();
    const std::size_t held = m_order.size();
    std::size_t heldStep = 0, freeStep = 0, found = 0;
    while (found < ids.size()) {
        // The next entity from that end among the held and the loose ones.
        AcDbObjectId id;
        const bool haveHeld = heldStep < held, haveFree = freeStep < free.size();
        if (!haveHeld && !haveFree) break;
        // Steps count from the chosen end: with five held entities, the first step toward the top
        // is rank 4 and toward the bottom rank 0.
        const std::size_t rank = toTop ? held - 1 - heldStep : heldStep;
        const AcDbObjectId looseOne =
            haveFree ? free[toTop ? free.size() - 1 - freeStep : freeStep] : AcDbObjectId();
        bool takeHeld = haveHeld;
        if (haveHeld && haveFree) {
            // The held entity competes with the sort handle at its rank, not with its own handle.
            const Adesk::UInt64 sort = m_handles.at(m_handles.slotAt(rank));
            takeHeld = toTop ? sort > HandleOf(looseOne) : sort < HandleOf(looseOne);
        }
        if (takeHeld) {
            id = m_order.at(m_order.slotAt(rank));
            ++heldStep;
        } else {
            id = looseOne;
            ++freeStep;
        }
        // Erased entities use up a step but do not count as found.
        if (id.isErased()) continue;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) return false;
        ++found;
    }
    return true;
}

// Each at the rank its own handle gives it among the sort handles: no sort handle changes.
void DrawRanks::insert(const std::vector<Placed>& entities) {
    std::vector<std::pair<std::size_t, AcDbObjectId>> ids;
    std::vector<std::pair<std::size_t, Adesk::UInt64>> handles;
    for (const Placed& p : entities) {
        ids.emplace_back(p.rank, p.id);
        handles.emplace_back(p.rank, p.handle);
    }
    // Both rows get the same ranks, so the existing pairs shift together. With handles 10, 20, 30,
    // a newcomer with handle 25 takes rank 2 in both, and the entity paired with 30 moves to rank
    // 3 along with it.
    m_order.insert(ids);
    m_handles.insert(handles);
}

void DrawRanks::remove(const std::vector<Placed>& entities) {
    for (const Placed& p : entities) {
        // The slot is looked up before the index entry goes; once that is gone, holds() answers
        // false.
        m_order.erase(m_slotOf.at(p.id));
        m_slotOf.erase(p.id);
        // The handle is found by value, and may stand at another rank than its entity. If entities
        // 30, 10, 20 hold sort handles 10, 20, 30, dropping the first removes handle 30 and leaves
        // 10 and 20 to the other two.
        const std::size_t slot = m_handles.lowerBound(p.handle);
        if (m_handles.live(slot) && m_handles.at(slot) == p.handle) m_handles.erase(slot);
    }
}

// Every id must be standing and known from a catchUp, since the slot lookup below throws for an
// entity that is not held.
DrawRanks::Move DrawRanks::move(const std::vector<AcDbObjectId>& ids, bool toTop) {
    Move move;
    move.toTop = toTop;
    // Loose entities come in handle order, so those already taken in all lie below the next one
    // and are added to its rank. With handles 10, 20, 30, loose 15 and 25 get ranks 1 + 0 = 1 and
    // 2 + 1 = 3.
    for (const AcDbObjectId& id : loose())
        if (IsStanding(id))
            move.takenIn.push_back(
                {id, m_handles.countBelow(HandleOf(id)) + move.takenIn.size(), HandleOf(id)});
    insert(move.takenIn);
    // Erased loose entities are forgotten too; if one is brought back, the journal reports it to
    // catchUp again.
    m_loose.clear();
    m_looseSorted = 0;

    // Only told apart, never ordered: sorted by their entries' places, which needs no look
    // at the entries themselves.
    std::sort(m_erased.begin(), m_erased.end(), ByEntry);
    // An entity erased, restored and erased again is listed twice; dropping it twice would fail at
    // the slot lookup.
    m_erased.erase(std::unique(m_erased.begin(), m_erased.end()), m_erased.end());
    for (const AcDbObjectId& id : m_erased)
        if (holds(id) && id.isErased())
            move.dropped.push_back({id, m_order.rankOf(m_slotOf.at(id)), HandleOf(id)});
    // The search below counts the dropped entities ahead of a rank, which needs them sorted by
    // rank.
    std::sort(move.dropped.begin(), move.dropped.end(), ByRank);
    for (const AcDbObjectId& id : ids) {
        // Turned into the rank left once the dropped ones are gone: with ranks 1 and 4 dropped,
        // rank 5 becomes 5 - 2 = 3.
        const std::size_t rank = m_order.rankOf(m_slotOf.at(id));
        const auto before =
            std::lower_bound(move.dropped.begin(), move.dropped.end(), rank,
                             [](const Placed& d, std::size_t r) { return d.rank < r; });
        move.moved.push_back(
            {id, rank - static_cast<std::size_t>(before - move.dropped.begin()), HandleOf(id)});
    }
    // Drawing order decides how the moved entities follow one another, whatever order the ids came
    // in.
    std::sort(move.moved.begin(), move.moved.end(), ByRank);
    dropAndMove(move);
    return move;
}

void DrawRanks::apply(const Move& move) {
    insert(move.takenIn);
    // Entities just taken in must not stay loose as well, or order() would list them twice.
    std::erase_if(m_loose, [this](const AcDbObjectId& id) { return holds(id); });
    m_looseSorted = 0;
    dropAndMove(move);
}

void DrawRanks::dropAndMove(const Move& move) {
    // Comes before the moving, because the ranks in moved assume that the dropped entities are
    // gone.
    remove(move.dropped);
    std::erase_if(m_erased,
                  [this](const AcDbObjectId& id) { return !holds(id) || !id.isErased(); });
    // m_handles is left alone, so the entities that shift get new sort handles by their new ranks.
    // From A B C D E, moving B and D to the top gives A C E B D.
    for (const Placed& m : move.moved) m_order.erase(m_slotOf.at(m.id));
    if (move.toTop) {
        for (const Placed& m : move.moved) m_order.pushBack(m.id);
    } else {
        // Pushed in reverse, since each one lands ahead of the last: D then B gives B D A C E.
        for (auto m = move.moved.rbegin(); m != move.moved.rend(); ++m) m_order.pushFront(m->id);
    }
}

// Undoes the steps of move last to first: moved, dropped, taken in. Each list of ranks holds only
// for the rows as they were at its own step.
void DrawRanks::takeBack(const Move& move) {
    std::vector<std::pair<std::size_t, AcDbObjectId>> back;
    // All the moved entities leave before any goes back, so that the recorded ranks fit the row.
    for (const Placed& m : move.moved) {
        m_order.erase(m_slotOf.at(m.id));
        back.emplace_back(m.rank, m.id);
    }
    m_order.insert(back);
    // Their handles go back among the sorted ones, at the ranks they give.
    std::vector<Placed> dropped = move.dropped;
    // Handles need ranks of their own, because a dropped entity's handle may have stood at another
    // rank than the entity. Putting 20 and 40 back among 10, 30, 50 gives ranks 1 + 0 = 1 and 2 +
    // 1 = 3.
    std::vector<std::pair<std::size_t, Adesk::UInt64>> handles;
    std::vector<Adesk::UInt64> sorted;
    for (const Placed& d : dropped) sorted.push_back(d.handle);
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        handles.emplace_back(m_handles.countBelow(sorted[i]) + i, sorted[i]);
    back.clear();
    for (const Placed& d : dropped) {
        back.emplace_back(d.rank, d.id);
        // Held again and noted as erased, so that the next move drops them unless they were
        // brought back.
        m_erased.push_back(d.id);
    }
    m_order.insert(back);
    m_handles.insert(handles);
    // Goes last, because the ranks of the dropped entities counted those taken in.
    remove(move.takenIn);
    for (const Placed& p : move.takenIn) m_loose.push_back(p.id);
    // The ids just appended may break the sorted part, so loose() has to sort from the start.
    m_looseSorted = 0;
}

// Entities 30, 10, 20, 40 with sort handles 10, 20, 30, 40 give three pairs; the last is left out
// because its sort handle is its own.
std::vector<std::pair<AcDbObjectId, AcDbHandle>> DrawRanks::pairs() const {
    const std::vector<AcDbObjectId> order = m_order.items();
    const std::vector<Adesk::UInt64> handles = m_handles.items();
    std::vector<std::pair<AcDbObjectId, AcDbHandle>> out;
    for (std::size_t i = 0; i < order.size() && i < handles.size(); ++i)
        if (HandleOf(order[i]) != handles[i]) out.emplace_back(order[i], AcDbHandle(handles[i]));
    return out;
}

}  // namespace platform::db
