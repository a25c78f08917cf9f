// The table's picture: the grid lines and one multiline text per filled cell, in a block
// whose origin is the table's top-left corner, rows going down.

#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/table/Table.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

namespace {

// A picture block of the table's own: an anonymous "*T" block that no other reference
// shows, as after a copy of the table.
bool IsOwnTableBlock(const AcDbObjectId& id, const AcDbObjectId& table) {
    AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForRead);
    // A block that cannot be opened counts as not the table's own, which makes the caller build a
    // new one instead of failing.
    if (block.openStatus() != Acad::eOk || !block->isAnonymous()) return false;
    AcString name;
    block->getName(name);
    AcDbObjectIdArray references;
    block->getBlockReferenceIds(references);
    // One reference from elsewhere is enough to refuse the block, since redrawing it would change
    // that other picture too. A block with no references passes.
    for (const AcDbObjectId& reference : references)
        if (reference != table) return false;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix:
    // "*T12" passes and "*D3" does not.
    return name.str().rfind(L"*T", 0) == 0;
}

Acad::ErrorStatus MakeTableBlock(AcDbDatabase& db, AcDbObjectId& made) {
    AcDbObjectPointer<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    // The pointer owns the record until the block table has taken it, so a failed add deletes it.
    // After that the database owns it, and it is released and closed, not deleted.
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(L"*T");
    if (const Acad::ErrorStatus es = table->add(made, record.get()); es != Acad::eOk) return es;
    record.release()->close();
    return Acad::eOk;
}

// Stops at the first entity that cannot be opened or erased; those before it stay erased.
Acad::ErrorStatus EraseContents(AcDbBlockTableRecord& block) {
    for (const AcDbObjectId& id : block.entityIds()) {
        if (id.isErased()) continue;
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        if (entity.openStatus() != Acad::eOk) return entity.openStatus();
        if (const Acad::ErrorStatus es = entity->erase(); es != Acad::eOk) return es;
    }
    return Acad::eOk;
}

// Takes ownership of the entity. If the block refuses it, the entity is deleted and the picture
// goes on without it, with no error to the caller.
void Append(AcDbBlockTableRecord& block, AcDbEntity* made) {
    std::unique_ptr<AcDbEntity> entity(made);
    if (block.appendAcDbEntity(entity.get()) == Acad::eOk) entity.release()->close();
}

// The text's anchor in the cell, by the column (0 left, 1 centre, 2 right) and the row
// (0 top, 1 middle, 2 bottom) of its alignment.
AcGePoint3d Anchor(AcDb::CellAlignment alignment, double left, double top, double width,
                   double height, double horzMargin, double vertMargin) {
    // Alignments count from 1, row by row: 6 gives 5 % 3 = 2 across and 5 / 3 = 1 down, the middle
    // right.
    const int across = (alignment - 1) % 3;
    const int down = (alignment - 1) / 3;
    // Margins shift only the outer anchors. With left 10, width 40 and margin 1.5, x is 11.5, 30
    // or 48.5.
    const double x = across == 0   ? left + horzMargin
                     : across == 1 ? left + width / 2
                                   : left + width - horzMargin;
    // Rows go down, so y falls: with top -5, height 10 and margin 1, it is -6, -10 or -14.
    const double y = down == 0   ? top - vertMargin
                     : down == 1 ? top - height / 2
                                 : top - height + vertMargin;
    return {x, y, 0.0};
}

}  // namespace

// Redraws the whole picture from the cells, in the table's own block where it has one and
// otherwise in a new one that the reference is pointed at last.
Acad::ErrorStatus AcDbTable::recomputeTableBlock(bool) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eNoDatabase;
    AcDbObjectId blockId = blockTableRecord();
    if (!IsOwnTableBlock(blockId, objectId())) {
        if (const Acad::ErrorStatus es = MakeTableBlock(*db, blockId); es != Acad::eOk) return es;
    }
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    if (block.openStatus() != Acad::eOk) return block.openStatus();
    // The old picture goes first, or each call would add another set of lines and texts on top of
    // it.
    if (const Acad::ErrorStatus es = EraseContents(*block); es != Acad::eOk) return es;
    const double tableWidth = width();
    const double tableHeight = height();
    double top = 0.0;
    // One line more than there are rows: 3 rows take 4 lines. The check before the height is read
    // keeps the last pass inside the list.
    for (int row = 0; row <= numRows(); ++row) {
        Append(*block, new AcDbLine(AcGePoint3d(0, top, 0), AcGePoint3d(tableWidth, top, 0)));
        if (row < numRows()) top -= m_rowHeights[row];
    }
    double left = 0.0;
    for (int column = 0; column <= numColumns(); ++column) {
        Append(*block, new AcDbLine(AcGePoint3d(left, 0, 0), AcGePoint3d(left, -tableHeight, 0)));
        if (column < numColumns()) left += m_columnWidths[column];
    }
    top = 0.0;
    for (int row = 0; row < numRows(); ++row) {
        left = 0.0;
        for (int column = 0; column < numColumns(); ++column) {
            const Cell& cell = *cellAt(row, column);
            // An empty cell gets no text, but the left edge below still moves on past it.
            if (!cell.text.empty()) {
                auto* text = new AcDbMText;
                text->setContents(cell.text.c_str());
                text->setTextHeight(cell.textHeight);
                // The cast relies on both enums numbering the nine positions alike, so that the
                // attachment fits the point that Anchor gives.
                text->setAttachment(static_cast<AcDbMText::AttachmentPoint>(cell.alignment));
                text->setLocation(Anchor(cell.alignment, left, top, m_columnWidths[column],
                                         m_rowHeights[row], m_horzMargin, m_vertMargin));
                // The wrapping width is set only where the margins leave room: a column 20 wide
                // with margins of 1.5 gives 17, and one 3 wide sets none.
                if (m_columnWidths[column] > 2 * m_horzMargin)
                    text->setWidth(m_columnWidths[column] - 2 * m_horzMargin);
                if (!cell.textStyle.isNull()) text->setTextStyle(cell.textStyle);
                Append(*block, text);
            }
            left += m_columnWidths[column];
        }
        top -= m_rowHeights[row];
    }
    // Closed by hand so that the block is no longer open for write when setBlockTableRecord runs.
    block.close();
    // A new block is attached only once it is drawn, so an earlier failure leaves the reference on
    // its former block.
    return blockId == blockTableRecord() ? Acad::eOk : setBlockTableRecord(blockId);
}
