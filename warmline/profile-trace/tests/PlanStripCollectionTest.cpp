// The strip's collections: what they load from the cache by code, the ids they watch, the
// user's edits and undone erases taken in, and the erase of one profile's strip.

#include <memory>

#include "platform/db/entities/Line.h"
#include "warmline/profile-trace/tests/PlanStripDrawing.h"

namespace {

using namespace wl::profile;

const AcDbHandle kFirst(0x2A5);
const AcDbHandle kSecond(0x3B0);

class PlanStripCollections : public striptest::PlanStripDrawing {
protected:
    std::shared_ptr<CProfPLineTrace> Trace(CProfPLineTraceCollection& traces, double x,
                                           const AcDbHandle& profile) {
        auto trace = std::make_shared<CProfPLineTrace>(AcGePoint2d(x, 0), AcGePoint2d(x + 10, 0),
                                                       profile, 0);
        EXPECT_TRUE(traces.CreateObject(trace));
        return trace;
    }

    static std::vector<double> Starts(const CProfPLineTraceCollection& traces) {
        std::vector<double> starts;
        for (const auto& trace : traces.GetObjects()) starts.push_back(trace->startPt.x);
        return starts;
    }

    static void MoveStart(const AcDbObjectId& id, double x) {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
        ASSERT_EQ(line.openStatus(), Acad::eOk);
        line->setStartPoint(AcGePoint3d(x, 0, 0));
    }
};

TEST_F(PlanStripCollections, TheTraceAndTheDimensionShareAKeyAndLoadByTheirCodes) {
    CProfPLineTraceCollection drawnTraces(cache);
    CProfPLineDimCollection drawnDimensions(cache);
    auto trace = Trace(drawnTraces, 0, kFirst);
    auto dimension =
        std::make_shared<CProfPLineDim>(AcGePoint2d(0, 0), AcGePoint2d(10, 0), kFirst, 0.002, 15.0);
    ASSERT_TRUE(drawnDimensions.CreateObject(dimension));
    EXPECT_EQ(trace->XDataKey(), dimension->XDataKey());

    cache.Add(123, trace->getObjectId());
    cache.Add(141, dimension->getObjectId());
    CProfPLineTraceCollection traces(cache);
    CProfPLineDimCollection dimensions(cache);
    ASSERT_TRUE(traces.Load());
    ASSERT_TRUE(dimensions.Load());
    ASSERT_EQ(traces.GetCount(), 1u);
    ASSERT_EQ(dimensions.GetCount(), 1u);
    EXPECT_EQ(traces.GetObjects()[0]->profile, kFirst);
    EXPECT_DOUBLE_EQ(dimensions.GetObjects()[0]->profScale, 0.002);

    // An entity of another class under the code fails the load and is left out.
    cache.Add(123, dimension->getObjectId());
    CProfPLineTraceCollection mixed(cache);
    EXPECT_FALSE(mixed.Load());
    EXPECT_EQ(mixed.GetCount(), 1u);
}

TEST_F(PlanStripCollections, IdsAreWatchedFromTheNewestAndTheKindIsNamed) {
    CProfPLineTraceCollection traces(cache);
    const auto first = Trace(traces, 0, kFirst);
    const auto second = Trace(traces, 20, kFirst);
    AcDbObjectIdArray ids;
    ids.append(AcDbObjectId());
    traces.GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], second->getObjectId());
    EXPECT_EQ(ids[1], first->getObjectId());

    CString hint = L"как было";
    EXPECT_FALSE(traces.GetObjectHint(AcDbObjectId(), hint));
    EXPECT_EQ(hint, L"как было");
    EXPECT_TRUE(traces.GetObjectHint(first->getObjectId(), hint));
    EXPECT_EQ(hint, L"трасса на развернутом плане");
    EXPECT_EQ(traces.GetClassName(), L"CProfPLineTraceCollection");
    EXPECT_FALSE(traces.HasData(first->getObjectId()));
}

TEST_F(PlanStripCollections, AnEditedEntityIsReadIntoTheHeldObject) {
    CProfPLineTraceCollection traces(cache);
    const auto trace = Trace(traces, 0, kFirst);
    MoveStart(trace->getObjectId(), 3);
    ASSERT_TRUE(traces.UpdateData(trace->getObjectId()));
    EXPECT_DOUBLE_EQ(trace->startPt.x, 3.0);
    EXPECT_EQ(traces.GetCount(), 1u);
    EXPECT_FALSE(traces.UpdateData(AcDbObjectId()));
}

TEST_F(PlanStripCollections, AnUndoneEraseKeepsOneObjectPerEntity) {
    CProfPLineTraceCollection traces(cache);
    const auto trace = Trace(traces, 0, kFirst);
    MoveStart(trace->getObjectId(), 4);
    // Held: it takes the entity's data and stays one.
    ASSERT_TRUE(traces.AddData(trace->getObjectId()));
    EXPECT_EQ(traces.GetCount(), 1u);
    EXPECT_DOUBLE_EQ(trace->startPt.x, 4.0);

    // New: a copy joins as the entity reads, nothing drawn.
    CProfPLineTraceCollection other(cache);
    const int before = EntitiesInModelSpace();
    ASSERT_TRUE(other.AddData(trace->getObjectId()));
    EXPECT_EQ(other.GetCount(), 1u);
    EXPECT_EQ(other.GetObjects()[0]->profile, kFirst);
    EXPECT_EQ(EntitiesInModelSpace(), before);
}

TEST_F(PlanStripCollections, OneProfilesEraseLeavesTheOthersInOrder) {
    CProfPLineTraceCollection traces(cache);
    Trace(traces, 0, kFirst);
    Trace(traces, 20, kSecond);
    Trace(traces, 40, kFirst);
    Trace(traces, 60, kSecond);
    EXPECT_TRUE(traces.EraseProfileObjects(AcDbHandle(0x999)));
    EXPECT_EQ(traces.GetCount(), 4u);
    EXPECT_TRUE(traces.EraseProfileObjects(kFirst));
    EXPECT_EQ(Starts(traces), (std::vector<double>{20, 60}));
    EXPECT_EQ(EntitiesInModelSpace(), 2);
}

// Objects that share an id (here copies never drawn, all without one) go by their profile:
// the erase takes the very objects of its profile, not the first of the id.
TEST_F(PlanStripCollections, AnEraseTakesItsProfilesObjectsEvenWhereIdsRepeat) {
    CProfPLineTraceCollection traces(cache);
    const auto copy = [&](double x, const AcDbHandle& profile) {
        ASSERT_TRUE(
            traces.AddCopy(CProfPLineTrace(AcGePoint2d(x, 0), AcGePoint2d(x + 10, 0), profile, 0)));
    };
    copy(0, kSecond);
    copy(20, kFirst);
    copy(40, kSecond);
    copy(60, kFirst);
    ASSERT_TRUE(traces.EraseProfileObjects(kFirst));
    EXPECT_EQ(Starts(traces), (std::vector<double>{0, 40}));
    for (const auto& trace : traces.GetObjects()) EXPECT_EQ(trace->profile, kSecond);
}

// The objects of every profile stand in one list: each is found by its id whichever profile
// came first, after one profile's erase moves the others up, and once new ones join.
TEST_F(PlanStripCollections, ObjectsAreFoundByIdAcrossProfilesAndErases) {
    CProfPLineTraceCollection traces(cache);
    std::vector<std::shared_ptr<CProfPLineTrace>> second;
    for (int i = 0; i < 6; ++i) {
        Trace(traces, 100.0 * i, kFirst);
        second.push_back(Trace(traces, 100.0 * i + 50, kSecond));
    }
    CString hint;
    for (const auto& trace : second) EXPECT_TRUE(traces.GetObjectHint(trace->getObjectId(), hint));
    ASSERT_TRUE(traces.EraseProfileObjects(kFirst));
    ASSERT_EQ(traces.GetCount(), second.size());
    for (std::size_t i = 0; i < second.size(); ++i) {
        ASSERT_TRUE(traces.Find(second[i]->getObjectId()));
        EXPECT_EQ(traces.GetCurrent(), second[i].get());
    }
    const auto later = Trace(traces, 1000, kFirst);
    ASSERT_TRUE(traces.Find(later->getObjectId()));
    EXPECT_EQ(traces.GetCurrent(), later.get());

    // Edits and erases reach the object of the id, not the one at its old place.
    MoveStart(second[3]->getObjectId(), 333);
    ASSERT_TRUE(traces.UpdateData(second[3]->getObjectId()));
    EXPECT_DOUBLE_EQ(second[3]->startPt.x, 333.0);
    EXPECT_DOUBLE_EQ(second[2]->startPt.x, 250.0);
    const AcDbObjectId erased = second[1]->getObjectId();
    ASSERT_TRUE(traces.EraseData(erased));
    EXPECT_FALSE(traces.Find(erased));
    EXPECT_EQ(Starts(traces), (std::vector<double>{50, 250, 333, 450, 550, 1000}));
    ASSERT_TRUE(traces.Find(second[5]->getObjectId()));
    EXPECT_EQ(traces.GetCurrent(), second[5].get());
    EXPECT_FALSE(traces.Find(AcDbObjectId()));
    EXPECT_EQ(EntitiesInModelSpace(), 6);
}

// A line driver that refuses to erase one entity.
class RefusingDriver : public CStripLineDriver {
public:
    static inline AcDbObjectId refused;

protected:
    bool ObjectErased() override { return GetObject()->getObjectId() != refused; }
};

TEST_F(PlanStripCollections, AnEraseThatFailsStopsTheWalkWithTheEarlierObjectsKept) {
    CPlanStripCollection<CProfPLineTrace, RefusingDriver> traces(cache);
    const auto add = [&](double x, const AcDbHandle& profile) {
        auto trace = std::make_shared<CProfPLineTrace>(AcGePoint2d(x, 0), AcGePoint2d(x + 10, 0),
                                                       profile, 0);
        EXPECT_TRUE(traces.CreateObject(trace));
        return trace;
    };
    add(0, kFirst);
    RefusingDriver::refused = add(20, kFirst)->getObjectId();
    add(40, kSecond);
    add(60, kFirst);
    EXPECT_FALSE(traces.EraseProfileObjects(kFirst));
    std::vector<double> starts;
    for (const auto& trace : traces.GetObjects()) starts.push_back(trace->startPt.x);
    EXPECT_EQ(starts, (std::vector<double>{0, 20, 40}));
    RefusingDriver::refused = AcDbObjectId();
}

}  // namespace
