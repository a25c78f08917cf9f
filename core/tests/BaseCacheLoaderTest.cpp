#include <gtest/gtest.h>

#include "core/framework/BaseCacheLoader.h"
#include "platform/db/entities/Line.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/testing/DbTestSupport.h"
#include "plinth/xdata/AppXdata.h"

namespace {

using kest::core::CBaseCacheLoader;

const CString kApp = L"KEST_APP";

class CacheLoader : public dbtest::DrawingTest {
protected:
    // A line in the space, stamped with the code under the tag (no stamp for a negative tag).
    AcDbObjectId stamped(int tag, int code, AcDbObjectId space = AcDbObjectId::kNull) {
        AcDbObjectPointer<AcDbBlockTableRecord> owner(space.isNull() ? db->modelSpaceId() : space,
                                                      AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AppendNewEntity(*owner, new AcDbLine({0, 0, 0}, {1, 0, 0}), id),
                  Acad::eOk);
        if (tag >= 0) {
            const AcDbEntityPointer line(id, AcDb::kForWrite);
            ArxDbgAppXdata stamp(kApp, db.get());
            stamp.setInteger(tag, code);
            EXPECT_EQ(stamp.setXdata(line), Acad::eOk);
        }
        return id;
    }
};

TEST_F(CacheLoader, GroupsStampedModelSpaceEntitiesByCode) {
    const AcDbObjectId first12 = stamped(7500, 12);
    const AcDbObjectId only15 = stamped(7500, 15);
    const AcDbObjectId second12 = stamped(7500, 12);
    stamped(7400, 12);                      // the application, but not the tag
    stamped(-1, 0);                         // no stamp
    stamped(7500, 12, db->paperSpaceId());  // paper space is never listed
    const AcDbObjectId erased = stamped(7500, 12);
    {
        AcDbObjectPointer<AcDbEntity> entity(erased, AcDb::kForWrite);
        entity->erase();
    }
    CBaseCacheLoader cache(kApp, 7500);
    ASSERT_TRUE(cache.Load(nullptr));
    AcDbObjectIdArray ids;
    ASSERT_TRUE(cache.GetObjectIds(12, ids));
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], first12);
    EXPECT_EQ(ids[1], second12);
    ASSERT_TRUE(cache.GetObjectIds(15, ids));
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], only15);

    ids.append(first12);
    EXPECT_FALSE(cache.GetObjectIds(13, ids));
    EXPECT_EQ(ids.length(), 2);

    const CBaseCacheLoader copy(cache);
    EXPECT_TRUE(copy.GetObjectIds(15, ids));
}

TEST_F(CacheLoader, NoDrawingFails) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CBaseCacheLoader cache(kApp, 7500);
    EXPECT_FALSE(cache.Load(nullptr));
    EXPECT_TRUE(cache.Load(db.get()));
}

}  // namespace
