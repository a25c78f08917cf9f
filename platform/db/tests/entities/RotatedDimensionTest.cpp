/*
 * Checks rotated dimensions: what they measure, the picture drawn for them and what a saved file
 * tells other readers. The fixture adds a dimension to a drawing and then has its block drawn,
 * since a picture needs a drawing to go into. The picture isn't inspected in memory: the drawing
 * is saved as DXF and a script turns the file into lines of text that the tests compare. Later
 * tests cover texts of the dimension's own and a dimension outside any drawing.
 */
#include <numbers>

#include "platform/db/entities/Dimension.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

class RotatedDimensionTest : public dbtest::DrawingTest {
protected:
    AcDbObjectId standardStyle() const {
        return platform::db::FindRecord(db.get(), platform::db::TableKind::kDimStyle, L"Standard");
    }

    // From (0, 0) to (30, 40), the dimension line through (0, 60), its picture drawn.
    AcDbObjectId addDimension(double rotation, double factor) {
        auto* dimension =
            new AcDbRotatedDimension(rotation, AcGePoint3d(0, 0, 0), AcGePoint3d(30, 40, 0),
                                     AcGePoint3d(0, 60, 0), nullptr, standardStyle());
        EXPECT_EQ(dimension->setDimlfac(factor), Acad::eOk);
        const AcDbObjectId id = add(dimension);
        // The dimension is opened again through its id once it is in the drawing. It closes at the
        // end of the method, so callers may open it for reading or writing.
        AcDbObjectPointer<AcDbRotatedDimension> added(id, AcDb::kForWrite);
        EXPECT_EQ(added->recomputeDimensionBlock(), Acad::eOk);
        return id;
    }

    // Saves the whole drawing and returns the script's listing of it. The same file is written on
    // each call, so a listing shows the drawing as it stands at that moment. A failing script
    // fails the test, but its output is still returned.
    std::string readPicture() {
        const auto file = folder / "rotated.dxf";
        EXPECT_EQ(db->saveAs(folder.Wide("rotated.dxf").c_str()), Acad::eOk);
        const auto result = dbtest::RunScript("dimension_oracle.py", {"picture", file.string()});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    const dbtest::TempFolder folder;
};

struct MeasureCase {
    double rotation;
    double measurement;
};

class RotatedMeasurement : public RotatedDimensionTest,
                           public ::testing::WithParamInterface<MeasureCase> {};

// Only the part of the distance along the rotation counts: the points are 50 apart, but 30 across
// and 40 up. A half turn gives 30 again, not -30. The factor is 1, so it can't hide a wrong
// length.
TEST_P(RotatedMeasurement, MeasuresAlongItsRotation) {
    const AcDbObjectId id = addDimension(GetParam().rotation, 1.0);
    AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForRead);
    EXPECT_NEAR(dimension->measurement(), GetParam().measurement, 1e-9);
    EXPECT_EQ(dimension->rotation(), GetParam().rotation);
    EXPECT_EQ(dimension->kind(), platform::db::DimensionKind::kRotated);
}

INSTANTIATE_TEST_SUITE_P(Rotations, RotatedMeasurement,
                         ::testing::Values(MeasureCase{0.0, 30.0},
                                           MeasureCase{std::numbers::pi / 2, 40.0},
                                           MeasureCase{std::numbers::pi, 30.0}));

// The extension lines run from the measured points up to y = 60, where the dimension line joins
// them. The factor changes only the text, 30 * 20 = 600, while the lines keep their drawn length.
TEST_F(RotatedDimensionTest, ItsPictureHasExtensionLinesToTheDimensionLineAndTheScaledText) {
    addDimension(0.0, 20.0);
    EXPECT_EQ(readPicture(),
              "DIMENSION 0\n"
              "LINE 0.0000,0.0000 0.0000,60.0000\n"
              "LINE 30.0000,40.0000 30.0000,60.0000\n"
              "LINE 0.0000,60.0000 30.0000,60.0000\n"
              "TEXT 0.0000,60.0000 600.0000\n");
}

TEST_F(RotatedDimensionTest, OtherReadersSeeTheKindTheStyleAndTheFactor) {
    const AcDbObjectId id = addDimension(std::numbers::pi / 2, 20.0);
    {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForWrite);
        // The angle is set in radians; -pi / 6 is the -30 that the script reports.
        ASSERT_EQ(dimension->setHorizontalRotation(-std::numbers::pi / 6), Acad::eOk);
    }
    const auto file = folder / "read.dxf";
    ASSERT_EQ(db->saveAs(folder.Wide("read.dxf").c_str()), Acad::eOk);
    const auto result = dbtest::RunScript("dimension_oracle.py", {"read", file.string()});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    // The 40 is the measurement before the factor, which the file carries separately as 20.
    EXPECT_EQ(result.output, "0 Standard 40 -30 20\n");

    AcDbDatabase reopened(false);
    // The second database is made the working one while it is being read; the fixture's database
    // is put back at the end of the test, before this local one is destroyed.
    acdbHostApplicationServices()->setWorkingDatabase(&reopened);
    ASSERT_EQ(reopened.dxfIn(folder.Wide("read.dxf").c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> space(reopened.modelSpaceId(), AcDb::kForRead);
    // Just the dimension itself is in model space; the lines and the text of its picture are kept
    // out of it.
    ASSERT_EQ(space->entityIds().size(), 1u);
    AcDbObjectPointer<AcDbRotatedDimension> dimension(space->entityIds()[0], AcDb::kForRead);
    ASSERT_EQ(dimension.openStatus(), Acad::eOk);
    EXPECT_NEAR(dimension->rotation(), std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(dimension->dimlfac(), 20.0);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

// "<>" stands for the measurement in a text of the dimension's own.
TEST_F(RotatedDimensionTest, AnOwnTextKeepsTheMeasurementWhereItSaysSo) {
    // The points are 10 apart, so the placeholder becomes 10.0000 and the text around it stays as
    // written.
    auto* dimension = new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0),
                                               AcGePoint3d(0, 5, 0), L"L=<> мм", standardStyle());
    const AcDbObjectId id = add(dimension);
    {
        AcDbObjectPointer<AcDbRotatedDimension> added(id, AcDb::kForWrite);
        ASSERT_EQ(added->recomputeDimensionBlock(), Acad::eOk);
    }
    EXPECT_NE(readPicture().find("TEXT 0.0000,5.0000 L=10.0000 мм\n"), std::string::npos);
}

// A text of its own without "<>" is drawn as it stands; the measurement fills every "<>".
TEST_F(RotatedDimensionTest, APictureDrawsAnOwnTextAsItStandsAndFillsEachPlaceholder) {
    const struct {
        const wchar_t* own;
        const char* drawn;
    } cases[] = {
        {L"12,50", "TEXT 0.0000,5.0000 12,50\n"},
        {L"<> из <>", "TEXT 0.0000,5.0000 10.0000 из 10.0000\n"},
        {L"", "TEXT 0.0000,5.0000 10.0000\n"},
    };
    // Each case gets a dimension of its own, closed before the drawing is saved and erased
    // afterwards, so that the next listing isn't mixed with this one.
    for (const auto& each : cases) {
        auto* dimension = new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0),
                                                   AcGePoint3d(0, 5, 0), each.own, standardStyle());
        const AcDbObjectId id = add(dimension);
        {
            AcDbObjectPointer<AcDbRotatedDimension> added(id, AcDb::kForWrite);
            ASSERT_EQ(added->recomputeDimensionBlock(), Acad::eOk);
        }
        EXPECT_NE(readPicture().find(each.drawn), std::string::npos) << each.drawn;
        AcDbObjectPointer<AcDbRotatedDimension> done(id, AcDb::kForWrite);
        ASSERT_EQ(done->erase(), Acad::eOk);
    }
}

// A dimension that was never added to a drawing has no place for its block, and without a picture
// it has no extents either. Both calls report this as a status.
TEST_F(RotatedDimensionTest, APictureNeedsADrawing) {
    AcDbRotatedDimension loose(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0),
                               AcGePoint3d(0, 1, 0));
    EXPECT_EQ(loose.recomputeDimensionBlock(), Acad::eNoDatabase);
    AcDbExtents box;
    EXPECT_EQ(loose.getGeomExtents(box), Acad::eInvalidExtents);
}

}  // namespace
