#include <gtest/gtest.h>

#include <vector>

#include "plinth/xdata/HandleText.h"
#include "profile/driver/GraphicKeys.h"
#include "profile/tests/driver/GraphicsFixture.h"

namespace {

using profiletest::FrameTest;
using profiletest::GroundProfile;

void ExpectSameLines(const ProfLineMap& actual, const ProfLineMap& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, line] : expected) {
        const auto found = actual.find(name);
        ASSERT_NE(found, actual.end()) << CString(name);
        ASSERT_EQ(found->second.GetVertexCount(), line.GetVertexCount());
        for (int i = 0; i < line.GetVertexCount(); ++i) {
            AcGePoint2d mine;
            AcGePoint2d theirs;
            found->second.GetPointAt(i, mine);
            line.GetPointAt(i, theirs);
            EXPECT_NEAR(mine.x, theirs.x, 1e-9);
            EXPECT_NEAR(mine.y, theirs.y, 1e-9);
        }
    }
}

// The drawn profile without the line of one vertex, which is not drawn.
ProfLineMap DrawnRedLines() {
    ProfLineMap lines = GroundProfile().GetRedLineMap();
    lines.erase(L"Одна");
    return lines;
}

class GraphicLoadTest : public FrameTest {
protected:
    // A view newly made for the frame, loaded by a driver of the mode.
    CProfView loadedView(const AcDbObjectId& frame, int mode, bool expected = true) {
        CProfView view(frame);
        view.GetProfOptRef() = profiletest::FrameOptions();
        view.SetDezudi(nullptr);
        CProfDriver driver(mode, cache);
        driver.SetObject(&view);
        EXPECT_EQ(driver.Load(), expected);
        return view;
    }
};

TEST_F(GraphicLoadTest, ALoadedProfileHasTheLinesAndLevelsThatWereDrawn) {
    const CProfView written = storedView(GroundProfile());
    cacheGraphics(written);
    const CProfView read = loadedView(written.getObjectId(), 2);
    const CProfInfo& info = read.GetProfInfo();
    ExpectSameLines(info.GetRedLineMap(), DrawnRedLines());
    ExpectSameLines(info.GetBlackLineMap(), GroundProfile().GetBlackLineMap());
    EXPECT_NEAR(info.GetWaterLevel(), 2.0, 1e-9);
    EXPECT_NEAR(info.GetFrozenDepth(), 1.5, 1e-9);
    EXPECT_EQ(read.waterLevelId, written.waterLevelId);
    EXPECT_EQ(read.GetScaleRuleArray().length(), written.GetScaleRuleArray().length());
    EXPECT_EQ(read.GetRedLineArray().length(), 1);
    EXPECT_EQ(info.undergroundNetLine.GetVertexCount(),
              written.GetProfInfo().undergroundNetLine.GetVertexCount());
    EXPECT_TRUE(info.GetBasePoint().isEqualTo(AcGePoint2d(1000, 2000)));
}

TEST_F(GraphicLoadTest, AReopenedDrawingLoadsTheSameProfileBySearchingIt) {
    const CProfView written = storedView(GroundProfile());
    const dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(folder.Wide("profile.dxf").c_str()), Acad::eOk);
    AcDbDatabase reopened(false);
    acdbHostApplicationServices()->setWorkingDatabase(&reopened);
    ASSERT_EQ(reopened.dxfIn(folder.Wide("profile.dxf").c_str()), Acad::eOk);
    AcDbObjectId frame;
    ASSERT_EQ(reopened.getAcDbObjectId(frame, false, written.getHandle()), Acad::eOk);
    const CProfView read = loadedView(frame, 1);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    const CProfInfo& info = read.GetProfInfo();
    EXPECT_EQ(info.GetName(), CString(L"Профиль 1"));
    ExpectSameLines(info.GetRedLineMap(), DrawnRedLines());
    ExpectSameLines(info.GetBlackLineMap(), GroundProfile().GetBlackLineMap());
    EXPECT_NEAR(info.GetWaterLevel(), 2.0, 1e-9);
    EXPECT_NEAR(info.GetFrozenDepth(), 1.5, 1e-9);
}

TEST_F(GraphicLoadTest, AGroundLineOfAnotherProfileIsNotTaken) {
    const CProfView written = storedView(GroundProfile());
    const CProfView other = storedView(GroundProfile());
    const CProfView read = loadedView(written.getObjectId(), 1);
    ASSERT_EQ(read.GetRedLineArray().length(), 1);
    EXPECT_EQ(read.GetRedLineArray()[0], written.GetRedLineArray()[0]);
    EXPECT_NE(read.GetRedLineArray()[0], other.GetRedLineArray()[0]);
}

TEST_F(GraphicLoadTest, ALevelLineThatIsGoneLeavesTheLevelUnread) {
    const CProfView written = storedView(GroundProfile());
    {
        AcDbObjectPointer<AcDbPolyline> line(written.waterLevelId, AcDb::kForWrite);
        line->erase();
    }
    cacheGraphics(written);
    CProfView read = loadedView(written.getObjectId(), 2);
    read.profInfo.SetWaterLevel(7.0);
    read.profInfo.SetFrozenDepth(7.0);
    CProfDriver driver(2, cache);
    driver.SetObject(&read);
    EXPECT_FALSE(driver.LoadWaterLevel());
    EXPECT_EQ(read.GetProfInfo().GetWaterLevel(), 7.0);
    EXPECT_TRUE(driver.LoadFrozenDepth());
    EXPECT_NEAR(read.GetProfInfo().GetFrozenDepth(), 1.5, 1e-9);
}

TEST_F(GraphicLoadTest, ASecondLoadKeepsTheGraphicsAndPutsTheBaseAtTheInsertPosition) {
    const CProfView written = storedView(GroundProfile());
    cacheGraphics(written);
    CProfView view = loadedView(written.getObjectId(), 2);
    view.profInfo.SetRedLineMap({});
    view.profInfo.SetBasePoint(AcGePoint2d(5, 5));
    CProfDriver driver(2, cache);
    driver.SetObject(&view);
    CoreMap unused;
    ASSERT_TRUE(driver.SerializeGraphicLoad(nullptr, unused));
    EXPECT_TRUE(view.GetProfInfo().GetRedLineMap().empty());
    EXPECT_EQ(view.GetRedLineArray().length(), 1);
    EXPECT_TRUE(view.GetProfInfo().GetBasePoint().isEqualTo(AcGePoint2d(1000, 2000)));
}

// A base point at the origin reads as a frame not read yet, so a frame standing there reads its
// graphics again on each load: it still holds each of them once.
TEST_F(GraphicLoadTest, AFrameAtTheOriginReadAgainHoldsEachGraphicOnce) {
    CProfInfo atOrigin = GroundProfile();
    atOrigin.basePoint = AcGePoint2d::kOrigin;
    const CProfView written = storedView(atOrigin);
    cacheGraphics(written);
    AcDbObjectId ordinate;
    AcDbObjectId text;
    ASSERT_TRUE(written.DrawOrdinate(AcGePoint2d(30, 0), L"ПК", CPolyOptItem(), CMTextOptItem(),
                                     ordinate, text));
    cache[CProfDriver::kOrdinateCode].append(ordinate);
    CProfView view = loadedView(written.getObjectId(), 2);
    const CProfView first = view;
    CProfDriver driver(2, cache);
    driver.SetObject(&view);
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(view.GetRedLineArray(), first.GetRedLineArray());
    EXPECT_EQ(view.GetBlackLineArray(), first.GetBlackLineArray());
    EXPECT_EQ(view.getObjectIdArray(), first.getObjectIdArray());
    EXPECT_TRUE(view.getObjectIdArray().contains(ordinate));
}

// Frames side by side, the second's left edge on the first's right one, and a third apart,
// each with its ground lines, scale rule and ordinates; an ordinate on the shared edge lies in
// both, one just outside the first in neither.
TEST_F(GraphicLoadTest, FramesLoadedInOneRunTakeTheGraphicsEachTakesAlone) {
    std::vector<CProfView> written;
    for (const AcGePoint2d& base :
         {AcGePoint2d(1000, 2000), AcGePoint2d(1600, 2000), AcGePoint2d(3000, 2000)}) {
        CProfInfo info = GroundProfile();
        info.SetBasePoint(base);
        written.push_back(storedView(info));
    }
    AcDbObjectIdArray ordinates;
    const auto drawOrdinate = [&](const CProfView& view, const AcGePoint2d& point) {
        AcDbObjectId line;
        AcDbObjectId text;
        ASSERT_TRUE(CProfDriver::DrawOrdinate(view, point, L"ПК", CPolyOptItem(), CMTextOptItem(),
                                              line, text));
        ordinates.append(line);
    };
    drawOrdinate(written[0], AcGePoint2d(1100, 2200));
    drawOrdinate(written[0], AcGePoint2d(1600, 2300));
    drawOrdinate(written[1], AcGePoint2d(1700, 2100));
    drawOrdinate(written[2], AcGePoint2d(3200, 2200));
    auto* outside = new AcDbPolyline;
    outside->addVertexAt(0, AcGePoint2d(999.99, 2000));
    outside->addVertexAt(1, AcGePoint2d(999.99, 2100));
    ordinates.insertAt(0, add(outside));
    for (const CProfView& view : written) {
        cache[CProfDriver::kRedLineCode].append(view.GetRedLineArray());
        cache[CProfDriver::kBlackLineCode].append(view.GetBlackLineArray());
        cache[CProfDriver::kScaleRuleCode].append(view.GetScaleRuleArray());
    }
    cache[CProfDriver::kOrdinateCode] = ordinates;

    std::vector<CProfView> alone;
    for (const CProfView& view : written) alone.push_back(loadedView(view.getObjectId(), 2));
    CProfDriver driver(2, cache);
    driver.BeginLoads();
    for (std::size_t at = 0; at < written.size(); ++at) {
        CProfView view(written[at].getObjectId());
        view.GetProfOptRef() = profiletest::FrameOptions();
        view.SetDezudi(nullptr);
        driver.SetObject(&view);
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(view.GetRedLineArray(), alone[at].GetRedLineArray()) << at;
        EXPECT_EQ(view.GetBlackLineArray(), alone[at].GetBlackLineArray()) << at;
        EXPECT_EQ(view.GetScaleRuleArray(), alone[at].GetScaleRuleArray()) << at;
        EXPECT_EQ(view.getObjectIdArray(), alone[at].getObjectIdArray()) << at;
        EXPECT_EQ(view.GetRedLineArray(), written[at].GetRedLineArray()) << at;
        EXPECT_EQ(view.GetScaleRuleArray(), written[at].GetScaleRuleArray()) << at;
    }
    driver.SetObject(nullptr);
    driver.EndLoads();
    // The shared edge's ordinate is in both frames, the outside one in none.
    EXPECT_TRUE(alone[0].getObjectIdArray().contains(ordinates[2]));
    EXPECT_TRUE(alone[1].getObjectIdArray().contains(ordinates[2]));
    EXPECT_FALSE(alone[2].getObjectIdArray().contains(ordinates[2]));
    for (const CProfView& view : alone)
        EXPECT_FALSE(view.getObjectIdArray().contains(ordinates[0]));
}

struct ShowCase {
    const wchar_t* head;
    const wchar_t* unions;
    bool headShown;
    bool unionsShown;
};

TEST_F(GraphicLoadTest, TheCellarFlagsComeFromTheAdditionalDataOutsideTheSearchingMode) {
    const ShowCase cases[] = {
        {nullptr, nullptr, true, false},
        {L"false", L"true", false, true},
        {L"False", L"TRUE", true, false},
        {L"", L"", true, false},
    };
    for (const ShowCase& show : cases) {
        CProfInfo info = GroundProfile();
        if (show.head != nullptr) info.SetAddData(L"Show_dezudi_head", show.head);
        if (show.unions != nullptr) info.SetAddData(L"Show_dezudi_union", show.unions);
        info.SetShowDezudiHead(!show.headShown);
        info.SetShowDezudiUnion(!show.unionsShown);
        CProfView view;
        ASSERT_TRUE(view.Set(info, profiletest::FrameOptions()));
        CProfDriver driver(2, cache);
        driver.SetObject(&view);
        CoreMap unused;
        ASSERT_TRUE(driver.SerializeGraphicLoad(nullptr, unused));
        EXPECT_EQ(view.GetProfInfo().GetShowDezudiHead(), show.headShown);
        EXPECT_EQ(view.GetProfInfo().GetShowDezudiUnion(), show.unionsShown);
        CProfDriver searching(1, cache);
        searching.SetObject(&view);
        view.profInfo.SetShowDezudiHead(!show.headShown);
        view.profInfo.SetBasePoint(AcGePoint2d(1000, 2000));
        ASSERT_TRUE(searching.SerializeGraphicLoad(nullptr, unused));
        EXPECT_EQ(view.GetProfInfo().GetShowDezudiHead(), !show.headShown);
    }
}

}  // namespace
