/*
 * Runs a long random series of operations on the recorded ids and on a plain vector side by side,
 * and compares the two after every step. The ids come from lines in a real database, and the small
 * pool of 40 makes repeated appends and removes of absent ids frequent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "warmline/session/RecordedIds.h"

namespace {

std::vector<AcDbObjectId> Lines(AcDbDatabase& db, int count) {
    std::vector<AcDbObjectId> ids;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < count; ++i) {
        AcDbObjectPointer<AcDbEntity> line;
        AcDbEntity* made = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0));
        line.acquire(made);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, line.object()), Acad::eOk);
        ids.push_back(id);
    }
    return ids;
}

// Random appends, removes and takes, held to a plain list: the same ids, in the same order,
// through the ids let go and appended again.
TEST(RecordedIds, KeepTheOrderOfAPlainListThroughRemovesAndAppendsAgain) {
    AcDbDatabase db;
    const std::vector<AcDbObjectId> pool = Lines(db, 40);
    // The fixed seed gives the same series on every run, so a reported step can be reproduced.
    std::mt19937 random(20270101);
    const auto pick = [&random](std::size_t count) {
        // The count must be at least 1, because count - 1 is unsigned and would wrap at 0.
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    wl::CRecordedIds ids;
    std::vector<AcDbObjectId> plain;
    for (int step = 0; step < 5000; ++step) {
        const AcDbObjectId& id = pool[pick(pool.size())];
        const bool held = std::find(plain.begin(), plain.end(), id) != plain.end();
        const std::size_t what = pick(10);
        // Of ten values, five append and four remove. The last one takes everything in one case of
        // twenty, about 25 times in 5000 steps, so the list has time to grow in between.
        if (what < 5) {
            EXPECT_EQ(ids.append(id), !held);
            if (!held) plain.push_back(id);
        } else if (what < 9) {
            EXPECT_EQ(ids.remove(id), held);
            plain.erase(std::remove(plain.begin(), plain.end(), id), plain.end());
        } else if (pick(20) == 0) {
            // Taking hands out the ids in order and leaves the container empty, which the
            // comparison after the branch confirms.
            const AcDbObjectIdArray taken = ids.takeAll();
            ASSERT_EQ(taken.length(), static_cast<int>(plain.size()));
            for (std::size_t at = 0; at < plain.size(); ++at)
                EXPECT_EQ(taken[static_cast<int>(at)], plain[at]);
            plain.clear();
        }
        ASSERT_EQ(ids.ids(), plain) << step;
        ASSERT_EQ(ids.length(), static_cast<int>(plain.size()));
        EXPECT_EQ(ids.contains(id), std::find(plain.begin(), plain.end(), id) != plain.end());
    }
}

}  // namespace
