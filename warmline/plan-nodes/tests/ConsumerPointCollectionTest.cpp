// The consumer connections of a drawing: the block from the data folder's template at the
// plan scale, the load that drops a connection without its id, the lookups the trace graph
// and the model builder use, and the move with a trace segment.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "platform/ed/CommandLine.h"
#include "plinth/blocks/Blocks.h"
#include "warmline/plan-nodes/tests/ConsumerPointTesting.h"
#include "warmline/plan-traces/tests/UserEdits.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/ObjectCache.h"

namespace {

using consumertest::Line;
using consumertest::Record;
using wl::AbonentInfo;
using wl::plan::CPlnConsumerPoint;

// Drives the consumer connection collection of a drawing opened at 1:500 and compares three things
// after a call: the record in memory, the block reference and the map in the block's extended
// data. Tests make connections with the base fixture's Create, change the block or its stored map
// directly, then let the collection load, update, move or erase. The fixture's draft and host are
// shared state, so the scale, the mark calculator and the current draft have to be set before the
// call that reads them. LoadInto works on a second collection with its own cache, apart from the
// one the draft holds.
class ConsumerPoints : public consumertest::ConsumerDrawing {
protected:
    static AcGeScale3d ScaleOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        return reference->scaleFactors();
    }

    // A new collection loaded from the ids as the session's cache files them.
    static bool LoadInto(wl::plan::CConsumerPointCollection& connections, wl::CObjectCache& cache,
                         std::initializer_list<AcDbObjectId> ids) {
        // Ids are filed under 116, the code CPlnConsumerPoint::GetCode() returns. The connections
        // must have been constructed on this same cache, or Load would not see the ids.
        for (const AcDbObjectId& id : ids) cache.Add(116, id);
        return connections.Load();
    }

    // Replaces the map under the key and tag that the kind's XDataKey() and Tag() return. The
    // ASSERT leaves only this helper, so a failed store marks the test failed but the caller
    // carries on.
    static void StoreMap(const AcDbObjectId& id, const CoreMap& map) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        ASSERT_TRUE(
            kest::core::text::StoreParamXData(entity.object(), L"WL_ConsumerPoint", 7000, map));
    }

    // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value; after
    // a failed load the caller still gets a map and goes on.
    static CoreMap StoredMap(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        CoreMap map;
        EXPECT_TRUE(
            kest::core::text::LoadParamXData(entity.object(), L"WL_ConsumerPoint", 7000, map));
        return map;
    }
};

TEST_F(ConsumerPoints, TheBlockIsScaledByAThousandOverTheDrawingScale) {
    const struct {
        int scale;
        double factor;
    } cases[] = {{500, 2.0}, {1000, 1.0}, {250, 4.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        // Set before Create, since the factor comes from the draft's scale at creation: 1000 / 250
        // gives 4.0 and 1000 / 500 gives 2.0, the same on all three axes.
        draft->SetScale(c.scale);
        CPlnConsumerPoint* point = Create(Record(1, c.scale, 0));
        ASSERT_NE(point, nullptr);
        const AcGeScale3d scale = ScaleOf(point->getObjectId());
        EXPECT_DOUBLE_EQ(scale.sx, c.factor);
        EXPECT_DOUBLE_EQ(scale.sy, c.factor);
        EXPECT_DOUBLE_EQ(scale.sz, c.factor);
    }
}

TEST_F(ConsumerPoints, ANewConnectionIsTheTemplatesBlockTurnedScaledAndOnItsLayer) {
    CPlnConsumerPoint* point = Create(Record(-1, 40, 25, 0.5));
    ASSERT_NE(point, nullptr);
    AcDbObjectPointer<AcDbBlockReference> reference(point->getObjectId(), AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_EQ(reference->position(), AcGePoint3d(40, 25, 0));
    EXPECT_DOUBLE_EQ(reference->rotation(), 0.5);
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 2.0);
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sz, 2.0);
    EXPECT_EQ(CString(reference->layer()), L"ВЛ_ПОДКЛЮЧЕНИЕ");
    CString block;
    ASSERT_TRUE(cmnAcadDB::getBlockRecordName(reference->blockTableRecord(), block));
    EXPECT_EQ(block, L"ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ");
    reference.close();
    EXPECT_EQ(point->GetInsertPosition(), AcGePoint2d(40, 25));

    // Only the extended data goes into the map; the block keeps the place and the turn.
    CoreMap stored = StoredMap(point->getObjectId());
    // The ten are name, descr, dep, h, sea-mark, prof-type, mark, const-h, const-d and id. The id
    // is decimal text, so -1 is stored as "-1".
    EXPECT_EQ(stored.size(), 10u);
    EXPECT_EQ(stored[L"id"].GetStr(), L"-1");
    EXPECT_EQ(stored.count(L"pnt"), 0u);
    CString hint;
    EXPECT_TRUE(Connections().GetObjectHint(point->getObjectId(), hint));
    EXPECT_EQ(hint, L"Точка подключения потребителя");
}

TEST_F(ConsumerPoints, AStoreTakesBackAScaleGivenByHandAndFlattensTheBlock) {
    CPlnConsumerPoint* point = Create(Record(1, 0, 0));
    ASSERT_NE(point, nullptr);
    const AcDbObjectId id = point->getObjectId();
    {
        // The inner scope gives up the write access before ScaleOf opens the same block for
        // reading.
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
        // Scaling about the block's own position leaves the position alone and multiplies the
        // factor: 2.0 at 1:500 becomes 6.0.
        reference->transformBy(AcGeMatrix3d::scaling(3.0, reference->position()));
        reference->setPosition(AcGePoint3d(12, 7, 4));
        reference->setRotation(1.25);
    }
    EXPECT_DOUBLE_EQ(ScaleOf(id).sx, 6.0);
    // UpdateData works both ways. The record takes the position (12, 7) and the turn 1.25 from the
    // block, while the block gets its factor 2.0 back and its elevation goes from 4 to 0.
    ASSERT_TRUE(Connections().UpdateData(id));
    EXPECT_DOUBLE_EQ(ScaleOf(id).sx, 2.0);
    EXPECT_EQ(point->GetInfo().GetPos(), kest::geometry::CPoint2d(12, 7));
    EXPECT_DOUBLE_EQ(point->GetInfo().GetAngle(), 1.25);
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    EXPECT_EQ(reference->position(), AcGePoint3d(12, 7, 0));
}

TEST_F(ConsumerPoints, AFailedDrawLeavesNoEntityAndIsTold) {
    // Counted before the first case; each pass must come back to this number, which also shows
    // that a reference already inserted was removed.
    const int before = EntitiesInModelSpace();
    const struct {
        const char* what;
        const char* file;
        bool session;
    } cases[] = {
        {"no template drawing", "Нет такого.dwg", true},
        // Inserted, then it cannot be scaled: the reference goes again.
        {"no drawing session", "Подключение потребителя.dwg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wltest::ScopedOption<CString> path(L"consumer-pnt-opt", L"ConsumerPointTemplatePath",
                                                 TemplateOf(c.file));
        // Emptied on each pass, so the message found below comes from this case and not from the
        // one before.
        platform::ed::clearCommandLine();
        host.currentDraft = c.session ? draft.get() : nullptr;
        EXPECT_FALSE(Connections().CreateConsumerPoint(Record(1, 0, 0)));
        EXPECT_EQ(EntitiesInModelSpace(), before);
        EXPECT_EQ(Connections().GetCount(), 0u);
        EXPECT_NE(CommandLine().find(L"\nНе удалось создать точку подключения к потребителю!"),
                  std::wstring::npos);
    }
}

TEST_F(ConsumerPoints, ALoadNeedsTheIdButNotTheOrdinateTextAndLinksEachRecordToTheGround) {
    AbonentInfo deep = Record(7, 5, 5);
    // A sea level mark of 100.0 under a ground level of 102.3 makes the depth 2.3. That number can
    // only come out once the loaded record is linked to the mark calculator.
    deep.SetDepthHeightMark(wl::ProfInfoType::kSeaLevelMark);
    deep.SetSeaLevelMark(100.0);
    const AcDbObjectId first = Create(deep)->getObjectId();
    const AcDbObjectId withoutText = Create(Record(8, 10, 0))->getObjectId();
    const AcDbObjectId withoutId = Create(Record(9, 20, 0))->getObjectId();
    CoreMap map = StoredMap(withoutText);
    map.erase(L"descr");
    StoreMap(withoutText, map);
    map = StoredMap(withoutId);
    map.erase(L"id");
    StoreMap(withoutId, map);

    consumertest::FlatGround ground(102.3);
    // Must precede the load, which ties the records to this trace model's ground.
    draft->GetTraceModel().SetMarkCalculator(&ground);
    wl::CObjectCache cache;
    wl::plan::CConsumerPointCollection connections(cache);
    // One unreadable connection makes the whole load return false, yet the other two are kept; a
    // false result does not mean an empty collection.
    EXPECT_FALSE(LoadInto(connections, cache, {first, withoutText, withoutId}));
    ASSERT_EQ(connections.GetCount(), 2u);
    EXPECT_FALSE(connections.Find(withoutId));
    // Find also makes the connection it finds the current one, so GetCurrent below refers to the
    // last successful Find.
    ASSERT_TRUE(connections.Find(withoutText));
    EXPECT_EQ(connections.GetCurrent()->GetInfo().GetOrdinateText(), CString());
    EXPECT_EQ(connections.GetCurrent()->GetInfo().GetConnectionObjectId(), 8);
    ASSERT_TRUE(connections.Find(first));
    const AbonentInfo& loaded = connections.GetCurrent()->GetInfo();
    EXPECT_EQ(loaded.GetPos(), kest::geometry::CPoint2d(5, 5));
    EXPECT_EQ(CString(loaded.GetName()), CString(L"Корпус 3"));
    EXPECT_NEAR(loaded.CalcDepth(), 2.3, 1e-9);
    // The draft holds a plain pointer to a local object, so it is cleared before the ground goes
    // out of scope.
    draft->GetTraceModel().SetMarkCalculator(nullptr);
}

TEST_F(ConsumerPoints, TheFirstConnectionOfAnIdIsFoundAndNoMatchLeavesTheOutput) {
    ASSERT_NE(Create(Record(4, 1, 0)), nullptr);
    ASSERT_NE(Create(Record(5, 2, 0)), nullptr);
    ASSERT_NE(Create(Record(5, 3, 0)), nullptr);
    // Filled with values no created connection has, so an overwritten output can be told from one
    // left alone.
    AbonentInfo found = Record(77, 9, 9);
    // Two connections carry the id 5, at (2, 0) and (3, 0); the one created first wins.
    ASSERT_TRUE(Connections().FindByConnectionId(5, found));
    EXPECT_EQ(found.GetPos(), kest::geometry::CPoint2d(2, 0));
    EXPECT_EQ(found.GetConnectionObjectId(), 5);

    AbonentInfo untouched = Record(77, 9, 9);
    EXPECT_FALSE(Connections().FindByConnectionId(6, untouched));
    EXPECT_EQ(untouched.GetConnectionObjectId(), 77);
    EXPECT_EQ(untouched.GetPos(), kest::geometry::CPoint2d(9, 9));
}

TEST_F(ConsumerPoints, TheRecordsOnALineAreAppendedInCollectionOrder) {
    ASSERT_NE(Create(Record(1, 8, 0)), nullptr);
    ASSERT_NE(Create(Record(2, 5, 1)), nullptr);
    ASSERT_NE(Create(Record(3, 2, 0)), nullptr);
    const geometry::polyline2d line = Line({AcGePoint2d(0, 0), AcGePoint2d(10, 0)});
    std::vector<AbonentInfo> infos;
    EXPECT_TRUE(Connections().GetInfosOnLine(line, infos));
    // The second call uses the same vector on purpose: the results are added behind the existing
    // ones, giving 1, 3, 1, 3. Record 2 lies one unit off the line and is left out.
    EXPECT_TRUE(Connections().GetInfosOnLine(line, infos));
    ASSERT_EQ(infos.size(), 4u);
    const int ids[] = {1, 3, 1, 3};
    for (std::size_t i = 0; i < infos.size(); ++i)
        EXPECT_EQ(infos[i].GetConnectionObjectId(), ids[i]) << i;
    std::vector<AbonentInfo> none;
    // Finding nothing is no failure: the result is still true and the vector stays empty.
    EXPECT_TRUE(Connections().GetInfosOnLine(Line({AcGePoint2d(0, 9), AcGePoint2d(1, 9)}), none));
    EXPECT_TRUE(none.empty());
}

// A block turned against the trace is brought back along the new line.
TEST_F(ConsumerPoints, AConnectionFollowsItsLineToTheSameParameterAlongTheNewTangent) {
    CPlnConsumerPoint* along = Create(Record(1, 4, 0));
    CPlnConsumerPoint* against = Create(Record(2, 6, 0, std::numbers::pi));
    // Three units off the old line, so the move must leave both its place and its turn as they
    // are.
    CPlnConsumerPoint* off = Create(Record(3, 4, 3, 0.75));
    ASSERT_NE(off, nullptr);
    const geometry::polyline2d before = Line({AcGePoint2d(0, 0), AcGePoint2d(10, 0)});
    const geometry::polyline2d after = Line({AcGePoint2d(0, 0), AcGePoint2d(20, 10)});
    // A connection keeps its share of the line. The one at x = 4 of 10 sits at 0.4, which on the
    // line to (20, 10) is (8, 4); the one at 0.6 goes to (12, 6).
    ASSERT_TRUE(Connections().MoveToLine(before, after));

    const double tangent = std::atan2(10, 20);
    EXPECT_NEAR(along->GetInfo().GetPos().x, 8, 1e-9);
    EXPECT_NEAR(along->GetInfo().GetPos().y, 4, 1e-9);
    EXPECT_NEAR(along->GetInfo().GetAngle(), tangent, 1e-12);
    EXPECT_NEAR(against->GetInfo().GetPos().x, 12, 1e-9);
    // It started at pi, against the line, and ends at the new tangent itself, not at the tangent
    // plus pi.
    EXPECT_NEAR(against->GetInfo().GetAngle(), tangent, 1e-12);
    AcDbObjectPointer<AcDbBlockReference> reference(against->getObjectId(), AcDb::kForRead);
    EXPECT_NEAR(reference->position().y, 6, 1e-9);
    EXPECT_NEAR(reference->rotation(), tangent, 1e-12);
    reference.close();
    EXPECT_EQ(off->GetInfo().GetPos(), kest::geometry::CPoint2d(4, 3));
    EXPECT_DOUBLE_EQ(off->GetInfo().GetAngle(), 0.75);
}

TEST_F(ConsumerPoints, AnErasedBlockTakesTheConnectionAndItsNavigatorItemAway) {
    CPlnConsumerPoint* point = Create(Record(1, 0, 0));
    ASSERT_NE(point, nullptr);
    const AcDbObjectId id = point->getObjectId();
    // The address is taken before the erase, because the collection owns the connection and drops
    // it. Afterwards it is only compared with the address in the navigator update, never followed.
    const wl::CObjPropBinder* binder = point;
    ASSERT_TRUE(Connections().EraseData(id));
    EXPECT_EQ(Connections().GetCount(), 0u);
    ASSERT_FALSE(host.navigatorUpdates.empty());
    EXPECT_EQ(host.navigatorUpdates.back().objectCode, 116);
    EXPECT_EQ(host.navigatorUpdates.back().binder, binder);
    EXPECT_TRUE(host.navigatorUpdates.back().remove);
    // The id is no longer in the collection, so a repeated erase reports false.
    EXPECT_FALSE(Connections().EraseData(id));
}

TEST_F(ConsumerPoints, AnEditWithoutAProjectSaysSoAndTheDoubleClickIsTakenWithNothingChanged) {
    CPlnConsumerPoint* point = Create(Record(1, 0, 0));
    ASSERT_NE(point, nullptr);
    ASSERT_EQ(host.baseModel, nullptr);
    platform::ed::clearCommandLine();
    AbonentInfo info = point->GetInfo();
    EXPECT_FALSE(Connections().EditInfo(info));
    // The whole command line is compared, so this has to come after the clearing and before
    // EditObject, which may write there as well.
    EXPECT_EQ(CommandLine(), L"\nНет активного проекта! Создайте или выберите проект.");
    // True means the double click was handled, not that something was edited; the name checked
    // next is still the one from Record.
    EXPECT_TRUE(Connections().EditObject(point->getObjectId()));
    EXPECT_EQ(CString(point->GetInfo().GetName()), L"Корпус 3");
}

// Joins the typed commands of UserEdits to the consumer drawing, so that a segment is changed by a
// real command and the connection has to follow without a direct call to MoveToLine.
class FollowingConsumers : protected plantest::UserEdits, public consumertest::ConsumerDrawing {
protected:
    void Command(const std::vector<std::wstring>& lines) { Edit(*draft, lines); }
};

TEST_F(FollowingConsumers, AConnectionOnAStretchedSegmentKeepsItsParameterAndTurns) {
    const wltest::ScopedOption<bool> mode(L"trace-opt", L"update-mode", true);
    auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
        wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {0, 0}, {10, 0}));
    ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    ASSERT_TRUE(draft->GetTraceCollection().ConnectObject(segment->getObjectId(), false));
    CPlnConsumerPoint* point = Create(Record(1, 4, 0));
    ASSERT_NE(point, nullptr);

    // The end nearer the change point goes there.
    Command({L"CHANGE", L"0.5,0", L"", L"10,20"});
    // The end (10, 0) is 20 away from (10, 20) and the end (0, 0) about 22.4, so the first one
    // moves. The connection at 0.4 of the old segment lands at 0.4 of the new one, (4, 8).
    EXPECT_NEAR(point->GetInfo().GetPos().x, 4, 1e-9);
    EXPECT_NEAR(point->GetInfo().GetPos().y, 8, 1e-9);
    EXPECT_NEAR(point->GetInfo().GetAngle(), std::atan2(20, 10), 1e-12);
}

}  // namespace
