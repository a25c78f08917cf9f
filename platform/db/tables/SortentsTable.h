#pragma once
// The draw order of a block's entities: the sort-entities table kept in the block's extension
// dictionary under "ACAD_SORTENTS". An entity is drawn in the order of its sort handle, its
// own handle while the table gives it none; a move hands the block's handles round again, so
// the sort handles stay those of its entities. The table goes to files as the other program
// writes it: pairs of an entity (331) and its sort handle (5).

#include <utility>
#include <vector>

#include "platform/db/ids/Handle.h"
#include "platform/db/tables/imp/ObjectFields.h"

class AcDbBlockTableRecord;

class AcDbSortentsTable : public platform::db::FieldedObject<AcDbSortentsTable> {
    ACRX_DECLARE_MEMBERS(AcDbSortentsTable);

public:
    AcDbSortentsTable() = default;

    // The block whose entities the table orders.
    AcDbObjectId blockId() const { return m_block; }
    // The block's entities that are not erased, the first drawn first.
    Acad::ErrorStatus getFullDrawOrder(AcDbObjectIdArray& ids) const;
    // The entities drawn after all others, or before, keeping their own order. eInvalidInput
    // for an entity of another block.
    Acad::ErrorStatus moveToTop(const AcDbObjectIdArray& ids);
    Acad::ErrorStatus moveToBottom(const AcDbObjectIdArray& ids);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    static const platform::db::DxfObjectKind<AcDbSortentsTable>& dxfKind();

private:
    friend Acad::ErrorStatus GetSortentsTable(AcDbBlockTableRecord& block,
                                              AcDbSortentsTable*& table, AcDb::OpenMode mode,
                                              bool createIfNecessary);

    Acad::ErrorStatus move(const AcDbObjectIdArray& ids, bool toTop);
    // The standing entities in draw order; `others` takes the erased ones the order holds.
    Acad::ErrorStatus currentOrder(AcDbObjectIdArray& standing,
                                   std::vector<AcDbObjectId>* others) const;
    // The order brought up to the block's entities; made again when the pairs changed or the
    // block lost entities, else only the entities appended since are filed in.
    void refreshOrder(const std::vector<AcDbObjectId>& entities) const;
    Adesk::UInt64 sortOf(const AcDbObjectId& id) const;
    void pairsChanged() { m_order.current = false; }

    // Every entity the block held when last seen, erased ones too, by sort handle; the highest
    // handle of a paired entity.
    struct Order {
        std::vector<std::pair<Adesk::UInt64, AcDbObjectId>> byHandle;
        Adesk::UInt64 lastPaired = 0;
        std::size_t seen = 0;
        AcDbObjectId lastSeen;
        bool current = false;
    };

    AcDbObjectId m_block;
    std::vector<std::pair<AcDbObjectId, AcDbHandle>> m_sorted;
    // A block of many entities is moved one entity at a time, each move asking the order.
    mutable Order m_order;
};

// The block's table, opened in the mode; made when asked for and missing (the block must be
// open for write then). eKeyNotFound when there is none and none is to be made.
Acad::ErrorStatus GetSortentsTable(AcDbBlockTableRecord& block, AcDbSortentsTable*& table,
                                   AcDb::OpenMode mode, bool createIfNecessary);

namespace AcGe {
// How entities are moved in the draw order, relative to a parent or the whole block.
enum DrawOrderCmd { kDrawOrderNone = 0, kDrawOrderBottom = 1, kDrawOrderTop = 2 };
}  // namespace AcGe

// Moves the entities to the top or the bottom of the draw order of the block that owns them.
// Only the whole block is known, not a parent's place: a parent other than null gives
// eNotImplementedYet, so does another command. eInvalidInput for no entities or entities of
// several blocks.
Acad::ErrorStatus acedDrawOrderInherit(AcDbObjectId parent, const AcDbObjectIdArray& ids,
                                       AcGe::DrawOrderCmd cmd);
