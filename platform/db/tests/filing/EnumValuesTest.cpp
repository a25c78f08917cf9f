// Integers become enums only when the enum holds them; from the binary filer too.

#include <gtest/gtest.h>

#include <optional>

#include "platform/db/filing/EnumValues.h"
#include "platform/db/filing/MemoryDwgFiler.h"

namespace {

using platform::db::CheckedEnum;

// A range check would not be enough here, since 24 lies between 0 and 211 and is still refused.
// The two largest inputs guard against narrowing before the check: cut to 32 bits, 1LL << 32 would
// become 0, which the table accepts.
TEST(EnumValues, OnlyTheValuesOfTheEnumConvert) {
    const struct {
        long long value;
        bool converts;
    } weights[] = {{-3, true},
                   {-1, true},
                   {0, true},
                   {211, true},
                   {212, false},
                   {24, false},
                   {-4, false},
                   {1000, false},
                   {-32768, false},
                   {1LL << 32, false},
                   {(1LL << 32) + 25, false}};
    for (const auto& c : weights) {
        const std::optional<AcDb::LineWeight> weight = CheckedEnum<AcDb::LineWeight>(c.value);
        EXPECT_EQ(weight.has_value(), c.converts) << c.value;
        if (weight) {
            EXPECT_EQ(*weight, c.value);
        }
    }
    // The converting value 5 sits right below the refused 6, so both ends of the enum are held.
    EXPECT_EQ(CheckedEnum<AcDb::DuplicateRecordCloning>(5), AcDb::kDrcUnmangleName);
    EXPECT_FALSE(CheckedEnum<AcDb::DuplicateRecordCloning>(-1));
    EXPECT_FALSE(CheckedEnum<AcDb::DuplicateRecordCloning>(6));
}

TEST(EnumValues, AreNamedAsARunOrOneByOne) {
    EXPECT_EQ(platform::db::ValuesText(platform::db::EnumValues<AcDb::TextVertMode>::values),
              L"0 to 3");
    // With a gap between 0 and 5 the text has to name each value; "-1 to 5" would promise values
    // that are not there.
    const int gaps[] = {-1, 0, 5};
    EXPECT_EQ(platform::db::ValuesText(gaps), L"-1, 0, 5");
}

TEST(EnumValues, AValueTheEnumDoesNotHoldFailsTheBinaryFilerAndKeepsTheMember) {
    platform::db::MemoryDwgFiler out(AcDb::kCopyFiler, nullptr);
    out.writeInt32(1000);
    out.writeInt32(AcDb::kLnWt211);
    // The reader starts at the first integer, 1000, which is no line weight. The member must keep
    // its earlier value and the failure must show in the filer's status.
    platform::db::MemoryDwgFiler in(AcDb::kCopyFiler, nullptr, out.bytes());
    AcDb::LineWeight weight = AcDb::kLnWtByLayer;
    platform::db::ReadEnum<Adesk::Int32>(&in, weight);
    EXPECT_EQ(weight, AcDb::kLnWtByLayer);
    EXPECT_EQ(in.filerStatus(), Acad::eInvalidInput);

    // A second reader starts again at the first byte, so the 1000 is read off as a plain integer
    // before the 211 can be read as an enum.
    platform::db::MemoryDwgFiler good(AcDb::kCopyFiler, nullptr, out.bytes());
    Adesk::Int32 skipped = 0;
    good.readInt32(&skipped);
    platform::db::ReadEnum<Adesk::Int32>(&good, weight);
    EXPECT_EQ(weight, AcDb::kLnWt211);
    EXPECT_EQ(good.filerStatus(), Acad::eOk);
}

}  // namespace
