// The trace collection's lookups, its profile marking, its check of the route and its load.

#include <gtest/gtest.h>

#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "warmline/plan-traces/tests/TraceRouteFixture.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using namespace tracetest;

// Builds the point array that the path methods take. The points keep the order of the braced list,
// which matters to the callers: a profile's marks and the list of section numbers both depend on
// which way the path runs.
AcGePoint2dArray Path(std::initializer_list<AcGePoint2d> points) {
    AcGePoint2dArray path;
    for (const AcGePoint2d& point : points) path.append(point);
    return path;
}

TEST_F(TraceRoute, LookupsFindSegmentsByPointRecordIdAndPath) {
    // Both segments end at (10, 0), and b is drawn towards a. That gives the lookups a shared end
    // to settle and a direction to tell apart.
    const auto a = Segment({0, 0}, {10, 0});
    const auto b = Segment({20, 0}, {10, 0});
    a->SetSectionNumber(L"1");
    b->SetSectionNumber(L"2");

    EXPECT_EQ(Traces().FindAtPoint({5, 0}), a.get());
    // The shared end lies on both segments, and the one created first is expected.
    EXPECT_EQ(Traces().FindAtPoint({10, 0}), a.get());
    EXPECT_EQ(Traces().FindAtPoint({5, 1}), nullptr);
    EXPECT_EQ(Traces().FindById(b->getObjectId()), b.get());
    // The match by ends is directed: b runs from x = 20 to x = 10, so the same ends swapped find
    // nothing.
    EXPECT_EQ(Traces().FindBySegment(CHeatMainSegment(hmt::kChannelless, {20, 0}, {10, 0})),
              b.get());
    EXPECT_EQ(Traces().FindBySegment(CHeatMainSegment(hmt::kChannelless, {10, 0}, {20, 0})),
              nullptr);
    CHeatMainSegment record;
    ASSERT_TRUE(Traces().GetSegmentRecord(b->getObjectId(), record));
    EXPECT_EQ(record.GetStart().x, 20);
    EXPECT_FALSE(Traces().GetSegmentRecord(AcDbObjectId::kNull, record));

    std::vector<CHeatMainSegment> found;
    EXPECT_TRUE(Traces().GetSegmentsAtPoint({10, 0}, found));
    EXPECT_EQ(found.size(), 2u);
    // The vector still holds two records from the call before, so a miss must also empty it.
    EXPECT_FALSE(Traces().GetSegmentsAtPoint({50, 0}, found));
    EXPECT_TRUE(found.empty());

    EXPECT_EQ(Traces().GetSegmentsOnPath(Path({{0, 0}, {10, 0}, {20, 0}}), found), 2);
    EXPECT_EQ(found.size(), 2u);
    std::vector<CString> numbers;
    // Walked from the far end, the path gives b's number before a's: the numbers follow the path,
    // not the order of creation. Segment a is matched although it is drawn against the walk.
    EXPECT_EQ(Traces().GetSectionNumbersOnPath(Path({{20, 0}, {10, 0}, {0, 0}}), numbers), 2);
    EXPECT_EQ(numbers, (std::vector<CString>{L"2", L"1"}));
    // A path of one point has no stretch to match, yet the result is 1 while the vector is empty.
    // The result therefore can't stand in for the vector's size.
    EXPECT_EQ(Traces().GetSegmentsOnPath(Path({{0, 0}}), found), 1);
    EXPECT_TRUE(found.empty());
}

// After the look-ups have run once, a moved, an erased and a new segment are found where they
// now are.
TEST_F(TraceRoute, LookupsFollowTheSegmentsAsTheyChange) {
    const auto a = Segment({0, 0}, {10, 0});
    const auto b = Segment({20, 0}, {10, 0});
    ASSERT_EQ(Traces().FindAtPoint({15, 0}), b.get());
    // The point picks b, the empty answer ends the selection, and the move from (0, 0) to (0, 5)
    // puts b at (20, 5) to (10, 5).
    Command({L"MOVE", L"15,0", L"", L"0,0", L"0,5"});
    EXPECT_EQ(Traces().FindAtPoint({15, 5}), b.get());
    EXPECT_EQ(Traces().FindAtPoint({15, 0}), nullptr);
    EXPECT_EQ(Traces().FindBySegment(CHeatMainSegment(hmt::kChannelless, {20, 5}, {10, 5})),
              b.get());
    std::vector<CHeatMainSegment> found;
    // Only a still ends here, so one record is found where there were two before the move.
    EXPECT_TRUE(Traces().GetSegmentsAtPoint({10, 0}, found));
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(Traces().GetSegmentsOnPath(Path({{10, 5}, {20, 5}}), found), 1);
    EXPECT_EQ(found.size(), 1u);

    Command({L"ERASE", L"5,0", L""});
    EXPECT_EQ(Traces().FindAtPoint({5, 0}), nullptr);
    // The new segment starts at the erased one's start, so an entry left over from a would compete
    // with it.
    const auto c = Segment({0, 0}, {0, 10});
    EXPECT_EQ(Traces().FindAtPoint({0, 5}), c.get());
    EXPECT_EQ(Traces().FindBySegment(CHeatMainSegment(hmt::kChannelless, {0, 0}, {0, 10})),
              c.get());
}

// The cases run in order on the same two segments, so the marks pile up; the stored string checked
// at the end depends on that order.
TEST_F(TraceRoute, AssignProfileMarksThePathsSegmentsAndStoresThem) {
    const auto a = Segment({10, 0}, {0, 0});
    const auto b = Segment({10, 0}, {20, 0});
    struct Case {
        const wchar_t* name;
        AcGePoint2dArray path;
        bool assigned;
        // The mark expected on segment a; -1 stands where the profile is refused and no mark is
        // compared.
        int firstMark;
    };
    // Segment a runs from (10, 0) to (0, 0). The first path enters it at (0, 0), its end, and the
    // second at (10, 0), its start. Names with '#' or ';' are refused, as these characters divide
    // the stored string. The last path lies on no segment.
    const Case cases[] = {
        {L"П1", Path({{0, 0}, {10, 0}, {20, 0}}), true, hmt::kBeginsAtEnd},
        {L"П2", Path({{10, 0}, {0, 0}}), true, hmt::kBeginsAtStart},
        {L"П#3", Path({{0, 0}, {10, 0}}), false, -1},
        {L"П;4", Path({{0, 0}, {10, 0}}), false, -1},
        {L"П5", Path({{0, 5}, {10, 5}}), false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.name));
        EXPECT_EQ(Traces().AssignProfile(c.name, c.path), c.assigned);
        hmt::StartProfIdent how{};
        // A refused profile must also leave no mark behind, so the lookup's result has to equal
        // the outcome of the assignment.
        EXPECT_EQ(a->GetSegment().GetProdIdent(c.name, how), c.assigned);
        if (c.assigned) {
            EXPECT_EQ(how, c.firstMark);
        }
    }
    hmt::StartProfIdent how{};
    // The first profile reaches b after a, so there it continues; the second one's path ends
    // before b.
    ASSERT_TRUE(b->GetSegment().GetProdIdent(L"П1", how));
    EXPECT_EQ(how, hmt::kContinues);
    EXPECT_FALSE(b->GetSegment().GetProdIdent(L"П2", how));

    // Stored: the line's data holds the marks.
    AcDbObjectPointer<AcDbEntity> line(a->getObjectId(), AcDb::kForRead);
    CoreMap map;
    ASSERT_TRUE(kest::core::text::LoadParamXData(line.object(), L"WL_TRACE", 0, map));
    CString marks;
    ASSERT_TRUE(GetDataFromCoreMap(map, L"hm_profIdent", marks));
    // An entry is the name, '#', the mark and ';'. The mark is 1 for a profile that begins at the
    // segment's end and 0 for one that begins at its start.
    EXPECT_EQ(marks, CString(L"П1#1;П2#0;"));
}

TEST_F(TraceRoute, TheCheckReportsEachZeroLengthSegmentAndEachOverlappingPairOnce) {
    const auto zero = Segment({5, 5}, {5, 5});
    Segment({0, 0}, {10, 0});
    Segment({6, 0}, {15, 0});
    Segment({15, 0}, {25, 0});  // touches, does not overlap
    Segment({0, 3}, {10, 3});
    Segment({2, 3}, {4, 3});  // inside the one before
    // Drops whatever was reported while the segments were drawn, so that the count below belongs
    // to the check alone.
    host.errors.clear();
    Traces().CheckSegments();
    ASSERT_EQ(host.errors.size(), 3u);
    EXPECT_EQ(host.errors[0].title, CString(L"Сегмент траcсы нулевой длины"));
    EXPECT_EQ(host.errors[0].id, zero->getObjectId());
    EXPECT_EQ(host.errors[0].kind, 0);
    // The reported extents are the shared stretch, not the whole segments: 0 to 10 and 6 to 15
    // share 6 to 10, while the segment from 2 to 4 lies wholly inside its neighbour.
    const std::pair<AcGePoint3d, AcGePoint3d> stretches[] = {{{6, 0, 0}, {10, 0, 0}},
                                                             {{2, 3, 0}, {4, 3, 0}}};
    for (int i = 0; i < 2; ++i) {
        const drafttest::ErrorEntry& entry = host.errors[1 + i];
        EXPECT_EQ(entry.title, CString(L"Наложившиеся сегменты трассы"));
        EXPECT_EQ(entry.kind, 0);
        EXPECT_EQ(entry.extents.minPoint(), stretches[i].first);
        EXPECT_EQ(entry.extents.maxPoint(), stretches[i].second);
    }
}

TEST_F(TraceRoute, TheCollectionNamesItselfAndHintsAtItsLines) {
    const auto a = Segment({0, 0}, {10, 0});
    EXPECT_EQ(Traces().GetClassName(), CString(L"CTraceCollection"));
    CString hint;
    ASSERT_TRUE(Traces().GetObjectHint(a->getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"Трасса"));
    EXPECT_FALSE(Traces().GetObjectHint(AcDbObjectId::kNull, hint));
    // An id of no segment is another kind's to edit.
    EXPECT_FALSE(Traces().EditSegment(AcDbObjectId::kNull));
}

TEST_F(TraceRoute, ErasingALineTakesItsSegmentOutAndUndoBringsItBack) {
    Segment({0, 0}, {10, 0});
    Segment({20, 0}, {30, 0});
    Command({L"ERASE", L"5,0", L""});
    EXPECT_EQ(Route(), (std::vector<Ends>{{20, 0, 30, 0}}));
    Command({L"U"});
    // After the undo the restored segment is expected ahead of the other one again.
    EXPECT_EQ(Route(), (std::vector<Ends>{{0, 0, 10, 0}, {20, 0, 30, 0}}));
}

// Starts without a loaded draft, so that its test can first put lines with stored data in the
// drawing and then load them.
class TraceLoad : public drafttest::DraftDrawing {};

// A segment whose stored map lacks a key it needs is dropped; the others load.
TEST_F(TraceLoad, AMapWithoutARequiredKeyDropsThatSegmentOnly) {
    CStdioFile log;
    ASSERT_TRUE(wl::OpenLog(&log, folder.Wide("Warmline.log").c_str()));
    wl::SetLogFile(&log);
    OpenNew();
    const AcDbObjectId good = AddTrace(0, 0, 10, 0);
    for (const wchar_t* key : {L"hm_confirm", L"hm_profIdent"}) {
        const AcDbObjectId broken = AddTrace(0, 5, 10, 5);
        CoreMap map;
        // Starts from the full map of a default segment, so the erased key is all that the stored
        // data lacks.
        wl::plan::CTraceSegmentObject().Data2Map(map, CKestObject::eXData);
        map.erase(key);
        AcDbObjectPointer<AcDbEntity> line(broken, AcDb::kForWrite);
        ASSERT_TRUE(kest::core::text::StoreParamXData(line.object(), L"WL_TRACE", 0, map));
    }
    auto& loaded = LoadDraft();
    AcDbObjectIdArray ids;
    loaded.GetTraceCollection().GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], good);
    // Two lines were broken, one for each key, but the load reports them in a single entry.
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].title, CString(L"Не корректные объекты на чертеже"));
    DropDraft();
    // The log is a local object, so the global pointer to it is cleared before it is closed and
    // goes out of scope.
    wl::SetLogFile(nullptr);
    wl::CloseLog(&log);
}

}  // namespace
