// The drawings of one table come back from the built data folder with the table the plug-in
// fills: the title row, the heading row and the model row below them.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/table/Table.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "warmline/data-folder/TableTemplates.h"

namespace {

// Walks the same list of table templates the build writes from, so a table added there is checked
// here too. A failed ASSERT ends the whole test, leaving the later tables unread.
TEST(TableTemplates, EachComesBackWithItsTitleHeadingsAndModelRow) {
    for (const wl::datafolder::TableTemplate& table : wl::datafolder::TableTemplates()) {
        SCOPED_TRACE(platform::WideToUtf8(table.file));
        // Built without a default drawing, since readDwgFile fills the database itself.
        AcDbDatabase database(false, true);
        const std::filesystem::path built =
            std::filesystem::path(KEST_PLAN_DATA) / platform::WideToUtf8(table.file);
        ASSERT_EQ(database.readDwgFile(platform::Utf8ToWide(built.string()).c_str()), Acad::eOk);
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
        // The table must be the only entity in model space; this also makes front() valid.
        ASSERT_EQ(space->entityIds().size(), 1U);
        AcDbObjectPointer<AcDbTable> read(space->entityIds().front(), AcDb::kForRead);
        ASSERT_EQ(read.openStatus(), Acad::eOk);
        ASSERT_EQ(read->numRows(), 3);
        // Checked before the loop, which uses the column number as an index into the headings.
        ASSERT_EQ(read->numColumns(), static_cast<int>(table.headings.size()));
        EXPECT_EQ(read->textString(0, 0), AcString(table.title));
        EXPECT_EQ(read->rowHeight(2), table.modelHeight);
        for (int column = 0; column < read->numColumns(); ++column) {
            const auto at = static_cast<std::size_t>(column);
            EXPECT_EQ(read->textString(1, column), AcString(table.headings[at])) << column;
            EXPECT_EQ(read->columnWidth(column), table.widths[at]) << column;
            // Model row cells come back without text; only the row's height is compared above.
            EXPECT_EQ(read->textString(2, column), AcString()) << column;
        }
    }
}

}  // namespace
