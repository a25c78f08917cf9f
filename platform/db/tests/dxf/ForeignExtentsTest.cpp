// Entities the layer keeps as another program's groups (solids, traces, multilines, meshes,
// polyface and polygon-mesh polylines, helices, multileaders) have the extents that program
// measures, so a window takes them and a MOVE of what it took takes them along.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/ForeignObject.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

struct Box {
    std::string kind;
    AcGePoint3d min;
    AcGePoint3d max;
};

// The other program's boxes of the drawing's model space, by handle.
std::map<std::string, Box> MeasuredByTheOtherProgram(const std::string& source) {
    const auto measured = dbtest::RunScript("extents_oracle.py", {"measure", source});
    EXPECT_EQ(measured.exitCode, 0) << measured.output << measured.errors;
    std::map<std::string, Box> boxes;
    std::istringstream lines(measured.output);
    std::string handle;
    Box box;
    while (lines >> handle >> box.kind >> box.min.x >> box.min.y >> box.min.z >> box.max.x >>
           box.max.y >> box.max.z)
        boxes[handle] = box;
    return boxes;
}

bool Near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

bool Holds(const Box& outer, const Box& inner) {
    constexpr double kSlack = 1e-9;
    return outer.min.x <= inner.min.x + kSlack && outer.min.y <= inner.min.y + kSlack &&
           outer.min.z <= inner.min.z + kSlack && outer.max.x >= inner.max.x - kSlack &&
           outer.max.y >= inner.max.y - kSlack && outer.max.z >= inner.max.z - kSlack;
}

Box BoxOf(const AcDbExtents& extents) { return {"", extents.minPoint(), extents.maxPoint()}; }
bool Holds(const AcDbExtents& outer, const Box& inner) { return Holds(BoxOf(outer), inner); }
bool Holds(const Box& outer, const AcDbExtents& inner) { return Holds(outer, BoxOf(inner)); }

TEST(ForeignEntityExtents, AreTheBoxesTheOtherProgramMeasures) {
    dbtest::TempFolder folder;
    const std::string source = (folder / "foreign.dxf").string();
    const auto made = dbtest::RunScript("extents_oracle.py", {"make", source});
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    const std::map<std::string, Box> boxes = MeasuredByTheOtherProgram(source);
    AcDbDatabase db(false);
    ASSERT_EQ(db.dxfIn(dbtest::Wide(source).c_str()), Acad::eOk) << db.lastFileError();
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(space.openStatus(), Acad::eOk);
    std::multiset<std::string> measured;
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        if (platform::db::ForeignEntity::cast(entity.object()) == nullptr) continue;
        const std::string handle = platform::WideToUtf8(platform::db::HandleText(id.handle()));
        const auto theirs = boxes.find(handle);
        ASSERT_NE(theirs, boxes.end()) << handle;
        const Box& box = theirs->second;
        AcDbExtents ours;
        ASSERT_EQ(entity->getGeomExtents(ours), Acad::eOk) << box.kind;
        measured.insert(box.kind);
        // A helix is bounded by its spline's control points, whose hull holds the curve.
        if (box.kind == "HELIX") {
            EXPECT_TRUE(Holds(ours, box));
            continue;
        }
        // A multileader by its content's place and its leaders: inside what the other program
        // draws of it (arrowheads and text too), and holding its leader lines' vertices.
        if (box.kind == "MULTILEADER") {
            EXPECT_TRUE(Holds(box, ours));
            EXPECT_TRUE(Holds(ours, Box{"", {40, 20, 0}, {80, 28, 0}}));
            continue;
        }
        EXPECT_TRUE(Near(ours.minPoint(), box.min) && Near(ours.maxPoint(), box.max))
            << box.kind << " " << handle;
    }
    EXPECT_EQ(measured,
              (std::multiset<std::string>{"HELIX", "MESH", "MLINE", "MLINE", "MULTILEADER",
                                          "POLYLINE", "POLYLINE", "SOLID", "SOLID", "TRACE"}));
}

}  // namespace
