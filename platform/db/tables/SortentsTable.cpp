#include "platform/db/tables/SortentsTable.h"

#include <algorithm>
#include <unordered_map>

#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Open.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Dictionary.h"

ACDB_DEFINE_CLASS(AcDbSortentsTable, AcDbObject, L"SORTENTSTABLE")

namespace {

constexpr const ACHAR* kSortentsKey = L"ACAD_SORTENTS";

bool Standing(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }

}  // namespace

// The pair's sort handle, or the entity's own; the first pair of an entity holds.
Adesk::UInt64 AcDbSortentsTable::sortOf(const AcDbObjectId& id) const {
    // An entity newer than every paired one has no pair.
    if (Adesk::UInt64(id.handle()) > m_order.lastPaired) return Adesk::UInt64(id.handle());
    for (const auto& [entity, sort] : m_sorted)
        if (entity == id) return Adesk::UInt64(sort);
    return Adesk::UInt64(id.handle());
}

void AcDbSortentsTable::refreshOrder(const std::vector<AcDbObjectId>& entities) const {
    Order& o = m_order;
    const bool lost =
        entities.size() < o.seen || (o.seen > 0 && entities[o.seen - 1] != o.lastSeen);
    std::size_t from = o.byHandle.size();
    if (!o.current || lost) {
        o.byHandle.clear();
        o.lastPaired = 0;
        for (const auto& [entity, sort] : m_sorted)
            o.lastPaired = std::max(o.lastPaired, Adesk::UInt64(entity.handle()));
        // Once, not a walk of the pairs per entity.
        const std::unordered_map<AcDbObjectId, AcDbHandle> sorts(m_sorted.begin(), m_sorted.end());
        for (const AcDbObjectId& id : entities) {
            if (!id.isValid()) continue;
            const auto sort = sorts.find(id);
            o.byHandle.emplace_back(sort != sorts.end() ? sort->second : id.handle(), id);
        }
        std::sort(o.byHandle.begin(), o.byHandle.end());
        from = o.byHandle.size();
    } else {
        for (std::size_t i = o.seen; i < entities.size(); ++i)
            if (entities[i].isValid()) o.byHandle.emplace_back(sortOf(entities[i]), entities[i]);
    }
    // Entities appended since mostly come last already.
    const auto tail = o.byHandle.begin() + static_cast<std::ptrdiff_t>(from);
    if (!std::is_sorted(tail, o.byHandle.end())) std::sort(tail, o.byHandle.end());
    std::inplace_merge(o.byHandle.begin(), tail, o.byHandle.end());
    o.seen = entities.size();
    o.lastSeen = entities.empty() ? AcDbObjectId::kNull : entities.back();
    o.current = true;
}

Acad::ErrorStatus AcDbSortentsTable::currentOrder(AcDbObjectIdArray& standing,
                                                  std::vector<AcDbObjectId>* others) const {
    standing.removeAll();
    AcDbObjectPointer<AcDbBlockTableRecord> block(m_block, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return block.openStatus();
    refreshOrder(block->entityIds());
    for (const auto& [sort, id] : m_order.byHandle) {
        if (Standing(id))
            standing.append(id);
        else if (others != nullptr && id.isValid())
            others->push_back(id);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::getFullDrawOrder(AcDbObjectIdArray& ids) const {
    return currentOrder(ids, nullptr);
}

// The moved entities go to one end in their present order; then the block's own handles,
// in ascending order, are handed out along the new order, and the erased entities take their
// own again. Entities already there change nothing, not even the undo record: a drawing moves
// the same entity up at every redraw.
Acad::ErrorStatus AcDbSortentsTable::move(const AcDbObjectIdArray& ids, bool toTop) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    AcDbObjectIdArray order;
    std::vector<AcDbObjectId> erased;
    if (const Acad::ErrorStatus es = currentOrder(order, &erased); es != Acad::eOk) return es;
    std::vector<AcDbObjectId> moved, kept;
    for (const AcDbObjectId& id : ids)
        if (!order.contains(id)) return Acad::eInvalidInput;
    for (const AcDbObjectId& id : order) (ids.contains(id) ? moved : kept).push_back(id);
    std::vector<AcDbObjectId> now = toTop ? kept : moved;
    const std::vector<AcDbObjectId>& after = toTop ? moved : kept;
    now.insert(now.end(), after.begin(), after.end());
    if (std::equal(now.begin(), now.end(), order.begin(), order.end())) return Acad::eOk;
    assertWriteEnabled();
    std::vector<Adesk::UInt64> handles;
    for (const AcDbObjectId& id : now) handles.push_back(Adesk::UInt64(id.handle()));
    std::sort(handles.begin(), handles.end());
    m_sorted.clear();
    // The order is known: no need to sort the block again at the next move.
    Order& o = m_order;
    o.byHandle.clear();
    o.lastPaired = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        o.byHandle.emplace_back(handles[i], now[i]);
        if (Adesk::UInt64(now[i].handle()) == handles[i]) continue;
        m_sorted.emplace_back(now[i], AcDbHandle(handles[i]));
        o.lastPaired = std::max(o.lastPaired, Adesk::UInt64(now[i].handle()));
    }
    for (const AcDbObjectId& id : erased) o.byHandle.emplace_back(id.handle(), id);
    const auto restAt = o.byHandle.begin() + static_cast<std::ptrdiff_t>(now.size());
    std::sort(restAt, o.byHandle.end());
    std::inplace_merge(o.byHandle.begin(), restAt, o.byHandle.end());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::moveToTop(const AcDbObjectIdArray& ids) {
    return move(ids, true);
}

Acad::ErrorStatus AcDbSortentsTable::moveToBottom(const AcDbObjectIdArray& ids) {
    return move(ids, false);
}

Acad::ErrorStatus AcDbSortentsTable::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeSoftPointerId(m_block);
    filer->writeUInt32(static_cast<Adesk::UInt32>(m_sorted.size()));
    for (const auto& [entity, sort] : m_sorted) {
        filer->writeSoftPointerId(entity);
        filer->writeUInt64(Adesk::UInt64(sort));
    }
    platform::db::WritePairs(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSortentsTable::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    AcDbSoftPointerId block;
    filer->readSoftPointerId(&block);
    m_block = block;
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    m_sorted.clear();
    pairsChanged();
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId entity;
        Adesk::UInt64 sort = 0;
        filer->readSoftPointerId(&entity);
        filer->readUInt64(&sort);
        m_sorted.emplace_back(entity, AcDbHandle(sort));
    }
    platform::db::ReadPairs(filer, m_kept);
    return filer->filerStatus();
}

// An entity gone from the drawing is left out; a sort handle comes after its entity.
const platform::db::DxfObjectKind<AcDbSortentsTable>& AcDbSortentsTable::dxfKind() {
    using T = AcDbSortentsTable;
    using Custom = platform::db::DxfField<T>::Custom;
    static constexpr platform::db::DxfField<T> kFields[] = {
        {330, Custom{+[](AcDbDxfFiler* filer, const T& table, AcDb::DxfCode code) {
                         filer->writeObjectId(code, table.m_block);
                     },
                     +[](AcDbDxfFiler*, const resbuf& item, T& table) {
                         table.m_block = platform::db::NameToId(item.resval.rlname);
                         table.pairsChanged();
                     }}},
        {331, Custom{+[](AcDbDxfFiler* filer, const T& table, AcDb::DxfCode code) {
                         for (const auto& [entity, sort] : table.m_sorted) {
                             if (!Standing(entity)) continue;
                             filer->writeObjectId(code, entity);
                             ACHAR text[32];
                             sort.getIntoAsciiBuffer(text, 32);
                             filer->writeString(AcDb::kDxfHandle, text);
                         }
                     },
                     +[](AcDbDxfFiler*, const resbuf& item, T& table) {
                         table.m_sorted.emplace_back(platform::db::NameToId(item.resval.rlname),
                                                     AcDbHandle());
                         table.pairsChanged();
                     }}},
        {5, Custom{nullptr,
                   +[](AcDbDxfFiler*, const resbuf& item, T& table) {
                       if (!table.m_sorted.empty() && item.resval.rstring != nullptr)
                           table.m_sorted.back().second = AcDbHandle(item.resval.rstring);
                       table.pairsChanged();
                   }}},
    };
    static const platform::db::DxfObjectKind<T> kKind{L"AcDbSortentsTable", kFields, [](T& table) {
                                                          table.m_sorted.clear();
                                                          table.pairsChanged();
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
    AcDbObjectPointer<AcDbDictionary> dictionary(
        dictionaryId, createIfNecessary ? AcDb::kForWrite : AcDb::kForRead);
    if (dictionary.openStatus() != Acad::eOk) return dictionary.openStatus();
    AcDbObjectId tableId;
    if (dictionary->getAt(kSortentsKey, tableId) == Acad::eOk)
        return acdbOpenObject(table, tableId, mode);
    if (!createIfNecessary) return Acad::eKeyNotFound;
    auto* made = new AcDbSortentsTable;
    made->m_block = block.objectId();
    if (const Acad::ErrorStatus es = dictionary->setAt(kSortentsKey, made, tableId);
        es != Acad::eOk) {
        delete made;
        return es;
    }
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
    if (ids.isEmpty()) return Acad::eInvalidInput;
    AcDbObjectId owner;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) return entity.openStatus();
        if (!owner.isNull() && entity->ownerId() != owner) return Acad::eInvalidInput;
        owner = entity->ownerId();
    }
    AcDbSortentsTable* table = nullptr;
    {
        // Closed again before the move, which reads the block's entities.
        AcDbObjectPointer<AcDbBlockTableRecord> block(owner, AcDb::kForWrite);
        if (block.openStatus() != Acad::eOk) return block.openStatus();
        if (const Acad::ErrorStatus es =
                GetSortentsTable(*block.object(), table, AcDb::kForWrite, true);
            es != Acad::eOk)
            return es;
    }
    const Acad::ErrorStatus es =
        cmd == AcGe::kDrawOrderTop ? table->moveToTop(ids) : table->moveToBottom(ids);
    table->close();
    return es;
}
