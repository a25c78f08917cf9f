/*
 * Checks CPartFiller on two levels. The text helpers and ProcessExceptions are called directly
 * with tables of values and expected strings, without a section. The fixture tests fill the host's
 * tables, build a section with Section(), run UpdatePart through Fill() and then read texts or
 * distances back from the cells. Section() has to come before Fill(), while the host tables may
 * still change up to that call, because the filler that reads them is created inside it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dezudi/fill/PartFiller.h"
#include "dezudi/layout/objects/CellText.h"
#include "dezudi/layout/parts/Part.h"
#include "dezudi/tests/LayoutTestSupport.h"
#include "dezudi/tests/ScriptedDataSource.h"

namespace {

using dezudi::CPartFiller;
using dezuditest::Key;
using dezuditest::ScriptedData;
using dezuditest::ScriptedInterface;

const double kPi = std::acos(-1.0);
// Row() names this key as its position source, so the stations of a test belong under it in
// host.source.stations.
const Key kStations{L"Трасса", L"Пикеты_точки"};
const Key kValues{L"Трасса", L"Отметка"};
const Key kMore{L"Трасса", L"Глубина"};

double Radians(double degrees) { return degrees * kPi / 180.0; }

// With several value keys in one row, the separator code decides what stands between their texts:
// 0 nothing, 1 a space, 2 a line break.
CDataKeys Row(dezudi::Type kind, std::vector<Key> values, int separator = 0) {
    CDataKeys keys;
    keys.dataType = kind;
    keys.sources = {kStations};
    keys.data = std::move(values);
    keys.separator = separator;
    return keys;
}

// Keeps the order of the cell's objects and skips other kinds; the type check is what makes the
// static_cast valid.
std::vector<CString> TextsOf(const CCell& cell) {
    std::vector<CString> texts;
    for (const CCellObjectPtr& object : cell.GetObjects())
        if (object->GetType() == dezudi::Text)
            texts.push_back(static_cast<const CCellText&>(*object).GetText());
    return texts;
}

class PartFiller : public dbtest::DrawingTest {
protected:
    ScriptedInterface host;

    // A section 1000 long whose stations are drawing units (scale 0.001).
    CPart& Section(std::vector<CDataKeys> rows, int precision = 2, int headType = dezudi::Head) {
        CPartStyle style;
        style.SetHeight(12.0);
        style.info.title = L"Отметки/земли";
        style.info.precision = precision;
        style.info.precision2 = 3;
        style.info.headType = headType;
        style.info.dataKeys = std::move(rows);
        // Assigning destroys the section of an earlier call, so a test can start again with an
        // empty one, but a reference returned before is then dangling.
        section =
            std::make_unique<CPart>(AcGePoint2d(0, 0), 1000.0, L"2A3F", style, AcGeVector2d(1, 0));
        section->SetHeadType(static_cast<dezudi::Type>(headType));
        return *section;
    }

    // Each call makes a new filler, so nothing but the section and the host carries over from one
    // fill to the next.
    bool Fill(int version = 2) {
        return CPartFiller(&host, 0.001, version).UpdatePart(section.get());
    }

    std::vector<CString> Texts() const { return TextsOf(section->GetWorkingCell()); }

    std::vector<double> Distances() const {
        std::vector<double> distances;
        for (const CellContentGroup& entry : section->GetWorkingCell().GetPositionedTexts())
            distances.push_back(entry.first);
        return distances;
    }

    // Null until Section() runs; Texts() and Distances() dereference it without a check.
    std::unique_ptr<CPart> section;
};

// A tiny negative such as -0.0000004 rounds to zero at two digits and must lose its sign too.
// Trimming drops zeros only after the decimal mark, and the mark with them: 12,500 becomes 12,5
// and 3,000 becomes 3, but 100 at precision 0 has no fraction and must not shrink to 1.
TEST(PartFillerTexts, NumbersPrintWithoutNegativeZeroAndTrimOnlyTheFraction) {
    struct Case {
        double value;
        int precision;
        bool comma;
        bool trim;
        const wchar_t* text;
    };
    const Case cases[] = {
        {-0.0000004, 2, true, false, L"0,00"},
        {12.5, 3, true, true, L"12,5"},
        {3.0, 3, true, true, L"3"},
        {0.0, 2, true, true, L"0"},
        {100.0, 0, true, true, L"100"},
        {-20.0, 0, true, true, L"-20"},
        {10.0, 0, false, true, L"10"},
        {1.25, 2, false, false, L"1.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPartFiller::ConvertToStr(c.value, c.precision, 0.0, c.comma, c.trim), c.text)
            << c.value;
}

// Only equal neighbours collapse: A, A, B, A keeps its last A. The comparison is case sensitive,
// an empty first text still gets its separator, and an unknown code such as 7 joins like 0.
TEST(PartFillerTexts, JoinedTextsLoseRepeatedNeighboursAndTakeTheSeparator) {
    struct Case {
        std::vector<CString> texts;
        int separator;
        const wchar_t* joined;
    };
    const std::vector<Case> cases{
        {{L"A", L"B"}, 0, L"AB"},
        {{L"A", L"B"}, 1, L"A B"},
        {{L"A", L"B"}, 2, L"A\nB"},
        {{L"A", L"B"}, 7, L"AB"},
        {{L"A", L"A", L"B", L"A"}, 1, L"A B A"},
        {{L"", L"B"}, 2, L"\nB"},
        {{L"a", L"A"}, 1, L"a A"},
    };
    // Each case is copied because the table is const and the copy hands MergeData a vector it may
    // modify.
    for (Case c : cases) EXPECT_EQ(CPartFiller::MergeData(c.texts, c.separator), c.joined);
}

TEST(PartFillerTexts, TurnsBelowHalfADegreeOrNearRightAndStraightAnglesShowNothing) {
    const std::pair<double, const wchar_t*> cases[] = {
        {-120.6, L"вправо 121%%d"},
        {45.4, L"влево 45%%d"},
        {0.4, L""},
        {90.2, L""},
        {-179.7, L""},
        {0.5, L"влево 0%%d"},
        {45.5, L"влево 45%%d"},
        {-89.4, L"вправо 89%%d"},
    };
    for (const auto& [degrees, text] : cases) {
        // Starting from a non-empty text proves that a turn not shown clears the string instead of
        // leaving it as it was.
        CString turn = L"x";
        CPartFiller::PathTurnDesc(Radians(degrees), turn);
        EXPECT_EQ(turn, text) << degrees;
    }
}

TEST(PartFillerTexts, ExceptionsOfTheTemplateDecideTheTextFromVersionTwo) {
    CDataKeys keys;
    DataException degrees;
    degrees.place = L"Угол";
    degrees.convertTo = 1;
    // The angle is converted to degrees, then rounded to steps of 5. The threshold of 40 is
    // compared with the signed value, yet the number is printed without its sign: -47 lies below
    // 40 and gives [45], 48 lies above it and gives <50>.
    degrees.round = 5.0;
    degrees.addText.value = 40.0;
    degrees.addText.conditionType = 1;
    degrees.addText.prefixIf = L"<";
    degrees.addText.postfixIf = L">";
    degrees.addText.prefixElse = L"[";
    degrees.addText.postfixElse = L"]";
    DataException missed;
    missed.place = L"Мимо";
    // Without a threshold the "if" affixes apply to every value, so 1.0 prints with its unit.
    missed.addText.value = DataExceptionText::kNoThreshold;
    missed.addText.postfixIf = L" м";
    // A value inside a missed range gives an empty text. The upper end is outside: 0.5 disappears,
    // 1.0 is printed.
    missed.missed = {{0.0, 1.0}};
    DataException noStep = missed;
    noStep.place = L"Шаг";
    // A step of zero must not be divided by; 2.6 comes out as the whole number 3.
    noStep.round = 0.0;
    noStep.missed.clear();
    keys.exceptions = {degrees, missed, noStep};
    struct Case {
        const wchar_t* place;
        double value;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"Угол", Radians(-47.0), L"[45]"},
        {L"Угол", Radians(48.0), L"<50>"},
        {L"Мимо", 0.5, L""},
        {L"Мимо", 1.0, L"1 м"},
        {L"Мимо", -3.4, L"3 м"},
        {L"Шаг", 2.6, L"3 м"},
        {L"Другое", 2.6, L"2,60"},
    };
    // ProcessExceptions works from the keys alone, so a null host is enough here. A place without
    // an exception keeps the text it came with, as the last case shows.
    const CPartFiller filler(nullptr, 1.0, 2);
    for (const Case& c : cases) {
        CString text = L"2,60";
        filler.ProcessExceptions(keys, c.place, c.value, text);
        EXPECT_EQ(text, c.text) << c.place << " " << c.value;
    }
    CString old = L"2,60";
    // Below version 2 the same exception is ignored and the text stays unchanged.
    CPartFiller(nullptr, 1.0, 1).ProcessExceptions(keys, L"Угол", Radians(48.0), old);
    EXPECT_EQ(old, L"2,60");
}

// HeadGradLength splits the title at the slash into two texts, sorted here because their order is
// not part of the check; Head keeps the title whole, slash included.
TEST_F(PartFiller, TheHeadKindDecidesTheHeadRecord) {
    Section({}, 2, dezudi::HeadGradLength);
    ASSERT_TRUE(Fill());
    std::vector<CString> head = TextsOf(section->GetHeadCell());
    std::sort(head.begin(), head.end());
    EXPECT_EQ(head, (std::vector<CString>{L"Отметки", L"земли"}));

    Section({}, 2, dezudi::Head);
    ASSERT_TRUE(Fill());
    EXPECT_EQ(TextsOf(section->GetHeadCell()), std::vector<CString>{L"Отметки/земли"});
}

TEST_F(PartFiller, AHeadThatCannotBeFilledLeavesEveryRowUnfilled) {
    host.source.stations[kStations] = {10.0};
    host.data[kValues].pointValues[10.0] = {1.0};
    Section({Row(dezudi::Text, {kValues})}, 2, dezudi::Text);
    EXPECT_FALSE(Fill());
    EXPECT_TRUE(Texts().empty());
    // No station was asked for, so the fill stopped at the head before reaching any row.
    EXPECT_TRUE(host.source.asked.empty());
}

// Stations 0.0000005 apart count as one and the first wins, so the 9.0 is not shown. Stations
// 0.00005 apart stay two, but their equal texts show once (2,00), while different texts both show
// (3,00 and 4,00).
TEST_F(PartFiller, NearStationsAreOneAndNearEqualTextsShowOnce) {
    const Key second{L"Трасса", L"Колодцы"};
    host.source.stations[kStations] = {10.0, 30.0, 50.0};
    host.source.stations[second] = {10.0000005, 30.00005, 50.00005};
    ScriptedData& values = host.data[kValues];
    values.pointValues = {{10.0, {1.0}},     {10.0000005, {9.0}}, {30.0, {2.0}},
                          {30.00005, {2.0}}, {50.0, {3.0}},       {50.00005, {4.0}}};
    CDataKeys row = Row(dezudi::Text, {kValues});
    row.sources.push_back(second);
    Section({row});
    ASSERT_TRUE(Fill());
    EXPECT_EQ(Texts(), (std::vector<CString>{L"1,00", L"2,00", L"3,00", L"4,00"}));
}

TEST_F(PartFiller, TextsWithLinesAtOneStationStandApartAndOthersJoin) {
    host.source.stations[kStations] = {5.0, 20.0};
    host.data[kValues].pointValues = {{5.0, {1.0, 2.0}}, {20.0, {3.0}}};
    Section({Row(dezudi::TextWithLines, {kValues})});
    ASSERT_TRUE(Fill());
    const std::vector<double> distances = Distances();
    ASSERT_EQ(distances.size(), 3u);
    EXPECT_NEAR(distances[0], 4.99999, 1e-9);
    EXPECT_NEAR(distances[1], 5.0, 1e-9);
    EXPECT_NEAR(distances[2], 20.0, 1e-9);

    for (const auto& [separator, joined] : std::vector<std::pair<int, CString>>{
             {0, L"1,002,00"}, {1, L"1,00 2,00"}, {2, L"1,00\n2,00"}}) {
        Section({Row(dezudi::Text, {kValues, kMore}, separator)});
        host.data[kMore].pointValues = {{5.0, {2.0}}};
        // Replacing the table also removes the value at station 20, which leaves a single joined
        // text to compare.
        host.data[kValues].pointValues = {{5.0, {1.0}}};
        ASSERT_TRUE(Fill());
        EXPECT_EQ(Texts(), std::vector<CString>{joined}) << separator;
    }
}

// A picket value of zero or a missing one leaves the bare name, otherwise the value follows a plus
// sign. Version 1 turns -120.6 degrees into words; version 2 prints the raw radians, about -2.105,
// which is -2 at precision 0.
TEST_F(PartFiller, PicketsJoinTheNameAndTheValueAndTurnsNeedVersionOne) {
    const Key pickets{L"Трасса", L"Пикеты"};
    const Key turns{L"Трасса", L"Поворот_сети"};
    host.source.stations[kStations] = {10.0, 20.0, 30.0};
    host.data[pickets].pointValues = {{10.0, {20.0}}, {20.0, {0.0}}};
    host.data[pickets].pointTexts = {{10.0, {L"ПК1"}}, {20.0, {L"ПК2"}}, {30.0, {L"ПК3"}}};
    host.data[turns].pointValues = {{30.0, {Radians(-120.6)}}};
    Section({Row(dezudi::Text, {pickets, turns}, 1)}, 0);
    ASSERT_TRUE(Fill(1));
    EXPECT_EQ(Texts(), (std::vector<CString>{L"ПК1+20", L"ПК2", L"ПК3 вправо 121%%d"}));
    Section({Row(dezudi::Text, {pickets, turns}, 1)}, 0);
    ASSERT_TRUE(Fill(2));
    EXPECT_EQ(Texts().back(), L"ПК3 -2");
}

// Four stations give three ranges. With mergeByData the first two, both A, become 0 to 25, and the
// text is asked again for the merged range, hence AA.
TEST_F(PartFiller, RangesRunBetweenNeighbouringStationsAndMergeByText) {
    host.source.stations[kStations] = {0.0, 10.0, 25.0, 40.0};
    ScriptedData& values = host.data[kValues];
    values.rangeTexts = {
        {{0.0, 10.0}, L"A"}, {{10.0, 25.0}, L"A"}, {{25.0, 40.0}, L"B"}, {{0.0, 25.0}, L"AA"}};
    CDataKeys row = Row(dezudi::LinesWithText, {kValues});
    Section({row});
    ASSERT_TRUE(Fill());
    EXPECT_EQ(Texts(), (std::vector<CString>{L"A", L"A", L"B"}));
    row.mergeByData = true;
    Section({row});
    ASSERT_TRUE(Fill());
    EXPECT_EQ(Texts(), (std::vector<CString>{L"AA", L"B"}));

    // All three corrected ranges read A, but the gap of 0.00001 after the first keeps it apart,
    // while the gap of 0.000005 is bridged. The merged range keeps its outer ends exactly, 0.00001
    // and 30, or the table lookup would miss.
    host.source.correctedRanges =
        std::vector<dezuditest::Range>{{-10.0, 0.0}, {0.00001, 20.0}, {20.000005, 30.0}};
    values.rangeTexts = {{{-10.0, 0.0}, L"A"},
                         {{0.00001, 20.0}, L"A"},
                         {{20.000005, 30.0}, L"A"},
                         {{0.00001, 30.0}, L"AA"}};
    Section({row});
    ASSERT_TRUE(Fill());
    EXPECT_EQ(Texts(), (std::vector<CString>{L"A", L"AA"}));
}

TEST_F(PartFiller, RangeValuesOfTwoKeysJoinWithTheSeparator) {
    host.source.stations[kStations] = {0.0, 10.0};
    host.data[kValues].rangeValues = {{{0.0, 10.0}, 1.5}};
    host.data[kMore].rangeTexts = {{{0.0, 10.0}, L"B"}};
    Section({Row(dezudi::SemiLinesWithText, {kValues, kMore}, 2)});
    ASSERT_TRUE(Fill());
    EXPECT_EQ(Texts(), std::vector<CString>{L"1,50\nB"});
    // The key still exists but has no value now; its empty text keeps its place, so the line break
    // remains in front of B.
    host.data[kValues].rangeValues.clear();
    Section({Row(dezudi::SemiCrossLinesWithText, {kValues, kMore}, 2)});
    ASSERT_TRUE(Fill());
    EXPECT_EQ(Texts(), std::vector<CString>{L"\nB"});
}

// One key is not an error: the fill succeeds and shows nothing. With two, the length takes
// precision (10.00) and the incline precision2 (0.005, without its sign).
TEST_F(PartFiller, LengthAndInclineNeedsTwoKeysAndPrintsWithAPoint) {
    host.source.stations[kStations] = {0.0, 200.0};
    host.data[kValues].rangeData = {{{0.0, 200.0}, {3, 10.0, L" м", L""}}};
    host.data[kMore].rangeData = {{{0.0, 200.0}, {2, -0.005, L"", L""}}};
    Section({Row(dezudi::GradLength, {kValues})});
    ASSERT_TRUE(Fill());
    EXPECT_TRUE(Texts().empty());
    Section({Row(dezudi::GradLength, {kValues, kMore})});
    ASSERT_TRUE(Fill());
    std::vector<CString> texts = Texts();
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<CString>{L"0.005", L"10.00 м"}));
}

TEST_F(PartFiller, TheFirstFailingRowStopsTheSection) {
    host.source.stations[kStations] = {10.0, 20.0};
    host.data[kValues].pointValues = {{10.0, {1.0}}};
    // The Line row fails, so the Text row behind it is not filled, although it has a value at
    // station 10.
    Section({Row(dezudi::Line, {kValues}), Row(dezudi::Text, {kValues})});
    EXPECT_FALSE(Fill());
    EXPECT_TRUE(Texts().empty());

    // A host without a source is no failure and just leaves the row empty, unlike a null host or a
    // null section, which give false.
    host.hasSource = false;
    Section({Row(dezudi::Text, {kValues})});
    EXPECT_TRUE(Fill());
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(CPartFiller(nullptr, 0.001, 2).UpdatePart(section.get()));
    EXPECT_FALSE(CPartFiller(&host, 0.001, 2).UpdatePart(nullptr));
}

}  // namespace
