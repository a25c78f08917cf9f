/*
 * Holds the headings of the report workbooks and writes one of them as a template. Writing goes in
 * two stages: a blank workbook is put on disk, then the heading cells are gathered and applied to
 * it in one call. The list and the writer are joined by ReportTemplate alone, so a new report
 * needs just another entry in the list.
 */
#include "warmline/data-folder/ReportTemplates.h"

#include <map>
#include <system_error>

#include "platform/base/strings/Utf8.h"
#include "platform/office/XlsxBlank.h"
#include "platform/office/XlsxWriting.h"

namespace wl::datafolder {

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference. A title's place in its row is its column: in the hydraulic report Участки трассы and
// Начало both stand at index 10, so they share column K.
const std::vector<ReportTemplate>& ReportTemplates() {
    static const std::vector<ReportTemplate> templates = {
        {L"Расчетные тепловые потоки.xls",
         {{L"Расчетные тепловые потоки потребителей"},
          {L"№", L"Потребитель", L"Отопление", L"Вентиляция", L"ГВС", L"Технология", L"Всего"}}},
        {L"Участки трассы.xls",
         {{L"№", L"Участок", L"Прокладка", L"Длина, м", L"X начала", L"Y начала", L"X конца",
           L"Y конца", L"Шаг опор", L"Отметка земли в начале", L"Отметка трассы в начале",
           L"Отметка земли в конце", L"Отметка трассы в конце"}}},
        {L"Характерные точки.xls",
         {{L"№", L"Название", L"Пикет", L"X", L"Y", L"Отметка земли", L"Отметка трассы"}}},
        {L"Пересечения.xls",
         {{L"№", L"Название", L"Пикет", L"Диаметр", L"Диаметр футляра", L"X", L"Y",
           L"Отметка земли", L"Наименьшее расстояние в свету", L"Расстояние в свету",
           L"Отметка трассы"}}},
        {L"Компенсаторы.xls",
         {{L"№", L"Название", L"Тип", L"Сторона", L"Вылет", L"Ширина", L"Ширина сильфонного", L"X",
           L"Y"}}},
        {L"Неподвижные опоры.xls",
         {{L"№", L"Название", L"Опоры по сетям", L"X", L"Y", L"Отметка земли существующая",
           L"Отметка земли проектная", L"Отметка трассы", L"Отметка основания"}}},
        {L"Скользящие опоры.xls", {{L"№", L"Скользящие опоры по сетям"}}},
        {L"Скользящие опоры - новый.xls", {{L"№", L"Скользящие опоры по сетям"}}},
        {L"Сети.xls", {{L"№", L"Трубопроводы сетей"}}},
        {L"Камеры и павильйоны.xls",
         {{L"№", L"Название", L"Тип", L"Форма", L"Размещение", L"Состояние", L"Конструкция",
           L"Диаметр", L"Ширина", L"Длина", L"X", L"Y", L"Отметка земли", L"Отметка трассы"}}},
        {L"Изделия.xls", {{L"Спецификация изделий"}}},
        {L"Гидравлический расчет.xls",
         {{L"Результаты гидравлического расчета"},
          {L"", L"Объекты сети", L"", L"", L"", L"", L"", L"", L"", L"", L"Участки трассы"},
          {L"", L"X", L"Y", L"Тип", L"Название", L"Напор в подающем, м", L"Напор в обратном, м",
           L"Расход, т/ч", L"ID", L"", L"Начало", L"Конец", L"Длина, м", L"Dпод, мм", L"Dобр, мм",
           L"Потери напора в подающем, м", L"Потери напора в обратном, м",
           L"Расход в подающем, т/ч", L"Расход в обратном, т/ч"}}},
    };
    return templates;
}

bool WriteReportTemplate(const ReportTemplate& report, const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder / "Отчеты";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is no error here, so templates can be written one after another
    // into it.
    if (error) return false;
    const std::filesystem::path book = folder / platform::WideToUtf8(report.file);
    // The edits below are applied to a file, so the blank workbook has to be there first; if it
    // fails, no edit is tried.
    if (!platform::office::WriteBlankXlsx(book, "Отчет")) return false;
    platform::office::SheetEdits edits;
    for (std::size_t row = 0; row < report.heading.size(); ++row) {
        for (std::size_t column = 0; column < report.heading[row].size(); ++column) {
            // Row and column count from 0, so the first title of the first row lands in A1.
            // Looking up a new key creates the cell that is then filled.
            platform::office::CellEdit& cell =
                edits.cells[{static_cast<int>(row), static_cast<int>(column)}];
            cell.value = report.heading[row][column];
            cell.bold = true;
            cell.horizontalAlignment = platform::office::xl::kCenter;
        }
    }
    // The 0 is the index of the sheet that takes the edits.
    return platform::office::WriteXlsxEdits(book, {{0, edits}});
}

}  // namespace wl::datafolder
