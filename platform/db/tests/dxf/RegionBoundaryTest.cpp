// A region made in the drawing is saved with the modeler's boundary data as the version holds
// it (text in the entity, or binary in the file's data store), which an independent reader
// takes as the region's face and edges.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Region.h"
#include "platform/db/filing/DxfPair.h"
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
std::string RegionChecks(const AcDbObjectId& region) {
    const std::string loop = Array({
        Array({"true", Point({0, 0, 2}), Point({4, 0, 2})}),
        Array({"false", Point({4, 0, 2}), Point({4, 3, 2})}),
        Array({"true", Point({4, 3, 2}), Point({0, 3, 2})}),
        Array({"true", Point({0, 3, 2}), Point({0, 0, 2})}),
    });
    const std::string circles = Array({Array({Point({4, 1.5, 2}), Point({0, 0, 1}), "1.5", "1"})});
    return Object({{"handle", Text(platform::db::HandleText(region.handle()))},
                   {"faces", "1"},
                   {"normal", Point({0, 0, 1})},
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

INSTANTIATE_TEST_SUITE_P(Versions, RegionBoundary, ::testing::ValuesIn(kVersions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
