// The binary file of the 3D segment line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline3d/SegmentLine3d.h"
#include "geometry/tests/BinaryFiles.h"
#include "platform/testing/FileSizeLimit.h"

namespace kest::geometry {
namespace {

using Points = std::vector<CPoint3d>;
using test::BinaryFolder;

const Points kBent = {{0, 0, 0}, {3, 0, 0}, {3, 0, 4}};

// Shifts the value out lowest byte first, whatever byte order the machine uses, so 0x40000000
// becomes 00 00 00 40.
std::string little32(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}

// 1.0, 2.0 and 3.0 as little-endian doubles.
const std::string kOneTwoThree = std::string("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8) +
                                 std::string("\x00\x00\x00\x00\x00\x00\x00\x40", 8) +
                                 std::string("\x00\x00\x00\x00\x00\x00\x08\x40", 8);

// Pins the layout byte for byte. With a single vertex, the leading count and the number after the
// tag are both 1.
TEST(SegmentLine3dFile, CountThenVerticesThenTag) {
    const BinaryFolder folder;
    ASSERT_TRUE(CSegmentLine3d({{1, 2, 3}}).StoreTo(folder.path("line.bin").c_str()));
    EXPECT_EQ(folder.bytes("line.bin"), little32(1) + kOneTwoThree + "SL3D" + little32(1));
}

TEST(SegmentLine3dFile, LoadingAppendsToTheLine) {
    const BinaryFolder folder;
    const std::string path = folder.path("line.bin");
    ASSERT_TRUE(CSegmentLine3d(kBent).StoreTo(path.c_str()));
    // Three vertices take 84 bytes: 4 for the count, 24 for each vertex's three doubles, and 8 for
    // the tag and its number.
    EXPECT_EQ(folder.bytes("line.bin").size(), 4u + 24u * 3u + 8u);
    CSegmentLine3d empty;
    ASSERT_TRUE(empty.LoadFrom(path.c_str()));
    EXPECT_EQ(empty.GetPoints(), kBent);
    // A line that already holds two vertices ends with five, the loaded ones last, so a caller who
    // wants only the file's vertices must start from an empty line.
    CSegmentLine3d two({{9, 9, 9}, {8, 8, 8}});
    ASSERT_TRUE(two.LoadFrom(path.c_str()));
    EXPECT_EQ(two.GetPoints(), (Points{{9, 9, 9}, {8, 8, 8}, kBent[0], kBent[1], kBent[2]}));
}

// The plan polyline's loader has to fail on this file and stay at zero vertices rather than take
// 3D coordinates for its own data.
TEST(SegmentLine3dFile, APlanPolylineRefusesTheTaggedFile) {
    const BinaryFolder folder;
    const std::string path = folder.path("line.bin");
    ASSERT_TRUE(CSegmentLine3d(kBent).StoreTo(path.c_str()));
    CPolyline polyline;
    EXPECT_FALSE(polyline.LoadFrom(path.c_str()));
    EXPECT_EQ(polyline.GetVertexCount(), 0u);
}

TEST(SegmentLine3dFile, EmptyLineAndUntaggedFilesLoad) {
    const BinaryFolder folder;
    ASSERT_TRUE(CSegmentLine3d().StoreTo(folder.path("empty.bin").c_str()));
    // Starting with one vertex shows that loading an empty line succeeds without clearing what is
    // there.
    CSegmentLine3d line({{5, 5, 5}});
    ASSERT_TRUE(line.LoadFrom(folder.path("empty.bin").c_str()));
    EXPECT_EQ(line.GetPoints(), Points{CPoint3d(5, 5, 5)});
    // Files written before the tag: the count and the vertices alone.
    const std::string untagged = folder.write("old.bin", little32(1) + kOneTwoThree);
    // The line still holds (5, 5, 5) from the previous load, so the untagged vertex comes second.
    ASSERT_TRUE(line.LoadFrom(untagged.c_str()));
    EXPECT_EQ(line.GetPoints(), (Points{{5, 5, 5}, {1, 2, 3}}));
}

TEST(SegmentLine3dFile, BadFilesAreRefusedAndLeaveTheLine) {
    const BinaryFolder folder;
    const std::string vertex = kOneTwoThree;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The large counts guard the size check: 0x40000000 vertices of 24 bytes are 24 GiB, a product
    // that wraps to 0 in 32 bits, and 0xffffffff is -1 when read as signed. In the row with two
    // vertices and a count of 1, the 24 bytes left over are not the 8-byte tag block.
    const Case cases[] = {
        {"empty", ""},
        {"part of a count", little32(1).substr(0, 2)},
        {"a short vertex", little32(1) + vertex.substr(0, 16)},
        {"a count the file cannot back", little32(0x40000000) + vertex + "SL3D" + little32(1)},
        {"the largest count", little32(0x7fffffff) + vertex},
        {"a negative count", little32(0xffffffff) + vertex},
        {"a count one too small", little32(1) + vertex + vertex},
        {"another tag", little32(1) + vertex + "SL2D" + little32(1)},
        {"a tag with another count", little32(1) + vertex + "SL3D" + little32(2)},
        {"a cut tag", little32(1) + vertex + "SL3D"},
        {"bytes after the tag", little32(1) + vertex + "SL3D" + little32(1) + "x"},
    };
    for (const Case& c : cases) {
        // A fresh line for each row keeps a wrongly appended vertex from showing up in the rows
        // after it.
        CSegmentLine3d line({{5, 5, 5}});
        EXPECT_FALSE(line.LoadFrom(folder.write("bad.bin", c.bytes).c_str())) << c.name;
        EXPECT_EQ(line.GetPoints(), Points{CPoint3d(5, 5, 5)}) << c.name;
    }
    CSegmentLine3d line({{5, 5, 5}});
    EXPECT_FALSE(line.LoadFrom(folder.path("missing.bin").c_str()));
    EXPECT_FALSE(line.LoadFrom(nullptr));
    EXPECT_EQ(line.GetPoints(), Points{CPoint3d(5, 5, 5)});
}

TEST(SegmentLine3dFile, FilesThatCannotBeWrittenReportIt) {
    const BinaryFolder folder;
    const CSegmentLine3d line(kBent);
    EXPECT_FALSE(line.StoreTo(folder.path("no/such/folder/line.bin").c_str()));
    std::filesystem::create_directory(folder.path("taken"));
    EXPECT_FALSE(line.StoreTo(folder.path("taken").c_str()));
    EXPECT_FALSE(line.StoreTo(""));
    EXPECT_FALSE(line.StoreTo(nullptr));
    // The only entry left is the directory "taken", so the failed stores have left no partial or
    // temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path("")),
                            std::filesystem::directory_iterator()),
              1);
}

using kest::testing::FileSizeLimit;

TEST(SegmentLine3dFile, AFailedWriteKeepsTheOldFile) {
    const BinaryFolder folder;
    const std::string path = folder.path("line.bin");
    ASSERT_TRUE(CSegmentLine3d({{1, 2, 3}}).StoreTo(path.c_str()));
    const std::string before = folder.bytes("line.bin");
    // Starts as true so that only a false result from StoreTo can satisfy the check below.
    bool stored = true;
    {
        // The old file has 36 bytes and the new one needs 84, so the limit stops the write
        // partway. The inner scope ends the limit before the file is read back.
        const FileSizeLimit limit(before.size());
        stored = CSegmentLine3d(kBent).StoreTo(path.c_str());
    }
    EXPECT_FALSE(stored);
    EXPECT_EQ(folder.bytes("line.bin"), before);
    CSegmentLine3d loaded;
    ASSERT_TRUE(loaded.LoadFrom(path.c_str()));
    EXPECT_EQ(loaded.GetPoints(), Points{CPoint3d(1, 2, 3)});
}

}  // namespace
}  // namespace kest::geometry
