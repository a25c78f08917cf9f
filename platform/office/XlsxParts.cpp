/*
 * Finds a workbook's sheets in its zip archive and turns cell references into 0-based places and
 * back. SheetParts looks up the relationship id of each listed sheet among the targets
 * WorkbookTargets collects. The XML goes through ParsePart, and so through the size checks of
 * ReadPart.
 */
#include "platform/office/XlsxParts.h"

#include <charconv>
#include <map>

namespace platform::office {

namespace {

struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Relationship id -> part name inside the archive.
std::map<std::string, std::string> WorkbookTargets(zip_t* archive) {
    std::map<std::string, std::string> targets;
    pugi::xml_document document;
    // An empty map makes SheetParts fail at the first sheet it looks up.
    if (!ParsePart(archive, "xl/_rels/workbook.xml.rels", document)) return targets;
    for (const pugi::xml_node& link : document.child("Relationships").children("Relationship")) {
        // A target with a leading slash counts from the archive's root, any other from xl/:
        // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
        // "xl/worksheets/sheet1.xml".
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
        // The colon keeps a plain attribute such as sheetId from matching.
        if (name.ends_with(":id")) return attribute.value();
    }
    return {};
}

}  // namespace

std::optional<std::string> ReadPart(zip_t* archive, const std::string& name) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
        return std::nullopt;
    // Deflate expands its bytes at most about 1032 times: an entry claiming more lies, and
    // nothing is allocated for what it claims.
    constexpr zip_uint64_t kMostExpansion = 1100;
    // Ten compressed bytes may claim up to 11 * 1100 = 12100; the added one leaves some room for
    // very small entries.
    if ((stat.valid & ZIP_STAT_COMP_SIZE) == 0 || stat.size > (stat.comp_size + 1) * kMostExpansion)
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
    // load_buffer parses a copy of its own, so the document outlives `bytes`.
    return bytes && document.load_buffer(bytes->data(), bytes->size());
}

std::optional<std::vector<SheetPart>> SheetParts(zip_t* archive) {
    pugi::xml_document index;
    if (!ParsePart(archive, "xl/workbook.xml", index)) return std::nullopt;
    const auto targets = WorkbookTargets(archive);
    std::vector<SheetPart> sheets;
    for (const pugi::xml_node& entry : index.child("workbook").child("sheets").children("sheet")) {
        const auto target = targets.find(RelationshipId(entry));
        // One sheet without a target fails the whole list, so no sheet is silently left out.
        if (target == targets.end()) return std::nullopt;
        sheets.push_back({entry.attribute("name").value(), target->second});
    }
    return sheets;
}

bool ParseReference(std::string_view reference, CellPlace& place) {
    std::size_t i = 0;
    int column = 0;
    // Letters count in base 26 from A = 1: "AB" gives 1 * 26 + 2 = 28, column 27 from 0. The limit
    // keeps a long run of letters from overflowing; the letters left over then make from_chars
    // fail.
    while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && column < 100000)
        column = column * 26 + (reference[i++] - 'A' + 1);
    int row = 0;
    const auto [end, error] =
        std::from_chars(reference.data() + i, reference.data() + reference.size(), row);
    // Refuses "12" (no letters), "AB" (no digits), "A1x" (something after the row) and "A0".
    // `place` is changed only on success.
    if (i == 0 || error != std::errc() || end != reference.data() + reference.size() || row < 1)
        return false;
    place = {row - 1, column - 1};
    return true;
}

std::string CellReference(int row, int column) {
    std::string letters;
    // There is no letter for zero, hence the rest - 1. For column 27, rest 28 gives 27 % 26 = 1,
    // "B", then rest 1 gives "A". Column 25 gives "Z" and ends, since 25 / 26 is 0.
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return letters + std::to_string(row + 1);
}

}  // namespace platform::office
