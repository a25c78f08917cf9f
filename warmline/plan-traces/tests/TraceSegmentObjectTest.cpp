/*
 * Checks what a trace segment object keeps and hands on: the text form of its profile marks, its
 * changed mark, its section settings and its stored maps. The storage tests write a map with
 * Data2Map and read it with Map2Data, either whole or with one entry dropped or spoilt. Only the
 * last test opens a drawing, because reading the ends depends on a current session.
 */
#include <gtest/gtest.h>

#include "core/params/CoreMapAccess.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using wl::CHeatMainSegment;
using wl::plan::CTraceSegmentObject;
namespace hmt = wl::HeatingMainType;

// Runs from the origin along the x axis, so the section vector is (length, 0) until its direction
// is turned.
CHeatMainSegment Segment(hmt::LAYING laying, double length = 10.0) {
    return CHeatMainSegment(laying, {0, 0}, {length, 0});
}

TEST(TraceProfileMarks, TextIsNameHashMarkSemicolonInNameOrder) {
    // Б goes in before А, so the expected text shows that the order is by name, not by entry. The
    // digits are the marks' stored values: 1 for kBeginsAtEnd, 2 for kContinues.
    CHeatMainSegment::ProfIdentMap marks{{L"Б", hmt::kContinues}, {L"А", hmt::kBeginsAtEnd}};
    EXPECT_EQ(wl::plan::ProfIdentMapToText(marks), CString(L"А#1;Б#2;"));
    EXPECT_EQ(wl::plan::ProfIdentMapToText({}), CString(L""));
}

TEST(TraceProfileMarks, ReadingTakesWellFormedPiecesAndRefusesTheRest) {
    struct Case {
        const wchar_t* text;
        bool read;
        std::size_t count;
    };
    // Empty pieces are skipped, repeated hashes part as one, and the last piece may lack its
    // semicolon. A single piece without exactly a name and a whole-number mark refuses the whole
    // text, as does a mark of 3.
    const Case cases[] = {
        {L"", true, 0},       {L"П1#0;", true, 1},    {L";;П1#0;;П2#2", true, 2},
        {L"П1##1;", true, 1}, {L"П1#0#1;", false, 0}, {L"П1;", false, 0},
        {L"П1#x;", false, 0}, {L"П1#1.5;", false, 0}, {L"#1;", false, 0},
        {L"П1#3;", false, 0},
    };
    for (const Case& c : cases) {
        // The map starts with a stale entry, and empty text must still give a count of 0: a
        // successful read replaces the map instead of adding to it.
        CHeatMainSegment::ProfIdentMap marks{{L"old", hmt::kContinues}};
        EXPECT_EQ(wl::plan::TextToProfIdentMap(c.text, marks), c.read)
            << platform::WideToUtf8(c.text);
        if (c.read) {
            EXPECT_EQ(marks.size(), c.count) << platform::WideToUtf8(c.text);
        }
    }
}

TEST(TraceSegmentObject, ConstructorsSetTheDefaultsAndTheChangedMark) {
    const CTraceSegmentObject fresh;
    EXPECT_EQ(fresh.GetSupportParams(), CTraceSegmentObject::SupportParams(5.0, 150.0));
    EXPECT_FALSE(fresh.IsChanged());
    EXPECT_EQ(fresh.GetSegment().GetLaying(), hmt::kNoLaying);

    const CTraceSegmentObject made(Segment(hmt::kThroughChannel));
    EXPECT_TRUE(made.IsChanged());
    EXPECT_FALSE(made.IsShowSection());
    EXPECT_TRUE(made.IsInChannel());

    CTraceSegmentObject copy(made);
    EXPECT_TRUE(copy.IsChanged());
    EXPECT_EQ(copy.GetSegment().GetLaying(), hmt::kThroughChannel);
    // The copy's filler is its own.
    EXPECT_EQ(&static_cast<wl::plan::CTraceSegmentPropFiller*>(copy.GetPropFiller())->GetObject(),
              &copy);
    EXPECT_EQ(copy.GetTreeFiller()->GetTypeName(), CString(L"Участок трассы"));
    EXPECT_EQ(copy.GetTreeFiller()->GetItemName(), CString(L"Участок трассы"));
}

TEST(TraceSegmentObject, SetSegmentMarksChangedOnlyForAnotherLayingOfASetOne) {
    struct Case {
        hmt::LAYING before;
        hmt::LAYING after;
        bool changed;
    };
    // Giving a laying to an object that had none counts as filling it in, not as a change.
    const Case cases[] = {{hmt::kNoLaying, hmt::kLowSupports, false},
                          {hmt::kChannelless, hmt::kLowSupports, true},
                          {hmt::kChannelless, hmt::kChannelless, false}};
    for (const Case& c : cases) {
        CTraceSegmentObject object;
        object.SetSegment(Segment(c.before));
        // Clears whatever the first call left, so that the mark tested below can come only from
        // the second.
        object.SetChanged(false);
        object.SetSegment(Segment(c.after));
        EXPECT_EQ(object.IsChanged(), c.changed) << c.before << " -> " << c.after;
    }
}

TEST(TraceSegmentObject, SupportParamsChangeBeyondTheTolerance) {
    // Measured against the defaults: a first value 0.9e-6 off or a second 1e-6 off passes as
    // equal, 2e-6 does not.
    const std::pair<CTraceSegmentObject::SupportParams, bool> cases[] = {
        {{5.0 + 0.9e-6, 150.0}, false},
        {{5.0, 150.0 - 1e-6}, false},
        {{5.0 + 2e-6, 150.0}, true},
        {{5.0, 151.0}, true}};
    for (const auto& [params, changed] : cases) {
        CTraceSegmentObject object;
        object.SetSupportParams(params);
        EXPECT_EQ(object.IsChanged(), changed) << params.first << " " << params.second;
        // The new values are kept even when they differ too little to set the mark.
        EXPECT_EQ(object.GetSupportParams(), params);
    }
}

TEST(TraceSegmentObject, SectionIsShownOnlyAboveTheMinimumLength) {
    const wltest::ScopedOption<double> minimum(L"trace-section", L"min-length", 20.0);
    // The bound is strict: a segment of exactly 20.0 shows no section, though it is asked to.
    const std::pair<double, bool> cases[] = {{20.0, false}, {20.001, true}, {5.0, false}};
    for (const auto& [length, shown] : cases) {
        CTraceSegmentObject object(Segment(hmt::kChannelless, length));
        object.SetShowSection(true);
        EXPECT_EQ(object.IsShowSection(), shown) << length;
        object.SetShowSection(false);
        EXPECT_FALSE(object.IsShowSection());
    }
}

TEST(TraceSegmentObject, SectionVectorFollowsTheDirectionFlag) {
    CTraceSegmentObject object(Segment(hmt::kChannelless));
    EXPECT_EQ(object.GetSectionVector(), AcGeVector2d(10, 0));
    // Only the sense of the given vector counts: (-3, 0) points against the segment, so the result
    // is the whole run reversed, (-10, 0), not a vector three long.
    object.SetSectionDirection(AcGeVector2d(-3, 0));
    EXPECT_EQ(object.GetSectionVector(), AcGeVector2d(-10, 0));
    // Asked again the same way, it stays.
    object.SetSectionDirection(AcGeVector2d(-3, 0));
    EXPECT_EQ(object.GetSectionVector(), AcGeVector2d(-10, 0));
    object.SetSectionDirection(AcGeVector2d(1, 0));
    EXPECT_EQ(object.GetSectionVector(), AcGeVector2d(10, 0));
}

TEST(TraceSegmentObject, EndsAndPointsComeFromTheRecord) {
    // A 3-4-5 run: its length is 5, (2.5, 4) is its middle, and (2.5, 5) lies 0.6 off the line.
    const CTraceSegmentObject object(CHeatMainSegment(hmt::kChannelless, {1, 2}, {4, 6}));
    AcGePoint2d start, end;
    object.GetEnds(start, end);
    EXPECT_EQ(start, AcGePoint2d(1, 2));
    EXPECT_EQ(end, AcGePoint2d(4, 6));
    AcGePoint2dArray points;
    object.GetPoints(points);
    ASSERT_EQ(points.length(), 2);
    EXPECT_EQ(points[1], AcGePoint2d(4, 6));
    EXPECT_TRUE(object.ContainsPoint({2.5, 4}));
    EXPECT_FALSE(object.ContainsPoint({2.5, 5}));
    EXPECT_DOUBLE_EQ(object.GetLength(), 5.0);
}

// The stored map of one segment, for the reading tests.
CoreMap StoredMap() {
    // The laying and the support parameters differ from a new object's defaults, so a read that
    // skipped them would show.
    CTraceSegmentObject object(Segment(hmt::kNonThroughChannel));
    object.SetSectionNumber(L"12");
    object.GetSegment().SetIsDrainage(true);
    object.GetSegment().AddProfIdent(L"П1", hmt::kBeginsAtEnd);
    object.SetSupportParams({6.0, 200.0});
    CoreMap map;
    object.Data2Map(map, CKestObject::eXData);
    return map;
}

TEST(TraceSegmentObject, StoredValuesReadBack) {
    const CoreMap map = StoredMap();
    CString marks;
    ASSERT_TRUE(GetDataFromCoreMap(map, L"hm_profIdent", marks));
    EXPECT_EQ(marks, CString(L"П1#1;"));
    EXPECT_EQ(map.size(), 10u);

    CTraceSegmentObject read;
    ASSERT_TRUE(read.Map2Data(map, CKestObject::eXData));
    EXPECT_EQ(read.GetSegment().GetLaying(), hmt::kNonThroughChannel);
    EXPECT_EQ(read.GetSectionNumber(), CString(L"12"));
    EXPECT_TRUE(read.GetSegment().GetIsDrainage());
    EXPECT_EQ(read.GetSupportParams(), CTraceSegmentObject::SupportParams(6.0, 200.0));
    EXPECT_EQ(read.GetSegment().GetProfIdentMap().at(L"П1"), hmt::kBeginsAtEnd);
}

TEST(TraceSegmentObject, AMissingOrBadValueRefusesTheRead) {
    struct Case {
        const wchar_t* key;
        bool drop;  // else the value is spoilt
        bool read;
    };
    // Of the entries dropped here, only the section direction may be absent. A spoilt entry gets a
    // profile piece without its mark, or the number 9, which neither the layout nor the drainage
    // side accepts.
    const Case cases[] = {{L"hm_confirm", true, false}, {L"hm_profIdent", true, false},
                          {L"hm_layout", true, false},  {L"hm_supsStep", true, false},
                          {L"hm_sec-dir", true, true},  {L"hm_profIdent", false, false},
                          {L"hm_layout", false, false}, {L"hm_drainageSide", false, false}};
    for (const Case& c : cases) {
        CoreMap map = StoredMap();
        if (c.drop)
            map.erase(c.key);
        else if (CString(c.key) == L"hm_profIdent")
            SetDataToCoreMap(map, c.key, L"П1;");
        else
            SetDataToCoreMap(map, c.key, 9);
        CTraceSegmentObject read;
        EXPECT_EQ(read.Map2Data(map, CKestObject::eXData), c.read) << platform::WideToUtf8(c.key);
        // A refused read leaves the object as it was.
        if (!c.read) {
            // The map's laying is kNonThroughChannel, so finding kNoLaying shows that it was not
            // taken over before the read failed.
            EXPECT_EQ(read.GetSegment().GetLaying(), hmt::kNoLaying);
        }
        // An older drawing's section runs from the start.
        if (c.read) {
            EXPECT_TRUE(read.GetSegment().GetSectionDir());
        }
    }
}

class TraceSegmentGrafix : public drafttest::DraftDrawing {};

TEST_F(TraceSegmentGrafix, ReadingTheEndsMarksALengthChangeAndNeedsASession) {
    OpenNew();
    CTraceSegmentObject object(Segment(hmt::kChannelless));
    object.SetChanged(false);
    CoreMap map;
    object.Data2Map(map, CKestObject::eGrafix);
    // Without a session the segment cannot join the route model.
    EXPECT_FALSE(object.Map2Data(map, CKestObject::eGrafix));

    host.currentDraft = &LoadDraft();
    EXPECT_TRUE(object.Map2Data(map, CKestObject::eGrafix));
    EXPECT_FALSE(object.IsChanged());
    // The end moves from (10, 0) to (10, 1), so the length grows from 10 to about 10.05.
    SetDataToCoreMap(map, L"hm_pnt_end", AcGePoint2d(10, 1));
    EXPECT_TRUE(object.Map2Data(map, CKestObject::eGrafix));
    EXPECT_TRUE(object.IsChanged());
    // Both ends are needed: without the start the read fails even while a session is current.
    map.erase(L"hm_pnt_start");
    EXPECT_FALSE(object.Map2Data(map, CKestObject::eGrafix));
    host.currentDraft = nullptr;
}

}  // namespace
