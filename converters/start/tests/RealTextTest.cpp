// A real value that many keys take, worked out once: a key set from it holds, shows and writes
// what a key set from the number itself does, and the last text kept is never a stale one.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "converters/start/NumberText.h"
#include "converters/start/RealText.h"
#include "converters/start/STARTModel.h"
#include "converters/start/tests/StartTestSupport.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A value and the text a key writes for it: "%.6f" without its trailing zeros and point, "0"
// below 1e-9; null for a text too long for a key's bytes, which DoubleToText gives.
struct Case {
    double value;
    const char* text;
};

// Zero of both signs and near it, whole numbers, fractions either side of the sixth decimal's
// half, values whose text does not fit a key's bytes, and the non-finite ones.
const std::vector<Case> kCases{
    {0.0, "0"},
    {-0.0, "0"},
    {1e-10, "0"},
    {-1e-10, "0"},
    {0.9e-9, "0"},
    {1e-9, "0"},
    {-1e-9, "-0"},
    {2.0, "2"},
    {-7.0, "-7"},
    {0.1, "0.1"},
    {0.0025, "0.0025"},
    {-0.0025, "-0.0025"},
    {0.0000005, "0"},
    {0.0000015, "0.000002"},
    {0.1234565, "0.123456"},
    {1.2345675, "1.234568"},
    {-0.1234565, "-0.123456"},
    {0.00000049, "0"},
    {1.0000005, "1.000001"},
    {1.0000004, "1"},
    {123456.789, "123456.789"},
    {1e7, "10000000"},
    {-1e7, "-10000000"},
    {1e15, nullptr},
    {1e300, nullptr},
    {-1e300, nullptr},
    {kInfinity, "inf"},
    {-kInfinity, "-inf"},
    {kNaN, "nan"},
    {-kNaN, "-nan"},
};

std::wstring TextOf(const Case& c) {
    if (c.text == nullptr) return start::DoubleToText(c.value);
    const std::string text = c.text;
    return {text.begin(), text.end()};
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The text of the case, held as its bytes when it fits.
void ExpectTextOf(const start::RealText& text, const Case& c) {
    EXPECT_EQ(Bits(text.Value()), Bits(c.value));
    ASSERT_EQ(text.Bytes().Held(), c.text != nullptr);
    if (c.text == nullptr) return;
    EXPECT_EQ(text.Bytes().Bytes(), c.text);
}

// The lot's keys as a save and a listing find them, their reals' bits first.
void ExpectSameKeys(const start::CPipeLot& ours, const start::CPipeLot& expected) {
    std::vector<const start::CStartTag*> ourKeys;
    std::vector<const start::CStartTag*> expectedKeys;
    ours.GetItems(ourKeys);
    expected.GetItems(expectedKeys);
    ASSERT_EQ(ourKeys.size(), expectedKeys.size());
    for (std::size_t at = 0; at < ourKeys.size(); ++at)
        EXPECT_EQ(Bits(ourKeys[at]->GetDbl()), Bits(expectedKeys[at]->GetDbl())) << at;
    starttest::ExpectSameKeys(ours, expected);
}

// The one real key set on a lot.
const start::CStartTag& RealKey(const start::CPipeLot& lot) {
    std::vector<const start::CStartTag*> keys;
    lot.GetItems(keys);
    const start::CStartTag* real = nullptr;
    for (const start::CStartTag* key : keys)
        if (key->GetType() == start::CStartTag::kReal) real = key;
    EXPECT_NE(real, nullptr);
    return *real;
}

TEST(StartRealText, APipeSetFromRealTextsSavesAsOneSetFromTheNumbers) {
    start::CSTARTModel fromNumbers;
    fromNumbers.Init();
    start::CSTARTModel fromTexts;
    fromTexts.Init();
    for (const Case& c : kCases) {
        start::CPipeLot& lot = fromNumbers.GetPipeLot4M().AppendNew();
        lot.Init();
        lot.SetX(c.value);
        start::CPipeLot& texted = fromTexts.GetPipeLot4M().AppendNew();
        texted.Init();
        texted.SetX(start::RealText(c.value));
    }
    EXPECT_EQ(starttest::SavedModel(fromTexts), starttest::SavedModel(fromNumbers));
    auto texted = fromTexts.GetPipeLot4M().GetList().begin();
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        ExpectSameKeys(*texted, fromNumbers.GetPipeLot4M().GetList().front());
        EXPECT_EQ(RealKey(*texted).GetStr(), TextOf(c));
        fromNumbers.GetPipeLot4M().GetList4M().pop_front();
        ++texted;
    }
}

// Each value asked for in turn, after itself, and after every other, as neighbours whose first
// bits are the same: the text given is always the value's own.
TEST(StartRealText, TheRecentTextIsTheTextOfTheValueAskedFor) {
    start::RecentRealText recent;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        ExpectTextOf(recent.For(c.value), c);
        ExpectTextOf(recent.For(c.value), c);
    }
    for (const Case& first : kCases) {
        for (const Case& second : kCases) {
            SCOPED_TRACE(testing::Message() << first.value << " then " << second.value);
            ExpectTextOf(recent.For(first.value), first);
            ExpectTextOf(recent.For(second.value), second);
        }
    }  // Runs of values coming round again, fewer and more of them than the texts kept.
    for (const std::size_t period : {2u, 3u, 5u, 7u}) {
        for (std::size_t at = 0; at < 3 * period; ++at) {
            const Case& c = kCases[at % period % kCases.size()];
            SCOPED_TRACE(testing::Message() << "period " << period << ", value " << c.value);
            ExpectTextOf(recent.For(c.value), c);
        }
    }
}

// A key whose text has been asked for keeps it, and a reference held to it shows each real
// text set later once asked again.
TEST(StartRealText, AKeyThatKeepsItsTextShowsTheRealTextSetLater) {
    start::CPipeLot lot;
    lot.Init();
    lot.SetX(4.0);
    const start::CStartTag* x = &RealKey(lot);
    const std::wstring& held = x->GetStr();
    EXPECT_EQ(held, L"4");
    start::RecentRealText recent;
    for (const double value : {0.0025, 0.0025, -7.5, 0.0, 1e300}) {
        lot.SetX(recent.For(value));
        EXPECT_EQ(&x->GetStr(), &held);
        EXPECT_EQ(held, start::DoubleToText(value));
    }
}

}  // namespace
