/*
 * Copies blocks, whole drawings and chosen objects between drawings held in memory, and checks
 * that the copies refer to things in the drawing they landed in. The first fixture fills the
 * working drawing `db` with a sample block drawing and keeps `other` as a second, default one;
 * tests that run several cases make a fresh target for each. A block goes out through wblock as a
 * drawing of its own, insert brings a drawing in as a block, and wblockCloneObjects copies listed
 * objects under a rule for names already taken. The last test starts from a DXF file made by a
 * script and has another script read the result.
 */
#include <memory>

#include "platform/db/ids/Handle.h"
#include "platform/db/objects/IdMapping.h"
#include "platform/db/testing/BlockDrawing.h"
#include "platform/db/testing/DrawingContent.h"
#include "platform/testing/TableRow.h"

namespace {

using platform::db::FindRecord;
using platform::db::TableKind;

// A second default drawing beside the working one.
class DatabaseCopies : public dbtest::DrawingTest {
protected:
    // `drawing` is built inside the base fixture's `db`, which exists before these members do. It
    // holds the ids that the tests start from.
    DatabaseCopies()
        : drawing(dbtest::BuildBlockDrawing(*db)), other(std::make_unique<AcDbDatabase>()) {}

    // Returns the ids by value, so the list stays usable after the block is closed on return.
    // Erased entities are not filtered out here; a caller that counts living ones does that
    // itself.
    static std::vector<AcDbObjectId> EntitiesOf(const AcDbObjectId& blockId) {
        AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
        return block->entityIds();
    }
    // Every reference an entity keeps lies in its own database.
    static void ExpectAtHome(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        // A failed ASSERT leaves only this helper, not the test that called it, so a loop over ids
        // goes on to the next entity.
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        EXPECT_EQ(entity->layerId().database(), id.database());
        EXPECT_EQ(entity->linetypeId().database(), id.database());
        EXPECT_EQ(entity->ownerId().database(), id.database());
        // The cast gives null for other classes, so this check runs for block references only.
        if (const auto* reference = AcDbBlockReference::cast(entity.object())) {
            EXPECT_EQ(reference->blockTableRecord().database(), id.database());
        }
        // Attributes and attribute definitions derive from AcDbText, so their text styles are
        // checked here too.
        if (const auto* text = AcDbText::cast(entity.object())) {
            EXPECT_EQ(text->textStyle().database(), id.database());
        }
    }

    dbtest::BlockDrawing drawing;
    std::unique_ptr<AcDbDatabase> other;
};

TEST_F(DatabaseCopies, AWrittenOutBlockIsModelSpaceOfANewDrawingWithWhatItUses) {
    AcDbDatabase* raw = nullptr;
    ASSERT_EQ(db->wblock(raw, drawing.well), Acad::eOk);
    // wblock hands a new drawing to its caller, which has to delete it. The unique_ptr takes it
    // over right after the status check, so a later failed ASSERT does not leak it.
    const std::unique_ptr<AcDbDatabase> out(raw);
    // The block's base point becomes the insertion base of the new drawing, while its entities
    // move to model space with their coordinates as they were.
    EXPECT_TRUE(out->insbase().isEqualTo(AcGePoint3d(1, 2, 0)));
    const auto entities = EntitiesOf(out->modelSpaceId());
    ASSERT_EQ(entities.size(), 5u);
    for (const AcDbObjectId& id : entities) ExpectAtHome(id);
    // These records are never named in the call to wblock. They come along because the block's
    // entities use them, directly or through their layer, and so does the nested block below with
    // its own content.
    EXPECT_FALSE(FindRecord(out.get(), TableKind::kLayer, L"Колодцы").isNull());
    EXPECT_FALSE(FindRecord(out.get(), TableKind::kLinetype, L"ШТРИХ").isNull());
    EXPECT_FALSE(FindRecord(out.get(), TableKind::kTextStyle, L"Подписи").isNull());
    const AcDbObjectId inner = FindRecord(out.get(), TableKind::kBlock, L"INNER");
    ASSERT_FALSE(inner.isNull());
    EXPECT_EQ(EntitiesOf(inner).size(), 1u);
    // The source keeps everything.
    EXPECT_EQ(EntitiesOf(drawing.well).size(), 5u);
}

TEST_F(DatabaseCopies, AnInsertedDrawingBecomesABlockOfThatName) {
    // Goes out and back: the block becomes a drawing through wblock, and insert then turns that
    // drawing into a block of `other` under a new name.
    AcDbDatabase* raw = nullptr;
    ASSERT_EQ(db->wblock(raw, drawing.well), Acad::eOk);
    const std::unique_ptr<AcDbDatabase> out(raw);
    AcDbObjectId blockId;
    ASSERT_EQ(other->insert(blockId, L"Колодец", out.get()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    EXPECT_EQ(block->name(), L"Колодец");
    // The origin comes from the insertion base of the inserted drawing, (1, 2, 0), which wblock
    // had taken from the block in the first place.
    EXPECT_TRUE(block->origin().isEqualTo(AcGePoint3d(1, 2, 0)));
    ASSERT_EQ(block->entityIds().size(), 5u);
    for (const AcDbObjectId& id : block->entityIds()) ExpectAtHome(id);
    // insert copies out of the source drawing and does not empty it.
    EXPECT_EQ(EntitiesOf(out->modelSpaceId()).size(), 5u);

    AcDbObjectId again;
    // A name already taken is refused rather than redefined, even though the source is the same
    // drawing as before. An empty name and a null source both count as invalid input.
    EXPECT_EQ(other->insert(again, L"Колодец", out.get()), Acad::eDuplicateRecordName);
    EXPECT_EQ(other->insert(again, L"", out.get()), Acad::eInvalidInput);
    EXPECT_EQ(other->insert(again, L"X", nullptr), Acad::eInvalidInput);
}

// Entities that name each other by handle in their extended data name each other's copies.
TEST_F(DatabaseCopies, AnInsertedDrawingsEntitiesNameEachOthersCopies) {
    using platform::db::HandleText;
    using platform::db::testing::AddEntity;
    // Both lines lie in `other`, the source this time. The one that is pointed at is added first,
    // so its copy is expected first in the new block.
    const AcDbObjectId named =
        AddEntity(*other, other->modelSpaceId(), new AcDbLine({0, 0, 0}, {1, 0, 0}), L"0");
    const AcDbObjectId naming = AddEntity(*other, other->modelSpaceId(),
                                          new AcDbLine({0, 1, 0}, {1, 1, 0}), L"0", {L"LINK"});
    {
        AcDbObjectPointer<AcDbLine> line(naming, AcDb::kForWrite);
        // The chain holds the application name and then the handle written as text. The closing 0
        // ends the argument list of acutBuildList.
        ResBufChain data(acutBuildList(AcDb::kDxfRegAppName, L"LINK", AcDb::kDxfXdHandle,
                                       HandleText(named.handle()).c_str(), 0));
        ASSERT_EQ(line->setXData(data.get()), Acad::eOk);
    }
    AcDbObjectId blockId;
    ASSERT_EQ(db->insert(blockId, L"Связи", other.get()), Acad::eOk);
    const auto copies = EntitiesOf(blockId);
    ASSERT_EQ(copies.size(), 2u);
    // Were the two handles equal, the last check would pass even if the text had been copied
    // unchanged. Different handles make it prove that the reference was translated.
    ASSERT_NE(copies[0].handle(), named.handle());
    AcDbObjectPointer<AcDbLine> copy(copies[1], AcDb::kForRead);
    ResBufChain data(copy->xData(L"LINK"));
    ASSERT_NE(data.get(), nullptr);
    ASSERT_NE(data.get()->rbnext, nullptr);
    // The first node is the application name, so the handle is in the second. It must now name
    // copies[0] and no longer the line in the source drawing.
    EXPECT_EQ(std::wstring(data.get()->rbnext->resval.rstring), HandleText(copies[0].handle()));
}

TEST_F(DatabaseCopies, ReplaceModeOverwritesARecordOfTheSameNameIgnoreModeKeepsIt) {
    // The colour tells which record won: the source layer has 5 and the target's own has 1. Ignore
    // must leave 1, and replace must bring in 5.
    const struct {
        AcDb::DuplicateRecordCloning drc;
        Adesk::UInt16 colour;
    } cases[] = {{AcDb::kDrcIgnore, 1}, {AcDb::kDrcReplace, 5}};
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(drawing.layer, AcDb::kForWrite);
        AcCmColor colour;
        colour.setColorIndex(5);
        layer->setColor(colour);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        // Each case needs a target of its own, as the layer overwritten in one would spoil the
        // next.
        auto target = std::make_unique<AcDbDatabase>();
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(L"Колодцы");
        AcCmColor colour;
        colour.setColorIndex(1);
        layer->setColor(colour);
        // A record may refer only to objects of its own drawing, so the linetype is taken from the
        // target.
        layer->setLinetypeObjectId(target->celtype());
        const AcDbObjectId kept =
            dbtest::AddRecord<AcDbLayerTableRecord, AcDbLayerTable>(target->layerTableId(), layer);

        AcDbObjectIdArray ids;
        // The first entity of the block is the circle, which lies on the layer whose name both
        // drawings share.
        ids.append(EntitiesOf(drawing.well)[0]);
        AcDbIdMapping mapping;
        ASSERT_EQ(db->wblockCloneObjects(ids, target->modelSpaceId(), mapping, c.drc), Acad::eOk);
        // The pair goes in with only its key, the source id. compute looks that up and fills in
        // the copy's id and the flags, or returns false when the mapping does not know the key.
        AcDbIdPair pair(ids[0], AcDbObjectId::kNull, false);
        ASSERT_TRUE(mapping.compute(pair));
        EXPECT_TRUE(pair.isCloned());
        // Primary means that the object was itself in the list given to the call, and was not
        // drawn in by something else.
        EXPECT_TRUE(pair.isPrimary());
        AcDbObjectPointer<AcDbCircle> circle(pair.value(), AcDb::kForRead);
        ASSERT_EQ(circle.openStatus(), Acad::eOk);
        // In both modes the circle lands on the record the target already had. Replacing changes
        // what that record holds and not its id, so ids kept elsewhere stay valid.
        EXPECT_EQ(circle->layerId(), kept);
        AcDbObjectPointer<AcDbLayerTableRecord> result(kept, AcDb::kForRead);
        EXPECT_EQ(result->color().colorIndex(), c.colour);
        EXPECT_EQ(mapping.destDb(), target.get());
    }
}

TEST_F(DatabaseCopies, ReplaceModeRedefinesABlockOfTheSameNameIgnoreModeKeepsIt) {
    // The target's block starts with one line and the source block has five entities, so the count
    // of living entities shows which definition is in force.
    const struct {
        AcDb::DuplicateRecordCloning drc;
        size_t entities;
    } cases[] = {{AcDb::kDrcIgnore, 1}, {AcDb::kDrcReplace, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        auto target = std::make_unique<AcDbDatabase>();
        const AcDbObjectId own = dbtest::AddBlock(*target, L"KW", AcGePoint3d::kOrigin);
        const AcDbObjectId line =
            dbtest::AddEntity(own, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 9, 0)));
        AcDbObjectIdArray ids;
        ids.append(drawing.reference);
        AcDbIdMapping mapping;
        ASSERT_EQ(db->wblockCloneObjects(ids, target->modelSpaceId(), mapping, c.drc), Acad::eOk);
        // Replacing erases the old line, so erased ids are left out before counting: 1 entity
        // remains under ignore and 5 under replace.
        std::vector<AcDbObjectId> kept;
        for (const AcDbObjectId& id : EntitiesOf(own))
            if (!id.isErased()) kept.push_back(id);
        EXPECT_EQ(kept.size(), c.entities);
        EXPECT_EQ(line.isErased(), c.drc == AcDb::kDrcReplace);
        AcDbIdPair pair(drawing.reference, AcDbObjectId::kNull, false);
        ASSERT_TRUE(mapping.compute(pair));
        AcDbObjectPointer<AcDbBlockReference> copy(pair.value(), AcDb::kForRead);
        // The copied reference points at the target's own block record in both modes. A
        // redefinition fills that record anew instead of adding a second one beside it.
        EXPECT_EQ(copy->blockTableRecord(), own);
        // Only the reference was listed, yet its two attributes are copied with it.
        EXPECT_EQ(copy->attributeIds().size(), 2u);
        for (const AcDbObjectId& id : copy->attributeIds()) ExpectAtHome(id);
    }
}

TEST_F(DatabaseCopies, RecordsCopyIntoTheirTableAndAnonymousBlocksTakeAFreeName) {
    // The target gets an anonymous block before the copy, so the one copied later cannot have the
    // first number and is looked for as *U2.
    dbtest::AddBlock(*other, L"*U", AcGePoint3d::kOrigin);
    AcDbObjectIdArray ids;
    ids.append(drawing.style);
    AcDbIdMapping mapping;
    // The new owner has to suit the objects: a text style goes into the text style table, whereas
    // entities go into a block such as model space.
    ASSERT_EQ(db->wblockCloneObjects(ids, other->textStyleTableId(), mapping, AcDb::kDrcIgnore),
              Acad::eOk);
    EXPECT_FALSE(FindRecord(other.get(), TableKind::kTextStyle, L"Подписи").isNull());

    AcDbObjectIdArray references;
    // Picks the one reference to the anonymous block out of model space. The temporary pointer
    // closes the entity as soon as the condition has been evaluated.
    for (const AcDbObjectId& id : EntitiesOf(db->modelSpaceId()))
        if (AcDbObjectPointer<AcDbBlockReference>(id, AcDb::kForRead)->blockTableRecord() ==
            drawing.anonymous)
            references.append(id);
    ASSERT_EQ(references.length(), 1);
    ASSERT_EQ(db->wblockCloneObjects(references, other->modelSpaceId(), mapping, AcDb::kDrcIgnore),
              Acad::eOk);
    const AcDbObjectId copied = FindRecord(other.get(), TableKind::kBlock, L"*U2");
    ASSERT_FALSE(copied.isNull());
    AcDbObjectPointer<AcDbBlockTableRecord> block(copied, AcDb::kForRead);
    EXPECT_TRUE(block->isAnonymous());
    EXPECT_EQ(block->entityIds().size(), 1u);
}

TEST_F(DatabaseCopies, ObjectsOfTheTargetItselfAreRefused) {
    AcDbObjectIdArray ids;
    ids.append(drawing.reference);
    AcDbIdMapping mapping;
    // Source and target are the same drawing here, which this call refuses; it copies between
    // drawings only.
    EXPECT_EQ(db->wblockCloneObjects(ids, db->modelSpaceId(), mapping, AcDb::kDrcIgnore),
              Acad::eWrongDatabase);
    AcDbDatabase* raw = nullptr;
    // wblock expects the id of a block, and a layer's id is turned down. The out pointer stays
    // null, so there is nothing to delete.
    EXPECT_EQ(db->wblock(raw, drawing.layer), Acad::eInvalidInput);
    EXPECT_EQ(raw, nullptr);
}

// The source comes from a script and `db` is not filled with the sample blocks, so the blocks
// looked up in `db` below can only have come in through insert.
class TemplateFromAnotherWriter : public dbtest::DrawingTest {};

TEST_F(TemplateFromAnotherWriter, ABlockOfItsTemplateComesInWithWhatItUses) {
    dbtest::TempFolder folder;
    const auto templ = folder / "template.dxf";
    const dbtest::ProgramResult made = dbtest::RunScript("make_template.py", {templ.string()});
    ASSERT_EQ(made.exitCode, 0) << made.output;

    // Built without default contents, because readDwgFile fills the drawing from the file.
    AcDbDatabase side(false, true);
    ASSERT_EQ(side.readDwgFile(dbtest::Wide(templ).c_str(), AcDbDatabase::kForReadAndAllShare),
              Acad::eOk)
        << platform::WideToUtf8(side.lastFileError());
    const AcDbObjectId well = FindRecord(&side, TableKind::kBlock, L"KW");
    ASSERT_FALSE(well.isNull());
    // Going through wblock first narrows the template down to KW and what it uses. Inserting
    // `side` itself would bring in its model space instead.
    AcDbDatabase* raw = nullptr;
    ASSERT_EQ(side.wblock(raw, well), Acad::eOk);
    const std::unique_ptr<AcDbDatabase> copied(raw);
    AcDbObjectId blockId;
    ASSERT_EQ(db->insert(blockId, L"KW", copied.get()), Acad::eOk);

    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    EXPECT_TRUE(block->origin().isEqualTo(AcGePoint3d(1, 2, 0)));
    ASSERT_EQ(block->entityIds().size(), 5u);
    {
        AcDbObjectPointer<AcDbCircle> circle(block->entityIds()[0], AcDb::kForRead);
        ASSERT_EQ(circle.openStatus(), Acad::eOk);
        // Follows the chain from circle to layer to linetype. Its last link must lie in `db`,
        // since an id left pointing into `side` would dangle once that drawing is gone.
        EXPECT_EQ(platform::db::RecordName(circle->layerId()), L"Сети");
        AcDbObjectPointer<AcDbLayerTableRecord> layer(circle->layerId(), AcDb::kForRead);
        EXPECT_EQ(layer->color().colorIndex(), 3);
        EXPECT_EQ(platform::db::RecordName(layer->linetypeObjectId()), L"DASHED_T");
        EXPECT_EQ(layer->linetypeObjectId().database(), db.get());
    }
    {
        // The entities keep the order of the template: circle, line, nested reference and two
        // attribute definitions. That is why the indices 0, 2, 3 and 4 are opened as the classes
        // they are.
        AcDbObjectPointer<AcDbAttributeDefinition> number(block->entityIds()[3], AcDb::kForRead);
        ASSERT_EQ(number.openStatus(), Acad::eOk);
        EXPECT_STREQ(number->tagConst(), L"НОМЕР");
        EXPECT_STREQ(number->promptConst(), L"Номер");
        EXPECT_STREQ(number->textStringConst(), L"7");
        EXPECT_EQ(platform::db::RecordName(number->textStyle()), L"Подписи");
        EXPECT_EQ(number->textStyle().database(), db.get());
        AcDbObjectPointer<AcDbAttributeDefinition> type(block->entityIds()[4], AcDb::kForRead);
        EXPECT_TRUE(type->isInvisible());
    }
    const AcDbObjectId inner = FindRecord(db.get(), TableKind::kBlock, L"INNER");
    ASSERT_FALSE(inner.isNull());
    AcDbObjectPointer<AcDbBlockReference> nested(block->entityIds()[2], AcDb::kForRead);
    // Comparing ids and not names shows that the nested reference was redirected to the copy of
    // INNER in `db`.
    EXPECT_EQ(nested->blockTableRecord(), inner);
    // Blocks the template holds but the copied block does not use stay out.
    EXPECT_TRUE(FindRecord(db.get(), TableKind::kBlock, L"EMPTY").isNull());

    // The drawing with the copied block opens cleanly in the other program's reader.
    const auto saved = folder / "with-block.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(saved).c_str()), Acad::eOk);
    // Lists what the script has to find: for each block its name, base point, entity types in
    // order and whether it is anonymous. A mismatch shows as a nonzero exit code, with the
    // script's output as the message.
    kest::testing::WriteBytes(
        folder / "checks.json",
        R"({"blocks":[{"name":"KW","base_point":[1,2,0],)"
        R"("types":["CIRCLE","LINE","INSERT","ATTDEF","ATTDEF"],"anonymous":false},)"
        R"({"name":"INNER","base_point":[0,0,0],"types":["LINE"],"anonymous":false}]})");
    const dbtest::ProgramResult read =
        dbtest::RunScript("block_oracle.py", {saved.string(), (folder / "checks.json").string()});
    EXPECT_EQ(read.exitCode, 0) << read.output;

    // The template's own reference read with its attribute.
    AcDbObjectPointer<AcDbBlockTableRecord> space(side.modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(space->entityIds().size(), 1u);
    AcDbObjectPointer<AcDbBlockReference> reference(space->entityIds()[0], AcDb::kForRead);
    ASSERT_EQ(reference->attributeIds().size(), 1u);
    AcDbObjectPointer<AcDbAttribute> attribute(reference->attributeIds()[0], AcDb::kForRead);
    EXPECT_STREQ(attribute->textStringConst(), L"12");
    // An attribute belongs to its block reference and not to the space that the reference stands
    // in.
    EXPECT_EQ(attribute->ownerId(), reference->objectId());
}

}  // namespace
