#include <gtest/gtest.h>

#include <vector>

#include "platform/db/entities/Line.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/RandomUndoSteps.h"

namespace {

class StandingEntities : public dbtest::DrawingTest,
                         public ::testing::WithParamInterface<unsigned> {
protected:
    std::vector<AcDbObjectId> standing() {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        return space->standingEntityIds();
    }
    // What a walk of the whole block skipping the erased ones finds.
    std::vector<AcDbObjectId> walked() {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        std::vector<AcDbObjectId> ids;
        for (const AcDbObjectId& id : space->entityIds())
            if (id.isValid() && !id.isErased()) ids.push_back(id);
        return ids;
    }
    static Acad::ErrorStatus Erase(const AcDbObjectId& id, bool erasing) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite, true);
        return entity->erase(erasing);
    }
};

// Adds, erasures, entities brought back, undo and redo in random groups, with the standing
// entities asked between some of them: they are always those a whole walk finds, in order.
TEST_P(StandingEntities, AreThoseAWholeWalkFindsAfterEveryStep) {
    std::vector<AcDbObjectId> all;
    for (int i = 0; i < 8; ++i) all.push_back(add(new AcDbLine(AcGePoint3d(i, 0, 0), {})));
    dbtest::RandomUndoSteps steps(GetParam());
    steps.run(
        db->undoLog(), 600, 4,
        [&](int step) {
            const std::vector<AcDbObjectId> now = walked();
            const std::size_t kind = steps.pick(4);
            if (kind == 0 || now.size() < 3) {
                all.push_back(add(new AcDbLine(AcGePoint3d(step, 1, 0), {})));
            } else if (kind == 1) {
                const AcDbObjectId& id = all[steps.pick(all.size())];
                if (id.isErased()) {
                    ASSERT_EQ(Erase(id, false), Acad::eOk);
                }
            } else {
                ASSERT_EQ(Erase(now[steps.pick(now.size())], true), Acad::eOk);
            }
            if (steps.pick(3) == 0) ASSERT_EQ(standing(), walked());
        },
        [&] { ASSERT_EQ(standing(), walked()); });
}

INSTANTIATE_TEST_SUITE_P(Seeds, StandingEntities, ::testing::Values(1u, 2u, 20270101u));

}  // namespace
