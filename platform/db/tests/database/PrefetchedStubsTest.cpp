/*
 * Compares a walk over a drawing's stubs through PrefetchedStubs with a plain walk over the same
 * map. Both collect stub addresses in the order met, so one comparison catches skipped, repeated
 * and misplaced entries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/db/database/PrefetchedStubs.h"
#include "platform/db/entities/Line.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

using platform::db::DatabaseAccess;
using platform::db::PrefetchedStubs;

class PrefetchedStubWalk : public dbtest::DrawingTest {
protected:
    std::vector<const AcDbStub*> plainWalk() const {
        std::vector<const AcDbStub*> met;
        for (const auto& [handle, stub] : DatabaseAccess::stubs(*db)) met.push_back(&stub);
        return met;
    }
    std::vector<const AcDbStub*> prefetchedWalk() const {
        std::vector<const AcDbStub*> met;
        for (const auto& [handle, stub] : PrefetchedStubs(DatabaseAccess::stubs(*db)))
            met.push_back(&stub);
        return met;
    }
};

// Fewer entries than it looks ahead, as many, and many more, an erased one among them: every
// entry once, in handle order.
TEST_F(PrefetchedStubWalk, MeetsEveryEntryOnceInHandleOrderWhateverTheDrawingsSize) {
    // The lines pile up in one drawing, so the walks meet 0, 1, 16 and then 216 of them, besides
    // the objects a new drawing has.
    for (const int lines : {0, 1, 15, 200}) {
        for (int i = 0; i < lines; ++i) add(new AcDbLine({0, 0, 0}, {1.0 + i, 0, 0}));
        EXPECT_EQ(prefetchedWalk(), plainWalk()) << lines << " lines more";
    }
    const AcDbObjectId erased = add(new AcDbLine({0, 0, 0}, {1, 1, 0}));
    {
        AcDbObjectPointer<AcDbLine> line(erased, AcDb::kForWrite);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    // Erasing marks the object but does not take its stub out of the walk by itself; the plain
    // walk decides what must be met.
    EXPECT_EQ(prefetchedWalk(), plainWalk());
}

}  // namespace
