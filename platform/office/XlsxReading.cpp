#include "platform/office/XlsxReading.h"

#include <zip.h>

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

namespace platform::office {

namespace {

struct ZipClose {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipClose>;

struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The whole of one part, or nothing when the archive lacks it.
std::optional<std::string> ReadPart(zip_t* archive, const std::string& name) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen(archive, name.c_str(), 0));
    if (!file) return std::nullopt;
    std::string bytes(stat.size, '\0');
    if (zip_fread(file.get(), bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
        return std::nullopt;
    return bytes;
}

bool ParsePart(zip_t* archive, const std::string& name, pugi::xml_document& document) {
    const auto bytes = ReadPart(archive, name);
    return bytes && document.load_buffer(bytes->data(), bytes->size());
}

// The text of a shared or inline string: its own <t>, or the <t> of each run.
std::wstring StringItemText(const pugi::xml_node& item) {
    std::string text = item.child("t").text().get();
    for (const pugi::xml_node& run : item.children("r")) text += run.child("t").text().get();
    return Utf8ToWide(text);
}

std::vector<std::wstring> SharedStrings(zip_t* archive) {
    std::vector<std::wstring> strings;
    pugi::xml_document document;
    if (!ParsePart(archive, "xl/sharedStrings.xml", document)) return strings;
    for (const pugi::xml_node& item : document.child("sst").children("si"))
        strings.push_back(StringItemText(item));
    return strings;
}

// Relationship id -> part name inside the archive.
std::map<std::string, std::string> WorkbookTargets(zip_t* archive) {
    std::map<std::string, std::string> targets;
    pugi::xml_document document;
    if (!ParsePart(archive, "xl/_rels/workbook.xml.rels", document)) return targets;
    for (const pugi::xml_node& link : document.child("Relationships").children("Relationship")) {
        const std::string target = link.attribute("Target").value();
        targets[link.attribute("Id").value()] =
            target.starts_with('/') ? target.substr(1) : "xl/" + target;
    }
    return targets;
}

// The relationship attribute carries whatever prefix the writer gave its namespace.
std::string RelationshipId(const pugi::xml_node& sheet) {
    for (const pugi::xml_attribute& attribute : sheet.attributes()) {
        const std::string_view name = attribute.name();
        if (name.ends_with(":id")) return attribute.value();
    }
    return {};
}

struct CellPlace {
    int row = -1;
    int column = -1;
};

// "AB12" -> row 11, column 27; false for anything else.
bool ParseReference(std::string_view reference, CellPlace& place) {
    std::size_t i = 0;
    int column = 0;
    while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && column < 100000)
        column = column * 26 + (reference[i++] - 'A' + 1);
    int row = 0;
    const auto [end, error] =
        std::from_chars(reference.data() + i, reference.data() + reference.size(), row);
    if (i == 0 || error != std::errc() || end != reference.data() + reference.size() || row < 1)
        return false;
    place = {row - 1, column - 1};
    return true;
}

// A number written without fraction or exponent is an integer, as the binary format keeps it.
Cell NumberCell(const std::string& text) {
    Cell cell;
    long long integer = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        cell.type = CellType::Integer;
        cell.integer = integer;
        cell.number = static_cast<double>(integer);
        return cell;
    }
    char* stop = nullptr;
    cell.number = std::strtod(text.c_str(), &stop);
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
        if (value.empty() || index >= shared.size()) return cell;
        cell.type = CellType::Text;
        cell.text = shared[index];
    } else if (type == "inlineStr") {
        cell.type = CellType::Text;
        cell.text = StringItemText(node.child("is"));
    } else if (type == "str" || type == "e") {
        cell.type = CellType::Text;
        cell.text = Utf8ToWide(value);
    } else {
        cell = NumberCell(value);
    }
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
        rowIndex = written > 0 ? written - 1 : rowIndex + 1;
        int columnIndex = -1;
        for (const pugi::xml_node& node : row.children("c")) {
            CellPlace place{rowIndex, columnIndex + 1};
            const pugi::xml_attribute reference = node.attribute("r");
            if (reference && !ParseReference(reference.value(), place)) return false;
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
    const ZipArchive archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive) return false;
    pugi::xml_document index;
    if (!ParsePart(archive.get(), "xl/workbook.xml", index)) return false;
    const auto targets = WorkbookTargets(archive.get());
    const auto shared = SharedStrings(archive.get());
    for (const pugi::xml_node& entry : index.child("workbook").child("sheets").children("sheet")) {
        const auto target = targets.find(RelationshipId(entry));
        if (target == targets.end()) return false;
        Worksheet& sheet = workbook.AddSheet(Utf8ToWide(entry.attribute("name").value()));
        if (!ReadSheet(archive.get(), target->second, shared, sheet)) return false;
    }
    return true;
}

}  // namespace platform::office
