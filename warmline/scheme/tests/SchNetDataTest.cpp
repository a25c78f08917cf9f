// The pipe lines of a diagram net as their stored text, and the net's axis as the other kinds
// find it: which points lie on it and where its pipe lines cross it.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "warmline/scheme/net/SchNetData.h"

namespace {

using kest::geometry::CPoint2d;
using wl::scheme::NetInfo;
using wl::scheme::SchNetData;

// Converts the stored wide text to UTF-8 so that the expected values can be plain narrow literals,
// Cyrillic marks included.
std::string Text(const std::vector<NetInfo>& lines) {
    CString text;
    EXPECT_TRUE(wl::scheme::FormatNetInfoVec(lines, text));
    return platform::WideToUtf8(text.GetString());
}

TEST(SchNetText, APipeLineIsWrittenWithFourteenDecimalsAndSpacesForEmptyTexts) {
    // A piece is mark, first point, second point and label, each ended by "#", and the piece
    // itself by ";". The empty label becomes one space, hence "# #;" at the end.
    EXPECT_EQ(Text({{L"Т1", L"", {10, 0}, {20, 5}}}),
              "Т1#10.00000000000000+0.00000000000000#20.00000000000000+5.00000000000000# #;");
    // No lines give an empty text, not a lone separator.
    EXPECT_EQ(Text({}), "");
}

TEST(SchNetText, WhatIsWrittenReadsBack) {
    // The second line tries the number format: 1/3 has no finite decimal form, and 1e-9 must
    // survive fixed notation. The third puts both separators and a backslash into the texts.
    const std::vector<NetInfo> lines = {{L"Т1", L"Ду 100", {10, -2.5}, {20, 5}},
                                        {L"", L"", {1.0 / 3.0, 0}, {-4, 1e-9}},
                                        {L"В#1;2", L"a\\b#", {0, 0}, {1, 1}}};
    CString text;
    wl::scheme::FormatNetInfoVec(lines, text);
    std::vector<NetInfo> read;
    ASSERT_TRUE(wl::scheme::ParseNetInfoVec(text, read));
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        // Fourteen decimals round by at most 5e-15, well inside this tolerance, but exact equality
        // would fail for 1/3.
        EXPECT_NEAR(read[i].p1.x, lines[i].p1.x, 1e-13);
        EXPECT_NEAR(read[i].p1.y, lines[i].p1.y, 1e-13);
        EXPECT_NEAR(read[i].p2.x, lines[i].p2.x, 1e-13);
        EXPECT_NEAR(read[i].p2.y, lines[i].p2.y, 1e-13);
    }
    EXPECT_EQ(read[0].label, CString(L"Ду 100"));
    // An empty text comes back as the space it was written as.
    EXPECT_EQ(read[1].mark, CString(L" "));
    EXPECT_EQ(read[1].label, CString(L" "));
    // The note format may put the separators into a mark or label.
    EXPECT_EQ(read[2].mark, CString(L"В#1;2"));
    EXPECT_EQ(read[2].label, CString(L"a\\b#"));
}

// Only the separators need special writing. A "+" in a label stays bare, because it has a meaning
// only inside a point.
TEST(SchNetText, TextsWithoutSeparatorsAreWrittenAsTheyAre) {
    EXPECT_EQ(
        Text({{L"Т1 (подача)", L"x+y", {0, 0}, {1, 0}}}),
        "Т1 (подача)#0.00000000000000+0.00000000000000#1.00000000000000+0.00000000000000#x+y#;");
    // And a lone backslash of an older drawing stays one.
    std::vector<NetInfo> read;
    ASSERT_TRUE(wl::scheme::ParseNetInfoVec(L"a\\P#1+2#3+4#b#;", read));
    EXPECT_EQ(read[0].mark, CString(L"a\\P"));
}

// Reading stops at the first malformed piece and returns false, but the lines already read stay in
// the result. The third case fails on its first piece, so it leaves none.
TEST(SchNetText, ABadPieceEndsTheReadingAndKeepsTheLinesBeforeIt) {
    const struct {
        const wchar_t* text;
        std::size_t lines;
        bool read;
    } cases[] = {
        {L"a#1+2#3+4#b#;c#5#6+7#d#;", 1, false},  // a point without "+"
        {L"a#1+2#3+4#b#;c#5+1#6+7#;", 1, false},  // three parts
        {L"a#1+2+3#3+4#b#;", 0, false},
        {L";;a#1+2#3+4#b#;;", 1, true},  // empty pieces are dropped
        {L"", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.text));
        // Starts with a stale entry: the expected counts hold only if the parser clears the
        // vector, also when it fails or the text is empty.
        std::vector<NetInfo> read = {{L"old", L"", {}, {}}};
        EXPECT_EQ(wl::scheme::ParseNetInfoVec(c.text, read), c.read);
        EXPECT_EQ(read.size(), c.lines);
    }
    std::vector<NetInfo> read;
    wl::scheme::ParseNetInfoVec(L"a#1+2#3+4#b#;c#5#6+7#d#;", read);
    EXPECT_EQ(read[0].mark, CString(L"a"));
    EXPECT_EQ(read[0].label, CString(L"b"));
    EXPECT_EQ(read[0].p1, CPoint2d(1, 2));
    EXPECT_EQ(read[0].p2, CPoint2d(3, 4));
}

TEST(SchNetAxis, APointNearTheMiddleOfALongAxisCountsAsOnIt) {
    SchNetData net;
    net.endPt = CPoint2d(10, 0);
    const struct {
        CPoint2d point;
        bool on;
    } cases[] = {{{5, 0.002}, true}, {{5, 0.003}, false},     {{0, 0}, true},
                 {{10, 0}, true},    {{10.000001, 0}, false}, {{-1, 0}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(net.Contains(c.point), c.on);
    }
}

// An axis along X from 0 to 10 with lines 1.5 above and below it.
SchNetData TwoLineNet() {
    SchNetData net;
    net.endPt = CPoint2d(10, 0);
    net.netInfoVec = {{L"Т1", L"", {0, 1.5}, {10, 1.5}}, {L"Т2", L"", {0, -1.5}, {10, -1.5}}};
    return net;
}

// Points come back in the order of netInfoVec, one for each line that the normal meets. Both ends
// of the axis count as places on it.
TEST(SchNetAxis, PipeLinesCrossTheNormalAtAPointOfTheAxis) {
    const SchNetData net = TwoLineNet();
    std::vector<CPoint2d> points;
    ASSERT_TRUE(net.GetNetPoints({4, 0}, points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], CPoint2d(4, 1.5));
    EXPECT_EQ(points[1], CPoint2d(4, -1.5));
    ASSERT_TRUE(net.GetNetPoints({0, 0}, points));
    EXPECT_EQ(points[1], CPoint2d(0, -1.5));
    // Slightly off the axis but within its tolerance, so the crossing is still found at the line's
    // end.
    ASSERT_TRUE(net.GetNetPoints({10, 0.0000005}, points));
    EXPECT_EQ(points[0], CPoint2d(10, 1.5));
    // The vector still holds two points from the call before; a refused place must empty it.
    EXPECT_FALSE(net.GetNetPoints({4, 0.01}, points));
    EXPECT_TRUE(points.empty());
    // The point is on the axis, but with no pipe lines there is nothing to cross, which also
    // counts as failure.
    const SchNetData bare{{}, {0, 0}, {10, 0}, true, {}};
    EXPECT_FALSE(bare.GetNetPoints({4, 0}, points));
}

TEST(SchNetAxis, TheBundleReachIsTheFarthestPipeLine) {
    SchNetData net = TwoLineNet();
    // This line is shorter than the axis, running only from x = 2 to x = 8, so the normal at x = 0
    // misses it.
    net.netInfoVec.push_back({L"Т3", L"", {2, 4.5}, {8, 4.5}});
    EXPECT_DOUBLE_EQ(net.BundleReach({5, 0}), 4.5);
    // The distance is to the nearest point of the line, not along the normal: from the origin that
    // is its end (2, 4.5), about 4.92 away.
    EXPECT_DOUBLE_EQ(net.BundleReach({0, 0}), std::hypot(2.0, 4.5));
    EXPECT_EQ(SchNetData{}.BundleReach({0, 0}), 0.0);
}

}  // namespace
