/*
 * Lays points on a drawn profile from records and checks them both in the collection and as
 * polylines in the drawing database. The fixture draws one frame per test, and its helper carries
 * a record through the collection; the tests then load, move, update, search and erase the points
 * by profile or by object id. The x of a record's profile position is its station, which ties the
 * record to a place on the profile and is matched within a millionth. Each test first asserts that
 * the frame was drawn, since the rest depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/tests/ProfileDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using wl::profile::CProfCharPnt;
using wl::profile::CProfObject;

// The station goes into x and the y stays 0, because a point's height comes from the profile's
// ground lines. The coordinate (10, 20) is kept apart from the station, so a read-back that mixed
// the two would show.
wl::CharPointInfo Record(double station, const wchar_t* name = L"ХТ1") {
    wl::CharPointInfo info;
    info.SetName(name);
    info.SetOrdinateText(L"ХТ на ПК0");
    info.SetBlockName(L"ВЛ_ХТ");
    info.SetInsType(1);
    info.SetCoord(kest::geometry::CPoint2d(10.0, 20.0));
    info.SetProfPos(kest::geometry::CPoint2d(station, 0.0));
    return info;
}

class CharPointsOnProfile : public proftest::ProfileDrawing {
protected:
    // Members are initialised in the order they are declared, so the option below is already set
    // when Draw() runs for frame. A constructor cannot use ASSERT, which is why the null check
    // stands in the tests.
    CharPointsOnProfile() : frame(Draw()) {}

    // Shown unless a test hides them.
    wltest::ScopedOption<bool> shown{L"prof-char-pnt-opt", L"show-ordinate-text", true};

    wl::profile::CProfCharPntCollection& Points() { return draft->GetProfCharPntCollection(); }

    // With no profile given the point goes on the fixture's frame. The local shared_ptr ends here,
    // so the returned pointer is good only while the collection holds its own share; after an
    // erasure use an object id taken earlier.
    CProfCharPnt* Create(double station, CKestObject* on = nullptr) {
        auto point = std::make_shared<CProfCharPnt>(Record(station));
        point->SetProfile(on != nullptr ? on : frame);
        if (!Points().CreateObject(point)) return nullptr;
        return point.get();
    }

    // Vertex 1 is the end of the ordinate that meets the ground line. The polyline is open only
    // inside this call, so a test may open it for write afterwards.
    static AcGePoint2d Top(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForRead);
        AcGePoint2d top;
        line->getPointAt(1, top);
        return top;
    }

    std::vector<double> Stations() {
        std::vector<wl::CharPointInfo> infos;
        Points().GetProfileObjects(frame, &infos, nullptr);
        std::vector<double> stations;
        for (const wl::CharPointInfo& info : infos) stations.push_back(info.GetProfPos().x);
        return stations;
    }

    CProfObject* frame;
};

TEST_F(CharPointsOnProfile, APointIsAnOrdinateUpToTheHigherGroundLine) {
    ASSERT_NE(frame, nullptr);
    CProfCharPnt* point = Create(50.0);
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(utlXData::checkEntity(point->getObjectId(), L"WL_ProfCharPnt"));
    // The design line stands at 107.5 there, the existing one lower.
    const AcGePoint2d expected = frame->GetProfView()->GetProfInfo().GetProfilePoint(50.0, 107.5);
    // The expected place comes from the frame's own conversion of station and level, so the check
    // does not depend on the frame's scale or origin.
    EXPECT_NEAR(Top(point->getObjectId()).x, expected.x, 1e-9);
    EXPECT_NEAR(Top(point->getObjectId()).y, expected.y, 1e-9);
    // Beyond the ground line nothing is made.
    EXPECT_EQ(Create(400.0), nullptr);
    // The refused point must not linger in the collection either.
    EXPECT_EQ(Points().GetCount(), 1u);
}

TEST_F(CharPointsOnProfile, APointReadBackFindsItsProfileStationAndText) {
    ASSERT_NE(frame, nullptr);
    CProfCharPnt* point = Create(50.0);
    ASSERT_NE(point, nullptr);
    CProfCharPnt* loaded = nullptr;
    ASSERT_TRUE(Points().LoadObject(point->getObjectId(), loaded));
    // The loaded object is a second one, owned by the caller, hence the unique_ptr.
    const std::unique_ptr<CProfCharPnt> owned(loaded);
    // The same pointer is expected, so loading finds the live profile rather than building
    // another.
    EXPECT_EQ(loaded->GetProfile(), frame);
    EXPECT_NEAR(loaded->GetStation(), 50.0, 1e-9);
    EXPECT_EQ(CString(loaded->GetInfo().GetName()), CString(L"ХТ1"));
    EXPECT_EQ(CString(loaded->GetInfo().GetOrdinateText()), CString(L"ХТ на ПК0"));
    EXPECT_NEAR(loaded->GetInfo().GetCoord().x, 10.0, 1e-9);
}

TEST_F(CharPointsOnProfile, AnOrdinateMovedByTheUserTakesItsNewStation) {
    ASSERT_NE(frame, nullptr);
    CProfCharPnt* point = Create(50.0);
    ASSERT_NE(point, nullptr);
    const CProfInfo& info = frame->GetProfView()->GetProfInfo();
    struct Case {
        double movedTo;
        double station;
    };
    // Within a millionth of the end the station is the end.
    for (const Case& test : std::vector<Case>{{80.0, 80.0}, {299.9999996, 300.0}}) {
        // Both places are taken at level 100, so the shift stands for a change of station alone.
        // It starts from the point's present station: the second case moves from 80, not from 50.
        const AcGeVector2d shift = info.GetProfilePoint(test.movedTo, 100.0) -
                                   info.GetProfilePoint(point->GetStation(), 100.0);
        {
            // The inner block closes the polyline before UpdateData; an object still open for
            // write cannot be opened again by id.
            AcDbObjectPointer<AcDbPolyline> line(point->getObjectId(), AcDb::kForWrite);
            for (unsigned i = 0; i < 2; ++i) {
                AcGePoint2d vertex;
                line->getPointAt(i, vertex);
                line->setPointAt(i, vertex + shift);
            }
        }
        ASSERT_TRUE(Points().UpdateData(point->getObjectId()));
        // The second case is only 4e-7 short of 300, yet DOUBLE_EQ allows just a few units in the
        // last place, so the station must be snapped, not merely close.
        EXPECT_DOUBLE_EQ(point->GetStation(), test.station) << test.movedTo;
        EXPECT_EQ(point->GetProfile(), frame);
    }
}

// Each record ends on a point of its own: the first point at its station (within 1e-6) that
// no earlier record took, or one it makes; a point no record takes is erased.
TEST_F(CharPointsOnProfile, EachRecordUpdatesThePointAtItsStationNoEarlierRecordTook) {
    ASSERT_NE(frame, nullptr);
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr int kMade = -1;
    // For three at one station the points are {50, 80, 50, 50} and the records {50, 50, 80, 50}.
    // Record 0 takes point 0, record 1 finds it taken and goes on to point 2, record 2 takes point
    // 1, and record 3 is left with point 3.
    const struct {
        const char* name;
        std::vector<double> points, records;
        // The point each record ends on, or kMade.
        std::vector<int> ends;
    } cases[] = {
        {"distinct stations", {50, 120, 200}, {200, 50, 150}, {2, 0, kMade}},
        {"two at one station", {50, 50}, {50, 50}, {0, 1}},
        {"three at one station", {50, 80, 50, 50}, {50, 50, 80, 50}, {0, 2, 1, 3}},
        {"0.9e-6 apart", {100}, {100 + 0.9e-6}, {0}},
        {"1.1e-6 apart", {100}, {100 + 1.1e-6}, {kMade}},
        {"a point at a NaN station", {kNaN, 60}, {60}, {1}},
        {"more records than points", {50}, {50, 50, 80}, {0, kMade, kMade}},
        {"fewer records than points", {50, 50, 80}, {50}, {0}},
        {"no records", {50, 80}, {}, {}},
        {"no points", {}, {50, 80}, {kMade, kMade}},
    };
    for (const auto& c : cases) {
        // The cases share one drawing, so each clears the points of the one before. On the first
        // pass there are none, and that must count as success too.
        ASSERT_TRUE(Points().EraseProfileObjects(frame));
        std::vector<AcDbObjectId> points;
        for (const double station : c.points) {
            // The NaN point is laid at 50 and gets its NaN from SetInfo below. NaN is within no
            // tolerance of anything, so the record at 60 must pass over it.
            CProfCharPnt* point = Create(std::isnan(station) ? 50.0 : station);
            ASSERT_NE(point, nullptr) << c.name;
            point->SetInfo(Record(station, L"до"));
            points.push_back(point->getObjectId());
        }
        std::vector<wl::CharPointInfo> records;
        // Each record is named by its index, while the old points are named alike, so a name found
        // after the update tells which record a point took.
        for (std::size_t r = 0; r < c.records.size(); ++r)
            records.push_back(Record(c.records[r], std::to_wstring(r).c_str()));
        ASSERT_TRUE(Points().UpdateProfileObjects(frame, records)) << c.name;
        std::vector<std::shared_ptr<CProfCharPnt>> held;
        Points().GetProfileObjects(frame, nullptr, &held);
        ASSERT_EQ(held.size(), records.size()) << c.name;
        std::vector<bool> ended(points.size(), false);
        for (std::size_t r = 0; r < records.size(); ++r) {
            const auto on = std::ranges::find_if(held, [&](const auto& point) {
                return CString(point->GetInfo().GetName()) == CString(records[r].GetName());
            });
            ASSERT_NE(on, held.end()) << c.name << ": record " << r;
            // A made point must have an id that none of the earlier points had.
            if (c.ends[r] == kMade) {
                EXPECT_EQ(std::ranges::find(points, (*on)->getObjectId()), points.end())
                    << c.name << ": record " << r;
                continue;
            }
            EXPECT_EQ((*on)->getObjectId(), points[c.ends[r]]) << c.name << ": record " << r;
            ended[c.ends[r]] = true;
        }
        // An id can still be asked after its object is erased, so the surplus points are checked
        // here without touching the objects.
        for (std::size_t p = 0; p < points.size(); ++p)
            EXPECT_EQ(points[p].isErased(), !ended[p]) << c.name << ": point " << p;
    }
    EXPECT_FALSE(Points().UpdateProfileObjects(nullptr, {Record(50)}));
}

TEST_F(CharPointsOnProfile, AProfilesErasureLeavesThePointsOfOtherProfilesAndOfNone) {
    ASSERT_NE(frame, nullptr);
    CProfObject* other = Draw({3000.0, 2000.0}, L"Другой");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(Create(50.0), nullptr);
    ASSERT_NE(Create(60.0, other), nullptr);
    CProfCharPnt* loose = Create(70.0);
    ASSERT_NE(loose, nullptr);
    // Laid on the frame like any other and then detached, so the erasure of that frame must pass
    // it by.
    loose->SetProfile(nullptr);
    ASSERT_TRUE(Frames().EraseObject(frame));
    ASSERT_EQ(Points().GetCount(), 2u);
    std::vector<std::shared_ptr<CProfCharPnt>> left;
    EXPECT_TRUE(Points().GetProfileObjects(other, nullptr, &left));
    EXPECT_EQ(left.size(), 1u);
    // With neither output asked for the answer is false, although this profile does have a point.
    EXPECT_FALSE(Points().GetProfileObjects(other, nullptr, nullptr));
    // A null profile is refused; it does not mean the points that have no profile, so the loose
    // one stays.
    EXPECT_FALSE(Points().EraseProfileObjects(nullptr));
    EXPECT_EQ(Points().GetCount(), 2u);
}

TEST_F(CharPointsOnProfile, WithoutOrdinateTextsTheTextGoesAtTheUpdate) {
    ASSERT_NE(frame, nullptr);
    // Set before the point is made and on top of the fixture's own value, which it overrides until
    // the test ends.
    const wltest::ScopedOption<bool> hidden(L"prof-char-pnt-opt", L"show-ordinate-text", false);
    CProfCharPnt* point = Create(50.0);
    ASSERT_NE(point, nullptr);
    CString text;
    EXPECT_FALSE(frame->GetProfView()->GetOrdinateText(point->getObjectId(), text));
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(CharPointsOnProfile, TheReactorReloadsKeepsAndNamesThePoints) {
    ASSERT_NE(frame, nullptr);
    CProfCharPnt* first = Create(50.0);
    CProfCharPnt* second = Create(100.0);
    ASSERT_NE(second, nullptr);
    AcDbObjectIdArray ids;
    Points().GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 2);
    // The point made last is listed first.
    EXPECT_EQ(ids[0], second->getObjectId());
    CString hint;
    EXPECT_TRUE(Points().GetObjectHint(first->getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"ХТ на профиле"));
    EXPECT_EQ(Points().GetClassName(), CString(L"CProfCharPntCollection"));
    // Adding an entity that is already held succeeds without a second entry, so the count stays at
    // 2.
    EXPECT_TRUE(Points().AddData(first->getObjectId()));
    EXPECT_EQ(Points().GetCount(), 2u);
    wl::CharPointInfo found;
    // 4e-7 from the station is a match, while 2e-6 below is not; the record returned has the
    // point's own station, not the one asked for.
    EXPECT_TRUE(Points().FindByProfPos(frame, found, 100.0000004));
    EXPECT_EQ(found.GetProfPos().x, 100.0);
    EXPECT_FALSE(Points().FindByProfPos(frame, found, 100.000002));
    // Copied first, since the object behind the pointer may go with the erasure.
    const AcDbObjectId id = first->getObjectId();
    ASSERT_TRUE(Points().EraseData(id));
    EXPECT_TRUE(id.isErased());
    EXPECT_EQ(Points().GetCount(), 1u);
}

TEST_F(CharPointsOnProfile, TheNavigatorShowsTheMarkOnlyOnAProfile) {
    ASSERT_NE(frame, nullptr);
    CProfCharPnt* point = Create(50.0);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetTreeFiller()->GetTypeName(), L"Проф_ХТ");
    EXPECT_EQ(point->GetTreeFiller()->GetItemName(), L"ХТ1");
    for (const bool onProfile : {true, false}) {
        point->SetProfile(onProfile ? frame : nullptr);
        CMFCPropertyGridCtrl grid;
        point->GetPropFiller()->FillProperties(&grid);
        ASSERT_EQ(grid.GetPropertyCount(), 2);
        EXPECT_STREQ(grid.GetProperty(0)->GetName(), L"Общие");
        EXPECT_STREQ(grid.GetProperty(0)->GetSubItem(0)->GetName(), L"Маркировка");
        const CMFCPropertyGridProperty* place = grid.GetProperty(1);
        EXPECT_STREQ(place->GetName(), L"Положение");
        // The station is the record's own and shows even without a profile; the level, 107.5 here,
        // has to be read from the profile's ground lines, so its row goes when the profile does.
        ASSERT_EQ(place->GetSubItemsCount(), onProfile ? 2 : 1);
        EXPECT_DOUBLE_EQ(place->GetSubItem(0)->GetValue().dblVal, 50.0);
        if (onProfile) {
            EXPECT_NEAR(place->GetSubItem(1)->GetValue().dblVal, 107.5, 1e-9);
        }
    }
}

}  // namespace
