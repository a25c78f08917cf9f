/*
 * Turns an arrow block known only by the name in a style's kept groups into a block record the
 * style points at. A style is opened for write only once a block has been found or made for it, so
 * the other styles stay unchanged.
 */
#include "platform/db/dxf/imp/NamedArrowBlocks.h"

#include <algorithm>
#include <memory>

#include "platform/db/filing/DxfPair.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

namespace platform::db {

std::wstring ArrowBlockNamed(const AcDbDimStyleTableRecord& style) {
    const DxfPairs& kept = style.keptGroups();
    const auto named =
        std::find_if(kept.begin(), kept.end(), [](const DxfPair& pair) { return pair.code == 5; });
    return named == kept.end() ? std::wstring() : DecodeDxfText(named->text);
}

namespace {

// Styles that name the same block share one record: the first call makes it and the next finds it.
// The result is null when the table cannot be opened or refuses the block, and the caller then
// passes over the style.
AcDbObjectId BlockOfName(AcDbDatabase& database, const std::wstring& name) {
    const AcDbObjectId found = FindRecord(&database, TableKind::kBlock, name);
    if (!found.isNull()) return found;
    AcDbObjectPointer<AcDbBlockTable> table(database.blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return {};
    auto block = std::make_unique<AcDbBlockTableRecord>();
    block->setName(name.c_str());
    AcDbObjectId made;
    if (table->add(made, block.get()) != Acad::eOk) return {};
    // Once added, the record belongs to the table, so it is released and closed here; until then
    // the unique pointer deletes it on failure.
    block.release()->close();
    return made;
}

}  // namespace

void MakeNamedArrowBlocks(AcDbDatabase& database) {
    AcDbObjectPointer<AcDbDimStyleTable> styles(database.dimStyleTableId(), AcDb::kForRead);
    if (styles.openStatus() != Acad::eOk) return;
    for (const AcDbObjectId& id : styles->recordIds()) {
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(id, AcDb::kForRead);
        if (style.openStatus() != Acad::eOk || !style->dimblk().isNull()) continue;
        const std::wstring name = ArrowBlockNamed(*style);
        if (name.empty()) continue;
        const AcDbObjectId block = BlockOfName(database, name);
        if (block.isNull() || style->upgradeOpen() != Acad::eOk) continue;
        style->setDimblk(block);
    }
}

}  // namespace platform::db
