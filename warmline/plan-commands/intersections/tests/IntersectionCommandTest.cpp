#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "warmline/plan-commands/intersections/IntersectionCommands.h"
#include "warmline/plan-traces/tests/IntersectTesting.h"
#include "warmline/plan-traces/tests/UserEdits.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using wl::HeatingMainType::LAYING;

void RunIntersectionCommand() { wl::plan::IntersectionCommand(); }

// The dialog of a new record offers the kinds of the channel-less rules.
const wchar_t kWater[] = L"[OK] 152=В 146=Водопровод 105=200";

class IntersectionCommand : protected plantest::UserEdits, public intersecttest::IntersectDrawing {
protected:
    IntersectionCommand() {
        acedRegCmds->addCommand(L"KEST", L"WL_INTERSECTION", L"WL_INTERSECTION", ACRX_CMD_MODAL,
                                &RunIntersectionCommand);
    }
    ~IntersectionCommand() override { acedRegCmds->removeGroup(L"KEST"); }

    void Trace(LAYING laying, const kest::geometry::CPoint2d& start,
               const kest::geometry::CPoint2d& end) {
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(laying, start, end));
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
        draft->ResetTraceGraph();
    }

    // The command line the lines leave; a dialog takes the answer on the line after what
    // opened it.
    std::wstring Type(const std::vector<std::wstring>& lines) {
        platform::ed::clearCommandLine();
        platform::ed::CommandSession session;
        session.type(L"WL_INTERSECTION");
        for (const std::wstring& line : lines) session.type(line);
        const platform::ed::SessionResult result = session.run();
        EXPECT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
        return CommandLine();
    }

    // "Расставить" over the line picked at `pick` places one water main's crossing, at `at`.
    void ExpectOneArrangedAt(const wchar_t* pick, const kest::geometry::CPoint2d& at) {
        const std::wstring said = Type({L"Расставить", pick, L"", kWater});
        EXPECT_NE(said.find(L"\nРасставлено 1 пересечений."), std::wstring::npos) << said;
        ASSERT_EQ(Made().size(), 1u);
        EXPECT_EQ(Made()[0]->GetInfo().GetPos(), at);
    }

    static std::size_t DialogsShown() {
        return platform::Interaction::instance().ShownDialogs().size();
    }

    const std::vector<std::shared_ptr<wl::plan::CPlnIntersect>>& Made() {
        return Intersects().GetObjects();
    }
};

TEST_F(IntersectionCommand, EnterCreatesWithADialogPerPoint) {
    Trace(wl::HeatingMainType::kChannelless, {0, 0}, {20, 0});
    Type({L"", L"5,0", kWater, L"12,0", kWater, L"\x1b"});
    EXPECT_EQ(DialogsShown(), 2u);
    ASSERT_EQ(Made().size(), 2u);
    EXPECT_EQ(Made()[0]->GetInfo().GetPos(), kest::geometry::CPoint2d(5, 0));
    EXPECT_EQ(Made()[1]->GetInfo().GetPos(), kest::geometry::CPoint2d(12, 0));
}

TEST_F(IntersectionCommand, APointOffTheTracesIsAskedAgainAndACancelledDialogEnds) {
    Trace(wl::HeatingMainType::kChannelless, {0, 0}, {20, 0});
    const std::wstring said = Type({L"Создать", L"5,7", L"5,0", L"[Отмена]"});
    EXPECT_NE(said.find(L"\nУказанная точка не принадлежит трассе!"), std::wstring::npos);
    EXPECT_EQ(DialogsShown(), 1u);
    EXPECT_TRUE(Made().empty());
}

// The line runs through the vertex the two segments share: a crossing with each, at one place.
TEST_F(IntersectionCommand, ArrangingReplacesWhatStandsAtTheCrossings) {
    Trace(wl::HeatingMainType::kChannelless, {0, 0}, {10, 0});
    Trace(wl::HeatingMainType::kChannelless, {10, 0}, {10, 10});
    AddLine(5, -5, 15, 5);
    ASSERT_NE(Create(intersecttest::Record(L"Старое", 10, 0)), nullptr);
    const std::wstring said = Type({L"Расставить", L"5,-5", L"", kWater});
    EXPECT_NE(said.find(L"\nРасставлено 2 пересечений."), std::wstring::npos);
    EXPECT_EQ(DialogsShown(), 1u);
    ASSERT_EQ(Made().size(), 2u);
    for (const auto& made : Made()) {
        EXPECT_EQ(made->GetInfo().GetPos(), kest::geometry::CPoint2d(10, 0));
        EXPECT_EQ(CString(made->GetInfo().GetName()), CString(L"В"));
        EXPECT_FALSE(made->GetInfo().GetTraceIsInCanal());
        EXPECT_EQ(made->GetInfo().GetMinDistanceInLight(), 1.5);
    }
}

// A survey's line another program wrote in a mirrored system of its own (its normal down, its
// x running west) lies from (5, -5) to (5, 5) in the world.
TEST_F(IntersectionCommand, AMirroredLineCrossesWhereItLiesInTheWorld) {
    Trace(wl::HeatingMainType::kChannelless, {0, 0}, {10, 0});
    auto* line = new AcDbPolyline;
    line->addVertexAt(0, AcGePoint2d(-5, -5));
    line->addVertexAt(1, AcGePoint2d(-5, 5));
    ASSERT_EQ(line->setNormal(AcGeVector3d(0, 0, -1)), Acad::eOk);
    Add(line);
    ExpectOneArrangedAt(L"5,-3", {5, 0});
}

// Only the span that closes the contour, from (5, 5) back to (5, -5), crosses the trace.
TEST_F(IntersectionCommand, AClosedPolylinesLastSpanCrossesToo) {
    Trace(wl::HeatingMainType::kChannelless, {0, 0}, {10, 0});
    auto* contour = new AcDbPolyline;
    contour->addVertexAt(0, AcGePoint2d(5, -5));
    contour->addVertexAt(1, AcGePoint2d(20, -5));
    contour->addVertexAt(2, AcGePoint2d(20, 5));
    contour->addVertexAt(3, AcGePoint2d(5, 5));
    contour->setClosed(true);
    Add(contour);
    ExpectOneArrangedAt(L"20,0", {5, 0});
}

TEST_F(IntersectionCommand, ALineCrossingNoTraceShowsNoDialog) {
    Trace(wl::HeatingMainType::kChannelless, {0, 0}, {10, 0});
    AddLine(0, 5, 10, 5);
    const std::wstring said = Type({L"Расставить", L"5,5", L""});
    EXPECT_NE(said.find(L"\nПересечения отсутствуют!"), std::wstring::npos);
    EXPECT_EQ(DialogsShown(), 0u);
    EXPECT_TRUE(Made().empty());
}

// The crossing is made on the current layer before it goes to its own: the designer's lock of
// the current layer does not refuse it, and the layer stays locked.
TEST_F(IntersectionCommand, ACrossingIsMadeWhileTheCurrentLayerIsLocked) {
    Trace(wl::HeatingMainType::kChannelless, {0, 0}, {20, 0});
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(db->clayer(), AcDb::kForWrite);
        ASSERT_EQ(layer.openStatus(), Acad::eOk);
        layer->setIsLocked(true);
    }
    const std::wstring said = Type({L"", L"5,0", kWater, L"\x1b"});
    EXPECT_EQ(said.find(L"Не удалось создать пересечение!"), std::wstring::npos) << said;
    ASSERT_EQ(Made().size(), 1u);
    EXPECT_EQ(Made()[0]->GetInfo().GetPos(), kest::geometry::CPoint2d(5, 0));
    AcDbObjectPointer<AcDbLayerTableRecord> layer(db->clayer(), AcDb::kForRead);
    EXPECT_TRUE(layer->isLocked());
}

// A main in a channel takes the channel's rules, as the topographic import does; they have none
// for a water main.
TEST_F(IntersectionCommand, ATraceInAChannelTakesTheChannelRules) {
    Trace(wl::HeatingMainType::kThroughChannel, {0, 0}, {10, 0});
    AddLine(5, -5, 5, 5);
    Type({L"Расставить", L"5,-5", L"", kWater});
    ASSERT_EQ(Made().size(), 1u);
    EXPECT_TRUE(Made()[0]->GetInfo().GetTraceIsInCanal());
    EXPECT_EQ(Made()[0]->GetInfo().GetMinDistanceInLight(), 0.0);
}

TEST_F(IntersectionCommand, EscapeAtTheKeywordsDoesNothing) {
    Trace(wl::HeatingMainType::kChannelless, {0, 0}, {10, 0});
    Type({L"\x1b"});
    EXPECT_TRUE(Made().empty());
    EXPECT_EQ(DialogsShown(), 0u);
}

}  // namespace
