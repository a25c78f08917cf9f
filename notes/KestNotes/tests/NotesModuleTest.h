#pragma once
// A default working drawing with the notes module loaded, as the product loads it.

#include "platform/db/testing/DbTestSupport.h"
#include "platform/rx/DynamicLinker.h"

namespace notestest {

class NotesModuleTest : public dbtest::DrawingTest {
protected:
    NotesModuleTest() { EXPECT_TRUE(acrxLoadModule(L"KestNotes.dbx", false)); }
    ~NotesModuleTest() override { acrxUnloadModule(L"KestNotes.dbx"); }
};

}  // namespace notestest
