/*
 * Checks the lookups that list a drawing's blocks together with their names, entities, references
 * and extents. Tests start from KW and add the further blocks, layers or references that their
 * case needs. Two ways of comparing names are kept apart: the table lookup ignores letter case,
 * while the searches by name and by prefix do not. What happens to the caller's output is checked
 * along with the status, as some calls replace it, some append to it and some leave it alone on
 * failure.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/entities/Line.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/LayerTable.h"
#include "plinth/blocks/BlockExtents.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/database/ErrorStatus.h"
#include "plinth/tests/BlockTestDrawing.h"

namespace {

using namespace cmnAcadDB;

class Blocks : public BlockSession {};

TEST_F(Blocks, BlockNamesWithAndWithoutTheStarredOnes) {
    AcDbObjectId anonymous;
    ASSERT_EQ(createAnonymousBlock(db(), anonymous), Acad::eOk);
    EXPECT_EQ(getRecordName(anonymous), CString(L"*U1"));
    // The old entry must be gone afterwards: the list is replaced, not extended.
    std::vector<CString> names{L"прежнее"};
    ASSERT_EQ(getAllDwgBlockNames(db(), names, true), Acad::eOk);
    EXPECT_EQ(names, std::vector<CString>{L"KW"});
    // With the flag off, the starred names come too, and these include the model and paper space
    // records.
    ASSERT_EQ(getAllDwgBlockNames(db(), names, false), Acad::eOk);
    for (const ACHAR* name : {L"*Model_Space", L"*Paper_Space", L"KW", L"*U1"})
        EXPECT_NE(std::find(names.begin(), names.end(), CString(name)), names.end()) << name;
    EXPECT_EQ(getAllDwgBlockNames(nullptr, names, false), Acad::eInvalidInput);
    // Here a null database is no error, unlike in the call above; the list filled before is
    // emptied.
    ASSERT_EQ(getAllDwgXRefBlockNames(nullptr, names, false), Acad::eOk);
    EXPECT_TRUE(names.empty());
}

TEST_F(Blocks, PrefixAndNameSearchCompareExactly) {
    addBlock(L"KW_2", AcGePoint3d::kOrigin, false);
    // The star is an ordinary character and no wildcard: "*" finds just *Model_Space and
    // *Paper_Space, where a wildcard would find KW and KW_2 as well.
    const struct {
        const ACHAR* prefix;
        size_t found;
    } prefixes[] = {{L"KW", 2}, {L"kw", 0}, {L"KW_", 1}, {L"*", 2}};
    for (const auto& c : prefixes) {
        AcDbObjectIdArray ids;
        std::vector<CString> names;
        ASSERT_EQ(getBlocksByPrefix(ids, names, c.prefix), Acad::eOk);
        EXPECT_EQ(names.size(), c.found) << c.prefix;
        EXPECT_EQ(static_cast<size_t>(ids.length()), c.found);
    }
    AcDbObjectIdArray ids;
    ids.append(well);
    std::vector<CString> names{L"x"};
    // An empty prefix is refused before the outputs are touched, so the one id and the one name
    // put in beforehand remain.
    EXPECT_EQ(getBlocksByPrefix(ids, names, L""), Acad::eInvalidBlockName);
    EXPECT_EQ(ids.length(), 1);
    EXPECT_EQ(names.size(), 1u);
    ids.removeAll();
    // Finding nothing counts as success with an empty list; only an empty name is an error.
    ASSERT_EQ(getBlocksByName(ids, L"kw"), Acad::eOk);
    EXPECT_TRUE(ids.isEmpty());
    ASSERT_EQ(getBlocksByName(ids, L"KW"), Acad::eOk);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], well);
    EXPECT_EQ(getBlocksByName(ids, L""), Acad::eInvalidBlockName);
}

// "kw" leads to KW here, though getBlocksByName() would not find it. An empty name has its own
// status, apart from that of an unknown name.
TEST_F(Blocks, TheTableLookupIgnoresLetterCase) {
    const struct {
        const ACHAR* name;
        Acad::ErrorStatus status;
    } cases[] = {{L"KW", Acad::eOk},
                 {L"kw", Acad::eOk},
                 {L"", Acad::eInvalidBlockName},
                 {L"НЕТ", Acad::eKeyNotFound}};
    for (const auto& c : cases) {
        AcDbObjectId id;
        EXPECT_EQ(getBlockId(id, c.name, db()), c.status) << c.name;
        if (c.status == Acad::eOk) {
            EXPECT_EQ(id, well);
        }
    }
}

// Given the id of a line, the three functions fail in different ways: getRecordName() throws,
// getBlockRecordName() returns false and keeps the old name, and getBlockName() returns an error
// status.
TEST_F(Blocks, RecordNamesOfWhatIsNoRecordThrowOrFail) {
    const AcDbObjectId line = addLine(db());
    EXPECT_THROW(getRecordName(line), CErrorStatus);
    CString name = L"прежнее";
    EXPECT_FALSE(getBlockRecordName(line, name));
    EXPECT_EQ(std::wstring(name), L"прежнее");
    EXPECT_NE(getBlockName(line, name), Acad::eOk);
    EXPECT_EQ(getBlockName(well, name), Acad::eOk);
    EXPECT_EQ(std::wstring(name), L"KW");
    EXPECT_TRUE(getBlockRecordName(well, name));
    // The cast picks the overload that takes a pointer; for null it gives an empty name and does
    // not throw.
    EXPECT_EQ(getRecordName(static_cast<const AcDbSymbolTableRecord*>(nullptr)), CString());
}

TEST_F(Blocks, EntitiesOnALockedLayerAreLeftOut) {
    AcDbObjectId locked;
    {
        AcDbObjectPointer<AcDbLayerTable> layers(db()->layerTableId(), AcDb::kForWrite);
        auto layer = std::make_unique<AcDbLayerTableRecord>();
        layer->setName(L"Закрыт");
        layer->setIsLocked(true);
        layer->setLinetypeObjectId(db()->celtype());
        ASSERT_EQ(platform::db::AddNewRecord(*layers, std::move(layer), locked), Acad::eOk);
    }
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    line->setLayer(locked);
    add(well, line);
    AcDbObjectIdArray ids;
    ASSERT_EQ(getAllEntitiesFromBlockRecord(L"KW", ids, db()), Acad::eOk);
    // KW now holds four entities, and the line on the locked layer is left out: the circle and two
    // attribute definitions make three.
    EXPECT_EQ(ids.length(), 3);
    EXPECT_EQ(getAllEntitiesFromBlockRecord(L"НЕТ", ids, db()), Acad::eKeyNotFound);
}

TEST_F(Blocks, OnlyReferencesInModelSpaceItselfAreListed) {
    const AcDbObjectId outer = addBlock(L"OUTER", AcGePoint3d::kOrigin, false);
    // KW gets three references: one in model space, one inside OUTER and one in paper space. Only
    // this first one may be listed.
    const AcDbObjectId inModel = place(AcGePoint3d(1, 1, 0));
    place(AcGePoint3d(2, 2, 0), well, outer);
    place(AcGePoint3d(3, 3, 0), well, db()->paperSpaceId());
    AcDbObjectIdArray ids;
    // A foreign id put in beforehand shows that the result replaces the list.
    ids.append(outer);
    ASSERT_EQ(getBlockAllRefObjId(ids, L"KW", db()), Acad::eOk);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], inModel);
    EXPECT_EQ(getBlockAllRefObjId(ids, L"", db()), Acad::eInvalidBlockName);
    // The list is emptied even though the call fails, unlike with the empty prefix of
    // getBlocksByPrefix().
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(getBlockAllRefObjId(ids, L"НЕТ", db()), Acad::eKeyNotFound);

    place(AcGePoint3d(4, 4, 0), outer);
    AcDbObjectIdArray all;
    // This function appends: the seeded id stays, an empty prefix adds nothing, and "OUT" adds the
    // one reference of OUTER in model space, which makes two.
    all.append(well);
    getBlocksAllRefObjId(L"", all, db());
    EXPECT_EQ(all.length(), 1);
    getBlocksAllRefObjId(L"OUT", all, db());
    EXPECT_EQ(all.length(), 2);
}

TEST_F(Blocks, OwnExtentsLeaveOutAttributeDefinitions) {
    const AcDbObjectId reference = place(AcGePoint3d(10, 20, 0));
    AcDbExtents world;
    getBlockOnlyExtents(reference, world);
    // The circle of radius 1 gives 10 ± 1 and 20 ± 1. The definition of НОМЕР would sit at (12,
    // 20) and stretch the box if it counted.
    EXPECT_TRUE(world.minPoint().isEqualTo(AcGePoint3d(9, 19, 0)));
    EXPECT_TRUE(world.maxPoint().isEqualTo(AcGePoint3d(11, 21, 0)));
    AcDbExtents ucs;
    ASSERT_TRUE(getBlockRefOnlyExtents(ucs, reference));
    // No UCS was set in this drawing, so both boxes must agree.
    EXPECT_EQ(ucs, world);

    const AcDbObjectId labels = addBlock(L"LABELS", AcGePoint3d::kOrigin, false);
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block(labels, AcDb::kForWrite);
        // addBlock() always puts a circle in first; erasing it leaves a block with nothing but an
        // attribute definition.
        AcDbObjectPointer<AcDbEntity> circle(block->entityIds()[0], AcDb::kForWrite);
        circle->erase();
    }
    add(labels, new AcDbAttributeDefinition(AcGePoint3d(0, 0, 0), L"1", L"ТЕГ"));
    // Starts as a real box, so the emptiness checked below must come from the call, which resets
    // it although it returns false.
    AcDbExtents box(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1));
    EXPECT_FALSE(getBlockRefOnlyExtents(box, place(AcGePoint3d::kOrigin, labels)));
    EXPECT_TRUE(box.isEmpty());
    // An id that names a block record and not a reference is refused with false.
    EXPECT_FALSE(getBlockRefOnlyExtents(box, db()->modelSpaceId()));
}

}  // namespace
