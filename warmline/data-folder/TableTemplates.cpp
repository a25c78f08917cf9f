/*
 * Describes table drawings as data and builds any of them with one function. WriteTableTemplate
 * fills a three-row table in a database in memory, appends it to model space, recomputes it and
 * hands the database to SaveInDataFolder. The first failing step returns its status and the
 * drawing is not saved.
 */
#include "warmline/data-folder/TableTemplates.h"

#include "platform/db/database/Database.h"
#include "platform/db/entities/table/Table.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "warmline/data-folder/TemplateWriter.h"

namespace wl::datafolder {

// The three numbers closing each entry are the heights of the title, heading and model rows. Each
// entry needs as many widths as headings; the sheet list has three, 15 + 140 + 30 = 185 wide.
const std::vector<TableTemplate>& TableTemplates() {
    static const std::vector<TableTemplate> tables = {
        // Two lines a load: megawatts, then gigacalories an hour.
        {L"Отчеты/Расчетные тепловые потоки.dwg",
         L"Расчетные тепловые потоки потребителей",
         {L"Поз. по ГП", L"Потребитель", L"Отопление, МВт (Гкал/ч)", L"Вентиляция, МВт (Гкал/ч)",
          L"ГВС, МВт (Гкал/ч)", L"Технология, МВт (Гкал/ч)", L"Всего, МВт (Гкал/ч)"},
         {20.0, 60.0, 30.0, 30.0, 30.0, 30.0, 30.0},
         10.0,
         15.0,
         12.0},
        // The sheet list's form: a row of 8 mm a sheet.
        {L"Шаблоны/Ведомость чертежей.dwg",
         L"Ведомость рабочих чертежей основного комплекта",
         {L"Лист", L"Наименование", L"Примечание"},
         {15.0, 140.0, 30.0},
         10.0,
         15.0,
         8.0},
    };
    return tables;
}

Acad::ErrorStatus WriteTableTemplate(const TableTemplate& table,
                                     const std::filesystem::path& dataFolder) {
    // The headings alone set the number of columns, and the widths are indexed by it without a
    // bounds check.
    const int columns = static_cast<int>(table.headings.size());
    AcDbDatabase database;
    {
        // The scope closes the table and the model space before the database is saved below.
        AcDbObjectPointer<AcDbTable> drawn;
        drawn.create();
        drawn->setSize(3, columns);
        drawn->setTextString(0, 0, table.title);
        drawn->setRowHeight(0, table.titleHeight);
        drawn->setRowHeight(1, table.headingHeight);
        // Row 2 gets a height but no text, as it is the model row.
        drawn->setRowHeight(2, table.modelHeight);
        for (int column = 0; column < columns; ++column) {
            drawn->setColumnWidth(column, table.widths[static_cast<std::size_t>(column)]);
            drawn->setTextString(1, column, table.headings[static_cast<std::size_t>(column)]);
        }
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
        // Appending comes before the recompute, so that the table's block is built when the table
        // already belongs to the database.
        if (const Acad::ErrorStatus es = space->appendAcDbEntity(drawn.object()); es != Acad::eOk)
            return es;
        if (const Acad::ErrorStatus es = drawn->recomputeTableBlock(); es != Acad::eOk) return es;
    }
    return SaveInDataFolder(database, dataFolder, table.file);
}

}  // namespace wl::datafolder
