// The cellar data of the pipe traces on a profile: marks and depths where traces meet, the
// top of the insulation from the section's cross-section, the depth or height of the pipe,
// and per range the slope in each display unit, the slant distance, section and laying.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "warmline/cellar-data/PipeData.h"
#include "warmline/cellar-data/tests/CellarDrawing.h"
#include "warmline/plan-commands/tests/MarkKeys.h"
#include "warmline/session/WLDraftImpl.h"
#include "warmline/session/tests/ScopedOption.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"
#include "warmline/trace-cut-drawing/tests/SampleSection.h"

namespace {

using kest::geometry::CPoint2d;
using wl::HeatingMainType::kChannelless;
using wl::HeatingMainType::kThroughChannel;

// Fixture of all the tests below: one profile frame, traces laid on it with x as the station and y
// as the mark, and a new CPipeData for nearly every question asked. The frame is obtained in the
// constructor, where gtest's ASSERT macros cannot be used, so each test checks it for null before
// laying anything.
class PipeCellar : public cellartest::CellarDrawing {
protected:
    PipeCellar() : frame(FrameOf(120.0)) {}

    // Builds a segment from the line, wraps it in a profile trace, ties that to the frame and
    // files it in the draft's traces. The last argument is the channel's height above the line: a
    // trace at 107 with 1.3 has its channel top at 108.3.
    void Lay(CPoint2d start, CPoint2d end, const wchar_t* section = L"1",
             wl::HeatingMainType::LAYING laying = kChannelless, double channel = 0.0) {
        wl::CHeatMainSegment segment = tracetest::Segment({start, end, laying, channel});
        segment.SetSectionNumber(section);
        auto trace = std::make_shared<wl::profile::CProfTrace>(segment, true);
        trace->SetProfile(frame);
        EXPECT_TRUE(Traces().CreateObject(trace));
    }

    // A new object per call, so each query sees the traces laid up to that moment. A refused key
    // is reported as a failure, but the object is still returned.
    std::unique_ptr<wl::CPipeData> Data(const wchar_t* key) {
        auto data = std::make_unique<wl::CPipeData>();
        EXPECT_TRUE(data->Init(frame, key));
        return data;
    }

    // Also holds GetPointValues to its contract: it returns true exactly when it filled the
    // vector, so the tests can read an empty result as a refusal.
    std::vector<double> Values(const wchar_t* key, double station) {
        std::vector<double> values;
        const bool given = Data(key)->GetPointValues(station, values);
        EXPECT_EQ(given, !values.empty()) << CString(key) << " at " << station;
        return values;
    }

    // A cross-section of the number with pipes of the casing diameters given, drawn.
    void AddSection(const wchar_t* number, std::vector<const wchar_t*> casings) {
        // The host receives plain pointers to members of the fixture, so both holders have to stay
        // alive while the host may use them.
        sectiontest::SetPipeView(constructions);
        host.constructions = &constructions;
        templates.Add(sectiontest::ChannelTemplate());
        host.traceCutTemplates = &templates;
        wl::CTraceCutProject project = sectiontest::Project();
        project.SetProjectNumber(number);
        // The sample's own nets are dropped, so the widest casing can come only from the list
        // passed in.
        project.GetNets().clear();
        int netNumber = 1;
        for (const wchar_t* casing : casings) {
            wl::TraceCutNetProp net = sectiontest::PipeNet(L"Т", netNumber, 300.0 * netNumber);
            // The casing is entered as text in millimetres, while marks are in metres: 530 raises
            // a mark by 0.53.
            net.GetDevices().front().parameters[L"Dк, мм"] = casing;
            project.GetNets().push_back(net);
            ++netNumber;
        }
        // A failed ASSERT leaves only this helper; the calling test goes on without the section.
        ASSERT_TRUE(draft->GetTraceCutCollection().Create(project));
    }

    wl::profile::CProfObject* frame;
    CDeviceConstructHolder constructions;
    wl::CTraceCutProjectHolder templates;
    // The drawn pipes are filed under keys of the specification's register.
    cataloguetest::MarkKeys keys;
    const wltest::ScopedOption<CString> styleFile{L"trace-cut-opt", L"cut-opt-file",
                                                  sectiontest::DataFolderStyles(KEST_PLAN_DATA)};
    const wltest::ScopedOption<CString> styleName{L"trace-cut-opt", L"cut-dim-style-name",
                                                  sectiontest::kStyleName};
};

// The design ground of the sample rises from 105 at 0 to 110 at 100: 107.5 at 50.
TEST_F(PipeCellar, WhereTwoTracesMeetEachGivesAMarkAndThePipeOneDepth) {
    ASSERT_NE(frame, nullptr);
    // Both traces have the mark 104.5 at station 50, where the ground is 107.5, so the depth is
    // 104.5 - 107.5 = -3: negative means below the ground.
    Lay(CPoint2d(0.0, 104.0), CPoint2d(50.0, 104.5));
    Lay(CPoint2d(50.0, 104.5), CPoint2d(120.0, 105.0));
    // Equal marks of two traces are not merged here; the pipe's own row further down gives a
    // single value for the same station.
    EXPECT_EQ(Values(L"Отметки", 50.0), (std::vector<double>{104.5, 104.5}));
    EXPECT_EQ(Values(L"Отметки_низа_канала", 50.0).size(), 2U);
    const std::vector<double> depths = Values(L"Глубина", 50.0);
    ASSERT_EQ(depths.size(), 2U);
    EXPECT_NEAR(depths[0], -3.0, 1e-9);
    const std::vector<double> pipe = Values(L"Глубина_высота", 50.0);
    ASSERT_EQ(pipe.size(), 1U);
    EXPECT_NEAR(pipe[0], -3.0, 1e-9);
    // Halfway along the first trace the mark is interpolated: 104 + 0.5 * 25 / 50 = 104.25.
    EXPECT_NEAR(Values(L"Отметки", 25.0).at(0), 104.25, 1e-12);
    EXPECT_TRUE(Values(L"Отметки", 130.0).empty());
    // Init accepts a key that has no point values; the query is what comes back empty.
    EXPECT_TRUE(Values(L"Ширина", 50.0).empty());
    std::vector<CString> texts;
    EXPECT_FALSE(Data(L"Отметки")->GetPointTexts(50.0, texts));
}

TEST_F(PipeCellar, APipeAboveTheGroundShowsItsHeightAndInAChannelTheDepthOfItsTop) {
    ASSERT_NE(frame, nullptr);
    // At station 50 the ground is 107.5, so this pipe stands 108 - 107.5 = 0.5 above it, a
    // positive value.
    Lay(CPoint2d(40.0, 108.0), CPoint2d(60.0, 108.0));
    Lay(CPoint2d(80.0, 107.0), CPoint2d(90.0, 107.0), L"1", kThroughChannel, 1.3);
    // The ground lies at 109.25 at 85: the channel top 108.3 is 0.95 below it.
    EXPECT_NEAR(Values(L"Глубина_высота", 50.0).at(0), 0.5, 1e-9);
    EXPECT_NEAR(Values(L"Глубина_высота", 85.0).at(0), -0.95, 1e-9);
    EXPECT_NEAR(Values(L"Глубина_верх_канала", 85.0).at(0), -0.95, 1e-9);
    // The channel's bottom is the trace line itself: 107 - 109.25 = -2.25.
    EXPECT_NEAR(Values(L"Глубина_низ_канала", 85.0).at(0), -2.25, 1e-9);
    EXPECT_NEAR(Values(L"Отметки_верха_канала", 85.0).at(0), 108.3, 1e-9);
    // Station 70 lies in the gap between the traces, which end at 60 and start at 80.
    EXPECT_TRUE(Values(L"Глубина_высота", 70.0).empty());
}

TEST_F(PipeCellar, TheInsulationTopAddsTheWidestCasingOfTheSection) {
    ASSERT_NE(frame, nullptr);
    // The wider casing decides, whatever its place in the list: 100 + 0.53 = 100.53, where 325
    // would give 100.325.
    AddSection(L"1", {L"325", L"530"});
    Lay(CPoint2d(0.0, 100.0), CPoint2d(60.0, 100.0));
    Lay(CPoint2d(60.0, 100.0), CPoint2d(90.0, 100.0), L"1", kThroughChannel, 0.8);
    Lay(CPoint2d(90.0, 100.0), CPoint2d(120.0, 100.0), L"7");
    EXPECT_NEAR(Values(L"Отметка_верха_изоляции", 30.0).at(0), 100.53, 1e-9);
    // A channelless pipe's channel top is its insulation top, a channel's its own top.
    EXPECT_NEAR(Values(L"Отметки_верха_канала", 30.0).at(0), 100.53, 1e-9);
    EXPECT_NEAR(Values(L"Отметки_верха_канала", 75.0).at(0), 100.8, 1e-9);
    // Section 7 has no cross-section.
    EXPECT_TRUE(Values(L"Отметка_верха_изоляции", 100.0).empty());
    EXPECT_TRUE(Values(L"Отметки_верха_канала", 100.0).empty());
}

// One display unit: the option's value, the slope expected in that unit and the unit text expected
// with it.
struct SlopeCase {
    int unit;
    double value;
    const wchar_t* text;
};

// Takes the drawing helpers from PipeCellar and the unit under test from GetParam, so the body
// below runs once per SlopeCase.
class PipeSlopes : public PipeCellar, public testing::WithParamInterface<SlopeCase> {};

// A rise of 0.5 over 100 m.
TEST_P(PipeSlopes, AreShownInTheDisplayUnit) {
    ASSERT_NE(frame, nullptr);
    const wltest::ScopedOption<int> unit{L"profile_opt", L"profile-incline-unit", GetParam().unit};
    Lay(CPoint2d(0.0, 100.0), CPoint2d(100.0, 100.5));
    // A vertical drop at the very end of the range: it has no horizontal length to divide by, and
    // it must neither disturb the slope of 0 to 100 nor supply one of its own.
    Lay(CPoint2d(100.0, 100.5), CPoint2d(100.0, 99.0));
    double value = 0.0;
    ASSERT_TRUE(Data(L"Уклон")->GetRangeValue(0.0, 100.0, value));
    EXPECT_NEAR(value, GetParam().value, 1e-12);
    CString text;
    EXPECT_TRUE(Data(L"Уклон")->GetRangeText(0.0, 100.0, text));
    EXPECT_EQ(text, CString(GetParam().text));
    int kind = 0;
    // Preset text shows whether the call writes to it; for a slope it must come back unchanged.
    CString unitText, replacement = L"как было";
    // Cleared so that the number checked next can come only from GetRangeData and not from the
    // earlier GetRangeValue.
    value = 0.0;
    ASSERT_TRUE(Data(L"Уклон")->GetRangeData(0.0, 100.0, kind, value, unitText, replacement));
    EXPECT_EQ(kind, 2);
    EXPECT_NEAR(value, GetParam().value, 1e-12);
    EXPECT_EQ(unitText, CString(GetParam().text));
    EXPECT_EQ(replacement, CString(L"как было"));
    // Past the end only the drop lies under the range.
    EXPECT_FALSE(Data(L"Уклон")->GetRangeValue(100.0, 100.0, value));
    EXPECT_FALSE(Data(L"Уклон")->GetRangeData(100.0, 110.0, kind, value, unitText, replacement));
}

INSTANTIATE_TEST_SUITE_P(Units, PipeSlopes,
                         testing::Values(SlopeCase{3, 5.0, L"‰"}, SlopeCase{0, 0.005, L""},
                                         SlopeCase{4, 0.5, L"%"}));

TEST_F(PipeCellar, RangesGiveLengthSlantDistanceSectionAndLaying) {
    ASSERT_NE(frame, nullptr);
    // A 3-4-5 triangle: 3 along and 4 up give a slant distance of 5, which cannot be mistaken for
    // the horizontal length 3.
    Lay(CPoint2d(0.0, 100.0), CPoint2d(3.0, 104.0), L"2");
    Lay(CPoint2d(3.0, 104.0), CPoint2d(20.0, 104.0), L"", kThroughChannel, 0.5);
    double value = 0.0;
    ASSERT_TRUE(Data(L"Расстояние")->GetRangeValue(0.0, 3.0, value));
    EXPECT_NEAR(value, 5.0, 1e-12);
    int kind = 0;
    CString unit, text;
    ASSERT_TRUE(Data(L"Расстояние")->GetRangeData(0.0, 3.0, kind, value, unit, text));
    EXPECT_EQ(kind, 3);
    EXPECT_NEAR(value, 5.0, 1e-12);
    // No single trace spans 0 to 30; the first ends at 3 and the second at 20.
    EXPECT_FALSE(Data(L"Расстояние")->GetRangeValue(0.0, 30.0, value));
    kind = 7;
    // The ends are passed in reverse and the length is still positive, 20 - 3 = 17. The preset 7
    // shows that this row leaves the kind alone, while the slant distance sets it to 3.
    ASSERT_TRUE(Data(L"Длина")->GetRangeData(20.0, 3.0, kind, value, unit, text));
    EXPECT_EQ(kind, 7);
    EXPECT_DOUBLE_EQ(value, 17.0);

    CString section;
    ASSERT_TRUE(Data(L"Сечение")->GetRangeText(0.0, 3.0, section));
    EXPECT_EQ(section, CString(L"2 - 2"));
    CString unnamed = L"как было";
    // The call succeeds because a trace covers the range, yet the text keeps its preset value; a
    // true result alone does not mean that text was written.
    EXPECT_TRUE(Data(L"Сечение")->GetRangeText(3.0, 20.0, unnamed));
    EXPECT_EQ(unnamed, CString(L"как было"));
    EXPECT_FALSE(Data(L"Сечение")->GetRangeText(20.0, 40.0, unnamed));
    CString laying;
    ASSERT_TRUE(Data(L"Тип_прокладки")->GetRangeText(3.0, 20.0, laying));
    EXPECT_EQ(laying, CString(wl::CHeatMainSegment::GetLayingString(kThroughChannel)));
    // Init takes these keys as well, but every range query refuses them and the text stays
    // untouched.
    for (const wchar_t* key : {L"Маркировка", L"Изоляция"}) {
        CString none = L"как было";
        EXPECT_FALSE(Data(key)->GetRangeText(0.0, 3.0, none));
        EXPECT_EQ(none, CString(L"как было"));
        EXPECT_FALSE(Data(key)->GetRangeValue(0.0, 3.0, value));
        EXPECT_FALSE(Data(key)->GetRangeData(0.0, 3.0, kind, value, unit, text));
    }
}

TEST_F(PipeCellar, TheTracesAreTakenWhenTheDataIsMade) {
    ASSERT_NE(frame, nullptr);
    wl::CPipeData data;
    EXPECT_FALSE(data.Init(frame, L""));
    // Init needs the host's current draft, so without one it fails even for a good key. The draft
    // is put back before anything else is laid or asked.
    host.currentDraft = nullptr;
    EXPECT_FALSE(data.Init(frame, L"Отметки"));
    host.currentDraft = draft.get();
    // A profile without traces is taken; a trace laid later is not seen.
    ASSERT_TRUE(data.Init(frame, L"Отметки"));
    Lay(CPoint2d(0.0, 100.0), CPoint2d(20.0, 100.0));
    std::vector<double> values;
    // The object keeps the set of traces it found in Init, while the new object made on the next
    // line finds the trace.
    EXPECT_FALSE(data.GetPointValues(10.0, values));
    EXPECT_EQ(Values(L"Отметки", 10.0), std::vector<double>{100.0});
}

}  // namespace
