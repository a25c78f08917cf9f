// Dimensions of another program's drawing under a scaling that differs by direction: the
// lines of the picture stretch, its texts and arrowheads move without changing size, and a
// dimension whose picture holds an arc is refused and left as it was.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/ge/Scale.h"

namespace {

// What the picture shows: line ends, and each text's place and height.
struct Picture {
    // Two entries for each line, start then end, in the order the block lists its entities. Index
    // i in one picture therefore matches index i in a later picture of the same dimension.
    std::vector<AcGePoint3d> lineEnds;
    std::vector<AcGePoint3d> textPlaces;
    std::vector<double> textHeights;
};

// Opens the block that holds the drawn picture and copies out values, so the result stays as it
// was when the dimension changes later. Parts that are neither lines nor multiline texts are
// passed over, and a block that does not open gives an empty picture.
Picture PictureOf(AcDbDatabase& db, const AcDbDimension& dimension) {
    Picture picture;
    AcDbObjectPointer<AcDbBlockTableRecord> block(
        platform::db::FindRecord(&db, platform::db::TableKind::kBlock, dimension.dimBlockName()),
        AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return picture;
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbObjectPointer<AcDbEntity> part(id, AcDb::kForRead);
        if (const auto* line = AcDbLine::cast(part.object())) {
            picture.lineEnds.push_back(line->startPoint());
            picture.lineEnds.push_back(line->endPoint());
        } else if (const auto* text = AcDbMText::cast(part.object())) {
            picture.textPlaces.push_back(text->location());
            picture.textHeights.push_back(text->textHeight());
        }
    }
    return picture;
}

// The size check must come first because the loop indexes both lists. A fatal failure here leaves
// only this helper, so the calling test goes on to its next check.
void ExpectPoints(const std::vector<AcGePoint3d>& found, const std::vector<AcGePoint3d>& wanted) {
    ASSERT_EQ(found.size(), wanted.size());
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_TRUE(found[i].isEqualTo(wanted[i])) << i << ": " << found[i].x << "," << found[i].y;
}

TEST(StretchedDimensions, LinesStretchTextsMoveAndPicturesWithArcsAreRefused) {
    dbtest::TempFolder folder;
    const std::string source = (folder / "source.dxf").string();
    const auto made = dbtest::RunScript("transform_oracle.py", {"make", source});
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    // The false argument leaves out the default contents, since dxfIn is to fill the database.
    AcDbDatabase db(false);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    ASSERT_EQ(db.dxfIn(dbtest::Wide(source).c_str()), Acad::eOk) << db.lastFileError();
    std::vector<AcDbObjectId> ids;
    {
        // The ids are copied inside this scope so that the model space record is closed again
        // before the dimensions are opened for writing.
        AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
        ids = space->entityIds();
    }
    // Scaling about (1, 2, 0): x becomes 1 + 2.5(x - 1) and y becomes 2 + 0.5(y - 2), so (3, 6, 0)
    // goes to (6, 4, 0).
    const AcGeMatrix3d stretch =
        AcGeMatrix3d::scaling(AcGeScale3d(2.5, 0.5, 1), AcGePoint3d(1, 2, 0));
    std::map<Acad::ErrorStatus, int> outcomes;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbDimension> dimension(id, AcDb::kForWrite);
        // An entity of another kind does not open as a dimension and is skipped without being
        // counted.
        if (dimension.openStatus() != Acad::eOk) continue;
        const Picture before = PictureOf(db, *dimension);
        const AcGePoint3d text = dimension->textPosition();
        const Acad::ErrorStatus es = dimension->transformBy(stretch);
        ++outcomes[es];
        const Picture after = PictureOf(db, *dimension);
        SCOPED_TRACE(platform::WideToUtf8(dimension->dimBlockName()));
        // A refusal must leave nothing half done, so line ends, text places and the dimension's
        // own text position are all compared with the values read before the call.
        if (es != Acad::eOk) {
            EXPECT_EQ(es, Acad::eCannotScaleNonUniformly);
            ExpectPoints(after.lineEnds, before.lineEnds);
            ExpectPoints(after.textPlaces, before.textPlaces);
            EXPECT_TRUE(dimension->textPosition().isEqualTo(text));
            continue;
        }
        std::vector<AcGePoint3d> lineEnds = before.lineEnds;
        for (AcGePoint3d& point : lineEnds) point.transformBy(stretch);
        std::vector<AcGePoint3d> textPlaces = before.textPlaces;
        for (AcGePoint3d& point : textPlaces) point.transformBy(stretch);
        ExpectPoints(after.lineEnds, lineEnds);
        ExpectPoints(after.textPlaces, textPlaces);
        // Heights are compared exactly, without a tolerance: a height of 2 must stay 2, not become
        // 5 or 1.
        EXPECT_EQ(after.textHeights, before.textHeights);
        EXPECT_TRUE(dimension->textPosition().isEqualTo(stretch * text));
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // These minimums keep the test from passing on an empty loop. An outcome that never occurred
    // counts as 0 and fails here.
    EXPECT_GE(outcomes[Acad::eOk], 3);
    EXPECT_GE(outcomes[Acad::eCannotScaleNonUniformly], 1);
}

}  // namespace
