/*
 * Checks which entities storing a profile leaves in the drawing: the ground lines, the scale rule
 * and the two level lines, with their vertices, marks, codes and erasure. A test starts from a
 * view filled from a fixture profile; those about changes then edit view.profInfo, give the view
 * to a CProfDriver and call Update or Erase. The driver works on the view through a pointer, so
 * edits made after SetObject count too. Results are read back from the entities by id as well as
 * from the view's own arrays, which shows whether an entity was reused, replaced or erased.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/db/entities/Text.h"
#include "plinth/xdata/AppXdata.h"
#include "profile/driver/GraphicKeys.h"
#include "profile/tests/driver/GraphicsFixture.h"

namespace {

using profiletest::ExpectNear;
using profiletest::FrameTest;
using profiletest::GroundProfile;
using profiletest::HandleMark;
using profiletest::TextMark;
using profiletest::Vertices;

// Reads the integer stored under key 7500 in the xdata of the view's application. An entity
// without that xdata gives 0, so a missing code shows up as a failed comparison with the driver's
// constant.
int GraphicCode(const CProfView& view, const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    ArxDbgAppXdata xdata(view.GetXDataMark().GetString(), entity->database());
    int code = 0;
    if (xdata.getXdata(entity.object())) xdata.getInteger(7500, code);
    return code;
}

TEST_F(FrameTest, GroundLinesAreDrawnAtTheirProfilePointsAndMarked) {
    const CProfView view = storedView(GroundProfile());
    const CProfInfo& info = view.GetProfInfo();
    ASSERT_EQ(view.GetRedLineArray().length(), 1);
    ASSERT_EQ(view.GetBlackLineArray().length(), 1);
    const AcDbObjectId red = view.GetRedLineArray()[0];
    const std::vector<AcGePoint2d> points = Vertices(red);
    ASSERT_EQ(points.size(), 3u);
    // The middle vertex of the design line is at station 100, mark 110. It is compared in drawing
    // coordinates, so the view's own conversion supplies the expected point.
    ExpectNear(points[1], info.GetProfilePoint(100, 110));
    EXPECT_EQ(TextMark(red, profile_keys::kRedLine), CString(L"Проект"));
    // A ground line carries two marks that point different ways: its name under the application of
    // its kind, and the handle of the frame it belongs to, read with the Ex form.
    EXPECT_EQ(HandleMark(red, profile_keys::kProfile, true), view.getObjectId());
    EXPECT_EQ(GraphicCode(view, red), CProfDriver::kRedLineCode);
    const AcDbObjectId black = view.GetBlackLineArray()[0];
    EXPECT_EQ(TextMark(black, profile_keys::kBlackLine), CString(L"Факт"));
    EXPECT_EQ(GraphicCode(view, black), CProfDriver::kBlackLineCode);
    // A line of one vertex is neither drawn nor kept as drawn.
    EXPECT_EQ(info.drawnRedLines.count(L"Одна"), 0u);
    EXPECT_EQ(info.drawnRedLines.count(L"Проект"), 1u);
}

// The stored line is found again by its name, so its entity and id survive while the vertices are
// rewritten. The line starts with three vertices, then gets two and then four, which covers both
// dropping surplus vertices and adding new ones.
TEST_F(FrameTest, StoringAgainReplacesTheVerticesOfTheLineOfThatName) {
    CProfView view = storedView(GroundProfile());
    const AcDbObjectId red = view.GetRedLineArray()[0];
    {
        // The colour is set by hand as a tracer: it is still 3 after an update only if the entity
        // was edited in place. The block closes the line before the driver has to open it.
        AcDbObjectPointer<AcDbPolyline> line(red, AcDb::kForWrite);
        line->setColorIndex(3);
    }
    CProfDriver driver(2, cache);
    driver.SetObject(&view);
    for (const auto& line : {profiletest::Line({{0, 101}, {300, 102}}),
                             profiletest::Line({{0, 101}, {10, 103}, {20, 104}, {300, 102}})}) {
        view.profInfo.SetRedLineMap({{L"Проект", line}});
        ASSERT_TRUE(driver.Update());
        ASSERT_EQ(view.GetRedLineArray().length(), 1);
        const std::vector<AcGePoint2d> points = Vertices(red);
        ASSERT_EQ(static_cast<int>(points.size()), line.GetVertexCount());
        ExpectNear(points.back(), view.GetProfInfo().GetProfilePoint(300, 102));
        AcDbObjectPointer<AcDbPolyline> drawn(red, AcDb::kForRead);
        EXPECT_EQ(drawn->colorIndex(), 3);
    }
}

// The name is the key between the map and the drawing. Under a new name nothing matches, so a
// second line is appended at index 1, and the old entity keeps its three vertices and its place in
// the array.
TEST_F(FrameTest, ARenamedLineIsDrawnAnewAndTheOldOneStays) {
    CProfView view = storedView(GroundProfile());
    const AcDbObjectId old = view.GetRedLineArray()[0];
    view.profInfo.SetRedLineMap({{L"Новое", profiletest::Line({{0, 101}, {300, 102}})}});
    CProfDriver driver(2, cache);
    driver.SetObject(&view);
    ASSERT_TRUE(driver.Update());
    ASSERT_EQ(view.GetRedLineArray().length(), 2);
    EXPECT_FALSE(old.isErased());
    EXPECT_EQ(Vertices(old).size(), 3u);
    EXPECT_EQ(TextMark(view.GetRedLineArray()[1], profile_keys::kRedLine), CString(L"Новое"));
}

// One vertical scale with a range of marks, and the level texts expected for it in the order of
// the rule array. The scale decides which levels get a text; the range alone decides the number of
// segments.
struct RuleCase {
    double vertScale;
    double horizon;
    double top;
    std::vector<const wchar_t*> texts;
};

// At scale 0.01 each whole metre above the horizon is written, up to 104.00 for a top of 103.5. At
// 0.002 a metre is five times shorter on the drawing, and between 98 and 103 just 100.00 is
// written.
TEST_F(FrameTest, ScaleRuleHasASegmentPerStepAndWritesTheLevelsItsScaleAllows) {
    const RuleCase cases[] = {
        {0.01, 100.0, 103.5, {L"101.00", L"102.00", L"103.00", L"104.00"}},
        {0.002, 98.0, 103.0, {L"100.00"}},
    };
    for (const RuleCase& rule : cases) {
        CProfInfo info = profiletest::FrameProfile();
        info.SetVertScale(rule.vertScale);
        info.SetHorizon(rule.horizon, rule.top);
        const CProfView view = storedView(info);
        std::vector<CString> texts;
        std::vector<unsigned int> vertexCounts;
        for (const AcDbObjectId& id : view.GetScaleRuleArray()) {
            EXPECT_EQ(GraphicCode(view, id), CProfDriver::kScaleRuleCode);
            EXPECT_EQ(HandleMark(id, profile_keys::kProfile, true), view.getObjectId());
            // Texts and segments share one id array. Opening an id as the wrong class fails, so
            // trying both classes sorts the entities without asking for their type.
            AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
            if (text.openStatus() == Acad::eOk) {
                ACHAR* string = text->textString();
                texts.emplace_back(string);
                acutDelString(string);
            }
            AcDbObjectPointer<AcDbPolyline> segment(id, AcDb::kForRead);
            if (segment.openStatus() == Acad::eOk) vertexCounts.push_back(segment->numVerts());
        }
        ASSERT_EQ(texts.size(), rule.texts.size()) << rule.vertScale;
        for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], CString(rule.texts[i]));
        // A part of a metre at the top still takes a whole segment: 103.5 - 100 = 3.5 gives 4, and
        // 103 - 98 gives 5. Segments alternate between two shapes, seven vertices at even indexes
        // and five at odd ones.
        const auto segments = static_cast<unsigned int>(std::ceil(rule.top - rule.horizon));
        ASSERT_EQ(vertexCounts.size(), segments);
        for (unsigned int i = 0; i < segments; ++i)
            EXPECT_EQ(vertexCounts[i], i % 2 == 0 ? 7u : 5u) << i;
    }
}

// At scale 0.01 a metre is 10 drawing units, so the segment spans y 2000 to 2010. The rule's axis
// is at x 990, 10 units left of the frame's base point, and the outline reaches one unit to each
// side, 989 and 991.
TEST_F(FrameTest, TheFirstRuleSegmentRunsFromTheOffsetBasePointOneMetreUp) {
    CProfInfo info = profiletest::FrameProfile();
    info.SetVertScale(0.01);
    info.SetHorizon(100.0, 101.0);
    const CProfView view = storedView(info);
    const std::vector<AcGePoint2d> points = Vertices(view.GetScaleRuleArray()[0]);
    ASSERT_EQ(points.size(), 7u);
    ExpectNear(points[0], AcGePoint2d(990, 2010));
    ExpectNear(points[1], AcGePoint2d(990, 2000));
    ExpectNear(points[2], AcGePoint2d(989, 2000));
    ExpectNear(points[4], AcGePoint2d(991, 2010));
}

TEST_F(FrameTest, AHiddenRuleIsErasedAndNotDrawnAgain) {
    CProfView view = storedView(GroundProfile());
    // A copy, because the update empties the view's array and the old ids are still needed to see
    // that their entities were erased.
    const AcDbObjectIdArray old = view.GetScaleRuleArray();
    ASSERT_FALSE(old.isEmpty());
    view.profInfo.SetShowRule(false);
    CProfDriver driver(2, cache);
    driver.SetObject(&view);
    ASSERT_TRUE(driver.Update());
    EXPECT_TRUE(view.GetScaleRuleArray().isEmpty());
    for (const AcDbObjectId& id : old) EXPECT_TRUE(id.isErased());
}

// The net line is at mark 105 at station 0 and 108 at station 300. With a water level of 2.0 its
// line runs from 103 to 106, and with a frozen depth of 1.5 from 103.5 to 106.5.
TEST_F(FrameTest, LevelLinesHangUnderTheNetLineAndTheFrameKnowsThem) {
    const CProfView view = storedView(GroundProfile());
    const CProfInfo& info = view.GetProfInfo();
    const std::pair<const AcDbObjectId*, const wchar_t*> levels[] = {
        {&view.waterLevelId, profile_keys::kWaterLevel},
        {&view.frozenDepthId, profile_keys::kFrozenDepth}};
    const double depths[] = {2.0, 1.5};
    for (int i = 0; i < 2; ++i) {
        const auto& [id, mark] = levels[i];
        ASSERT_FALSE(id->isNull());
        // Here the mark sits on the frame and names the level line, the reverse of ground lines
        // and rule parts, which name their frame.
        EXPECT_EQ(HandleMark(view.getObjectId(), mark, false), *id);
        const std::vector<AcGePoint2d> points = Vertices(*id);
        ASSERT_GE(points.size(), 2u);
        ExpectNear(points.front(), info.GetProfilePoint(0, 105 - depths[i]));
        ExpectNear(points.back(), info.GetProfilePoint(300, 108 - depths[i]));
    }
}

// Zero means no level: the line is erased. A later level does not bring the erased entity back but
// draws another one, and the frame's mark must move on to the new id.
TEST_F(FrameTest, AZeroWaterLevelErasesTheLineAndTheNextLevelDrawsANewOne) {
    CProfView view = storedView(GroundProfile());
    const AcDbObjectId first = view.waterLevelId;
    CProfDriver driver(2, cache);
    driver.SetObject(&view);
    view.profInfo.SetWaterLevel(0.0);
    ASSERT_TRUE(driver.Update());
    EXPECT_TRUE(first.isErased());
    view.profInfo.SetWaterLevel(3.0);
    ASSERT_TRUE(driver.Update());
    EXPECT_NE(view.waterLevelId, first);
    EXPECT_FALSE(view.waterLevelId.isErased());
    EXPECT_EQ(HandleMark(view.getObjectId(), profile_keys::kWaterLevel, false), view.waterLevelId);
}

// Update reports failure, yet the design line and the frozen depth line are already drawn. A false
// result therefore does not mean that the drawing is unchanged.
TEST_F(FrameTest, AStoreWithACellarButNoCellarHostFailsAfterTheOtherGraphics) {
    CProfView view;
    ASSERT_TRUE(view.Set(GroundProfile(), profiletest::FrameOptions()));
    CProfDriver driver(2, cache);
    driver.SetObject(&view);
    ASSERT_TRUE(driver.Draw());
    EXPECT_FALSE(driver.Update());
    EXPECT_EQ(view.GetRedLineArray().length(), 1);
    EXPECT_FALSE(view.frozenDepthId.isNull());
}

TEST_F(FrameTest, EraseTakesTheGraphicsWithTheFrame) {
    CProfView view = storedView(GroundProfile());
    // The ids are gathered in a separate array before Erase, so the check afterwards does not
    // depend on what the view still holds.
    AcDbObjectIdArray graphics = view.GetRedLineArray();
    graphics.append(view.GetBlackLineArray());
    graphics.append(view.GetScaleRuleArray());
    graphics.append(view.waterLevelId);
    graphics.append(view.frozenDepthId);
    const AcDbObjectId frame = view.getObjectId();
    CProfDriver driver(2, cache);
    driver.SetObject(&view);
    ASSERT_TRUE(driver.Erase());
    EXPECT_TRUE(frame.isErased());
    for (const AcDbObjectId& id : graphics) EXPECT_TRUE(id.isErased());
}

}  // namespace
