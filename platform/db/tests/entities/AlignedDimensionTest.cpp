/*
 * Checks the aligned dimension's value, picture, length factor and DXF form against a real
 * drawing. Most tests start from addDimension, which files one dimension 200 long at 30°, draws
 * its block and hands back the id to open it by. The factor scales the written text, not
 * measurement(); it comes from the entity's own override, else from its style, else it is 1. An
 * object open for write has to be closed before it is opened again, hence the inner scopes in some
 * tests.
 */
#include <cmath>
#include <numbers>

#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Text.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

class AlignedDimensionTest : public dbtest::DrawingTest {
protected:
    AcDbObjectId standardStyle() const {
        return platform::db::FindRecord(db.get(), platform::db::TableKind::kDimStyle, L"Standard");
    }

    // A dimension from (10, 20) to (10 + 200 cos 30°, 20 + 200 sin 30°), in model space.
    AcDbObjectId addDimension(double factor) {
        const double turn = std::numbers::pi / 6;
        const AcGePoint3d first(10, 20, 0);
        const AcGePoint3d second = first + AcGeVector3d(std::cos(turn), std::sin(turn), 0) * 200.0;
        // The dimension line goes through the midpoint of the two points, so it lies on the
        // measured segment itself. The null text leaves the picture to write the measured value.
        auto* dimension = new AcDbAlignedDimension(first, second, first + (second - first) / 2.0,
                                                   nullptr, standardStyle());
        EXPECT_EQ(dimension->setHorizontalRotation(turn), Acad::eOk);
        EXPECT_EQ(dimension->setDimlfac(factor), Acad::eOk);
        // The picture is a block, which needs a drawing to live in, so this call has to fail until
        // add() has filed the dimension. The checks here are EXPECT because GoogleTest's ASSERT
        // macros cannot be used in a function that returns a value.
        EXPECT_EQ(dimension->recomputeDimensionBlock(), Acad::eNoDatabase);
        const AcDbObjectId id = add(dimension);
        // This pointer closes the dimension on return, which lets the tests open it again by id in
        // the mode they need.
        AcDbObjectPointer<AcDbAlignedDimension> added(id, AcDb::kForWrite);
        EXPECT_EQ(added->recomputeDimensionBlock(), Acad::eOk);
        return id;
    }
};

TEST_F(AlignedDimensionTest, ItMeasuresTheDistanceOfItsExtensionLinePoints) {
    const AcDbObjectId id = addDimension(0.5);
    AcDbObjectPointer<AcDbAlignedDimension> dimension(id, AcDb::kForRead);
    // The override of 0.5 must not show here: the measurement stays the true distance, near 200
    // only because the second point comes from a cosine and a sine.
    EXPECT_NEAR(dimension->measurement(), 200.0, 1e-9);
    EXPECT_TRUE(dimension->xLine1Point().isEqualTo(AcGePoint3d(10, 20, 0)));
    EXPECT_NEAR(dimension->horizontalRotation(), std::numbers::pi / 6, 1e-15);
    EXPECT_EQ(dimension->dimensionStyle(), standardStyle());
    EXPECT_EQ(dimension->dimlfac(), 0.5);
}

TEST_F(AlignedDimensionTest, ItsPictureIsABlockWithTheLineAndTheScaledMeasurement) {
    const AcDbObjectId id = addDimension(0.5);
    AcDbObjectPointer<AcDbAlignedDimension> dimension(id, AcDb::kForRead);
    const AcDbObjectId blockId = platform::db::FindRecord(db.get(), platform::db::TableKind::kBlock,
                                                          dimension->dimBlockName());
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    ASSERT_EQ(block.openStatus(), Acad::eOk);
    EXPECT_TRUE(block->isAnonymous());
    std::vector<std::wstring> texts;
    // The picture holds more than texts. Opening a part as AcDbText fails for another class, and
    // that failure is the filter.
    for (const AcDbObjectId& part : block->entityIds()) {
        AcDbObjectPointer<AcDbText> text(part, AcDb::kForRead);
        if (text.openStatus() == Acad::eOk) {
            // The string belongs to the caller, so it is copied into texts before it is freed.
            ACHAR* string = text->textString();
            texts.emplace_back(string);
            acutDelString(string);
        }
    }
    ASSERT_EQ(texts.size(), 1u);
    // The standard style writes four decimals.
    EXPECT_EQ(texts[0], L"100.0000");
}

TEST_F(AlignedDimensionTest, WithoutAnOverrideTheFactorIsTheStyles) {
    {
        // The inner scope closes the style, so the changed factor is committed before the
        // dimension asks for it.
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(standardStyle(), AcDb::kForWrite);
        ASSERT_EQ(style->setDimlfac(4.0), Acad::eOk);
    }
    const AcDbObjectId id =
        add(new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0),
                                     AcGePoint3d(0.5, 0, 0), nullptr, standardStyle()));
    AcDbObjectPointer<AcDbAlignedDimension> dimension(id, AcDb::kForRead);
    EXPECT_EQ(dimension->dimlfac(), 4.0);
    // With neither an override nor a style to ask, the factor falls back to 1.
    const AcDbAlignedDimension styleless;
    EXPECT_EQ(styleless.dimlfac(), 1.0);
}

TEST_F(AlignedDimensionTest, SettingTheFactorKeepsTheOtherOverrides) {
    const AcDbObjectId id = addDimension(0.5);
    AcDbObjectPointer<AcDbAlignedDimension> dimension(id, AcDb::kForWrite);
    // This list takes the place of the ACAD data that addDimension left. It holds two variable
    // pairs, 140 with 2.5 and 144 with 3.0; setDimlfac has to replace the value of the second and
    // leave the first alone.
    resbuf* overrides = acutBuildList(
        AcDb::kDxfRegAppName, L"ACAD", AcDb::kDxfXdAsciiString, L"DSTYLE",
        AcDb::kDxfXdControlString, L"{", AcDb::kDxfXdInteger16, 140, AcDb::kDxfXdReal, 2.5,
        AcDb::kDxfXdInteger16, 144, AcDb::kDxfXdReal, 3.0, AcDb::kDxfXdControlString, L"}", 0);
    ASSERT_EQ(dimension->setXData(overrides), Acad::eOk);
    acutRelRb(overrides);
    ASSERT_EQ(dimension->setDimlfac(0.25), Acad::eOk);
    EXPECT_EQ(dimension->dimlfac(), 0.25);
    resbuf* kept = dimension->xData(L"ACAD");
    int count = 0;
    bool textHeightKept = false;
    // The type is tested before the value because resval is a union. The value of a pair is the
    // node right after its code, so 2.5 is looked for there.
    for (const resbuf* node = kept; node != nullptr; node = node->rbnext, ++count)
        if (node->restype == AcDb::kDxfXdInteger16 && node->resval.rint == 140)
            textHeightKept = node->rbnext != nullptr && node->rbnext->resval.rreal == 2.5;
    acutRelRb(kept);
    EXPECT_TRUE(textHeightKept);
    // The application, the list name, the braces and two pairs: the factor is not doubled.
    EXPECT_EQ(count, 8);
}

TEST_F(AlignedDimensionTest, TheFactorOverrideIsKeptInDxfAsOtherReadersRead) {
    addDimension(0.5);
    const dbtest::TempFolder folder;
    const auto file = folder / "dimension.dxf";
    ASSERT_EQ(db->saveAs(folder.Wide("dimension.dxf").c_str()), Acad::eOk);
    // The script is an independent reader. It reports the rotation in degrees, so π/6 comes back
    // as 30, and the distance unscaled beside the factor.
    const auto result = dbtest::RunScript("dimension_oracle.py", {"read", file.string()});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "1 Standard 200 30 0.5\n");

    // Built without default contents, as dxfIn expects a database it can fill itself. It is
    // declared before the object pointers below, so they close their objects before it is
    // destroyed.
    AcDbDatabase reopened(false);
    acdbHostApplicationServices()->setWorkingDatabase(&reopened);
    ASSERT_EQ(reopened.dxfIn(folder.Wide("dimension.dxf").c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> space(reopened.modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(space->entityIds().size(), 1u);
    AcDbObjectPointer<AcDbAlignedDimension> dimension(space->entityIds()[0], AcDb::kForRead);
    ASSERT_EQ(dimension.openStatus(), Acad::eOk);
    EXPECT_EQ(dimension->dimlfac(), 0.5);
    EXPECT_NEAR(dimension->measurement(), 200.0, 1e-9);
    // The working database is set back while the local one still exists, so the host services are
    // not left pointing to a destroyed object.
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

}  // namespace

TEST_F(AlignedDimensionTest, MovedPointsMeasureAgainAndTheTextIsKept) {
    const AcDbObjectId id = addDimension(1.0);
    {
        AcDbObjectPointer<AcDbAlignedDimension> dimension(id, AcDb::kForWrite);
        ASSERT_EQ(dimension->setXLine1Point(AcGePoint3d(0, 0, 0)), Acad::eOk);
        ASSERT_EQ(dimension->setXLine2Point(AcGePoint3d(30, 40, 0)), Acad::eOk);
        ASSERT_EQ(dimension->setDimLinePoint(AcGePoint3d(11, 22, 0)), Acad::eOk);
        ASSERT_EQ(dimension->setDimensionText(L"12,50"), Acad::eOk);
    }
    AcDbObjectPointer<AcDbAlignedDimension> dimension(id, AcDb::kForRead);
    // From (0, 0) to (30, 40) the distance is √(900 + 1600) = 50. The text set by hand neither
    // changes this value nor is parsed as a number.
    EXPECT_NEAR(dimension->measurement(), 50.0, 1e-12);
    EXPECT_TRUE(dimension->dimLinePoint().isEqualTo(AcGePoint3d(11, 22, 0)));
    EXPECT_STREQ(dimension->dimensionText(), L"12,50");
    // Only an object open for write takes them.
    EXPECT_EQ(dimension->setDimensionText(L""), Acad::eNotOpenForWrite);
}
