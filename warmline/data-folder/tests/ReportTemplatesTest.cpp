/*
 * Opens the report workbooks of the built data folder and checks their layout against a table of
 * first data rows kept here. Each listed file must hold one sheet whose heading ends directly
 * above its start row. The second test loads the device template, which has no start row here, and
 * ties the number of templates to this table's length. A new report template therefore needs an
 * entry in the table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/office/Workbook.h"
#include "warmline/data-folder/ReportTemplates.h"

namespace {

const std::filesystem::path kReports = std::filesystem::path(KEST_PLAN_DATA) / "Отчеты";

// The first data row of each report: the heat flows' heading has two rows.
const std::map<std::wstring, int> kStartRows = {
    {L"Расчетные тепловые потоки.xls", 3},
    {L"Участки трассы.xls", 2},
    {L"Характерные точки.xls", 2},
    {L"Пересечения.xls", 2},
    {L"Компенсаторы.xls", 2},
    {L"Неподвижные опоры.xls", 2},
    {L"Скользящие опоры.xls", 2},
    {L"Скользящие опоры - новый.xls", 2},
    {L"Сети.xls", 2},
    {L"Камеры и павильйоны.xls", 2},
    {L"Гидравлический расчет.xls", 4},
};

TEST(ReportTemplates, EachReportsHeadingEndsAboveItsStartRow) {
    for (const auto& [file, startRow] : kStartRows) {
        platform::office::Workbook book;
        ASSERT_TRUE(book.Load(kReports / platform::WideToUtf8(file)));
        ASSERT_EQ(book.SheetCount(), 1);
        const platform::office::Worksheet& sheet = *book.Sheet(0);
        // Start rows count from one and CellAt from zero. For start row 3, index 1 must hold
        // heading text.
        EXPECT_EQ(sheet.CellAt(startRow - 2, 0)->type, platform::office::CellType::Text);
        // Index 2 must then be blank in columns 0 to 15.
        for (int column = 0; column < 16; ++column)
            EXPECT_EQ(sheet.CellAt(startRow - 1, column)->type,
                      platform::office::CellType::Undefined);
    }
}

// The device specification's template is one the specification module finds.
TEST(ReportTemplates, TheDevicesTemplateIsThere) {
    platform::office::Workbook book;
    EXPECT_TRUE(book.Load(kReports / "Изделия.xls"));
    EXPECT_EQ(wl::datafolder::ReportTemplates().size(), kStartRows.size() + 1);
}

}  // namespace
