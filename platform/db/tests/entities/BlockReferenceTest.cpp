/*
 * Checks how block references, grids of them, their attributes and anonymous block names behave in
 * a drawing held in memory. The fixture supplies the drawing as db, and a test either adds its own
 * small blocks to it or calls BuildBlockDrawing, whose fixed layout explains expected numbers such
 * as the position (100, 50) and the radius 3. Tests that change an object do so in an inner scope
 * or by a helper, because the smart pointers close it at the end of their scope and a later open
 * for writing needs it closed. Identifiers outlive those scopes and are used to open the object
 * again.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/db/entities/MInsertBlock.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/testing/BlockDrawing.h"
#include "platform/ge/Plane.h"
#include "platform/testing/TableRow.h"

namespace {

using dbtest::AddBlock;
using dbtest::AddEntity;

class BlockReferences : public dbtest::DrawingTest {
protected:
    // The block is closed again on return, so a test may open the same identifier for writing
    // straight afterwards.
    static std::wstring NameOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForRead);
        return block->name();
    }
    // Goes through the iterator and not through attributeIds(), so it also works for a reference
    // that is in no database and whose attributes have no identifiers yet. The caller owns the
    // iterator, hence the unique_ptr.
    static std::vector<std::wstring> TagsOf(const AcDbBlockReference& reference) {
        std::vector<std::wstring> tags;
        std::unique_ptr<AcDbObjectIterator> walk(reference.attributeIterator());
        for (; !walk->done(); walk->step())
            tags.push_back(AcDbAttribute::cast(walk->entity())->tagConst());
        return tags;
    }
};

TEST_F(BlockReferences, TheBlockTransformTakesTheBlockOriginToThePosition) {
    struct Case {
        AcGePoint3d origin;
        AcGePoint3d position;
        double rotation;
        AcGeScale3d scale;
        AcGeVector3d normal;
    };
    // The rows go from a plain move to a tilted plane. The third has one negative factor, which
    // makes its transform a mirror, and the last has a normal off the Z axis, so its rotation is
    // measured in the plane of that normal.
    const Case cases[] = {
        {{0, 0, 0}, {10, 20, 0}, 0.0, AcGeScale3d(1.0), AcGeVector3d::kZAxis},
        {{1, 2, 0}, {10, 20, 5}, M_PI / 2, AcGeScale3d(2.0), AcGeVector3d::kZAxis},
        {{1, 2, 3}, {-4, 0, 1}, 0.3, AcGeScale3d(1.5, -0.5, 2.0), AcGeVector3d::kZAxis},
        {{0, 1, 0}, {5, 5, 5}, 1.0, AcGeScale3d(3.0), AcGeVector3d(1, 1, 1).normal()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        // Asking for "*U" gives each pass a block with a new name, so the rows can share one
        // drawing.
        const AcDbObjectId block = AddBlock(*db, L"*U", c.origin);
        AcDbBlockReference reference(c.position, block);
        reference.setRotation(c.rotation);
        reference.setScaleFactors(c.scale);
        reference.setNormal(c.normal);
        const AcGeMatrix3d transform = reference.blockTransform();
        // Rotation, scale and normal all act about the block's origin, so they cannot move this
        // point. In the second row (1, 2, 0) goes to (10, 20, 5) in spite of the quarter turn and
        // the doubling.
        EXPECT_TRUE((transform * c.origin).isEqualTo(c.position));
        // A step of one unit along the block's X axis is stretched by the X factor alone, as
        // turning and tilting keep lengths. With a factor of 1.5 the point lands 1.5 from the
        // position.
        const AcGePoint3d along = transform * (c.origin + AcGeVector3d::kXAxis);
        EXPECT_NEAR((along - c.position).length(), std::abs(c.scale.sx), 1e-9);

        // The same transform given as a matrix places a reference the same way; a mirror
        // may come back as another rotation and sign of the factors.
        AcDbBlockReference copy(AcGePoint3d::kOrigin, block);
        ASSERT_EQ(copy.setBlockTransform(transform), Acad::eOk);
        EXPECT_TRUE(copy.blockTransform().isEqualTo(transform));
        EXPECT_TRUE(copy.position().isEqualTo(c.position));
        // Just the third row, with its Y factor of -0.5, stops here. For the others the matrix
        // determines rotation, factors and normal, so they must come back as they were set.
        if (c.scale.sx < 0 || c.scale.sy < 0 || c.scale.sz < 0) continue;
        EXPECT_NEAR(copy.rotation(), c.rotation, 1e-9);
        EXPECT_TRUE(copy.scaleFactors().isEqualTo(c.scale));
        EXPECT_TRUE(copy.normal().isEqualTo(c.normal));
    }
}

// Left out or not, the turn by nothing gives the product's every bit: negative zeros and
// numbers that are not finite included.
TEST_F(BlockReferences, AnUnturnedReferencesTransformIsTheWholeProduct) {
    const double infinite = std::numeric_limits<double>::infinity();
    const double unknown = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        AcGePoint3d position;
        AcGeVector3d normal;
    };
    // The negative zeros and the values that are not finite stand in the position, so they end up
    // in the translation part of the matrix. Rows with a tilted normal take the longer product
    // below.
    const Case cases[] = {
        {{10, 20, 0}, AcGeVector3d::kZAxis},
        {{-0.0, 0, -0.0}, AcGeVector3d::kZAxis},
        {{-5, -0.0, 7}, AcGeVector3d::kZAxis},
        {{3, 4, 5}, AcGeVector3d(1, 1, 1).normal()},
        {{-0.0, 4, 5}, AcGeVector3d(0, -1, 1).normal()},
        {{infinite, 1, 0}, AcGeVector3d::kZAxis},
        {{1, unknown, 0}, AcGeVector3d(1, 0, 1).normal()},
    };
    const AcDbObjectId block = AddBlock(*db, L"B", AcGePoint3d::kOrigin);
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        AcDbBlockReference reference(c.position, block);
        reference.setNormal(c.normal);
        // Read back from the reference, so the expected product is built from the very bits the
        // reference holds and not from those passed in.
        const AcGeVector3d normal = reference.normal();
        AcGeMatrix3d product = AcGeMatrix3d::translation(reference.position().asVector());
        // The comparison is exact on purpose: the plane's matrix is left out just for a normal of
        // exactly (0, 0, 1). A tolerance would also leave it out for a slightly tilted normal and
        // change the product.
        if (normal.x != 0.0 || normal.y != 0.0 || normal.z != 1.0)
            product *= AcGeMatrix3d::planeToWorld(normal);
        // Multiplying by a turn of zero is not without effect on the bits. In floating point 0.0 +
        // -0.0 gives 0.0, and infinity times 0.0 gives NaN, so this step stays in the expected
        // product.
        product *= AcGeMatrix3d::rotation(0.0, AcGeVector3d::kZAxis);
        const AcGeMatrix3d transform = reference.blockTransform();
        // Bytes are compared because == would not do here: it takes -0.0 and 0.0 as equal, and a
        // NaN as different from itself.
        EXPECT_EQ(std::memcmp(transform.entry, product.entry, sizeof product.entry), 0);
    }
}

TEST_F(BlockReferences, ASkewingMatrixIsRefused) {
    const AcDbObjectId block = AddBlock(*db, L"B", AcGePoint3d::kOrigin);
    AcDbBlockReference reference(AcGePoint3d(1, 1, 0), block);
    AcGeMatrix3d skew;
    // The image of the Y axis becomes (0.5, 1, 0), which is no longer perpendicular to that of the
    // X axis, (1, 0, 0). No rotation with three scale factors can give such a matrix.
    skew(0, 1) = 0.5;
    EXPECT_EQ(reference.setBlockTransform(skew), Acad::eCannotScaleNonUniformly);
    // The matrix has no translation, so a reference that took even a part of it would now be at
    // the origin. A refusal must leave the position alone.
    EXPECT_TRUE(reference.position().isEqualTo(AcGePoint3d(1, 1, 0)));
}

// Where each copy of a grid sits: the block's origin placed by the cell's own transform.
std::vector<AcGePoint3d> GridCells(const AcDbMInsertBlock& grid) {
    std::vector<AcGePoint3d> cells;
    const AcGeVector3d across = platform::db::OcsDirection(grid.rotation(), grid.normal());
    // Rows run a quarter turn on from the columns in the plane of the grid's normal. Both
    // directions ignore the scale factors, so the spacings are distances in the drawing and not in
    // the block.
    const AcGeVector3d up = platform::db::OcsDirection(grid.rotation() + M_PI / 2, grid.normal());
    for (int row = 0; row < grid.rows(); ++row)
        for (int column = 0; column < grid.columns(); ++column)
            cells.push_back(grid.position() + across * (column * grid.columnSpacing()) +
                            up * (row * grid.rowSpacing()));
    return cells;
}

TEST_F(BlockReferences, AGridsCellsFollowItsTransform) {
    struct Case {
        const char* name;
        AcGeMatrix3d matrix;
    };
    // The stretch first turns the grid's own angle of 0.4 back to zero, scales along X and Y and
    // turns forward again. So it acts along the grid's axes, and the result has no skew that a
    // reference would have to refuse.
    const Case cases[] = {
        {"move", AcGeMatrix3d::translation({4, -1, 2})},
        {"turn", AcGeMatrix3d::rotation(0.9, AcGeVector3d::kZAxis, AcGePoint3d(1, 1, 0))},
        {"uniform scale", AcGeMatrix3d::scaling(2.5, AcGePoint3d(-3, 0, 0))},
        {"stretch along the grid", AcGeMatrix3d::rotation(0.4, AcGeVector3d::kZAxis) *
                                       AcGeMatrix3d::scaling(AcGeScale3d(3, 0.5, 1)) *
                                       AcGeMatrix3d::rotation(-0.4, AcGeVector3d::kZAxis)},
        {"mirror", AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 2, 0), AcGeVector3d::kYAxis))},
        {"tilt", AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 1, 1).normal())},
    };
    const AcDbObjectId block = AddBlock(*db, L"B", AcGePoint3d(1, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbMInsertBlock grid(AcGePoint3d(5, 3, 0), block, 3, 2, 4.0, -1.5);
        grid.setRotation(0.4);
        grid.setScaleFactors(AcGeScale3d(2, 1, 1));
        // Taken before the grid is transformed: these are the old cells, and moving each point by
        // the matrix tells where it has to end up. Scaling by 2.5, for instance, must widen a gap
        // of 4 to 10.
        std::vector<AcGePoint3d> wanted = GridCells(grid);
        for (AcGePoint3d& cell : wanted) cell.transformBy(c.matrix);
        ASSERT_EQ(grid.transformBy(c.matrix), Acad::eOk);
        const std::vector<AcGePoint3d> found = GridCells(grid);
        ASSERT_EQ(found.size(), wanted.size());
        // Cells are compared by index, row after row. A mirrored grid that covered the same points
        // but counted them from another corner would fail.
        for (size_t i = 0; i < found.size(); ++i) EXPECT_TRUE(found[i].isEqualTo(wanted[i])) << i;
    }
}

TEST_F(BlockReferences, AttributesMoveWithTheirReference) {
    const dbtest::BlockDrawing d = dbtest::BuildBlockDrawing(*db);
    AcDbObjectPointer<AcDbBlockReference> reference(d.reference, AcDb::kForWrite);
    const AcDbObjectId attributeId = reference->attributeIds().front();
    AcGePoint3d before;
    {
        AcDbObjectPointer<AcDbAttribute> attribute(attributeId, AcDb::kForRead);
        before = attribute->position();
        // The definition at (3, 2) lies 2 right of the origin (1, 2): turned by 0.5, doubled.
        EXPECT_TRUE(
            before.isEqualTo(AcGePoint3d(100 + 4 * std::cos(0.5), 50 + 4 * std::sin(0.5), 0)));
        EXPECT_NEAR(attribute->height(), 5.0, 1e-9);
        EXPECT_NEAR(attribute->rotation(), 0.5, 1e-9);
    }
    // The attribute is closed by the end of the scope above, since the reference has to change it
    // here. Attributes are objects of their own with positions in the drawing, so they follow only
    // if the reference passes the transform on.
    ASSERT_EQ(reference->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
    AcDbObjectPointer<AcDbAttribute> attribute(attributeId, AcDb::kForRead);
    EXPECT_TRUE(attribute->position().isEqualTo(before + AcGeVector3d(10, 0, 0)));
}

TEST_F(BlockReferences, StarAndALetterNamesTheNextAnonymousBlock) {
    // The order of the rows matters: the second "*U" gets number 2 because the first is still in
    // the table. Numbers are counted for each letter, so "*D" starts at 1, and "*Uu" is longer
    // than a star and a letter and is kept as it is.
    const struct {
        const ACHAR* asked;
        const ACHAR* given;
    } cases[] = {{L"*U", L"*U1"}, {L"*U", L"*U2"}, {L"*D", L"*D1"}, {L"*Uu", L"*Uu"}};
    for (const auto& c : cases) {
        const AcDbObjectId id = AddBlock(*db, c.asked, AcGePoint3d::kOrigin);
        EXPECT_EQ(NameOf(id), c.given);
        AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForRead);
        // The asked names of two characters are the ones that become anonymous; "*Uu", with three,
        // stays an ordinary name despite its star.
        EXPECT_EQ(block->isAnonymous(), std::wstring(c.asked).size() == 2) << c.asked;
    }
}

// Names given by hand count in any letter case, erased or not; "*U02" is not "*U2".
TEST_F(BlockReferences, TheNextAnonymousNameIsTheFirstThatNoBlockHas) {
    AcDbObjectId erased;
    for (const ACHAR* name : {L"*u2", L"*U02", L"*U3", L"*D1"}) {
        const AcDbObjectId id = AddBlock(*db, name, AcGePoint3d::kOrigin);
        if (std::wstring(name) == L"*U3") erased = id;
    }
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block(erased, AcDb::kForWrite);
        ASSERT_EQ(block->erase(), Acad::eOk);
    }
    std::vector<std::wstring> given;
    for (int i = 0; i < 3; ++i) given.push_back(NameOf(AddBlock(*db, L"*U", AcGePoint3d::kOrigin)));
    // Number 1 is free, since "*D1" belongs to another letter. "*u2" takes 2 and the erased "*U3"
    // still takes 3, so the next two are 4 and 5.
    EXPECT_EQ(given, (std::vector<std::wstring>{L"*U1", L"*U4", L"*U5"}));
}

TEST_F(BlockReferences, ANumberARenameFreesIsGivenAgain) {
    const AcDbObjectId first = AddBlock(*db, L"*U", AcGePoint3d::kOrigin);
    // This also shows that the first block got "*U1", the name that the rename below sets free.
    ASSERT_EQ(NameOf(AddBlock(*db, L"*U", AcGePoint3d::kOrigin)), L"*U2");
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block(first, AcDb::kForWrite);
        ASSERT_EQ(block->setName(L"Named"), Acad::eOk);
    }
    std::vector<std::wstring> given;
    for (int i = 0; i < 2; ++i) given.push_back(NameOf(AddBlock(*db, L"*U", AcGePoint3d::kOrigin)));
    // The lowest free number is looked for each time: 1 is free again, 2 is still taken, so 3
    // follows. A counter that only went up would give 3 and 4.
    EXPECT_EQ(given, (std::vector<std::wstring>{L"*U1", L"*U3"}));
}

TEST_F(BlockReferences, AttributesOfAReferenceOutsideADatabaseJoinWithIt) {
    const AcDbObjectId block = AddBlock(*db, L"B", AcGePoint3d::kOrigin);
    auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d(5, 5, 0), block);
    for (const ACHAR* tag : {L"A", L"B"})
        ASSERT_EQ(reference->appendAttribute(new AcDbAttribute(AcGePoint3d::kOrigin, L"x", tag)),
                  Acad::eOk);
    EXPECT_EQ(TagsOf(*reference), (std::vector<std::wstring>{L"A", L"B"}));
    // Identifiers come from a database, so there are none yet, although the tags above show that
    // both attributes are held.
    EXPECT_TRUE(reference->attributeIds().empty());

    // From here the drawing owns the reference, so release() gives it up and the test reaches it
    // through its identifier.
    const AcDbObjectId id = AddEntity(db->modelSpaceId(), reference.release());
    AcDbObjectPointer<AcDbBlockReference> resident(id, AcDb::kForRead);
    ASSERT_EQ(resident->attributeIds().size(), 2u);
    for (const AcDbObjectId& attributeId : resident->attributeIds()) {
        AcDbObjectPointer<AcDbAttribute> attribute(attributeId, AcDb::kForRead);
        ASSERT_EQ(attribute.openStatus(), Acad::eOk);
        // The owner is the reference itself and not model space, to which the reference was added.
        EXPECT_EQ(attribute->ownerId(), id);
        // The test sets no layer on the attributes, so a layer here shows that joining the drawing
        // filled it in.
        EXPECT_FALSE(attribute->layerId().isNull());
    }
    EXPECT_EQ(TagsOf(*resident), (std::vector<std::wstring>{L"A", L"B"}));
}

TEST_F(BlockReferences, ErasingAReferenceErasesItsAttributes) {
    const dbtest::BlockDrawing d = dbtest::BuildBlockDrawing(*db);
    std::vector<AcDbObjectId> attributes;
    {
        AcDbObjectPointer<AcDbBlockReference> reference(d.reference, AcDb::kForWrite);
        // Taken before the erase, so the check does not depend on what an erased reference still
        // lists.
        attributes = reference->attributeIds();
        ASSERT_EQ(reference->erase(), Acad::eOk);
    }
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_EQ(attributes.size(), 2u);
    for (const AcDbObjectId& id : attributes) EXPECT_TRUE(id.isErased());
}

TEST_F(BlockReferences, OpenAttributeOpensOnlyTheReferencesOwn) {
    const dbtest::BlockDrawing d = dbtest::BuildBlockDrawing(*db);
    AcDbObjectPointer<AcDbBlockReference> reference(d.reference, AcDb::kForRead);
    AcDbAttribute* attribute = nullptr;
    // The identifier is that of an existing object, the reference itself, but not of one of its
    // attributes. It must be refused and no object handed out.
    EXPECT_EQ(reference->openAttribute(attribute, d.reference, AcDb::kForRead),
              Acad::eInvalidInput);
    EXPECT_EQ(attribute, nullptr);
    ASSERT_EQ(reference->openAttribute(attribute, reference->attributeIds()[1], AcDb::kForRead),
              Acad::eOk);
    EXPECT_STREQ(attribute->tagConst(), L"ТИП");
    EXPECT_TRUE(attribute->isInvisible());
    EXPECT_STREQ(attribute->textStringConst(), L"КТ");
    // The attribute was opened through a plain pointer, so no smart pointer closes it at the end
    // of the test.
    attribute->close();
}

TEST_F(BlockReferences, ReferenceIdsAreDirectOrThroughNestingBlocks) {
    const dbtest::BlockDrawing d = dbtest::BuildBlockDrawing(*db);
    AcDbObjectPointer<AcDbBlockTableRecord> inner(d.inner, AcDb::kForRead);
    AcDbObjectIdArray direct;
    ASSERT_EQ(inner->getBlockReferenceIds(direct), Acad::eOk);
    ASSERT_EQ(direct.length(), 1);
    AcDbObjectIdArray all;
    // With false the search also goes through the blocks that contain the inner one, and so finds
    // one reference more than the direct search above.
    ASSERT_EQ(inner->getBlockReferenceIds(all, false), Acad::eOk);
    EXPECT_EQ(all.length(), 2);
}

TEST_F(BlockReferences, ExplodingGivesTheBlockEntitiesInPlace) {
    const dbtest::BlockDrawing d = dbtest::BuildBlockDrawing(*db);
    AcDbObjectPointer<AcDbBlockReference> reference(d.reference, AcDb::kForRead);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(reference->explode(pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 5);
    std::vector<std::unique_ptr<AcDbEntity>> entities;
    // Exploding hands new objects to the caller, here as untyped pointers. The unique_ptrs take
    // them over at once, as no database would delete them.
    for (void* piece : pieces) entities.emplace_back(static_cast<AcDbEntity*>(piece));
    const auto* circle = AcDbCircle::cast(entities[0].get());
    ASSERT_NE(circle, nullptr);
    // The centre falls on the reference's position, which is where the block's origin is taken.
    // The radius is the one in the block times the reference's scale.
    EXPECT_TRUE(circle->center().isEqualTo(AcGePoint3d(100, 50, 0)));
    EXPECT_NEAR(circle->radius(), 3.0, 1e-9);
    EXPECT_TRUE(entities[0]->objectId().isNull());
    // Exploding gives back the block's own entities, so an attribute definition comes out as a
    // definition and not as the attribute with its value.
    EXPECT_NE(AcDbAttributeDefinition::cast(entities[3].get()), nullptr);
}

TEST_F(BlockReferences, ExtentsCoverTheBlockGeometryAndTheAttributes) {
    const dbtest::BlockDrawing d = dbtest::BuildBlockDrawing(*db);
    AcDbObjectPointer<AcDbBlockReference> reference(d.reference, AcDb::kForRead);
    AcDbExtents extents;
    ASSERT_EQ(reference->getGeomExtents(extents), Acad::eOk);
    // The circle of radius 3 about x = 100 reaches from 97 to 103. The bounds are one-sided
    // because the other geometry and the attributes may widen the box further.
    EXPECT_LE(extents.minPoint().x, 97.0 + 1e-9);
    EXPECT_GE(extents.maxPoint().x, 103.0 - 1e-9);
}

TEST_F(BlockReferences, AReferenceOfAnotherDrawingsBlockIsRefused) {
    AcDbDatabase other;
    const AcDbObjectId foreign = AddBlock(other, L"B", AcGePoint3d::kOrigin);
    auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, foreign);
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    // The test passes the plain pointer and keeps ownership, because after a refusal the drawing
    // has not taken the reference over.
    EXPECT_EQ(space->appendAcDbEntity(reference.get()), Acad::eWrongDatabase);
    EXPECT_TRUE(reference->objectId().isNull());
}

}  // namespace
