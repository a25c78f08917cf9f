/*
 * Answers the catalogue's cell requests from a workbook loaded into m_workbook. Open loads the
 * file and takes the current sheet, SetActiveSheet changes it, and the reading methods go through
 * m_worksheet. Callers count sheets, rows and columns from 1 and the workbook from 0, so indexes
 * drop by one on the way in.
 */
#include "bom/catalogue/ExcelParser.h"

#include <cstdio>
#include <string>

#include "platform/base/files/DiskPath.h"

namespace {

using platform::office::Cell;
using platform::office::CellType;

// "%.8f" without its trailing zeros and then without a trailing point: 12.5, 3.
CString NumberText(double value) {
    // The longest double takes 319 characters here: a sign, 309 digits, the point and 8 decimals.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.8f", value);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    // 3.00000000 is "3." by now. The point has stopped the loop, which is why 100.00000000 gives
    // 100 and not 1.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return CString(text.c_str());
}

}  // namespace

void CExcelParser::Open() {
    // The catalogue names its workbooks as the product writes paths, backslashes and all.
    m_ready = m_workbook.Load(std::filesystem::path(platform::DiskPath(m_path.str())));
    // m_currentSheet is kept between calls, so a sheet chosen before Open is the one taken here.
    m_worksheet = m_ready ? m_workbook.Sheet(m_currentSheet) : nullptr;
    if (m_worksheet == nullptr) m_ready = false;
}

void CExcelParser::Close() {
    m_workbook.Close();
    m_worksheet = nullptr;
}

void CExcelParser::FormatError(const _com_error& error, CString& text) {
    text = FormatAutomationError(m_path, error);
}

void CExcelParser::SetActiveSheet(int index) {
    if (index <= 0) return;
    m_currentSheet = index - 1;
    m_worksheet = m_workbook.Sheet(m_currentSheet);
}

bool CExcelParser::GetCellText(int row, int column, CString& text) {
    if (!m_ready || m_worksheet == nullptr) return false;
    const Cell* cell = m_worksheet->CellAt(row - 1, column - 1);
    // A cell the sheet does not hold fails and leaves `text` alone, while an undefined one
    // succeeds with an empty text.
    if (cell == nullptr) return false;
    switch (cell->type) {
        case CellType::Undefined:
            text.Empty();
            return true;
        case CellType::Integer:
            text = CString(std::to_wstring(cell->integer));
            return true;
        case CellType::Double:
        case CellType::Formula:
            text = NumberText(cell->number);
            return true;
        case CellType::Text:
            text = CString(cell->text);
            return true;
    }
    return false;
}

bool CExcelParser::ReadRow(int row, int firstColumn, int lastColumn,
                           std::map<int, CString>& cells) {
    cells.clear();
    CString first;
    // The first column alone decides: when it is empty, `cells` stays empty even if later columns
    // hold text.
    if (!GetCellText(row, firstColumn, first) || first.IsEmpty()) return false;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        CString text;
        // Missing cells become empty texts, so a present row has a key for each column of the
        // range.
        if (!GetCellText(row, column, text)) text.Empty();
        cells[column] = text;
    }
    return true;
}

void CExcelParser::GetSheetName(CString& name) {
    name = m_worksheet != nullptr ? CString(m_worksheet->Name()) : CString();
}
