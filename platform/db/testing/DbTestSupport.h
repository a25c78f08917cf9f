#pragma once
// Drawings for the database tests: a fresh default drawing as the working database,
// temporary folders, and the independent DXF reader run as a program.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/SymbolTable.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"

namespace dbtest {

using kest::testing::ProgramResult;
using kest::testing::RunProgram;
using kest::testing::TempFolder;

inline std::wstring Wide(const std::filesystem::path& path) {
    return kest::testing::WidePath(path);
}

// A default drawing that is the working database while the test runs.
class DrawingTest : public ::testing::Test {
protected:
    DrawingTest() : db(std::make_unique<AcDbDatabase>()) {
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
    }
    ~DrawingTest() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // Adds the entity to model space and closes it.
    AcDbObjectId add(AcDbEntity* entity, AcDbDatabase* into = nullptr) {
        AcDbDatabase* target = into != nullptr ? into : db.get();
        AcDbObjectPointer<AcDbBlockTableRecord> space(target->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        entity->close();
        return id;
    }

    // Puts the object in the named objects dictionary under the key and closes it.
    AcDbObjectId addNamed(const ACHAR* key, AcDbObject* object) {
        AcDbDictionary* named = nullptr;
        EXPECT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(named->setAt(key, object, id), Acad::eOk);
        object->close();
        named->close();
        return id;
    }

    // Adds a record of that name to the drawing's table and closes it.
    template <class Record>
    AcDbObjectId addRecord(const AcDbObjectId& table, const ACHAR* name) {
        AcDbObjectPointer<AcDbSymbolTable> records(table, AcDb::kForWrite);
        auto* record = new Record;
        record->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(records->add(id, record), Acad::eOk);
        record->close();
        return id;
    }

    std::unique_ptr<AcDbDatabase> db;
};

// Runs one of the tests' Python scripts with Debian's interpreter.
inline ProgramResult RunScript(const std::string& script, const std::vector<std::string>& args) {
    // The scripts stand beside the data folder, which a checkout may not hold.
    const std::filesystem::path tests =
        std::filesystem::path(KEST_TEST_DATA).lexically_normal().parent_path();
    std::vector<std::string> command{"/usr/bin/python3", (tests / script).string()};
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram(command, std::chrono::seconds(120));
}

}  // namespace dbtest
