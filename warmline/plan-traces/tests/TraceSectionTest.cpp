// The section mark of a trace segment: drawn only above the minimum length, turned over or
// renumbered by the user's edit of it, and the edit kept in the drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "notes/KestSection/KestSection.h"
#include "platform/rx/DynamicLinker.h"
#include "warmline/plan-traces/tests/TraceRouteFixture.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using namespace tracetest;

constexpr double kPi = 3.14159265358979323846;

class TraceSection : public TraceRoute {
protected:
    // The marks' class is the section mark module's.
    TraceSection() { EXPECT_TRUE(acrxLoadModule(L"KestSection.dbx", false)); }
    // The order matters: the session goes first, then the drawings with the marks in them, and
    // only then the module that supplies the marks' class, so that no mark outlives its code.
    ~TraceSection() override {
        DropDraft();
        acDocManager->closeAll();
        acrxUnloadModule(L"KestSection.dbx");
    }

    // Numbered, asked to show its mark, stored, and its mark watched as a command's end leaves
    // it.
    std::shared_ptr<CTraceSegmentObject> Numbered(double length, const wchar_t* number = L"3") {
        // The segment is first stored without a number or a mark; both are set afterwards, and it
        // is the update that draws the mark.
        auto segment = Segment({0, 0}, {length, 0});
        segment->SetSectionNumber(number);
        segment->SetShowSection(true);
        EXPECT_TRUE(Traces().UpdateObject(segment.get()));
        draft->Apply(L"");
        return segment;
    }

    AcDbObjectIdArray Marks() {
        AcDbObjectIdArray ids;
        Traces().GetSectionMarkIds(ids);
        return ids;
    }

    // Needs at least one mark and reads the first. The mark is closed again on return, so a
    // following command can change it.
    double MarkRotation() {
        AcDbObjectPointer<KestSection> mark(Marks()[0], AcDb::kForRead);
        EXPECT_EQ(mark.openStatus(), Acad::eOk);
        return mark->rotation();
    }
};

TEST_F(TraceSection, OnlyASegmentLongerThanTheMinimumHasAMark) {
    // The fixture sets the minimum to 20. A segment of exactly 20 gets no mark, one of 20.001
    // does.
    const std::pair<double, int> cases[] = {{20.0, 0}, {20.001, 1}};
    for (const auto& [length, marks] : cases) {
        SCOPED_TRACE(length);
        const auto segment = Numbered(length);
        EXPECT_EQ(Marks().length(), marks);
        ASSERT_TRUE(Traces().EraseObject(segment.get()));
        EXPECT_EQ(Marks().length(), 0);
    }
}

TEST_F(TraceSection, TheMarkStandsAtTheMiddleInSheetMillimetres) {
    Numbered(30.0, L"12");
    ASSERT_EQ(Marks().length(), 1);
    AcDbObjectPointer<KestSection> mark(Marks()[0], AcDb::kForRead);
    ASSERT_EQ(mark.openStatus(), Acad::eOk);
    EXPECT_EQ(mark->GetSectionNumber(), CString(L"12"));
    EXPECT_EQ(mark->GetBasePoint(), AcGePoint2d(15, 0));
    // The height is inverse to the session's scale: 2.5 at a scale of 1000, 5 at 500.
    EXPECT_NEAR(mark->height(), 2.5 * 1000.0 / draft->GetScale(), 1e-9);
    CString hint;
    ASSERT_TRUE(draft->GetImpl().TraceSectionReactor.Reactor()->GetObjectHint(Marks()[0], hint));
    EXPECT_EQ(hint, CString(L"Сечение на трассе"));
}

TEST_F(TraceSection, ShorteningBelowTheMinimumErasesTheMark) {
    const auto segment = Numbered(30.0);
    // Taken before the edit, since afterwards the collection no longer lists the mark.
    const AcDbObjectId mark = Marks()[0];
    // The change point (10, 0) is nearer the start, so the segment now runs from 10 to 30. Its
    // length of 20 equals the minimum, which is already too short for a mark.
    Command({L"CHANGE", L"25,0", L"", L"10,0"});
    EXPECT_EQ(Marks().length(), 0);
    EXPECT_TRUE(mark.isErased());
}

TEST_F(TraceSection, ATurnedMarkSnapsToTheSectionOrItsOpposite) {
    const struct {
        const wchar_t* degrees;
        double rotation;
        // The nearer of 0 and 180 degrees wins: 80 falls back to 0, 100 goes on to 180, and -100
        // is 80 away from 180 but 100 away from 0.
        bool direction;
    } cases[] = {{L"80", 0.0, true}, {L"100", kPi, false}, {L"-100", kPi, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.degrees));
        const auto segment = Numbered(30.0);
        // "L" picks the last entity drawn, which is the mark, and the turn is about its base point
        // at the segment's middle.
        Command({L"ROTATE", L"L", L"", L"15,0", c.degrees});
        // The remainder brings the difference into the range from -pi to pi, so rotations of pi
        // and -pi count as equal.
        EXPECT_NEAR(std::remainder(MarkRotation() - c.rotation, 2 * kPi), 0.0, 1e-9);
        EXPECT_EQ(segment->GetSegment().GetSectionDir(), c.direction);
        // Asked again, the mark stays where it snapped.
        Command({L"CHANGE", L"L", L"", L"", L"", L"", L""});
        EXPECT_EQ(segment->GetSegment().GetSectionDir(), c.direction);
        // Takes the mark away too, so that in the next case the first mark is that case's own.
        ASSERT_TRUE(Traces().EraseObject(segment.get()));
    }
}

TEST_F(TraceSection, ATurnedMarkTurnsItsOwnSegmentOnlyAmongOthers) {
    std::vector<std::shared_ptr<CTraceSegmentObject>> segments;
    for (const double y : {0.0, 10.0, 20.0}) {
        segments.push_back(Segment({0, y}, {30, y}));
        segments.back()->SetSectionNumber(L"3");
        segments.back()->SetShowSection(true);
        ASSERT_TRUE(Traces().UpdateObject(segments.back().get()));
    }
    // One end of command serves all three segments, so their marks come under watch together, and
    // an edit of one has to be traced to the right segment.
    draft->Apply(L"");
    ASSERT_EQ(Marks().length(), 3);
    // The last entity drawn is the last segment's mark.
    Command({L"ROTATE", L"L", L"", L"15,20", L"100"});
    EXPECT_TRUE(segments[0]->GetSegment().GetSectionDir());
    EXPECT_TRUE(segments[1]->GetSegment().GetSectionDir());
    EXPECT_FALSE(segments[2]->GetSegment().GetSectionDir());
}

TEST_F(TraceSection, ANewNumberTypedIntoTheMarkSurvivesAReopen) {
    Numbered(30.0, L"3");
    // After the selection, empty answers keep the mark's other properties as they are; the last
    // answer is the new number.
    Command({L"CHANGE", L"L", L"", L"", L"", L"", L"7"});
    // The number typed into the mark has to reach the segment itself, before anything is saved.
    EXPECT_EQ(Traces().GetObjects().front()->GetSectionNumber(), CString(L"7"));
    const std::filesystem::path file = folder / "sections.dxf";
    ASSERT_EQ(db->dxfOut(platform::Utf8ToWide(file.string()).c_str()), Acad::eOk);
    // The session and the drawing are dropped before the file is opened, so the number found
    // afterwards can have come only from the file.
    DropDraft();
    acDocManager->closeAll();
    OpenFile(file);
    auto& reopened = LoadDraft();
    ASSERT_EQ(reopened.GetTraceCollection().GetCount(), 1u);
    EXPECT_EQ(reopened.GetTraceCollection().GetObjects().front()->GetSectionNumber(),
              CString(L"7"));
}

}  // namespace
