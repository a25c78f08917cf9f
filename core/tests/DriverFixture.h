#pragma once
// A working drawing with the blocks of the test kind (the attribute block "KW" and the
// dynamic block "ОПОРА") and the notes module loaded for the labels.

#include "core/tests/TestKinds.h"
#include "platform/db/testing/DynBlockDrawing.h"
#include "platform/ed/CommandLine.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/xdata/AppXdata.h"

namespace coretest {

class DriverFixture : public dbtest::DrawingTest {
protected:
    DriverFixture() {
        EXPECT_TRUE(acrxLoadModule(L"KestNotes.dbx", false));
        blocks = dbtest::BuildBlockDrawing(*db);
        dynamic = dbtest::BuildDynBlockDrawing(*db);
        platform::ed::clearCommandLine();
    }
    ~DriverFixture() override { acrxUnloadModule(L"KestNotes.dbx"); }

    // A new object of the kind drawn by the driver, with the given parts.
    std::shared_ptr<TestPoint> drawn(TestDriver& driver, int parts) {
        auto object = std::make_shared<TestPoint>();
        object->parts = parts;
        driver.SetObject(object.get());
        EXPECT_TRUE(driver.Draw());
        return object;
    }

    // The integer item of the application's data on the entity, or -1.
    static int Item(const AcDbObjectId& id, const wchar_t* app, int tag) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        ArxDbgAppXdata xdata(app, entity->database());
        int value = -1;
        if (!xdata.getXdata(entity.object()) || !xdata.getInteger(tag, value)) return -1;
        return value;
    }

    static bool Exists(const AcDbObjectId& id) { return !id.isNull() && !id.isErased(); }

    dbtest::BlockDrawing blocks;
    dbtest::DynBlockDrawing dynamic;
};

}  // namespace coretest
