#include <gtest/gtest.h>

#include <algorithm>

#include "platform/db/entities/MText.h"
#include "profile/driver/GraphicKeys.h"
#include "profile/tests/driver/GraphicsFixture.h"

namespace {

using profiletest::ExpectNear;
using profiletest::HandleMark;
using profiletest::Vertices;

AcGePoint2d TextLocation(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbMText> text(id, AcDb::kForRead);
    EXPECT_EQ(text.openStatus(), Acad::eOk);
    if (text.openStatus() != Acad::eOk) return AcGePoint2d();
    EXPECT_TRUE(text->direction().isEqualTo(AcGeVector3d(0, 1, 0)));
    return AcGePoint2d(text->location().x, text->location().y);
}

double ConstantWidth(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForRead);
    double width = -1.0;
    line->getConstantWidth(width);
    return width;
}

// The frame profile's view: the frame spans x 1000 to 1600 and y 2000 to 2400.
class OrdinateTest : public profiletest::FrameTest {
protected:
    OrdinateTest() : view(drawnView()) {}

    bool draw(const AcGePoint2d& point, const CString& text, double width) {
        CPolyOptItem line;
        line.globalWidth = width;
        CMTextOptItem textOpt;
        textOpt.height = 3.0;
        return view.DrawOrdinate(point, text, line, textOpt, ordinateId, textId);
    }

    CProfView view;
    AcDbObjectId ordinateId;
    AcDbObjectId textId;
};

TEST_F(OrdinateTest, AnOrdinateRunsUpFromItsFootWithItsTextAlongIt) {
    ASSERT_TRUE(draw(AcGePoint2d(1100, 2200), L"ПК1", 0.0));
    const std::vector<AcGePoint2d> points = Vertices(ordinateId);
    ASSERT_EQ(points.size(), 2u);
    ExpectNear(points[0], AcGePoint2d(1100, 2000));
    ExpectNear(points[1], AcGePoint2d(1100, 2200));
    ExpectNear(TextLocation(textId), AcGePoint2d(1099, 2001));
    EXPECT_EQ(HandleMark(ordinateId, profile_keys::kText, true), textId);
    EXPECT_EQ(HandleMark(ordinateId, profile_keys::kProfile, true), view.getObjectId());
    EXPECT_TRUE(HandleMark(ordinateId, profile_keys::kFat, true).isNull());
    CString text;
    EXPECT_TRUE(view.GetOrdinateText(ordinateId, text));
    EXPECT_EQ(text, CString(L"ПК1"));
}

TEST_F(OrdinateTest, AWidthAboveTheToleranceDrawsAFatFootThatCarriesTheText) {
    const std::pair<double, bool> widths[] = {{1e-6, false}, {0.5, true}};
    for (const auto& [width, fat] : widths) {
        ASSERT_TRUE(draw(AcGePoint2d(1100, 2200), L"ПК1", width));
        EXPECT_EQ(ConstantWidth(ordinateId), 0.0);
        const AcDbObjectId fatId = HandleMark(ordinateId, profile_keys::kFat, true);
        EXPECT_EQ(fatId.isNull(), !fat) << width;
        if (!fat) continue;
        const std::vector<AcGePoint2d> points = Vertices(fatId);
        ASSERT_EQ(points.size(), 2u);
        ExpectNear(points[0], AcGePoint2d(1100, 2000));
        ExpectNear(points[1], AcGePoint2d(1100, 2008));
        EXPECT_EQ(ConstantWidth(fatId), 0.5);
        ExpectNear(TextLocation(textId), AcGePoint2d(1100, 2004));
    }
}

// A centred text longer than the fat foot would run under the base line into the cellar: it is
// lifted to start on the base line, when drawn and when moved; a short one keeps its place.
TEST_F(OrdinateTest, ACentredTextLongerThanItsFootStartsOnTheBaseLine) {
    for (const wchar_t* text : {L"1", L"Жилой дом, ул. Лесная, 5"}) {
        CPolyOptItem line;
        line.globalWidth = 0.5;
        CMTextOptItem textOpt;
        textOpt.height = 3.0;
        textOpt.attachment = AcDbMText::kMiddleCenter;
        ASSERT_TRUE(
            view.DrawOrdinate(AcGePoint2d(1100, 2200), text, line, textOpt, ordinateId, textId));
        double half = 0.0;
        {
            AcDbObjectPointer<AcDbMText> label(textId, AcDb::kForRead);
            half = label->actualWidth() / 2.0;
        }
        const double lifted = std::max(2004.0, 2000.0 + half);
        ExpectNear(TextLocation(textId), AcGePoint2d(1100, lifted));
        ASSERT_TRUE(view.MoveOrdinate(AcGePoint2d(1200, 2100), text, ordinateId));
        ExpectNear(TextLocation(textId), AcGePoint2d(1200, lifted));
    }
}

TEST_F(OrdinateTest, APointOnTheFrameIsTakenAndOneJustOutsideIsRefused) {
    EXPECT_TRUE(draw(AcGePoint2d(1000, 2200), L"", 0.0));
    const AcDbObjectId kept = ordinateId;
    EXPECT_FALSE(draw(AcGePoint2d(999.99, 2200), L"", 0.0));
    EXPECT_EQ(ordinateId, kept);
    EXPECT_FALSE(view.MoveOrdinate(AcGePoint2d(1700, 2200), L"", ordinateId));
    ExpectNear(Vertices(ordinateId)[1], AcGePoint2d(1000, 2200));
}

TEST_F(OrdinateTest, AnEmptyTextLeavesTheTextIdAlone) {
    textId = view.getObjectId();
    ASSERT_TRUE(draw(AcGePoint2d(1100, 2200), L"", 0.0));
    EXPECT_EQ(textId, view.getObjectId());
    CString text = L"старый";
    EXPECT_FALSE(view.GetOrdinateText(ordinateId, text));
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(OrdinateTest, MovingAnOrdinateMovesItsLineAndTextAndAnEmptyTextErasesIt) {
    ASSERT_TRUE(draw(AcGePoint2d(1100, 2200), L"ПК1", 0.0));
    ASSERT_TRUE(view.MoveOrdinate(AcGePoint2d(1200, 2100), L"ПК2", ordinateId));
    ExpectNear(Vertices(ordinateId)[0], AcGePoint2d(1200, 2000));
    ExpectNear(Vertices(ordinateId)[1], AcGePoint2d(1200, 2100));
    ExpectNear(TextLocation(textId), AcGePoint2d(1199, 2001));
    const AcDbObjectId first = textId;
    ASSERT_TRUE(view.MoveOrdinate(AcGePoint2d(1200, 2100), L"", ordinateId));
    EXPECT_TRUE(first.isErased());
    CString text;
    EXPECT_FALSE(view.GetOrdinateText(ordinateId, text));
    ASSERT_TRUE(view.MoveOrdinate(AcGePoint2d(1300, 2100), L"ПК3", ordinateId));
    const AcDbObjectId renewed = HandleMark(ordinateId, profile_keys::kText, true);
    EXPECT_NE(renewed, first);
    ExpectNear(TextLocation(renewed), AcGePoint2d(1299, 2001));
    EXPECT_TRUE(view.GetOrdinateText(ordinateId, text));
    EXPECT_EQ(text, CString(L"ПК3"));
}

TEST_F(OrdinateTest, AnOrdinateLineOfThreeVerticesIsNotMoved) {
    ASSERT_TRUE(draw(AcGePoint2d(1100, 2200), L"ПК1", 0.0));
    {
        AcDbObjectPointer<AcDbPolyline> line(ordinateId, AcDb::kForWrite);
        line->addVertexAt(2, AcGePoint2d(1100, 2300));
    }
    EXPECT_FALSE(view.MoveOrdinate(AcGePoint2d(1200, 2100), L"ПК2", ordinateId));
    ExpectNear(Vertices(ordinateId)[1], AcGePoint2d(1100, 2200));
    ExpectNear(TextLocation(textId), AcGePoint2d(1099, 2001));
}

TEST_F(OrdinateTest, DeletingAnOrdinateTakesItsFatLineAndText) {
    ASSERT_TRUE(draw(AcGePoint2d(1100, 2200), L"ПК1", 0.5));
    const AcDbObjectId fatId = HandleMark(ordinateId, profile_keys::kFat, true);
    AcDbObjectId ordinate = ordinateId;
    view.DeleteOrdinate(ordinate);
    for (const AcDbObjectId& id : {ordinateId, fatId, textId}) EXPECT_TRUE(id.isErased());
}

TEST_F(OrdinateTest, OnlyTheOrdinatesInTheProfileAreCollected) {
    ASSERT_TRUE(draw(AcGePoint2d(1100, 2200), L"ПК1", 0.5));
    auto* outside = new AcDbPolyline;
    outside->addVertexAt(0, AcGePoint2d(1700, 2000));
    outside->addVertexAt(1, AcGePoint2d(1700, 2100));
    const AcDbObjectId outsideId = add(outside);
    cache[CProfDriver::kOrdinateCode] = AcDbObjectIdArray();
    cache[CProfDriver::kOrdinateCode].append(outsideId);
    cache[CProfDriver::kOrdinateCode].append(ordinateId);
    CProfDriver driver(2, cache);
    driver.SetObject(&view);
    AcGePoint2dArray stations;
    driver.LoadOrdinates(stations);
    ASSERT_EQ(stations.length(), 1);
    EXPECT_NEAR(stations[0].x, 50.0, 1e-9);
    const AcDbObjectIdArray& kept = view.getObjectIdArray();
    const AcDbObjectId fatId = HandleMark(ordinateId, profile_keys::kFat, true);
    for (const AcDbObjectId& id : {ordinateId, textId, fatId}) EXPECT_TRUE(kept.contains(id));
    EXPECT_FALSE(kept.contains(outsideId));
}

}  // namespace
