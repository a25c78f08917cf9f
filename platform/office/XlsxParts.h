#pragma once
// The parts of an Office Open XML workbook as its reader and its writer find them: the zip
// through libzip, its XML parts through pugixml, the sheets through the workbook's
// relationships, and cell references.

#include <zip.h>

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform::office {

struct ZipClose {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipClose>;

// The whole of one part, or nothing when the archive lacks it.
std::optional<std::string> ReadPart(zip_t* archive, const std::string& name);
bool ParsePart(zip_t* archive, const std::string& name, pugi::xml_document& document);

struct SheetPart {
    std::string name;  // as the workbook lists it, UTF-8
    std::string part;  // the part inside the archive
};
// The worksheets in the workbook's order; none when the workbook part or a sheet's
// relationship is missing.
std::optional<std::vector<SheetPart>> SheetParts(zip_t* archive);

struct CellPlace {
    int row = -1;  // 0-based
    int column = -1;
};
// "AB12" -> row 11, column 27; false for anything else.
bool ParseReference(std::string_view reference, CellPlace& place);
// Row 11, column 27 -> "AB12".
std::string CellReference(int row, int column);

}  // namespace platform::office
