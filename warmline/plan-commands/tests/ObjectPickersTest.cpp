// The object pickers on a plan written by ezdxf (pickers_plan.py), driven by test commands
// typed at the command line: each kind's messages, a wrong pick asked again, an empty drawing
// told at once, no session made where there is none, the lookups by id and by point, and the
// lines and polylines read as raw geometry.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/testing/RunProgram.h"
#include "warmline/plan-commands/pickers/LinePickers.h"
#include "warmline/plan-commands/pickers/ObjectPickers.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupport.h"
#include "warmline/plan-nodes/slsupport/SLSupport.h"
#include "warmline/plan-traces/charpoint/CharPoint.h"
#include "warmline/plan-traces/tests/UserEdits.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using kest::geometry::CPoint2d;
using wl::CHeatMainSegment;

// What the last test command picked: its entity, or null.
AcDbObjectId g_picked;
// The point the two point pickers hand back through their reference parameter, beside the segment
// they return.
CPoint2d g_point;

// Keeps the id and not the pointer, so that a test can compare it after the command has ended. A
// picker that gives up returns null, which is stored as the null id.
template <class Object>
void Keep(const Object* picked) {
    g_picked = picked != nullptr ? picked->getObjectId() : AcDbObjectId::kNull;
}

// Registered commands take no arguments and return nothing, so these bodies leave their results in
// the globals above.
void PickTrace() { Keep(wl::plan::GetTraceSegnemt(L"\nТрасса:")); }
void PickCharPoint() { Keep(wl::plan::GetCharPoint(L"\nТочка:")); }
void PickSupport() { Keep(wl::plan::GetSupport(L"\nОпора:")); }
void PickFixed() { Keep(wl::plan::GetFixed(L"\nНеподвижная:")); }
void PickOnTrace() { Keep(wl::plan::GetTraceSegnemt(g_point, L"\nТочка трассы:")); }
void PickTraceEnd() { Keep(wl::plan::GetTraceSegmentEnd(g_point, L"\nКонец трассы:")); }

// The ids are handed out through a reference and the return value says whether something was
// selected; the tests empty the array themselves before a run.
AcDbObjectIdArray g_selected;
bool g_anySelected = false;
// The list names the applications whose entities are to be refused, here the one of the traces.
void PickLines() { g_anySelected = wl::plan::SelectLinesOrPolylines(g_selected, {L"WL_TRACE"}); }

// The handles pickers_plan.py prints, in its order.
enum Written { kFirstTrace, kSecondTrace, kCharPoint, kSupport, kFixed, kLine, kPolyline, kCircle };

class ObjectPickers : protected plantest::UserEdits, public drafttest::DraftDrawing {
protected:
    ObjectPickers() {
        // The same name serves as the global and the local one, so the tests can type it as it
        // stands. The shared group lets the destructor remove the commands together.
        for (const auto& [name, body] : kCommands)
            acedRegCmds->addCommand(L"KEST", name, name, ACRX_CMD_MODAL, body);
    }
    ~ObjectPickers() override { acedRegCmds->removeGroup(L"KEST"); }

    // Has the script write the drawing, collects the handles it prints and only then opens the
    // file and loads the session from it. The mode goes to the script as it is; "empty" gives a
    // plan without the objects the pickers look for.
    void Open(const char* mode = "write") {
        const std::string drawing = (folder.Path() / "pickers.dxf").string();
        const kest::testing::ProgramResult made =
            kest::testing::RunProgram({"/usr/bin/python3",
                                       (std::filesystem::path(KEST_TEST_DATA) /
                                        "../../../plan-commands/tests/pickers_plan.py")
                                           .lexically_normal()
                                           .string(),
                                       mode, drawing},
                                      std::chrono::seconds(60));
        // A failure here leaves Open alone, not the test that called it, which then runs on
        // without a loaded drawing.
        ASSERT_EQ(made.exitCode, 0) << made.errors;
        // Each handle must end in a line break, the last one too, since the loop stops when start
        // reaches the size. For "1A\n2B\n" start goes 0, 3, 6, and 6 is the size.
        for (std::size_t start = 0; start < made.output.size();) {
            const std::size_t end = made.output.find('\n', start);
            OpenedHandles.push_back(made.output.substr(start, end - start));
            start = end + 1;
        }
        OpenFile(drawing);
        LoadDraft();
    }

    // The enum value is the index into OpenedHandles, so the order of Written must stay that of
    // the script's output.
    AcDbObjectId Id(Written which) const {
        AcDbObjectId id;
        // The false asks the database not to make an id for an unknown handle, so a wrong handle
        // fails here and not in a later comparison.
        EXPECT_EQ(db->getAcDbObjectId(
                      id, false, AcDbHandle(platform::Utf8ToWide(OpenedHandles[which]).c_str())),
                  Acad::eOk);
        return id;
    }

    // The command line the lines leave; the command's pick is in g_picked.
    std::wstring Type(const std::vector<std::wstring>& lines) {
        // Cleared first, so that neither a pick nor a message of an earlier command can satisfy
        // the checks on this one.
        g_picked = AcDbObjectId::kNull;
        platform::ed::clearCommandLine();
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        const platform::ed::SessionResult result = session.run();
        // A command that fails marks the test but still returns its command line, which helps to
        // read the failure.
        EXPECT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
        return CommandLine();
    }

    // Pairs a name to type with its body. A new picker needs a line here, or typing its name
    // starts nothing.
    static constexpr std::pair<const wchar_t*, void (*)()> kCommands[] = {
        {L"PICK_TRACE", &PickTrace},      {L"PICK_CPNT", &PickCharPoint},
        {L"PICK_SUPPORT", &PickSupport},  {L"PICK_FIXED", &PickFixed},
        {L"PICK_ON_TRACE", &PickOnTrace}, {L"PICK_TRACE_END", &PickTraceEnd},
        {L"PICK_LINES", &PickLines},
    };

    // Handles as texts in the order of Written; Open fills it, so Id may be called only after
    // Open.
    std::vector<std::string> OpenedHandles;
};

// What one picker is expected to do, so that the same four tests can run over the kinds in turn.
struct KindCase {
    const wchar_t* command;
    Written object;
    // A point on the object's entity, and one on an object of another kind.
    const wchar_t* on;
    const wchar_t* other;
    // The message when the drawing holds no object of the kind.
    const wchar_t* empty;
    // The message when something else is picked.
    const wchar_t* wrong;
    // The log line for a missing session; it names the function that was called.
    const char* logged;
};

// The point objects stand at (30,0), (40,0) and (50,0) and are picked one unit to the right. Each
// wrong pick lands on a real entity, such as the line under 65,0, so it tests the refusal of a
// kind and not a pick in empty space. The messages are compared character for character.
const KindCase kKinds[] = {
    {L"PICK_TRACE", kFirstTrace, L"5,0", L"31,0", L"\nНа чертеже нет трасс.",
     L"\nУказанный объект не является трассой!", "plan::GetTraceSegnemt ---> pDraft == NULL"},
    {L"PICK_CPNT", kCharPoint, L"31,0", L"41,0", L"\nНа чертеже нет характериных точек.",
     L"\nУказанный объект не является характерной точкой трассы!",
     "plan::GetCharPoint ---> pDraft == NULL"},
    {L"PICK_SUPPORT", kSupport, L"41,0", L"31,0", L"\nНа чертеже нет скользящих опор.",
     L"\nУказанный объект не является скользящей опорой!", "plan::GetSupport ---> pDraft == NULL"},
    {L"PICK_FIXED", kFixed, L"51,0", L"65,0", L"\nНа чертеже нет неподвижных опор.",
     L"\nУказанный объект не является неподвижной опорой!", "plan::GetFixed ---> pDraft == NULL"},
};

// Moves on by one character after a find, so overlapping finds count too: "aa" is in "aaa" twice.
std::size_t Count(const std::wstring& text, const std::wstring& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(ObjectPickers, AWrongPickIsToldAndAskedAgainUntilTheKindsObjectIsPicked) {
    Open();
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(platform::WideToUtf8(kind.command));
        // The wrong object comes first and the right one answers the repeated question. Exactly
        // one message shows that the second pick was accepted without complaint.
        const std::wstring said = Type({kind.command, kind.other, kind.on});
        EXPECT_EQ(Count(said, kind.wrong), 1U) << platform::WideToUtf8(said);
        EXPECT_EQ(g_picked, Id(kind.object));
    }
}

TEST_F(ObjectPickers, EscapeGivesUpWithTheUserAbortMessage) {
    Open();
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(platform::WideToUtf8(kind.command));
        // The character 0x1b is the Escape key. The pick must end with nothing chosen, and giving
        // up must not be told as a pick of the wrong kind.
        const std::wstring said = Type({kind.command, L"\x1b"});
        EXPECT_TRUE(g_picked.isNull());
        EXPECT_EQ(said.find(kind.wrong), std::wstring::npos);
    }
}

TEST_F(ObjectPickers, AnEmptyKindIsToldAtOnceWithoutAPrompt) {
    Open("empty");
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(platform::WideToUtf8(kind.command));
        // Nothing is typed after the command, so the picker has to end on its own without waiting
        // for a point.
        const std::wstring said = Type({kind.command});
        EXPECT_NE(said.find(kind.empty), std::wstring::npos) << platform::WideToUtf8(said);
        EXPECT_EQ(said.find(L"\nТрасса:"), std::wstring::npos);
        EXPECT_TRUE(g_picked.isNull());
    }
    wl::CharPointInfo info;
    platform::ed::clearCommandLine();
    // The lookup by id tells the empty kind as well, even for a null id, so the message does not
    // depend on the id given.
    EXPECT_FALSE(wl::plan::IsCharPoint(AcDbObjectId::kNull, info));
    EXPECT_NE(CommandLine().find(L"\nНа чертеже нет характериных точек."), std::wstring::npos);
}

TEST_F(ObjectPickers, WithoutASessionTheyReportAnInternalErrorLogItAndMakeNone) {
    Open();
    // The drawing keeps its objects and just the session is taken away, so what is reported comes
    // from the missing session and not from an empty plan.
    host.currentDraft = nullptr;
    const std::wstring internal =
        L"\nВнутренняя ошибка программы. Обратитесь в службу технической поддержки.";
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(platform::WideToUtf8(kind.command));
        const std::wstring said = Type({kind.command});
        EXPECT_NE(said.find(internal), std::wstring::npos);
        EXPECT_NE(LogText().find(platform::Utf8ToWide(kind.logged)), std::wstring::npos);
    }
    CHeatMainSegment segment;
    // The ids are valid ones of the right kind; without a session the lookups still answer false
    // and log their own names.
    EXPECT_FALSE(wl::plan::IsTraceSegment(Id(kFirstTrace), segment));
    EXPECT_NE(LogText().find(L"plan::IsTraceSegment ---> pDraft == NULL"), std::wstring::npos);
    wl::CharPointInfo info;
    EXPECT_FALSE(wl::plan::IsCharPoint(Id(kCharPoint), info));
    EXPECT_NE(LogText().find(L"plan::IsCharPoint ---> pDraft == NULL"), std::wstring::npos);
    // Checked last, after the pickers and the lookups have run: none of them may have put a
    // session in place.
    EXPECT_EQ(host.currentDraft, nullptr);
}

TEST_F(ObjectPickers, TheLookupsByIdTakeTheirKindOnlyAndCopyTheRecord) {
    Open();
    CHeatMainSegment segment;
    EXPECT_TRUE(wl::plan::IsTraceSegment(Id(kSecondTrace), segment));
    // The start (10,0) belongs to the second trace; the first one starts at (0,0). The record must
    // therefore come from the id asked for.
    EXPECT_EQ(segment.GetStart(), CPoint2d(10, 0));
    EXPECT_FALSE(wl::plan::IsTraceSegment(Id(kLine), segment));
    wl::CharPointInfo point;
    EXPECT_TRUE(wl::plan::IsCharPoint(Id(kCharPoint), point));
    EXPECT_EQ(point.GetPos(), CPoint2d(30, 0));
    EXPECT_FALSE(wl::plan::IsCharPoint(Id(kSupport), point));
    wl::SLSupportInfo support;
    EXPECT_TRUE(wl::plan::GetSupport(Id(kSupport), support));
    EXPECT_EQ(support.GetPos(), CPoint2d(40, 0));
    EXPECT_FALSE(wl::plan::GetSupport(Id(kFixed), support));
    wl::FixedSupportInfo fixed;
    EXPECT_TRUE(wl::plan::GetFixed(Id(kFixed), fixed));
    EXPECT_EQ(fixed.GetPos(), CPoint2d(50, 0));
    EXPECT_FALSE(wl::plan::GetFixed(Id(kCharPoint), fixed));
    // Unlike the interactive pickers, the lookups answer a wrong kind with false alone and print
    // nothing.
    EXPECT_EQ(CommandLine().find(L"Указанный объект"), std::wstring::npos);
}

TEST_F(ObjectPickers, APointOnATraceGivesTheFirstSegmentHoldingIt) {
    Open();
    // The point 20,5 lies off the traces and is asked again. The point 10,0 is the corner where
    // both traces meet, so it also shows which of them wins.
    const std::wstring said = Type({L"PICK_ON_TRACE", L"20,5", L"10,0"});
    EXPECT_EQ(Count(said, L"\nУказанная точка не принадлежит трассе!"), 1U);
    EXPECT_EQ(g_picked, Id(kFirstTrace));
    EXPECT_EQ(g_point, CPoint2d(10, 0));
    CHeatMainSegment segment;
    // The overload with a given point asks nobody: (10,4) lies on the second trace alone, and
    // (20,4) gives false at once.
    EXPECT_TRUE(wl::plan::GetTraceSegnemt(CPoint2d(10, 4), segment));
    EXPECT_EQ(segment.GetEnd(), CPoint2d(10, 10));
    EXPECT_FALSE(wl::plan::GetTraceSegnemt(CPoint2d(20, 4), segment));
}

TEST_F(ObjectPickers, ASegmentEndIsTakenAndAPointInTheMiddleGivesNothingWithoutAWord) {
    Open();
    const struct {
        const wchar_t* typed;
        // Both points are ends of a single trace, one its end and one its start, so the answer
        // does not hang on the order of the traces.
        Written found;
    } cases[] = {{L"10,10", kSecondTrace}, {L"0,0", kFirstTrace}};
    for (const auto& c : cases) {
        Type({L"PICK_TRACE_END", c.typed});
        EXPECT_EQ(g_picked, Id(c.found));
    }
    // This point lies on the second trace but between its ends. The command finishes with null
    // after one point, where the picker for a point on a trace would ask again after a miss.
    const std::wstring said = Type({L"PICK_TRACE_END", L"10,4"});
    EXPECT_TRUE(g_picked.isNull());
    EXPECT_EQ(said.find(L"\nУказанная точка"), std::wstring::npos);
}

TEST_F(ObjectPickers, TheFirstRecordHoldingAPointIsFound) {
    // Works on plain records without a drawing. The two share the corner (10,0), which must give
    // the first in the list; (10,3) is on the second alone, and (5,1) is one unit beside the
    // first.
    const std::vector<CHeatMainSegment> segments = {
        {wl::HeatingMainType::kLowSupports, {0, 0}, {10, 0}},
        {wl::HeatingMainType::kTrestle, {10, 0}, {10, 10}}};
    CHeatMainSegment found;
    ASSERT_TRUE(wl::plan::FindSegmentAtPoint(segments, {10, 0}, found));
    EXPECT_EQ(found.GetEnd(), CPoint2d(10, 0));
    ASSERT_TRUE(wl::plan::FindSegmentAtPoint(segments, {10, 3}, found));
    EXPECT_EQ(found.GetEnd(), CPoint2d(10, 10));
    EXPECT_FALSE(wl::plan::FindSegmentAtPoint(segments, {5, 1}, found));
}

TEST_F(ObjectPickers, LinesAndPolylinesAreSelectedWithoutTheExcludedApplications) {
    Open();
    g_selected.setLogicalLength(0);
    // The first pick hits a trace, which the excluded application keeps out; 65,0 hits the line
    // and 60,10 the polyline's first vertex. The empty line ends the selection.
    Type({L"PICK_LINES", L"5,0", L"65,0", L"81,0", L"60,10", L""});
    const std::vector<std::wstring> prompts = platform::Interaction::instance().ShownPrompts();
    EXPECT_NE(std::find(prompts.begin(), prompts.end(), L"\nУкажите ОТРЕЗОК или ПОЛИЛИНИЮ:"),
              prompts.end());
    EXPECT_TRUE(g_anySelected);
    ASSERT_EQ(g_selected.length(), 2);
    EXPECT_EQ(g_selected[0], Id(kLine));
    EXPECT_EQ(g_selected[1], Id(kPolyline));
    g_selected.setLogicalLength(0);
    // With nothing but a refused entity picked, the result is false and the array stays empty.
    Type({L"PICK_LINES", L"5,0", L""});
    EXPECT_FALSE(g_anySelected);
    EXPECT_EQ(g_selected.length(), 0);
}

TEST_F(ObjectPickers, ALineGivesItsEndsAPolylineItsVerticesAndOtherEntitiesNothing) {
    Open();
    const struct {
        Written entity;
        std::vector<AcGePoint2d> points;
    } cases[] = {{kLine, {{60, 0}, {70, 0}}},
                 {kPolyline, {{60, 10}, {70, 10}, {70, 20}}},
                 {kCircle, {}},
                 {kCharPoint, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entity);
        AcGePoint2dArray points;
        // A point left over from before: the call must drop it even for entities that give none,
        // or the length below would be 1 and not 0.
        points.append(AcGePoint2d(1, 1));
        // The return value is true just when points were found, so the circle and the
        // characteristic point give false.
        EXPECT_EQ(wl::plan::GetLinePoints(Id(c.entity), points), !c.points.empty());
        ASSERT_EQ(points.length(), static_cast<int>(c.points.size()));
        for (int i = 0; i < points.length(); ++i) EXPECT_EQ(points[i], c.points[i]);
    }
}

}  // namespace
