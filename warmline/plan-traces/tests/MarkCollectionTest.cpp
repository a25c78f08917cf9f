// The elevation marks of a drawing: how they follow a trace segment the user changes, what
// the session's profile and mark calculator ask of them, and the marks made from collected
// terrain points.

#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/RunProgram.h"
#include "warmline/plan-traces/tests/MarkTesting.h"
#include "warmline/plan-traces/tests/UserEdits.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

namespace hmt = wl::HeatingMainType;
using marktest::MarkDrawing;
using marktest::Record;
using wl::plan::CMarkPoint;

// Checks elevation marks against edits of the trace beneath them, lookups along a path and at a
// point, and creation from collected points. The fixture joins scripted drawing commands to a
// drawing with a mark template, and connects its segments so that an edit of one reaches the
// marks. A test creates marks through the collection, runs an operation, and compares the record
// in memory, in places also the block reference in the drawing. The collection owns the marks, so
// the plain pointers held here are good only until the mark is erased.
constexpr double kPi = std::numbers::pi;

class MarkPoints : protected plantest::UserEdits, public MarkDrawing {
protected:
    void Command(const std::vector<std::wstring>& lines) { Edit(*draft, lines); }

    // The segment is created first and connected second, because the connection needs the object
    // id that creation gives it. Failures are reported with EXPECT, since gtest's ASSERT cannot be
    // used in a function that returns a value.
    std::shared_ptr<wl::plan::CTraceSegmentObject> AddSegment(const kest::geometry::CPoint2d& from,
                                                              const kest::geometry::CPoint2d& to) {
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(hmt::kChannelless, from, to));
        EXPECT_TRUE(draft->GetTraceCollection().CreateObject(segment));
        EXPECT_TRUE(draft->GetTraceCollection().ConnectObject(segment->getObjectId(), false));
        return segment;
    }

    static AcGePoint2dArray Path(std::initializer_list<AcGePoint2d> points) {
        AcGePoint2dArray path;
        for (const AcGePoint2d& point : points) path.append(point);
        return path;
    }
};

TEST_F(MarkPoints, MarksOnAChangedSegmentKeepTheirParameterAndTheirSideOfIt) {
    const wltest::ScopedOption<bool> mode(L"trace-opt", L"update-mode", true);
    // Start and end are where the segment must lie after the command. The pick point 0.5,0 is on
    // the segment but clear of the marks at x = 4, 6 and 8, so the command takes the segment and
    // not a mark. CHANGE also alters the length, which MOVE and ROTATE do not.
    const struct {
        const char* what;
        std::vector<std::wstring> command;
        AcGePoint2d start;
        AcGePoint2d end;
    } cases[] = {
        {"MOVE", {L"MOVE", L"0.5,0", L"", L"0,0", L"0,5"}, {0, 5}, {10, 5}},
        {"ROTATE", {L"ROTATE", L"0.5,0", L"", L"0,0", L"90"}, {0, 0}, {0, 10}},
        {"CHANGE", {L"CHANGE", L"0.5,0", L"", L"10,20"}, {0, 0}, {10, 20}},
    };
    const struct {
        // The share of the segment's length at which the mark sits: 0.4 puts it at x = 4 on the
        // ten-unit segment.
        double t;
        double angle;
        // Turned away from the segment's direction, by hand or the opposite way.
        bool turned;
    } marks[] = {{0.4, 0.0, false}, {0.6, 1.0, true}, {0.8, kPi, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto segment = AddSegment({0, 0}, {10, 0});
        std::vector<CMarkPoint*> on;
        // The levels come out as 100.4, 100.6 and 100.8, so a mark that took another's place would
        // show it in its level.
        for (const auto& m : marks)
            on.push_back(Create(Record(10 * m.t, 0, 100 + m.t, L"Г"), m.angle));
        // Three units off the segment, with an angle of its own: neither may change when the
        // segment does.
        CMarkPoint* beside = Create(Record(4, 3, 90, L"Г", dtm::CGroundMark::Natural), 0.3);
        ASSERT_NE(beside, nullptr);

        Command(c.command);
        const AcGeVector2d along = c.end - c.start;
        for (std::size_t i = 0; i < on.size(); ++i) {
            SCOPED_TRACE(marks[i].t);
            ASSERT_NE(on[i], nullptr);
            // For CHANGE the segment runs from (0, 0) to (10, 20), so the mark at 0.4 is expected
            // at (4, 8).
            const AcGePoint2d expected = c.start + along * marks[i].t;
            const dtm::CGroundMark& info = on[i]->GetInfo();
            EXPECT_NEAR(info.GetPos().x, expected.x, 1e-9);
            EXPECT_NEAR(info.GetPos().y, expected.y, 1e-9);
            EXPECT_DOUBLE_EQ(info.GetMark(), 100 + marks[i].t);
            EXPECT_EQ(info.GetSurface(), L"Г");
            // The old offset is not carried over. A mark at angle 0 takes the new direction, while
            // the one at 1.0 ends exactly opposite to it, as does the one at pi. After ROTATE that
            // means pi/2 for the first and 3pi/2 for the other two.
            EXPECT_NEAR(on[i]->GetAngle(), along.angle() + (marks[i].turned ? kPi : 0.0), 1e-12);
            // The entity is checked as well as the record, since a mark could be right in memory
            // and stale in the drawing. The level is the block's z, which a change in the plan
            // must leave alone.
            AcDbObjectPointer<AcDbBlockReference> reference(on[i]->getObjectId(), AcDb::kForRead);
            EXPECT_NEAR(reference->position().z, 100 + marks[i].t, 1e-12);
            EXPECT_NEAR(reference->rotation(), on[i]->GetAngle(), 1e-12);
        }
        EXPECT_EQ(beside->GetInfo().As3d(), AcGePoint3d(4, 3, 90));
        EXPECT_DOUBLE_EQ(beside->GetAngle(), 0.3);

        // The next case draws its segment in the same place, so marks left here would lie on it
        // and be moved too.
        for (CMarkPoint* mark : on) ASSERT_TRUE(Marks().EraseObject(mark));
        ASSERT_TRUE(Marks().EraseObject(beside));
        ASSERT_TRUE(draft->GetTraceCollection().EraseObject(segment.get()));
    }
}

TEST_F(MarkPoints, TheMarksOfATypeOnAPathAreHandedOutAndAnEraseTakesAllOnIt) {
    CMarkPoint* project = Create(Record(2, 0, 10, L"А"));
    CMarkPoint* natural = Create(Record(12, 0, 11, L"Б", dtm::CGroundMark::Natural));
    CMarkPoint* beside = Create(Record(5, 1, 12, L"А"));
    ASSERT_TRUE(project && natural && beside);
    // The middle vertex splits the path, with the project mark on the first piece and the natural
    // one on the second; a search of a single piece would miss one of them.
    const AcGePoint2dArray path = Path({{0, 0}, {10, 0}, {20, 0}});

    const dtm::CGroundMark earlier;
    // An entry already in the vector must stay in front: the lookup appends and does not clear,
    // which is why the test clears between calls.
    std::vector<const dtm::CGroundMark*> found{&earlier};
    EXPECT_TRUE(Marks().GetGroundMarksOnLine(path, found, dtm::CGroundMark::Project));
    // Pointers are compared, not values, so the lookup must hand out the marks' own records and
    // not copies.
    EXPECT_EQ(found, (std::vector<const dtm::CGroundMark*>{&earlier, &project->GetInfo()}));
    found.clear();
    EXPECT_TRUE(Marks().GetGroundMarksOnLine(path, found, dtm::CGroundMark::Natural));
    EXPECT_EQ(found, std::vector<const dtm::CGroundMark*>{&natural->GetInfo()});
    found.clear();
    Marks().GetGroundMarks(found);
    EXPECT_EQ(found.size(), 3u);

    // The ids are taken beforehand because the mark objects may not be used once erased, whereas
    // an id can still be asked whether its entity is gone.
    const AcDbObjectId gone[] = {project->getObjectId(), natural->getObjectId()};
    const AcDbObjectId kept = beside->getObjectId();
    // Unlike the lookup, the erase takes no type: the project and the natural mark both go, and
    // the one a unit off the path stays.
    EXPECT_TRUE(Marks().EraseOnLine(path));
    ASSERT_EQ(Marks().GetCount(), 1u);
    EXPECT_TRUE(Marks().Find(kept));
    for (const AcDbObjectId& id : gone) EXPECT_TRUE(id.isErased());
}

TEST_F(MarkPoints, TheLevelAtAPointIsNumpysInterpolationInTheFirstGroupThatEnclosesIt) {
    for (const int seed : {1, 7, 2024}) {
        SCOPED_TRACE(seed);
        // Runs backwards, since an erase shortens the list and would shift the marks still to
        // come. With three marks the index takes 2, 1, 0 and stops before the unsigned count can
        // wrap.
        for (std::size_t i = Marks().GetCount(); i-- > 0;)
            ASSERT_TRUE(Marks().EraseObject(Marks().GetObjects()[i].get()));
        // The script prints both the marks to create and the expected levels, so the reference
        // values are computed apart from the code under test. The seed makes a failing run
        // repeatable.
        const auto run = kest::testing::RunProgram(
            {"/usr/bin/python3",
             (std::filesystem::path(KEST_PLAN_FIXTURE).parent_path().parent_path() /
              "plan-traces/tests/mark_levels.py")
                 .string(),
             std::to_string(seed)},
            std::chrono::seconds(120));
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        std::istringstream lines(run.output);
        std::string line;
        AcGePoint2d start;
        AcGePoint2d end;
        int asked = 0;
        int answered = 0;
        // Lines are taken in order: a segment line sets the ends used by the questions after it, a
        // mark line creates a mark, and any other line is a question with its answer.
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string what;
            int type = 0;
            words >> what;
            if (what == "segment") {
                words >> start.x >> start.y >> end.x >> end.y;
            } else if (what == "mark") {
                std::string group;
                double x = 0;
                double y = 0;
                double level = 0;
                words >> type >> group >> x >> y >> level;
                const std::wstring name = platform::Utf8ToWide(group);
                ASSERT_NE(Create(Record(x, y, level, name.c_str(),
                                        static_cast<dtm::CGroundMark::Type>(type))),
                          nullptr);
            } else {
                double x = 0;
                double y = 0;
                std::string expected;
                words >> type >> x >> y >> expected;
                SCOPED_TRACE(line);
                // A starting value that shows up if the call reports success without writing a
                // level.
                double level = -1;
                const bool found = Marks().GetMarkAt({x, y}, level, start, end, type == 1);
                ++asked;
                EXPECT_EQ(found, expected != "none");
                // The word none is no number, and std::stod would throw on it.
                if (expected == "none") continue;
                ++answered;
                EXPECT_NEAR(level, std::stod(expected), 1e-9);
            }
        }
        // The fixed questions: an equal pair, two overlapping groups, one beyond the first,
        // two outside every pair and two of the lone natural mark.
        EXPECT_GE(asked, 7);
        // Without these counts, a script that printed nothing would pass.
        EXPECT_GE(answered, 3);
    }
}

TEST_F(MarkPoints, CollectedPointsOnATraceBecomeMarksAlongItColouredByTheirSurface) {
    // The diagonal holds (3, 3) and (7, 7) but not (5, 4).
    AddSegment({0, 0}, {10, 10});
    std::vector<dtm::MarkPoint> points(3);
    points[0] = {AcGePoint3d(3, 3, 50), L"Проект", 1, true};
    points[1] = {AcGePoint3d(7, 7, 51), L"Земля", 1, false};
    // Off every trace: passed over without a word.
    points[2] = {AcGePoint3d(5, 4, 52), L"Земля", 1, false};
    platform::ed::clearCommandLine();
    ASSERT_TRUE(wl::plan::CreateMarkPoints(points));
    EXPECT_EQ(CommandLine(), L"");
    ASSERT_EQ(Marks().GetCount(), 2u);
    const struct {
        AcGePoint3d at;
        const wchar_t* group;
        dtm::CGroundMark::Type type;
        const wchar_t* block;
    } expected[] = {{{3, 3, 50}, L"Проект", dtm::CGroundMark::Project, marktest::kRed},
                    {{7, 7, 51}, L"Земля", dtm::CGroundMark::Natural, marktest::kBlack}};
    for (std::size_t i = 0; i < 2; ++i) {
        const CMarkPoint& mark = *Marks().GetObjects()[i];
        EXPECT_EQ(mark.GetInfo().As3d(), expected[i].at);
        EXPECT_EQ(mark.GetInfo().GetSurface(), expected[i].group);
        EXPECT_EQ(mark.GetInfo().GetType(), expected[i].type);
        EXPECT_EQ(BlockOf(mark.getObjectId()), expected[i].block);
        // A mark may point either way along the trace. The remainder by pi folds pi/4 and 5pi/4
        // into the same pi/4.
        EXPECT_NEAR(std::fmod(mark.GetAngle(), kPi), kPi / 4, 1e-12);
        // Watched from the start: the user's edit of it is taken in.
        EXPECT_TRUE(Marks().IsConnected(mark.getObjectId()));
    }

    RemoveTemplate();
    // Removing the template is not enough to make creation fail, because its blocks are already in
    // the drawing. Naming a block the drawing lacks sends the code back to the missing file.
    const wltest::ScopedOption<CString> other(L"mark-opt", L"MarkRedBlockName", CString(L"ДРУГОЙ"));
    // Marks that cannot be made are told on the command line and the call still returns true;
    // false is what it gives when there is no current draft, as checked last.
    EXPECT_TRUE(wl::plan::CreateMarkPoints(points));
    EXPECT_NE(CommandLine().find(L"\nНе удалось создать отметку!"), std::wstring::npos);
    EXPECT_EQ(Marks().GetCount(), 2u);

    host.currentDraft = nullptr;
    EXPECT_FALSE(wl::plan::CreateMarkPoints(points));
}

}  // namespace
