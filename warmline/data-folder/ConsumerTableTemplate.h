#pragma once
// The template drawing of the consumers' heat-flow table, "Отчеты\Расчетные тепловые
// потоки.dwg": one table of seven columns, a title row and a heading row over the model row
// the plug-in puts each consumer's row in place of.

#include <filesystem>

#include "platform/ge/ErrorStatus.h"

namespace wl::datafolder {

// Makes the folder; the first refusal of the database, or eFileAccessErr when the folder
// cannot be made.
Acad::ErrorStatus WriteConsumerTableTemplate(const std::filesystem::path& dataFolder);

}  // namespace wl::datafolder
