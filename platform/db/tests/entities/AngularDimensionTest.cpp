// The three-point angular dimension: its angle, its picture of an arc and a text, the text
// placed and turned by hand, and the overrides of a real and an integer variable, as ezdxf
// reads them back.

#include <cmath>
#include <numbers>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

// Shares one angular dimension whose settings all differ from the defaults, a scale of 2 against 1
// and a dimtad of 1 against 0, so a lost override cannot pass for a kept one.
class AngularDimensionTest : public dbtest::DrawingTest {
protected:
    // At (10, 10), from the x axis to 135°, its arc through the bisector at radius 1.
    AcDbObjectId addNote() {
        const AcGePoint3d center(10, 10, 0);
        const double turn = 3 * std::numbers::pi / 4;
        // Half of 135° is 67.5°, which puts the arc point at about (10.3827, 10.9239), the fourth
        // point the script prints.
        const double half = turn / 2;
        auto* note = new AcDb3PointAngularDimension(
            center, center + AcGeVector3d(1, 0, 0),
            center + AcGeVector3d(std::cos(turn), std::sin(turn), 0),
            center + AcGeVector3d(std::cos(half), std::sin(half), 0));
        EXPECT_EQ(note->setTextPosition(center + AcGeVector3d(0, 10.5, 0)), Acad::eOk);
        EXPECT_EQ(note->setTextRotation(std::numbers::pi / 8), Acad::eOk);
        EXPECT_EQ(note->setDimscale(2.0), Acad::eOk);
        EXPECT_EQ(note->setDimtad(1), Acad::eOk);
        const AcDbObjectId id = add(note);
        // The block is drawn only once the note is in the drawing, after its text position,
        // rotation and overrides are set, so the picture takes them in.
        AcDbObjectPointer<AcDb3PointAngularDimension> added(id, AcDb::kForWrite);
        EXPECT_EQ(added->recomputeDimensionBlock(), Acad::eOk);
        return id;
    }
};

TEST_F(AngularDimensionTest, ItMeasuresTheAngleAtItsCentreAndKeepsItsSettings) {
    AcDbObjectPointer<AcDb3PointAngularDimension> note(addNote(), AcDb::kForRead);
    EXPECT_NEAR(note->measurement(), 3 * std::numbers::pi / 4, 1e-12);
    EXPECT_TRUE(note->centerPoint().isEqualTo(AcGePoint3d(10, 10, 0)));
    EXPECT_TRUE(note->textPosition().isEqualTo(AcGePoint3d(10, 20.5, 0)));
    EXPECT_DOUBLE_EQ(note->textRotation(), std::numbers::pi / 8);
    EXPECT_DOUBLE_EQ(note->dimscale(), 2.0);
    EXPECT_EQ(note->dimtad(), 1);
    const AcDb3PointAngularDimension plain;
    EXPECT_DOUBLE_EQ(plain.dimscale(), 1.0);
    EXPECT_EQ(plain.dimtad(), 0);
}

TEST_F(AngularDimensionTest, EzdxfReadsItsPointsTextOverridesAndPicture) {
    addNote();
    const dbtest::TempFolder folder;
    const auto file = folder / "angular.dxf";
    ASSERT_EQ(db->saveAs(folder.Wide("angular.dxf").c_str()), Acad::eOk);
    // One saved file is read twice: first the dimension's own data, then the entities of its
    // block. The rotation of π/8 comes back as 22.5 degrees.
    const auto read = dbtest::RunScript("dimension_oracle.py", {"angular", file.string()});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output,
              "5 10.0000,10.0000 11.0000,10.0000 9.2929,10.7071 10.3827,10.9239 10.0000,20.5000 "
              "22.5000 2 1\n");
    const auto picture = dbtest::RunScript("dimension_oracle.py", {"picture", file.string()});
    ASSERT_EQ(picture.exitCode, 0) << picture.errors;
    // The arc keeps radius 1 although dimscale is 2, since the radius is the arc point's distance
    // from the centre. The text stands where it was placed by hand, yet still shows the measured
    // angle.
    EXPECT_EQ(picture.output,
              "DIMENSION 0\nARC 10.0000,10.0000 1.0000 0.0000 135.0000\n"
              "TEXT 10.0000,20.5000 135.0000°\n");
}

}  // namespace
