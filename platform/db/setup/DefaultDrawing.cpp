/*
 * Completes a database to the least a drawing must have, keeping what is there and adding what is
 * lacking: the named objects dictionary, the symbol tables, the default records, the two spaces
 * with their layouts, the materials and the header's current settings. BuildDefaultDrawing runs
 * the helpers in order of need, since records need their table, layouts their block and the header
 * the ids of the records. It also mends links between blocks and layouts that came from a file.
 * EnsureBlock and AddBlockAsRead do not depend on it, as each makes the block table first when
 * there is none.
 */
#include "platform/db/setup/DefaultDrawing.h"

#include <span>

#include "platform/db/database/Database.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/ObjectAccess.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/Layout.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/Material.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/db/tables/imp/ContainerAccess.h"

namespace platform::db {

namespace {

// The caller must pair Table with its own kind. Once setTable has noted the id, a second call for
// that kind returns at the first line.
template <class Table>
void EnsureTable(AcDbDatabase& database, TableKind kind) {
    if (database.tableId(kind).isValid()) return;
    auto* table = new Table;
    AcDbObjectId id;
    database.addAcDbObject(id, table);
    table->close();
    DatabaseAccess::setTable(database, kind, id);
}

// The record of that name, made by `make` when the table lacks it.
template <class Record, class Make>
AcDbObjectId EnsureRecord(AcDbDatabase& database, TableKind kind, const ACHAR* name, Make make) {
    AcDbObjectId id = FindRecord(&database, kind, name);
    // An existing record is returned as it is, without `make`: a Continuous linetype read from a
    // file keeps its own comments.
    if (!id.isNull()) return id;
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, database.tableId(kind), AcDb::kForWrite) != Acad::eOk) return id;
    auto* record = new Record;
    // Named and filled before it is added, so the table receives a finished record.
    record->setName(name);
    make(*record);
    if (table->add(id, record) == Acad::eOk)
        record->close();
    else
        delete record;
    table->close();
    return id;
}

// The id of the entry under the key. `make` is called just when the key is absent and returns a
// new object, which the dictionary takes; an entry found is kept whatever its class. The id is
// null when the dictionary cannot be opened.
template <class Make>
AcDbObjectId EnsureEntry(const AcDbObjectId& dictionaryId, const ACHAR* key, Make make) {
    AcDbDictionary* dictionary = nullptr;
    if (acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite) != Acad::eOk) return {};
    AcDbObjectId id;
    if (dictionary->getAt(key, id) != Acad::eOk) {
        AcDbObject* entry = make();
        if (dictionary->setAt(key, entry, id) == Acad::eOk)
            entry->close();
        else
            delete entry;
    }
    dictionary->close();
    return id;
}

AcDbObject* NewDictionary() { return new AcDbDictionary; }

// The materials every drawing has.
void EnsureMaterials(const AcDbObjectId& named) {
    const AcDbObjectId materials = EnsureEntry(named, kMaterialDictionary, &NewDictionary);
    for (const ACHAR* name : {L"ByLayer", L"ByBlock", L"Global"}) {
        EnsureEntry(materials, name, [name] {
            auto* material = new AcDbMaterial;
            material->setName(name);
            return material;
        });
    }
}

// Whether the id names a layout, which the save writes; another object under its handle
// (one read outside its section) would leave the record naming nothing in the saved file.
bool IsLayout(const AcDbObjectId& id) {
    // The tests stand in this order so that the stub is followed only for an id that is valid and
    // not erased.
    return id.isValid() && !id.isErased() && AcDbLayout::cast(id.stub()->object()) != nullptr;
}

// Ties a layout and a space to each other, as the link is kept on both sides. A block that already
// names a layout is left alone: a drawing whose paper space has a layout called Plan gets no
// Layout1 from here.
void EnsureLayout(const AcDbObjectId& layouts, const ACHAR* name, int tabOrder,
                  const AcDbObjectId& blockId) {
    auto* block = AcDbBlockTableRecord::cast(blockId.stub()->object());
    if (block == nullptr || IsLayout(block->getLayoutId())) return;
    AcDbDictionary* dictionary = nullptr;
    if (acdbOpenObject(dictionary, layouts, AcDb::kForWrite) != Acad::eOk) return;
    AcDbObjectId layoutId;
    if (dictionary->getAt(name, layoutId) != Acad::eOk) {
        auto* layout = new AcDbLayout;
        layout->setLayoutName(name);
        layout->setTabOrder(tabOrder);
        layout->setBlockTableRecordId(blockId);
        if (dictionary->setAt(name, layout, layoutId) == Acad::eOk)
            layout->close();
        else
            delete layout;
    } else {
        // A layout read from a file whose block record was not, or stood outside the block
        // table, which alone the save writes: the record made afresh is its.
        const AcDbObjectId tableId = blockId.database()->blockTableId();
        const auto* table = AcDbSymbolTable::cast(tableId.stub()->object());
        AcDbLayout* layout = nullptr;
        if (acdbOpenObject(layout, layoutId, AcDb::kForWrite) == Acad::eOk) {
            // A layout naming some block of the table keeps it, even if that is not blockId; one
            // naming a record outside the table is pointed at blockId.
            if (table == nullptr || !table->has(layout->getBlockTableRecordId()))
                layout->setBlockTableRecordId(blockId);
            layout->close();
        }
    }
    dictionary->close();
    // The block's side of the link. Up to here the block was only read through its stub, so it is
    // opened for write now.
    AcDbBlockTableRecord* opened = nullptr;
    if (acdbOpenObject(opened, blockId, AcDb::kForWrite) == Acad::eOk) {
        opened->setLayoutId(layoutId);
        opened->close();
    }
}

// Every block record read without the handles of its frame gets them; one naming as its
// layout what is no layout names none, for the save would write a handle the next read finds
// nothing under.
void MendBlockRecords(AcDbDatabase& database) {
    const AcDbObjectId tableId = database.blockTableId();
    // The block table must exist by the time this runs.
    const auto* table = AcDbSymbolTable::cast(tableId.stub()->object());
    for (const AcDbObjectId& id : table->recordIds()) {
        auto* block = id.isValid() ? AcDbBlockTableRecord::cast(id.stub()->object()) : nullptr;
        if (block == nullptr) continue;
        // The begin handle alone decides, and both are then given anew, so a frame does not mix an
        // old handle with a new one.
        if (block->beginHandle().isNull()) {
            const AcDbHandle begin = DatabaseAccess::newHandle(database);
            const AcDbHandle end = DatabaseAccess::newHandle(database);
            block->setFrameHandles(begin, end);
        }
        AcDbBlockTableRecord* opened = nullptr;
        // Opening comes last in the condition, so a block that names no layout, or a real one, is
        // not opened at all.
        if (!block->getLayoutId().isNull() && !IsLayout(block->getLayoutId()) &&
            acdbOpenObject(opened, id, AcDb::kForWrite) == Acad::eOk) {
            opened->setLayoutId(AcDbObjectId::kNull);
            opened->close();
        }
    }
}

// A layout naming as its block a record outside the block table, which the save does not
// write, names none, as the next read would find it. The layouts the defaults add name blocks of
// the table; the others are listed.
void ForgetBlocksOutsideTheTable(AcDbDatabase& database, std::span<const AcDbObjectId> layouts) {
    const AcDbObjectId tableId = database.blockTableId();
    const auto* table = AcDbSymbolTable::cast(tableId.stub()->object());
    for (const AcDbObjectId& id : layouts) {
        // A listed id may have no stub, or a stub without an object; both are passed over, like an
        // object that is no layout.
        const AcDbStub* stub = id.stub();
        const auto* layout =
            stub != nullptr && stub->hasObject() ? AcDbLayout::cast(stub->object()) : nullptr;
        if (layout == nullptr || layout->getBlockTableRecordId().isNull() ||
            table->has(layout->getBlockTableRecordId()))
            continue;
        AcDbLayout* opened = nullptr;
        if (acdbOpenObject(opened, layout->objectId(), AcDb::kForWrite) == Acad::eOk) {
            opened->setBlockTableRecordId(AcDbObjectId::kNull);
            opened->close();
        }
    }
}

}  // namespace

AcDbObjectId EnsureBlock(AcDbDatabase& database, const ACHAR* name) {
    EnsureTable<AcDbBlockTable>(database, TableKind::kBlock);
    return EnsureRecord<AcDbBlockTableRecord>(database, TableKind::kBlock, name, [](auto&) {});
}

// Unlike EnsureBlock, this looks for no block of the same name: each call that succeeds makes a
// new record. Name, owner and table entry are set one by one through the access classes, where
// EnsureRecord leaves them to setName and add.
AcDbObjectId AddBlockAsRead(AcDbDatabase& database, const std::wstring& name) {
    EnsureTable<AcDbBlockTable>(database, TableKind::kBlock);
    AcDbObjectId id;
    auto* block = new AcDbBlockTableRecord;
    ContainerAccess::nameAsRead(*block, name);
    if (database.addAcDbObject(id, block) != Acad::eOk) {
        delete block;
        return id;
    }
    ObjectAccess::setOwner(*block, database.blockTableId());
    block->close();
    ContainerAccess::addRecord(*AcDbSymbolTable::cast(database.blockTableId().stub()->object()),
                               id);
    return id;
}

void BuildDefaultDrawing(AcDbDatabase& database, std::span<const AcDbObjectId> layoutsRead) {
    if (!database.namedObjectsDictionaryId().isValid()) {
        auto* dictionary = new AcDbDictionary;
        AcDbObjectId id;
        database.addAcDbObject(id, dictionary);
        dictionary->close();
        DatabaseAccess::setNamedObjects(database, id);
    }
    EnsureTable<AcDbBlockTable>(database, TableKind::kBlock);
    EnsureTable<AcDbLayerTable>(database, TableKind::kLayer);
    EnsureTable<AcDbLinetypeTable>(database, TableKind::kLinetype);
    EnsureTable<AcDbTextStyleTable>(database, TableKind::kTextStyle);
    EnsureTable<AcDbViewTable>(database, TableKind::kView);
    EnsureTable<AcDbUCSTable>(database, TableKind::kUcs);
    EnsureTable<AcDbRegAppTable>(database, TableKind::kRegApp);
    EnsureTable<AcDbDimStyleTable>(database, TableKind::kDimStyle);
    EnsureTable<AcDbViewportTable>(database, TableKind::kViewport);

    EnsureRecord<AcDbLinetypeTableRecord>(database, TableKind::kLinetype, L"ByBlock", [](auto&) {});
    const AcDbObjectId byLayer = EnsureRecord<AcDbLinetypeTableRecord>(
        database, TableKind::kLinetype, L"ByLayer", [](auto&) {});
    // Made before layer 0, which takes it as its linetype. A layer 0 that is already there keeps
    // the linetype it has.
    const AcDbObjectId continuous = EnsureRecord<AcDbLinetypeTableRecord>(
        database, TableKind::kLinetype, L"Continuous",
        [](AcDbLinetypeTableRecord& record) { record.setComments(L"Solid line"); });
    const AcDbObjectId layer0 = EnsureRecord<AcDbLayerTableRecord>(
        database, TableKind::kLayer, L"0",
        [&](AcDbLayerTableRecord& record) { record.setLinetypeObjectId(continuous); });
    const AcDbObjectId standard = EnsureRecord<AcDbTextStyleTableRecord>(
        database, TableKind::kTextStyle, L"Standard", [](auto&) {});
    EnsureRecord<AcDbRegAppTableRecord>(database, TableKind::kRegApp, L"ACAD", [](auto&) {});
    const AcDbObjectId dimStandard = EnsureRecord<AcDbDimStyleTableRecord>(
        database, TableKind::kDimStyle, L"Standard", [](auto&) {});
    EnsureRecord<AcDbViewportTableRecord>(database, TableKind::kViewport, L"*Active", [](auto&) {});
    const AcDbObjectId model = EnsureBlock(database, ACDB_MODEL_SPACE);
    const AcDbObjectId paper = EnsureBlock(database, ACDB_PAPER_SPACE);
    // Runs once the two spaces exist, so that they are covered too, and before the layouts, so
    // that EnsureLayout meets block records whose false layout ids are already cleared.
    MendBlockRecords(database);

    const AcDbObjectId named = database.namedObjectsDictionaryId();
    EnsureEntry(named, L"ACAD_GROUP", &NewDictionary);
    const AcDbObjectId layouts = EnsureEntry(named, L"ACAD_LAYOUT", &NewDictionary);
    EnsureLayout(layouts, L"Model", 0, model);
    EnsureLayout(layouts, L"Layout1", 1, paper);
    // Comes after EnsureLayout, which may have given a Model or Layout1 read from the file its
    // proper block; such a layout now names a block of the table and is left alone.
    ForgetBlocksOutsideTheTable(database, layoutsRead);
    EnsureMaterials(named);

    DatabaseHeader& header = DatabaseAccess::header(database);
    // A setting that names something valid stays: a drawing whose current layer resolves keeps it,
    // and one whose layer does not falls back to layer 0.
    if (!header.clayer.isValid()) header.clayer = layer0;
    if (!header.celtype.isValid()) header.celtype = byLayer;
    if (!header.textstyle.isValid()) header.textstyle = standard;
    if (!header.dimstyle.isValid()) header.dimstyle = dimStandard;
}

}  // namespace platform::db
