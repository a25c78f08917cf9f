/*
 * Keeps a block's draw order in one of two forms: the pairs of entity and sort handle that a file
 * gave (m_filed), or the ranks that moves work on (m_ranks). While ranks exist, m_filed is empty;
 * code that sets pairs drops the ranks first through toFiledPairs, and the writers ask pairs(),
 * which answers from whichever form holds. A move checks its entities, returns early if they are
 * already in place, and otherwise changes the ranks and records the change for undo. The free
 * functions at the end find or make the table in the block's extension dictionary and run a move
 * on it.
 */
#include "platform/db/tables/SortentsTable.h"

#include <algorithm>
#include <unordered_map>

#include "platform/db/database/Database.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Open.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/imp/DrawRanks.h"

ACDB_DEFINE_CLASS(AcDbSortentsTable, AcDbObject, L"SORTENTSTABLE")

namespace {

constexpr const ACHAR* kSortentsKey = L"ACAD_SORTENTS";

// Validity is tested first, so that the erased state is asked of a valid id alone.
bool Standing(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }

// Keeps the first occurrence of each id. The move compares the number of moved entities with a
// stretch of the same length at one end of the order: with A given twice, that stretch would be
// two entities long and could never match.
std::vector<AcDbObjectId> Distinct(const AcDbObjectIdArray& ids) {
    std::vector<AcDbObjectId> distinct;
    for (const AcDbObjectId& id : ids)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end())
            distinct.push_back(id);
    return distinct;
}

// Undo and cancel restore the ranks themselves, so that the moves noted after them still
// apply; a file or another drawing gets the pairs alone.
bool KeepsRanks(const AcDbDwgFiler* filer) {
    return filer->filerType() == AcDb::kUndoFiler || filer->filerType() == AcDb::kCopyFiler;
}

}  // namespace

AcDbSortentsTable::AcDbSortentsTable() = default;
AcDbSortentsTable::~AcDbSortentsTable() = default;

// Without ranks the pairs stay as they are, so the DXF readers can call this for each group
// without losing the pairs collected so far.
void AcDbSortentsTable::toFiledPairs() {
    if (m_ranks == nullptr) return;
    m_filed = m_ranks->pairs();
    m_ranks.reset();
}

// A table without pairs orders its block by handle, which ranks without a move keep as well:
// they are taken at once, so that a move of entities already at their end, which the pairs
// would answer only by sorting the whole block, costs what it moves.
platform::db::DrawRanks* AcDbSortentsTable::ranks(const AcDbBlockTableRecord& block) const {
    // This runs in a const method on a mutable member, so merely asking for the draw order can
    // build the ranks.
    if (m_ranks == nullptr && m_filed.empty()) {
        m_ranks = std::make_unique<platform::db::DrawRanks>(
            filedOrder(block.entityIds()), block.entityIds(), block.database()->eraseJournal());
        return m_ranks.get();
    }
    // Ranks made earlier may lack entities added since or still hold erased ones, so they are
    // brought up to date at each use.
    if (m_ranks != nullptr)
        m_ranks->catchUp(block.entityIds(), block.database()->eraseJournal(), m_block);
    // Null here means that pairs from a file still hold; the callers then sort by filedOrder.
    return m_ranks.get();
}

// The first pair of an entity holds; an entity without one sorts by its own handle.
std::vector<AcDbObjectId> AcDbSortentsTable::filedOrder(
    const std::vector<AcDbObjectId>& entities) const {
    // Building the map from a range ignores a key that is already in it, which is what makes the
    // first pair of an entity hold.
    const std::unordered_map<AcDbObjectId, AcDbHandle> sorts(m_filed.begin(), m_filed.end());
    std::vector<std::pair<Adesk::UInt64, AcDbObjectId>> byHandle;
    // With entities of handles 10, 20 and 30 and the pairs 10 to 30 and 30 to 10, the keys become
    // 30, 20 and 10, and the order is 30, 20, 10. Pairs of entities not in the block have no
    // effect, as the walk goes over the block's entities.
    for (const AcDbObjectId& id : entities) {
        if (!Standing(id)) continue;
        const auto sort = sorts.find(id);
        byHandle.emplace_back(sort != sorts.end() ? sort->second : id.handle(), id);
    }
    // Compares by sort handle, then by id, so that two entities with the same sort handle still
    // get a definite order.
    std::sort(byHandle.begin(), byHandle.end());
    std::vector<AcDbObjectId> order;
    order.reserve(byHandle.size());
    for (const auto& [sort, id] : byHandle) order.push_back(id);
    return order;
}

AcDbSortentsTable::Pairs AcDbSortentsTable::pairs() const {
    return m_ranks != nullptr ? m_ranks->pairs() : m_filed;
}

Acad::ErrorStatus AcDbSortentsTable::getFullDrawOrder(AcDbObjectIdArray& ids) const {
    // Emptied before the block is opened, so that a failure leaves no old ids in the caller's
    // array.
    ids.removeAll();
    AcDbObjectPointer<AcDbBlockTableRecord> block(m_block, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return block.openStatus();
    if (const platform::db::DrawRanks* ranked = ranks(*block.object())) {
        for (const AcDbObjectId& id : ranked->order()) ids.append(id);
    } else {
        for (const AcDbObjectId& id : filedOrder(block->entityIds())) ids.append(id);
    }
    return Acad::eOk;
}

// The moved entities go to one end in their present order; then the block's own handles,
// in ascending order, are handed out along the new order, and the erased entities take their
// own again. Entities already there change nothing, not even the undo record: a drawing moves
// the same entity up at every redraw. The first move after a file keeps the whole table for
// undo, as the pairs were; every later one only what it moved.
Acad::ErrorStatus AcDbSortentsTable::move(const AcDbObjectIdArray& ids, bool toTop) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    AcDbObjectPointer<AcDbBlockTableRecord> block(m_block, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return block.openStatus();
    const std::vector<AcDbObjectId> moved = Distinct(ids);
    if (platform::db::DrawRanks* ranked = ranks(*block.object())) {
        // All entities are checked before the first change, so a single one that does not stand in
        // this block leaves the order as it was.
        for (const AcDbObjectId& id : moved)
            if (!ranked->stands(id)) return Acad::eInvalidInput;
        if (ranked->atEnd(moved, toTop)) return Acad::eOk;
        // The argument switches off the automatic undo record of the whole object; the partial
        // record noted below takes its place.
        assertWriteEnabled(false);
        const platform::db::DrawRanks::Move change = ranked->move(moved, toTop);
        platform::db::MemoryDwgFiler record(AcDb::kUndoFiler, database());
        // The false is what applyPartialUndo reads back as `back`: the change is to be taken back.
        change.write(&record, false);
        notePartialUndo(record.bytes());
        return Acad::eOk;
    }
    const std::vector<AcDbObjectId> order = filedOrder(block->entityIds());
    for (const AcDbObjectId& id : moved)
        if (std::find(order.begin(), order.end(), id) == order.end()) return Acad::eInvalidInput;
    // The ids are distinct and all occur in `order`, so the count cannot exceed its size and the
    // iterators below stay in range.
    const auto count = static_cast<std::ptrdiff_t>(moved.size());
    const auto end = toTop ? order.end() - count : order.begin();
    // Compares as sets, since the moved entities keep their present order anyway. In A B C D,
    // moving D and C to the top finds C D there and returns; moving B and D does not match and
    // goes on. An empty list matches too.
    if (std::is_permutation(end, end + count, moved.begin(), moved.end())) return Acad::eOk;
    // Must come before the ranks are made and the pairs cleared: the undo record it takes is
    // written from the table as it stands.
    assertWriteEnabled();
    m_ranks = std::make_unique<platform::db::DrawRanks>(order, block->entityIds(),
                                                        database()->eraseJournal());
    m_filed.clear();
    // The returned change is not noted, because the full record above already covers this move.
    m_ranks->move(moved, toTop);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass*) {
    platform::db::DrawRanks::Move change;
    bool back = false;
    // Ranks are tested first, so nothing is read from the filer when there are none to apply the
    // change to.
    if (m_ranks == nullptr || !platform::db::DrawRanks::Move::Read(undoFiler, change, back))
        return Acad::eNotApplicable;
    // A move is noted with false, so undo takes it back and notes the same change with true; redo
    // then applies it and notes false again. The flag turns round at each pass while the change
    // stays the same.
    if (back)
        m_ranks->apply(change);
    else
        m_ranks->takeBack(change);
    platform::db::MemoryDwgFiler record(AcDb::kUndoFiler, database());
    change.write(&record, !back);
    notePartialUndo(record.bytes());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::moveToTop(const AcDbObjectIdArray& ids) {
    return move(ids, true);
}

Acad::ErrorStatus AcDbSortentsTable::moveToBottom(const AcDbObjectIdArray& ids) {
    return move(ids, false);
}

// The order of the fields is a contract with dwgInFields: block, number of pairs, pairs, kept
// groups, then the ranks for undo and copy filers.
Acad::ErrorStatus AcDbSortentsTable::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeSoftPointerId(m_block);
    // One copy serves both the count and the loop, so the two agree.
    const Pairs sorted = pairs();
    filer->writeUInt32(static_cast<Adesk::UInt32>(sorted.size()));
    for (const auto& [entity, sort] : sorted) {
        filer->writeSoftPointerId(entity);
        filer->writeUInt64(Adesk::UInt64(sort));
    }
    platform::db::WritePairs(filer, m_kept);
    // The reader makes the same test on its filer; if the two differed, it would take other data
    // for the flag.
    if (KeepsRanks(filer)) {
        filer->writeBool(m_ranks != nullptr);
        if (m_ranks != nullptr) m_ranks->write(filer);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSortentsTable::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    AcDbSoftPointerId block;
    filer->readSoftPointerId(&block);
    m_block = block;
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    // The ranks must go before pairs are read, since pairs() prefers ranks and would hide the new
    // pairs.
    toFiledPairs();
    m_filed.clear();
    // The status is tested at each turn, so a count larger than the data ends at a failed read
    // instead of running to the full count.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId entity;
        Adesk::UInt64 sort = 0;
        filer->readSoftPointerId(&entity);
        filer->readUInt64(&sort);
        m_filed.emplace_back(entity, AcDbHandle(sort));
    }
    platform::db::ReadPairs(filer, m_kept);
    bool ranked = false;
    if (KeepsRanks(filer)) filer->readBool(&ranked);
    if (ranked) {
        // Read even if they are not taken over, so that the filer ends up behind them.
        auto kept = std::make_unique<platform::db::DrawRanks>(filer);
        // Ranks are taken over within the same drawing alone. In a copy to another drawing, or in
        // an object outside a database, the pairs read above hold.
        if (database() != nullptr && filer->database() == database()) {
            m_ranks = std::move(kept);
            m_filed.clear();
        }
    }
    return filer->filerStatus();
}

// An entity gone from the drawing is left out; a sort handle comes after its entity.
const platform::db::DxfObjectKind<AcDbSortentsTable>& AcDbSortentsTable::dxfKind() {
    using T = AcDbSortentsTable;
    using Custom = platform::db::DxfField<T>::Custom;
    // The unary plus turns each captureless lambda into a plain function pointer.
    static constexpr platform::db::DxfField<T> kFields[] = {
        {330, Custom{+[](AcDbDxfFiler* filer, const T& table, AcDb::DxfCode code) {
                         filer->writeObjectId(code, table.m_block);
                     },
                     +[](AcDbDxfFiler*, const resbuf& item, T& table) {
                         table.toFiledPairs();
                         table.m_block = platform::db::NameToId(item.resval.rlname);
                     }}},
        {331, Custom{+[](AcDbDxfFiler* filer, const T& table, AcDb::DxfCode code) {
                         for (const auto& [entity, sort] : table.pairs()) {
                             if (!Standing(entity)) continue;
                             filer->writeObjectId(code, entity);
                             // A 64-bit handle has at most 16 hexadecimal digits, so 32 characters
                             // leave room for the terminator.
                             ACHAR text[32];
                             sort.getIntoAsciiBuffer(text, 32);
                             filer->writeString(AcDb::kDxfHandle, text);
                         }
                     },
                     +[](AcDbDxfFiler*, const resbuf& item, T& table) {
                         table.toFiledPairs();
                         // Starts a pair with a null handle, which the following group 5 fills in.
                         table.m_filed.emplace_back(platform::db::NameToId(item.resval.rlname),
                                                    AcDbHandle());
                     }}},
        {5, Custom{nullptr,
                   +[](AcDbDxfFiler*, const resbuf& item, T& table) {
                       table.toFiledPairs();
                       // A handle before the first entity has no pair to go to and is passed over;
                       // of two handles after one entity the later stays.
                       if (!table.m_filed.empty() && item.resval.rstring != nullptr)
                           table.m_filed.back().second = AcDbHandle(item.resval.rstring);
                   }}},
    };
    // The reader of group 331 appends, so old pairs have to be gone before new ones come.
    static const platform::db::DxfObjectKind<T> kKind{L"AcDbSortentsTable", kFields, [](T& table) {
                                                          table.toFiledPairs();
                                                          table.m_filed.clear();
                                                      }};
    return kKind;
}

Acad::ErrorStatus GetSortentsTable(AcDbBlockTableRecord& block, AcDbSortentsTable*& table,
                                   AcDb::OpenMode mode, bool createIfNecessary) {
    table = nullptr;
    AcDbObjectId dictionaryId = block.extensionDictionary();
    if (dictionaryId.isNull()) {
        if (!createIfNecessary) return Acad::eKeyNotFound;
        if (const Acad::ErrorStatus es = block.createExtensionDictionary(); es != Acad::eOk)
            return es;
        dictionaryId = block.extensionDictionary();
    }
    // Opened for write whenever a table may have to be made, even if it turns out to exist,
    // because setAt below changes the dictionary.
    AcDbObjectPointer<AcDbDictionary> dictionary(
        dictionaryId, createIfNecessary ? AcDb::kForWrite : AcDb::kForRead);
    if (dictionary.openStatus() != Acad::eOk) return dictionary.openStatus();
    AcDbObjectId tableId;
    if (dictionary->getAt(kSortentsKey, tableId) == Acad::eOk)
        return acdbOpenObject(table, tableId, mode);
    if (!createIfNecessary) return Acad::eKeyNotFound;
    auto* made = new AcDbSortentsTable;
    // Set before the table enters the dictionary, so that it already names its block when it joins
    // the drawing.
    made->m_block = block.objectId();
    if (const Acad::ErrorStatus es = dictionary->setAt(kSortentsKey, made, tableId);
        es != Acad::eOk) {
        // A table that the dictionary refused still belongs to this function.
        delete made;
        return es;
    }
    // A newly added object is still open for write, so it can be handed over as it is; for another
    // mode it is closed and opened again.
    if (mode == AcDb::kForWrite) {
        table = made;
        return Acad::eOk;
    }
    made->close();
    return acdbOpenObject(table, tableId, mode);
}

Acad::ErrorStatus acedDrawOrderInherit(AcDbObjectId parent, const AcDbObjectIdArray& ids,
                                       AcGe::DrawOrderCmd cmd) {
    if (!parent.isNull() || (cmd != AcGe::kDrawOrderTop && cmd != AcGe::kDrawOrderBottom))
        return Acad::eNotImplementedYet;
    // Without this test an empty list would pass the loop and leave `owner` null.
    if (ids.isEmpty()) return Acad::eInvalidInput;
    AcDbObjectId owner;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) return entity.openStatus();
        // The first entity sets the owner, and each later one must have the same; nothing has been
        // opened for write or made by then.
        if (!owner.isNull() && entity->ownerId() != owner) return Acad::eInvalidInput;
        owner = entity->ownerId();
    }
    AcDbSortentsTable* table = nullptr;
    {
        // Closed again before the move, which reads the block's entities.
        AcDbObjectPointer<AcDbBlockTableRecord> block(owner, AcDb::kForWrite);
        // Open for write because GetSortentsTable may have to give the block an extension
        // dictionary.
        if (block.openStatus() != Acad::eOk) return block.openStatus();
        if (const Acad::ErrorStatus es =
                GetSortentsTable(*block.object(), table, AcDb::kForWrite, true);
            es != Acad::eOk)
            return es;
    }
    const Acad::ErrorStatus es =
        cmd == AcGe::kDrawOrderTop ? table->moveToTop(ids) : table->moveToBottom(ids);
    // The table was opened through a raw pointer, so it is closed here whether or not the move
    // succeeded.
    table->close();
    return es;
}
