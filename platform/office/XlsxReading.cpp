/*
 * Fills a Workbook from an .xlsx archive: the list of sheets and the shared strings are read
 * first, then each sheet part is walked row by row. CellFrom turns a cell's type attribute and
 * value into a Cell, and cells left without a type are not put in the sheet. Positions may be left
 * out of the XML, so ReadSheet keeps a running row and column. When a sheet fails, those added
 * before it stay in the workbook.
 */
#include "platform/office/XlsxReading.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/office/Workbook.h"
#include "platform/office/XlsxParts.h"

namespace platform::office {

namespace {

// The text of a shared or inline string: its own <t>, or the <t> of each run.
std::wstring StringItemText(const pugi::xml_node& item) {
    std::string text = item.child("t").text().get();
    for (const pugi::xml_node& run : item.children("r")) text += run.child("t").text().get();
    return Utf8ToWide(text);
}

// Cells name a string by its position here, so empty items must keep their place. A missing part
// gives an empty list, since a workbook without shared strings need not have one.
std::vector<std::wstring> SharedStrings(zip_t* archive) {
    std::vector<std::wstring> strings;
    pugi::xml_document document;
    if (!ParsePart(archive, "xl/sharedStrings.xml", document)) return strings;
    for (const pugi::xml_node& item : document.child("sst").children("si"))
        strings.push_back(StringItemText(item));
    return strings;
}

// A number written without fraction or exponent is an integer, as the binary format keeps it.
Cell NumberCell(const std::string& text) {
    Cell cell;
    long long integer = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
    // The whole text must be used up: "12" is an integer, while "12.0" and "1e3" stop early and go
    // on to strtod. So does a whole number too large for long long, which becomes a double.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        cell.type = CellType::Integer;
        cell.integer = integer;
        cell.number = static_cast<double>(integer);
        return cell;
    }
    char* stop = nullptr;
    cell.number = std::strtod(text.c_str(), &stop);
    // A fresh Cell is returned because strtod has already written to `cell.number`.
    if (text.empty() || *stop != '\0') return Cell{};
    cell.type = CellType::Double;
    return cell;
}

Cell CellFrom(const pugi::xml_node& node, const std::vector<std::wstring>& shared) {
    const std::string type = node.attribute("t").value();
    const std::string value = node.child("v").text().get();
    Cell cell;
    if (type == "s") {
        const unsigned long index = std::strtoul(value.c_str(), nullptr, 10);
        // The empty value is tested apart because strtoul gives 0 for it, which would pick the
        // first shared string.
        if (value.empty() || index >= shared.size()) return cell;
        cell.type = CellType::Text;
        cell.text = shared[index];
    } else if (type == "inlineStr") {
        cell.type = CellType::Text;
        cell.text = StringItemText(node.child("is"));
    } else if (type == "b") {
        // A Boolean is none of the types the catalogues know, as in the binary format.
        return cell;
    } else if (type == "str" || type == "e") {
        cell.type = CellType::Text;
        cell.text = Utf8ToWide(value);
    } else {
        cell = NumberCell(value);
    }
    // Only a number becomes a Formula cell: a formula whose last result was 5 gives Formula with
    // 5, while one that gave a text stays Text. The formula itself is not kept.
    if (node.child("f") && cell.type != CellType::Text && cell.type != CellType::Undefined) {
        cell.number =
            cell.type == CellType::Integer ? static_cast<double>(cell.integer) : cell.number;
        cell.type = CellType::Formula;
    }
    return cell;
}

bool ReadSheet(zip_t* archive, const std::string& part, const std::vector<std::wstring>& shared,
               Worksheet& sheet) {
    pugi::xml_document document;
    if (!ParsePart(archive, part, document)) return false;
    const pugi::xml_node data = document.child("worksheet").child("sheetData");
    int rowIndex = -1;
    for (const pugi::xml_node& row : data.children("row")) {
        const int written = row.attribute("r").as_int(0);
        // Rows are written from 1. One without a number follows the row before it: after row 5,
        // index 4, comes index 5.
        rowIndex = written > 0 ? written - 1 : rowIndex + 1;
        int columnIndex = -1;
        for (const pugi::xml_node& node : row.children("c")) {
            // The place a cell takes when it has no reference: after C3 that is column 3, D. A
            // reference replaces both row and column, even where the row element says otherwise.
            CellPlace place{rowIndex, columnIndex + 1};
            const pugi::xml_attribute reference = node.attribute("r");
            if (reference && !ParseReference(reference.value(), place)) return false;
            // Set before untyped cells are passed over, since they still take up a column for the
            // cell after them.
            columnIndex = place.column;
            Cell cell = CellFrom(node, shared);
            if (cell.type != CellType::Undefined)
                sheet.Put(place.row, place.column, std::move(cell));
        }
    }
    return true;
}

}  // namespace

bool ReadXlsx(const std::filesystem::path& path, Workbook& workbook) {
    int error = 0;
    // The archive is only read, so ZipClose can discard it on each way out.
    const ZipArchive archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive) return false;
    const auto sheets = SheetParts(archive.get());
    if (!sheets) return false;
    const auto shared = SharedStrings(archive.get());
    for (const SheetPart& entry : *sheets) {
        Worksheet& sheet = workbook.AddSheet(Utf8ToWide(entry.name));
        if (!ReadSheet(archive.get(), entry.part, shared, sheet)) return false;
    }
    return true;
}

}  // namespace platform::office
