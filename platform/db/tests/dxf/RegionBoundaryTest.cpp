// A region made in the drawing is saved with the modeler's boundary data as the version holds
// it (text in the entity, or binary in the file's data store), which an independent reader
// takes as the region's face and edges.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Region.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/testing/Json.h"
#include "platform/db/tests/SampleDrawing.h"
#include "platform/testing/FileBytes.h"

namespace {

using namespace dbtest::json;

struct VersionCase {
    const char* name;
    AcDb::AcDbDwgVersion version;
};

void PrintTo(const VersionCase& c, std::ostream* out) { *out << c.name; }

const VersionCase kVersions[] = {
    {"R2000", AcDb::kDHL_1015}, {"R2004", AcDb::kDHL_1800}, {"R2007", AcDb::kDHL_1021},
    {"R2010", AcDb::kDHL_1024}, {"R2013", AcDb::kDHL_1027}, {"R2018", AcDb::kDHL_1032},
};

class RegionBoundary : public dbtest::DrawingTest,
                       public ::testing::WithParamInterface<VersionCase> {
protected:
    // A clockwise outline at elevation 2 with an arc bulging out of its right side.
    AcDbObjectId addRegion(AcDbDatabase* into = nullptr) {
        AcDbPolyline outline;
        const double vertices[][3] = {{0, 0, 0}, {0, 3, 0}, {4, 3, -1}, {4, 0, 0}};
        for (const auto& v : vertices)
            outline.addVertexAt(outline.numVerts(), AcGePoint2d(v[0], v[1]), v[2]);
        outline.setClosed(true);
        outline.setElevation(2.0);
        AcDbVoidPtrArray curves;
        curves.append(&outline);
        AcDbVoidPtrArray regions;
        EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
        EXPECT_EQ(regions.length(), 1);
        return add(static_cast<AcDbRegion*>(regions[0]), into);
    }
};

// What an independent reader finds in the region addRegion makes. The face runs
// counter-clockwise about its normal, the outline's turn reversed; the arc, now
// counter-clockwise about the normal, lies on the circle through its ends.
// The same of a region moved since by a matrix of no scale.
std::string RegionChecks(const AcDbObjectId& region,
                         const AcGeMatrix3d& moved = AcGeMatrix3d::kIdentity) {
    const auto at = [&](double x, double y, double z) {
        return Point(AcGePoint3d(x, y, z).transformBy(moved));
    };
    const std::string normal = Vector(AcGeVector3d(AcGeVector3d::kZAxis).transformBy(moved));
    const std::string loop = Array({
        Array({"true", at(0, 0, 2), at(4, 0, 2)}),
        Array({"false", at(4, 0, 2), at(4, 3, 2)}),
        Array({"true", at(4, 3, 2), at(0, 3, 2)}),
        Array({"true", at(0, 3, 2), at(0, 0, 2)}),
    });
    const std::string circles = Array({Array({at(4, 1.5, 2), normal, "1.5", "1"})});
    return Object({{"handle", Text(platform::db::HandleText(region.handle()))},
                   {"faces", "1"},
                   {"normal", normal},
                   {"loop", loop},
                   {"circles", circles}});
}

TEST_P(RegionBoundary, IsReadByAnIndependentReaderAsOneFaceAlongTheOutline) {
    const AcDbObjectId region = addRegion();
    dbtest::TempFolder folder;
    const auto drawing = folder / "region.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(drawing).c_str(), false, GetParam().version), Acad::eOk);
    kest::testing::WriteBytes(folder / "checks.json",
                              Object({{"regions", Array({RegionChecks(region)})}}));
    const dbtest::ProgramResult result =
        dbtest::RunScript("dxf_oracle.py", {drawing.string(), (folder / "checks.json").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

// The groups of the first region's boundary data in the file and of the file's data store.
std::vector<std::pair<int, std::string>> BoundaryGroups(const std::filesystem::path& file) {
    platform::db::DxfPairs pairs;
    std::wstring error;
    EXPECT_TRUE(platform::db::ReadDxfPairs(kest::testing::ReadBytes(file), pairs, error));
    std::vector<std::pair<int, std::string>> groups;
    bool inData = false;
    bool inStore = false;
    bool dataRead = false;
    for (const platform::db::DxfPair& pair : pairs) {
        if (pair.code == 0 && inData) {
            inData = false;
            dataRead = true;
        }
        inData = inData || (!dataRead && pair.code == 100 && pair.text == "AcDbModelerGeometry");
        inStore = (inStore || (pair.code == 2 && pair.text == "ACDSDATA")) &&
                  !(pair.code == 0 && pair.text == "ENDSEC");
        if (inData || inStore) groups.emplace_back(pair.code, pair.text);
    }
    return groups;
}

TEST_P(RegionBoundary, ComesBackAsItWasThroughAnOpenAndASave) {
    addRegion();
    dbtest::TempFolder folder;
    const auto first = folder / "first.dxf";
    const auto second = folder / "second.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(first).c_str(), false, GetParam().version), Acad::eOk);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(first).c_str()), Acad::eOk);
    ASSERT_EQ(back.saveAs(dbtest::Wide(second).c_str()), Acad::eOk);
    const auto written = BoundaryGroups(first);
    EXPECT_GT(written.size(), 20u);
    EXPECT_EQ(BoundaryGroups(second), written);
}

// A drawing that read a data store keeps its schemas: a region made since files its data
// under the schema the store has, beside the record read.
TEST_F(RegionBoundary, JoinsTheDataStoreTheDrawingRead) {
    const AcDbObjectId read = addRegion();
    dbtest::TempFolder folder;
    const auto first = folder / "first.dxf";
    const auto second = folder / "second.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(first).c_str(), false, AcDb::kDHL_1027), Acad::eOk);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(first).c_str()), Acad::eOk);
    const AcDbObjectId made = addRegion(&back);
    ASSERT_EQ(back.saveAs(dbtest::Wide(second).c_str()), Acad::eOk);
    const auto groups = BoundaryGroups(second);
    EXPECT_EQ(std::count(groups.begin(), groups.end(),
                         std::pair<int, std::string>(1, "AcDb3DSolid_ASM_Data")),
              1);
    EXPECT_EQ(
        std::count(groups.begin(), groups.end(), std::pair<int, std::string>(0, "ACDSRECORD")), 2);
    kest::testing::WriteBytes(
        folder / "checks.json",
        Object({{"regions", Array({RegionChecks(read), RegionChecks(made)})}}));
    const dbtest::ProgramResult result =
        dbtest::RunScript("dxf_oracle.py", {second.string(), (folder / "checks.json").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

// The object of the same handle in another drawing.
AcDbObjectId IdIn(AcDbDatabase& database, const AcDbObjectId& id) {
    AcDbObjectId found;
    EXPECT_EQ(database.getAcDbObjectId(found, false, id.handle()), Acad::eOk);
    return found;
}

// A region whose data the file's store holds moves with it: the save gives the data the body's
// transform, or composes the one it has, and the data comes back moved from a second save.
TEST_F(RegionBoundary, MovesWithItsDataInTheDataStore) {
    const AcDbObjectId region = addRegion();
    dbtest::TempFolder folder;
    const auto read = folder / "read.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(read).c_str(), false, AcDb::kDHL_1032), Acad::eOk);
    const AcGeMatrix3d turned =
        AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)) *
        AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
    const AcGeMatrix3d lifted = AcGeMatrix3d::translation(AcGeVector3d(0, 0, 1));
    AcGeMatrix3d moved;
    auto file = read;
    for (const AcGeMatrix3d& move : {turned, lifted, lifted}) {
        AcDbDatabase back(false);
        ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
        {
            AcDbObjectPointer<AcDbRegion> entity(IdIn(back, region), AcDb::kForWrite);
            ASSERT_EQ(entity.openStatus(), Acad::eOk);
            ASSERT_EQ(entity->transformBy(move), Acad::eOk);
        }
        moved = move * moved;
        file = folder / ("moved" + std::to_string(&move - &turned) + ".dxf");
        ASSERT_EQ(back.saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
        kest::testing::WriteBytes(folder / "checks.json",
                                  Object({{"regions", Array({RegionChecks(region, moved)})}}));
        const dbtest::ProgramResult result =
            dbtest::RunScript("dxf_oracle.py", {file.string(), (folder / "checks.json").string()});
        EXPECT_EQ(result.exitCode, 0) << result.output;
    }
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
    const auto again = folder / "again.dxf";
    ASSERT_EQ(back.saveAs(dbtest::Wide(again).c_str()), Acad::eOk);
    EXPECT_EQ(BoundaryGroups(again), BoundaryGroups(file));
}

void ExpectSameExtents(const AcDbExtents& a, const AcDbExtents& b) {
    EXPECT_TRUE(a.minPoint().isEqualTo(b.minPoint()))
        << Point(a.minPoint()) << " " << Point(b.minPoint());
    EXPECT_TRUE(a.maxPoint().isEqualTo(b.maxPoint()))
        << Point(a.maxPoint()) << " " << Point(b.maxPoint());
}

// Read back in any version, wherever the version keeps the data, a region has the area and
// extents it was saved with, moves with them, and a copy has them too: a window and MOVE find
// it by them.
TEST_P(RegionBoundary, ReadBackKeepsItsAreaAndExtentsThroughAMoveAndACopy) {
    const AcDbObjectId made = addRegion();
    dbtest::TempFolder folder;
    const auto file = folder / "region.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str(), false, GetParam().version), Acad::eOk);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbRegion> original(made, AcDb::kForWrite);
    AcDbObjectPointer<AcDbRegion> read(IdIn(back, made), AcDb::kForWrite);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    const AcGeMatrix3d turned =
        AcGeMatrix3d::translation(AcGeVector3d(10, 0, 5)) *
        AcGeMatrix3d::rotation(std::numbers::pi / 3, AcGeVector3d(1, 1, 0), AcGePoint3d::kOrigin);
    for (const AcGeMatrix3d& move : {AcGeMatrix3d::kIdentity, turned}) {
        ASSERT_EQ(original->transformBy(move), Acad::eOk);
        ASSERT_EQ(read->transformBy(move), Acad::eOk);
        AcDbExtents expected;
        ASSERT_EQ(original->getGeomExtents(expected), Acad::eOk);
        double area = 0.0;
        ASSERT_EQ(original->getArea(area), Acad::eOk);
        AcDbExtents found;
        ASSERT_EQ(read->getGeomExtents(found), Acad::eOk);
        ExpectSameExtents(found, expected);
        double readArea = 0.0;
        EXPECT_EQ(read->getArea(readArea), Acad::eOk);
        EXPECT_NEAR(readArea, area, 1e-9);
        EXPECT_FALSE(read->isNull());
        const std::unique_ptr<AcDbRegion> copy(AcDbRegion::cast(read->clone()));
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->getGeomExtents(found), Acad::eOk);
        ExpectSameExtents(found, expected);
    }
}

// A non-uniform scale has no form in the modeler's transform: refused, the data as it was.
TEST_F(RegionBoundary, WithItsDataInTheDataStoreRefusesANonUniformScale) {
    const AcDbObjectId region = addRegion();
    dbtest::TempFolder folder;
    const auto read = folder / "read.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(read).c_str(), false, AcDb::kDHL_1032), Acad::eOk);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(read).c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbRegion> entity(IdIn(back, region), AcDb::kForWrite);
    AcGeMatrix3d stretched;
    stretched(0, 0) = 2.0;
    EXPECT_EQ(entity->transformBy(stretched), Acad::eCannotScaleNonUniformly);
    EXPECT_TRUE(entity->storedDataMove().isEqualTo(AcGeMatrix3d::kIdentity));
}

// Digits of the store that are no hex digits are no data to move: refused, not taken apart.
TEST_F(RegionBoundary, WithDataInTheStoreThatIsNoHexDigitsRefusesAMove) {
    const AcDbObjectId region = addRegion();
    dbtest::TempFolder folder;
    const auto read = folder / "read.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(read).c_str(), false, AcDb::kDHL_1032), Acad::eOk);
    std::string text = kest::testing::ReadBytes(read);
    const size_t code = text.find("310", text.find("ACDSRECORD"));
    ASSERT_NE(code, std::string::npos);
    text.replace(text.find('\n', code) + 1, 2, "ZZ");
    kest::testing::WriteBytes(read, text);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(read).c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbRegion> entity(IdIn(back, region), AcDb::kForWrite);
    EXPECT_EQ(entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))),
              Acad::eNotApplicable);
}

INSTANTIATE_TEST_SUITE_P(Versions, RegionBoundary, ::testing::ValuesIn(kVersions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
