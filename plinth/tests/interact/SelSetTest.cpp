/*
 * Exercises ArxDbgSelSet on a drawing with two lines and a circle, with prompt answers queued
 * before the call that reads them. Besides status and members, the tests count the open selection
 * sets, since a new selection has to release the one it replaces. They also tell an empty set from
 * no set at all: asking the latter for its content writes a message to the command line. The
 * answer queue, the command line text and the selection callbacks live outside the set object, so
 * what one step leaves there can reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/testing/DrawingContent.h"
#include "platform/ed/selection/SelectionSets.h"
#include "plinth/common/PlinthLanguage.h"
#include "plinth/interact/SelSet.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using Ids = std::vector<AcDbObjectId>;

// The queued picks depend on this geometry: 5,0 is on along, 20,2 is the top of ring, and 5,15 is
// the middle of slant. The application names differ on purpose: KEST on along, KEST and NET on
// ring, none on slant, which gives the filters something to separate.
class SelSet : public DocumentSession {
protected:
    SelSet() {
        along = add(new AcDbLine({0, 0, 0}, {10, 0, 0}), {L"KEST"});
        ring = add(new AcDbCircle({20, 0, 0}, {0, 0, 1}, 2), {L"KEST", L"NET"});
        slant = add(new AcDbLine({0, 10, 0}, {10, 20, 0}), {});
    }
    ~SelSet() override {
        // The callbacks are registered globally and would otherwise stay in force for later tests.
        acedSSSetKwordCallbackPtr(nullptr);
        acedSSSetOtherCallbackPtr(nullptr);
    }

    AcDbObjectId add(AcDbEntity* entity, const std::vector<const wchar_t*>& applications) {
        return platform::db::testing::AddEntity(*db(), db()->modelSpaceId(), entity, L"0",
                                                applications);
    }

    static void Answer(const std::vector<std::wstring>& answers) {
        for (const std::wstring& answer : answers)
            platform::Interaction::instance().QueuePromptAnswer(answer);
    }

    // Returns the members in the set's own order, so comparisons with Ids check order as well as
    // content.
    static Ids Of(ArxDbgSelSet& set) {
        AcDbObjectIdArray ids;
        set.asArray(ids);
        return Ids(ids.begin(), ids.end());
    }

    AcDbObjectId along, ring, slant;
};

TEST_F(SelSet, StartsWithoutASetAndCancelled) {
    ArxDbgSelSet set;
    EXPECT_EQ(set.lastStatus(), ArxDbgSelSet::kSsCancel);
    // Nonzero values show that asAdsName itself writes the null name when there is no set.
    ads_name name = {9, 9};
    set.asAdsName(name);
    EXPECT_EQ(name[0], 0);
    EXPECT_EQ(name[1], 0);
    EXPECT_EQ(set.length(), 0);
    // The message is expected once, although two calls above met the missing set.
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\n" + std::wstring(languagePack::NoObjectsSelectedText.GetString()));
}

TEST_F(SelSet, PromptingSelectionUsesTheLibrarysPromptsAndKeepsOneSet) {
    ArxDbgSelSet set;
    // The pick selects along and the blank answer ends the selection.
    Answer({L"5,0", L""});
    EXPECT_EQ(set.userSelect(nullptr, L"", nullptr, false), ArxDbgSelSet::kSsOk);
    // Picks slant, switches to removal with R and picks slant again, which leaves an empty set,
    // not a cancelled one.
    Answer({L"5,15", L"R", L"5,15", L""});
    EXPECT_EQ(set.userSelect(L"", nullptr, nullptr, false), ArxDbgSelSet::kSsEmpty);
    const std::vector<std::wstring> shown = platform::Interaction::instance().ShownPrompts();
    EXPECT_EQ(shown[0], L"\nВыберите объекты: ");
    // Prompts are counted across both calls: two in the first, then indices 2 and 3 for the pick
    // and the R, so index 4 is the first one in removal mode.
    EXPECT_EQ(shown[4], L"\nВыберите объекты для исключения: ");
    Answer({L"5,15", L""});
    EXPECT_EQ(set.userSelect(L"\nУкажите трассу:", L"", nullptr, false), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(platform::Interaction::instance().ShownPrompts().back(), L"\nУкажите трассу:");
    EXPECT_EQ(Of(set), Ids{slant});
    // Three selections were made through one object, so the earlier two sets must have been
    // released.
    EXPECT_EQ(platform::ed::openSelectionSets(), 1u);
}

TEST_F(SelSet, EscapeCancelsAndLeavesNoSet) {
    ArxDbgSelSet set;
    // With nothing queued, the first prompt ends as cancelled.
    EXPECT_EQ(set.userSelect(nullptr, nullptr, nullptr, false), ArxDbgSelSet::kSsCancel);
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
    // Drops what the prompt wrote, so that the comparison below sees just the message from
    // asArray.
    platform::ed::clearCommandLine();
    EXPECT_EQ(Of(set), Ids{});
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\n" + std::wstring(languagePack::NoObjectsSelectedText.GetString()));
}

TEST_F(SelSet, TheExtraSelectionIsFreedBeforeTheRealOne) {
    ArxDbgSelSet set;
    // The last argument asks for an extra selection first: the first two answers pick along for
    // it, the next two pick ring for the real one. One open set at the end shows that the extra
    // set was released.
    Answer({L"5,0", L"", L"20,2", L""});
    EXPECT_EQ(set.userSelect(nullptr, nullptr, nullptr, true), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(Of(set), Ids{ring});
    EXPECT_EQ(platform::ed::openSelectionSets(), 1u);
}

TEST_F(SelSet, SingleOnlyEndsWithTheFirstPick) {
    for (const bool withL : {true, false}) {
        ArxDbgSelSet set;
        set.setAllowSingleOnly(true, withL);
        Answer({L"20,2", L"5,0"});
        EXPECT_EQ(set.userSelect(nullptr, false), ArxDbgSelSet::kSsOk);
        EXPECT_EQ(Of(set), Ids{ring});
        // The second pick is still queued, so the selection ended without a closing blank answer.
        // Taking it out also clears the queue for the next pass, which would otherwise start by
        // picking along.
        EXPECT_EQ(platform::Interaction::instance().TakePromptAnswers(),
                  std::vector<std::wstring>{L"5,0"});
    }
}

// Keyword callback: answers with an RTPICKS item whose name refers to a set of the drawing's
// lines, or with null for other keywords. The set opened here must not stay open beside the
// result, which the test below checks by the count.
resbuf* EveryLine(const ACHAR* keyword) {
    if (std::wstring(keyword) != L"Линии") return nullptr;
    resbuf* answer = acutNewRb(RTPICKS);
    const ResBufChain lines(acutBuildList(RTDXF0, L"LINE", 0));
    acedSSGet(L"_X", nullptr, nullptr, lines.get(), answer->resval.rlname);
    return answer;
}

TEST_F(SelSet, KeywordsReachTheCallback) {
    ArxDbgSelSet set;
    set.setKeywordCallback(L"Линии Круги", &EveryLine);
    // One lower-case letter is enough to choose the keyword, while the callback still receives the
    // full word that it compares against.
    Answer({L"л", L""});
    EXPECT_EQ(set.userSelect(nullptr, nullptr, nullptr, false), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(Of(set), (Ids{along, slant}));
    EXPECT_EQ(platform::ed::openSelectionSets(), 1u);
}

TEST_F(SelSet, FixedWaysOfSelecting) {
    ArxDbgSelSet set;
    // A null filter, so nothing is held back by type or application.
    const resbuf* all = nullptr;
    // The window encloses along completely, from x = 0 to 10.
    EXPECT_EQ(set.windowSelect({-1, -1, 0}, {11, 1, 0}, all), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(Of(set), Ids{along});
    // Ring spans x = 18 to 22 and along ends at 10, so this rectangle cuts both and encloses
    // neither.
    EXPECT_EQ(set.crossingSelect({5, -1, 0}, {21, 1, 0}, all), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(Of(set), (Ids{along, ring}));
    // The corners run from right to left, which makes the box act as a crossing; as a window the
    // same rectangle would find nothing.
    EXPECT_EQ(set.boxSelect({21, 1, 0}, {5, -1, 0}, all), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(Of(set), (Ids{along, ring}));
    AcArray<AcGePoint3d> fence;
    // The fence stands at x = 5 and meets along at y = 0 and slant at y = 15.
    fence.append({5, -5, 0});
    fence.append({5, 25, 0});
    EXPECT_EQ(set.fenceSelect(fence, all), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(Of(set), (Ids{along, slant}));
    AcArray<AcGePoint3d> square;
    for (const AcGePoint3d& corner : {AcGePoint3d(15, -5, 0), AcGePoint3d(25, -5, 0),
                                      AcGePoint3d(25, 5, 0), AcGePoint3d(15, 5, 0)})
        square.append(corner);
    EXPECT_EQ(set.windowPolygonSelect(square, all), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(Of(set), Ids{ring});
    EXPECT_EQ(set.crossingPolygonSelect(square, all), ArxDbgSelSet::kSsOk);
    // Finds slant, the entity added last by the fixture.
    EXPECT_EQ(set.lastSelect(all), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(Of(set), Ids{slant});
    EXPECT_EQ(set.pointSelect({5, 0, 0}, all), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(Of(set), Ids{along});
    EXPECT_EQ(set.allSelect(all), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(set.length(), 3);
    resbuf* filter = nullptr;
    ArxDbgSelSet::getFilter(filter, {L"CIRCLE"}, {}, {});
    const ResBufChain circles(filter);
    EXPECT_EQ(set.filterOnlySelect(circles.get()), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(Of(set), Ids{ring});
    // Nothing found: an empty set of its own.
    EXPECT_EQ(set.impliedSelect(all), ArxDbgSelSet::kSsEmpty);
    // An empty set answers length without a message, unlike a missing set, so the text must stay
    // blank.
    platform::ed::clearCommandLine();
    EXPECT_EQ(set.length(), 0);
    EXPECT_EQ(platform::ed::commandLineText(), L"");
    EXPECT_EQ(set.previousSelect(all), ArxDbgSelSet::kSsEmpty);
    // A polygon without points cancels, and the set held before is released too, hence the count
    // of 0.
    EXPECT_EQ(set.windowPolygonSelect(AcArray<AcGePoint3d>(), all), ArxDbgSelSet::kSsCancel);
    EXPECT_EQ(set.lastStatus(), ArxDbgSelSet::kSsCancel);
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

TEST_F(SelSet, MembersAndMarkers) {
    ArxDbgSelSet set;
    ASSERT_EQ(set.createEmptySet(), ArxDbgSelSet::kSsOk);
    set.add(along);
    set.add(ring);
    EXPECT_TRUE(set.member(ring));
    set.remove(ring);
    EXPECT_FALSE(set.member(ring));
    // A null id is never a member, and adding one below leaves the set unchanged.
    EXPECT_FALSE(set.member(AcDbObjectId::kNull));
    set.add(AcDbObjectId::kNull);
    EXPECT_EQ(Of(set), Ids{along});
    AcDbObjectId id;
    int marker = -1;
    ASSERT_TRUE(set.subEntMarkerAt(0, id, marker));
    EXPECT_EQ(id, along);
    EXPECT_EQ(marker, 0);
    // With one member, index 1 is past the end and is refused.
    EXPECT_FALSE(set.subEntMarkerAt(1, id, marker));
    ads_name name = {0, 0};
    // The round trip through an ads_name must give back the same id.
    EXPECT_EQ(ArxDbgSelSet::objIdToEname(slant, name), Acad::eOk);
    EXPECT_EQ(ArxDbgSelSet::enameToObjId(name, id), Acad::eOk);
    EXPECT_EQ(id, slant);
}

// Needs no document, as getFilter just builds a list. With nothing to filter by, the result stays
// null; otherwise types are grouped under OR, required applications under AND and excluded ones
// under NOT, in that order.
TEST(SelSetFilter, TypesRequiredAndExcludedApplications) {
    resbuf* filter = nullptr;
    ArxDbgSelSet::getFilter(filter, {}, {}, {});
    EXPECT_EQ(filter, nullptr);
    ArxDbgSelSet::getFilter(filter, {L"LINE", L"LWPOLYLINE"}, {L"KEST", L"NET"}, {L"OLD"});
    const ResBufChain chain(filter);
    std::vector<std::pair<int, std::wstring>> items;
    for (const resbuf* item = chain.get(); item != nullptr; item = item->rbnext)
        items.emplace_back(item->restype, item->resval.rstring);
    EXPECT_EQ(items, (std::vector<std::pair<int, std::wstring>>{
                         {-4, L"<OR"},
                         {RTDXF0, L"LINE"},
                         {RTDXF0, L"LWPOLYLINE"},
                         {-4, L"OR>"},
                         {-4, L"<AND"},
                         {1001, L"KEST"},
                         {1001, L"NET"},
                         {-4, L"AND>"},
                         {-4, L"<NOT"},
                         {1001, L"OLD"},
                         {-4, L"NOT>"},
                     }));
}

// Slant has a matching type but lacks KEST, and ring has KEST but also the excluded NET, so along
// alone passes the three conditions.
TEST_F(SelSet, FilterOfTheLibraryKeepsOutExcludedApplications) {
    resbuf* filter = nullptr;
    ArxDbgSelSet::getFilter(filter, {L"LINE", L"CIRCLE"}, {L"KEST"}, {L"NET"});
    const ResBufChain chain(filter);
    ArxDbgSelSet set;
    EXPECT_EQ(set.filterOnlySelect(chain.get()), ArxDbgSelSet::kSsOk);
    EXPECT_EQ(Of(set), Ids{along});
}

}  // namespace
