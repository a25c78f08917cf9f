/*
 * Checks the characteristic point as an object: its constants, the keys its record is stored
 * under, what its copies share, and what the navigator reads from it. MapOf takes one data part
 * out of a point through Data2Map, and the tests inspect that map or hand it, whole or changed, to
 * Map2Data of another point. Reading the graphic part needs a current draft, so that test has a
 * fixture which loads one, and it clears the draft at the end to see the reading refused. The
 * other tests work without a session.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/params/CoreMapAccess.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/session/ObjectCache.h"

namespace {

using charpointtest::Record;
using wl::plan::CCharPoint;

// Starts from a new map for each call, so the sizes the tests check count the keys of one data
// part and nothing left by another.
CoreMap MapOf(const CCharPoint& point, CKestObject::DataType part) {
    CoreMap map;
    point.Data2Map(map, part);
    return map;
}

TEST(CharPointKind, TheKindsConstantsAreTheStoredOnes) {
    const CCharPoint point;
    EXPECT_EQ(point.GetObjectCode(), 101);
    EXPECT_EQ(CCharPoint::GetCode(), 101);
    EXPECT_EQ(point.GetXDataMark(), L"KEST_WL");
    EXPECT_EQ(point.GetDataType(), 25);
    EXPECT_EQ(point.XDataKey(), L"WL_CPNT");
    EXPECT_EQ(point.Tag(), 7000);
    EXPECT_EQ(CString(CCharPoint::Kind().hint), L"ХТ на плане");

    // Declared before the collection built on it, so that it is destroyed after it.
    wl::CObjectCache cache;
    wl::plan::CCharPointCollection points(cache);
    EXPECT_EQ(points.GetClassName(), L"CCharPointCollection");
}

TEST(CharPointKind, EachDataPartHoldsItsOwnKeys) {
    const CCharPoint point(Record(L"УП-1", 3, 4, 0.5, L"ВЛ_ХТ_2"));
    CoreMap xdata = MapOf(point, CKestObject::eXData);
    EXPECT_EQ(xdata.size(), 2u);
    EXPECT_EQ(xdata[L"ordinate"].GetStr(), L"угол поворота");
    EXPECT_EQ(xdata[L"ins-type"].GetType(), CoreParam::eInt);
    EXPECT_EQ(xdata[L"ins-type"].GetInt(), 1);

    CoreMap graphics = MapOf(point, CKestObject::eGrafix);
    EXPECT_EQ(graphics.size(), 3u);
    EXPECT_EQ(graphics[L"point"].GetPoint2d(), AcGePoint2d(3, 4));
    EXPECT_DOUBLE_EQ(graphics[L"angle"].GetDbl(), 0.5);
    EXPECT_EQ(graphics[L"block"].GetStr(), L"ВЛ_ХТ_2");

    CoreMap labels = MapOf(point, CKestObject::eLabel);
    EXPECT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[L"name"].GetStr(), L"УП-1");
    EXPECT_TRUE(MapOf(point, CKestObject::eAttr).empty());
}

TEST(CharPointKind, EveryStoredKeyIsNeeded) {
    const CCharPoint full(Record(L"УП-1", 3, 4, 0.5));
    // Each case removes one key from an otherwise complete map. The graphic keys are absent here
    // because reading them needs a session.
    const struct {
        CKestObject::DataType part;
        const wchar_t* dropped;
    } cases[] = {
        {CKestObject::eXData, L"ordinate"},
        {CKestObject::eXData, L"ins-type"},
        {CKestObject::eLabel, L"name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.dropped));
        CoreMap map = MapOf(full, c.part);
        map.erase(c.dropped);
        // A new point for each case, so no value read earlier can hide the missing key.
        CCharPoint point;
        EXPECT_FALSE(point.Map2Data(map, c.part));
    }
    CCharPoint point;
    // The complete map is accepted, so the refusals of this part above come from the dropped key
    // and not from the rest of the map.
    EXPECT_TRUE(point.Map2Data(MapOf(full, CKestObject::eXData), CKestObject::eXData));
    EXPECT_EQ(point.GetInfo().GetInsType(), 1);
    EXPECT_EQ(point.GetInfo().GetOrdinateText(), CString(L"угол поворота"));
}

class CharPointGraphics : public drafttest::DraftDrawing {
protected:
    // The drawing must be open before the draft loads, and the draft must exist before it can be
    // made current.
    CharPointGraphics() {
        OpenNew();
        LoadDraft();
        host.currentDraft = draft.get();
    }
};

TEST_F(CharPointGraphics, TheGraphicValuesNeedASessionAndKeepWhatCameBeforeAMissingKey) {
    const CCharPoint full(Record(L"УП-1", 3, 4, 0.5, L"ВЛ_ХТ_2"));
    CCharPoint point;
    ASSERT_TRUE(point.Map2Data(MapOf(full, CKestObject::eGrafix), CKestObject::eGrafix));
    EXPECT_EQ(point.GetInfo().GetPos(), kest::geometry::CPoint2d(3, 4));
    EXPECT_DOUBLE_EQ(point.GetInfo().GetAngle(), 0.5);
    EXPECT_EQ(point.GetInfo().GetBlockName(), CString(L"ВЛ_ХТ_2"));

    CoreMap withoutBlock = MapOf(full, CKestObject::eGrafix);
    withoutBlock.erase(L"block");
    // The position changes from 3,4 to 7,8 so that a value read now can be told from the one read
    // before.
    SetDataToCoreMap(withoutBlock, L"point", AcGePoint2d(7, 8));
    EXPECT_FALSE(point.Map2Data(withoutBlock, CKestObject::eGrafix));
    // Reading is not all or nothing: the call returned false for the missing block, yet the new
    // position is already in the point. A caller that gets false may hold a partly changed record.
    EXPECT_EQ(point.GetInfo().GetPos(), kest::geometry::CPoint2d(7, 8));

    // The same complete map that was read above is now refused, and the current draft is the one
    // thing that changed.
    host.currentDraft = nullptr;
    CCharPoint alone;
    EXPECT_FALSE(alone.Map2Data(MapOf(full, CKestObject::eGrafix), CKestObject::eGrafix));
}

TEST(CharPointObject, ACopyHasTheRecordAndFillersOfItsOwn) {
    const CCharPoint original(Record(L"УП-1", 3, 4));
    CCharPoint copy(original);
    EXPECT_EQ(copy.GetInfo().GetName(), CString(L"УП-1"));
    wl::CharPointInfo renamed = copy.GetInfo();
    renamed.SetName(L"УП-2");
    copy.SetInfo(renamed);
    EXPECT_EQ(original.GetInfo().GetName(), CString(L"УП-1"));
    // The filler shows the copy's new marking, so it reads the copy and not the point it was
    // copied from.
    EXPECT_EQ(copy.GetTreeFiller()->GetItemName(), L"УП-2");

    CCharPoint assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetInfo().GetName(), CString(L"УП-2"));
    EXPECT_EQ(assigned.GetTreeFiller()->GetItemName(), L"УП-2");
    // Assignment must leave each point with its own filler. A shared one would show the marking of
    // the other point.
    EXPECT_NE(assigned.GetTreeFiller(), copy.GetTreeFiller());
}

TEST(CharPointObject, TheNavigatorSeesTheTypeTheMarkingAndTheEntity) {
    CCharPoint point(Record(L"УТ-4", 0, 0));
    EXPECT_EQ(point.GetTreeFiller()->GetTypeName(), L"ХТ");
    EXPECT_EQ(point.GetTreeFiller()->GetItemName(), L"УТ-4");
    EXPECT_EQ(point.GetPropFiller()->GetObjectId(), point.getObjectId());
    EXPECT_TRUE(point.FillTree(nullptr, nullptr, nullptr));

    // At 5,0 the point lies on the line along y = 0 and one unit off the line along y = 1.
    point.SetInsertPosition(AcGePoint2d(5, 0));
    EXPECT_TRUE(point.IsObjectOnLine(charpointtest::Line({AcGePoint2d(0, 0), AcGePoint2d(10, 0)})));
    EXPECT_FALSE(
        point.IsObjectOnLine(charpointtest::Line({AcGePoint2d(0, 1), AcGePoint2d(10, 1)})));
}

}  // namespace
