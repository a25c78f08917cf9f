/*
 * Fills a Workbook from a binary workbook in two passes over the same file. The first loads the
 * bytes, finds and checks the workbook stream and collects the stored cells of each sheet; the
 * second lets libfreexl open the path and asks it for the cells one by one. CellFrom joins the two
 * by row and column, so both must number the sheets alike. No sheet is added until the first pass
 * has succeeded, but a failure in a later sheet returns false with the earlier ones already in the
 * workbook.
 */
#include "platform/office/XlsReading.h"

#include <freexl.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/office/Workbook.h"
#include "platform/office/XlsBounds.h"
#include "platform/office/XlsCompound.h"
#include "platform/office/XlsRecords.h"

namespace platform::office {

namespace {

struct XlsClose {
    void operator()(const void* handle) const { freexl_close(handle); }
};
using XlsHandle = std::unique_ptr<const void, XlsClose>;

// A cell by the types the catalogues know: a date or time is the number it holds, as the
// records store it (freexl gives it as a text); of what freexl gives as an integer, a
// Boolean is none of them and an error its text, as the .xlsx reader takes it.
Cell CellFrom(const FreeXL_CellValue& value, const StoredCell* stored) {
    Cell cell;
    switch (value.type) {
        case FREEXL_CELL_INT:
            // Leaves the cell without a type, and ReadSheet puts no such cell in the sheet.
            if (stored != nullptr && stored->kind == StoredCell::Boolean) break;
            if (stored != nullptr && stored->kind == StoredCell::Error) {
                cell.type = CellType::Text;
                cell.text = stored->error;
                break;
            }
            cell.type = CellType::Integer;
            cell.integer = value.value.int_value;
            break;
        case FREEXL_CELL_DOUBLE:
            cell.type = CellType::Double;
            cell.number = value.value.double_value;
            break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            cell.type = CellType::Text;
            cell.text = Utf8ToWide(value.value.text_value != nullptr ? value.value.text_value : "");
            break;
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            // The text libfreexl gives for a date is no fallback: with no stored number at this
            // place the cell stays without a type.
            if (stored == nullptr || stored->kind != StoredCell::Number) break;
            cell.type = CellType::Double;
            cell.number = stored->value;
            break;
        default:
            break;
    }
    return cell;
}

// The pointer reaches into `cells` and holds only as long as that map does; null means nothing was
// stored for the place.
const StoredCell* Find(const StoredCells& cells, unsigned row, unsigned column) {
    const auto found = cells.find({row, column});
    return found != cells.end() ? &found->second : nullptr;
}

bool ReadSheet(const void* handle, unsigned short index, const StoredCells& stored,
               Workbook& workbook) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle, index, &name) != FREEXL_OK) return false;
    // libfreexl answers for its active worksheet, so this must come before the dimensions and the
    // cells are asked for.
    if (freexl_select_active_worksheet(handle, index) != FREEXL_OK) return false;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) return false;
    Worksheet& sheet = workbook.AddSheet(Utf8ToWide(name != nullptr ? name : ""));
    // Rows and columns past the limits are left out without failing the sheet.
    const unsigned int lastRow = std::min<unsigned int>(rows, kMaxRows);
    const unsigned short lastColumn = std::min<unsigned short>(columns, kMaxColumns);
    for (unsigned int row = 0; row < lastRow; ++row) {
        for (unsigned short column = 0; column < lastColumn; ++column) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) return false;
            if (value.type == FREEXL_CELL_NULL) continue;
            Cell cell = CellFrom(value, Find(stored, row, column));
            if (cell.type != CellType::Undefined)
                sheet.Put(static_cast<int>(row), column, std::move(cell));
        }
    }
    return true;
}

std::optional<FileBytes> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return FileBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

bool ReadXls(const std::filesystem::path& path, Workbook& workbook) {
    // Our own reading of the file first: it refuses what libfreexl would mishandle.
    std::optional<FileBytes> file = ReadFileBytes(path);
    if (!file) return false;
    const std::optional<FileBytes> stream = ReadWorkbookStream(std::move(*file));
    // The bounds check comes first because ReadStoredCells follows the sheet offsets and record
    // lengths the stream itself gives.
    if (!stream || !RecordsStayInBounds(*stream)) return false;
    const std::optional<std::vector<StoredCells>> stored = ReadStoredCells(*stream);
    if (!stored) return false;
    const void* raw = nullptr;
    if (freexl_open(path.c_str(), &raw) != FREEXL_OK) {
        // A failed open may still have made a handle, and XlsHandle does not own it yet, so it is
        // closed here.
        if (raw != nullptr) freexl_close(raw);
        return false;
    }
    const XlsHandle handle(raw);
    unsigned int count = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) return false;
    // ReadSheet is given the stored cells by libfreexl's sheet index. With two sheets stored and
    // three counted, index 2 would lie past the end.
    if (stored->size() != count) return false;
    for (unsigned int index = 0; index < count; ++index)
        if (!ReadSheet(raw, static_cast<unsigned short>(index), (*stored)[index], workbook))
            return false;
    return true;
}

}  // namespace platform::office
