// The dimension chain a frame's store keeps between the crossings and their neighbours: drawn
// where missing, left where still right, drawn again where moved off its level; and every
// dimension linked to a frame leaving with it, a reopened drawing's too.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/db/entities/Dimension.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/interact/PointForms.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-objects/frame/ProfObjDriver.h"
#include "warmline/profile-objects/tests/ProfileDrawing.h"

namespace {

using kest::geometry::CPoint2d;
using wl::profile::CProfObjDriver;
using wl::profile::CProfObject;
using Pairs = std::vector<std::pair<double, double>>;

// Builds one record per station, in the order given. Every position gets the same height of 100,
// so the cases below differ in their stations only.
template <class Record>
std::vector<Record> At(std::initializer_list<double> stations) {
    std::vector<Record> records;
    for (double station : stations) {
        records.emplace_back();
        records.back().SetProfPos(CPoint2d(station, 100.0));
    }
    return records;
}

// The three lists that UpdateDimensions takes, kept apart because the kind matters: a dimension is
// expected only next to a crossing, while points and wells serve as its neighbours.
struct Stations {
    std::vector<wl::IntersectInfo> intersects;
    std::vector<wl::CharPointInfo> charPoints;
    std::vector<wl::CameraInfo> wells;
};

// Draws one frame per test and drives its dimension chain through Chain, then reads the result
// back from the drawing through Dimensions, so the tests compare stations in metres and not
// drawing coordinates.
class ProfileRelayout : public proftest::ProfileDrawing {
protected:
    // Draw can give null, and a constructor cannot stop a test, so each test asserts the frame
    // before it uses it.
    ProfileRelayout() : frame(Draw()) {}

    // Brings the chain in line with the given stations. Empty lists are valid input and take every
    // dimension away, which the table of cases relies on between its rows.
    bool Chain(const Stations& stations) {
        return CProfObjDriver::UpdateDimensions(*frame, stations.intersects, stations.charPoints,
                                                stations.wells);
    }

    // The linked dimensions' pairs of stations, in station order.
    Pairs Dimensions() const {
        // Extension points are stored in drawing coordinates, and the frame's own profile info
        // turns them back into stations.
        const CProfInfo& info = frame->GetProfView()->GetProfInfo();
        Pairs pairs;
        for (const AcDbObjectId& id : wl::profile::ProfileDimensions(*frame)) {
            AcDbObjectPointer<AcDbAlignedDimension> dimension(id, AcDb::kForRead);
            // EXPECT and not ASSERT, since a fatal assertion can only return from a void function.
            EXPECT_EQ(dimension.openStatus(), Acad::eOk);
            pairs.emplace_back(info.GetProfOrdinate(cmnAcadDB::As2d(dimension->xLine1Point())),
                               info.GetProfOrdinate(cmnAcadDB::As2d(dimension->xLine2Point())));
        }
        // The linked ids come in no promised station order, so the pairs are sorted by left end
        // before a test indexes them.
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }

    // Not owned here. It must not be used once the draft it was drawn in is dropped.
    CProfObject* frame;
};

// Wells at 20 and 80 m around the crossing.
Stations CrossingBetweenWells() {
    return {At<wl::IntersectInfo>({50.0}), {}, At<wl::CameraInfo>({20.0, 80.0})};
}

TEST_F(ProfileRelayout, DimensionsRunFromEachCrossingToItsNeighbours) {
    ASSERT_NE(frame, nullptr);
    // Equal stations are merged before the chain is laid. With a crossing and a well both at 50,
    // the well wins, no crossing is left and 20-50-80 gives nothing. With a point and a well both
    // at 20, one is kept, so 20 to 50 is drawn once. A crossing at 50 with a point at 50.0000005
    // stays a crossing, so 50 to 80 is drawn and no tiny dimension appears between the two.
    const struct {
        const char* name;
        Stations stations;
        Pairs expected;
    } cases[] = {
        {"one crossing between two wells", CrossingBetweenWells(), {{20, 50}, {50, 80}}},
        {"no crossing", {{}, At<wl::CharPointInfo>({20.0}), At<wl::CameraInfo>({80.0})}, {}},
        {"a well at the crossing's station takes it",
         {At<wl::IntersectInfo>({50.0}), {}, At<wl::CameraInfo>({20.0, 50.0, 80.0})},
         {}},
        {"a point and a well at one station count once",
         {At<wl::IntersectInfo>({50.0}), At<wl::CharPointInfo>({20.0}), At<wl::CameraInfo>({20.0})},
         {{20, 50}}},
        {"5e-7 apart count as one, the first the left end",
         {At<wl::IntersectInfo>({50.0}), At<wl::CharPointInfo>({50.0000005}),
          At<wl::CameraInfo>({80.0})},
         {{50, 80}}},
        {"a single station", {At<wl::IntersectInfo>({50.0}), {}, {}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Chain(c.stations));
        const Pairs drawn = Dimensions();
        // Fatal, because the loop below indexes both lists by the same counter.
        ASSERT_EQ(drawn.size(), c.expected.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].first, c.expected[i].first, 1e-6);
            EXPECT_NEAR(drawn[i].second, c.expected[i].second, 1e-6);
        }
        // The next case starts from none.
        ASSERT_TRUE(Chain({}));
        EXPECT_TRUE(Dimensions().empty());
    }
}

TEST_F(ProfileRelayout, AMatchingDimensionStaysAndOneMovedOffItsLevelIsDrawnAgain) {
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(Chain(CrossingBetweenWells()));
    AcDbObjectIdArray first = wl::profile::ProfileDimensions(*frame);
    ASSERT_EQ(first.length(), 2);
    // The same stations a second time must leave the same ids in the same order: a dimension drawn
    // again would have a new id.
    ASSERT_TRUE(Chain(CrossingBetweenWells()));
    EXPECT_EQ(wl::profile::ProfileDimensions(*frame), first);

    // The user drags the second extension point of one dimension 5 units up.
    const AcDbObjectId moved = first[1];
    {
        // The inner block closes the dimension before the chain is updated, which has to open it
        // itself.
        AcDbObjectPointer<AcDbAlignedDimension> dimension(moved, AcDb::kForWrite);
        ASSERT_EQ(dimension.openStatus(), Acad::eOk);
        dimension->setXLine2Point(dimension->xLine2Point() + AcGeVector3d(0, 5, 0));
    }
    ASSERT_TRUE(Chain(CrossingBetweenWells()));
    const AcDbObjectIdArray again = wl::profile::ProfileDimensions(*frame);
    ASSERT_EQ(again.length(), 2);
    EXPECT_TRUE(again.contains(first[0]));
    EXPECT_FALSE(again.contains(moved));
    // The displaced dimension is erased from the drawing, not just unlinked from the frame.
    EXPECT_TRUE(moved.isErased());
    const Pairs pairs = Dimensions();
    // The replacement covers the same stretch: the chain still starts at 20 and ends at 80.
    EXPECT_NEAR(pairs[0].first, 20.0, 1e-6);
    EXPECT_NEAR(pairs[1].second, 80.0, 1e-6);
}

// A frame's making keeps the links it draws instead of walking the drawing for them: the chain
// comes out as a walk finds it afterwards.
TEST_F(ProfileRelayout, OverAFramesMakingTheChainKeepsWhatItDrewAsAWalkFindsIt) {
    ASSERT_NE(frame, nullptr);
    AcDbObjectIdArray kept;
    {
        // While this object lives, the frame's links are kept in memory; the block's end returns
        // ProfileDimensions to walking the drawing. The kept list is therefore copied out before
        // the block closes.
        const wl::profile::CFrameLinksRun making(*frame);
        ASSERT_TRUE(Chain(CrossingBetweenWells()));
        const AcDbObjectIdArray first = wl::profile::ProfileDimensions(*frame);
        ASSERT_EQ(first.length(), 2);
        ASSERT_TRUE(Chain(CrossingBetweenWells()));
        EXPECT_EQ(wl::profile::ProfileDimensions(*frame), first);
        // The right well moves from 80 to 90, so 20 to 50 still fits and 50 to 80 does not.
        ASSERT_TRUE(Chain({At<wl::IntersectInfo>({50.0}), {}, At<wl::CameraInfo>({20.0, 90.0})}));
        kept = wl::profile::ProfileDimensions(*frame);
        ASSERT_EQ(kept.length(), 2);
        // Comparing the two answers with != makes this an exclusive or: exactly one of the first
        // two dimensions survives.
        EXPECT_TRUE(kept.contains(first[0]) != kept.contains(first[1]));
    }
    AcDbObjectIdArray walked = wl::profile::ProfileDimensions(*frame);
    // Drawing order and walking order may differ, so both lists are sorted and only their contents
    // are compared.
    std::sort(walked.begin(), walked.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(walked, kept);
    const Pairs pairs = Dimensions();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_NEAR(pairs[0].first, 20.0, 1e-6);
    EXPECT_NEAR(pairs[1].second, 90.0, 1e-6);
}

// The view lists only the dimensions drawn in its session: a reopened frame finds its own by
// their link when it is erased.
TEST_F(ProfileRelayout, AReopenedFramesEraseTakesTheDimensionsLinkedToIt) {
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(Chain(CrossingBetweenWells()));
    const AcDbObjectIdArray dimensions = wl::profile::ProfileDimensions(*frame);
    ASSERT_EQ(dimensions.length(), 2);
    // Taken while the first draft still holds the frame. The handle stays with the drawing, so it
    // identifies the links after the draft is replaced.
    const AcDbHandle handle = frame->getObjectId().handle();

    // The host's pointer is cleared before the draft goes, so that it never points at a destroyed
    // one. The drawing itself stays open, and the new draft loads its frame from it.
    host.currentDraft = nullptr;
    DropDraft();
    draft = std::make_unique<wl::CWLDraft>(L"c:\\work\\plan.dwg");
    host.currentDraft = draft.get();
    ASSERT_TRUE(draft->Load());
    ASSERT_EQ(Frames().GetCount(), 1u);
    CProfObject* reopened = Frames().GetObjects().front().get();
    // An empty list here proves that the erase below cannot be finding the dimensions through the
    // view.
    EXPECT_TRUE(reopened->GetProfView()->getObjectIdArray().isEmpty());

    ASSERT_TRUE(Frames().EraseData(reopened->getObjectId()));
    for (const AcDbObjectId& id : dimensions) EXPECT_TRUE(id.isErased());
    // Beyond the two known ids, the whole model space is searched: no entity left alive may carry
    // a PROFILE link to the erased frame's handle.
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbHandle linked;
        if (id.isErased() || !utlXData::checkEntityEx(id, L"PROFILE", linked)) continue;
        EXPECT_NE(linked, handle);
    }
}

}  // namespace
