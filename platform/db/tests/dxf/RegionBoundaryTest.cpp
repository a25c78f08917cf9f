// A region made in the drawing is saved with the modeler's boundary data that the version
// holds in the entity, which an independent reader takes as the region's face and edges.

#include <gtest/gtest.h>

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
    {"R2000", AcDb::kDHL_1015},
    {"R2004", AcDb::kDHL_1800},
    {"R2007", AcDb::kDHL_1021},
    {"R2010", AcDb::kDHL_1024},
};

class RegionBoundary : public dbtest::DrawingTest,
                       public ::testing::WithParamInterface<VersionCase> {
protected:
    // A clockwise outline at elevation 2 with an arc bulging out of its right side.
    AcDbObjectId addRegion() {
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
        return add(static_cast<AcDbRegion*>(regions[0]));
    }
};

TEST_P(RegionBoundary, IsReadByAnIndependentReaderAsOneFaceAlongTheOutline) {
    const AcDbObjectId region = addRegion();
    dbtest::TempFolder folder;
    const auto drawing = folder / "region.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(drawing).c_str(), false, GetParam().version), Acad::eOk);
    // The face runs counter-clockwise about its normal, the outline's turn reversed.
    const std::string loop = Array({
        Array({"true", Point({0, 0, 2}), Point({4, 0, 2})}),
        Array({"false", Point({4, 0, 2}), Point({4, 3, 2})}),
        Array({"true", Point({4, 3, 2}), Point({0, 3, 2})}),
        Array({"true", Point({0, 3, 2}), Point({0, 0, 2})}),
    });
    // The arc, now counter-clockwise about the normal, on the circle through its ends.
    const std::string circles = Array({Array({Point({4, 1.5, 2}), Point({0, 0, 1}), "1.5", "1"})});
    kest::testing::WriteBytes(
        folder / "checks.json",
        Object(
            {{"regions", Array({Object({{"handle", Text(platform::db::HandleText(region.handle()))},
                                        {"faces", "1"},
                                        {"normal", Point({0, 0, 1})},
                                        {"loop", loop},
                                        {"circles", circles}})})}}));
    const dbtest::ProgramResult result =
        dbtest::RunScript("dxf_oracle.py", {drawing.string(), (folder / "checks.json").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

// The groups of the first region's boundary data in the file.
std::vector<std::pair<int, std::string>> BoundaryGroups(const std::filesystem::path& file) {
    platform::db::DxfPairs pairs;
    std::wstring error;
    EXPECT_TRUE(platform::db::ReadDxfPairs(kest::testing::ReadBytes(file), pairs, error));
    std::vector<std::pair<int, std::string>> groups;
    bool inData = false;
    for (const platform::db::DxfPair& pair : pairs) {
        if (pair.code == 0 && inData) break;
        inData = inData || (pair.code == 100 && pair.text == "AcDbModelerGeometry");
        if (inData) groups.emplace_back(pair.code, pair.text);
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

INSTANTIATE_TEST_SUITE_P(Versions, RegionBoundary, ::testing::ValuesIn(kVersions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
