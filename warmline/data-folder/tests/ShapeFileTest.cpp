// The shape file beside the line types, "WL.shx": a compiled shape file of one shape, the
// drainage's "SLASH", as the CAD program reads one.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"

namespace {

std::uint16_t Word(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

TEST(ShapeFile, HoldsTheDrainagesShapeUnderItsNameAfterTheCompiledHeader) {
    const std::string bytes = kest::testing::ReadBytes(std::filesystem::path(KEST_PLAN_DATA) /
                                                       std::filesystem::u8path("Шаблоны/WL.shx"));
    const std::string header = "AutoCAD-86 shapes 1.0\r\n\x1a";
    ASSERT_GT(bytes.size(), header.size() + 10);
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    const std::size_t table = header.size();
    // The first and last shape numbers and the count, then the number and size of each.
    EXPECT_EQ(Word(bytes, table), 1);
    EXPECT_EQ(Word(bytes, table + 2), 1);
    EXPECT_EQ(Word(bytes, table + 4), 1);
    EXPECT_EQ(Word(bytes, table + 6), 1);
    const std::size_t size = Word(bytes, table + 8);
    const std::string shape = bytes.substr(table + 10);
    ASSERT_EQ(shape.size(), size);
    EXPECT_EQ(shape.substr(0, 6), std::string("SLASH\0", 6));
    EXPECT_EQ(shape.back(), '\0');
}

}  // namespace
