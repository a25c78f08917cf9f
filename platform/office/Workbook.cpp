/*
 * Loads a workbook by picking a reader from the file's first two bytes and handing it this object
 * to fill, and answers lookups of sheets and cells by index.
 */
#include "platform/office/Workbook.h"

#include <fstream>

#include "platform/office/XlsReading.h"
#include "platform/office/XlsxReading.h"

namespace platform::office {

namespace {

// An .xlsx file is a zip archive; anything else is left to the binary reader.
bool StartsAsZip(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    char head[2] = {};
    return file.read(head, 2) && head[0] == 'P' && head[1] == 'K';
}

}  // namespace

const Cell* Worksheet::CellAt(int row, int column) const {
    // One shared empty cell stands for every gap, so a lookup never grows the map. Row 65535 with
    // nothing stored gives this cell, row 65536 gives null.
    static const Cell undefined;
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) return nullptr;
    const auto found = m_cells.find({row, column});
    return found != m_cells.end() ? &found->second : &undefined;
}

void Worksheet::Put(int row, int column, Cell cell) {
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) return;
    m_cells[{row, column}] = std::move(cell);
}

bool Workbook::Load(const std::filesystem::path& path) {
    Close();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const bool read = StartsAsZip(path) ? ReadXlsx(path, *this) : ReadXls(path, *this);
    // Drops whatever sheets a reader added before it failed.
    if (!read) Close();
    return read;
}

const Worksheet* Workbook::Sheet(int index) const {
    return index >= 0 && index < SheetCount() ? m_sheets[index].get() : nullptr;
}

Worksheet& Workbook::AddSheet(std::wstring name) {
    // Sheets are held by pointer, so the returned reference survives later additions, until Close.
    return *m_sheets.emplace_back(std::make_unique<Worksheet>(std::move(name)));
}

}  // namespace platform::office
