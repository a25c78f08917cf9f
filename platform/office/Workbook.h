#pragma once
// A workbook read whole from an .xls (BIFF8) or .xlsx file: its worksheets, their names and
// their cells by 0-based row and column, as the catalogue readers take them.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::office {

// The largest sheet of the binary format; the readers find no cell outside it.
inline constexpr int kMaxRows = 65536;
inline constexpr int kMaxColumns = 256;

// A formula cell holds the result the program that saved it computed; a cell formatted as a
// date or time holds its number; a Boolean cell is undefined, an error cell the error's text.
enum class CellType { Undefined, Integer, Double, Text, Formula };

struct Cell {
    CellType type = CellType::Undefined;
    long long integer = 0;
    double number = 0.0;  // a Double's value and a Formula's result
    std::wstring text;
};

class Worksheet {
public:
    explicit Worksheet(std::wstring name) : m_name(std::move(name)) {}

    const std::wstring& Name() const { return m_name; }
    // Null outside the format's sheet; an undefined cell where nothing was stored.
    const Cell* CellAt(int row, int column) const;
    void Put(int row, int column, Cell cell);
    // The stored cells by row and column.
    const std::map<std::pair<int, int>, Cell>& Cells() const { return m_cells; }

private:
    std::wstring m_name;
    std::map<std::pair<int, int>, Cell> m_cells;
};

class Workbook {
public:
    // False, with no sheets, when the file is missing or neither format can read it.
    bool Load(const std::filesystem::path& path);
    void Close() { m_sheets.clear(); }

    int SheetCount() const { return static_cast<int>(m_sheets.size()); }
    // Null beyond the count.
    const Worksheet* Sheet(int index) const;
    Worksheet& AddSheet(std::wstring name);

private:
    std::vector<std::unique_ptr<Worksheet>> m_sheets;
};

}  // namespace platform::office
