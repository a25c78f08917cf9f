/*
 * Builds a drawing in memory with a single table in model space and saves it under the data
 * folder. The folder is made first, then the table is filled, appended and recomputed, and the
 * save comes last. A failure at any of these steps returns its status at once, so nothing is saved
 * after it.
 */
#include "warmline/data-folder/ConsumerTableTemplate.h"

#include <system_error>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/table/Table.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

namespace wl::datafolder {

namespace {

// Read by column together with kWidths; both need seven entries to match the table size and the
// loop below.
constexpr const wchar_t* kHeadings[] = {L"Поз. по ГП",
                                        L"Потребитель",
                                        L"Отопление, МВт (Гкал/ч)",
                                        L"Вентиляция, МВт (Гкал/ч)",
                                        L"ГВС, МВт (Гкал/ч)",
                                        L"Технология, МВт (Гкал/ч)",
                                        L"Всего, МВт (Гкал/ч)"};
constexpr double kWidths[] = {20.0, 60.0, 30.0, 30.0, 30.0, 30.0, 30.0};

}  // namespace

Acad::ErrorStatus WriteConsumerTableTemplate(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "Отчеты" / "Расчетные тепловые потоки.dwg";
    std::error_code made;
    std::filesystem::create_directories(file.parent_path(), made);
    // The error code is tested and not the return value, which is also false when the folder
    // already exists.
    if (made) return Acad::eFileAccessErr;
    AcDbDatabase database;
    {
        // The inner scope closes the table and the model space before the database is saved.
        AcDbObjectPointer<AcDbTable> table;
        table.create();
        table->setSize(3, 7);
        table->setTextString(0, 0, L"Расчетные тепловые потоки потребителей");
        table->setRowHeight(0, 10.0);
        table->setRowHeight(1, 15.0);
        // Two lines a load: megawatts, then gigacalories an hour.
        table->setRowHeight(2, 12.0);
        for (int column = 0; column < 7; ++column) {
            table->setColumnWidth(column, kWidths[column]);
            table->setTextString(1, column, kHeadings[column]);
        }
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
        // The table joins the database before its block is recomputed, and that comes after all
        // texts and sizes are set.
        if (const Acad::ErrorStatus es = space->appendAcDbEntity(table.object()); es != Acad::eOk)
            return es;
        if (const Acad::ErrorStatus es = table->recomputeTableBlock(); es != Acad::eOk) return es;
    }
    return database.saveAs(platform::Utf8ToWide(file.string()).c_str());
}

}  // namespace wl::datafolder
