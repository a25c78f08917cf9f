/*
 * Checks the two entities that cover an area, hatches and wipeouts, in memory and through a saved
 * DXF file that a separate script reads. Tests build an entity with the helpers, then either add
 * it to the drawing and compare the script's lines in readBack, or keep it out of the drawing and
 * look at returned statuses. A hatch gets its pattern lines in evaluateHatch, which looks the name
 * up along the host's support folders, so tests of the lookup swap those folders. Refused input
 * must leave an entity as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/raster/Wipeout.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/tests/ScopedSupportFolders.h"

namespace {

// NaN compares false with everything, so a plain range test lets it through; the refusal tests use
// it to prove that it is checked for.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

AcGePoint2dArray Points2d(std::initializer_list<AcGePoint2d> points) {
    AcGePoint2dArray array;
    for (const AcGePoint2d& point : points) array.append(point);
    return array;
}

AcGeDoubleArray Numbers(std::initializer_list<double> numbers) {
    AcGeDoubleArray array;
    for (const double number : numbers) array.append(number);
    return array;
}

// Four corners, counterclockwise from the origin, without repeating the first.
AcGePoint2dArray Square(double side) {
    return Points2d({{0, 0}, {side, 0}, {side, side}, {0, side}});
}

// The caller owns the hatch until it is added to a drawing. setPattern is expected to succeed even
// for a name no file holds, because the evaluation cases want a failed lookup reported by
// evaluateHatch. The empty bulge array makes each edge straight.
AcDbHatch* PatternedHatch(AcDbHatch::HatchPatternType type, const ACHAR* name, double scale,
                          double degrees, const AcGePoint2dArray& loop) {
    auto* hatch = new AcDbHatch;
    EXPECT_EQ(hatch->setPatternScale(scale), Acad::eOk);
    EXPECT_EQ(hatch->setPatternAngle(degrees * std::numbers::pi / 180), Acad::eOk);
    EXPECT_EQ(hatch->setPattern(type, name), Acad::eOk);
    EXPECT_EQ(hatch->appendLoop(AcDbHatch::kDefault, loop, AcGeDoubleArray()), Acad::eOk);
    return hatch;
}

class AreaEntities : public dbtest::DrawingTest {
protected:
    // What the other program reads of the saved drawing's hatches and wipeouts.
    std::string readBack() {
        // The whole drawing is saved, so the output covers every hatch and wipeout added so far,
        // in the order they were added.
        const std::filesystem::path file = folder / "areas.dxf";
        EXPECT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
        const dbtest::ProgramResult result = dbtest::RunScript("area_oracle.py", {file.string()});
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        return result.output;
    }

    dbtest::TempFolder folder;
};

TEST_F(AreaEntities, AHatchIsLaidFromItsPatternDefinitionAsTheOtherProgramLaysIt) {
    auto* hatch = new AcDbHatch;
    // The normal need not be of unit length; only a zero or non-finite one is refused, as a later
    // test shows.
    ASSERT_EQ(hatch->setNormal(AcGeVector3d(0, 0, 2)), Acad::eOk);
    ASSERT_EQ(hatch->setElevation(1.5), Acad::eOk);
    ASSERT_EQ(hatch->setPatternScale(2), Acad::eOk);
    ASSERT_EQ(hatch->setPatternAngle(std::numbers::pi / 6), Acad::eOk);
    ASSERT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, L"ANSI33"), Acad::eOk);
    ASSERT_EQ(hatch->setHatchStyle(AcDbHatch::kOuter), Acad::eOk);
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, Square(10), Numbers({0, 0.5, 0, 0})),
              Acad::eOk);
    ASSERT_EQ(hatch->evaluateHatch(), Acad::eOk);
    EXPECT_EQ(hatch->numPatternDefinitions(), 2);
    add(hatch);
    AcDbHatch* net = PatternedHatch(AcDbHatch::kPreDefined, L"NET3", 0.5, 0, Square(4));
    ASSERT_EQ(net->evaluateHatch(), Acad::eOk);
    add(net);
    // No pattern is set here: a new hatch is solid, which the script's third line confirms.
    auto* solid = new AcDbHatch;
    ASSERT_EQ(solid->appendLoop(AcDbHatch::kDefault, Square(1), AcGeDoubleArray()), Acad::eOk);
    ASSERT_EQ(solid->evaluateHatch(true), Acad::eOk);
    add(solid);
    // The number after the bar holds the loop's flags. External is 1 and polyline is 2, so the
    // first loop reads 3 and the default ones 2, although no caller passed the polyline flag. The
    // third number of a vertex is its bulge: 0.5 bends the edge from (10, 0) to (10, 10).
    EXPECT_EQ(readBack(),
              "HATCH ANSI33 1 1 2 30 1.5 | 3: 0,0,0 10,0,0.5 10,10,0 0,10,0\n"
              "HATCH NET3 1 0 0.5 0 0 | 2: 0,0,0 4,0,0 4,4,0 0,4,0\n"
              "HATCH SOLID 1 0 1 0 0 | 2: 0,0,0 1,0,0 1,1,0 0,1,0\n");
}

TEST_F(AreaEntities, ACustomPatternComesFromItsOwnFileAlongTheSearchPath) {
    // A custom pattern is looked up in a file that bears its own name. Each line after the header
    // defines one family of lines, so two definitions are expected, and the comment line must not
    // count.
    kest::testing::WriteBytes(
        folder / "STRIPES.pat",
        ";; two families\n*STRIPES,Stripes\n0, 0,0, 0,2\n90, 1,0, 0,4, 1,-1\n");
    const dbtest::ScopedSupportFolders search({dbtest::Wide(folder.Path())});
    AcDbHatch* hatch = PatternedHatch(AcDbHatch::kCustomDefined, L"STRIPES", 1, 0, Square(8));
    ASSERT_EQ(hatch->evaluateHatch(), Acad::eOk);
    EXPECT_EQ(hatch->numPatternDefinitions(), 2);
    delete hatch;
}

struct EvaluateCase {
    AcDbHatch::HatchPatternType type;
    const ACHAR* name;
    double scale;
    double width;
    double height;
    bool underEstimate;
    // Whether the search path holds only the test's empty folder, without "acad.pat".
    bool searchEmptyFolder;
    Acad::ErrorStatus status;
};

// Derives from AreaEntities for its temporary folder, which stays empty in these cases and so
// serves as a search path without pattern files.
class HatchEvaluation : public AreaEntities, public testing::WithParamInterface<EvaluateCase> {};

TEST_P(HatchEvaluation, LaysTheLinesOrTellsWhyNot) {
    const EvaluateCase& c = GetParam();
    // When the case does not ask for the empty folder, the current folders are set again, which
    // leaves the search as it was.
    const std::vector<std::wstring> search =
        c.searchEmptyFolder ? std::vector<std::wstring>{dbtest::Wide(folder.Path())}
                            : acdbHostApplicationServices()->supportFolders();
    const dbtest::ScopedSupportFolders folders(search);
    const AcGePoint2dArray loop =
        Points2d({{0, 0}, {c.width, 0}, {c.width, c.height}, {0, c.height}});
    AcDbHatch* hatch = PatternedHatch(c.type, c.name, c.scale, 0, loop);
    EXPECT_EQ(hatch->evaluateHatch(c.underEstimate), c.status);
    // Pattern lines must be there exactly when evaluation succeeds; a refused hatch is left with
    // none.
    EXPECT_EQ(hatch->numPatternDefinitions() > 0, c.status == Acad::eOk);
    delete hatch;
}

// A missing file and a file without the name give different errors, a user-defined pattern needs
// no file, and names match whatever their case. For the strip, the diagonal's extent is about
// 10001 × sin 45° ≈ 7072, and 7072 / 0.003175 gives the 2.2 million lines that are refused. The
// cases only show that the limit lies between 315 and that number.
INSTANTIATE_TEST_SUITE_P(
    Cases, HatchEvaluation,
    testing::Values(
        EvaluateCase{AcDbHatch::kPreDefined, L"ANSI31", 1, 10, 10, false, true,
                     Acad::eFileNotFound},
        EvaluateCase{AcDbHatch::kCustomDefined, L"NOSUCH", 1, 10, 10, false, true,
                     Acad::eFileNotFound},
        EvaluateCase{AcDbHatch::kUserDefined, L"_USER", 1, 10, 10, false, true, Acad::eOk},
        EvaluateCase{AcDbHatch::kPreDefined, L"NOSUCH", 1, 10, 10, false, false,
                     Acad::eInvalidInput},
        EvaluateCase{AcDbHatch::kPreDefined, L"ansi31", 1, 10, 10, false, false, Acad::eOk},
        // Diagonal lines 0.003175 apart across a strip 10000 long and 1 wide: about 2.2
        // million by the strip's extents, 315 across its width alone.
        EvaluateCase{AcDbHatch::kPreDefined, L"ANSI31", 0.001, 10000, 1, false, false,
                     Acad::eOutOfMemory},
        EvaluateCase{AcDbHatch::kPreDefined, L"ANSI31", 0.001, 10000, 1, true, false, Acad::eOk},
        // Horizontal lines stack across the strip's height only.
        EvaluateCase{AcDbHatch::kPreDefined, L"LINE", 0.001, 10000, 1, false, false, Acad::eOk}));

TEST_F(AreaEntities, AHatchRefusesWhatIsNoShape) {
    AcDbHatch hatch;
    EXPECT_EQ(hatch.evaluateHatch(), Acad::eDegenerateGeometry);
    EXPECT_EQ(hatch.setElevation(kNaN), Acad::eInvalidInput);
    EXPECT_EQ(hatch.setNormal(AcGeVector3d()), Acad::eInvalidInput);
    EXPECT_EQ(hatch.setNormal(AcGeVector3d(0, kNaN, 1)), Acad::eInvalidInput);
    EXPECT_EQ(hatch.setHatchStyle(static_cast<AcDbHatch::HatchStyle>(3)), Acad::eInvalidInput);
    EXPECT_EQ(hatch.appendLoop(0, Points2d({{0, 0}}), AcGeDoubleArray()), Acad::eInvalidInput);
    // Bulges come either not at all or one for each vertex; two for four vertices is refused.
    EXPECT_EQ(hatch.appendLoop(0, Square(1), Numbers({0, 1})), Acad::eInvalidInput);
    EXPECT_EQ(hatch.appendLoop(0, Points2d({{0, 0}, {kNaN, 1}, {1, 1}}), AcGeDoubleArray()),
              Acad::eInvalidInput);
    EXPECT_EQ(hatch.appendLoop(0, Square(1), Numbers({0, kNaN, 0, 0})), Acad::eInvalidInput);
    // No refused loop may be left behind, not even in part.
    EXPECT_EQ(hatch.numLoops(), 0);
}

TEST_F(AreaEntities, AWipeoutIsWhereItsOrientationAndBoundaryPutIt) {
    auto* polygon = new AcDbWipeout;
    ASSERT_TRUE(polygon->setOrientation(AcGePoint3d(10, 20, 0), AcGeVector3d(1, 0, 0),
                                        AcGeVector3d(0, -1, 0)));
    ASSERT_EQ(polygon->setClipBoundary(AcDbRasterImage::kPoly,
                                       Points2d({{0, 0}, {4, 0}, {4, 3}, {0, 3}})),
              Acad::eOk);
    // The boundary is closed by repeating its first point, so four points become five.
    EXPECT_EQ(polygon->clipBoundary().size(), 5U);
    const AcDbObjectId polygonId = add(polygon);
    auto* rectangle = new AcDbWipeout;
    ASSERT_TRUE(rectangle->setOrientation(AcGePoint3d::kOrigin, AcGeVector3d(2, 0, 0),
                                          AcGeVector3d(0, 2, 0)));
    // A rectangle is the bounding box of the points given: these three span 0 to 1 both ways,
    // whatever their order.
    ASSERT_EQ(
        rectangle->setClipBoundary(AcDbRasterImage::kRect, Points2d({{0.5, 0}, {0, 1}, {1, 0.25}})),
        Acad::eOk);
    add(rectangle);
    // Boundary coordinates count from the middle of a pixel, with y running against v. A point (x,
    // y) lands at origin + u(x + 0.5) + v(0.5 - y). For the polygon, (4, 3) gives 10 + 4.5 = 14.5
    // and 20 + 2.5 = 22.5; for the rectangle, (0, 0) gives (1, 1).
    EXPECT_EQ(readBack(),
              "WIPEOUT 2 | 10.5,19.5,0 14.5,19.5,0 14.5,22.5,0 10.5,22.5,0 10.5,19.5,0\n"
              "WIPEOUT 1 | 1,1,0 3,1,0 3,-1,0 1,-1,0 1,1,0\n");

    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(folder / "areas.dxf").c_str()), Acad::eOk);
    AcDbObjectId readId;
    // Handles survive the file, so the handle finds the same wipeout in the other database, where
    // the old id would not do.
    ASSERT_EQ(back.getAcDbObjectId(readId, false, polygonId.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbWipeout> read(readId, AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(read->clipBoundaryType(), AcDbRasterImage::kPoly);
    // Still five: reading must not close an already closed boundary once more.
    EXPECT_EQ(read->clipBoundary().size(), 5U);
    AcGePoint3d origin;
    AcGeVector3d u;
    AcGeVector3d v;
    read->getOrientation(origin, u, v);
    EXPECT_EQ(origin, AcGePoint3d(10, 20, 0));
    EXPECT_EQ(v, AcGeVector3d(0, -1, 0));
}

// A copy goes through the binary filing, as a block copied between drawings does.
TEST_F(AreaEntities, CopiesKeepTheBoundaryAndThePatternLines) {
    AcDbWipeout wipeout;
    ASSERT_TRUE(
        wipeout.setOrientation(AcGePoint3d(1, 2, 0), AcGeVector3d(3, 0, 0), AcGeVector3d(0, 3, 0)));
    ASSERT_EQ(
        wipeout.setClipBoundary(AcDbRasterImage::kPoly, Points2d({{0, 0}, {1, 0}, {1, 1}, {0, 1}})),
        Acad::eOk);
    // The copies belong to no drawing, so the smart pointers own them.
    const std::unique_ptr<AcDbWipeout> wipeoutCopy(AcDbWipeout::cast(wipeout.clone()));
    ASSERT_NE(wipeoutCopy, nullptr);
    EXPECT_EQ(wipeoutCopy->clipBoundary(), wipeout.clipBoundary());
    EXPECT_EQ(wipeoutCopy->width(), AcGeVector3d(3, 0, 0));
    const std::unique_ptr<AcDbHatch> hatch(
        PatternedHatch(AcDbHatch::kPreDefined, L"ANSI37", 2, 15, Square(5)));
    ASSERT_EQ(hatch->evaluateHatch(), Acad::eOk);
    const std::unique_ptr<AcDbHatch> hatchCopy(AcDbHatch::cast(hatch->clone()));
    ASSERT_NE(hatchCopy, nullptr);
    // The copy is not evaluated again, so both line families must have been copied with it.
    EXPECT_EQ(hatchCopy->numPatternDefinitions(), 2);
    EXPECT_EQ(hatchCopy->numLoops(), 1);
    EXPECT_DOUBLE_EQ(hatchCopy->patternScale(), 2.0);
}

TEST_F(AreaEntities, AWipeoutRefusesWhatIsNoShapeAndKeepsWhatItHad) {
    AcDbWipeout wipeout;
    ASSERT_TRUE(
        wipeout.setOrientation(AcGePoint3d(1, 1, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
    // Refused in turn are parallel sides, a side of no length and a NaN origin. Each attempt
    // carries an origin other than (1, 1, 0), so a partly applied one would show in the check
    // below.
    EXPECT_FALSE(
        wipeout.setOrientation(AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(2, 0, 0)));
    EXPECT_FALSE(wipeout.setOrientation(AcGePoint3d(), AcGeVector3d(), AcGeVector3d(0, 1, 0)));
    EXPECT_FALSE(wipeout.setOrientation(AcGePoint3d(kNaN, 0, 0), AcGeVector3d(1, 0, 0),
                                        AcGeVector3d(0, 1, 0)));
    AcGePoint3d origin;
    AcGeVector3d u;
    AcGeVector3d v;
    wipeout.getOrientation(origin, u, v);
    EXPECT_EQ(origin, AcGePoint3d(1, 1, 0));
    const AcGePoint2dArray square = Points2d({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(wipeout.setClipBoundary(AcDbRasterImage::kInvalid, square), Acad::eInvalidInput);
    // Three points, but the last only closes the outline, which leaves two corners and no area.
    EXPECT_EQ(wipeout.setClipBoundary(AcDbRasterImage::kPoly, Points2d({{0, 0}, {1, 0}, {0, 0}})),
              Acad::eInvalidInput);
    EXPECT_EQ(wipeout.setClipBoundary(AcDbRasterImage::kRect, Points2d({{0, 0}})),
              Acad::eInvalidInput);
    EXPECT_EQ(
        wipeout.setClipBoundary(AcDbRasterImage::kPoly, Points2d({{0, 0}, {1, kNaN}, {1, 1}})),
        Acad::eInvalidInput);
    EXPECT_TRUE(wipeout.clipBoundary().empty());
}

}  // namespace
