/*
 * Checks how a hatch builds its loops from other entities of a drawing, keeps them as sources, and
 * gives them back after a save. The fixture adds boundary entities to db and passes their ids to
 * appendLoop. The round trip is checked twice, by an outside script that reads the saved DXF and
 * by loading it into a second database. The other tests cover removal by index and boundaries that
 * must be refused without leaving a loop behind.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

class HatchBoundaries : public dbtest::DrawingTest {
protected:
    // Adds a full ellipse centred at (10, 5) with a half axis of 4 along x; the ratio 0.5 makes
    // the other one 2.
    AcDbObjectId Ellipse() {
        return add(new AcDbEllipse(AcGePoint3d(10, 5, 0), AcGeVector3d::kZAxis,
                                   AcGeVector3d(4, 0, 0), 0.5));
    }
    static AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids) {
        AcDbObjectIdArray array;
        for (const AcDbObjectId& id : ids) array.append(id);
        return array;
    }
    // Handles are saved with the drawing while object ids belong to one open database, so sources
    // are compared across a save by this text.
    static std::string Handle(const AcDbObjectId& id) {
        ACHAR text[32];
        id.handle().getIntoAsciiBuffer(text);
        return platform::WideToUtf8(text);
    }

    dbtest::TempFolder folder;
};

// The ellipse becomes an elliptical arc edge that names its source; a line and an arc make a
// loop of two edges.
TEST_F(HatchBoundaries, ALoopFromEntitiesKeepsTheirShapesAndHandlesThroughAFile) {
    const AcDbObjectId ellipse = Ellipse();
    const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)));
    // The arc runs from (4, 0) over the top to (0, 0), so together with the line it closes the
    // loop.
    const AcDbObjectId arc = add(new AcDbArc(AcGePoint3d(2, 0, 0), 2, 0, std::numbers::pi));
    auto* hatch = new AcDbHatch;
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, Ids({ellipse})), Acad::eOk);
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kDefault, Ids({line, arc})), Acad::eOk);
    ASSERT_EQ(hatch->setAssociative(true), Acad::eOk);
    ASSERT_EQ(hatch->numLoops(), 2);
    const platform::db::HatchLoop& first = hatch->loopAt(0);
    ASSERT_EQ(first.edges.size(), 1u);
    EXPECT_EQ(first.edges[0].type, 3);
    // Edge angles are held in degrees, and a full ellipse spans 0 to 360.
    EXPECT_DOUBLE_EQ(first.edges[0].endAngle, 360.0);
    ASSERT_EQ(first.sources.size(), 1u);
    EXPECT_EQ(first.sources[0], ellipse);
    EXPECT_TRUE(hatch->associative());
    add(hatch);

    const std::filesystem::path file = folder / "hatch.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    // The script reads the DXF independently, so a mistake shared by this code's writer and reader
    // would still show.
    const dbtest::ProgramResult read =
        dbtest::RunScript("hatch_boundary_oracle.py", {file.string()});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output, "HATCH 1 | 1 edges: ellipse 10,5 4,0 0.5 0 360 | sources " +
                               Handle(ellipse) +
                               " | 0 edges: line 0,0 4,0 ; arc 2,0 2 0 180 | sources " +
                               Handle(line) + " " + Handle(arc) + "\n");

    // The layer reads the loops back with their sources.
    AcDbDatabase reread(false, true);
    ASSERT_EQ(reread.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> space(reread.modelSpaceId(), AcDb::kForRead);
    bool found = false;
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbObjectPointer<AcDbHatch> read(id, AcDb::kForRead);
        // The model space also holds the ellipse, the line and the arc; opening those as a hatch
        // fails, and they are skipped.
        if (read.openStatus() != Acad::eOk) continue;
        EXPECT_TRUE(read->associative());
        ASSERT_EQ(read->numLoops(), 2);
        ASSERT_EQ(read->loopAt(0).sources.size(), 1u);
        EXPECT_EQ(Handle(read->loopAt(0).sources[0]), Handle(ellipse));
        EXPECT_EQ(read->loopAt(1).edges.size(), 2u);
        found = true;
    }
    // Without this flag the test would pass when no hatch came back at all, since the checks sit
    // inside the loop.
    EXPECT_TRUE(found);
}

TEST_F(HatchBoundaries, ALoopIsRemovedByItsIndex) {
    auto hatch = std::make_unique<AcDbHatch>();
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, Ids({Ellipse()})), Acad::eOk);
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, Ids({Ellipse()})), Acad::eOk);
    // Two loops have indices 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(hatch->removeLoopAt(2), Acad::eInvalidIndex);
    EXPECT_EQ(hatch->removeLoopAt(-1), Acad::eInvalidIndex);
    ASSERT_EQ(hatch->removeLoopAt(0), Acad::eOk);
    // Later loops move down after a removal, so the second loop is now at index 0 as well.
    ASSERT_EQ(hatch->removeLoopAt(0), Acad::eOk);
    EXPECT_EQ(hatch->numLoops(), 0);
}

TEST_F(HatchBoundaries, BoundariesAHatchCannotTakeAreRefused) {
    auto* polyline = new AcDbPolyline;
    // The points are (0, 0), (1, 1) and (2, 4), which do not lie on one line.
    for (unsigned int i = 0; i < 3; ++i)
        polyline->addVertexAt(i, AcGePoint2d(i, i * i), 0.0, -1.0, -1.0);
    const AcDbObjectId outline = add(polyline);
    auto* tilted = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 2);
    const struct {
        const char* what;
        AcDbObjectIdArray ids;
        Acad::ErrorStatus status;
    } cases[] = {
        {"no ids", Ids({}), Acad::eInvalidInput},
        {"a polyline among others", Ids({outline, Ellipse()}), Acad::eInvalidInput},
        {"a circle off the plan", Ids({add(tilted)}), Acad::eInvalidInput},
        {"a null id", Ids({AcDbObjectId::kNull}), Acad::eNullObjectId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new hatch, so a count of 0 afterwards shows that the refused boundary
        // left no partial loop.
        AcDbHatch hatch;
        EXPECT_EQ(hatch.appendLoop(AcDbHatch::kExternal, c.ids), c.status);
        EXPECT_EQ(hatch.numLoops(), 0);
    }
    // One polyline is a polyline loop.
    AcDbHatch hatch;
    ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, Ids({outline})), Acad::eOk);
    EXPECT_TRUE(hatch.loopAt(0).isPolyline());
    EXPECT_EQ(hatch.loopAt(0).vertices.size(), 3u);
}

}  // namespace
