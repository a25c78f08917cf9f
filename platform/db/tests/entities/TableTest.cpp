// Tables: rows inserted and deleted keep the cells with their rows, the picture block is
// drawn anew from the cells, and a saved table reads back and reads in ezdxf as a table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/table/Table.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/DxfValueTypes.h"

namespace {

// The texts of column 0, top to bottom.
std::vector<std::wstring> FirstColumn(const AcDbTable& table) {
    std::vector<std::wstring> texts;
    for (int row = 0; row < table.numRows(); ++row) texts.push_back(table.textString(row, 0).str());
    return texts;
}

// Builds a 3 by 2 table with a, b, c down column 0 and heights 10, 11, 12. As text and height both
// differ from row to row, a row that moved without its height would show. The caller owns the
// table.
AcDbTable* ThreeRows() {
    auto* table = new AcDbTable;
    // EXPECT rather than ASSERT, since a failed ASSERT returns without a value and does not
    // compile in a function that returns one.
    EXPECT_EQ(table->setSize(3, 2), Acad::eOk);
    const wchar_t* texts[] = {L"a", L"b", L"c"};
    for (int row = 0; row < 3; ++row) {
        table->setTextString(row, 0, texts[row]);
        table->setRowHeight(row, 10.0 + row);
    }
    return table;
}

TEST(TableRows, InsertedAndDeletedRowsMoveTheCellsWithThem) {
    // New rows go in before the given row and take the height 5. Inserting 2 rows at 1 gives a,
    // two empty rows, b, c. Row 3 equals the row count and appends, while 4 leaves a gap and is
    // refused. Deleting all 3 rows is refused because a table keeps at least one, and deleting 2
    // rows from row 2 runs past the end. A refused case expects the starting texts and heights.
    const struct {
        const char* action;
        int row;
        int count;
        Acad::ErrorStatus status;
        std::vector<std::wstring> texts;
        std::vector<double> heights;
    } cases[] = {
        {"insert", 1, 2, Acad::eOk, {L"a", L"", L"", L"b", L"c"}, {10, 5, 5, 11, 12}},
        {"insert", 3, 1, Acad::eOk, {L"a", L"b", L"c", L""}, {10, 11, 12, 5}},
        {"insert", 0, 1, Acad::eOk, {L"", L"a", L"b", L"c"}, {5, 10, 11, 12}},
        {"insert", 4, 1, Acad::eInvalidInput, {L"a", L"b", L"c"}, {10, 11, 12}},
        {"insert", -1, 1, Acad::eInvalidInput, {L"a", L"b", L"c"}, {10, 11, 12}},
        {"insert", 1, 0, Acad::eInvalidInput, {L"a", L"b", L"c"}, {10, 11, 12}},
        {"delete", 0, 1, Acad::eOk, {L"b", L"c"}, {11, 12}},
        {"delete", 1, 2, Acad::eOk, {L"a"}, {10}},
        {"delete", 0, 3, Acad::eInvalidInput, {L"a", L"b", L"c"}, {10, 11, 12}},
        {"delete", 2, 2, Acad::eInvalidInput, {L"a", L"b", L"c"}, {10, 11, 12}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.action) + " " + std::to_string(test.row));
        // A fresh table for each case, so that one case's rows do not carry over into the next.
        std::unique_ptr<AcDbTable> table(ThreeRows());
        const Acad::ErrorStatus es = std::string(test.action) == "insert"
                                         ? table->insertRows(test.row, 5.0, test.count)
                                         : table->deleteRows(test.row, test.count);
        EXPECT_EQ(es, test.status);
        EXPECT_EQ(FirstColumn(*table), test.texts);
        std::vector<double> heights;
        for (int row = 0; row < table->numRows(); ++row) heights.push_back(table->rowHeight(row));
        EXPECT_EQ(heights, test.heights);
        // Row operations must leave the columns alone.
        EXPECT_EQ(table->numColumns(), 2);
    }
}

TEST(TableRows, CellsOutsideTheTableAndBadValuesAreRefused) {
    std::unique_ptr<AcDbTable> table(ThreeRows());
    // Rows count from 0 to 2 and columns from 0 to 1, so row 3 here and column 2 on the next line
    // are each one past the last.
    EXPECT_EQ(table->setTextString(3, 0, L"x"), Acad::eInvalidInput);
    EXPECT_EQ(table->setTextHeight(0, 2, 3.0), Acad::eInvalidInput);
    EXPECT_EQ(table->setTextHeight(0, 0, 0.0), Acad::eInvalidInput);
    EXPECT_EQ(table->setRowHeight(0, -1.0), Acad::eInvalidInput);
    // The cast builds a value beyond the nine cell alignments, which a caller could otherwise not
    // pass by name.
    EXPECT_EQ(table->setAlignment(0, 0, static_cast<AcDb::CellAlignment>(10)), Acad::eInvalidInput);
    EXPECT_EQ(table->setSize(0, 2), Acad::eInvalidInput);
    // These getters return a value and no error status, so a cell or row outside the table reads
    // as an empty text or a height of 0.
    EXPECT_TRUE(table->textString(-1, 0).isEmpty());
    EXPECT_EQ(table->rowHeight(7), 0.0);
}

class TableTest : public dbtest::DrawingTest {
protected:
    // Adds a text style of this name to the drawing and returns its id, so that a cell can refer
    // to it.
    AcDbObjectId style(const wchar_t* name) {
        return addRecord<AcDbTextStyleTableRecord>(db->textStyleTableId(), name);
    }

    // Two rows of 10 and 8, columns of 20 and 30, margins 2, at (100, 200).
    AcDbObjectId addTable() {
        auto* table = new AcDbTable;
        table->setPosition(AcGePoint3d(100, 200, 0));
        // The size comes before the heights, widths and cell values, because a setter refuses a
        // cell that lies outside the grid.
        table->setSize(2, 2);
        table->setRowHeight(0, 10);
        table->setRowHeight(1, 8);
        table->setColumnWidth(0, 20);
        table->setColumnWidth(1, 30);
        // The horizontal margin is 2 and the vertical one 1; as they differ, mixing them up would
        // show in the text positions.
        table->setHorzCellMargin(2);
        table->setVertCellMargin(1);
        table->setTextString(0, 0, L"Лист");
        table->setTextString(1, 1, L"Наименование");
        // Cell (1,1) alone gets its own alignment, height and style. Cell (0,0) stays as it was
        // created, so the tests can tell a cell's own values from the defaults.
        table->setAlignment(1, 1, AcDb::kMiddleRight);
        table->setTextHeight(1, 1, 3.5);
        table->setTextStyle(1, 1, style(L"ГОСТ"));
        const AcDbObjectId id = add(table);
        // The table is opened again for write because recomputeTableBlock refuses to work on one
        // open for read.
        AcDbObjectPointer<AcDbTable> added(id, AcDb::kForWrite);
        EXPECT_EQ(added->recomputeTableBlock(), Acad::eOk);
        return id;
    }

    // The picture block's lines and texts.
    static void Picture(AcDbObjectId tableId, int& lines, std::vector<const AcDbMText*>& texts) {
        AcDbObjectPointer<AcDbTable> table(tableId, AcDb::kForRead);
        AcDbObjectPointer<AcDbBlockTableRecord> block(table->blockTableRecord(), AcDb::kForRead);
        lines = 0;
        texts.clear();
        for (const AcDbObjectId& id : block->entityIds()) {
            // Erased entities are skipped, so that a replaced picture is not counted along with
            // the new one.
            if (id.isErased()) continue;
            // The object is reached through its stub without being opened, so the pointer can be
            // handed out with nothing for the caller to close.
            const AcDbObject* object = id.stub()->object();
            if (AcDbLine::cast(object) != nullptr) ++lines;
            if (const auto* text = AcDbMText::cast(object)) texts.push_back(text);
        }
    }
};

TEST_F(TableTest, ThePictureHoldsTheGridAndEachFilledCellsTextInItsPlace) {
    const AcDbObjectId id = addTable();
    int lines = 0;
    std::vector<const AcDbMText*> texts;
    Picture(id, lines, texts);
    // Two rows need 3 horizontal lines and two columns need 3 vertical ones.
    EXPECT_EQ(lines, 6);
    // Two of the four cells are empty and draw no text.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text(), L"Лист");
    // Block coordinates start at the table's top left corner with y running downwards as negative,
    // so the table's position at (100, 200) plays no part. A top left text is set in by the
    // margins, 2 to the right and 1 down.
    EXPECT_EQ(texts[0]->location(), AcGePoint3d(2, -1, 0));
    EXPECT_EQ(texts[0]->attachment(), AcDbMText::kTopLeft);
    EXPECT_EQ(texts[1]->text(), L"Наименование");
    // The right edge is 20 + 30 = 50, less the margin of 2, which gives 48. The middle of row 1 is
    // 10 + 8 / 2 = 14 below the top.
    EXPECT_EQ(texts[1]->location(), AcGePoint3d(48, -14, 0));
    EXPECT_EQ(texts[1]->attachment(), AcDbMText::kMiddleRight);
    EXPECT_EQ(texts[1]->textHeight(), 3.5);
    EXPECT_EQ(platform::db::RecordName(texts[1]->textStyle()), L"ГОСТ");
    AcDbObjectPointer<AcDbTable> table(id, AcDb::kForRead);
    AcDbExtents box;
    ASSERT_EQ(table->getGeomExtents(box), Acad::eOk);
    // The extents are in drawing coordinates: the position is the top left corner, the bottom is
    // 200 - (10 + 8) = 182 and the right side 100 + 20 + 30 = 150.
    EXPECT_EQ(box.minPoint(), AcGePoint3d(100, 182, 0));
    EXPECT_EQ(box.maxPoint(), AcGePoint3d(150, 200, 0));
}

TEST_F(TableTest, ARecomputedPictureReplacesTheOldOneInTheSameBlock) {
    const AcDbObjectId id = addTable();
    AcDbObjectId block;
    {
        AcDbObjectPointer<AcDbTable> table(id, AcDb::kForWrite);
        // The block's id is kept from before the change, to compare with the one after the picture
        // is redrawn.
        block = table->blockTableRecord();
        ASSERT_EQ(table->insertRows(1, 6.0), Acad::eOk);
        table->setTextString(1, 0, L"новая");
        ASSERT_EQ(table->recomputeTableBlock(), Acad::eOk);
        EXPECT_EQ(table->blockTableRecord(), block);
    }
    int lines = 0;
    std::vector<const AcDbMText*> texts;
    Picture(id, lines, texts);
    // Three rows and two columns make 4 + 3 lines. Had the old picture stayed in the block, its 6
    // lines would be counted too.
    EXPECT_EQ(lines, 7);
    EXPECT_EQ(texts.size(), 3u);
    // Open for read only, the table must refuse both to redraw its picture and to change a cell.
    AcDbObjectPointer<AcDbTable> table(id, AcDb::kForRead);
    EXPECT_EQ(table->recomputeTableBlock(), Acad::eNotOpenForWrite);
    EXPECT_EQ(table->setTextString(0, 0, L"x"), Acad::eNotOpenForWrite);
}

// Were the copy to draw into the block of its original, redrawing one table would change the
// picture of the other. The copy therefore gets a different text, and both pictures are looked at
// afterwards.
TEST_F(TableTest, ACopyDrawsItsPictureIntoABlockOfItsOwn) {
    const AcDbObjectId id = addTable();
    AcDbObjectId block;
    AcDbTable* copy = nullptr;
    {
        AcDbObjectPointer<AcDbTable> table(id, AcDb::kForRead);
        block = table->blockTableRecord();
        // clone returns a general object pointer, hence the cast; the copy is in no drawing until
        // add is called.
        copy = AcDbTable::cast(table->clone());
    }
    ASSERT_NE(copy, nullptr);
    copy->setTextString(0, 0, L"копия");
    const AcDbObjectId copyId = add(copy);
    {
        AcDbObjectPointer<AcDbTable> table(copyId, AcDb::kForWrite);
        ASSERT_EQ(table->recomputeTableBlock(), Acad::eOk);
        EXPECT_NE(table->blockTableRecord(), block);
    }
    int lines = 0;
    std::vector<const AcDbMText*> texts;
    Picture(id, lines, texts);
    // The original's picture must still show its own text after the copy has been drawn.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text(), L"Лист");
    Picture(copyId, lines, texts);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text(), L"копия");
}

TEST_F(TableTest, ASavedTableReadsBackCellByCell) {
    addTable();
    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "table.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    // An empty database without the default contents, ready for a file to be read into it.
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(file.c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> space(read.modelSpaceId(), AcDb::kForRead);
    // The table is the one entity in model space; the lines and texts of its picture belong to the
    // block.
    ASSERT_EQ(space->entityIds().size(), 1u);
    AcDbObjectPointer<AcDbTable> table(space->entityIds()[0], AcDb::kForRead);
    ASSERT_EQ(table.openStatus(), Acad::eOk);
    EXPECT_EQ(table->numRows(), 2);
    EXPECT_EQ(table->numColumns(), 2);
    EXPECT_EQ(table->rowHeight(1), 8.0);
    EXPECT_EQ(table->columnWidth(1), 30.0);
    EXPECT_EQ(table->horzCellMargin(), 2.0);
    EXPECT_EQ(table->vertCellMargin(), 1.0);
    EXPECT_EQ(table->position(), AcGePoint3d(100, 200, 0));
    EXPECT_EQ(table->textString(0, 0).str(), L"Лист");
    EXPECT_EQ(table->textString(1, 1).str(), L"Наименование");
    EXPECT_EQ(table->alignment(1, 1), AcDb::kMiddleRight);
    EXPECT_EQ(table->textHeight(1, 1), 3.5);
    EXPECT_EQ(platform::db::RecordName(table->textStyle(1, 1)), L"ГОСТ");
    // A cell that was given no style reads back with a null id, not with the id of some default
    // style.
    EXPECT_TRUE(table->textStyle(0, 0).isNull());
    // With a start position of 0, rfind can match only at the beginning, so this tests for the
    // prefix *T.
    EXPECT_EQ(platform::db::RecordName(table->blockTableRecord()).rfind(L"*T", 0), 0u);
}

TEST_F(TableTest, AFileWhoseCellsDoNotFillItsGridIsRefused) {
    addTable();
    dbtest::TempFolder folder;
    const std::filesystem::path file = folder / "table.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    std::string text = kest::testing::ReadBytes(file);
    // Groups 91 and 92 hold the numbers of rows and columns. Raising the rows from 2 to 3 leaves
    // four cells in the file where 3 x 2 = 6 are called for.
    const std::string rows = "\n 91\r\n2\r\n 92\r\n2\r\n";
    const size_t at = text.find(rows);
    // If the saved file does not contain these groups in this form, the test stops here and does
    // not go on with an unchanged file.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, rows.size(), "\n 91\r\n3\r\n 92\r\n2\r\n");
    kest::testing::WriteBytes(file, text);
    AcDbDatabase read(false, true);
    EXPECT_NE(read.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
    // Checking the message as well shows that the file was refused for its cell count and not for
    // some other error.
    EXPECT_NE(read.lastFileError().find(L"the table's 3 rows and 2 columns do not match"),
              std::wstring::npos)
        << platform::WideToUtf8(read.lastFileError());
}

TEST_F(TableTest, EzdxfReadsTheCellsAndThePictureAndFindsNothingToMend) {
    const AcDbObjectId id = addTable();
    // Each of these letters takes two bytes in UTF-8, so the text is 300 characters but 600 bytes
    // long, and it must come back whole.
    const std::wstring longText(300, L'ж');
    {
        AcDbObjectPointer<AcDbTable> table(id, AcDb::kForWrite);
        table->setTextString(0, 1, longText.c_str());
        // The picture is drawn again after the change, so that it holds the long text too when the
        // file is saved.
        ASSERT_EQ(table->recomputeTableBlock(), Acad::eOk);
    }
    dbtest::TempFolder folder;
    const std::filesystem::path file = folder / "table.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    const auto result = dbtest::RunScript("table_oracle.py", {"read", file.string()});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    // An empty result means that no group holds a value of the wrong type for its code.
    EXPECT_EQ(kest::testing::DxfGroupsOfWrongType(file), "");
    const std::string wide = platform::WideToUtf8(longText);
    EXPECT_NE(result.output.find("audit 0 0\n"), std::string::npos) << result.output;
    // Cells are listed row by row, so the empty one between the long text and the last is cell
    // (1,0).
    EXPECT_NE(result.output.find("size 2 2\ncell|Лист\ncell|" + wide +
                                 "\ncell|\ncell|Наименование\nlines 6\n"),
              std::string::npos)
        << result.output;
    // The same places as in the picture test, followed by the attachment number: 1 is top left, 6
    // is middle right.
    EXPECT_NE(result.output.find("mtext|Лист|2|-1|1\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("mtext|Наименование|48|-14|6\n"), std::string::npos)
        << result.output;
}

}  // namespace
