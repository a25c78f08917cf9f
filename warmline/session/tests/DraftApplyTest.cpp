/*
 * Exercises the session's reactors from loading to closing: the orders they are applied and
 * attached in, the changes they count, what Apply clears, and how Close and a vanishing drawing
 * detach them. Order tests turn reactor pointers into member numbers, so an expectation reads as a
 * plain list of integers. Drawing tests share the fixture's database and session; entities go in
 * before LoadDraft when the session should find them and after it when their arrival is the event
 * under test. The last tests cover the path and the conversion between metres and drawing units.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-trace/strip/StripCollection.h"
#include "warmline/scheme/scompensator/SchSCompensator.h"
#include "warmline/session/DraftOrder.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using drafttest::DraftDrawing;
using wl::CKestBaseReactorWL;

// The session's members by their number, 1 to 52, in the order it holds them.
std::vector<CKestBaseReactorWL*> ByNumber(wl::CWLDraftImpl& d) {
    // A null entry fills index 0, so the member numbered n sits at index n. The macro list is
    // expanded with the same macro for its three kinds, which leaves them in one run in the order
    // of the list.
    std::vector<CKestBaseReactorWL*> members{nullptr};
#define WL_NUMBERED(Stem, Namespace, Name) members.push_back(d.Stem.Reactor());
    WL_DRAFT_COLLECTIONS(WL_NUMBERED, WL_NUMBERED, WL_NUMBERED)
#undef WL_NUMBERED
    return members;
}

// Translates an order of reactors into member numbers by searching for each pointer. A reactor
// that belongs to no member gives -1. A null one gives 0, since the search stops at the filler
// entry before it gets to member 27.
std::vector<int> Numbers(wl::CWLDraftImpl& d, const auto& order) {
    const std::vector<CKestBaseReactorWL*> members = ByNumber(d);
    std::vector<int> numbers;
    for (CKestBaseReactorWL* reactor : order) {
        const auto found = std::find(members.begin(), members.end(), reactor);
        numbers.push_back(found == members.end() ? -1 : static_cast<int>(found - members.begin()));
    }
    return numbers;
}

std::vector<int> Numbered(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

// Appends the runs to its own copy of the head, in the order given: {14, 13} with {29, 30} and
// {45} gives 14, 13, 29, 30, 45.
std::vector<int> Join(std::vector<int> head, std::initializer_list<std::vector<int>> runs) {
    for (const auto& run : runs) head.insert(head.end(), run.begin(), run.end());
    return head;
}

TEST(DraftOrders, ApplyTakesEveryReactorOnceInItsOrder) {
    wl::CWLDraft draft(L"c:\\a.dwg");
    // The 27 leading numbers are 1 to 28 without 27; the runs add 16, 7 and 1 more, 51 reactors in
    // all. Member 45 is held back to the very end, after 46 to 52. Comparing whole lists catches a
    // reactor that is missing, doubled or moved.
    const std::vector<int> expected = Join({14, 13, 8,  1,  15, 2,  9,  4,  5,  6,  10, 12, 7, 3,
                                            11, 16, 17, 21, 25, 20, 22, 23, 24, 19, 26, 18, 28},
                                           {Numbered(29, 44), Numbered(46, 52), {45}});
    EXPECT_EQ(Numbers(draft.GetImpl(), wl::ApplyOrder(draft.GetImpl())), expected);
    // The boreholes, member 27, have no reactor.
    EXPECT_EQ(ByNumber(draft.GetImpl())[27], nullptr);
}

TEST(DraftOrders, ConnectLeavesOutTheProfileKindsTheirLoadersAttach) {
    wl::CWLDraft draft(L"c:\\a.dwg");
    // The apply order's members less 19 and 21 to 25, so 45 reactors. The first 21 also run
    // differently from the apply order: 8 leads here, while 14 and 13 lead there. The tail from 29
    // on is the same in both.
    const std::vector<int> expected =
        Join({8, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 11, 13, 14, 15, 16, 17, 20, 26, 18, 28},
             {Numbered(29, 44), Numbered(46, 52), {45}});
    EXPECT_EQ(Numbers(draft.GetImpl(), wl::ConnectOrder(draft.GetImpl())), expected);
}

TEST_F(DraftDrawing, ChangesOfEveryAppliedReactorCount) {
    OpenNew();
    auto& loaded = LoadDraft();
    EXPECT_EQ(loaded.GetChangesCount(), 0);
    // The plan-strip trace, the bellows compensators and the section labels.
    loaded.GetProfPLineTraceCollection().RecordRestored(AddLine(0, 0, 1, 0));
    // These lines carry no kind mark and are handed straight to the reactors. One change in each
    // of three reactors must add up to 3, so a reactor left out of the sum shows as a smaller
    // total.
    loaded.GetSchSCompensatorCollection().RecordRestored(AddLine(0, 1, 1, 1));
    loaded.GetImpl().TraceSectionReactor.Reactor()->RecordRestored(AddLine(0, 2, 1, 2));
    EXPECT_EQ(loaded.GetChangesCount(), 3);
}

TEST_F(DraftDrawing, ApplyTakesTheRecordedChangesAndNamesTheCommand) {
    OpenNew();
    const AcDbObjectId trace = AddTrace(0, 0, 10, 0);
    auto& loaded = LoadDraft();
    {
        // The inner scope closes the line before the count is read. The session is already loaded,
        // so the erasure reaches it as an event.
        AcDbObjectPointer<AcDbEntity> line(trace, AcDb::kForWrite);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    EXPECT_GT(loaded.GetTraceCollection().GetChangesCount(), 0);
    loaded.Apply(L"ERASE");
    EXPECT_EQ(loaded.GetLastCommand(), CString(L"ERASE"));
    EXPECT_EQ(loaded.GetChangesCount(), 0);
    AcDbObjectIdArray ids;
    // Apply has to do more than zero the counter: the erased trace must also be gone from the
    // collection's own list of ids.
    loaded.GetTraceCollection().GetObjectIds(ids);
    EXPECT_EQ(ids.length(), 0);
    // An empty command name replaces the previous one; "ERASE" must not linger.
    loaded.Apply(L"");
    EXPECT_EQ(loaded.GetLastCommand(), CString());
}

TEST_F(DraftDrawing, DetachedReactorsAttachAgain) {
    OpenNew();
    const AcDbObjectId crossing = AddCrossing();
    const AcDbObjectId trace = AddTrace(0, 0, 10, 0);
    auto& loaded = LoadDraft();
    EXPECT_TRUE(loaded.GetTraceCollection().IsConnected(trace));
    // The trace and the crossing are followed through the same three states: attached by loading,
    // detached together, then attached again without another load.
    EXPECT_TRUE(loaded.GetProfIntersectCollection().IsConnected(crossing));
    EXPECT_TRUE(loaded.DisconnectAllReactors());
    EXPECT_FALSE(loaded.GetTraceCollection().IsConnected(trace));
    EXPECT_FALSE(loaded.GetProfIntersectCollection().IsConnected(crossing));
    EXPECT_TRUE(loaded.ConnectAllReactors());
    EXPECT_TRUE(loaded.GetTraceCollection().IsConnected(trace));
    EXPECT_TRUE(loaded.GetProfIntersectCollection().IsConnected(crossing));
}

// Reactors that say in turn whether they could attach.
struct Attaching {
    int number;
    bool attaches;
    std::vector<int>* asked;
    bool ConnectAll() {
        // The number is noted before the answer is given, so the reactor that fails is itself in
        // the list: 1, 2, 3 when the third refuses.
        asked->push_back(number);
        return attaches;
    }
};

TEST(DraftOrders, AttachingStopsAtTheFirstReactorThatFails) {
    std::vector<int> asked;
    Attaching reactors[] = {
        {1, true, &asked}, {2, true, &asked}, {3, false, &asked}, {4, true, &asked}};
    // The array holds pointers into reactors, so changing the third one's answer below affects the
    // second run without building the array again.
    const std::array<Attaching*, 4> all{&reactors[0], &reactors[1], &reactors[2], &reactors[3]};
    EXPECT_FALSE(wl::ConnectInOrder(all));
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
    asked.clear();
    reactors[2].attaches = true;
    EXPECT_TRUE(wl::ConnectInOrder(all));
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(DraftDrawing, CloseDetachesFromTheDrawingItWatchesNotTheWorkingOne) {
    AcDbDatabase* first = OpenNew(L"C:\\Work\\First.dwg");
    auto& loaded = LoadDraft();
    AcDbDatabase* second = OpenNew(L"C:\\Work\\Second.dwg");
    // Guards the premise: the second drawing must be the working one, or the test could not tell
    // it from the watched drawing.
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase(), second);
    EXPECT_TRUE(loaded.Close());
    EXPECT_EQ(loaded.GetImpl().watchedDatabase, nullptr);
    // The first drawing tells the session nothing more.
    Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), 100, L"WL_TRACE", first);
    EXPECT_EQ(loaded.GetChangesCount(), 0);
    // Close has already run. With the session dropped here, the fixture's DropDraft returns early
    // and doesn't close it a second time.
    draft.reset();
}

// A drawing closed before its session is dropped: the session lets go of its entities while
// they stand, and its Close finds nothing to open.
TEST_F(DraftDrawing, ADrawingThatGoesFirstTakesTheSessionsReactorsWithIt) {
    OpenNew();
    const AcDbObjectId trace = AddTrace(0, 0, 10, 0);
    auto& loaded = LoadDraft();
    ASSERT_EQ(loaded.GetImpl().watchedDatabase, db);
    ASSERT_EQ(acDocManager->closeDocument(acDocManager->curDocument()), Acad::eOk);
    // The document owned the database, so the fixture's pointer is no longer valid once the
    // document has closed.
    db = nullptr;
    EXPECT_EQ(loaded.GetImpl().watchedDatabase, nullptr);
    EXPECT_FALSE(loaded.GetTraceCollection().IsConnected(trace));
    EXPECT_FALSE(loaded.Close());
    draft.reset();
}

TEST_F(DraftDrawing, CloseWithoutAWatchedDrawingIsRefused) {
    draft = std::make_unique<wl::CWLDraft>(L"c:\\a.dwg");
    EXPECT_FALSE(draft->Close());
    // Having no watched drawing makes Close fail for an ordinary session, but it is the normal
    // state of a side one, whose Close succeeds.
    draft->MarkAsSideDraft();
    EXPECT_TRUE(draft->Close());
}

// A side drawing is read into a database of its own that goes once its command ends; the
// session outlives it and must not hold on to it.
TEST_F(DraftDrawing, ASideDraftWatchesNothingOfItsDatabase) {
    OpenNew();
    AcDbDatabase* working = db;
    auto side = std::make_unique<AcDbDatabase>();
    // The fixture's helpers add to db, so from here on the traces and lines go to the side
    // database. The working database is switched separately, and only for the duration of the
    // load.
    db = side.get();
    const AcDbObjectId trace = AddTrace(0, 0, 10, 0);
    acdbHostApplicationServices()->setWorkingDatabase(side.get());
    auto& loaded = LoadDraft(true);
    acdbHostApplicationServices()->setWorkingDatabase(working);
    AcDbObjectIdArray ids;
    loaded.GetTraceCollection().GetObjectIds(ids);
    // The trace must have been read, otherwise its not being connected would prove nothing.
    ASSERT_EQ(ids.length(), 1);
    EXPECT_FALSE(loaded.GetTraceCollection().IsConnected(trace));
    EXPECT_EQ(loaded.GetImpl().watchedDatabase, nullptr);
    EXPECT_EQ(CommandLine().find(L"Reactor"), std::wstring::npos) << CommandLine();
    // A copy appended to the side drawing is nobody's business.
    AddLine(0, 5, 10, 5, 100, L"WL_TRACE");
    EXPECT_EQ(loaded.GetChangesCount(), 0);
    // The database goes before the session closes, so Close has to succeed without reaching into
    // it.
    side.reset();
    EXPECT_TRUE(loaded.Close());
    draft.reset();
}

TEST_F(DraftDrawing, UpdatePathTakesTheWorkingDocumentsFile) {
    OpenNew(L"C:\\Work\\Saved As.dwg");
    draft = std::make_unique<wl::CWLDraft>(L"c:\\work\\plan.dwg");
    draft->UpdatePath();
    EXPECT_EQ(draft->GetPath(), CString(L"C:\\Work\\Saved As.dwg"));
}

TEST(DraftUnits, OneToFiveHundred) {
    wl::CWLDraft draft(L"c:\\a.dwg");
    // At 1:500 a metre is 1000 / 500 = 2 drawing units; at 1:2000 three metres are 3000 / 2000 =
    // 1.5.
    draft.GetCoordSystem().SetScale(500);
    EXPECT_EQ(draft.GetScale(), 500);
    EXPECT_DOUBLE_EQ(draft.MetersToDrawing(1.0), 2.0);
    EXPECT_DOUBLE_EQ(draft.DrawingToMeters(2.0), 1.0);
    draft.GetCoordSystem().SetScale(2000);
    EXPECT_DOUBLE_EQ(draft.MetersToDrawing(3.0), 1.5);
    EXPECT_DOUBLE_EQ(draft.DrawingToMeters(1.5), 3.0);
}

TEST(DraftUnits, ScaleEntityScalesAboutTheBasePoint) {
    wl::CWLDraft draft(L"c:\\a.dwg");
    draft.GetCoordSystem().SetScale(500);
    EXPECT_FALSE(draft.ScaleEntity(nullptr, AcGePoint3d(0, 0, 0)));
    AcDbLine line(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 1, 0));
    // The factor at 1:500 is 2. About (1, 1) the end's x goes from 2 to 1 + (2 - 1) * 2 = 3 while
    // the start stays put. The second call works on the line already scaled: about (3, 1) the
    // start's x goes from 1 to 3 + (1 - 3) * 2 = -1.
    EXPECT_TRUE(draft.ScaleEntity(&line, AcGePoint2d(1, 1)));
    EXPECT_TRUE(line.startPoint().isEqualTo(AcGePoint3d(1, 1, 0)));
    EXPECT_TRUE(line.endPoint().isEqualTo(AcGePoint3d(3, 1, 0)));
    EXPECT_TRUE(draft.ScaleEntity(&line, AcGePoint3d(3, 1, 0)));
    EXPECT_TRUE(line.startPoint().isEqualTo(AcGePoint3d(-1, 1, 0)));
}

}  // namespace
