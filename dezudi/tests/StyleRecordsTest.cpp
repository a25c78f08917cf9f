/*
 * Checks the style records that sections, unions and data rows are built from: their default
 * values, the independence of copies, the additional key and value map, and the rotation of cell
 * texts. The record tests work on plain objects in memory. The rotation tests need a drawing,
 * because CorrectTextRotation takes the current UCS into account, and therefore use a fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dezudi/layout/styles/PartStyle.h"
#include "dezudi/layout/styles/UnionStyle.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

TEST(StyleRecords, ABareSectionRecordIsTenHighAndAStyledSectionFifteen) {
    const PartStyleInfo bare;
    const CPartStyle styled;
    // Both records go through the same checks because they differ in height alone among the values
    // tested here: 10 for the bare record and 15 for the one inside CPartStyle.
    for (const PartStyleInfo* info : {&bare, &styled.info}) {
        EXPECT_DOUBLE_EQ(info->part.headDistance, 9.0);
        EXPECT_TRUE(info->part.headShow);
        EXPECT_EQ(info->headType, dezudi::Head);
        EXPECT_DOUBLE_EQ(info->head.width, 60.0);
        EXPECT_DOUBLE_EQ(info->head.textOffset, 1.0);
        EXPECT_TRUE(info->dataKeys.empty());
        EXPECT_DOUBLE_EQ(info->work.rangeDeltaX, 0.0);
        EXPECT_DOUBLE_EQ(info->work.rangeDeltaY, 0.0);
        EXPECT_EQ(info->precision, 0);
        EXPECT_EQ(info->precision2, 0);
        EXPECT_DOUBLE_EQ(info->multiplicity, 0.0);
        EXPECT_DOUBLE_EQ(info->multiplicity2, 0.0);
        EXPECT_FALSE(info->lastSignDigit);
        for (const CellObjectStyle* object : {&info->workObject, &info->headObject}) {
            EXPECT_EQ(object->align, dezudi::Left);
            EXPECT_EQ(object->position, dezudi::Middle);
        }
    }
    EXPECT_DOUBLE_EQ(bare.part.height, 10.0);
    EXPECT_DOUBLE_EQ(styled.GetHeight(), 15.0);
    EXPECT_DOUBLE_EQ(styled.GetHeadWidth(), 60.0);
}

TEST(StyleRecords, AUnionIsFifteenWideAndCarriesTheTextKind) {
    const CUnionStyle style;
    EXPECT_TRUE(style.GetName().IsEmpty());
    EXPECT_EQ(style.GetDataType(), dezudi::Text);
    EXPECT_DOUBLE_EQ(style.GetWidth(), 15.0);
}

TEST(StyleRecords, ADataRowShowsOnTheProfileAndMergesNothing) {
    const CDataKeys keys;
    EXPECT_TRUE(keys.sources.empty());
    EXPECT_TRUE(keys.data.empty());
    EXPECT_TRUE(keys.exceptions.empty());
    EXPECT_EQ(keys.dataType, dezudi::Text);
    EXPECT_FALSE(keys.mergeByData);
    EXPECT_FALSE(keys.mergeByUpData);
    EXPECT_TRUE(keys.showOnProf);
    EXPECT_FALSE(keys.showOnTrans);
    EXPECT_EQ(keys.separator, 0);
}

TEST(StyleRecords, ACopyOfASectionRecordIsIndependentOfIt) {
    PartStyleInfo source;
    source.title = L"Отметки";
    // Two rows with different heights, 3.0 and 4.0, let the checks below notice a change that
    // reaches the wrong row.
    for (int row = 0; row < 2; ++row) {
        CDataKeys keys;
        keys.sources.push_back({L"Труба", L"Начало"});
        DataException exception;
        exception.place = L"Уклон";
        exception.missed.push_back({-0.5, 0.5});
        exception.addText.prefixIf = L"+";
        keys.exceptions.push_back(exception);
        keys.style.textOpt.height = 3.0 + row;
        source.dataKeys.push_back(keys);
    }
    source.SetAddData(L"ключ", L"значение");

    // The copy is then changed at several depths: a range inside an exception of a row, a row's
    // text height, a source and the map. A member shared between the two records would show up in
    // the source.
    PartStyleInfo copy = source;
    copy.dataKeys[1].exceptions[0].missed[0].second = 9.0;
    copy.dataKeys[0].style.textOpt.height = 7.0;
    copy.dataKeys[0].sources[0].second = L"Конец";
    copy.SetAddData(L"ключ", L"другое");

    EXPECT_DOUBLE_EQ(source.dataKeys[1].exceptions[0].missed[0].second, 0.5);
    EXPECT_DOUBLE_EQ(source.dataKeys[0].style.textOpt.height, 3.0);
    EXPECT_EQ(source.dataKeys[0].sources[0].second, L"Начало");
    CString value;
    ASSERT_TRUE(source.GetAddData(L"ключ", value));
    EXPECT_EQ(value, L"значение");
}

TEST(StyleRecords, AMissingAdditionalKeyLeavesTheOutputAndTheMapAlone) {
    PartStyleInfo info;
    info.SetAddData(L"Key", L"1");
    CString value = L"как было";
    // The lookup is case-sensitive and does not insert: after asking for "key" the map still has
    // the single entry "Key". Setting "key" later makes a second entry instead of overwriting the
    // first.
    EXPECT_FALSE(info.GetAddData(L"key", value));
    EXPECT_EQ(value, L"как было");
    EXPECT_EQ(info.addData.size(), 1u);
    info.SetAddData(L"key", L"2");
    ASSERT_TRUE(info.GetAddData(L"key", value));
    EXPECT_EQ(value, L"2");
    EXPECT_EQ(info.addData.size(), 2u);
}

TEST(StyleRecords, RangeDeltasGoInAndOutInTheirOrder) {
    CPartStyle style;
    // Two different values are used so that swapped axes would fail.
    style.SetWorkRangeDelta(2.0, 3.0);
    double x = 0.0;
    double y = 0.0;
    style.GetWorkRangeDelta(x, y);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 3.0);
}

// The fixture supplies the drawing db, whose UCS one of the tests turns.
class TextRotation : public dbtest::DrawingTest {};

TEST_F(TextRotation, TextsTurnWithTheirCellAgainstTheWorldUcs) {
    // The angle is in degrees and is changed in place: the direction's own angle is taken off it.
    // For the direction (√3, 1), which stands at 30 degrees, 10 becomes -20.
    const struct {
        AcGeVector2d dirX;
        double expected;
    } cases[] = {{{1, 0}, 10.0},
                 {{0, 1}, 10.0 - 90.0},
                 {{-1, 0}, 10.0 - 180.0},
                 {{std::sqrt(3.0), 1}, 10.0 - 30.0}};
    for (const auto& c : cases) {
        double angle = 10.0;
        CellObjectStyle::CorrectTextRotation(angle, c.dirX);
        EXPECT_NEAR(angle, c.expected, 1e-9) << c.dirX.x << ", " << c.dirX.y;
    }
}

TEST_F(TextRotation, ADirectionJustBelowAFullTurnCountsAsAnother) {
    double angle = 0.0;
    // The direction lies about 0.057 degrees below the X axis. It is counted as about 359.943
    // degrees, not as a small negative angle, so the text angle drops by nearly a full turn.
    CellObjectStyle::CorrectTextRotation(angle, AcGeVector2d(1.0, -1e-3));
    EXPECT_NEAR(angle, -360.0 + 1e-3 * 180.0 / 3.141592653589793, 1e-6);
}

TEST_F(TextRotation, InATurnedUcsTextsFollowItsXAxis) {
    // The UCS X axis along the world Y axis: its horizontal rotation is the world's -Y.
    ASSERT_EQ(db->setUcs(AcGePoint3d::kOrigin, AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)),
              Acad::eOk);
    // Along the UCS X axis the angle stays 15 in both senses, unlike the world UCS, where the
    // reversed direction takes off 180. A cell along the world X axis gains 90 and ends at 105.
    const struct {
        AcGeVector2d dirX;
        double expected;
    } cases[] = {{{0, -1}, 15.0}, {{1, 0}, 15.0 + 90.0}, {{0, 1}, 15.0}};
    for (const auto& c : cases) {
        double angle = 15.0;
        CellObjectStyle::CorrectTextRotation(angle, c.dirX);
        EXPECT_NEAR(angle, c.expected, 1e-9) << c.dirX.x << ", " << c.dirX.y;
    }
}

}  // namespace
