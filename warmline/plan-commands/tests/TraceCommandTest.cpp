// WL_TRACE typed at the command line: a trace drawn point by point becomes one segment per
// span with the dialog's laying and pair, the snaps put back however it ends; lines and
// polylines taken over become segments and go, a source only partly taken over stays; the
// line types reach the project folder once.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "platform/ed/SessionVariables.h"
#include "platform/testing/FileBytes.h"
#include "warmline/plan-commands/tests/SLSupportRouteFixture.h"
#include "warmline/plan-commands/traces/NewSegments.h"
#include "warmline/plan-commands/traces/TraceCommand.h"

namespace {

using platform::ed::sessionVariables;

// WL_TRACE joins the group KEST that the base class registers its own command in, so the base
// destructor's removeGroup takes both away and this class needs no removal of its own.
class TraceCommand : public slsuptest::SLSupportRoute {
protected:
    TraceCommand() {
        acedRegCmds->addCommand(L"KEST", L"WL_TRACE", L"WL_TRACE", ACRX_CMD_MODAL,
                                &wl::plan::TraceCommand);
        // At 1:500 a drawing unit stands for half a metre, which is what the length test below
        // reckons with: 100 units come out as 50 m.
        draft->SetScale(500);
    }
    // The session variables are reached through a function and do not belong to the fixture, so a
    // mode left behind by a failed test would be seen by the next one. 4133 and 0 are the values
    // the tests compare with after a command.
    ~TraceCommand() override {
        sessionVariables().osmode = 4133;
        sessionVariables().orthomode = 0;
    }

    // Plain values copied out of a segment, so that a test can compare them without holding on to
    // the collection's objects.
    struct Made {
        AcGePoint2d start;
        AcGePoint2d end;
        wl::HeatingMainType::LAYING laying;
        wl::plan::CTraceSegmentObject::SupportParams supports;
    };

    // The segments come in the collection's own order. Several tests compare the result unsorted,
    // so they also fix the order in which a command creates its segments.
    std::vector<Made> Segments() {
        std::vector<Made> made;
        for (const auto& segment : Traces().GetObjects()) {
            AcGePoint2d start;
            AcGePoint2d end;
            segment->GetEnds(start, end);
            made.push_back(
                {start, end, segment->GetSegment().GetLaying(), segment->GetSupportParams()});
        }
        return made;
    }

    // Each vertex is a point with the bulge of the span that starts there: 0 is a straight span, 1
    // a half circle running counterclockwise to the next vertex.
    AcDbObjectId AddPolyline(const std::vector<std::pair<AcGePoint2d, double>>& vertices) {
        auto* polyline = new AcDbPolyline;
        for (unsigned int i = 0; i < vertices.size(); ++i)
            polyline->addVertexAt(i, vertices[i].first, vertices[i].second);
        return Add(polyline);
    }

    static bool Erased(const AcDbObjectId& id) { return id.isErased(); }

    // These modes differ from the 4133 and 0 expected after a command, so a command that took its
    // modes from the options and left them set would fail the comparison.
    const wltest::ScopedOption<int> ortho{L"trace-opt", L"ortho-mode", 1};
    const wltest::ScopedOption<int> snapMode{L"trace-opt", L"snap-mode", 513};
};

// The trace dialog: low supports, supports every 7 m under pipes of 250 mm.
const std::wstring kLowSupports = L"[OK] 138=1 \"111:Шаг, м\"=7 \"111:Диаметр, мм\"=250";

TEST_F(TraceCommand, DrawnPointsGiveOneSegmentASpanWithTheDialogsLayingAndPair) {
    sessionVariables().osmode = 4133;
    // The empty answer after the command's name takes the default way, drawing by points. The
    // empty line after the third point ends the drawing, and the dialog is accepted untouched,
    // hence the fixture's defaults of 5.0 and 150.0 below.
    Command({L"WL_TRACE", L"", L"0,0", L"100,0", L"100,50", L"", L"[OK]"});
    const std::vector<Made> made = Segments();
    // An assertion that stops the test, because the loop reads ends[i + 1]: with three points, a
    // third segment would read past the array.
    ASSERT_EQ(made.size(), 2U);
    const AcGePoint2d ends[] = {{0, 0}, {100, 0}, {100, 50}};
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].start, ends[i]);
        EXPECT_EQ(made[i].end, ends[i + 1]);
        // The laying is compared with the first segment's, so this proves that the spans share one
        // laying, not which one it is.
        EXPECT_EQ(made[i].laying, made[0].laying);
        EXPECT_EQ(made[i].supports, (wl::plan::CTraceSegmentObject::SupportParams{5.0, 150.0}));
    }
    EXPECT_EQ(sessionVariables().osmode, 4133);
    EXPECT_EQ(sessionVariables().orthomode, 0);
}

TEST_F(TraceCommand, EscapeInTheJigOrCancelInTheDialogMakesNothingAndPutsTheSnapsBack) {
    // The three ways out: broken off after the first point, cancelled in the dialog when a whole
    // span is already drawn, and escaped at the first prompt.
    const std::vector<std::vector<std::wstring>> runs = {
        {L"WL_TRACE", L"Создать", L"0,0", L"^C"},
        {L"WL_TRACE", L"Создать", L"0,0", L"10,0", L"", L"[Cancel]"},
        {L"WL_TRACE", L"\x1b"},
    };
    for (const auto& run : runs) {
        platform::ed::clearCommandLine();
        Command(run);
        // Nothing is cleaned out of the drawing between the runs, so an empty collection here also
        // speaks for the runs before.
        EXPECT_TRUE(Segments().empty());
        EXPECT_EQ(sessionVariables().osmode, 4133);
        EXPECT_EQ(sessionVariables().orthomode, 0);
    }
}

TEST_F(TraceCommand, TheLengthShownIsTheSumOfTheSpansInMetres) {
    AcGePoint2dArray points;
    for (const AcGePoint2d& point : {AcGePoint2d(0, 0), AcGePoint2d(60, 0), AcGePoint2d(60, 40)})
        points.append(point);
    // 60 + 40 gives 100 in drawing units. PlanLength knows nothing of the scale; the conversion to
    // metres is the drawing's, at 1:500.
    EXPECT_DOUBLE_EQ(wl::plan::PlanLength(points), 100.0);
    EXPECT_DOUBLE_EQ(draft->DrawingToMeters(wl::plan::PlanLength(points)), 50.0);
}

TEST_F(TraceCommand, LinesAndPolylinesTakenOverBecomeTheirChordsAndGo) {
    const AcDbObjectId line = AddLine(0, -60, 40, -60);
    // The arc of the first span bulges down to (20, 0).
    const AcDbObjectId polyline = AddPolyline({{{0, 20}, 1.0}, {{40, 20}, 0.0}, {{40, 60}, 0.0}});
    // This one is a trace segment already. It is picked along with the others and must come out as
    // it was, once and not doubled.
    AddTrace(0, -20, 40, -20);
    // The polyline is picked on its straight second span at (40, 40), since its first span does
    // not run along the chord but through the arc below it.
    Command({L"WL_TRACE", L"Указать", L"20,-60", L"40,40", L"20,-20", L"", L"[OK]"});
    EXPECT_TRUE(Erased(line));
    EXPECT_TRUE(Erased(polyline));
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> ends;
    for (const Made& made : Segments()) ends.emplace_back(made.start, made.end);
    const std::vector<std::pair<AcGePoint2d, AcGePoint2d>> wanted = {
        {{0, -60}, {40, -60}}, {{0, -20}, {40, -20}}, {{0, 20}, {40, 20}}, {{40, 20}, {40, 60}}};
    // The order of creation is no matter here, so the spans are sorted by the height of their
    // start. Two of them start at y = 20 and are told apart by their ends, at 20 and at 60.
    std::sort(ends.begin(), ends.end(), [](const auto& a, const auto& b) {
        return a.first.y < b.first.y || (a.first.y == b.first.y && a.second.y < b.second.y);
    });
    EXPECT_EQ(ends, wanted);
}

// A closed sketch gives its closing span too, from the last vertex back to the first; one
// closed with its last vertex on its first gives no span of nothing. The second lies 100 to
// the east of the first.
TEST_F(TraceCommand, AClosedPolylineGivesItsClosingSpan) {
    for (const bool endsOnStart : {false, true}) {
        const double east = endsOnStart ? 100.0 : 0.0;
        const AcGePoint2d corners[] = {{east, 0}, {east + 40, 0}, {east + 40, 30}};
        std::vector<std::pair<AcGePoint2d, double>> vertices;
        for (const AcGePoint2d& corner : corners) vertices.push_back({corner, 0.0});
        // With this fourth vertex the way back to the start is already a span of its own, and the
        // closing span would run from a point to itself. Both sketches must therefore give the
        // same three segments.
        if (endsOnStart) vertices.push_back({corners[0], 0.0});
        const AcDbObjectId contour = AddPolyline(vertices);
        {
            // The polyline is open for write only within this block. The pointer closes it on
            // leaving, before the command has to read it and erase it.
            AcDbObjectPointer<AcDbPolyline> polyline(contour, AcDb::kForWrite);
            ASSERT_EQ(polyline.openStatus(), Acad::eOk);
            polyline->setClosed(true);
        }
        // The pick falls in the middle of the first span: x is 20 for the first sketch and 120 for
        // the second.
        const std::wstring picked = std::to_wstring(east + 20) + L",0";
        Command({L"WL_TRACE", L"Указать", picked, L"", L"[OK]"});
        EXPECT_TRUE(Erased(contour));
        std::vector<std::pair<AcGePoint2d, AcGePoint2d>> ends;
        // The first sketch's segments are still in the drawing on the second pass. Their starts
        // lie between x = 0 and 40, the second's between 100 and 140, so the range keeps the two
        // apart.
        for (const Made& made : Segments())
            if (made.start.x >= east && made.start.x <= east + 40)
                ends.emplace_back(made.start, made.end);
        const std::vector<std::pair<AcGePoint2d, AcGePoint2d>> wanted = {
            {corners[0], corners[1]}, {corners[1], corners[2]}, {corners[2], corners[0]}};
        EXPECT_EQ(ends, wanted) << (endsOnStart ? "ends on its start" : "open at its start");
    }
}

// A point given twice over, a vertex another program's polyline repeats or a second click on
// the last point, is no span: the segments run between the points apart. A polyline of one
// point over and over gives none and stays.
TEST_F(TraceCommand, APointGivenTwiceGivesNoSegment) {
    const AcDbObjectId repeated =
        AddPolyline({{{0, 20}, 0.0}, {{40, 20}, 0.0}, {{40, 20}, 0.0}, {{40, 60}, 0.0}});
    // Two vertices on one point: there is no span to make a segment of, so the command has nothing
    // to replace this source with.
    const AcDbObjectId point = AddPolyline({{{100, 100}, 0.0}, {{100, 100}, 0.0}});
    platform::ed::clearCommandLine();
    Command({L"WL_TRACE", L"Указать", L"20,20", L"100,100", L"", L"[OK]"});
    // Both picks found their polyline.
    const std::wstring said = CommandLine();
    // The first and the last occurrence differ only if the text is there at least twice. With one
    // they coincide, and with none both searches return npos.
    EXPECT_NE(said.find(L"1 found"), said.rfind(L"1 found")) << said;
    // The same rule for drawn points: the second click on (40, -60) adds no segment, and the
    // drawing goes on from there to (40, -20).
    Command({L"WL_TRACE", L"", L"0,-60", L"40,-60", L"40,-60", L"40,-20", L"", L"[OK]"});
    EXPECT_TRUE(Erased(repeated));
    EXPECT_FALSE(Erased(point));
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> ends;
    for (const Made& made : Segments()) ends.emplace_back(made.start, made.end);
    const std::vector<std::pair<AcGePoint2d, AcGePoint2d>> wanted = {
        {{0, 20}, {40, 20}}, {{40, 20}, {40, 60}}, {{0, -60}, {40, -60}}, {{40, -60}, {40, -20}}};
    EXPECT_EQ(ends, wanted);
}

// Once the drawing holds so many lines, model space is held open for read, as another
// program reading it would: the next segment's line cannot be added.
class ModelSpaceHolder : public AcDbDatabaseReactor {
public:
    // Lines are counted from the moment the reactor is registered, so source lines already in the
    // drawing do not use up the count.
    ModelSpaceHolder(AcDbDatabase* db, int lines) : m_db(db), m_lines(lines) {
        m_db->addReactor(this);
    }
    // The reactor must be taken off before this object goes, or the database would go on notifying
    // a destroyed one.
    ~ModelSpaceHolder() override { m_db->removeReactor(this); }

    void Release() { m_held.close(); }

    void objectAppended(const AcDbDatabase*, const AcDbObject* object) override {
        // Here the line is merely counted. Model space is still open for write by whoever appends,
        // so it could not be opened for read yet; that waits for the line's objectModified.
        if (AcDbLine::cast(object) != nullptr) --m_lines;
    }
    // The appended line is being closed: model space is free again.
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override {
        // The status check keeps a pointer that already holds model space from being opened a
        // second time by later notifications.
        if (m_lines == 0 && AcDbLine::cast(object) != nullptr && m_held.openStatus() != Acad::eOk)
            m_held.open(m_db->modelSpaceId(), AcDb::kForRead);
    }

private:
    AcDbDatabase* m_db;
    int m_lines;
    AcDbObjectPointer<AcDbBlockTableRecord> m_held;
};

TEST_F(TraceCommand, ASourceWhoseSegmentsWereNotAllCreatedStays) {
    const AcDbObjectId line = AddLine(0, -60, 40, -60);
    const AcDbObjectId polyline = AddPolyline({{{0, 20}, 0.0}, {{40, 20}, 0.0}, {{40, 60}, 0.0}});
    {
        // The line's segment and the polyline's first span are made, its second is refused.
        ModelSpaceHolder holder(db, 2);
        platform::ed::clearCommandLine();
        // The line's segment brings the count from 2 to 1 and the span (0, 20) to (40, 20) brings
        // it to 0. Model space is then held, and the span up to (40, 60) cannot be added.
        Command({L"WL_TRACE", L"Указать", L"20,-60", L"40,40", L"", L"[OK]"});
        holder.Release();
    }
    EXPECT_NE(CommandLine().find(L"\nНе удалось добавить объект в коллекцию!"), std::wstring::npos)
        << CommandLine();
    // Each source is judged by itself: the line's one segment was made, so the line goes, although
    // the same command failed on the polyline.
    EXPECT_TRUE(Erased(line));
    EXPECT_FALSE(Erased(polyline));
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> ends;
    for (const Made& made : Segments()) ends.emplace_back(made.start, made.end);
    const std::vector<std::pair<AcGePoint2d, AcGePoint2d>> wanted = {{{0, -60}, {40, -60}},
                                                                     {{0, 20}, {40, 20}}};
    EXPECT_EQ(ends, wanted);
}

TEST_F(TraceCommand, NothingSelectableOrCancelledLeavesTheDrawingAsItWas) {
    const AcDbObjectId line = AddLine(0, 0, 40, 0);
    AddTrace(0, -20, 40, -20);
    // No dialog answer is given here: the pick hits only a trace segment, which leaves nothing to
    // take over and no dialog to answer.
    Command({L"WL_TRACE", L"Указать", L"20,-20", L""});
    Command({L"WL_TRACE", L"Указать", L"20,0", L"", L"[Cancel]"});
    EXPECT_FALSE(Erased(line));
    // The one segment is the trace added above; the cancelled dialog made none from the line.
    EXPECT_EQ(Segments().size(), 1U);
}

TEST_F(TraceCommand, TheLineTypesReachTheProjectFolderOnceAndAreNeverReplaced) {
    const kest::testing::TempFolder project;
    const kest::testing::TempFolder templates;
    // The contents are mere markers, compared byte for byte; they need not be a working line type
    // or shape file.
    kest::testing::WriteBytes(templates.Path() / "WL.lin", "*A,a\n");
    kest::testing::WriteBytes(templates.Path() / "WL.shx", "shapes");
    const wltest::ScopedOption<CString> lin{L"trace-opt", L"LineTypeTemplatePath",
                                            templates.Wide("WL.lin").c_str()};
    const wltest::ScopedOption<CString> shx{L"trace-opt", L"ShapeTemplatePath",
                                            templates.Wide("WL.shx").c_str()};
    // The project file itself is not created. Its path alone tells the command which folder the
    // copies belong in.
    host.projectFile = project.Wide("Проект.wlp").c_str();
    host.inProject = true;
    wl::plan::CopyLineTypeFiles();
    EXPECT_EQ(kest::testing::ReadBytes(project.Path() / "WL.lin"), "*A,a\n");
    EXPECT_EQ(kest::testing::ReadBytes(project.Path() / "WL.shx"), "shapes");
    // The copy is overwritten as a user might edit it. The second call must keep these bytes and,
    // as the empty command line shows, pass over the existing files in silence.
    kest::testing::WriteBytes(project.Path() / "WL.lin", "own");
    platform::ed::clearCommandLine();
    wl::plan::CopyLineTypeFiles();
    EXPECT_EQ(kest::testing::ReadBytes(project.Path() / "WL.lin"), "own");
    EXPECT_EQ(CommandLine(), L"");
}

TEST_F(TraceCommand, AMissingSourceSaysSoAndOutsideAProjectNothingIsDone) {
    const kest::testing::TempFolder project;
    const wltest::ScopedOption<CString> lin{L"trace-opt", L"LineTypeTemplatePath",
                                            project.Wide("нет/WL.lin").c_str()};
    const wltest::ScopedOption<CString> shx{L"trace-opt", L"ShapeTemplatePath",
                                            project.Wide("нет/WL.shx").c_str()};
    platform::ed::clearCommandLine();
    // The sources are missing already, yet nothing is said, because the host is not in a project
    // until the lines below put it in one.
    wl::plan::CopyLineTypeFiles();
    EXPECT_EQ(CommandLine(), L"");
    host.projectFile = project.Wide("Проект.wlp").c_str();
    host.inProject = true;
    wl::plan::CopyLineTypeFiles();
    // Both messages are expected from one call: a missing line type file does not keep the shape
    // file from being looked for.
    EXPECT_NE(CommandLine().find(L"\nНе найден файл типов линий!"), std::wstring::npos);
    EXPECT_NE(CommandLine().find(L"\nНе найден файл геометрическуих фигур для типов линий!"),
              std::wstring::npos);
    EXPECT_FALSE(std::filesystem::exists(project.Path() / "WL.lin"));
}

}  // namespace
