/*
 * Runs acedSSGet through its selection modes, first with points passed by the caller and then with
 * answers typed at the prompt. Typed answers are queued in the shared Interaction, and helpers
 * turn each resulting set into ids before freeing it. The fixture draws three entities that lie
 * well apart, so a window, fence or pick point can be placed to meet exactly the ones intended.
 * Callbacks, the implied selection and the previous selection outlive a single call and are reset
 * after each test, when the number of open sets must be zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Face.h"
#include "platform/db/entities/Line.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/testing/DrawingContent.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/selection/EntityPick.h"
#include "platform/ed/selection/ObjectSelection.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

using Ids = std::vector<AcDbObjectId>;

class SelectionModes : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        acDocManager->lockDocument(document);
        platform::Interaction::instance().Reset();
        platform::db::testing::AddLayer(*database(), L"Сеть");
        // The line runs from x = 0 to 10 on the X axis, the circle spans x = 18 to 22, and the
        // second line rises from (0, 10) to (10, 20). The order of adding is also the order the
        // tests expect in their results.
        along = add(new AcDbLine({0, 0, 0}, {10, 0, 0}), L"Сеть");
        ring = add(new AcDbCircle({20, 0, 0}, {0, 0, 1}, 2), L"0");
        slant = add(new AcDbLine({0, 10, 0}, {10, 20, 0}), L"0");
    }
    void TearDown() override {
        // These settings live outside the fixture: an implied selection, a callback or a
        // remembered selection would otherwise reach the next test.
        acedSSSetFirst(nullptr, nullptr);
        acedSSSetKwordCallbackPtr(nullptr);
        acedSSSetOtherCallbackPtr(nullptr);
        platform::ed::RememberSelection({});
        // Checked after the implied selection has been cleared, so what remains open here was
        // leaked by a test or by the code under test.
        EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
        platform::Interaction::instance().Reset();
        EdSessionTest::TearDown();
    }

    AcDbObjectId add(AcDbEntity* entity, const wchar_t* layer) {
        return platform::db::testing::AddEntity(*database(), database()->modelSpaceId(), entity,
                                                layer, {});
    }

    // Reads the set without freeing it, so the caller still owns it.
    static Ids Members(const ads_name set) {
        Ids ids;
        Adesk::Int32 length = 0;
        acedSSLength(set, &length);
        for (Adesk::Int32 i = 0; i < length; ++i) {
            ads_name entity = {0, 0};
            AcDbObjectId id;
            acedSSName(set, i, entity);
            acdbGetObjectId(id, entity);
            ids.push_back(id);
        }
        return ids;
    }

    // What the mode selects (freed again); empty for any result but RTNORM.
    static Ids Select(const ACHAR* mode, const void* point1 = nullptr, const void* point2 = nullptr,
                      int expected = RTNORM) {
        ads_name set = {0, 0};
        // The mode may be null, and a null string must not reach the conversion.
        EXPECT_EQ(acedSSGet(mode, point1, point2, nullptr, set), expected)
            << (mode != nullptr ? platform::WideToUtf8(mode) : "no mode");
        if (expected != RTNORM) return {};
        const Ids ids = Members(set);
        acedSSFree(set);
        return ids;
    }

    static ResBufChain Chain(const std::vector<AcGePoint3d>& points) {
        resbuf* head = nullptr;
        // The tail points at the link to be filled next, so the first node needs no special case
        // and no points give a null head.
        resbuf** tail = &head;
        for (const AcGePoint3d& point : points) {
            *tail = acutNewRb(RT3DPOINT);
            (*tail)->resval.rpoint[0] = point.x;
            (*tail)->resval.rpoint[1] = point.y;
            (*tail)->resval.rpoint[2] = point.z;
            tail = &(*tail)->rbnext;
        }
        // The raw list is handed to its owner only here, once it is complete.
        return ResBufChain(head);
    }

    static void Answer(const std::vector<std::wstring>& answers) {
        for (const std::wstring& answer : answers)
            platform::Interaction::instance().QueuePromptAnswer(answer);
    }

    void ChangeLayer(const wchar_t* name, void (*change)(AcDbLayerTableRecord&)) {
        // A layer missing from the table makes the open fail, which the check below catches before
        // the record is used.
        AcDbObjectPointer<AcDbLayerTableRecord> layer(
            platform::db::FindRecord(database(), platform::db::TableKind::kLayer, name),
            AcDb::kForWrite);
        ASSERT_EQ(layer.openStatus(), Acad::eOk);
        change(*layer);
    }

    AcDbObjectId along, ring, slant;
};

TEST_F(SelectionModes, WindowsTakeWhatLiesInsideAndCrossingsWhatTheyMeet) {
    const ads_point low = {-1, -1, 0};
    const ads_point high = {11, 1, 0};
    const ads_point right = {21, 1, 0};
    const ads_point middle = {5, -1, 0};
    EXPECT_EQ(Select(L"_W", low, high), Ids{along});
    // A crossing needs only contact: the line enters at x = 5 and the circle's left side at x = 18
    // lies inside.
    EXPECT_EQ(Select(L"_C", middle, right), (Ids{along, ring}));
    // As a window the same box takes neither: the line begins at 0, left of 5, and the circle
    // reaches 22, beyond 21.
    EXPECT_EQ(Select(L"_W", middle, right, RTERROR), Ids{});
    // A box works as a window when drawn from left to right and as a crossing from right to left,
    // so swapping corners changes the result.
    EXPECT_EQ(Select(L"_B", low, high), Ids{along});
    EXPECT_EQ(Select(L"_B", right, middle), (Ids{along, ring}));
    EXPECT_EQ(Select(L"c", middle, right), (Ids{along, ring}));
    // A window mode needs both corners and fails if one is null.
    EXPECT_EQ(Select(L"_C", nullptr, right, RTERROR), Ids{});
}

// At the prompt, as a user types them: the window's corners after its letter.
TEST_F(SelectionModes, WindowAndCrossingAtThePromptTakeTheirCorners) {
    // The empty answer at the end finishes the selection; without it the queue would run out.
    Answer({L"W", L"-1,-1", L"11,1", L""});
    EXPECT_EQ(Select(L"_"), Ids{along});
    Answer({L"c", L"5,-1", L"21,1", L""});
    EXPECT_EQ(Select(L"_"), (Ids{along, ring}));
    // The window takes the first line, R switches to removing and the crossing takes it out again,
    // then A switches back and the point adds the slanted line.
    Answer({L"W", L"-1,-1", L"11,1", L"R", L"C", L"5,-1", L"6,1", L"A", L"5,15", L""});
    EXPECT_EQ(Select(L"_"), Ids{slant});
}

// A window that takes nothing says so, as a point does, and the prompt asks again.
TEST_F(SelectionModes, AWindowThatTakesNothingSaysSo) {
    platform::ed::clearCommandLine();
    // The two boxes around (30, 30) are empty, but the choice goes on and the third window takes
    // the line.
    Answer({L"W", L"30,30", L"31,31", L"C", L"30,30", L"31,31", L"W", L"-1,-1", L"11,1", L""});
    ::testing::internal::CaptureStdout();
    // Standard output is captured only to keep the test log quiet; the check reads the recorded
    // command line.
    EXPECT_EQ(Select(L"_"), Ids{along});
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(platform::ed::commandLineText(), L"\n0 found\n0 found\n1 found");
}

// Each window of one choice is tested on its own, whatever the windows before it took.
TEST_F(SelectionModes, CrossingWindowsAtThePromptTakeWhatTouchesTheirEdges) {
    // The box starts exactly at x = 10, where the line ends, and that single shared point is
    // enough.
    Answer({L"C", L"10,-1", L"12,1", L""});
    EXPECT_EQ(Select(L"_"), Ids{along});
    // The first box touches the circle at x = 22 and the second meets the slanted line with its
    // corner (0, 10). The third takes nothing and leaves the earlier picks in place.
    Answer({L"C", L"22,-1", L"23,1", L"C", L"-3,9", L"0,10", L"C", L"30,30", L"31,31", L""});
    EXPECT_EQ(Select(L"_"), (Ids{ring, slant}));
    // A window is stricter than a crossing: the line ends right on the edge x = 10 and is not
    // taken. The last box starts just past that end, so only the slanted line remains.
    Answer({L"W", L"-1,9", L"11,21", L"W", L"-1,-1", L"10,1", L"C", L"10.001,-1", L"12,1", L""});
    EXPECT_EQ(Select(L"_"), Ids{slant});
}

// Each point typed at the prompt takes the topmost entity under it, as a pick alone does: a
// line drawn over another where they cross, a circle's side but not its centre, a line's end,
// a point just within the pick box and one just outside it, and nothing at all.
TEST_F(SelectionModes, PointsAtThePromptTakeTheTopmostEntityUnderEach) {
    // Crosses the first line at (5, 0) and was added later, so it lies on top there.
    const AcDbObjectId over = add(new AcDbLine({5, -1, 0}, {5, 1, 0}), L"0");
    // Erased again at once, so the point (2, 0) must find the line beneath it.
    const AcDbObjectId gone = add(new AcDbLine({2, -1, 0}, {2, 1, 0}), L"0");
    {
        AcDbObjectPointer<AcDbEntity> entity(gone, AcDb::kForWrite);
        ASSERT_EQ(entity->erase(), Acad::eOk);
    }
    // The box is measured in pixels, so its size in drawing units follows from the view and is
    // computed here instead of being written as a number.
    const double box = platform::ed::PixelsToWorld(3.0);
    const std::vector<AcGePoint3d> points{{2, 0, 0},          {5, 0, 0},   {20, 0, 0},
                                          {22, 0, 0},         {10, 20, 0}, {7, 0.99 * box, 0},
                                          {7, 1.01 * box, 0}, {50, 50, 0}};
    std::vector<std::wstring> answers;
    Ids alone;
    for (const AcGePoint3d& point : points) {
        // The text keeps six decimals, which suffices as long as one hundredth of the box is much
        // larger than that.
        answers.push_back(std::to_wstring(point.x) + L"," + std::to_wstring(point.y));
        const AcDbObjectId topmost = platform::ed::TopmostEntityAt(database(), point);
        // A set holds an entity once, so repeats are dropped: both (2, 0) and the point just
        // inside the box find the first line.
        if (!topmost.isNull() && std::find(alone.begin(), alone.end(), topmost) == alone.end())
            alone.push_back(topmost);
    }
    EXPECT_EQ(alone, (Ids{along, over, ring, slant}));
    answers.push_back(L"");
    Answer(answers);
    // Typing all the points in one choice must give the same entities, in the same order, as the
    // separate picks.
    EXPECT_EQ(Select(L"_"), alone);
}

// A 3D face is picked on its edges, as the CAD program picks one: a point inside it takes what
// lies under it, and a crossing window inside it takes nothing of it.
TEST_F(SelectionModes, AFaceIsPickedOnItsEdgesAndNotInside) {
    // Seen from above the face covers the first two entities and part of the space around them.
    // Its corners lie at heights of 100 to 102, while the picks are made at height 0, so they must
    // not depend on height.
    const AcDbObjectId face =
        add(new AcDbFace({-50, -50, 100}, {60, -50, 101}, {60, 50, 102}, {-50, 50, 101}), L"0");
    EXPECT_EQ(platform::ed::TopmostEntityAt(database(), {3, 0, 0}), along);
    // This point is well inside the face with nothing beneath it, so the answer is a null id.
    EXPECT_EQ(platform::ed::TopmostEntityAt(database(), {30, -30, 0}), AcDbObjectId::kNull);
    EXPECT_EQ(platform::ed::TopmostEntityAt(database(), {3, 50, 0}), face);
    EXPECT_EQ(platform::ed::TopmostEntityAt(database(), {60, 0, 0}), face);
    const ads_point inside1 = {30, -30, 0};
    const ads_point inside2 = {40, -20, 0};
    EXPECT_EQ(Select(L"_C", inside1, inside2, RTERROR), Ids{});
    const ads_point over1 = {30, 40, 0};
    const ads_point over2 = {40, 60, 0};
    // The box spans y = 40 to 60 and so crosses the edge at y = 50, unlike the box before it.
    EXPECT_EQ(Select(L"_C", over1, over2), Ids{face});
    const ads_point around1 = {-60, -60, 0};
    const ads_point around2 = {70, 60, 0};
    // A window around the whole face takes it together with everything else inside.
    EXPECT_EQ(Select(L"_W", around1, around2), (Ids{along, ring, slant, face}));
}

// A block reference is picked on its block's entities where it places them, as the CAD program
// picks it: inside a ring the pick takes what lies under it, on the ring (turned and scaled
// with the reference) the reference.
TEST_F(SelectionModes, ABlockReferenceIsPickedOnItsBlocksEntities) {
    AcDbObjectId block;
    {
        AcDbObjectPointer<AcDbBlockTable> table(database()->blockTableId(), AcDb::kForWrite);
        auto* record = new AcDbBlockTableRecord;
        record->setName(L"КОЛЬЦО");
        ASSERT_EQ(table->add(block, record), Acad::eOk);
        // This local ring hides the fixture's circle of the same name for the rest of the scope.
        AcDbEntity* ring = new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
        ASSERT_EQ(record->appendAcDbEntity(ring), Acad::eOk);
        // Entity and record are closed before the reference uses the block, since an object left
        // open for writing cannot be read.
        ring->close();
        record->close();
    }
    auto* reference = new AcDbBlockReference(AcGePoint3d(5, 0, 0), block);
    // A unit circle scaled by 3 and placed at (5, 0) has radius 3. The points (5, 3) and (8, 0)
    // are on it, while (5, 2) is inside and clear of the line. At (8, 0) the line lies there too,
    // but the reference was added later and wins.
    reference->setScaleFactors(AcGeScale3d(3, 3, 3));
    reference->setRotation(0.5);
    const AcDbObjectId placed = add(reference, L"0");
    EXPECT_EQ(platform::ed::TopmostEntityAt(database(), {5, 0, 0}), along);
    EXPECT_EQ(platform::ed::TopmostEntityAt(database(), {5, 2, 0}), AcDbObjectId::kNull);
    EXPECT_EQ(platform::ed::TopmostEntityAt(database(), {5, 3, 0}), placed);
    EXPECT_EQ(platform::ed::TopmostEntityAt(database(), {8, 0, 0}), placed);
}

TEST_F(SelectionModes, PolygonsAndFences) {
    // At y = 0 the triangle's sides are at x = -1 and x = 11, so the line from 0 to 10 fits inside
    // and both polygon modes take it.
    const ResBufChain triangle = Chain({{-2, -1, 0}, {12, -1, 0}, {5, 6, 0}});
    const ResBufChain square = Chain({{15, -5, 0}, {25, -5, 0}, {25, 5, 0}, {15, 5, 0}});
    // The fence at x = 5 crosses the first line at y = 0 and the slanted one at y = 15, passing
    // far left of the circle.
    const ResBufChain fence = Chain({{5, -5, 0}, {5, 25, 0}});
    // The first stretch cuts the circle at y = 1 and the last one comes down across the slanted
    // line at (5, 15), so the later segments must be tested as well as the first.
    const ResBufChain bent = Chain({{15, 1, 0}, {30, 1, 0}, {30, 30, 0}, {5, 30, 0}, {5, 12, 0}});
    EXPECT_EQ(Select(L"_WP", triangle.get()), Ids{along});
    EXPECT_EQ(Select(L"_CP", triangle.get()), Ids{along});
    EXPECT_EQ(Select(L"_CP", square.get()), Ids{ring});
    EXPECT_EQ(Select(L"_F", fence.get()), (Ids{along, slant}));
    EXPECT_EQ(Select(L"_F", bent.get()), (Ids{ring, slant}));
    // A chain holding a string in place of points must be refused, not read as coordinates.
    resbuf* text = acutNewRb(RTSTR);
    const ResBufChain notPoints(text);
    EXPECT_EQ(Select(L"_F", notPoints.get(), nullptr, RTERROR), Ids{});
}

TEST_F(SelectionModes, LastPreviousImpliedAndAPoint) {
    EXPECT_EQ(Select(L"_L"), Ids{slant});
    // The selection just made with "_L" did not become the previous one; that takes
    // RememberSelection.
    EXPECT_EQ(Select(L"_P", nullptr, nullptr, RTERROR), Ids{});
    platform::ed::RememberSelection({ring});
    EXPECT_EQ(Select(L"_P"), Ids{ring});
    EXPECT_EQ(Select(L"_I", nullptr, nullptr, RTERROR), Ids{});
    ads_name first = {0, 0};
    ads_name entity = {0, 0};
    acdbGetAdsName(entity, along);
    acedSSAdd(entity, nullptr, first);
    acedSSSetFirst(first, nullptr);
    // The set is freed before it is used, so the implied selection must have kept its own members.
    acedSSFree(first);
    EXPECT_EQ(Select(L"_I"), Ids{along});
    const ads_point on = {5, 15, 0};
    const ads_point off = {50, 50, 0};
    // A first point without a mode letter works as a pick, and one that hits nothing gives
    // RTERROR.
    EXPECT_EQ(Select(L"_", on), Ids{slant});
    EXPECT_EQ(Select(L"_", off, nullptr, RTERROR), Ids{});
    EXPECT_EQ(Select(L"_A"), (Ids{along, ring, slant}));
}

TEST_F(SelectionModes, UnknownModesAreRefused) {
    // Unknown letters, an unknown switch, a bare colon and a doubled letter all fail rather than
    // fall back to a prompt.
    for (const wchar_t* mode : {L"_Q", L"_:Z", L"_:", L"_WW"})
        Select(mode, nullptr, nullptr, RTERROR);
}

TEST_F(SelectionModes, PromptsOfTheCallerAddAndRemove) {
    const ACHAR* prompts[] = {L"\nВыберите трубы: ", L"\nИсключите трубы: "};
    // The first line is added, then removed at the same point, and after A the circle's top at
    // (20, 2) and the slanted line are taken.
    Answer({L"5,0", L"R", L"5,0", L"A", L"20,2", L"5,15", L""});
    EXPECT_EQ(Select(L"_:$", prompts), (Ids{ring, slant}));
    const std::vector<std::wstring> shown = platform::Interaction::instance().ShownPrompts();
    EXPECT_EQ(shown.front(), L"\nВыберите трубы: ");
    // The first two prompts ask for objects to add, as R itself is typed at the second; the
    // removal text appears from the third on.
    EXPECT_EQ(shown[2], L"\nИсключите трубы: ");

    platform::Interaction::instance().Reset();
    Answer({L"20,2", L"5,0"});
    // The S switch ends the choice after the first successful pick, so "5,0" must still be waiting
    // in the queue.
    EXPECT_EQ(Select(L"_:$:S", prompts), Ids{ring});
    EXPECT_EQ(platform::Interaction::instance().TakePromptAnswers(),
              std::vector<std::wstring>{L"5,0"});

    // Taking the remaining answer emptied the queue, so this prompt is cancelled. An empty answer
    // instead ends the choice with nothing selected, which is RTERROR.
    Select(L"_:$", prompts, nullptr, RTCAN);
    Answer({L""});
    Select(L"_:$", prompts, nullptr, RTERROR);
}

// Answers a keyword with a selection set wrapped in an RTPICKS buffer. Buffer and set pass to the
// caller; the open set count in TearDown would show a set that was not freed.
resbuf* TakeTheRing(const ACHAR* keyword) {
    if (std::wstring(keyword) != L"Кольцо") return nullptr;
    resbuf* answer = acutNewRb(RTPICKS);
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    ads_name entity = {0, 0};
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForRead);
    // Index 1 is the circle, the second entity the fixture adds to model space.
    acdbGetAdsName(entity, space->entityIds()[1]);
    acedSSAdd(entity, nullptr, answer->resval.rlname);
    return answer;
}

// Answers unrecognized input with a string buffer, whose text the selection writes to the command
// line.
resbuf* Explain(const ACHAR* input) {
    resbuf* answer = acutNewRb(RTSTR);
    // The joined text is a temporary, so the buffer needs a copy of its own.
    acutNewString((std::wstring(L"\nНе понял: ") + input).c_str(), answer->resval.rstring);
    return answer;
}

TEST_F(SelectionModes, KeywordsAndOtherAnswersGoToTheCallbacks) {
    ASSERT_EQ(acedSSSetKwordCallbackPtr(&TakeTheRing), RTNORM);
    ASSERT_EQ(acedSSSetOtherCallbackPtr(&Explain), RTNORM);
    SelectionCallback kept = nullptr;
    ASSERT_EQ(acedSSGetKwordCallbackPtr(&kept), RTNORM);
    EXPECT_EQ(kept, &TakeTheRing);
    platform::ed::clearCommandLine();
    // The short "к" reaches the callback as the full word Кольцо, which it compares against. The
    // second answer matches no keyword and goes to the other callback.
    Answer({L"к", L"что-то", L""});
    // With these switches the second point argument carries the keyword list.
    EXPECT_EQ(Select(L"_:K:?", nullptr, L"Кольцо Линия"), Ids{ring});
    EXPECT_NE(platform::ed::commandLineText().find(L"\nНе понял: что-то"), std::wstring::npos);
    // Without the switches the answers are only invalid.
    Answer({L"к", L""});
    // The callbacks are still registered, but they are not called without their switches, so
    // nothing gets selected.
    Select(L"_", nullptr, nullptr, RTERROR);
}

TEST_F(SelectionModes, LockedLayersCanBeLeftOut) {
    ChangeLayer(L"Сеть", [](AcDbLayerTableRecord& layer) { layer.setIsLocked(true); });
    Answer({L"ALL", L""});
    // The L switch filters out the line on the locked layer; without it a locked layer makes no
    // difference to the selection.
    EXPECT_EQ(Select(L"_:L"), (Ids{ring, slant}));
    Answer({L"ALL", L""});
    EXPECT_EQ(Select(L"_"), (Ids{along, ring, slant}));
}

TEST_F(SelectionModes, AllAtThePromptTakesTheCurrentSpaceWithoutFrozenLayers) {
    platform::db::testing::AddLayer(*database(), L"Скрытый");
    const AcDbObjectId hidden = add(new AcDbLine({0, 5, 0}, {10, 5, 0}), L"Скрытый");
    const AcDbObjectId onPaper = platform::db::testing::AddEntity(
        *database(), database()->paperSpaceId(), new AcDbCircle({0, 0, 0}, {0, 0, 1}, 1), L"0", {});
    // Frozen and switched-off layers are treated differently below: ALL skips the frozen one but
    // still takes the line on the layer that is off.
    ChangeLayer(L"Сеть", [](AcDbLayerTableRecord& layer) { layer.setIsFrozen(true); });
    ChangeLayer(L"Скрытый", [](AcDbLayerTableRecord& layer) { layer.setIsOff(true); });
    Answer({L"ALL", L""});
    EXPECT_EQ(Select(L"_"), (Ids{ring, slant, hidden}));
    // The whole drawing is still there for a program that asks for it, and every layout
    // without the frozen layers for one that asks for all.
    EXPECT_EQ(Select(L"_X"), (Ids{along, ring, slant, hidden, onPaper}));
    EXPECT_EQ(Select(L"_A"), (Ids{ring, slant, hidden, onPaper}));
}

TEST_F(SelectionModes, LastPassesOverWhatFrozenAndOffLayersHide) {
    platform::db::testing::AddLayer(*database(), L"Скрытый");
    const AcDbObjectId hidden = add(new AcDbLine({0, 5, 0}, {10, 5, 0}), L"Скрытый");
    // Added last of all, but in paper space, so "_L" passes it over and finds the newest entity of
    // the current space.
    platform::db::testing::AddEntity(*database(), database()->paperSpaceId(),
                                     new AcDbCircle({0, 0, 0}, {0, 0, 1}, 1), L"0", {});
    EXPECT_EQ(Select(L"_L"), Ids{hidden});
    ChangeLayer(L"Скрытый", [](AcDbLayerTableRecord& layer) { layer.setIsOff(true); });
    // Switching the layer off is enough to hide its line here, unlike for ALL, and the search
    // moves back to the next older entity.
    EXPECT_EQ(Select(L"_L"), Ids{slant});
    Answer({L"L", L""});
    EXPECT_EQ(Select(L"_"), Ids{slant});
    // Layer 0 holds both the slanted line and the circle, so the search goes back to the first
    // line. Once its layer is frozen too, nothing is left and the result is RTERROR.
    ChangeLayer(L"0", [](AcDbLayerTableRecord& layer) { layer.setIsFrozen(true); });
    EXPECT_EQ(Select(L"_L"), Ids{along});
    ChangeLayer(L"Сеть", [](AcDbLayerTableRecord& layer) { layer.setIsFrozen(true); });
    EXPECT_EQ(Select(L"_L", nullptr, nullptr, RTERROR), Ids{});
}

TEST_F(SelectionModes, MembersTheirDetailsAndSubentities) {
    ads_name set = {0, 0};
    ads_name first = {0, 0};
    ads_name second = {0, 0};
    acdbGetAdsName(first, along);
    acdbGetAdsName(second, ring);
    // A null source set creates a new one, which the test must free at the end.
    ASSERT_EQ(acedSSAdd(first, nullptr, set), RTNORM);
    AcDbObjectIdArray path;
    path.append(ring);
    // The set is both source and result, so it grows in place. Adding an edge of the circle also
    // makes the circle a member.
    ASSERT_EQ(
        acedSSSubentAdd(AcDbFullSubentPath(path, AcDbSubentId(AcDb::kEdgeSubentType, 7)), set, set),
        RTNORM);
    EXPECT_EQ(Members(set), (Ids{along, ring}));
    EXPECT_EQ(acedSSMemb(second, set), RTNORM);

    Adesk::Int32 count = -1;
    // Subentities are counted per member: the line was added whole and has none, the circle has
    // one.
    ASSERT_EQ(acedSSSubentLength(set, 0, &count), RTNORM);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(acedSSSubentLength(set, 1, &count), RTNORM);
    EXPECT_EQ(count, 1);
    AcDbFullSubentPath found;
    ASSERT_EQ(acedSSSubentName(set, 1, 0, found), RTNORM);
    EXPECT_EQ(found.subentId().index(), 7);
    // There is a single subentity at index 0, so index 1 is out of range.
    EXPECT_EQ(acedSSSubentName(set, 1, 1, found), RTERROR);

    resbuf* details = nullptr;
    ASSERT_EQ(acedSSNameX(&details, set, 1), RTNORM);
    // Takes over the detail list so that it is released even if a later check ends the test.
    const ResBufChain chain(details);
    std::vector<int> types;
    for (const resbuf* item = chain.get(); item != nullptr; item = item->rbnext)
        types.push_back(item->restype);
    // The details form one bracketed list; its third item names the circle and the fourth carries
    // the edge index 7.
    EXPECT_EQ(types, (std::vector<int>{RTLB, RTSHORT, RTENAME, RTLONG, RTLE}));
    EXPECT_EQ(details->rbnext->rbnext->resval.rlname[0], second[0]);
    EXPECT_EQ(details->rbnext->rbnext->rbnext->resval.rlong, 7);
    // Two members have indices 0 and 1, so 2 is refused.
    EXPECT_EQ(acedSSNameX(&details, set, 2), RTERROR);

    ASSERT_EQ(acedSSDel(second, set), RTNORM);
    // Deleting an entity that is no longer a member is an error, not a silent success, and the
    // other member stays in place.
    EXPECT_EQ(acedSSDel(second, set), RTERROR);
    EXPECT_EQ(acedSSMemb(second, set), RTERROR);
    EXPECT_EQ(Members(set), Ids{along});
    acedSSFree(set);
}

}  // namespace
