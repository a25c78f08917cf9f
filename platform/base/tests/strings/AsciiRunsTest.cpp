/*
 * Checks that WidenAsciiRun turns the leading ASCII bytes of a text into wide characters, returns
 * how many there were and leaves the rest of the buffer untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/AsciiRuns.h"
#include "platform/base/strings/Utf8.h"

namespace {

// Bytes and where their ASCII run ends: before, inside and after the sixteen-byte steps, and in
// the shorter steps of short texts.
struct RunCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string bytes;
    std::size_t run;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

// Must stay above kRuns, which is built from it: globals of one file are initialised in the order
// they are defined.
const std::string kAscii(40, 'q');

const RunCase kRuns[] = {
    {"Empty", "", 0},
    {"Short", "id", 2},
    {"AllAscii", kAscii, 40},
    {"NonAsciiFirst", "Ж" + kAscii, 0},
    {"NonAsciiInFirstStep", kAscii.substr(0, 5) + "Ж" + kAscii, 5},
    {"NonAsciiAfterOneStep", kAscii.substr(0, 16) + "Ж", 16},
    {"NonAsciiInSecondStep", kAscii.substr(0, 17) + "Ж" + kAscii, 17},
    {"NonAsciiLastOfTwoSteps", kAscii.substr(0, 31) + "Ж", 31},
    {"ControlAndDelete", std::string("\t\x7F\x01", 3) + kAscii, 43},
    // Shorter than a step, and the overlapping steps that end a text.
    {"FourToSeven", kAscii.substr(0, 5), 5},
    {"NonAsciiInLastFour", kAscii.substr(0, 4) + "Ж", 4},
    {"EightToFifteen", kAscii.substr(0, 13), 13},
    {"NonAsciiInLastEight", kAscii.substr(0, 7) + "Ж", 7},
    {"NonAsciiInFirstEight", "Ж" + kAscii.substr(0, 8), 0},
    {"TailAfterOneStep", kAscii.substr(0, 21), 21},
    {"NonAsciiInTail", kAscii.substr(0, 20) + "Ж", 20},
};

class AsciiRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(AsciiRunTest, WidensTheRunAndWritesNothingPastIt) {
    const RunCase& c = GetParam();
    // Filled with a mark that no case contains and one longer than the text, so a write past the
    // run shows up.
    std::wstring out(c.bytes.size() + 1, L'#');
    EXPECT_EQ(platform::WidenAsciiRun(c.bytes, out.data()), c.run);
    EXPECT_EQ(out.substr(0, c.run), platform::Utf8ToWide(c.bytes.substr(0, c.run)));
    EXPECT_EQ(out.substr(c.run), std::wstring(out.size() - c.run, L'#'));
}

INSTANTIATE_TEST_SUITE_P(Bytes, AsciiRunTest, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
