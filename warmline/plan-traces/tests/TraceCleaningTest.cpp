// The route keeps itself clean as the user edits it: crossings split the other segment,
// straight continuations of one laying become one segment.

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <sstream>

#include "warmline/plan-traces/canal/CanalCollection.h"
#include "warmline/plan-traces/tests/TraceRouteFixture.h"
#include "warmline/plan-traces/trace/TraceProfileMarks.h"

namespace {

using namespace tracetest;

struct Placed {
    AcGePoint2d start;
    AcGePoint2d end;
    hmt::LAYING laying = hmt::kChannelless;
};

// One row of the table: the segments drawn beforehand, one command, and the route expected after
// it. An empty crossing skips the check against shapely, and endsAtCrossing then has no effect.
struct CleaningCase {
    const char* what;
    std::vector<Placed> segments;
    std::vector<std::wstring> command;
    std::vector<Ends> expected;
    // The first segment before and the moved one after the command, for shapely.
    std::vector<double> crossing;
    // How many of the segments end at the crossing.
    int endsAtCrossing = 0;
};

class TraceCleaning : public TraceRoute, public testing::WithParamInterface<CleaningCase> {};

TEST_P(TraceCleaning, TheRouteAfterTheCommand) {
    const CleaningCase& c = GetParam();
    for (const Placed& placed : c.segments) Segment(placed.start, placed.end, placed.laying);
    Command(c.command);
    // The comparison is by position in the list, so the expected segments are written in ascending
    // order of their coordinates, not in the order they were drawn.
    EXPECT_EQ(Route(), c.expected);
    if (c.crossing.empty()) return;
    // The split point is where shapely finds the two lines cross.
    std::vector<std::string> arguments;
    // to_string keeps six decimals, which loses nothing for the whole numbers used in these cases.
    for (const double value : c.crossing) arguments.push_back(std::to_string(value));
    std::istringstream meet(RunTraceScript("trace_crossing.py", arguments));
    double x = 0, y = 0;
    ASSERT_TRUE(meet >> x >> y);
    std::vector<CHeatMainSegment> at;
    Traces().GetSegmentsAtPoint({x, y}, at);
    int endsThere = 0;
    // Counts segment ends at the point, not segments passing through it. When an end lands on a
    // middle there are three: two from the halves and one from the moved segment. When middles
    // cross there are two, because the moved segment runs on uncut.
    for (const CHeatMainSegment& segment : at)
        endsThere += wl::IsEqualPoint(segment.GetStart(), {x, y}) +
                     wl::IsEqualPoint(segment.GetEnd(), {x, y});
    EXPECT_EQ(endsThere, c.endsAtCrossing);
}

// In the first case the upright from (5, 2) to (5, 8) moves down 2, its lower end lands on (5, 0),
// and the run from 0 to 10 becomes 0 to 5 and 5 to 10. Moved by 1.9999999995 it stops 5e-10 short
// and still splits the run; moved by 1.999995 it stops 5e-6 short and does not. Merging needs a
// shared joint, the same laying, no third segment there, and a continuation that does not fold
// back over the run.
INSTANTIATE_TEST_SUITE_P(
    Cases, TraceCleaning,
    testing::Values(CleaningCase{"an end moved onto a middle splits the other",
                                 {{{0, 0}, {10, 0}}, {{5, 2}, {5, 8}}},
                                 {L"MOVE", L"5,5", L"", L"0,0", L"0,-2"},
                                 {{0, 0, 5, 0}, {5, 0, 5, 6}, {5, 0, 10, 0}},
                                 {0, 0, 10, 0, 5, 0, 5, 6},
                                 3},
                    // A rounding short of the middle, as a branch typed in a turned system
                    // stops; five micrometres short it stands apart.
                    CleaningCase{"an end moved a rounding short of a middle splits the other",
                                 {{{0, 0}, {10, 0}}, {{5, 2}, {5, 8}}},
                                 {L"MOVE", L"5,5", L"", L"0,0", L"0,-1.9999999995"},
                                 {{0, 0, 5, 0}, {5, 0, 5, 6}, {5, 0, 10, 0}},
                                 {}},
                    CleaningCase{"an end moved five micrometres short stands apart",
                                 {{{0, 0}, {10, 0}}, {{5, 2}, {5, 8}}},
                                 {L"MOVE", L"5,5", L"", L"0,0", L"0,-1.999995"},
                                 {{0, 0, 10, 0}, {5, 0.000005, 5, 6.000005}},
                                 {}},
                    CleaningCase{"a middle crossing splits the other only",
                                 {{{0, 0}, {10, 0}}, {{13, -4}, {17, 4}}},
                                 {L"MOVE", L"15,0", L"", L"0,0", L"-10,0"},
                                 {{0, 0, 5, 0}, {3, -4, 7, 4}, {5, 0, 10, 0}},
                                 {0, 0, 10, 0, 3, -4, 7, 4},
                                 2},
                    CleaningCase{"a straight continuation of the same laying merges",
                                 {{{0, 0}, {10, 0}}, {{10, 5}, {20, 5}}},
                                 {L"MOVE", L"15,5", L"", L"0,0", L"0,-5"},
                                 {{0, 0, 20, 0}},
                                 {}},
                    CleaningCase{"another laying keeps them apart",
                                 {{{0, 0}, {10, 0}, hmt::kNonThroughChannel}, {{10, 5}, {20, 5}}},
                                 {L"MOVE", L"15,5", L"", L"0,0", L"0,-5"},
                                 {{0, 0, 10, 0}, {10, 0, 20, 0}},
                                 {}},
                    CleaningCase{"a third segment at the joint keeps them apart",
                                 {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 5}, {20, 5}}},
                                 {L"MOVE", L"15,5", L"", L"0,0", L"0,-5"},
                                 {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 0, 20, 0}},
                                 {}},
                    // Merged, either would shrink the run: the check reports the overlap.
                    CleaningCase{"a copy in place stays over its original",
                                 {{{0, 0}, {10, 0}}},
                                 {L"COPY", L"5,0", L"", L"0,0", L"0,0"},
                                 {{0, 0, 10, 0}, {0, 0, 10, 0}},
                                 {}},
                    CleaningCase{"a shorter run moved over a start stays over it",
                                 {{{0, 0}, {10, 0}}, {{20, 0}, {24, 0}}},
                                 {L"MOVE", L"22,0", L"", L"0,0", L"-20,0"},
                                 {{0, 0, 4, 0}, {0, 0, 10, 0}},
                                 {}},
                    CleaningCase{"a collinear copy merges",
                                 {{{0, 0}, {10, 0}}},
                                 {L"COPY", L"5,0", L"", L"0,0", L"10,0"},
                                 {{0, 0, 20, 0}},
                                 {}},
                    // The first, moved, would cross where the second stood before the move.
                    CleaningCase{"segments moved together stay apart",
                                 {{{0, 0}, {10, 0}}, {{5, 1}, {5, 6}}},
                                 {L"MOVE", L"ALL", L"", L"0,0", L"0,3"},
                                 {{0, 3, 10, 3}, {5, 4, 5, 9}},
                                 {}},
                    CleaningCase{"segments moved together split one left where it was",
                                 {{{0, 0}, {10, 0}}, {{0, 10}, {10, 10}}, {{5, 3}, {5, 6}}},
                                 {L"MOVE", L"2,0", L"2,10", L"", L"0,0", L"0,4"},
                                 {{0, 4, 10, 4}, {0, 14, 10, 14}, {5, 3, 5, 4}, {5, 4, 5, 6}},
                                 {}}),
    [](const testing::TestParamInfo<CleaningCase>& info) {
        // gtest accepts only letters, digits and underscores in these names and requires them to
        // be unique. Spaces and commas are dropped from the description, so two descriptions
        // differing only in those would clash.
        std::string name;
        // The cast is needed because isalnum is undefined for a negative char.
        for (const char* c = info.param.what; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

TEST_F(TraceRoute, AfterAMergeTheOlderLineSurvives) {
    const auto older = Segment({0, 0}, {10, 0});
    // The copy runs from -10 to 0 and ends where the older segment starts. The merged run must
    // keep the older object id although its start now comes from the newer line.
    Command({L"COPY", L"5,0", L"", L"0,0", L"-10,0"});
    ASSERT_EQ(Traces().GetCount(), 1u);
    EXPECT_EQ(Traces().GetObjects().front()->getObjectId(), older->getObjectId());
    EXPECT_EQ(Route(), (std::vector<Ends>{{-10, 0, 10, 0}}));
}

// Each piece's channel is outlined once the other piece lies beside it, not under it.
TEST_F(TraceRoute, BothPiecesOfASplitChannelSegmentHaveTheirOwnOutline) {
    Segment({0, 0}, {100, 0}, hmt::kThroughChannel);
    Segment({50, 20}, {50, 40});
    // The upright moves to span y = -10 to 10 at x = 50. It crosses the middle and cuts the
    // channel segment in two, while staying whole itself, hence three segments.
    Command({L"MOVE", L"50,30", L"", L"0,0", L"0,-30"});
    ASSERT_EQ(Traces().GetCount(), 3u);
    // Finds the piece lying at x, and returns nothing unless exactly one channel belongs to it, so
    // a missing or doubled channel fails the comparison.
    const auto outline = [this](double x) {
        std::vector<std::shared_ptr<wl::plan::CCanal>> owned;
        EXPECT_TRUE(draft->GetCanalCollection().FindByTrace(
            Traces().FindAtPoint({x, 0})->getObjectId(), owned));
        std::vector<Ends> corners;
        if (owned.size() != 1) return corners;
        const AcGePoint2dArray& points = owned.front()->GetOutline();
        // Packs two vertices into one Ends value so that the corners can be compared as a list:
        // (50, 2) and (0, 2) become {50, 2, 0, 2}, and four corners make two entries.
        for (int i = 0; i + 1 < points.length(); i += 2)
            corners.emplace_back(Round(points[i].x), Round(points[i].y), Round(points[i + 1].x),
                                 Round(points[i + 1].y));
        return corners;
    };
    EXPECT_EQ(outline(25), (std::vector<Ends>{{50, 2, 0, 2}, {0, -2, 50, -2}}));
    EXPECT_EQ(outline(75), (std::vector<Ends>{{100, 2, 50, 2}, {50, -2, 100, -2}}));
}

TEST_F(TraceRoute, SplittingTheFirstSegmentOfAProfileKeepsItsStartOnTheFirstPiece) {
    Segment({0, 0}, {10, 0});
    // The other laying keeps the two from merging at x = 10, so the profile really runs over two
    // segments.
    Segment({10, 0}, {20, 0}, hmt::kNonThroughChannel);
    AcGePoint2dArray path;
    for (const double x : {0.0, 10.0, 20.0}) path.append(AcGePoint2d(x, 0));
    ASSERT_TRUE(Traces().AssignProfile(L"П1", path));
    Segment({5, 3}, {5, 9});
    // The lower end of the upright comes down to (5, 0) and splits the first segment there, into 0
    // to 5 and 5 to 10.
    Command({L"MOVE", L"5,6", L"", L"0,0", L"0,-3"});
    // The variable starts as kContinues, so the returned flag, not the value, tells a piece that
    // carries the mark from one that lost it.
    const auto mark = [this](double x) {
        hmt::StartProfIdent how = hmt::kContinues;
        EXPECT_TRUE(Traces().FindAtPoint({x, 0})->GetSegment().GetProdIdent(L"П1", how)) << x;
        return how;
    };
    // The points 2 and 7 lie on the two halves and 15 on the untouched second segment. Only the
    // first half may say that the profile begins; a second beginning would contradict the path.
    EXPECT_EQ(mark(2), hmt::kBeginsAtStart);
    EXPECT_EQ(mark(7), hmt::kContinues);
    EXPECT_EQ(mark(15), hmt::kContinues);
}

TEST_F(TraceRoute, ACopiedOrPastedTwinLosesItsProfileMarks) {
    const struct {
        const char* how;
        std::vector<std::vector<std::wstring>> commands;
    } copies[] = {{"pasted", {{L"COPYCLIP", L"5,0", L""}, {L"PASTECLIP", L"0,20"}}},
                  {"copied", {{L"COPY", L"5,0", L"", L"0,0", L"0,20"}}}};
    // Both ways put the twin at y = 20, so the same checks serve for each.
    for (const auto& [how, commands] : copies) {
        SCOPED_TRACE(how);
        const auto original = Segment({0, 0}, {10, 0});
        AcGePoint2dArray path;
        path.append(AcGePoint2d(0, 0));
        path.append(AcGePoint2d(10, 0));
        ASSERT_TRUE(Traces().AssignProfile(L"П1", path));
        for (const auto& command : commands) Command(command);
        ASSERT_EQ(Traces().GetCount(), 2u);
        const CTraceSegmentObject* copy = Traces().FindAtPoint({5, 20});
        ASSERT_NE(copy, nullptr);
        // The twin must have no mark at all, while the original keeps its one: the marks are to be
        // taken from the copy alone.
        EXPECT_TRUE(copy->GetSegment().GetProfIdentMap().empty());
        EXPECT_EQ(original->GetSegment().GetProfIdentMap().size(), 1u);
        // The next way starts from an empty route; otherwise the count of two and the look-up at y
        // = 20 would meet leftovers.
        Command({L"ERASE", L"ALL", L""});
        ASSERT_EQ(Traces().GetCount(), 0u);
    }
}

// The marks after splits and merges against the rules written out in Python.
TEST(TraceProfileMarkRules, SplitsAndMergesFollowTheTable) {
    // The four states a segment can be in for one profile: not on it, or on it with one of three
    // marks.
    const std::optional<hmt::StartProfIdent> marks[] = {std::nullopt, hmt::kBeginsAtStart,
                                                        hmt::kBeginsAtEnd, hmt::kContinues};
    // Gives "-" for a missing mark and otherwise the number of the enumerator. The script prints
    // the same numbers, so the enumerator values are part of the comparison.
    const auto text = [](const CHeatMainSegment::ProfIdentMap& map) {
        const auto found = map.find(L"П");
        return found == map.end() ? std::string("-") : std::to_string(found->second);
    };
    // The segment is taken by value, so marking it leaves s and the neighbours below unmarked for
    // the next round.
    const auto marked = [](CHeatMainSegment segment, std::optional<hmt::StartProfIdent> mark) {
        if (mark) segment.AddProfIdent(L"П", *mark);
        return segment;
    };
    std::string table;
    for (const auto& mark : marks) {
        CHeatMainSegment::ProfIdentMap first, second;
        // Splitting works on the marks alone, with no geometry, so a default segment is enough to
        // carry them.
        wl::plan::SplitProfileMarks(marked({}, mark).GetProfIdentMap(), first, second);
        table += "split " + text(marked({}, mark).GetProfIdentMap()) + " -> " + text(first) + " " +
                 text(second) + "\n";
    }
    // The joint names say which ends meet: in "se-us" the end of s, at (10, 0), is the start of u;
    // in "ss-ue" the start of s, at (0, 0), is the end of u. In "se-ue" and "ss-us" the two run in
    // opposite directions, so a mark of one end may have to change its meaning in the merged
    // segment.
    const std::pair<const char*, CHeatMainSegment> neighbours[] = {
        {"se-us", CHeatMainSegment(hmt::kChannelless, {10, 0}, {20, 0})},
        {"se-ue", CHeatMainSegment(hmt::kChannelless, {20, 0}, {10, 0})},
        {"ss-ue", CHeatMainSegment(hmt::kChannelless, {-10, 0}, {0, 0})},
        {"ss-us", CHeatMainSegment(hmt::kChannelless, {0, 0}, {-10, 0})}};
    const CHeatMainSegment s(hmt::kChannelless, {0, 0}, {10, 0});
    // Four joints with four marks on either side give 64 lines after the 4 of splitting.
    for (const auto& [joint, u] : neighbours)
        for (const auto& sMark : marks)
            for (const auto& uMark : marks)
                table +=
                    std::string("merge ") + joint + " " + text(marked(s, sMark).GetProfIdentMap()) +
                    " " + text(marked(u, uMark).GetProfIdentMap()) + " -> " +
                    text(wl::plan::MergeProfileMarks(marked(s, sMark), marked(u, uMark))) + "\n";
    // The tables are compared as one text, so the order of the loops and the spacing have to agree
    // with the script as well as the marks.
    EXPECT_EQ(table, RunTraceScript("trace_marks.py"));
}

}  // namespace

namespace {

using namespace tracetest;

// A segment on supports laid out anew cannot be stored until its supports can be arranged:
// the failed store of a merge or a split loses no stretch of the route.
TEST_F(TraceRoute, AMergeWhoseLastStoreFailsKeepsTheWholeRun) {
    Segment({0, 0}, {10, 0}, hmt::kLowSupports);
    Segment({10, 5}, {20, 5}, hmt::kLowSupports);
    // The second run comes down to y = 0 and continues the first at (10, 0), which calls for a
    // merge into 0 to 20.
    Command({L"MOVE", L"15,5", L"", L"0,0", L"0,-5"});
    EXPECT_EQ(Route(), (std::vector<Ends>{{0, 0, 20, 0}}));
    // The route alone would look the same after a merge without trouble; the message shows that
    // the store did fail. It is searched for letter by letter, so its spelling here has to follow
    // the program's.
    EXPECT_NE(CommandLine().find(L"\nНе удалось объеденить участки!"), std::wstring::npos);
}

// Each command's crossings are found where the segments lie after the commands before it:
// after a move, and after the erase of the collection's first segment.
TEST_F(TraceRoute, ACrossingIsFoundWhereTheOtherSegmentNowLies) {
    Segment({300, 0}, {310, 0});
    Segment({0, 0}, {10, 0});
    Segment({50, -4}, {50, 4});
    Segment({100, 2}, {110, 2});
    Segment({200, -1}, {200, 1});
    // This first move crosses nothing. It only takes the segment from y = 2 to y = 12, so that its
    // last known place differs from where it was drawn.
    Command({L"MOVE", L"105,2", L"", L"0,0", L"0,10"});
    // The upright moves to x = 5 and splits the run from 0 to 10 at (5, 0), itself staying whole.
    Command({L"MOVE", L"50,1", L"", L"0,0", L"-45,0"});
    // The segment comes to y = 2 from x = 0 to 10 and cuts the upright at (5, 2). Finding this
    // needs the upright's place after the previous command, since it was drawn at x = 50.
    Command({L"MOVE", L"105,12", L"", L"0,0", L"-100,-10"});
    EXPECT_EQ(Route(), (std::vector<Ends>{{0, 0, 5, 0},
                                          {0, 2, 10, 2},
                                          {5, -4, 5, 2},
                                          {5, 0, 10, 0},
                                          {5, 2, 5, 4},
                                          {200, -1, 200, 1},
                                          {300, 0, 310, 0}}));
    // Removes the segment drawn first, so the places of the others within the collection may no
    // longer be relied on by the search.
    Command({L"ERASE", L"305,0", L""});
    // At x = 2 the upright spans y = -1 to 1. It cuts the piece from 0 to 5 but stops short of the
    // run at y = 2, which stays whole.
    Command({L"MOVE", L"200,0", L"", L"0,0", L"-198,0"});
    EXPECT_EQ(Route(), (std::vector<Ends>{{0, 0, 2, 0},
                                          {0, 2, 10, 2},
                                          {2, -1, 2, 1},
                                          {2, 0, 5, 0},
                                          {5, -4, 5, 2},
                                          {5, 0, 10, 0},
                                          {5, 2, 5, 4}}));
}

// A straight run laid piece by piece in no order merges on either side of the joint that a
// branch makes a node of three.
TEST_F(TraceRoute, AScrambledRunMergesUpToTheBranchJoint) {
    // Seven pieces of 10 cover 0 to 70, with neighbours rarely drawn one after the other, so
    // merging cannot lean on the order of creation.
    for (const double x : {40, 0, 60, 20, 10, 50, 30}) Segment({x, 0}, {x + 10, 0});
    Segment({30, 5}, {30, 15});
    // The branch comes down onto the joint at x = 30. That joint now has three segments and stays,
    // while the three pieces before it and the four after it each become one, though the command
    // moved none of them.
    Command({L"MOVE", L"30,10", L"", L"0,0", L"0,-5"});
    EXPECT_EQ(Route(), (std::vector<Ends>{{0, 0, 30, 0}, {30, 0, 30, 10}, {30, 0, 70, 0}}));
}

// The laying decides whether the shortened segment can be stored. On supports it cannot, so the
// copy must stay whole from 0 to 10, and the half from 5 to 10 must not appear beside it. The
// channelless case shows that this very paste does call for a split; without it, the first case
// would also pass if the crossing were simply overlooked.
TEST_F(TraceRoute, ASplitWhoseShorteningFailsLeavesTheSegmentWholeAndNoSecondPiece) {
    const std::pair<hmt::LAYING, std::vector<Ends>> cases[] = {
        {hmt::kLowSupports, {{0, 0, 10, 0}, {0, 10, 10, 10}, {5, 0, 5, -5}}},
        // Channelless, the same paste is split.
        {hmt::kChannelless, {{0, 0, 5, 0}, {0, 10, 10, 10}, {5, 0, 5, -5}, {5, 0, 10, 0}}}};
    for (const auto& [laying, route] : cases) {
        SCOPED_TRACE(laying);
        // Only the copied run takes the laying under test.
        Segment({0, 10}, {10, 10}, laying);
        Segment({5, 0}, {5, -5});
        Command({L"COPYCLIP", L"5,10", L""});
        // The pasted copy's middle meets the other's end; the copy is laid out anew.
        Command({L"PASTECLIP", L"0,0"});
        EXPECT_EQ(Route(), route);
        // Clears the route, so that the second laying starts from nothing.
        Command({L"ERASE", L"ALL", L""});
        ASSERT_EQ(Traces().GetCount(), 0u);
    }
}

}  // namespace
