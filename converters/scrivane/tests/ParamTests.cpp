// One option's text, the property group and the text of numbers.

#include <gtest/gtest.h>

#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "converters/scrivane/Containers.h"
#include "converters/scrivane/Param.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TableRow.h"

namespace {

using CPipe::CParam;
using CPipe::CParamProp;

// Write puts its text into the caller's string; starting from an empty one leaves exactly what
// this one option contributes, including its leading space.
std::string Written(const CParam& param) {
    std::string out;
    param.Write(out);
    return out;
}

CParam WithValue(const char* option, const char* unit, const std::string& value) {
    CParam param(option, unit);
    param.SetValue(value);
    return param;
}

TEST(ScrivaneParam, WriteForms) {
    struct Case {
        const char* option;
        const char* unit;
        std::string value;
        std::string written;
    };
    // An empty value drops the whole option, name and unit included. A space between other
    // characters brings quotes, with the unit after the closing quote, but a lone space or a tab
    // does not. An option that ends in a space, such as "-fixd ", keeps it, so two spaces stand
    // before its value.
    const std::vector<Case> cases{
        {"-de", "mm", "", ""},
        {"-de", "mm", "159", " -de 159mm"},
        {"-name", "", "Pipe 1", " -name \"Pipe 1\""},
        {"-w", "m", "a b", " -w \"a b\"m"},
        {"-add", "", " ", " -add  "},
        {"-name", "", "a\tb", " -name a\tb"},
        {"", "m", "2.5", " 2.5m"},
        {"-fixd ", "", "XY", " -fixd  XY"},
    };
    for (const Case& c : cases) {
        // The parentheses make a std::string first; two plain character pointers could not be
        // added.
        SCOPED_TRACE(c.option + (" " + c.value));
        EXPECT_EQ(Written(WithValue(c.option, c.unit, c.value)), c.written);
    }
}

TEST(ScrivaneParam, PropertyIsANameValuePairWithItsComma) {
    // Unlike an option, a property has no leading space and its value gets no quotes of its own:
    // "a b" becomes "h=a bm,". The quotes belong to the group around all properties.
    CParamProp prop("h", "m");
    EXPECT_EQ(Written(prop), "");
    prop.SetValue(std::string("1.5"));
    EXPECT_EQ(Written(prop), "h=1.5m,");
    prop.SetValue(std::string("a b"));
    EXPECT_EQ(Written(prop), "h=a bm,");
}

TEST(ScrivaneParam, APropertyValueHoldingASeparatorIsRefusedNamingTheProperty) {
    // Comma, equals sign and semicolon are tried inside a value and alone. "1,5" shows that a
    // decimal comma is refused as well, since the comma already ends a property.
    const char* values[] = {"a,b", "a=b", "a;b", ",", "=", ";", "1,5"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        CPipe::TrenchData trench;
        // Another property is filled first, so the final text shows that a refusal leaves the rest
        // of the group untouched: h=1.5m stays and no KEY appears.
        trench[CPipe::TrenchKind::H].SetValue(std::string("1.5"));
        // Through the set, as records store their values.
        try {
            trench[CPipe::TrenchKind::Key].SetValue(std::string(value));
            ADD_FAILURE() << "taken";
        } catch (const CPipe::CPropertyValueError& error) {
            const std::string message = error.what();
            // The message has to carry both the property name and the offending value, so that the
            // bad input can be found from the error alone.
            EXPECT_NE(message.find("KEY"), std::string::npos) << message;
            EXPECT_NE(message.find(value), std::string::npos) << message;
        }
        std::string out;
        trench.WriteParams(out);
        EXPECT_EQ(out, " \\set \"h=1.5m\"");
    }
}

TEST(ScrivaneParam, PropertyGroupDropsTheLastCommaAndIsAlwaysOpened) {
    CPipe::TrenchData trench;
    std::string out;
    trench.WriteParams(out);
    EXPECT_EQ(out, " \\set \"\"");
    trench[CPipe::TrenchKind::Hc].SetValue(std::string("false"));
    // Emptied so that the next check holds whether WriteParams appends or overwrites.
    out.clear();
    trench.WriteParams(out);
    EXPECT_EQ(out, " \\set \"hc=false\"");
}

TEST(ScrivaneParam, IntegersInDecimal) {
    CParam param("-number", "");
    // Zero must come out as "0" and not count as an empty value; 2147483647 is the largest 32-bit
    // int and must get neither grouping nor an exponent.
    for (const auto& [number, text] : std::vector<std::pair<int, std::string>>{
             {-5, "-5"}, {0, "0"}, {2147483647, "2147483647"}}) {
        param.SetValue(number);
        EXPECT_EQ(param.Value(), text);
    }
}

// Python's '%.12g' is the oracle; values travel to it in hexadecimal, exactly.
TEST(ScrivaneParam, RealsAsPythonFormatsThem) {
    // The values sit on both sides of the points where %.12g changes form: 1e-4 stays "0.0001" but
    // 1e-5 becomes "1e-05", and twelve digits stay plain while 1e12 turns to "1e+12". Others check
    // rounding to twelve digits and the sign of negative zero.
    const std::vector<double> values{1e-5,
                                     1e-4,
                                     0.1,
                                     1.0 / 3.0,
                                     159,
                                     4.5,
                                     2e6,
                                     123456789012.0,
                                     1234567890123.0,
                                     1e12,
                                     -0.0,
                                     -0.5,
                                     std::numbers::pi / 2,
                                     std::numbers::pi / 6,
                                     17.15,
                                     1.5e-300,
                                     0.000123456789012345};
    // Program, -c and script take the first three places, so values[i] is arguments[3 + i]. Python
    // sees the numbers from sys.argv[1] on.
    std::vector<std::string> arguments{
        "/usr/bin/python3", "-c",
        "import sys\nfor a in sys.argv[1:]: print('%.12g' % float.fromhex(a))"};
    for (const double value : values) {
        // "%a" writes a double in some two dozen characters, well within the buffer, and loses no
        // bits on the way.
        char hex[64];
        std::snprintf(hex, sizeof hex, "%a", value);
        arguments.emplace_back(hex);
    }
    const kest::testing::ProgramResult python = kest::testing::RunProgram(arguments);
    // Stops here if Python did not run: every line read below would be empty, and the loop would
    // report formatting errors that are none.
    ASSERT_TRUE(python.ran && python.exitCode == 0) << python.errors;
    std::istringstream expected(python.output);
    CParam param("-x", "");
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string line;
        // Python prints one line per argument in the same order, so reading line by line keeps
        // each text with its value.
        std::getline(expected, line);
        param.SetValue(values[i]);
        EXPECT_EQ(param.Value(), line) << "for " << arguments[3 + i];
    }
}

TEST(ScrivaneParam, RealsOfTheExamples) {
    // The expected texts are fixed here, so the number format stays covered even where the
    // comparison with Python cannot run.
    const std::vector<std::pair<double, std::string>> cases{
        {1e-5, "1e-05"},
        {1e-4, "0.0001"},
        {1e12, "1e+12"},
        {123456789012.0, "123456789012"},
        {-0.0, "-0"},
        {std::numbers::pi / 2, "1.57079632679"},
        {1.0 / 3.0, "0.333333333333"},
        {1234567890123.0, "1.23456789012e+12"},
    };
    CParam param("-x", "");
    for (const auto& row : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, row));
        const auto& [value, text] = row;
        param.SetValue(value);
        EXPECT_EQ(param.Value(), text);
    }
}

}  // namespace
