#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/params/AttProperties.h"
#include "core/params/CoreParam.h"
#include "core/tests/PythonOracle.h"
#include "platform/base/strings/Utf8.h"

namespace {

// A value made by one setter, the views it must show and the formats Python applies to
// give the expected texts ("" where the text is given literally).
struct Case {
    const char* what;
    std::function<void(CoreParam&)> set;
    CoreParam::Type type;
    const wchar_t* str;  // null: Python's `strFormat` of `real`
    int integer;
    double real;
    const char* strFormat;
    const char* toStringFormat;  // "": ToString is the text view; else Python's format
    std::vector<double> toStringValues;
};

std::string Number(double value) {
    if (std::isnan(value)) return "nan";
    std::ostringstream out;
    out.precision(17);
    out << value;
    return out.str();
}

std::string Request(const char* format, const std::vector<double>& values) {
    std::string line = format;
    for (const double v : values) line += "\t" + Number(v);
    return line + "\n";
}

TEST(CoreParamViews, EverySetterFillsTheViewsOfItsTypeAsCFormattingDoes) {
    const double nan = std::nan("");
    const std::vector<Case> cases = {
        {"a text with a decimal comma",
         [](CoreParam& p) { p.SetValue(CString(L"12,5")); },
         CoreParam::eStr,
         L"12,5",
         12,
         12.5,
         "",
         "",
         {}},
        {"a number between blanks",
         [](CoreParam& p) { p.SetValue(CString(L" 7 ")); },
         CoreParam::eStr,
         L" 7 ",
         7,
         7.0,
         "",
         "",
         {}},
        {"a text that is no number",
         [](CoreParam& p) { p.SetValue(CString(L"Ду 100")); },
         CoreParam::eStr,
         L"Ду 100",
         0,
         0.0,
         "",
         "",
         {}},
        {"a text beyond 32 bits",
         [](CoreParam& p) { p.SetValue(CString(L"99999999999")); },
         CoreParam::eStr,
         L"99999999999",
         INT_MAX,
         99999999999.0,
         "",
         "",
         {}},
        {"a negative text beyond 32 bits",
         [](CoreParam& p) { p.SetValue(CString(L"-99999999999.5")); },
         CoreParam::eStr,
         L"-99999999999.5",
         INT_MIN,
         -99999999999.5,
         "",
         "",
         {}},
        {"an empty text", [](CoreParam& p) { p = L""; }, CoreParam::eStr, L"", 0, 0.0, "", "", {}},
        {"an integer",
         [](CoreParam& p) { p = 5; },
         CoreParam::eInt,
         nullptr,
         5,
         5.0,
         "%d",
         "%d",
         {5}},
        {"the smallest integer",
         [](CoreParam& p) { p.SetValue(INT_MIN); },
         CoreParam::eInt,
         nullptr,
         INT_MIN,
         INT_MIN,
         "%d",
         "%d",
         {INT_MIN}},
        {"a real just below 3",
         [](CoreParam& p) { p = 2.99999; },
         CoreParam::eDbl,
         nullptr,
         2,
         2.99999,
         "%.10f",
         "%.14f",
         {2.99999}},
        {"a negative real",
         [](CoreParam& p) { p.SetValue(-2.5); },
         CoreParam::eDbl,
         nullptr,
         -2,
         -2.5,
         "%.10f",
         "%.14f",
         {-2.5}},
        {"a tenth",
         [](CoreParam& p) { p.SetValue(0.1); },
         CoreParam::eDbl,
         nullptr,
         0,
         0.1,
         "%.10f",
         "%.14f",
         {0.1}},
        {"a real beyond 32 bits",
         [](CoreParam& p) { p.SetValue(1e20); },
         CoreParam::eDbl,
         nullptr,
         INT_MAX,
         1e20,
         "%.10f",
         "%.14f",
         {1e20}},
        {"a negative real beyond 32 bits",
         [](CoreParam& p) { p.SetValue(-3e9); },
         CoreParam::eDbl,
         nullptr,
         INT_MIN,
         -3e9,
         "%.10f",
         "%.14f",
         {-3e9}},
        {"not a number",
         [nan](CoreParam& p) { p.SetValue(nan); },
         CoreParam::eDbl,
         nullptr,
         0,
         nan,
         "%.10f",
         "%.14f",
         {nan}},
        {"a 2D point",
         [](CoreParam& p) { p.SetValue(AcGePoint2d(1.5, -2)); },
         CoreParam::ePoint2d,
         L"",
         0,
         0.0,
         "",
         "%.14f, %.14f",
         {1.5, -2}},
        {"a 3D point",
         [](CoreParam& p) { p.SetValue(AcGePoint3d(1, 2, 3)); },
         CoreParam::ePoint3d,
         L"",
         0,
         0.0,
         "",
         "%.14f %.14f %.14f",
         {1, 2, 3}},
        {"an integer and then a point",
         [](CoreParam& p) {
             p = 5;
             p.SetValue(AcGePoint3d(0.125, -7, 1e-3));
         },
         CoreParam::ePoint3d,
         L"5",
         5,
         5.0,
         "",
         "%.14f %.14f %.14f",
         {0.125, -7, 1e-3}},
    };

    std::string requests;
    for (const Case& c : cases) {
        if (c.str == nullptr) requests += Request(c.strFormat, {c.real});
        if (*c.toStringFormat != 0) requests += Request(c.toStringFormat, c.toStringValues);
    }
    std::istringstream answers(coretest::RunPython("percent_format.py", {}, requests));
    auto next = [&answers] {
        std::string line;
        std::getline(answers, line);
        return platform::Utf8ToWide(line);
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreParam value;
        c.set(value);
        EXPECT_EQ(value.GetType(), c.type);
        const std::wstring str = c.str != nullptr ? std::wstring(c.str) : next();
        EXPECT_EQ(value.GetStr().str(), str);
        EXPECT_EQ(value.GetInt(), c.integer);
        if (std::isnan(c.real))
            EXPECT_TRUE(std::isnan(value.GetDbl()));
        else
            EXPECT_EQ(value.GetDbl(), c.real);
        const std::wstring text = *c.toStringFormat == 0 ? str : next();
        EXPECT_EQ(value.ToString().str(), text);
    }
}

// The views a setter leaves are those the setter before gave, whichever is asked for first.
TEST(CoreParamViews, ASetterLeavesTheOtherViewsAsTheOneBeforeGaveThem) {
    CoreParam text;
    text.SetValue(CString(L"12,5 м"));
    text.SetValue(AcGePoint2d(3, 4));
    EXPECT_EQ(text.GetInt(), 12);
    EXPECT_EQ(text.GetDbl(), 12.5);
    EXPECT_EQ(text.GetStr().str(), L"12,5 м");

    CoreParam copied = text;
    copied.SetValue(CString(L"-7"));
    const CoreParam kept = copied;
    copied.SetValue(2.75);
    EXPECT_EQ(kept.GetInt(), -7);
    EXPECT_EQ(kept.GetDbl(), -7.0);
    EXPECT_EQ(copied.GetInt(), 2);
    EXPECT_EQ(copied.GetDbl(), 2.75);

    CoreParam number;
    number.SetValue(40);
    number.SetValue(CString(L"x"));
    EXPECT_EQ(number.GetInt(), 0);
    EXPECT_EQ(number.GetDbl(), 0.0);
}

TEST(CoreParamViews, PointsKeepTheirCoordinates) {
    CoreParam value;
    value.SetValue(AcGePoint2d(3, 4));
    EXPECT_EQ(value.GetPoint3d(), AcGePoint3d(3, 4, 0));
    EXPECT_EQ(value.GetPoint2d(), AcGePoint2d(3, 4));
    value.SetValue(AcGePoint3d(1, 2, 3));
    EXPECT_EQ(value.GetPoint2d(), AcGePoint2d(1, 2));
    EXPECT_EQ(CoreParam().ToString(), L"");
}

TEST(CoreParamPlacement, CopiesShareThePlacementUntilOneIsGivenItsOwn) {
    CoreParam first;
    first.SetAttParam(AttProperties());
    CoreParam second = first;
    first.GetAttParam().SetLocation(AcGePoint2d(5, 6));
    EXPECT_EQ(second.GetAttParam().GetLocation(), AcGePoint2d(5, 6));

    second.SetAttParam(AttProperties());
    second.GetAttParam().SetLocation(AcGePoint2d(1, 1));
    EXPECT_EQ(first.GetAttParam().GetLocation(), AcGePoint2d(5, 6));
    EXPECT_EQ(second.GetAttParam().GetLocation(), AcGePoint2d(1, 1));
}

TEST(CoreParamPlacement, AValueAskedForAPlacementItNeverHadGetsAnEmptyOne) {
    CoreParam value;
    EXPECT_FALSE(value.HasAttParam());
    AttProperties& placement = value.GetAttParam();
    EXPECT_TRUE(value.HasAttParam());
    EXPECT_EQ(placement.GetFlags(), 0);
    EXPECT_EQ(placement.GetTextOption(), nullptr);
}

}  // namespace
