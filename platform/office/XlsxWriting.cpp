/*
 * Applies cell edits and merged ranges to an .xlsx through the XML of its parts, and reads which
 * cells are filled with a palette colour. A write parses the style part once, then each edited
 * sheet, and changes them in memory. One StyleSheet serves all the sheets and may grow with each
 * edit, so the style part is final only after the last sheet. The changed parts are handed to the
 * archive once every sheet has succeeded, and zip_close alone puts them into the file.
 */
#include "platform/office/XlsxWriting.h"

#include <cstdlib>
#include <list>
#include <optional>
#include <sstream>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/office/XlsxParts.h"
#include "platform/office/XlsxStyles.h"

namespace platform::office {

namespace {

constexpr char kStylesPart[] = "xl/styles.xml";

// Elements a sheet may hold after its merged ranges, in the format's order.
constexpr const char* kAfterMerges[] = {"phoneticPr",
                                        "conditionalFormatting",
                                        "dataValidations",
                                        "hyperlinks",
                                        "printOptions",
                                        "pageMargins",
                                        "pageSetup",
                                        "headerFooter",
                                        "rowBreaks",
                                        "colBreaks",
                                        "customProperties",
                                        "cellWatches",
                                        "ignoredErrors",
                                        "smartTags",
                                        "drawing",
                                        "legacyDrawing",
                                        "legacyDrawingHF",
                                        "picture",
                                        "oleObjects",
                                        "controls",
                                        "webPublishItems",
                                        "tableParts",
                                        "extLst"};

// Raw output adds no indentation, so no white space gets into the part. The style part is compared
// before and after in this same form, so a mere difference from the file's own layout doesn't
// count as a change.
std::string Markup(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

// A number as the program takes it from a text it is given.
bool IsNumber(const std::string& text) {
    // An empty text needs its own test, since strtod would stop at once on the terminator and seem
    // to have used it all. Blanks are refused because strtod skips leading ones: " 5" stays a
    // text.
    if (text.empty() || text.find_first_of(" \t\r\n") != std::string::npos) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // A number must use up the whole text: "12.5" does, while "10mm" stops at the "m" and stays a
    // text.
    return *end == '\0';
}

// The element `name` numbered `wanted` under `parent`, made in its place when missing. The
// search starts at `from`, the one found before, and leaves it at this one: edits come in row
// and column order, and everything before the last one found is numbered lower, so one walk
// over a sheet serves all its edits. Elements without a number are passed over.
template <class NumberOf>
pugi::xml_node Place(pugi::xml_node parent, pugi::xml_node& from, const char* name, int wanted,
                     NumberOf numberOf) {
    pugi::xml_node node = from ? from : parent.child(name);
    for (; node; node = node.next_sibling(name)) {
        // An empty optional equals no number and compares below every number, so an unnumbered
        // element neither matches nor ends the walk. With rows 1, 3 and 7 and 5 wanted, the walk
        // stops at 7 and the new row goes before it; with 9 wanted it runs out and the row is
        // appended.
        const std::optional<int> number = numberOf(node);
        if (number == wanted) return from = node;
        if (number > wanted) break;
    }
    return from = node ? parent.insert_child_before(name, node) : parent.append_child(name);
}

// The row element of a 0-based row.
pugi::xml_node RowNode(pugi::xml_node data, pugi::xml_node& from, int row) {
    const int wanted = row + 1;
    pugi::xml_node node = Place(data, from, "row", wanted, [](pugi::xml_node found) {
        return std::optional<int>(found.attribute("r").as_int());
    });
    // A new element must get its number before the next search, which would otherwise pass over it
    // and make a second one.
    if (!node.attribute("r")) node.append_attribute("r") = wanted;
    return node;
}

// `from` must belong to this same row or be empty. An unreadable reference gives no number rather
// than 0, because 0 is the first column.
pugi::xml_node CellNode(pugi::xml_node rowNode, pugi::xml_node& from, int row, int column) {
    pugi::xml_node node = Place(rowNode, from, "c", column, [](pugi::xml_node found) {
        CellPlace place;
        return ParseReference(found.attribute("r").value(), place) ? std::optional(place.column)
                                                                   : std::nullopt;
    });
    if (!node.attribute("r")) node.append_attribute("r") = CellReference(row, column).c_str();
    return node;
}

void SetValue(pugi::xml_node cell, const std::wstring& value, bool asText) {
    // The old formula, value and type go first: a type left behind, such as the one for shared
    // strings, would make a reader take the new number for an index.
    for (const char* name : {"f", "v", "is"}) cell.remove_child(name);
    cell.remove_attribute("t");
    const std::string text = WideToUtf8(value);
    if (!asText && IsNumber(text)) {
        cell.append_child("v").text().set(text.c_str());
        return;
    }
    // The text is kept in the cell itself, so the shared strings part needs no change. An empty
    // value also comes here, as an empty text.
    cell.append_attribute("t") = "inlineStr";
    pugi::xml_node written = cell.append_child("is").append_child("t");
    // Without this a reader may drop blanks at the ends of the text.
    written.append_attribute("xml:space") = "preserve";
    written.text().set(text.c_str());
}

void AddMerges(pugi::xml_node worksheet, const std::vector<CellSpan>& spans) {
    if (spans.empty()) return;
    pugi::xml_node merges = worksheet.child("mergeCells");
    if (!merges) {
        // The names are tried in the format's order, so the first one present is the earliest of
        // the later elements, and the merged ranges must stand before it.
        pugi::xml_node next;
        for (const char* name : kAfterMerges)
            if (!next) next = worksheet.child(name);
        merges = next ? worksheet.insert_child_before("mergeCells", next)
                      : worksheet.append_child("mergeCells");
        merges.append_attribute("count") = 0;
    }
    for (const CellSpan& span : spans) {
        const std::string reference = CellReference(span.firstRow, span.firstColumn) + ":" +
                                      CellReference(span.lastRow, span.lastColumn);
        merges.append_child("mergeCell").append_attribute("ref") = reference.c_str();
    }
    // Counted anew from the elements, so the count is right whatever it said before.
    const auto children = merges.children("mergeCell");
    if (!merges.attribute("count")) merges.append_attribute("count");
    merges.attribute("count").set_value(
        static_cast<int>(std::distance(children.begin(), children.end())));
}

bool EditSheet(pugi::xml_document& document, StyleSheet& styles, const SheetEdits& edits) {
    pugi::xml_node worksheet = document.child("worksheet");
    pugi::xml_node data = worksheet.child("sheetData");
    if (!data) return false;
    pugi::xml_node rowAt;
    pugi::xml_node cellAt;
    std::optional<int> rowOfCells;
    for (const auto& [place, edit] : edits.cells) {
        const auto [row, column] = place;
        // The last cell found belongs to the row before; a search from it would walk that row's
        // cells instead of the new one's.
        if (rowOfCells != row) cellAt = {};
        rowOfCells = row;
        pugi::xml_node cell = CellNode(RowNode(data, rowAt, row), cellAt, row, column);
        const int format = styles.Apply(cell.attribute("s").as_int(0), edit);
        // A cell without a format attribute already has format 0, so it gets one only for another
        // format.
        if (format != 0 || cell.attribute("s")) {
            if (!cell.attribute("s")) cell.append_attribute("s");
            cell.attribute("s").set_value(format);
        }
        // The value comes after the format, which decides how it is written: "007" becomes a text
        // in a text format and a number otherwise.
        if (edit.value) SetValue(cell, *edit.value, styles.IsTextFormat(format));
    }
    AddMerges(worksheet, edits.merges);
    return true;
}

struct ZipSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

bool ReplacePart(zip_t* archive, const std::string& name, const std::string& bytes) {
    // The last argument, 0, leaves the bytes with the caller: libzip neither copies nor frees
    // them, and reads them only in zip_close.
    std::unique_ptr<zip_source_t, ZipSourceFree> source(
        zip_source_buffer(archive, bytes.data(), bytes.size(), 0));
    if (!source || zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_OVERWRITE) < 0)
        return false;
    // After a successful add the archive owns the source, so freeing it here too would free it
    // twice; after a failed one it is still ours to free.
    source.release();
    return true;
}

}  // namespace

bool WriteXlsxEdits(const std::filesystem::path& path, const std::map<int, SheetEdits>& sheets) {
    int error = 0;
    ZipArchive archive(zip_open(path.c_str(), 0, &error));
    if (!archive) return false;
    const auto parts = SheetParts(archive.get());
    pugi::xml_document styleDocument;
    if (!parts || !ParsePart(archive.get(), kStylesPart, styleDocument)) return false;
    const std::string stylesBefore = Markup(styleDocument);
    StyleSheet styles(styleDocument);
    if (!styles.Valid()) return false;
    // The new parts live until the archive is written.
    std::list<std::pair<std::string, std::string>> written;
    for (const auto& [index, edits] : sheets) {
        if (index < 0 || index >= static_cast<int>(parts->size())) return false;
        const std::string& part = (*parts)[static_cast<std::size_t>(index)].part;
        pugi::xml_document sheet;
        if (!ParsePart(archive.get(), part, sheet) || !EditSheet(sheet, styles, edits))
            return false;
        written.emplace_back(part, Markup(sheet));
    }
    // Styles no cell needed stay as the file had them.
    if (std::string stylesAfter = Markup(styleDocument); stylesAfter != stylesBefore)
        written.emplace_back(kStylesPart, std::move(stylesAfter));
    // Parts are replaced only after all reading and editing, so a bad sheet returns before the
    // archive has any change.
    for (const auto& [name, bytes] : written)
        if (!ReplacePart(archive.get(), name, bytes)) return false;
    // A failed write leaves the archive open, and the file as it was.
    if (zip_close(archive.get()) != 0) return false;
    // A successful zip_close has already freed the archive, so the pointer must not close it
    // again.
    archive.release();
    return true;
}

// An empty result also stands for a file or part that could not be read; the caller can't tell
// this from a sheet without such fills.
std::map<std::pair<int, int>, long> ReadFillColorIndices(const std::filesystem::path& path,
                                                         int sheet) {
    std::map<std::pair<int, int>, long> fills;
    int error = 0;
    const ZipArchive archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive) return fills;
    const auto parts = SheetParts(archive.get());
    pugi::xml_document styleDocument;
    pugi::xml_document sheetDocument;
    if (!parts || sheet < 0 || sheet >= static_cast<int>(parts->size()) ||
        !ParsePart(archive.get(), kStylesPart, styleDocument) ||
        !ParsePart(archive.get(), (*parts)[static_cast<std::size_t>(sheet)].part, sheetDocument))
        return fills;
    const StyleSheet styles(styleDocument);
    for (const pugi::xml_node& row : sheetDocument.child("worksheet").child("sheetData").children())
        for (const pugi::xml_node& cell : row.children("c")) {
            CellPlace place;
            // The place comes from the cell's own reference, not from its row element; a cell
            // without a readable one is skipped.
            if (!ParseReference(cell.attribute("r").value(), place)) continue;
            if (const auto index = styles.FillColorIndex(cell.attribute("s").as_int(0)))
                fills[{place.row, place.column}] = *index;
        }
    return fills;
}

}  // namespace platform::office
