#pragma once
// The draw order of a block's entities: the sort-entities table kept in the block's extension
// dictionary under "ACAD_SORTENTS". An entity is drawn in the order of its sort handle, its
// own handle while the table gives it none; a move hands the block's handles round again, so
// the sort handles stay those of its entities. The table goes to files as the other program
// writes it: pairs of an entity (331) and its sort handle (5). Between files the order is kept
// as ranks (DrawRanks), and a move notes for undo only what it changed.

#include <memory>
#include <utility>
#include <vector>

#include "platform/db/ids/Handle.h"
#include "platform/db/tables/imp/ObjectFields.h"

namespace platform::db {
class DrawRanks;
}  // namespace platform::db

class AcDbBlockTableRecord;

class AcDbSortentsTable : public platform::db::FieldedObject<AcDbSortentsTable> {
    ACRX_DECLARE_MEMBERS(AcDbSortentsTable);

public:
    AcDbSortentsTable();
    ~AcDbSortentsTable() override;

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
    Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj) override;

    static const platform::db::DxfObjectKind<AcDbSortentsTable>& dxfKind();

private:
    friend Acad::ErrorStatus GetSortentsTable(AcDbBlockTableRecord& block,
                                              AcDbSortentsTable*& table, AcDb::OpenMode mode,
                                              bool createIfNecessary);

    using Pairs = std::vector<std::pair<AcDbObjectId, AcDbHandle>>;

    Acad::ErrorStatus move(const AcDbObjectIdArray& ids, bool toTop);
    // The ranks brought up to the block's entities; none while the pairs a file gave hold.
    platform::db::DrawRanks* ranks(const AcDbBlockTableRecord& block) const;
    // The standing entities in the order the pairs give.
    std::vector<AcDbObjectId> filedOrder(const std::vector<AcDbObjectId>& entities) const;
    Pairs pairs() const;
    // A file or a restore is about to set the pairs: the ranks give way to them.
    void toFiledPairs();

    AcDbObjectId m_block;
    // As the file gave them, until the first move.
    Pairs m_filed;
    mutable std::unique_ptr<platform::db::DrawRanks> m_ranks;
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
