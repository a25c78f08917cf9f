// A dimension drawn again replaces its picture block, and leaves the block of a copy that
// still draws with it.

#include <memory>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Material.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

// Each append and change the database tells: the class, and for a block its parts then.
class Notices : public AcDbDatabaseReactor {
public:
    void objectAppended(const AcDbDatabase*, const AcDbObject* object) override {
        note("appended ", object);
    }
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override {
        note("modified ", object);
    }
    std::string told;

private:
    void note(const char* what, const AcDbObject* object) {
        told += what + platform::WideToUtf8(object->isA()->name());
        if (const auto* block = AcDbBlockTableRecord::cast(object))
            told += " of " + std::to_string(block->entityIds().size());
        told += "\n";
    }
};

class DimensionPicture : public dbtest::DrawingTest {
protected:
    // From (0, 0) to (30, 0), the dimension line through (0, 10): its picture has 4 parts.
    AcDbObjectId addDimension() {
        return add(new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0),
                                            AcGePoint3d(0, 10, 0)));
    }

    void redraw(const AcDbObjectId& id, int times = 1) {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForWrite);
        ASSERT_EQ(dimension.openStatus(), Acad::eOk);
        for (int i = 0; i < times; ++i) ASSERT_EQ(dimension->recomputeDimensionBlock(), Acad::eOk);
    }

    AcDbObjectId addCopyOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbRotatedDimension> original(id, AcDb::kForRead);
        return add(AcDbEntity::cast(original->clone()));
    }

    // What an independent reader finds in the saved drawing.
    std::string savedBlocks() {
        EXPECT_EQ(db->saveAs(folder.Wide("pictures.dxf").c_str()), Acad::eOk);
        const auto result = dbtest::RunScript("dimension_oracle.py",
                                              {"blocks", (folder / "pictures.dxf").string()});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    const dbtest::TempFolder folder;
};

TEST_F(DimensionPicture, DrawnAgainAndAgainItKeepsOneBlock) {
    const AcDbObjectId first = addDimension();
    const AcDbObjectId second = addDimension();
    redraw(first, 5);
    redraw(second, 3);
    EXPECT_EQ(savedBlocks(), "DIMENSION 4\nDIMENSION 4\nBLOCKS 2\n");
}

TEST_F(DimensionPicture, ACopySharingThePictureKeepsItWhenTheOriginalIsDrawnAgain) {
    const AcDbObjectId original = addDimension();
    redraw(original);
    addCopyOf(original);
    redraw(original, 2);
    EXPECT_EQ(savedBlocks(), "DIMENSION 4\nDIMENSION 4\nBLOCKS 2\n");
}

TEST_F(DimensionPicture, TheSharedPictureGoesWhenTheLastDimensionDrawingItIsDrawnAgain) {
    const AcDbObjectId original = addDimension();
    redraw(original);
    const AcDbObjectId copy = addCopyOf(original);
    redraw(original);
    redraw(copy);
    EXPECT_EQ(savedBlocks(), "DIMENSION 4\nDIMENSION 4\nBLOCKS 2\n");
}

// The parts are the picture's own: a reactor hears the block come and, at its close, holds
// them all; notices of the drawing go on as before after the picture.
TEST_F(DimensionPicture, APictureIsToldAsItsBlockClosedWithItsParts) {
    const AcDbObjectId id = addDimension();
    Notices notices;
    db->addReactor(&notices);
    {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForWrite);
        ASSERT_EQ(dimension.openStatus(), Acad::eOk);
        ASSERT_EQ(dimension->recomputeDimensionBlock(), Acad::eOk);
        EXPECT_EQ(notices.told,
                  "appended AcDbBlockTableRecord of 0\n"
                  "modified AcDbBlockTableRecord of 4\n"
                  "modified AcDbBlockTable\n");
    }
    notices.told.clear();
    add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    EXPECT_EQ(notices.told,
              "appended AcDbLine\nmodified AcDbLine\nmodified AcDbBlockTableRecord of 2\n");
    db->removeReactor(&notices);
}

TEST_F(DimensionPicture, EveryPartTakesTheByLayerMaterial) {
    const AcDbObjectId id = addDimension();
    redraw(id);
    const AcDbObjectId byLayer = platform::db::FindMaterial(db.get(), L"ByLayer");
    ASSERT_FALSE(byLayer.isNull());
    AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForRead);
    AcDbObjectPointer<AcDbBlockTableRecord> block(
        platform::db::FindRecord(db.get(), platform::db::TableKind::kBlock,
                                 dimension->dimBlockName().c_str()),
        AcDb::kForRead);
    ASSERT_EQ(block.openStatus(), Acad::eOk);
    ASSERT_EQ(block->entityIds().size(), 4u);
    for (const AcDbObjectId& part : block->entityIds()) {
        AcDbObjectPointer<AcDbEntity> entity(part, AcDb::kForRead);
        EXPECT_EQ(entity->materialId(), byLayer);
    }
}

}  // namespace
