/*
 * Draws faces from points with BuildCMRByPoints and examines the result: the corners, layer and
 * colour of the faces, the progress meter, and the saved file as an external script reads it. The
 * fixture's two option records give layer black colour 3 and layer red colour 1, and the layer
 * passed to the call decides which record applies. The tests expect the id array to be refilled by
 * each call, so ids[0] belongs to the latest one.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/StatusBarProgress.h"
#include "plinth/tests/OracleSupport.h"
#include "terrain/points/CmrByPoints.h"
#include "terrain/surface/LayerSearch.h"
#include "terrain/tests/TerrainDrawing.h"

namespace {

class CmrByPoints : public dtmtest::TerrainDrawing {
protected:
    CEntOptItem Options(const wchar_t* layer, Adesk::UInt16 color) {
        CEntOptItem options;
        options.layer = layer;
        options.color = color;
        return options;
    }
    AcArray<AcGePoint3d> Points(std::initializer_list<AcGePoint3d> points) {
        AcArray<AcGePoint3d> array;
        for (const AcGePoint3d& point : points) array.append(point);
        return array;
    }
    const CEntOptItem existing = Options(L"black", 3);
    const CEntOptItem design = Options(L"red", 1);
};

// The fifth point repeats the plan position of the fourth at height 99. Four positions make two
// triangles, and no corner may carry 99, so the earlier point is the one kept.
TEST_F(CmrByPoints, EachTriangleBecomesAFaceOnTheLayerWithItsRecordsOptions) {
    AcArray<AcDbObjectId> ids;
    ASSERT_TRUE(dtm::BuildCMRByPoints(
        L"black", existing, design,
        Points({AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 2), AcGePoint3d(0, 10, 3),
                AcGePoint3d(10, 10, 4), AcGePoint3d(10, 10, 99)}),
        &ids));
    ASSERT_EQ(ids.length(), 2);
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectPointer<AcDbFace> face(ids[i], AcDb::kForRead);
        ASSERT_EQ(face.openStatus(), Acad::eOk);
        EXPECT_EQ(face->colorIndex(), 3);
        EXPECT_EQ(std::wstring(face->layer().kwszPtr()), L"black");
        for (Adesk::UInt16 k = 0; k < 3; ++k) {
            AcGePoint3d corner;
            face->getVertexAt(k, corner);
            EXPECT_NE(corner.z, 99.0);
        }
    }
    std::vector<CString> layers;
    ASSERT_TRUE(dtm::FindCmrLayers(layers, false));
    EXPECT_EQ(layers, std::vector<CString>{L"black"});
}

TEST_F(CmrByPoints, ALayerOfNeitherRecordTakesNoOptionsAndBothRecordsApplyFirstLast) {
    AcArray<AcDbObjectId> ids;
    const auto points =
        Points({AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 2), AcGePoint3d(0, 10, 3)});
    ASSERT_TRUE(dtm::BuildCMRByPoints(L"other", existing, design, points, &ids));
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(AcDbObjectPointer<AcDbFace>(ids[0], AcDb::kForRead)->colorIndex(), 256);
    // Both records name this layer; the expected colour 5 comes from the first one passed, not 6
    // from the second.
    ASSERT_TRUE(
        dtm::BuildCMRByPoints(L"same", Options(L"same", 5), Options(L"same", 6), points, &ids));
    EXPECT_EQ(AcDbObjectPointer<AcDbFace>(ids[0], AcDb::kForRead)->colorIndex(), 5);
}

TEST_F(CmrByPoints, FewerThanThreePlanPositionsDrawNothingAndSucceed) {
    AcArray<AcDbObjectId> ids;
    // A stale id shows that the array is emptied even when nothing is drawn.
    ids.append(AcDbObjectId());
    // Three points but only two plan positions, as (0, 0) comes twice.
    ASSERT_TRUE(dtm::BuildCMRByPoints(
        L"black", existing, design,
        Points({AcGePoint3d(0, 0, 1), AcGePoint3d(0, 0, 2), AcGePoint3d(5, 5, 3)}), &ids));
    EXPECT_TRUE(ids.isEmpty());
}

TEST_F(CmrByPoints, TheMeterRunsFromNoughtTowardsAHundredAndTheBarIsRestored) {
    std::vector<int> positions;
    std::wstring label;
    // The position is noted only when the meter is reported hidden, so a single entry means it was
    // hidden once, still holding its last value.
    platform::ed::SetProgressMeterObserver([&](const platform::ed::ProgressMeter& meter) {
        if (meter.shown)
            label = meter.label;
        else
            positions.push_back(meter.position);
    });
    AcArray<AcGePoint3d> points;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) points.append(AcGePoint3d(i * 3 + 0.1 * j, j * 2, i + j));
    AcArray<AcDbObjectId> ids;
    ASSERT_TRUE(dtm::BuildCMRByPoints(L"red", existing, design, points, &ids));
    // The observer refers to locals of this test, so it is removed before they end.
    platform::ed::SetProgressMeterObserver(nullptr);
    EXPECT_EQ(label, L"Marks collection");
    ASSERT_EQ(positions.size(), 1u);
    // Integer division over the faces drawn: 32 faces would give 3100 / 32 = 96, so the meter
    // stops short of 100.
    EXPECT_EQ(positions[0], (ids.length() - 1) * 100 / ids.length());
    EXPECT_FALSE(platform::ed::StatusBarProgressMeter().shown);
}

TEST_F(CmrByPoints, TheSavedFacesAreScipysTrianglesOfThePointsInAnIndependentReader) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0.0, 500.0), height(100.0, 150.0);
    AcArray<AcGePoint3d> points;
    std::ostringstream json;
    json.precision(17);
    json << "{\"layer\": \"red\", \"points\": [";
    for (int i = 0; i < 80; ++i) {
        points.append(AcGePoint3d(coordinate(random), coordinate(random), height(random)));
        // Written from the array itself, so the script gets the very points that are drawn.
        json << (i == 0 ? "" : ",") << "[" << points[i].x << "," << points[i].y << ","
             << points[i].z << "]";
    }
    json << "]}";
    // The id array is optional; this call passes none.
    ASSERT_TRUE(dtm::BuildCMRByPoints(L"red", existing, design, points, nullptr));
    // The folder has to outlive the script, which is given the path of the file saved in it.
    kest::testing::TempFolder folder;
    const std::string saved = (folder / "surface.dxf").string();
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(saved).c_str()), Acad::eOk);
    plinthtest::ExpectScriptAgrees("cmr_oracle.py", json.str(), {saved});
}

}  // namespace
