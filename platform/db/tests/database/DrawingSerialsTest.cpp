/*
 * Checks that a drawing's serial is nonzero, stays the same when asked for again and is not given
 * to drawings made later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/db/database/Database.h"
#include "platform/db/database/DrawingSerials.h"

namespace {

using platform::db::DrawingSerial;

TEST(DrawingSerials, EachDrawingKeepsItsOwnNumberAndNoLaterDrawingTakesIt) {
    AcDbDatabase kept;
    const std::uint64_t first = DrawingSerial(kept);
    EXPECT_NE(first, 0u);
    std::set<std::uint64_t> given{first};
    // Drawings made after others were deleted may take their addresses, never their numbers.
    for (int i = 0; i < 8; ++i) {
        // Each drawing is deleted at the end of its turn, so the next may get the same memory.
        // insert reports false in `second` if a serial comes up twice.
        auto passing = std::make_unique<AcDbDatabase>();
        const std::uint64_t serial = DrawingSerial(*passing);
        EXPECT_EQ(DrawingSerial(*passing), serial);
        EXPECT_TRUE(given.insert(serial).second) << serial;
        EXPECT_EQ(DrawingSerial(kept), first);
    }
}

}  // namespace
