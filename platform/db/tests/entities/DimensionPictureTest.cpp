// A dimension drawn again replaces its picture block, and leaves the block of a copy that
// still draws with it.

#include <memory>
#include <string>

#include "platform/db/entities/Dimension.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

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

}  // namespace
