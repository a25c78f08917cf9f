/*
 * Checks fixed supports drawn as block references on a profile: the mark they take from the pipes
 * at their station, their ordinate, stored map and property rows, and how a list of records
 * updates or replaces them. Pipes go through the trace collection and supports through their own
 * collection, both on the frame that the fixture shares. A pipe has to be drawn before a support
 * is created, because the support's height comes from the trace and not from the record. The last
 * test compares the marks found at a station with a plain walk over the trace list after each
 * change to the traces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/tests/SupportDrawing.h"
#include "warmline/profile-trace/TraceStations.h"

namespace {

using kest::geometry::CPoint2d;
using wl::profile::CProfFixedSupport;

// The mark of 0 and the old ordinate text are there to be replaced: on creation the mark comes
// from the pipe and the ordinate text from the name. The plan point (3, 4) and the support map
// have to survive storing and reading back.
wl::FixedSupportInfo Record(double station) {
    wl::FixedSupportInfo info;
    info.SetName(L"НО-7");
    info.SetOrdinateText(L"старая маркировка");
    info.SetCoord(CPoint2d(3.0, 4.0));
    info.SetProfPos(CPoint2d(station, 0.0));
    info.GetSupportMap4M() = {{L"Опора", L"Щитовая"}, {L"DN", L"200"}};
    return info;
}

class FixedSupportsOnProfile : public supporttest::SupportDrawing {
protected:
    wl::profile::CProfFixedSupportCollection& Supports() {
        return draft->GetProfFixedSupportCollection();
    }

    // Returns null when the collection refuses the support, as it does where no pipe passes. The
    // local shared pointer ends here, so the raw pointer is good only while the collection holds
    // the support. This overload would hide the base's Create for pipes, which is why that one is
    // brought back below.
    CProfFixedSupport* Create(double station) {
        auto support = std::make_shared<CProfFixedSupport>(Record(station));
        support->SetProfile(frame);
        if (!Supports().CreateObject(support)) return nullptr;
        return support.get();
    }
    using SupportDrawing::Create;

    // Reads the insertion point from the drawing and not from the support's data, so the tests see
    // where the block really stands.
    AcGePoint2d Position(const CProfFixedSupport* support) {
        AcDbObjectPointer<AcDbBlockReference> reference(support->getObjectId(), AcDb::kForRead);
        return AcGePoint2d(reference->position().x, reference->position().y);
    }
    // Empty for an ordinate without text.
    CString OrdinateText(CProfFixedSupport* support) {
        CString text;
        return frame->GetProfView()->GetOrdinateText(support->GetOrdinateId(), text) ? text
                                                                                     : CString();
    }
};

// The first trace in station order decides, whether its pipe is the higher or the lower.
TEST_F(FixedSupportsOnProfile, ASupportSitsOnTheFirstOfTwoPipes) {
    ASSERT_NE(frame, nullptr);
    // The first pipe starts at station 0 and the second at 1, so the first leads in both passes.
    // It runs at 103, above the other's 102, and then at 101, below it; a rule that took the
    // higher or the lower pipe would fail one of the passes.
    for (const double first : {103.0, 101.0}) {
        SCOPED_TRACE(first);
        const auto lower = Create(frame, CPoint2d(0.0, first), CPoint2d(200.0, first));
        const auto upper = Create(frame, CPoint2d(1.0, 102.0), CPoint2d(201.0, 102.0));
        CProfFixedSupport* support = Create(50.0);
        ASSERT_NE(support, nullptr);
        const AcGePoint2d expected = Info(frame).GetProfilePoint(50.0, first);
        EXPECT_NEAR(Position(support).x, expected.x, 1e-9);
        EXPECT_NEAR(Position(support).y, expected.y, 1e-9);
        EXPECT_TRUE(utlXData::checkEntity(support->getObjectId(), L"WL_PROF_FIXED_SUPPORT"));
        EXPECT_EQ(CString(support->GetInfo().GetOrdinateText()), CString(L"НО-7"));
        // Support and pipes are erased so that the next pass finds just its own two pipes at
        // station 50.
        ASSERT_TRUE(Supports().EraseObject(support));
        ASSERT_TRUE(Traces().EraseObject(lower.get()));
        ASSERT_TRUE(Traces().EraseObject(upper.get()));
    }
}

TEST_F(FixedSupportsOnProfile, WithoutAPipeAtTheStationNoBlockIsKept) {
    ASSERT_NE(frame, nullptr);
    Pipe(102.0);
    // Counted after the pipe is drawn, so a block left behind by the refused support would show as
    // a difference.
    const int before = EntitiesInModelSpace();
    EXPECT_EQ(Create(250.0), nullptr);
    EXPECT_EQ(EntitiesInModelSpace(), before);
    EXPECT_EQ(Supports().GetCount(), 0u);
}

// The option switched on and the support stored again: the ordinate is the same, its text
// the marking.
TEST_F(FixedSupportsOnProfile, ShowingTheMarkingReplacesTheOrdinatesText) {
    ASSERT_NE(frame, nullptr);
    Pipe(102.0);
    CProfFixedSupport* support = Create(50.0);
    ASSERT_NE(support, nullptr);
    const AcDbObjectId ordinate = support->GetOrdinateId();
    ASSERT_FALSE(ordinate.isNull());
    EXPECT_TRUE(OrdinateText(support).IsEmpty());
    // The option is switched on after the support was created without it. UpdateObject has to
    // apply it to the ordinate already there, which the unchanged id proves.
    wltest::ScopedOption<bool> shown{L"prof-support-opt", L"show-support-marking", true};
    ASSERT_TRUE(Supports().UpdateObject(support));
    EXPECT_EQ(support->GetOrdinateId(), ordinate);
    EXPECT_EQ(OrdinateText(support), CString(L"НО-7"));
}

TEST_F(FixedSupportsOnProfile, ASupportReadBackFindsItsProfileAndNameAndMap) {
    ASSERT_NE(frame, nullptr);
    Pipe(102.0);
    CProfFixedSupport* support = Create(50.0);
    ASSERT_NE(support, nullptr);
    CProfFixedSupport* loaded = nullptr;
    ASSERT_TRUE(Supports().LoadObject(support->getObjectId(), loaded));
    // The loaded support is a separate object that belongs to the caller, unlike the one the
    // collection keeps.
    const std::unique_ptr<CProfFixedSupport> owned(loaded);
    EXPECT_EQ(loaded->GetProfile(), frame);
    EXPECT_NEAR(loaded->GetStation(), 50.0, 1e-9);
    EXPECT_NEAR(loaded->GetInfo().GetProfPos().y, 102.0, 1e-9);
    EXPECT_EQ(CString(loaded->GetInfo().GetName()), CString(L"НО-7"));
    // The support map does not depend on the station, so a record at 0 serves for the comparison.
    EXPECT_EQ(loaded->GetInfo().GetSupportMap(), Record(0.0).GetSupportMap());
    EXPECT_EQ(loaded->GetOrdinateId(), support->GetOrdinateId());
    EXPECT_NEAR(loaded->GetInfo().GetCoord().x, 3.0, 1e-9);
}

TEST_F(FixedSupportsOnProfile, RecordsUpdateTheSupportAtTheirStationAndReplaceAMovedOne) {
    ASSERT_NE(frame, nullptr);
    Pipe(102.0);
    CProfFixedSupport* support = Create(50.0);
    ASSERT_NE(support, nullptr);
    const AcDbObjectId kept = support->getObjectId();
    // 5e-7 from the held station counts as the same place, so the block keeps its id and takes the
    // new name. The later record at 60 matches nothing: the support at 50 is erased and a new one
    // is drawn, which leaves the count at 1.
    wl::FixedSupportInfo near = Record(50.0 + 5e-7);
    near.SetName(L"НО-8");
    ASSERT_TRUE(Supports().UpdateProfileObjects(frame, {near}));
    ASSERT_EQ(Supports().GetCount(), 1u);
    EXPECT_EQ(Supports().GetObjects()[0]->getObjectId(), kept);
    EXPECT_EQ(CString(Supports().GetObjects()[0]->GetInfo().GetOrdinateText()), CString(L"НО-8"));
    ASSERT_TRUE(Supports().UpdateProfileObjects(frame, {Record(60.0)}));
    ASSERT_EQ(Supports().GetCount(), 1u);
    EXPECT_NE(Supports().GetObjects()[0]->getObjectId(), kept);
    EXPECT_TRUE(kept.isErased());
    wl::FixedSupportInfo found;
    EXPECT_TRUE(Supports().FindByProfPos(frame, found, 60.0 + 5e-7));
    EXPECT_FALSE(Supports().FindByProfPos(nullptr, found, 60.0));
}

TEST_F(FixedSupportsOnProfile, TheKindIsNamedOnlyForASupportItHolds) {
    ASSERT_NE(frame, nullptr);
    Pipe(102.0);
    CProfFixedSupport* support = Create(50.0);
    ASSERT_NE(support, nullptr);
    CString hint;
    ASSERT_TRUE(Supports().GetObjectHint(support->getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"Опора"));
    EXPECT_FALSE(Supports().GetObjectHint(frame->getObjectId(), hint));
    // Both kinds of support report one class.
    EXPECT_EQ(Supports().GetClassName(), CString(L"CProfSupportCollection"));
    EXPECT_EQ(support->GetTreeFiller()->GetTypeName(), CString(L"Неподвижная опора"));
    EXPECT_EQ(support->GetTreeFiller()->GetItemName(), CString(L"НО-7"));
    EXPECT_EQ(support->GetObjectCode(), 107);
}

TEST_F(FixedSupportsOnProfile, TheMapNeedsTheOrdinate) {
    CProfFixedSupport support(Record(10.0));
    CoreMap map;
    support.Data2Map(map, CKestObject::eXData);
    CString packed;
    ASSERT_TRUE(GetDataFromCoreMap(map, L"support_map", packed));
    // The pairs are packed in key order, each key followed by its value, so DN comes first
    // although the record lists it second.
    EXPECT_EQ(packed, CString(L"[DN][200][Опора][Щитовая]"));
    // Without the ordinate the map is refused before anything is taken over: the earlier name
    // stays and the support map remains empty.
    map.erase(L"ordinate");
    CProfFixedSupport kept;
    kept.GetInfo().SetName(L"прежнее");
    EXPECT_FALSE(kept.Map2Data(map, CKestObject::eXData));
    EXPECT_EQ(CString(kept.GetInfo().GetName()), CString(L"прежнее"));
    EXPECT_TRUE(kept.GetInfo().GetSupportMap().empty());
}

// Both kinds of support show their marking and profile position, all for reading.
TEST_F(FixedSupportsOnProfile, TheRowsShowTheMarkingAndTheProfilePosition) {
    CProfFixedSupport support(Record(12.5));
    // Record leaves the mark at 0, so a distinct one is set to show that the row reads the profile
    // position.
    support.GetInfo().SetProfPos(CPoint2d(12.5, 104.25));
    CMFCPropertyGridCtrl grid;
    support.GetPropFiller()->FillProperties(&grid);
    ASSERT_EQ(grid.GetPropertyCount(), 2);
    EXPECT_STREQ(grid.GetProperty(0)->GetName(), L"Общие");
    EXPECT_STREQ(grid.GetProperty(0)->GetSubItem(0)->GetName(), L"Маркировка");
    const CMFCPropertyGridProperty* place = grid.GetProperty(1);
    EXPECT_STREQ(place->GetName(), L"Положение");
    ASSERT_EQ(place->GetSubItemsCount(), 2);
    EXPECT_STREQ(place->GetSubItem(0)->GetName(), L"Ордината");
    EXPECT_DOUBLE_EQ(place->GetSubItem(0)->GetValue().dblVal, 12.5);
    EXPECT_STREQ(place->GetSubItem(1)->GetName(), L"Отметка");
    EXPECT_DOUBLE_EQ(place->GetSubItem(1)->GetValue().dblVal, 104.25);
    EXPECT_FALSE(place->GetSubItem(1)->IsAllowEdit());
}

// The marks a support reads at a station are those of the frame's whole trace list, in its
// order, while traces are drawn, moved, erased and added between the reads; a fixed support
// takes the first.
TEST_F(FixedSupportsOnProfile, TheMarksAtAStationFollowTheTracesAsTheyChange) {
    ASSERT_NE(frame, nullptr);
    const auto first = Create(frame, CPoint2d(40.0, 97.0), CPoint2d(50.0, 96.0));
    // This pipe is as long as the tolerance itself, so it tests the limit below which a trace is
    // passed over.
    Create(frame, CPoint2d(50.0, 100.0), CPoint2d(50.0 + 1e-6, 101.0));  // 1e-6 long
    const auto next = Create(frame, CPoint2d(50.0 + 1e-6, 99.0), CPoint2d(60.0, 98.0));
    // A riser starts and ends at one station and has no single mark there, so the test by length
    // leaves it out.
    Create(frame, CPoint2d(60.0, 98.0), CPoint2d(60.0, 95.0));  // a riser
    Create(frame, CPoint2d(60.0, 95.0), CPoint2d(70.0, 94.0));
    const auto marksAt = [&](double station) {
        std::vector<double> marks;
        wl::profile::GetTraceMarksAtStation(frame, CPoint2d(station, 0.0), marks);
        return marks;
    };
    // The supports' test over every trace of the frame.
    const auto fromList = [&](double station) {
        std::vector<double> marks;
        for (const auto& trace : Traces().GetProfileTraceList(frame)) {
            const CPoint2d& start = trace->GetSegment()->GetProfStart();
            const CPoint2d& end = trace->GetSegment()->GetProfEnd();
            // A trace counts when the station lies between its ends, widened by 1e-6 on both
            // sides. At 50 + 5e-7 the pipe ending at 50 still counts; at 50 + 2e-6 it does not.
            if (start.x - station > 1e-6 || station - end.x > 1e-6 ||
                std::abs(end.x - start.x) < 1e-6)
                continue;
            marks.push_back(wl::profile::InterpolateY(start, end, CPoint2d(station, 0.0)));
        }
        return marks;
    };
    const auto agree = [&] {
        // The stations crowd around the joints at 50 and 60, where the tolerance decides which
        // pipes count. The lists are compared exactly, so order and values both have to agree.
        for (double station : {40.0, 45.0, 48.0, 50.0 - 1e-6, 50.0, 50.0 + 5e-7, 50.0 + 1e-6,
                               50.0 + 2e-6, 55.0, 60.0 - 1e-6, 60.0, 60.0 + 1e-6, 70.0, 71.0}) {
            SCOPED_TRACE(station);
            EXPECT_EQ(marksAt(station), fromList(station));
        }
    };
    agree();
    ASSERT_FALSE(marksAt(50.0).empty());
    EXPECT_DOUBLE_EQ(marksAt(50.0).front(), 96.0);  // the pipe ending there comes first
    ASSERT_EQ(marksAt(48.0).size(), 1u);

    // Changing the segment is not enough; UpdateObject has to follow for the change to reach the
    // drawn trace. The pipe now runs from (45, 90) to (60, 98) and passes station 48 as well.
    next->GetSegment()->GetProfStart4M() = CPoint2d(45.0, 90.0);
    ASSERT_TRUE(Traces().UpdateObject(next.get()));
    agree();
    const std::vector<double> moved = marksAt(48.0);
    ASSERT_EQ(moved.size(), 2u);
    // The first pipe falls 1 over 10, which gives 97 - 8 * 0.1 = 96.2. The moved one rises 8 over
    // 15, which gives 90 + 3 * 8 / 15 = 91.6.
    EXPECT_NEAR(moved[0], 96.2, 1e-9);
    EXPECT_NEAR(moved[1], 91.6, 1e-9);

    ASSERT_TRUE(Traces().EraseObject(first.get()));
    agree();
    ASSERT_EQ(marksAt(48.0).size(), 1u);

    // Drawn last but starting at 40, before the moved pipe's 45, this trace comes first. The order
    // goes by station and not by creation, so the support below takes 101.
    Create(frame, CPoint2d(40.0, 101.0), CPoint2d(49.0, 101.0));
    agree();
    ASSERT_EQ(marksAt(48.0).size(), 2u);
    EXPECT_DOUBLE_EQ(marksAt(48.0).front(), 101.0);
    CProfFixedSupport* support = Create(48.0);
    ASSERT_NE(support, nullptr);
    EXPECT_DOUBLE_EQ(support->GetInfo().GetProfPos().y, 101.0);
}

}  // namespace
