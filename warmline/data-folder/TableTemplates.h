#pragma once
// The template drawings that hold one table: a title row and a heading row over the model
// row the plug-in fills each row of its own in the format of. The consumers' heat-flow table
// ("Отчеты\Расчетные тепловые потоки.dwg") and the project's drawing list ("Шаблоны\Ведомость
// чертежей.dwg").

#include <filesystem>
#include <vector>

#include "platform/ge/ErrorStatus.h"

namespace wl::datafolder {

struct TableTemplate {
    // Relative to the data folder, '/' between folders.
    const wchar_t* file;
    const wchar_t* title;
    std::vector<const wchar_t*> headings;
    // One a heading, in drawing units.
    std::vector<double> widths;
    double titleHeight;
    double headingHeight;
    double modelHeight;
};

const std::vector<TableTemplate>& TableTemplates();

// Makes the folder; the first refusal of the database, or eFileAccessErr when the folder
// cannot be made.
Acad::ErrorStatus WriteTableTemplate(const TableTemplate& table,
                                     const std::filesystem::path& dataFolder);

}  // namespace wl::datafolder
