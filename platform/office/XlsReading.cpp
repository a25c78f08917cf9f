#include "platform/office/XlsReading.h"

#include <freexl.h>

#include <algorithm>
#include <memory>

#include "platform/base/strings/Utf8.h"
#include "platform/office/Workbook.h"

namespace platform::office {

namespace {

struct XlsClose {
    void operator()(const void* handle) const { freexl_close(handle); }
};
using XlsHandle = std::unique_ptr<const void, XlsClose>;

// Dates and times come as text, as freexl gives them.
Cell CellFrom(const FreeXL_CellValue& value) {
    Cell cell;
    switch (value.type) {
        case FREEXL_CELL_INT:
            cell.type = CellType::Integer;
            cell.integer = value.value.int_value;
            break;
        case FREEXL_CELL_DOUBLE:
            cell.type = CellType::Double;
            cell.number = value.value.double_value;
            break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            cell.type = CellType::Text;
            cell.text = Utf8ToWide(value.value.text_value != nullptr ? value.value.text_value : "");
            break;
        default:
            break;
    }
    return cell;
}

bool ReadSheet(const void* handle, unsigned short index, Workbook& workbook) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle, index, &name) != FREEXL_OK) return false;
    if (freexl_select_active_worksheet(handle, index) != FREEXL_OK) return false;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) return false;
    Worksheet& sheet = workbook.AddSheet(Utf8ToWide(name != nullptr ? name : ""));
    const unsigned int lastRow = std::min<unsigned int>(rows, kMaxRows);
    const unsigned short lastColumn = std::min<unsigned short>(columns, kMaxColumns);
    for (unsigned int row = 0; row < lastRow; ++row) {
        for (unsigned short column = 0; column < lastColumn; ++column) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) return false;
            if (value.type != FREEXL_CELL_NULL)
                sheet.Put(static_cast<int>(row), column, CellFrom(value));
        }
    }
    return true;
}

}  // namespace

bool ReadXls(const std::filesystem::path& path, Workbook& workbook) {
    const void* raw = nullptr;
    if (freexl_open(path.c_str(), &raw) != FREEXL_OK) {
        if (raw != nullptr) freexl_close(raw);
        return false;
    }
    const XlsHandle handle(raw);
    unsigned int count = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) return false;
    for (unsigned int index = 0; index < count; ++index)
        if (!ReadSheet(raw, static_cast<unsigned short>(index), workbook)) return false;
    return true;
}

}  // namespace platform::office
