/*
 * Builds a small drawing for tests and returns the ids of what it made. Small helpers add records
 * to tables and entities to blocks, closing each object once it is added. The builder calls them
 * in order of dependency: layer, line type and style first, then the nested block, the block that
 * uses them all, and last the references in model space. Failed additions are reported through
 * EXPECT_EQ, which lets the building go on.
 */
#pragma once
// A drawing with blocks: a well block based at (1, 2) with a circle on its own layer, a
// line of its own line type, a nested block and two attribute definitions of its own text
// style; a reference of it in model space with its attributes; an anonymous block.

#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/testing/DbTestSupport.h"

namespace dbtest {

// Holds ids and not pointers, since the objects are closed by the time the builder returns; a test
// opens what it needs.
struct BlockDrawing {
    AcDbObjectId well;
    AcDbObjectId inner;
    AcDbObjectId anonymous;
    AcDbObjectId reference;
    AcDbObjectId layer;
    AcDbObjectId linetype;
    AcDbObjectId style;
};

// Takes a new record that is not in a table yet. The table stays open for write until the return,
// and the record is closed here, so callers must set it up beforehand and not use the pointer
// afterwards.
template <class Record, class Table>
AcDbObjectId AddRecord(AcDbObjectId tableId, Record* record) {
    AcDbObjectPointer<Table> table(tableId, AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    return id;
}

inline AcDbObjectId AddBlock(AcDbDatabase& db, const ACHAR* name, AcGePoint3d origin) {
    auto* block = new AcDbBlockTableRecord;
    block->setName(name);
    block->setOrigin(origin);
    return AddRecord<AcDbBlockTableRecord, AcDbBlockTable>(db.blockTableId(), block);
}

// The block must not be open elsewhere when this is called, as it is opened for write. The entity
// pointer is not to be used after the call.
inline AcDbObjectId AddEntity(AcDbObjectId blockId, AcDbEntity* entity) {
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    return id;
}

// The definition belongs to no block yet: the caller has to append it, which AddEntity does.
inline AcDbAttributeDefinition* NewDefinition(const ACHAR* tag, const ACHAR* text,
                                              AcGePoint3d position, AcDbObjectId style) {
    auto* definition = new AcDbAttributeDefinition(position, text, tag, L"Введите", style);
    definition->setHeight(2.5);
    return definition;
}

// Gives the open reference one attribute per definition of its block.
inline void AddAttributes(AcDbBlockReference& reference) {
    AcDbObjectPointer<AcDbBlockTableRecord> block(reference.blockTableRecord(), AcDb::kForRead);
    for (const AcDbObjectId& id : block->entityIds()) {
        // Opening as a definition doubles as the type test: lines, circles and nested references
        // fail to open and are passed over.
        AcDbObjectPointer<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
        if (definition.openStatus() != Acad::eOk) continue;
        auto* attribute = new AcDbAttribute;
        EXPECT_EQ(attribute->setAttributeFromBlock(definition, reference.blockTransform()),
                  Acad::eOk);
        EXPECT_EQ(reference.appendAttribute(attribute), Acad::eOk);
        attribute->close();
    }
}

inline BlockDrawing BuildBlockDrawing(AcDbDatabase& db) {
    BlockDrawing d;
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(L"Колодцы");
    layer->setLinetypeObjectId(db.celtype());
    d.layer = AddRecord<AcDbLayerTableRecord, AcDbLayerTable>(db.layerTableId(), layer);
    auto* linetype = new AcDbLinetypeTableRecord;
    linetype->setName(L"ШТРИХ");
    linetype->setComments(L"Штрих __ __");
    // The length of one repeat: a dash of 0.5 and a gap of 0.25, the gap being given as a negative
    // length.
    linetype->setPatternLength(0.75);
    linetype->setNumDashes(2);
    linetype->setDashLengthAt(0, 0.5);
    linetype->setDashLengthAt(1, -0.25);
    d.linetype =
        AddRecord<AcDbLinetypeTableRecord, AcDbLinetypeTable>(db.linetypeTableId(), linetype);
    auto* style = new AcDbTextStyleTableRecord;
    style->setName(L"Подписи");
    style->setFileName(L"txt.shx");
    style->setXScale(0.8);
    d.style = AddRecord<AcDbTextStyleTableRecord, AcDbTextStyleTable>(db.textStyleTableId(), style);

    // Made before the well block, whose nested reference needs this id.
    d.inner = AddBlock(db, L"INNER", AcGePoint3d::kOrigin);
    AddEntity(d.inner, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));

    d.well = AddBlock(db, L"KW", AcGePoint3d(1, 2, 0));
    // Centred on the block's base point, so it falls on the insertion point of a reference; at
    // scale 2 its radius of 1.5 becomes 3.
    auto* circle = new AcDbCircle(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, 1.5);
    circle->setLayer(d.layer);
    AddEntity(d.well, circle);
    auto* line = new AcDbLine(AcGePoint3d(0, 2, 0), AcGePoint3d(2, 2, 0));
    line->setLinetype(d.linetype);
    AddEntity(d.well, line);
    AddEntity(d.well, new AcDbBlockReference(AcGePoint3d(1, 3, 0), d.inner));
    AddEntity(d.well, NewDefinition(L"НОМЕР", L"1", AcGePoint3d(3, 2, 0), d.style));
    // Invisible, yet it gets an attribute like the other one, since AddAttributes does not look at
    // visibility.
    auto* hidden = NewDefinition(L"ТИП", L"КТ", AcGePoint3d(3, 0, 0), d.style);
    hidden->setInvisible(true);
    AddEntity(d.well, hidden);

    auto* anonymous = new AcDbBlockTableRecord;
    // The table completes this to a numbered name when the record is added, so find the block by
    // its id.
    anonymous->setName(L"*U");
    d.anonymous = AddRecord<AcDbBlockTableRecord, AcDbBlockTable>(db.blockTableId(), anonymous);
    AddEntity(d.anonymous, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 0.5));

    auto* reference = new AcDbBlockReference(AcGePoint3d(100, 50, 0), d.well);
    reference->setRotation(0.5);
    reference->setScaleFactors(AcGeScale3d(2.0));
    {
        // The scope closes model space before AddEntity opens it for write again below.
        AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
        EXPECT_EQ(space->appendAcDbEntity(d.reference, reference), Acad::eOk);
    }
    // Needs the reference still open and both definitions already in the block; one added later
    // would get no attribute.
    AddAttributes(*reference);
    reference->close();
    AddEntity(db.modelSpaceId(), new AcDbBlockReference(AcGePoint3d(0, 0, 0), d.anonymous));
    return d;
}

}  // namespace dbtest
