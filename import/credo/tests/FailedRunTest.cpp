// A run that fails part way: the records of the blocks before the failure stay in the list.

#include <gtest/gtest.h>

#include "import/credo/ObjectExport.h"
#include "import/credo/tests/PipeDrawing.h"

namespace {

using topotest::Raised;

class FailedRunTest : public credotest::PipeDrawing {};

TEST_F(FailedRunTest, TheBlocksBeforeTheFailingOneKeepTheirRecords) {
    AcDbObjectId tenth;
    for (int number = 1; number <= 12; ++number) {
        const AcDbObjectId line = AddPipe(number).line;
        if (number == 10) tenth = line;
    }
    AcDbObjectPointer<AcDbPolyline> held(tenth, AcDb::kForWrite);
    ASSERT_EQ(held.openStatus(), Acad::eOk);
    TopoObjectList records;
    EXPECT_EQ(Raised([&] { credo::CExportAllTopoObjects(&records).Execute(); }),
              L"Ошибка взаимодействия с AutoCAD: \"eWasOpenForWrite\".");
    ASSERT_EQ(records.size(), 9u);
    EXPECT_EQ(std::wstring(records[8].code), L"Tk_7");
    EXPECT_EQ(records[8].points, (TopoPoints{{0, 9, 0}, {10, 9, 0}}));
}

}  // namespace
