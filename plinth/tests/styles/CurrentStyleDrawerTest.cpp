/*
 * Exercises drawing functions that add entities to the current space of the working drawing with a
 * current style of layer, colour, linetype, linetype scale and line weight. That style is kept
 * between calls: the first drawing sets it up, and a change of working drawing drops it. A test
 * that wants its own values in what it draws therefore sets the drawer up first and changes the
 * style afterwards. Results are read back from the block table record by position, as the ids come
 * in the order in which the entities were added.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Point.h"
#include "platform/db/entities/Xline.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "plinth/styles/CurrentStyleDrawer.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using namespace cmnAcadDraw;
using DrawStyle::kByLayer;
using DrawStyle::kGreen;
using DrawStyle::kRed;

// Gives the tests a document session and helpers to read the drawing back. They open records for
// read and close them on return, so the next drawing call can open the same space for write.
class CurrentStyleDrawer : public DocumentSession {
protected:
    // The entities of a block table record, in the order they were added.
    static std::vector<AcDbObjectId> EntitiesOf(const AcDbObjectId& space) {
        AcDbObjectPointer<AcDbBlockTableRecord> record(space, AcDb::kForRead);
        return record->entityIds();
    }
    std::vector<AcDbObjectId> ModelSpace() const { return EntitiesOf(db()->modelSpaceId()); }
    // The status of getAt is not looked at: for an unknown name the id stays null, and callers
    // test for that.
    AcDbObjectId LayerNamed(const wchar_t* name) const {
        AcDbObjectPointer<AcDbLayerTable> table(db()->layerTableId(), AcDb::kForRead);
        AcDbObjectId id;
        table->getAt(name, id);
        return id;
    }
    // Opens one entity as the given class and runs the checks while it is open. An entity of
    // another class fails to open, so the type is checked too. The ASSERT leaves this helper
    // alone; the calling test goes on.
    template <class Entity, class Check>
    static void Expect(const AcDbObjectId& id, Check check) {
        AcDbObjectPointer<Entity> entity(id, AcDb::kForRead);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        check(*entity);
    }
};

TEST_F(CurrentStyleDrawer, FirstDrawingSetsUpTheGeometryStyleOnTheTestLayer) {
    // Sets a mode other than the one the set-up chooses, so that the check after the drawing can
    // see it replaced.
    SetDrawingMode(DrawStyle::k3DGraphicsMode);
    ASSERT_EQ(DrawLine(AcGePoint2d(0, 0), AcGePoint2d(3, 4)), Acad::eOk);
    EXPECT_EQ(GetDrawingMode(), DrawStyle::kGeometryMode) << "the first drawing overrides it";
    const AcDbObjectId layer = LayerNamed(kGeometryTestLayer);
    ASSERT_FALSE(layer.isNull());
    {
        AcDbObjectPointer<AcDbLayerTableRecord> record(layer, AcDb::kForRead);
        EXPECT_EQ(record->color().colorIndex(), 7);
        EXPECT_EQ(record->lineWeight(), AcDb::kLnWtByLwDefault);
        EXPECT_TRUE(record->isPlottable());
        EXPECT_FALSE(record->isOff() || record->isFrozen() || record->isLocked() ||
                     record->isHidden());
    }
    const std::vector<AcDbObjectId> entities = ModelSpace();
    ASSERT_EQ(entities.size(), 1u);
    Expect<AcDbLine>(entities[0], [&](const AcDbLine& line) {
        EXPECT_EQ(line.layerId(), layer);
        // The line takes its colour from the layer, whose own colour index was checked above.
        EXPECT_EQ(line.colorIndex(), kByLayer);
        EXPECT_EQ(line.lineWeight(), AcDb::kLnWtByLwDefault);
        AcDbObjectPointer<AcDbLinetypeTableRecord> linetype(line.linetypeId(), AcDb::kForRead);
        EXPECT_EQ(std::wstring(linetype->name()), L"Continuous");
        EXPECT_EQ(line.startPoint(), AcGePoint3d(0, 0, 0));
        EXPECT_EQ(line.endPoint(), AcGePoint3d(3, 4, 0));
    });
    EXPECT_EQ(GetCurLinetypeScale(), 0.0);
}

TEST_F(CurrentStyleDrawer, EntitiesGoToTheCurrentSpaceWithTheCurrentStyle) {
    ASSERT_EQ(EnsureDrawerInitialised(), Acad::eOk);
    // The layer is chosen once, before the loop, and must hold for both spaces; colour, scale and
    // weight are set again on each pass.
    AcDbObjectId layer;
    ASSERT_EQ(SetCurLayer(L"Сети", L"Continuous", 3, AcDb::kLnWt050, true, false, false, false,
                          false, AcCmTransparency()),
              Acad::eOk);
    layer = GetCurLayer();
    for (const bool modelSpace : {true, false}) {
        // Tilemode decides which space is current: true for model space, false for paper space. As
        // each pass draws into the other space, each space ends with one circle.
        ASSERT_EQ(db()->setTilemode(modelSpace), Acad::eOk);
        SetCurColorIndex(kRed);
        SetCurLinetypeScale(2.5);
        SetCurLineWeight(AcDb::kLnWt035);
        ASSERT_EQ(DrawCircle(AcGePoint3d(1, 2, 3), 4.0), Acad::eOk);
        const AcDbObjectId space = modelSpace ? db()->modelSpaceId() : db()->paperSpaceId();
        const std::vector<AcDbObjectId> entities = EntitiesOf(space);
        ASSERT_EQ(entities.size(), 1u) << (modelSpace ? "model" : "paper");
        Expect<AcDbCircle>(entities.back(), [&](const AcDbCircle& circle) {
            EXPECT_EQ(circle.colorIndex(), kRed);
            EXPECT_EQ(circle.linetypeScale(), 2.5);
            EXPECT_EQ(circle.lineWeight(), AcDb::kLnWt035);
            EXPECT_EQ(circle.layerId(), layer);
            EXPECT_EQ(circle.center(), AcGePoint3d(1, 2, 3));
            EXPECT_EQ(circle.radius(), 4.0);
        });
    }
}

// The second call names the same layer with other values throughout. The layer becomes current as
// it stands, so colour 5 is not replaced by 1 and the layer is not locked.
TEST_F(CurrentStyleDrawer, ExistingLayerIsMadeCurrentUnchanged) {
    AcDbObjectId made;
    ASSERT_EQ(SetCurLayer(L"Трубы", L"Continuous", 5, AcDb::kLnWt025, true, false, false, false,
                          false, AcCmTransparency()),
              Acad::eOk);
    made = GetCurLayer();
    ASSERT_EQ(SetCurLayer(L"Трубы", L"Continuous", 1, AcDb::kLnWt100, false, true, true, true, true,
                          AcCmTransparency()),
              Acad::eOk);
    EXPECT_EQ(GetCurLayer(), made);
    AcDbObjectPointer<AcDbLayerTableRecord> record(made, AcDb::kForRead);
    EXPECT_EQ(record->color().colorIndex(), 5);
    EXPECT_EQ(record->lineWeight(), AcDb::kLnWt025);
    EXPECT_FALSE(record->isLocked());
}

// A failed call must leave no trace: neither a half-made layer in the table nor a change of the
// current layer.
TEST_F(CurrentStyleDrawer, NewLayerNeedsItsLineTypeInTheDrawing) {
    const AcDbObjectId before = GetCurLayer();
    EXPECT_NE(SetCurLayer(L"Пунктир", L"NOSUCHTYPE", 1, AcDb::kLnWt025, true, false, false, false,
                          false, AcCmTransparency()),
              Acad::eOk);
    EXPECT_TRUE(LayerNamed(L"Пунктир").isNull());
    EXPECT_EQ(GetCurLayer(), before);
}

TEST_F(CurrentStyleDrawer, LinetypeByName) {
    // An empty name has a status of its own, apart from that of a name which the drawing does not
    // know.
    EXPECT_EQ(SetCurLinetype(CString(), nullptr), kEmptyLinetypeName);
    EXPECT_EQ(SetCurLinetype(CString(L"NOSUCHTYPE"), nullptr), Acad::eKeyNotFound);
    ASSERT_EQ(SetCurLinetype(CString(L"Continuous"), nullptr), Acad::eOk);
    AcDbObjectPointer<AcDbLinetypeTableRecord> record(GetCurLinetype(), AcDb::kForRead);
    EXPECT_EQ(std::wstring(record->name()), L"Continuous");
}

TEST_F(CurrentStyleDrawer, UnknownModesAndStylesAreRefused) {
    EXPECT_EQ(InitDrawer(static_cast<DrawingMode>(7)), Acad::eInvalidInput);
    for (const DrawingMode mode :
         {DrawStyle::k2DGraphicsMode, DrawStyle::k3DGraphicsMode, DrawStyle::kAnnotationMode})
        EXPECT_EQ(InitDrawer(mode), Acad::eOk);
    // The loop above leaves the annotation mode as the last one initialised; this call makes sure
    // that the style is in place before the colour is changed.
    ASSERT_EQ(EnsureDrawerInitialised(), Acad::eOk);
    SetCurColorIndex(kGreen);
    EXPECT_EQ(DrawPoint(AcGePoint2d(1, 1), static_cast<Point2dStyle>(9), kRed),
              Acad::eInvalidInput);
    EXPECT_EQ(DrawPoint(AcGePoint3d(1, 1, 1), static_cast<Point3dStyle>(9), kRed),
              Acad::eInvalidInput);
    // The refused calls were given kRed, so green here shows that the colour for one point does
    // not linger after a failure.
    EXPECT_EQ(GetCurColorIndex(), kGreen);
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(CurrentStyleDrawer, PointStylesDrawTheirShapesInTheGivenColour) {
    ASSERT_EQ(EnsureDrawerInitialised(), Acad::eOk);
    SetCurColorIndex(kGreen);
    ASSERT_EQ(DrawPoint(AcGePoint2d(0, 0), Point2dStyle::kCrossMarker, kRed), Acad::eOk);
    // The colour argument holds for the one call; the current colour is back to green once the
    // marker is drawn.
    EXPECT_EQ(GetCurColorIndex(), kGreen);
    std::vector<AcDbObjectId> entities = ModelSpace();
    ASSERT_EQ(entities.size(), 2u);
    // The cross is two diagonals whose ends lie 2.5 from the centre. Along each axis that is 2.5 ·
    // cos 45° ≈ 1.768, so the first line runs from (1.768, 1.768) to (-1.768, -1.768).
    const double d = 2.5 * std::cos(std::numbers::pi / 4);
    Expect<AcDbLine>(entities[0], [&](const AcDbLine& line) {
        EXPECT_EQ(line.startPoint(), AcGePoint3d(d, d, 0));
        EXPECT_EQ(line.endPoint(), AcGePoint3d(-d, -d, 0));
        EXPECT_EQ(line.colorIndex(), kRed);
    });
    Expect<AcDbLine>(entities[1], [&](const AcDbLine& line) {
        EXPECT_EQ(line.startPoint(), AcGePoint3d(-d, d, 0));
        EXPECT_EQ(line.endPoint(), AcGePoint3d(d, -d, 0));
    });

    ASSERT_EQ(DrawPoint(AcGePoint2d(5, 5), Point2dStyle::kCircleMarker, kRed), Acad::eOk);
    ASSERT_EQ(DrawPoint(AcGePoint2d(7, 7), Point2dStyle::kPointEntity, kRed), Acad::eOk);
    entities = ModelSpace();
    // Two lines for the cross, one circle and one point make four; the indexes 2 and 3 below rely
    // on that order.
    ASSERT_EQ(entities.size(), 4u);
    Expect<AcDbCircle>(entities[2], [&](const AcDbCircle& circle) {
        EXPECT_EQ(circle.center(), AcGePoint3d(5, 5, 0));
        EXPECT_EQ(circle.radius(), kMarkerSize);
    });
    Expect<AcDbPoint>(entities[3], [&](const AcDbPoint& point) {
        EXPECT_EQ(point.position(), AcGePoint3d(7, 7, 0));
        EXPECT_EQ(point.colorIndex(), kRed);
    });

    // 3D points have no markers; only the point entity draws.
    for (const Point3dStyle style : {Point3dStyle::kCircleMarker, Point3dStyle::kCrossMarker})
        EXPECT_EQ(DrawPoint(AcGePoint3d(1, 2, 3), style, kRed), Acad::eOk);
    EXPECT_EQ(ModelSpace().size(), 4u);
    AcArray<AcGePoint3d> points;
    points.append(AcGePoint3d(1, 2, 3));
    points.append(AcGePoint3d(4, 5, 6));
    ASSERT_EQ(DrawPoints(points, Point3dStyle::kPointEntity, kRed), Acad::eOk);
    // Two points given, two entities added: 4 + 2 = 6.
    EXPECT_EQ(ModelSpace().size(), 6u);
    // An empty list is a success, not an error.
    EXPECT_EQ(DrawPoints(AcArray<AcGePoint2d>(), Point2dStyle::kCrossMarker, kRed), Acad::eOk);
}

TEST_F(CurrentStyleDrawer, FirstDrawingWithALayerOrColourKeepsThem) {
    // A new drawing drops the style, so the drawings below are the first in it.
    ASSERT_EQ(DrawPoint(AcGePoint2d(0, 0), Point2dStyle::kPointEntity, kRed), Acad::eOk);
    // The set-up ran inside DrawPoint and did not replace the colour given with the call.
    AcDbObjectPointer<AcDbPoint> point(ModelSpace().at(0), AcDb::kForRead);
    EXPECT_EQ(point->colorIndex(), kRed);
    point.close();

    AcApDocument* second =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/Drawing2.dxf");
    ASSERT_EQ(acDocManager->setCurDocument(second, AcAp::kWrite), Acad::eOk);
    // The smart pointer owns the line until it has been drawn. If the ASSERT below returns early
    // the line is freed here; after success release() leaves it to the database, which would
    // otherwise share it with a second owner.
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    ASSERT_EQ(DrawLine(line.get(), CString(L"Оси"), kGreen), Acad::eOk);
    AcDbLine* added = line.release();
    Expect<AcDbLine>(added->objectId(), [&](const AcDbLine& drawn) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(drawn.layerId(), AcDb::kForRead);
        EXPECT_EQ(std::wstring(layer->name()), L"Оси");
        EXPECT_EQ(drawn.colorIndex(), kGreen);
    });
}

TEST_F(CurrentStyleDrawer, PointWithDisplayModeSetsOnlyWhatDiffers) {
    // Mode and size are given the values of the first point in advance, so that call finds nothing
    // to change; the second point differs in both.
    ASSERT_EQ(SetPDMODE(DrawStyle::kPdCross), Acad::eOk);
    ASSERT_EQ(SetPDSIZE(0.5), Acad::eOk);
    ASSERT_EQ(DrawPointDB(AcGePoint3d(1, 1, 0), DrawStyle::kPdCross, 0.5), Acad::eOk);
    ASSERT_EQ(DrawPointDB(AcGePoint3d(2, 2, 0), static_cast<PointDrawMode>(35), 2.0), Acad::eOk);
    // Both variables start at values other than those expected, so the getters must really write
    // them.
    PointDrawMode mode = DrawStyle::kPdDot;
    double size = 0.0;
    ASSERT_EQ(GetPDMODE(mode), Acad::eOk);
    ASSERT_EQ(GetPDSIZE(size), Acad::eOk);
    EXPECT_EQ(mode, 35);
    EXPECT_EQ(size, 2.0);
    // The display mode is kept in the drawing and not in the points, so the second call changes
    // how the first point shows as well.
    EXPECT_EQ(db()->pdmode(), 35);
    EXPECT_EQ(ModelSpace().size(), 2u);
}

TEST_F(CurrentStyleDrawer, RayRunsFromItsFirstPointTowardsTheSecond) {
    // The 2D form takes two points, the 3D form below a point and a direction. From (1, 1) to (4,
    // 5) is (3, 4), of length 5, which gives the unit direction (0.6, 0.8).
    ASSERT_EQ(DrawRay(AcGePoint2d(1, 1), AcGePoint2d(4, 5)), Acad::eOk);
    ASSERT_EQ(DrawRay(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 2)), Acad::eOk);
    ASSERT_EQ(DrawXLine(AcGePoint2d(1, 1), AcGeVector2d(0, 3)), Acad::eOk);
    const std::vector<AcDbObjectId> entities = ModelSpace();
    ASSERT_EQ(entities.size(), 3u);
    Expect<AcDbRay>(entities[0], [&](const AcDbRay& ray) {
        EXPECT_EQ(ray.basePoint(), AcGePoint3d(1, 1, 0));
        EXPECT_EQ(ray.unitDir(), AcGeVector3d(0.6, 0.8, 0));
    });
    Expect<AcDbRay>(entities[1],
                    [&](const AcDbRay& ray) { EXPECT_EQ(ray.unitDir(), AcGeVector3d::kZAxis); });
    Expect<AcDbXline>(entities[2], [&](const AcDbXline& xline) {
        EXPECT_EQ(xline.basePoint(), AcGePoint3d(1, 1, 0));
        EXPECT_EQ(xline.unitDir(), AcGeVector3d::kYAxis);
    });
    // Equal points give no direction, so the ray is refused and the count stays at three.
    EXPECT_EQ(DrawRay(AcGePoint2d(1, 1), AcGePoint2d(1, 1)), Acad::eInvalidInput);
    EXPECT_EQ(ModelSpace().size(), 3u);
}

TEST_F(CurrentStyleDrawer, CirclesByCentreDiameterAndPoints) {
    struct Case {
        Acad::ErrorStatus status;
        AcGePoint3d centre;
        double radius;
    };
    // The circles are drawn while this table is being filled. Braced lists are evaluated from left
    // to right, so entity i in model space belongs to case i. Two points are the ends of a
    // diameter: (0, 0) and (4, 0) give centre (2, 0) and radius 2. Three points lie on the circle.
    const Case cases[] = {
        {DrawCircleDiam(AcGePoint2d(1, 1), 6.0), AcGePoint3d(1, 1, 0), 3.0},
        {DrawCircle(AcGePoint2d(0, 0), AcGePoint2d(4, 0)), AcGePoint3d(2, 0, 0), 2.0},
        {DrawCircle(AcGePoint3d(0, 0, 2), AcGePoint3d(0, 6, 2)), AcGePoint3d(0, 3, 2), 3.0},
        {DrawCircle(AcGePoint2d(2, 1), AcGePoint2d(1, 2), AcGePoint2d(0, 1)), AcGePoint3d(1, 1, 0),
         1.0},
        // Clockwise order, far from the origin: centre (100, 200), radius 5.
        {DrawCircle(AcGePoint2d(100, 205), AcGePoint2d(105, 200), AcGePoint2d(100, 195)),
         AcGePoint3d(100, 200, 0), 5.0},
    };
    const std::vector<AcDbObjectId> entities = ModelSpace();
    // An ASSERT, because the loop indexes the entities by case number.
    ASSERT_EQ(entities.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].status, Acad::eOk) << i;
        Expect<AcDbCircle>(entities[i], [&](const AcDbCircle& circle) {
            // Compared within a tolerance, since centre and radius are computed from the given
            // points and may be off by rounding.
            EXPECT_TRUE(circle.center().isEqualTo(cases[i].centre, AcGeTol())) << i;
            EXPECT_NEAR(circle.radius(), cases[i].radius, 1e-9) << i;
        });
    }
}

TEST_F(CurrentStyleDrawer, CircleThroughCollinearPointsIsRefused) {
    // These points lie on the line y = x, and the next call repeats a point; neither set
    // determines a circle.
    EXPECT_EQ(DrawCircle(AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 2)),
              Acad::eDegenerateGeometry);
    EXPECT_EQ(DrawCircle(AcGePoint2d(3, 3), AcGePoint2d(3, 3), AcGePoint2d(5, 1)),
              Acad::eDegenerateGeometry);
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(CurrentStyleDrawer, LineOnANamedLayerRestoresColourAndLayer) {
    ASSERT_EQ(EnsureDrawerInitialised(), Acad::eOk);
    // The layer is noted before the call, so the test can see that drawing on a named layer is a
    // detour and not a change of the current one.
    const AcDbObjectId testLayer = GetCurLayer();
    SetCurColorIndex(kGreen);
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    ASSERT_EQ(DrawLine(line.get(), CString(L"Оси"), kRed), Acad::eOk);
    AcDbLine* added = line.release();
    EXPECT_EQ(GetCurColorIndex(), kGreen);
    EXPECT_EQ(GetCurLayer(), testLayer);
    Expect<AcDbLine>(added->objectId(), [&](const AcDbLine& drawn) {
        // The named layer was not made by this test beforehand, so the call itself has to see to
        // it.
        EXPECT_EQ(drawn.layerId(), LayerNamed(L"Оси"));
        EXPECT_EQ(drawn.colorIndex(), kRed);
    });
}

TEST_F(CurrentStyleDrawer, RefusedEntityStaysWithTheCaller) {
    AcDbObjectId id;
    EXPECT_EQ(DrawEntity(nullptr, id), Acad::eNullObjectPointer);
    ASSERT_EQ(InitDrawer(GetDrawingMode()), Acad::eOk);
    // The drawer's style outlives the drawing; the null layer must not reach later tests.
    struct SetUpAgainAfterwards {
        // A destructor runs on an early return from an ASSERT too, so the null layer is cleared
        // away on that path as well.
        ~SetUpAgainAfterwards() { InitDrawer(GetDrawingMode()); }
    } setUpAgain;
    // No entity takes a null layer.
    ASSERT_EQ(SetCurLayer(AcDbObjectId()), Acad::eOk);
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    ASSERT_NE(DrawEntity(line.get(), id), Acad::eOk);
    // A null id shows that the line did not enter the database; the smart pointer still owns it
    // and frees it.
    EXPECT_TRUE(line->objectId().isNull());
    // The same refusal where the drawer makes the line itself: the call fails and model space
    // stays empty.
    EXPECT_NE(DrawLine(AcGePoint2d(0, 0), AcGePoint2d(1, 0)), Acad::eOk);
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(CurrentStyleDrawer, StyleOfAnotherDrawingIsDroppedWhenTheDrawingChanges) {
    ASSERT_EQ(DrawLine(AcGePoint2d(0, 0), AcGePoint2d(1, 0)), Acad::eOk);
    ASSERT_FALSE(GetCurLayer().isNull());
    AcApDocument* second =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/Drawing2.dxf");
    ASSERT_EQ(acDocManager->setCurDocument(second, AcAp::kWrite), Acad::eOk);
    AcDbDatabase* other = second->database();
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase(), other);
    // The change of drawing is enough to drop the style: layer and linetype are null before
    // anything has been drawn in the second one.
    EXPECT_TRUE(GetCurLayer().isNull());
    EXPECT_TRUE(GetCurLinetype().isNull());
    ASSERT_EQ(DrawLine(AcGePoint2d(0, 0), AcGePoint2d(2, 0)), Acad::eOk);
    const std::vector<AcDbObjectId> entities = EntitiesOf(other->modelSpaceId());
    ASSERT_EQ(entities.size(), 1u);
    Expect<AcDbLine>(entities[0], [&](const AcDbLine& line) {
        // An object id belongs to one database. An id kept from the first drawing would point
        // outside the second, so the database behind layer and linetype is checked, not their
        // names.
        EXPECT_EQ(line.layerId().database(), other);
        EXPECT_EQ(line.linetypeId().database(), other);
    });
    EXPECT_EQ(GetCurLayer().database(), other);
}

}  // namespace
