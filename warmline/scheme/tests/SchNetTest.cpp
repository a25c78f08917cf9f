// A net of the network diagram in a drawing: its axis, pipe lines, marks and section mark as
// drawn, read back from the drawing alone, carried along with its axis, and erased with it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/testing/TempFolder.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/scheme/net/NetCells.h"
#include "warmline/scheme/pattern/HandleList.h"
#include "warmline/scheme/tests/SchemeDrawing.h"
#include "warmline/session/tests/CommandEdits.h"

namespace {

using namespace schemetest;
using kest::geometry::CVector2d;
using wl::scheme::CSchNet;

constexpr double kPi = std::numbers::pi;

class SchNetDrawing : public SchemeDrawing {
protected:
    // Usable only while the drawing holds exactly one section mark, so tests that make several
    // nets in turn erase each before the next. The mark stays open for read as long as the caller
    // keeps the returned pointer.
    AcDbObjectPointer<KestSection> SectionMark() {
        const std::vector<AcDbObjectId> marks = InModelSpace<KestSection>();
        EXPECT_EQ(marks.size(), 1u);
        // at() throws when no mark was drawn, so the test ends as failed instead of reading past
        // an empty vector.
        return AcDbObjectPointer<KestSection>(marks.at(0), AcDb::kForRead);
    }
};

// Pipe lines and marks are listed in the order of netInfoVec, so index 0 belongs to the line at
// +1.5 and index 1 to the one at -1.5 for both.
TEST_F(SchNetDrawing, ANetDrawsItsAxisPipeLinesAndMarksOnTheirLayers) {
    CSchNet& net = MakeNet(TwoLineNet({0, 0}, {40, 0}, L"7"));
    EXPECT_EQ(LayerOf(net.getObjectId()), "ВЛ_СХЕМА_ОСЬ_ТРАССЫ");
    const auto axis = EndsOf(net.getObjectId());
    EXPECT_EQ(axis.second, AcGePoint3d(40, 0, 0));

    ASSERT_EQ(net.PipeLineIds().length(), 2);
    EXPECT_EQ(EndsOf(net.PipeLineIds()[0]).first, AcGePoint3d(0, 1.5, 0));
    EXPECT_EQ(EndsOf(net.PipeLineIds()[1]).second, AcGePoint3d(40, -1.5, 0));
    EXPECT_EQ(LayerOf(net.PipeLineIds()[1]), "ВЛ_СХЕМА_СЕТЬ");

    ASSERT_EQ(net.MarkIds().length(), 2);
    AcDbObjectPointer<AcDbMText> mark(net.MarkIds()[1], AcDb::kForRead);
    ASSERT_EQ(mark.openStatus(), Acad::eOk);
    EXPECT_EQ(CString(mark->contentsConst()), CString(L"Т2"));
    // Half the leader's extra length from the line's start.
    EXPECT_EQ(mark->location(), AcGePoint3d(15, -1.5, 0));
    EXPECT_DOUBLE_EQ(mark->textHeight(), 1.75);
    EXPECT_EQ(LayerOf(net.MarkIds()[1]), "ВЛ_СХЕМА_СЕТЬ_МАРКИРОВКА");

    // Their handles are kept on the axis.
    CString handles;
    // The axis stores the handles of its lines as text in its extended data. This list is what a
    // later reading has to go by to find them again, so it must match the ids held in memory, in
    // the same order.
    ASSERT_TRUE(utlXData::checkEntity(net.getObjectId(), L"netsIDs", handles));
    EXPECT_EQ(handles, wl::scheme::HandleListText(net.PipeLineIds()));
    // The last handle is closed by a semicolon too, so another list can be appended without adding
    // a separator.
    EXPECT_EQ(handles.Right(1), CString(L";"));
    ASSERT_TRUE(utlXData::checkEntity(net.getObjectId(), L"netsMarksIDs", handles));
    EXPECT_EQ(handles, wl::scheme::HandleListText(net.MarkIds()));
}

// Half the mark's length is the farthest pipe line plus half a spacing: 1.5 + 1.5 = 3 for two
// lines, and 0 + 1.5 for a bare axis. The base point is the middle of the axis, x = 5.
TEST_F(SchNetDrawing, TheSectionMarkSpansTheBundleWithHalfASpacingToSpare) {
    const struct {
        const char* what;
        SchNetData net;
        double half;
    } cases[] = {
        {"two lines", TwoLineNet({0, 0}, {10, 0}, L"3"), 3.0},
        {"no pipe lines", SchNetData{L"3", {0, 0}, {10, 0}, true, {}}, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSchNet& net = MakeNet(c.net);
        {
            // Held in its own block so that the mark is closed before the net is erased; an entity
            // open for read cannot be opened for write to erase it.
            AcDbObjectPointer<KestSection> mark = SectionMark();
            ASSERT_EQ(mark.openStatus(), Acad::eOk);
            EXPECT_EQ(mark->GetSectionNumber(), CString(L"3"));
            EXPECT_EQ(mark->GetBasePoint(), AcGePoint2d(5, 0));
            EXPECT_NEAR(mark->rotation(), 0.0, 1e-12);
            AcGePoint2d first, second;
            mark->GetInsideShelfPnt(first, second);
            EXPECT_EQ(first, AcGePoint2d(5, c.half));
            EXPECT_EQ(second, AcGePoint2d(5, -c.half));
            EXPECT_EQ(LayerOf(mark->objectId()), "ВЛ_СХЕМА_СЕЧЕНИЕ");
        }
        // Clears the drawing for the next case, as SectionMark expects a single mark. The axis is
        // an AcDbLine itself, so the empty count below covers it together with the pipe lines.
        ASSERT_TRUE(Nets().EraseObject(&net));
        EXPECT_TRUE(InModelSpace<AcDbLine>().empty());
    }
}

// A half turn about the base point swaps the shelf ends, so the first is now below the axis; the
// length of 6 stays as it was.
TEST_F(SchNetDrawing, AMarkAgainstTheAxisIsTurnedHalfARound) {
    SchNetData data = TwoLineNet({0, 0}, {10, 0});
    data.sectDir = false;
    MakeNet(data);
    AcDbObjectPointer<KestSection> mark = SectionMark();
    EXPECT_NEAR(mark->rotation(), kPi, 1e-12);
    AcGePoint2d first, second;
    mark->GetInsideShelfPnt(first, second);
    EXPECT_EQ(first, AcGePoint2d(5, -3));
    EXPECT_EQ(second, AcGePoint2d(5, 3));
}

// A text that would run leftwards is turned by half a round: 180 degrees becomes 0, and 135
// becomes 315. Vertical lines keep their own direction, so one going up reads at 90 and one going
// down at 270.
TEST_F(SchNetDrawing, APipeLinesMarkNeverReadsUpsideDown) {
    const struct {
        CPoint2d end;
        double rotation;
    } cases[] = {{{-40, 0}, 0.0},
                 {{0, 40}, kPi / 2},
                 {{40, 40}, kPi / 4},
                 {{-40, 40}, 7 * kPi / 4},
                 {{0, -40}, 3 * kPi / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.end.x << "," << c.end.y);
        CSchNet& net = MakeNet({L"1", {0, 0}, c.end, true, {{L"Т1", L"", {0, 0}, c.end}}});
        AcDbObjectPointer<AcDbMText> mark(net.MarkIds()[0], AcDb::kForRead);
        ASSERT_EQ(mark.openStatus(), Acad::eOk);
        // Angles are compared modulo a whole turn: remainder brings a difference near 2 * pi back
        // to about 0, so 0 and 2 * pi count as the same rotation.
        EXPECT_NEAR(std::remainder(mark->rotation() - c.rotation, 2 * kPi), 0.0, 1e-9);
        // Closed by hand since the pointer would otherwise live until the end of the turn and keep
        // the mark open while its net is erased.
        mark.close();
        ASSERT_TRUE(Nets().EraseObject(&net));
    }
}

// Everything in memory is dropped between writing and reading, so whatever is found afterwards was
// recovered from the file alone. The mark text contains both list separators, which must not split
// the stored record.
TEST_F(SchNetDrawing, ADrawingReadAgainFindsItsNetsAndWhatTheyDrew) {
    SchNetData data = TwoLineNet({0, 0}, {40, 0}, L"12");
    data.sectDir = false;
    data.netInfoVec[0].mark = L"Т1;#";
    data.netInfoVec[1].label = L"2Ду100";
    CSchNet& drawn = MakeNet(data);
    // Handles are remembered and not object ids: a handle is saved with the file, while an id is
    // valid only in the session that has the database open.
    const AcDbHandle line = drawn.PipeLineIds()[1].handle();
    const AcDbHandle mark = drawn.MarkIds()[0].handle();
    const kest::testing::TempFolder folder;
    const std::filesystem::path file = folder / "scheme_net.dxf";
    ASSERT_EQ(db->dxfOut(platform::Utf8ToWide(file.string()).c_str()), Acad::eOk);
    // The draft goes before its documents are closed, and a new one is loaded only once the file
    // is open again.
    DropDraft();
    acDocManager->closeAll();
    OpenFile(file);
    LoadDraft();

    ASSERT_EQ(Nets().GetObjects().size(), 1u);
    CSchNet& net = *Nets().GetObjects()[0];
    const SchNetData& read = net.GetInfo();
    EXPECT_EQ(read.sectNum, CString(L"12"));
    EXPECT_FALSE(read.sectDir);
    EXPECT_EQ(read.endPt, CPoint2d(40, 0));
    ASSERT_EQ(read.netInfoVec.size(), 2u);
    EXPECT_EQ(read.netInfoVec[0].mark, CString(L"Т1;#"));
    EXPECT_EQ(read.netInfoVec[1].label, CString(L"2Ду100"));
    EXPECT_EQ(read.netInfoVec[1].p1, CPoint2d(0, -1.5));
    ASSERT_EQ(net.PipeLineIds().length(), 2);
    ASSERT_EQ(net.MarkIds().length(), 2);
    // Equal handles mean that the net took over the entities in the file and did not draw new
    // ones.
    EXPECT_EQ(net.PipeLineIds()[1].handle(), line);
    EXPECT_EQ(net.MarkIds()[0].handle(), mark);
}

// An unknown handle must not end the reading of the list. It keeps its place as a null id, so the
// two real lines move to indexes 1 and 2.
TEST_F(SchNetDrawing, AHandleThatNamesNothingLeavesTheLaterEntitiesTracked) {
    CSchNet& net = MakeNet(TwoLineNet({0, 0}, {40, 0}));
    const AcDbObjectId second = net.PipeLineIds()[1];
    // The bad handle is put first, where stopping at it would lose track of both lines that
    // follow.
    const CString text = L"FFFFFF;" + wl::scheme::HandleListText(net.PipeLineIds());
    ASSERT_TRUE(utlXData::markEntity(net.getObjectId(), L"netsIDs", text));
    CSchNet* loaded = nullptr;
    ASSERT_TRUE(Nets().LoadObject(net.getObjectId(), loaded));
    // The loaded net is separate from the one in the collection, and the test owns it.
    const std::unique_ptr<CSchNet> held(loaded);
    ASSERT_EQ(loaded->PipeLineIds().length(), 3);
    EXPECT_TRUE(loaded->PipeLineIds()[0].isNull());
    EXPECT_EQ(loaded->PipeLineIds()[2], second);

    // So the next update erases them all before it draws the lines again.
    loaded->SetInfo(net.GetInfo());
    ASSERT_TRUE(Nets().UpdateObjectDirect(loaded));
    EXPECT_TRUE(second.isErased());
    // The axis and two new lines. Had the old lines been lost from the list, they would have
    // stayed and made it five.
    EXPECT_EQ(InModelSpace<AcDbLine>().size(), 3u);
}

// The point (10, 0) ends the first axis and starts the second, so both nets contain it. FindNetAt
// returns the first in the collection, while GetNetsAt gives them all in the same order.
TEST_F(SchNetDrawing, NetsAreFoundByAPointOfTheirAxisInCollectionOrder) {
    MakeNet(TwoLineNet({0, 0}, {10, 0}, L"1"));
    MakeNet(TwoLineNet({10, 0}, {10, 10}, L"2"));
    const SchNetData* found = Nets().FindNetAt({10, 0});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->sectNum, CString(L"1"));
    EXPECT_EQ(Nets().FindNetAt({10, 5})->sectNum, CString(L"2"));
    EXPECT_EQ(Nets().FindNetAt({5, 5}), nullptr);
    // The vector begins with a foreign entry; a result of two and not three shows that the call
    // replaces what it is given.
    std::vector<SchNetData> nets = {SchNetData{}};
    Nets().GetNetsAt({10, 0}, nets);
    ASSERT_EQ(nets.size(), 2u);
    EXPECT_EQ(nets[1].sectNum, CString(L"2"));
    Nets().GetNetsAt({5, 5}, nets);
    EXPECT_TRUE(nets.empty());

    // Watched from the first net to the last.
    AcDbObjectIdArray ids;
    Nets().GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], Nets().GetObjects()[0]->getObjectId());
}

// Points on, about and off the axes of long, short, slanting, overlapping and empty nets, and
// of nets far out: the cells give what the walk of every net gives, in the same order.
TEST_F(SchNetDrawing, TheNetsCellsGiveWhatTheWalkGives) {
    // Among these are a slanting axis of length 1000 (600 across, 800 up), one that lies wholly
    // within another, one of zero length, and one millions of units from the origin.
    const std::pair<CPoint2d, CPoint2d> axes[] = {
        {{0, 0}, {1000, 0}},           {{1000, 0}, {1000, 10}}, {{0, 0}, {0.5, 0}},
        {{3, 4}, {603, 804}},          {{200, 0}, {700, 0}},    {{50, 50}, {50, 50}},
        {{2e6, 3e6}, {2e6 + 40, 3e6}},
    };
    // Every net gets its own section number, which later identifies it when the two answers are
    // compared.
    int name = 0;
    for (const auto& [start, end] : axes)
        MakeNet(TwoLineNet(start, end, std::to_wstring(++name).c_str()));
    // Built only after all nets are in the collection, and the nets are not changed afterwards, so
    // both ways of searching see the same set.
    const wl::scheme::CNetCells cells(Nets());
    std::vector<CPoint2d> points;
    for (const auto& net : Nets().GetObjects()) {
        const SchNetData& data = net->GetInfo();
        const CPoint2d middle((data.startPt.x + data.endPt.x) / 2,
                              (data.startPt.y + data.endPt.y) / 2);
        // The axis turned by 90 degrees: from (0, 0) to (1000, 0) this gives (0, 1000), or (0, 1)
        // once normalised. A net of zero length has no direction to normalise, so a fixed one is
        // used.
        CVector2d across(data.startPt.y - data.endPt.y, data.endPt.x - data.startPt.x);
        across = across.length() > 0 ? across.normal() : CVector2d(0, 1);
        const double reach = data.ContainsReach();
        // The factors lie on both sides of 1, so points fall within the reach as well as beyond
        // it, where a cell might offer a net that does not contain the point.
        for (const double off : {0.0, 0.5 * reach, 0.9 * reach, 2.0 * reach, 1.0})
            for (const CPoint2d& at : {data.startPt, data.endPt, middle}) {
                // Points are taken on both sides of the axis; at offset 0 the two coincide. Seven
                // nets, five offsets, three places and two sides make 210 points.
                points.push_back(at + across * off);
                points.push_back(at - across * off);
            }
    }
    points.push_back({-5, -5});
    points.push_back({1e7, 1e7});
    // Counts the nets found by the walk, so that the comparison cannot pass on empty answers
    // alone. With the two distant points there are 212 in all, and the total has to exceed 106.
    int held = 0;
    for (const CPoint2d& point : points) {
        std::vector<SchNetData> walked;
        std::vector<SchNetData> found;
        Nets().GetNetsAt(point, walked);
        cells.GetNetsAt(point, found);
        held += static_cast<int>(walked.size());
        // The sizes must agree before the loop, which indexes both vectors by the length of one.
        ASSERT_EQ(found.size(), walked.size()) << point.x << "," << point.y;
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i].sectNum, walked[i].sectNum) << point.x << "," << point.y;
    }
    // The points about the axes hold most of them.
    EXPECT_GT(held, static_cast<int>(points.size()) / 2);
}

TEST_F(SchNetDrawing, TheCollectionNamesItsKind) {
    CSchNet& net = MakeNet(TwoLineNet({0, 0}, {10, 0}));
    EXPECT_EQ(Nets().GetClassName(), CString(L"CSchNetCollection"));
    CString hint;
    ASSERT_TRUE(Nets().GetObjectHint(net.getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"Сеть схемы"));
    // A pipe line belongs to a net but is not an object of the collection; only the axis stands
    // for the net.
    EXPECT_FALSE(Nets().GetObjectHint(net.PipeLineIds()[0], hint));
    EXPECT_FALSE(Nets().HasData(net.getObjectId()));
    EXPECT_EQ(net.GetTreeFiller()->GetTypeName(), CString(L"Схема трасса"));
    EXPECT_EQ(net.GetTreeFiller()->GetItemName(), CString(L"Сеть"));
    EXPECT_EQ(net.GetPropFiller()->GetObjectId(), net.getObjectId());
}

// The copy names the same axis and has its own record, but its list of drawn lines is empty, so
// the original alone keeps track of them.
TEST_F(SchNetDrawing, ACopyTakesTheRecordButNotTheDrawnIds) {
    const CSchNet& net = MakeNet(TwoLineNet({0, 0}, {10, 0}, L"4"));
    CSchNet copy(net);
    EXPECT_EQ(copy.getObjectId(), net.getObjectId());
    EXPECT_EQ(copy.GetInfo().sectNum, CString(L"4"));
    EXPECT_EQ(copy.GetInfo().netInfoVec.size(), 2u);
    EXPECT_EQ(copy.PipeLineIds().length(), 0);
}

// Adds typed commands to the fixture. The base class is constructed first, so its draft already
// exists when edits is set up with it.
class SchNetEdits : public SchNetDrawing {
protected:
    drafttest::CommandEdits edits{draft};
};

TEST_F(SchNetEdits, MovingTheAxisCarriesItsPipeLines) {
    MakeNet(TwoLineNet({0, 0}, {40, 0}));
    // Only the id is kept across the command; the net itself is fetched again afterwards, so no
    // reference has to outlive the edit.
    const AcDbObjectId axis = Nets().GetObjects()[0]->getObjectId();
    // The pick at (2, 0) touches the axis alone: the pipe lines are 1.5 away, and the section mark
    // stands at the middle, x = 20. The empty string ends the selection, and the last two points
    // give the shift.
    edits.Run({L"MOVE", L"2,0", L"", L"0,0", L"100,50"});
    CSchNet& net = *Nets().GetObjects()[0];
    EXPECT_EQ(net.getObjectId(), axis);
    EXPECT_EQ(net.GetInfo().startPt, CPoint2d(100, 50));
    // The stored record moves by (100, 50) as well: 1.5 + 50 = 51.5 here, and (40, -1.5) becomes
    // (140, 48.5) for the other line's end.
    EXPECT_EQ(net.GetInfo().netInfoVec[0].p1, CPoint2d(100, 51.5));
    EXPECT_EQ(net.GetInfo().netInfoVec[1].p2, CPoint2d(140, 48.5));
    const AcDbObjectIdArray lines = Live(net.PipeLineIds());
    ASSERT_EQ(lines.length(), 2);
    EXPECT_EQ(EndsOf(lines[1]).second, AcGePoint3d(140, 48.5, 0));
    // Drawn anew: the old lines and marks are gone.
    EXPECT_EQ(InModelSpace<AcDbLine>().size(), 3u);
    EXPECT_EQ(InModelSpace<AcDbMText>().size(), 2u);
}

// A quarter turn about the origin takes (x, y) to (-y, x), so (0, 1.5) goes to (-1.5, 0) and (40,
// -1.5) to (1.5, 40). The lines keep their sides of the axis.
TEST_F(SchNetEdits, TurningTheAxisAboutItsStartTurnsThePipeLinesAlong) {
    MakeNet(TwoLineNet({0, 0}, {40, 0}));
    edits.Run({L"ROTATE", L"2,0", L"", L"0,0", L"90"});
    const SchNetData& net = Nets().GetObjects()[0]->GetInfo();
    EXPECT_EQ(net.endPt, CPoint2d(0, 40));
    EXPECT_EQ(net.netInfoVec[0].p1, CPoint2d(-1.5, 0));
    EXPECT_EQ(net.netInfoVec[0].p2, CPoint2d(-1.5, 40));
    EXPECT_EQ(net.netInfoVec[1].p2, CPoint2d(1.5, 40));
}

TEST_F(SchNetEdits, ErasingTheAxisTakesItsLinesAndMarksAndUndoBringsThemBack) {
    MakeNet(TwoLineNet({0, 0}, {40, 0}));
    // Only the axis is picked; its lines and marks have to go as a consequence.
    edits.Run({L"ERASE", L"2,0", L""});
    EXPECT_TRUE(Nets().GetObjects().empty());
    EXPECT_TRUE(InModelSpace<AcDbLine>().empty());
    EXPECT_TRUE(InModelSpace<AcDbMText>().empty());
    edits.Run({L"U"});
    // Undo restores the entities in the database, and the collection must take the net in again
    // before it can be used below.
    ASSERT_EQ(Nets().GetObjects().size(), 1u);
    EXPECT_EQ(InModelSpace<AcDbLine>().size(), 3u);
    EXPECT_EQ(Live(Nets().GetObjects()[0]->PipeLineIds()).length(), 2);
    // The net brought back still knows its lines: the next move leaves none behind.
    edits.Run({L"MOVE", L"2,0", L"", L"0,0", L"0,10"});
    // Three again, the axis and two lines: a restored net that had lost its list would draw two
    // new lines and leave the old pair, five in all.
    EXPECT_EQ(InModelSpace<AcDbLine>().size(), 3u);
    EXPECT_EQ(InModelSpace<AcDbMText>().size(), 2u);
}

}  // namespace
