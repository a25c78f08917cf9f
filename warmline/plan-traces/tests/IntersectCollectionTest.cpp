// The intersections of a drawing: their stored values, their block, their place on a moved
// trace and the clearing of a place.

#include <cmath>
#include <numbers>

#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "platform/ed/CommandLine.h"
#include "warmline/coords/CoordSystem.h"
#include "warmline/plan-traces/tests/IntersectTesting.h"
#include "warmline/plan-traces/tests/UserEdits.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/ObjectCache.h"

namespace {

using intersecttest::Record;
using wl::plan::CPlnIntersect;

// The keys an intersection's extended data is stored under. The test compares both the count and
// each key, so adding, dropping or renaming a key in the class fails until this list follows.
const wchar_t* const kXDataKeys[] = {
    L"IntersectTypeMapKey",   L"NameMapKey",         L"DiameterMapKey", L"DiameterCaseMapKey",
    L"MinDistInLightMapKey",  L"SeaLevelMarkMapKey", L"DepthMapKey",    L"ProfileTypeMapKey",
    L"DepthHeightMarkMapKey", L"TraceIsInCanal"};

// Compares the values field by field, so a failure names the one that differs. GetCoord is left
// out here; the load test checks it separately against the drawing's coordinate system.
void ExpectSameRecord(const wl::IntersectInfo& got, const wl::IntersectInfo& wanted) {
    EXPECT_EQ(CString(got.GetIntersectType()), CString(wanted.GetIntersectType()));
    EXPECT_EQ(CString(got.GetName()), CString(wanted.GetName()));
    EXPECT_EQ(got.GetPos(), wanted.GetPos());
    EXPECT_DOUBLE_EQ(got.GetAngle(), wanted.GetAngle());
    EXPECT_DOUBLE_EQ(got.GetDiameter(), wanted.GetDiameter());
    EXPECT_DOUBLE_EQ(got.GetDiameterCase(), wanted.GetDiameterCase());
    EXPECT_DOUBLE_EQ(got.GetMinDistanceInLight(), wanted.GetMinDistanceInLight());
    EXPECT_DOUBLE_EQ(got.GetDepth(), wanted.GetDepth());
    EXPECT_DOUBLE_EQ(got.GetSeaLevelMark(), wanted.GetSeaLevelMark());
    EXPECT_EQ(got.GetTraceIsInCanal(), wanted.GetTraceIsInCanal());
    EXPECT_EQ(got.GetProfileType(), wanted.GetProfileType());
    EXPECT_EQ(got.GetDepthHeightMark(), wanted.GetDepthHeightMark());
}

class Intersections : public intersecttest::IntersectDrawing {
protected:
    // Reads the scale from the entity and not from the intersection object. The id must be that of
    // a block reference that is not open for writing, as the open status is not checked.
    static AcGeScale3d ScaleOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        return reference->scaleFactors();
    }
};

TEST_F(Intersections, TheStoredValuesAreTheTenKeysAndALoadNeedsEveryOne) {
    const CPlnIntersect intersect(Record(L"Г-1", 5, 5));
    CoreMap map;
    intersect.Data2Map(map, CKestObject::eXData);
    // The equal count together with the loop below proves that the map has these keys and no
    // others.
    EXPECT_EQ(map.size(), std::size(kXDataKeys));
    for (const wchar_t* key : kXDataKeys) EXPECT_TRUE(map.count(key) == 1) << key;

    // The keys read before the missing one stay taken.
    CoreMap partial = map;
    // This key is read after the others, so the name and the height mark are already taken when
    // the load fails, while the canal flag keeps its default of false.
    partial.erase(L"TraceIsInCanal");
    CPlnIntersect loaded;
    EXPECT_FALSE(loaded.Map2Data(partial, CKestObject::eXData));
    EXPECT_EQ(CString(loaded.GetInfo().GetName()), CString(L"Г-1"));
    EXPECT_EQ(loaded.GetInfo().GetDepthHeightMark(), wl::ProfInfoType::kHeight);
    EXPECT_FALSE(loaded.GetInfo().GetTraceIsInCanal());
    EXPECT_TRUE(loaded.Map2Data(map, CKestObject::eXData));
    EXPECT_TRUE(loaded.GetInfo().GetTraceIsInCanal());

    // The map still holds the ten keys at this point. A size of 2 afterwards shows that they were
    // replaced by the position and the rotation.
    intersect.Data2Map(map, CKestObject::eGrafix);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_TRUE(map.count(L"IntersectPntMapKey") == 1 && map.count(L"RotationMapKey") == 1);
}

TEST_F(Intersections, ANewIntersectionIsTheOptionsBlockTurnedScaledAndOnItsLayer) {
    // The position (40, 25) and the angle of 0.5 radians come from the record. The scale of 2 and
    // the layer checked below do not.
    CPlnIntersect* intersect = Create(Record(L"Г-1", 40, 25, 0.5));
    ASSERT_NE(intersect, nullptr);
    AcDbObjectPointer<AcDbBlockReference> reference(intersect->getObjectId(), AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_EQ(reference->position(), AcGePoint3d(40, 25, 0));
    EXPECT_DOUBLE_EQ(reference->rotation(), 0.5);
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 2.0);
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sy, 2.0);
    EXPECT_EQ(CString(reference->layer()), CString(L"ВЛ_ПЕРЕСЕЧЕНИЕ"));
    CString block;
    ASSERT_TRUE(cmnAcadDB::getBlockRecordName(reference->blockTableRecord(), block));
    EXPECT_EQ(block, CString(L"ВЛ_ПЕРЕСЕЧЕНИЕ"));
}

TEST_F(Intersections, AStoreTakesBackAScaleGivenByHand) {
    CPlnIntersect* intersect = Create(Record(L"Г-1", 0, 0));
    ASSERT_NE(intersect, nullptr);
    {
        // The inner block closes the reference before UpdateObject, which has to open the same
        // entity for writing.
        AcDbObjectPointer<AcDbBlockReference> reference(intersect->getObjectId(), AcDb::kForWrite);
        ASSERT_EQ(reference->setScaleFactors(AcGeScale3d(3.0)), Acad::eOk);
    }
    // The object did not change, yet the store still writes the scale, so 3 goes back to 2.
    ASSERT_TRUE(Intersects().UpdateObject(intersect));
    EXPECT_DOUBLE_EQ(ScaleOf(intersect->getObjectId()).sx, 2.0);
}

TEST_F(Intersections, AFailedDrawLeavesNoEntityAndIsTold) {
    const struct {
        const char* what;
        const wchar_t* block;
        bool session;
    } cases[] = {
        {"a block the template lacks", L"НЕТ_ТАКОГО", true},
        // Inserted, then it cannot be scaled: the reference goes again.
        {"no drawing session", L"ВЛ_ПЕРЕСЕЧЕНИЕ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wltest::ScopedOption<CString> block(L"intersect-opt", L"IntersectonBlockName",
                                                  CString(c.block));
        // Cleared in each case, so the message found below was written by this case and not by the
        // one before.
        platform::ed::clearCommandLine();
        // A null draft stands for no drawing session. It is set before the create call, which must
        // then fail although the block name is good.
        host.currentDraft = c.session ? draft.get() : nullptr;
        EXPECT_FALSE(Intersects().CreateIntersect(Record(L"Г-1", 0, 0)));
        EXPECT_EQ(Intersects().GetCount(), 0u);
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        int entities = 0;
        // Erased ids are left out, because a reference that was inserted and then taken away may
        // still be listed.
        for (const AcDbObjectId& id : space->entityIds())
            if (!id.isErased()) ++entities;
        EXPECT_EQ(entities, 0);
        EXPECT_NE(CommandLine().find(L"\nНе удалось создать пересечение!"), std::wstring::npos);
    }
}

TEST_F(Intersections, ALoadReadsEveryValueBackAndDropsAnIntersectionMissingAKey) {
    const wl::IntersectInfo kept = Record(L"Г-1", 10, 20, 0.25);
    const AcDbObjectId first = Create(kept)->getObjectId();
    const AcDbObjectId broken = Create(Record(L"Г-2", 30, 0))->getObjectId();
    {
        // Writes the incomplete map straight to the entity, past the collection, so the drawing
        // holds an intersection with nine of its ten keys.
        AcDbObjectPointer<AcDbEntity> entity(broken, AcDb::kForWrite);
        CoreMap map;
        CPlnIntersect(Record(L"Г-2", 30, 0)).Data2Map(map, CKestObject::eXData);
        map.erase(L"TraceIsInCanal");
        ASSERT_TRUE(
            kest::core::text::StoreParamXData(entity.object(), L"WL_INTERSECTION", 7000, map));
    }
    // A separate cache and collection have none of the objects created above, so what they give
    // was read from the drawing.
    wl::CObjectCache cache;
    wl::plan::CIntersectCollection loaded(cache);
    // 112 is the object code that intersections report, and the cache is filled under it before
    // Load.
    for (const AcDbObjectId& id : {first, broken}) cache.Add(112, id);
    // One unreadable intersection makes the whole result false, but the readable one is still
    // loaded.
    EXPECT_FALSE(loaded.Load());
    ASSERT_EQ(loaded.GetCount(), 1u);
    // Find also makes the found intersection the current one, which the GetCurrent calls below
    // rely on.
    ASSERT_TRUE(loaded.Find(first));
    ExpectSameRecord(loaded.GetCurrent()->GetInfo(), kept);
    wl::CCoordSystem coords;
    draft->GetCoordSystem(coords);
    // The coordinate is not among the stored keys. After a load it has to equal the drawing
    // position (10, 20) taken through the draft's coordinate system.
    EXPECT_EQ(loaded.GetCurrent()->GetInfo().GetCoord(),
              kest::cad::ToKest(coords.DrawingToCoord(AcGePoint2d(10, 20))));
}

TEST_F(Intersections, EveryIntersectionAtAPlaceIsErasedAndTheOthersStay) {
    ASSERT_NE(Create(Record(L"Г-1", 5, 5)), nullptr);
    CPlnIntersect* away = Create(Record(L"Г-2", 50, 5));
    ASSERT_NE(away, nullptr);
    // Same place as the first but another angle, so the match goes by position alone.
    ASSERT_NE(Create(Record(L"Г-3", 5, 5, 1.0)), nullptr);
    EXPECT_TRUE(Intersects().EraseAtPoint(AcGePoint2d(5, 5)));
    ASSERT_EQ(Intersects().GetCount(), 1u);
    EXPECT_EQ(Intersects().GetObjects().front().get(), away);
    // A place with no intersection counts as success and erases nothing.
    EXPECT_TRUE(Intersects().EraseAtPoint(AcGePoint2d(90, 90)));
    EXPECT_EQ(Intersects().GetCount(), 1u);
}

TEST_F(Intersections, ThePathsRecordsComeLastFirstAfterWhatTheListHeld) {
    ASSERT_NE(Create(Record(L"Г-1", 5, 0)), nullptr);
    ASSERT_NE(Create(Record(L"Г-2", 50, 50)), nullptr);
    ASSERT_NE(Create(Record(L"Г-3", 15, 5)), nullptr);
    // The path runs (0, 0), (10, 0), (20, 10). Г-1 at (5, 0) is on its first leg, Г-3 at (15, 5)
    // on its second, and Г-2 at (50, 50) is off it.
    AcGePoint2dArray path;
    for (const AcGePoint2d& vertex : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(20, 10)})
        path.append(vertex);
    // The list starts with one entry to show that the call appends and does not clear what the
    // caller had.
    std::vector<wl::IntersectInfo> infos(1);
    infos[0].SetName(L"было");
    ASSERT_TRUE(Intersects().GetInfosOnLine(path, infos));
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(CString(infos[0].GetName()), CString(L"было"));
    EXPECT_EQ(CString(infos[1].GetName()), CString(L"Г-3"));
    EXPECT_EQ(CString(infos[2].GetName()), CString(L"Г-1"));

    AcGePoint2dArray away;
    away.append(AcGePoint2d(0, 100));
    away.append(AcGePoint2d(10, 100));
    std::vector<wl::IntersectInfo> none;
    // False here means that no intersection lies on the path.
    EXPECT_FALSE(Intersects().GetInfosOnLine(away, none));
}

TEST_F(Intersections, TheHintAndTheClassNameAreTheKinds) {
    CPlnIntersect* intersect = Create(Record(L"Г-1", 0, 0));
    ASSERT_NE(intersect, nullptr);
    CString hint;
    ASSERT_TRUE(Intersects().GetObjectHint(intersect->getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"Пересечение на плане"));
    EXPECT_EQ(Intersects().GetClassName(), CString(L"CIntersectCollection"));
    EXPECT_EQ(intersect->GetObjectCode(), 112);
    EXPECT_EQ(intersect->XDataKey(), CString(L"WL_INTERSECTION"));
    EXPECT_EQ(intersect->GetDataType(), 9);
}

// The user edits a trace segment holding an intersection at a quarter of its length, and
// another off it; the one on it goes to the same parameter of the new line, along it.
class IntersectsOnAMovedTrace : protected plantest::UserEdits,
                                public intersecttest::IntersectDrawing {};

// The intersection at x = 5 on the segment from 0 to 20 has the parameter 0.25. CHANGE gives the
// line (0, 0) to (20, 10), so the place is (5, 2.5). MOVE by (3, 4) gives (3, 4) to (23, 4), so it
// is (8, 4) with the angle still 0. ROTATE by 45 degrees about the origin keeps the distance 5
// along the turned line.
TEST_F(IntersectsOnAMovedTrace, TheIntersectionOnTheSegmentTakesItsParameterAndTangent) {
    const wltest::ScopedOption<bool> mode(L"trace-opt", L"update-mode", true);
    const double quarterPi = std::numbers::pi / 4;
    const struct {
        const char* what;
        // The command as typed: its name, a pick point on the segment away from the intersection,
        // an empty entry that ends the selection, then the command's own points or angle.
        std::vector<std::wstring> command;
        kest::geometry::CPoint2d place;
        double angle;
    } cases[] = {
        // The end nearer the change point goes there.
        {"CHANGE", {L"CHANGE", L"7.5,0", L"", L"20,10"}, {5, 2.5}, std::atan2(10, 20)},
        {"MOVE", {L"MOVE", L"10,0", L"", L"0,0", L"3,4"}, {8, 4}, 0.0},
        {"ROTATE",
         {L"ROTATE", L"10,0", L"", L"0,0", L"45"},
         {5 * std::cos(quarterPi), 5 * std::sin(quarterPi)},
         quarterPi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {0, 0}, {20, 0}));
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
        ASSERT_TRUE(draft->GetTraceCollection().ConnectObject(segment->getObjectId(), false));
        CPlnIntersect* on = Create(Record(L"Г-1", 5, 0));
        // This one is beside the segment at the same parameter, 30 away, so only its distance
        // keeps it out. Its angle of 1.0 matches no tangent in the cases, so a wrongly turned one
        // would show.
        CPlnIntersect* off = Create(Record(L"Г-2", 5, 30, 1.0));
        ASSERT_NE(on, nullptr);
        ASSERT_NE(off, nullptr);

        Edit(*draft, c.command);
        EXPECT_NEAR(on->GetInfo().GetPos().x, c.place.x, 1e-9);
        EXPECT_NEAR(on->GetInfo().GetPos().y, c.place.y, 1e-9);
        EXPECT_NEAR(on->GetInfo().GetAngle(), c.angle, 1e-9);
        AcDbObjectPointer<AcDbBlockReference> reference(on->getObjectId(), AcDb::kForRead);
        EXPECT_NEAR(reference->rotation(), c.angle, 1e-9);
        // Closed by hand because the intersection is erased further down, and an entity still open
        // for reading cannot be opened for writing.
        reference.close();
        EXPECT_EQ(off->GetInfo().GetPos(), kest::geometry::CPoint2d(5, 30));
        EXPECT_DOUBLE_EQ(off->GetInfo().GetAngle(), 1.0);

        // Clears the drawing for the next case, whose pick point would otherwise also meet what
        // this case left behind.
        ASSERT_TRUE(Intersects().EraseObject(on));
        ASSERT_TRUE(Intersects().EraseObject(off));
        ASSERT_TRUE(draft->GetTraceCollection().EraseObject(segment.get()));
    }
}

}  // namespace
