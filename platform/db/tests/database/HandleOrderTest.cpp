#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/Stub.h"

namespace {

using platform::db::DatabaseAccess;

// One step of a file's objects: an object under the handle, or only a pointer to it.
struct Step {
    std::uint64_t handle;
    bool pointer = false;
};

// Whatever order a file lists its objects in, each is found under its own handle, and the
// entries stand in the order of their handles.
TEST(HandleOrder, ObjectsAddedInAnyOrderAreFoundUnderTheirHandles) {
    const std::vector<std::vector<Step>> files = {
        {{0x10}, {0x11}, {0x12}, {0x13}},
        {{0x500, true}, {0x10}, {0x11}, {0x12}, {0x500}, {0x501}},
        {{0x500, true}, {0x10}, {0x12}, {0x11}, {0x14}, {0x13}, {0x600}, {0x8}, {0x400}},
        {{0x20}, {0x1F}, {0x1E}, {0x30, true}, {0x21}, {0x30}, {0x22}, {0x31}},
        {{0x10}, {0x12, true}, {0x11}, {0x12}, {0x13}, {0x5, true}, {0x5}, {0x6}},
    };
    for (size_t f = 0; f < files.size(); ++f) {
        AcDbDatabase database(false, true);
        std::map<std::uint64_t, AcDbObject*> added;
        for (const Step& step : files[f]) {
            AcDbObjectId id;
            if (step.pointer) {
                ASSERT_EQ(database.getAcDbObjectId(id, true, AcDbHandle(step.handle)), Acad::eOk);
                continue;
            }
            auto* line = new AcDbLine;
            ASSERT_EQ(DatabaseAccess::addWithHandle(database, line, AcDbHandle(step.handle), id),
                      Acad::eOk)
                << "file " << f << " handle " << step.handle;
            added[step.handle] = line;
            // A second object under a handle taken is refused.
            auto* again = new AcDbLine;
            EXPECT_EQ(DatabaseAccess::addWithHandle(database, again, AcDbHandle(step.handle), id),
                      Acad::eHandleInUse);
            delete again;
        }
        AcDbHandle before;
        for (const auto& [handle, stub] : DatabaseAccess::stubs(database)) {
            EXPECT_TRUE(before.isNull() || before < handle) << "file " << f;
            EXPECT_EQ(stub.handle(), handle) << "file " << f;
            before = handle;
        }
        for (const auto& [handle, object] : added) {
            AcDbObjectId id;
            ASSERT_EQ(database.getAcDbObjectId(id, false, AcDbHandle(handle)), Acad::eOk)
                << "file " << f << " handle " << handle;
            EXPECT_EQ(id.stub()->object(), object) << "file " << f << " handle " << handle;
        }
    }
}

}  // namespace
