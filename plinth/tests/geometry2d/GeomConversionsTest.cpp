/*
 * Checks the conversions between drawing entities, plan polylines, the geometry library's lines
 * and composite curves, and the drawing of such lines for diagnosis. One group converts entities
 * read from a DXF file that a Python script writes for each test, found by layer name. Another
 * builds small inputs in place to pin down what happens to a target that already holds vertices.
 * The last draws into a document's model space and follows the running count of entities there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/Stub.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "plinth/geometry2d/GeomConversions.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using kest::geometry::CPoint2d;
using kest::geometry::CPoint3d;

struct Vertex {
    double x, y, bulge;
};

// These vertices have to match the polyline on layer TRACE that the script draws. A bulge is the
// tangent of a quarter of the arc's angle and belongs to the segment that starts at its vertex:
// 0.5 turns about 106.26 degrees counterclockwise, -1 is a clockwise half circle.
const std::vector<Vertex> kTrace{{0, 0, 0.5}, {10, 0, -1}, {20, 0, 0}, {20, 15, 0.25}, {5, 20, 0}};

void ExpectVertices(const AcDbPolyline& polyline, const std::vector<Vertex>& expected) {
    // The count is checked before the loop so that expected[i] stays in range; a failure here
    // leaves this helper, but the calling test goes on.
    ASSERT_EQ(polyline.numVerts(), expected.size());
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        polyline.getPointAt(i, point);
        polyline.getBulgeAt(i, bulge);
        EXPECT_NEAR(point.x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(point.y, expected[i].y, 1e-9) << i;
        EXPECT_NEAR(bulge, expected[i].bulge, 1e-12) << i;
    }
}

// The entities of a drawing that ezdxf wrote, by layer.
class EzdxfDrawing : public testing::Test {
protected:
    // Runs anew for each test of the fixture. The checks are EXPECT ones because gtest's ASSERT
    // macros return from the function and cannot be used in a constructor.
    EzdxfDrawing() {
        const auto made = folder / "arcs.dxf";
        const kest::testing::ProgramResult result = kest::testing::RunProgram(
            {"/usr/bin/python3",
             (std::filesystem::path(KEST_TEST_DATA).parent_path() / "arcs_drawing.py").string(),
             made.string()},
            std::chrono::seconds(120));
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_EQ(drawing.readDwgFile(platform::Utf8ToWide(made.string()).c_str()), Acad::eOk);
        AcDbObjectPointer<AcDbBlockTableRecord> space(drawing.modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            const auto* entity = AcDbEntity::cast(id.stub()->object());
            // Entities are keyed by layer, so a second one on the same layer would replace the
            // first; the drawing needs one entity per layer that is looked up.
            byLayer[entity->layer().str()] = entity;
        }
    }
    template <class Kind>
    const Kind& entity(const std::wstring& layer) {
        const Kind* found = Kind::cast(byLayer[layer]);
        EXPECT_NE(found, nullptr) << platform::WideToUtf8(layer);
        return *found;
    }

    // Members are destroyed in reverse order: the map of plain pointers goes before the database
    // whose objects it points to, and the database before the folder its file was read from.
    kest::testing::TempFolder folder;
    // With false the database is built without default contents, as readDwgFile expects of the
    // database it fills.
    AcDbDatabase drawing{false};
    std::map<std::wstring, const AcDbEntity*> byLayer;
};

TEST_F(EzdxfDrawing, PlanPolylinesTakeTheVerticesAndBulgesButNotTheClosingSegment) {
    const geometry::polyline2d trace(&entity<AcDbPolyline>(L"TRACE"));
    ASSERT_EQ(trace.GetVertexCount(), 5);
    for (size_t i = 0; i < kTrace.size(); ++i) {
        EXPECT_EQ(trace.GetVertexes()[i].first, AcGePoint2d(kTrace[i].x, kTrace[i].y));
        EXPECT_DOUBLE_EQ(trace.GetVertexes()[i].second, kTrace[i].bulge);
    }
    double end = 0.0;
    double length = 0.0;
    // The expected length comes from the drawing polyline's own distance at its end parameter, not
    // from a formula repeated here.
    ASSERT_EQ(entity<AcDbPolyline>(L"TRACE").getEndParam(end), Acad::eOk);
    ASSERT_EQ(entity<AcDbPolyline>(L"TRACE").getDistAtParam(end, length), Acad::eOk);
    EXPECT_NEAR(trace.GetLength(), length, 1e-9);
    geometry::polyline2d closed;
    closed.setPoints(&entity<AcDbPolyline>(L"CLOSED"));
    EXPECT_EQ(closed.GetVertexCount(), 3);
    // The second term is the arc's radius times its angle: chord 6 and bulge 0.3 give 6 * 1.09 /
    // 1.2 = 5.45 and 4 * atan(0.3), about 1.1658 radians, so about 6.354. With the straight 8 this
    // makes about 14.354, and the closing side adds nothing.
    EXPECT_NEAR(closed.GetLength(), 8 + 6 * (1 + 0.09) / (4 * 0.3) * 4 * std::atan(0.3), 1e-9);
}

TEST_F(EzdxfDrawing, GeometryLibraryLinesKeepOrDropTheBulges) {
    kest::geometry::CPolyline withArcs;
    ASSERT_TRUE(geometry::AsKeGePolyline(entity<AcDbPolyline>(L"TRACE"), withArcs));
    ASSERT_EQ(withArcs.GetVertexCount(), 5u);
    for (unsigned i = 0; i < 5; ++i) {
        CPoint2d point;
        double bulge = 0.0;
        ASSERT_TRUE(withArcs.GetVertexInfo(i, point, bulge));
        EXPECT_EQ(bulge, kTrace[i].bulge);
    }
    kest::geometry::CSegmentLine2d chords;
    // This vertex must be gone after the conversion: five vertices, not six, show that the target
    // is replaced.
    chords.Append(CPoint2d(99, 99));
    ASSERT_TRUE(geometry::AsKeGeSegmentLine(entity<AcDbPolyline>(L"TRACE"), chords));
    ASSERT_EQ(chords.GetVertexCount(), 5u);
    // The bulged segments count by their chords here, so the sum is about 50.81.
    EXPECT_DOUBLE_EQ(chords.GetLength(), 10 + 10 + 15 + std::hypot(15, 5));

    struct ArcCase {
        const wchar_t* layer;
        double degrees;
    };
    for (const ArcCase& c : {ArcCase{L"ARC270", 270}, ArcCase{L"ARC90", 90}}) {
        kest::geometry::CPolyline arc;
        ASSERT_TRUE(geometry::AsKeGePolyline(entity<AcDbArc>(c.layer), arc));
        ASSERT_EQ(arc.GetVertexCount(), 2u);
        for (unsigned i = 0; i < 2; ++i) {
            CPoint2d point;
            double bulge = 0.0;
            ASSERT_TRUE(arc.GetVertexInfo(i, point, bulge));
            // Both vertices carry the arc's bulge, also the last, from which no segment starts:
            // tan(67.5°) is about 2.4142 for 270 degrees, tan(22.5°) about 0.4142 for 90.
            EXPECT_NEAR(bulge, std::tan(c.degrees / 4 * std::numbers::pi / 180), 1e-12);
        }
    }
    kest::geometry::CPolyline line;
    ASSERT_TRUE(geometry::AsKeGePolyline(entity<AcDbLine>(L"LINE"), line));
    EXPECT_DOUBLE_EQ(line.GetLength(), 5.0);
}

TEST_F(EzdxfDrawing, CompositeCurvesGoThereAndBack) {
    // A modifiable copy of the polyline, because PolylineToCurve takes a pointer to non-const.
    AcDbPolyline trace;
    geometry::polyline2d(&entity<AcDbPolyline>(L"TRACE")).GetAcDbPolyline(&trace);
    AcGeCompositeCurve2d* curve = nullptr;
    ASSERT_TRUE(geometry::PolylineToCurve(&trace, curve));
    // The caller owns the curve that PolylineToCurve hands out, hence the unique_ptr right after
    // the call.
    const std::unique_ptr<AcGeCompositeCurve2d> owned(curve);
    AcGeVoidPointerArray pieces;
    curve->getCurveList(pieces);
    EXPECT_EQ(pieces.length(), 4);
    AcDbPolyline back;
    // The vertex and the elevation are leftovers that the conversion back has to clear; otherwise
    // six vertices or an elevation of 4 would show.
    back.addVertexAt(0, AcGePoint2d(50, 50), 0.7);
    back.setElevation(4.0);
    ASSERT_TRUE(geometry::CurveToPolyline(&back, curve));
    ExpectVertices(back, kTrace);
    EXPECT_EQ(back.elevation(), 0.0);

    AcGeCompositeCurve2d* closing = nullptr;
    ASSERT_TRUE(geometry::PolylineToCurve(
        const_cast<AcDbPolyline*>(&entity<AcDbPolyline>(L"CLOSED")), closing));
    const std::unique_ptr<AcGeCompositeCurve2d> ownedClosing(closing);
    closing->getCurveList(pieces);
    // Three vertices of a closed polyline give two pieces: the closing segment is left out here as
    // well.
    EXPECT_EQ(pieces.length(), 2);
    // The curve already belongs to ownedClosing, so whatever the refused call does to this pointer
    // cannot leak it.
    EXPECT_FALSE(geometry::PolylineToCurve(nullptr, closing));
    EXPECT_FALSE(geometry::CurveToPolyline(nullptr, curve));
}

TEST(GeomConversions, ShortLinesAndSinglePointsLeaveTheTargetAlone) {
    AcDbPolyline target;
    target.addVertexAt(0, AcGePoint2d(1, 1));
    target.addVertexAt(1, AcGePoint2d(2, 2));
    EXPECT_FALSE(geometry::AsAcDbPolyline(std::vector<CPoint2d>{CPoint2d(0, 0)}, target));
    // The two points lie 5e-7 apart, too close to count as a line, and the target has to keep the
    // two vertices it had.
    const kest::geometry::CPolyline tiny(
        std::vector<CPoint2d>{CPoint2d(0, 0), CPoint2d(0.0000005, 0)});
    EXPECT_FALSE(geometry::AsAcDbPolyline(tiny, target));
    EXPECT_EQ(target.numVerts(), 2u);
    const kest::geometry::CSegmentLine3d rising(
        std::vector<CPoint3d>{CPoint3d(0, 0, 0), CPoint3d(3, 4, 9), CPoint3d(3, 8, 1)});
    ASSERT_TRUE(geometry::AsAcDbPolyline(rising, target));
    // The heights 0, 9 and 1 are dropped, the bulges are zero, and the target's former vertices
    // are replaced.
    ExpectVertices(target, {{0, 0, 0}, {3, 4, 0}, {3, 8, 0}});
    kest::geometry::CSegmentLine2d plan(std::vector<CPoint2d>{CPoint2d(-1, -1)});
    geometry::AsKeGeSegmentLine2d(rising, plan);
    // This conversion appends instead of replacing: the one vertex already there plus three make
    // four.
    EXPECT_EQ(plan.GetVertexCount(), 4u);
    AcDbLine line;
    geometry::AsAcDbLine(kest::geometry::CLineSegment2d(CPoint2d(1, 2), CPoint2d(3, 4)), line);
    EXPECT_EQ(line.endPoint(), AcGePoint3d(3, 4, 0));
}

// A polyline that names another type than its own.
class Misnamed : public kest::geometry::CPolyline {
public:
    explicit Misnamed(Type type)
        : kest::geometry::CPolyline(std::vector<CPoint2d>{CPoint2d(0, 0), CPoint2d(5, 0)}),
          m_type(type) {}
    Type GetType() const override { return m_type; }

private:
    Type m_type;
};

class DiagnosticLines : public DocumentSession {
protected:
    size_t count() {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForRead);
        return space->entityIds().size();
    }
};

TEST_F(DiagnosticLines, EachKindOfLineDrawsWhatItHolds) {
    const std::vector<CPoint3d> points{CPoint3d(0, 0, 0), CPoint3d(3, 4, 9), CPoint3d(3, 8, 1)};
    ASSERT_TRUE(geometry::DrawGeomPolyline(kest::geometry::CSegmentLine3d(points), 3, L"Отладка"));
    // Three space points add two entities, one between each two neighbours. The counts below run
    // on from here, since nothing is erased between the calls.
    EXPECT_EQ(count(), 2u);
    const kest::geometry::CSegmentLine3d course(points);
    const kest::geometry::CSegmentLine2d plan(
        std::vector<CPoint2d>{CPoint2d(0, 0), CPoint2d(3, 4), CPoint2d(3, 8)});
    const kest::geometry::CPolyline3d marked(plan, course);
    ASSERT_TRUE(geometry::DrawGeomPolyline(marked, 3, L"Отладка"));
    EXPECT_EQ(count(), 4u);
    ASSERT_TRUE(geometry::DrawGeomPolyline(plan, 2, L"0"));
    EXPECT_EQ(count(), 5u);
    // Through the interface the overload no longer knows the class and has to go by the type the
    // object reports.
    const kest::geometry::ILineServices& asLine = plan;
    ASSERT_TRUE(geometry::DrawGeomPolyline(asLine, 2, L"0"));
    EXPECT_EQ(count(), 6u);
    EXPECT_FALSE(geometry::DrawGeomPolyline(
        static_cast<const kest::geometry::ILineServices&>(
            Misnamed(static_cast<kest::geometry::ILineServices::Type>(7))),
        1, L"0"));
    // The type named here is another class than the object's, so trusting it for a cast would
    // misread the object; the call has to refuse.
    EXPECT_FALSE(
        geometry::DrawGeomPolyline(static_cast<const kest::geometry::ILineServices&>(
                                       Misnamed(kest::geometry::ILineServices::kSegmentLine)),
                                   1, L"0"));
    const kest::geometry::CPolyline tiny(std::vector<CPoint2d>{CPoint2d(0, 0), CPoint2d(0, 0)});
    EXPECT_FALSE(geometry::DrawGeomPolyline(tiny, 1, L"0"));
    EXPECT_EQ(count(), 6u);
    // A single space point has no neighbour to be joined to: the call succeeds and adds nothing,
    // unlike the plan polyline of two equal points above, which is refused.
    ASSERT_TRUE(geometry::DrawGeomPolyline(
        kest::geometry::CSegmentLine3d(std::vector<CPoint3d>{CPoint3d(1, 1, 1)}), 1, L"0"));
    EXPECT_EQ(count(), 6u);
}

}  // namespace
