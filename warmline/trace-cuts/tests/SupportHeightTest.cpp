/*
 * Checks the height of a support, which GetSupportHeight derives from its "ГОСТ" and parameters,
 * and the greatest such height in a project. Standards without a rule of their own take a default
 * from the program options, so the fixture sets that option to a known value for the length of a
 * test.
 */
#include <gtest/gtest.h>

#include "platform/base/strings/Utf8.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/trace-cuts/SupportHeight.h"
#include "warmline/trace-cuts/TraceCutProject.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

namespace {

constexpr double kDefaultHeight = 125.0;

// The option is shared by the whole process. The old value is saved before the constructor body
// overwrites it and is put back in the destructor, so that other tests don't see the change.
class SupportHeight : public ::testing::Test {
protected:
    SupportHeight() : m_kept(Default()) { Default() = kDefaultHeight; }
    ~SupportHeight() override { Default() = m_kept; }

    // Returns a reference to the stored option, so assigning to it changes what the code under
    // test reads.
    static double& Default() {
        return wl::OptionValue<double>(L"slsupport-opt", L"def-support-height");
    }

private:
    double m_kept;
};

struct HeightCase {
    const wchar_t* gost;
    std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> parameters;
    double height;
};

tracing::SupportInfo Support(const HeightCase& c) {
    tracing::SupportInfo support;
    support.SetName(wl::kSupportPurpose);
    ParamMap parameters{{L"ГОСТ", c.gost}};
    for (const auto& [key, value] : c.parameters) parameters[key] = value;
    support.SetInfoMap(parameters);
    return support;
}

TEST_F(SupportHeight, EachCatalogueDrawingHasItsRule) {
    // Some rules subtract half the outer diameter: 250 - 219 / 2 = 140.5, and 200.5 - 109.5 = 91
    // with a decimal comma. Where a drawing has its own key, others are ignored, as with "Hs, мм"
    // of 1 beside "H, мм" of 110. The last standard has no rule, so its 95 is passed over for the
    // default.
    const HeightCase cases[] = {
        {L"Серия 313.ТС-006.000", {{L"Тип", L"в канале"}, {L"Hs, мм", L"180"}}, 180.0},
        {L"Серия 313.ТС-006.000",
         {{L"Тип", L"на эстакаде"}, {L"R1p, мм", L"250"}, {L"Дх, мм", L"219"}},
         140.5},
        {L"Серия 313.ТС-008.00", {{L"Вид", L"2"}, {L"Дх, мм", L"219"}, {L"Ду, мм", L"108"}}, 155.5},
        {L"Серия 313.ТС-008.00", {{L"Вид", L"1"}, {L"Дх, мм", L"159"}, {L"Ду, мм", L"57"}}, 151.0},
        {L"Серия 313.ТС-008.00",
         {{L"Вид", L"3"}, {L"R1p, мм", L"200,5"}, {L"Дх, мм", L"219"}},
         91.0},
        {L"ТС-623.000 СБ", {{L"Hs, мм", L"95"}}, 95.0},
        {L"ТС-624.000 СБ", {{L"H, мм", L"110"}, {L"Hs, мм", L"1"}}, 110.0},
        {L"ТС-625.000 СБ", {{L"Hs, мм", L"120"}}, 120.0},
        {L"ТС-626.000 СБ", {{L"Hk, мм", L"130"}}, 130.0},
        // A missing value reads as 0.
        {L"ТС-626.000 СБ", {}, 0.0},
        {L"ГОСТ 14911-82", {{L"Hs, мм", L"95"}}, kDefaultHeight},
    };
    for (const HeightCase& c : cases) {
        // No case expects a negative height, so a call that leaves the value unset is noticed.
        double height = -1.0;
        EXPECT_TRUE(wl::GetSupportHeight(Support(c), height));
        EXPECT_DOUBLE_EQ(height, c.height) << platform::WideToUtf8(c.gost);
    }
}

TEST_F(SupportHeight, AProjectTakesItsHighestSupportAndKeepsTheStartWithoutOne) {
    wl::CTraceCutProject project;
    // The argument is both input and output: it is a lower bound that only a higher support
    // raises. An empty project therefore leaves 50.
    double height = 50.0;
    EXPECT_TRUE(wl::GetProjectSupportHeight(project, height));
    EXPECT_EQ(height, 50.0);
    wl::TraceCutNetProp low = cuttest::Net(L"Т1");
    low.AppendDevice(
        cuttest::Device(wl::kSupportPurpose, {{L"ГОСТ", L"ТС-623.000 СБ"}, {L"Hs, мм", L"95"}}));
    wl::TraceCutNetProp high = cuttest::Net(L"Т2");
    high.AppendDevice(
        cuttest::Device(wl::kSupportPurpose, {{L"ГОСТ", L"ТС-626.000 СБ"}, {L"Hk, мм", L"130"}}));
    // The net in the middle has no support and must not end the search, so the 130 after it is
    // still found.
    project.GetNets() = {low, cuttest::PipeNet(L"Т3", L"108"), high};
    EXPECT_TRUE(wl::GetProjectSupportHeight(project, height));
    EXPECT_EQ(height, 130.0);
    // The highest support, 130, is below this start value, which therefore stays.
    height = 200.0;
    EXPECT_TRUE(wl::GetProjectSupportHeight(project, height));
    EXPECT_EQ(height, 200.0);
}

}  // namespace
