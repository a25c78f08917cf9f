// A region's boundary data, the modeler's coded text, follows a transform through the
// transform record of its body, and keeps every other record as it was.

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "platform/db/entities/imp/ModelerData.h"
#include "platform/ge/Scale.h"

namespace {

using platform::db::DxfPairs;

// Each character but the space as 159 minus its code, 'A' followed by a space.
std::string Coded(const std::string& text) {
    // For example 'b' (98) becomes '=' (61), and "AB" becomes "^ ]". In DXF text a caret starts an
    // escape and caret-space stands for the caret itself, which is why a coded 'A' needs the
    // space.
    std::string coded;
    for (const char c : text) {
        coded += c == ' ' ? ' ' : static_cast<char>(159 - c);
        if (c == 'A') coded += ' ';
    }
    return coded;
}

// Builds the pairs as a region holds them: the 70 group first, then one group 1 for each line,
// however long.
DxfPairs Groups(const std::vector<std::string>& lines) {
    DxfPairs groups{{70, "1"}};
    for (const std::string& line : lines) groups.push_back({1, Coded(line)});
    return groups;
}

// Three header lines, then records counted from 0: the body is 0 and the lump is 1. $n refers to
// record n and $-1 to none, and @n gives the length of the string after it. The body's last
// reference is its transform, here none.
const std::vector<std::string> kUnplaced = {
    "700 0 1 0 ",
    "@7 unknown @12 ACIS 32.0 NT @24 Sat Dec 19 21:46:29 2026 ",
    "1 9.9999999999999995e-007 1e-010 ",
    "body $-1 -1 $-1 $1 $-1 $-1 #",
    "lump $-1 -1 $-1 $-1 $-1 $0 #",
    "End-of-ACIS-data "};

TEST(ModelerData, AMovedBodyGetsATransformRecordAndTheHeaderIsKept) {
    DxfPairs groups = Groups(kUnplaced);
    std::wstring why;
    ASSERT_TRUE(
        platform::db::TransformModelerData(groups, AcGeMatrix3d::translation({3, -2, 1.5}), why))
        << why;
    EXPECT_EQ(groups.front().code, 70);
    // The new record goes in before the end marker and becomes number 2, so the body's last
    // reference changes from $-1 to $2. It holds three identity rows, the shift 3 -2 1.5 and the
    // scale 1.
    EXPECT_EQ(platform::db::ModelerText(groups),
              "700 0 1 0 \n@7 unknown @12 ACIS 32.0 NT @24 Sat Dec 19 21:46:29 2026 \n"
              "1 9.9999999999999995e-007 1e-010 \nbody $-1 -1 $-1 $1 $-1 $2 #\n"
              "lump $-1 -1 $-1 $-1 $-1 $0 #\n"
              "transform $-1 -1 1 0 0 0 1 0 0 0 1 3 -2 1.5 1 no_rotate no_reflect no_shear #\n"
              "End-of-ACIS-data \n");
}

TEST(ModelerData, ASecondTransformIsComposedWithTheFirst) {
    DxfPairs groups = Groups(kUnplaced);
    std::wstring why;
    ASSERT_TRUE(
        platform::db::TransformModelerData(groups, AcGeMatrix3d::translation({1, 0, 0}), why));
    // The right factor acts first: the origin, already moved to (1, 0, 0), is scaled to (2, 0, 0)
    // and then turned to (0, 2, 0).
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis) *
                              AcGeMatrix3d::scaling(2.0);
    ASSERT_TRUE(platform::db::TransformModelerData(groups, turn, why));
    const std::string text = platform::db::ModelerText(groups);
    // The rows of the turn (x goes to y), the moved origin (0, 2, 0) and the scale.
    EXPECT_NE(text.find("transform $-1 -1 0 1 0 -1 0 0 0 0 1 0 2 0 2 rotate no_reflect no_shear #"),
              std::string::npos)
        << text;
    // The second transform must rewrite the existing record; a second one would be found here.
    EXPECT_EQ(text.find("transform", text.find("transform") + 1), std::string::npos) << text;
    // Negating one axis keeps lengths, so it is accepted, but it turns the body inside out and
    // must set the reflect flag.
    const AcGeMatrix3d mirror = AcGeMatrix3d::scaling(AcGeScale3d(-1, 1, 1));
    ASSERT_TRUE(platform::db::TransformModelerData(groups, mirror, why));
    EXPECT_NE(platform::db::ModelerText(groups).find(" reflect no_shear #"), std::string::npos);
}

TEST(ModelerData, WhatCannotFollowIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        AcGeMatrix3d matrix;
    };
    // A transform record has room for one scale, so a stretch along x cannot be written. The other
    // rows break the text: no end marker, no header lines, or a transform reference $1 that leads
    // to the lump.
    const Case cases[] = {
        {"stretch", kUnplaced, AcGeMatrix3d::scaling(AcGeScale3d(2, 1, 1))},
        {"no end", {kUnplaced.begin(), kUnplaced.end() - 1}, AcGeMatrix3d::translation({1, 0, 0})},
        {"no header",
         {"body $-1 -1 $-1 $1 $-1 $-1 #", "End-of-ACIS-data"},
         AcGeMatrix3d::translation({1, 0, 0})},
        {"transform of another kind",
         {kUnplaced[0], kUnplaced[1], kUnplaced[2], "body $-1 -1 $-1 $1 $-1 $1 #",
          "lump $-1 -1 $-1 $-1 $-1 $0 #", "End-of-ACIS-data"},
         AcGeMatrix3d::translation({1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DxfPairs before = Groups(c.lines);
        DxfPairs groups = before;
        std::wstring why;
        EXPECT_FALSE(platform::db::TransformModelerData(groups, c.matrix, why));
        // A refusal must come with a reason for the caller, and the decoded text must equal what
        // went in.
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(platform::db::ModelerText(groups), platform::db::ModelerText(before));
    }
}

TEST(ModelerData, LongLinesGoOnInGroupThreeWithoutSplittingACodedA) {
    std::vector<std::string> lines = kUnplaced;
    // The name has 257 characters. With 37 before it, a space added for each of the four coded
    // 'A's and " #" after it, the line takes 300 coded characters, more than the 255 a group may
    // hold.
    std::string name(253, 'x');
    name += "AAAA";
    lines.insert(lines.end() - 1, "string-attrib $-1 -1 $-1 $-1 $0 @" +
                                      std::to_string(name.size()) + " " + name + " #");
    DxfPairs groups = Groups(lines);
    const std::string before = platform::db::ModelerText(groups);
    std::wstring why;
    ASSERT_TRUE(
        platform::db::TransformModelerData(groups, AcGeMatrix3d::translation({0, 0, 1}), why));
    for (const auto& pair : groups) {
        EXPECT_LE(pair.text.size(), 255u);
        // A group ending in '^' would have its space at the start of the next group, and the pair
        // would no longer read as one 'A'.
        EXPECT_NE(pair.text.back(), '^');
    }
    const std::string after = platform::db::ModelerText(groups);
    // Decoding has to join the pieces without a break, so the name is whole again and the newline
    // follows the record's end.
    EXPECT_NE(after.find(name + " #\n"), std::string::npos);
    // The added attribute is record 2, so the transform comes after it as number 3.
    EXPECT_NE(after.find("body $-1 -1 $-1 $1 $-1 $3 #"), std::string::npos) << after;
}

}  // namespace
