/*
 * Runs the polyline picker against a drawing holding one polyline and one line, with prompt
 * answers queued in advance in place of a user. The fixture draws both entities, and each test
 * queues its answers before it calls the picker. The tests then check the returned code, the
 * opened object, the collected points and that no selection set stays open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/ed/selection/SelectionSets.h"
#include "plinth/common/PolylinePick.h"
#include "plinth/tests/DocumentSession.h"

namespace {

class PolylinePick : public DocumentSession {
protected:
    PolylinePick() {
        auto* polyline = new AcDbPolyline();
        polyline->addVertexAt(0, AcGePoint2d(0, 0));
        // The bulge makes the segment from (10,0) to (10,10) an arc. It adds no points to the
        // result, which holds vertices only.
        polyline->addVertexAt(1, AcGePoint2d(10, 0), 0.5);
        polyline->addVertexAt(2, AcGePoint2d(10, 10));
        polyline->setElevation(3);
        trace = addEntity(polyline);
        addEntity(new AcDbLine(AcGePoint3d(0, 20, 0), AcGePoint3d(10, 20, 0)));
    }

    static void Answer(const std::vector<std::wstring>& answers) {
        for (const std::wstring& answer : answers)
            platform::Interaction::instance().QueuePromptAnswer(answer);
    }

    AcDbObjectId trace;
};

TEST_F(PolylinePick, APickedPolylineIsHandedOutOpenWithItsVertices) {
    AcArray<AcGePoint3d> points;
    points.append(AcGePoint3d(-1, -1, -1));  // appended to
    AcDbObjectPointer<AcDbPolyline> picked;
    Answer({L"10,10"});
    ASSERT_EQ(cmnCommonFuncs::SelectPolyline(points, picked), RTNORM);
    ASSERT_NE(picked.object(), nullptr);
    EXPECT_EQ(picked->objectId(), trace);
    picked.close();
    // One point was there before the call and three vertices follow it, so indices 1 to 3 are the
    // polyline's, each with the elevation 3 as its Z.
    ASSERT_EQ(points.length(), 4);
    EXPECT_EQ(points[1], AcGePoint3d(0, 0, 3));
    EXPECT_EQ(points[3], AcGePoint3d(10, 10, 3));
    EXPECT_EQ(platform::Interaction::instance().ShownPrompts(),
              std::vector<std::wstring>{L"\nВыберите ПОЛИЛИНИЮ: "});
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

TEST_F(PolylinePick, OtherEntitiesAndCancelGiveTheSelectionsCode) {
    AcArray<AcGePoint3d> points;
    AcDbObjectPointer<AcDbPolyline> picked;
    // The line is passed over by the filter; nothing is chosen.
    Answer({L"5,20", L""});
    // The first call uses up both answers, the point on the line and the empty one. The second
    // finds the queue empty and so reports a cancel.
    EXPECT_EQ(cmnCommonFuncs::SelectPolyline(points, picked), RTERROR);
    EXPECT_EQ(cmnCommonFuncs::SelectPolyline(points, picked), RTCAN);
    EXPECT_EQ(picked.object(), nullptr);
    EXPECT_TRUE(points.isEmpty());
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

}  // namespace
