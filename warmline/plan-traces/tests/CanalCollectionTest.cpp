/*
 * Runs the canal collection against a test drawing. The tests make channels through the fixture,
 * change their polylines directly as a user's edit would, and then check what a load, an update or
 * a search makes of them. The outline lives in the polyline's vertices, while the extended data
 * keeps just the handle of the owning trace segment. Several tests depend on the entity being
 * closed again before the collection opens it, hence the inner scopes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/db/entities/Line.h"
#include "warmline/plan-traces/tests/CompanionDrawing.h"

namespace {

using companiontest::Points;
using companiontest::SamePoints;
using wl::plan::CCanal;

class CanalCollection : public companiontest::CompanionDrawing {
protected:
    // Ten long and four wide about the x axis, running counterclockwise from the upper right
    // corner.
    const AcGePoint2dArray rectangle = Points({{10, 2}, {0, 2}, {0, -2}, {10, -2}});
};

TEST_F(CanalCollection, AChannelIsAClosedPolylineKeepingOnlyItsOwnerInItsData) {
    const AcDbHandle owner = OwnerLine();
    const auto canal = MakeCanal(owner, rectangle);
    const AcDbObjectId id = canal->getObjectId();
    EXPECT_TRUE(SamePoints(Vertices(id), rectangle));
    EXPECT_TRUE(SamePoints(canal->GetInsertPositions(), rectangle));

    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
    ASSERT_EQ(polyline.openStatus(), Acad::eOk);
    EXPECT_TRUE(polyline->isClosed());
    EXPECT_EQ(CString(polyline->layer().kwszPtr()), CString(L"ВЛ_ТРАССА_КАНАЛ"));

    ArxDbgAppXdata mark(L"KEST_WL", db);
    ASSERT_TRUE(mark.getXdata(polyline.object()));
    int code = 0;
    // The common mark holds the kind's code, under which the entity is recognised as a channel.
    EXPECT_TRUE(mark.getInteger(7500, code));
    EXPECT_EQ(code, 135);
    ArxDbgAppXdata data(L"WL_CANAL", db);
    ASSERT_TRUE(data.getXdata(polyline.object()));
    // The text is kept in pieces: their number under 6999, the pieces from 7000 on. This one is
    // short enough for a single piece.
    int count = 0;
    EXPECT_TRUE(data.getInteger(6999, count));
    EXPECT_EQ(count, 1);
    CString piece;
    EXPECT_TRUE(data.getString(7000, piece));
    // The whole text is compared, so a vertex or any other value written into it would fail here.
    EXPECT_EQ(piece, L"<trace type=\"0\">" + utlXData::handleToStr(owner) + L"</trace>\r\n");
}

TEST_F(CanalCollection, TheOutlineIsReadFromThePolylineWhateverItsLength) {
    const auto canal = MakeCanal(OwnerLine(), rectangle);
    // Index 2 puts the new vertex between (0, 2) and (0, -2), so the outline grows from four
    // points to five.
    EditPolyline(canal->getObjectId(),
                 [](AcDbPolyline& polyline) { polyline.addVertexAt(2, AcGePoint2d(-1, 0)); });
    CCanal* loaded = nullptr;
    ASSERT_TRUE(Canals().LoadObject(canal->getObjectId(), loaded));
    // LoadObject makes a separate object and leaves it to the caller to delete.
    const std::unique_ptr<CCanal> held(loaded);
    EXPECT_TRUE(
        SamePoints(loaded->GetOutline(), Points({{10, 2}, {0, 2}, {-1, 0}, {0, -2}, {10, -2}})));
    EXPECT_EQ(loaded->GetTraceHandle(), canal->GetTraceHandle());
}

TEST_F(CanalCollection, AChannelOpenedByTheUserIsClosedAgainAtTheNextStore) {
    const auto canal = MakeCanal(OwnerLine(), rectangle);
    const AcDbObjectId id = canal->getObjectId();
    EditPolyline(id, [](AcDbPolyline& polyline) {
        polyline.setClosed(false);
        polyline.setPointAt(0, AcGePoint2d(11, 3));
    });
    // One call works both ways: the vertices are read from the polyline and the closed flag is
    // written back to it.
    EXPECT_TRUE(Canals().UpdateData(id));
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
    EXPECT_TRUE(polyline->isClosed());
    // The moved vertex is the outline's now.
    EXPECT_TRUE(SamePoints(canal->GetOutline(), Points({{11, 3}, {0, 2}, {0, -2}, {10, -2}})));
}

TEST_F(CanalCollection, AnEntityOfAnotherClassIsNoChannel) {
    const auto canal = MakeCanal(OwnerLine(), rectangle);
    const AcDbObjectId line = AddLine(0, 0, 1, 1);
    {
        AcDbObjectPointer<AcDbPolyline> polyline(canal->getObjectId(), AcDb::kForRead);
        AcDbObjectPointer<AcDbLine> target(line, AcDb::kForWrite);
        // The line receives both sets of a real channel's data, so the entity's class is the only
        // thing left to refuse it by.
        for (const wchar_t* application : {L"KEST_WL", L"WL_CANAL"}) {
            resbuf* data = polyline->xData(application);
            EXPECT_EQ(target->setXData(data), Acad::eOk);
            // `xData` returns a list the caller must free, and `setXData` copies it, so it is
            // released on each pass.
            acutRelRb(data);
        }
    }
    CCanal* loaded = nullptr;
    EXPECT_FALSE(Canals().LoadObject(line, loaded));
    EXPECT_EQ(loaded, nullptr);
}

TEST_F(CanalCollection, FindByTraceGathersTheSegmentsChannelsPastUnresolvedOwners) {
    const AcDbObjectId ownerLine = AddLine(0, 0, 10, 0);
    const AcDbHandle owner = ownerLine.handle();
    const AcDbHandle other = OwnerLine(20);

    // Starts with a stale entry, to show that a search without a match also empties the list.
    std::vector<std::shared_ptr<CCanal>> found{std::make_shared<CCanal>()};
    EXPECT_FALSE(Canals().FindByTrace(ownerLine, found));
    EXPECT_TRUE(found.empty());

    // A channel whose segment is gone, then one of another segment, then the segment's two.
    MakeCanal(AcDbHandle(0xFFFFFF), rectangle);
    MakeCanal(other, rectangle);
    const auto first = MakeCanal(owner, rectangle);
    const auto second = MakeCanal(owner, rectangle);
    EXPECT_TRUE(Canals().FindByTrace(ownerLine, found));
    ASSERT_EQ(found.size(), 2u);
    // The collection's own shared objects are returned, not copies, in the order they were made.
    EXPECT_EQ(found[0], first);
    EXPECT_EQ(found[1], second);
}

TEST_F(CanalCollection, AnErasedChannelLeavesAndAPastedOneComesIn) {
    const auto canal = MakeCanal(OwnerLine(), rectangle);
    const AcDbObjectId id = canal->getObjectId();
    EXPECT_TRUE(Canals().EraseData(id));
    EXPECT_EQ(Canals().GetCount(), 0u);
    EXPECT_TRUE(id.isErased());
    {
        // The last argument opens an erased entity, and `erase(false)` then brings it back. The
        // scope closes it before AddData reads it.
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite, true);
        ASSERT_EQ(polyline.openStatus(), Acad::eOk);
        EXPECT_EQ(polyline->erase(false), Acad::eOk);
    }
    EXPECT_TRUE(Canals().AddData(id));
    ASSERT_EQ(Canals().GetCount(), 1u);
    EXPECT_TRUE(SamePoints(Canals().GetObjects().front()->GetOutline(), rectangle));
    // Without a binder there is no navigator item to refresh.
    EXPECT_TRUE(host.navigatorUpdates.empty());
}

TEST_F(CanalCollection, AChannelTheCollectionErasedComesBackWithItsUnerase) {
    const auto canal = MakeCanal(OwnerLine(), rectangle);
    const AcDbObjectId id = canal->getObjectId();
    // Taken in at the end of the command that made it.
    Canals().Apply();
    ASSERT_TRUE(Canals().IsConnected(id));
    // No change may be pending here; otherwise the count checked after the unerase would prove
    // nothing.
    ASSERT_EQ(Canals().GetChangesCount(), 0);
    // As the builders erase it, not the user.
    ASSERT_TRUE(Canals().EraseObject(canal.get()));
    EXPECT_FALSE(Canals().IsConnected(id));
    {
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite, true);
        ASSERT_EQ(polyline.openStatus(), Acad::eOk);
        EXPECT_EQ(polyline->erase(false), Acad::eOk);
    }
    // No call was made to the collection since the erase: it noticed the unerase by itself. The
    // channel returns to the list only with the Apply that follows.
    EXPECT_GT(Canals().GetChangesCount(), 0);
    Canals().Apply();
    ASSERT_EQ(Canals().GetCount(), 1u);
    EXPECT_EQ(Canals().GetObjects().front()->getObjectId(), id);
    EXPECT_TRUE(Canals().IsConnected(id));
}

TEST_F(CanalCollection, EachKindNamesItselfToTheReactor) {
    const auto canal = MakeCanal(OwnerLine(), rectangle);
    const auto drainage = MakeDrainage(OwnerLine(5), {0, 4}, {10, 4});
    CString hint;
    EXPECT_TRUE(Canals().GetObjectHint(canal->getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"канал на плане"));
    EXPECT_TRUE(Drainages().GetObjectHint(drainage->getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"дренаж на плане"));
    // The id is a live plan object, but of the other kind, so this collection must not answer for
    // it.
    EXPECT_FALSE(Canals().GetObjectHint(drainage->getObjectId(), hint));
    EXPECT_EQ(Canals().GetClassName(), CString(L"CCanalCollection"));
    EXPECT_EQ(Drainages().GetClassName(), CString(L"CDrainageCollection"));
}

}  // namespace
