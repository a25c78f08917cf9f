#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/tests/SupportDrawing.h"

namespace {

using kest::geometry::CPoint2d;
using wl::profile::CProfFixedSupport;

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

    CProfFixedSupport* Create(double station) {
        auto support = std::make_shared<CProfFixedSupport>(Record(station));
        support->SetProfile(frame);
        if (!Supports().CreateObject(support)) return nullptr;
        return support.get();
    }
    using SupportDrawing::Create;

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
        ASSERT_TRUE(Supports().EraseObject(support));
        ASSERT_TRUE(Traces().EraseObject(lower.get()));
        ASSERT_TRUE(Traces().EraseObject(upper.get()));
    }
}

TEST_F(FixedSupportsOnProfile, WithoutAPipeAtTheStationNoBlockIsKept) {
    ASSERT_NE(frame, nullptr);
    Pipe(102.0);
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
    const std::unique_ptr<CProfFixedSupport> owned(loaded);
    EXPECT_EQ(loaded->GetProfile(), frame);
    EXPECT_NEAR(loaded->GetStation(), 50.0, 1e-9);
    EXPECT_NEAR(loaded->GetInfo().GetProfPos().y, 102.0, 1e-9);
    EXPECT_EQ(CString(loaded->GetInfo().GetName()), CString(L"НО-7"));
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
    EXPECT_EQ(packed, CString(L"[DN][200][Опора][Щитовая]"));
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

}  // namespace
