/*
 * Finds or makes the cell format that a cell's index should point to once an edit is applied,
 * working directly on the tree of the style part. Apply remembers the format made for each base
 * and change; Make builds a new one from a copy of the base and points it to fonts, borders, fills
 * and number formats that are found in their lists or appended. Existing entries are neither
 * changed nor moved, so the indexes that cells already hold stay valid.
 */
#include "platform/office/XlsxStyles.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/base/strings/Utf8.h"

namespace platform::office {

namespace {

// Built-in number formats the writer names by their codes.
constexpr int kGeneralFormat = 0;
constexpr int kTextFormat = 49;
// Formats of a workbook's own start here.
constexpr int kFirstOwnFormat = 164;

// Raw output adds no line breaks or indents, so equal nodes give equal text. Attribute order
// counts: the same attributes in another order pass for a different node, which costs only an
// extra entry.
std::string Markup(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// The child's index in the list, appending it when no equal one is there; the list's count
// attribute follows.
int IndexOf(pugi::xml_node list, const pugi::xml_node& candidate) {
    const std::string wanted = Markup(candidate);
    int index = 0;
    for (const pugi::xml_node& child : list.children(candidate.name())) {
        if (Markup(child) == wanted) return index;
        ++index;
    }
    // The candidate belongs to a scratch document, so it is copied into the list. With two entries
    // there, the new one gets index 2 and the count becomes 3.
    list.append_copy(candidate);
    if (list.attribute("count")) list.attribute("count").set_value(index + 1);
    return index;
}

// Counts only children of that name. An index out of range gives an empty node, from which pugixml
// reads empty or zero attributes, so callers can go on reading without a test.
pugi::xml_node ChildAt(const pugi::xml_node& list, const char* name, int index) {
    int at = 0;
    for (const pugi::xml_node& child : list.children(name))
        if (at++ == index) return child;
    return {};
}

// The list of the style part, made (empty, before `before` when that is there) if missing.
pugi::xml_node List(pugi::xml_node root, const char* name, const char* before) {
    pugi::xml_node list = root.child(name);
    if (list) return list;
    // The format fixes the order of the lists, so a new one must go in front of the one that
    // follows it. The count starts at 0 so that there is an attribute for later additions to
    // update.
    const pugi::xml_node next = root.child(before);
    list = next ? root.insert_child_before(name, next) : root.append_child(name);
    list.append_attribute("count") = 0;
    return list;
}

const char* HorizontalName(long alignment) {
    switch (alignment) {
        case xl::kCenter:
            return "center";
        case xl::kLeft:
            return "left";
        case xl::kRight:
            return "right";
        default:
            return "general";
    }
}

const char* BorderStyleName(const BorderLine& line) {
    // Null stands for no line. Otherwise the weight alone picks the name.
    if (line.lineStyle == xl::kNone) return nullptr;
    switch (line.weight) {
        case xl::kHairline:
            return "hair";
        case xl::kMedium:
            return "medium";
        case xl::kThick:
            return "thick";
        default:
            return "thin";
    }
}

const char* EdgeName(int edge) {
    switch (edge) {
        case xl::kEdgeLeft:
            return "left";
        case xl::kEdgeRight:
            return "right";
        case xl::kEdgeTop:
            return "top";
        default:
            return "bottom";
    }
}

// The edges of a border stand in the order the format fixes.
void SetBorderEdge(pugi::xml_node border, int edge, const BorderLine& line) {
    static const char* const order[] = {"left", "right", "top", "bottom", "diagonal"};
    // A std::string, so that comparing it with `other` compares the text and not the pointers.
    const std::string name = EdgeName(edge);
    border.remove_child(name.c_str());
    pugi::xml_node next;
    bool passed = false;
    for (const char* other : order) {
        if (passed && !next) next = border.child(other);
        passed = passed || name == other;
    }
    pugi::xml_node side =
        next ? border.insert_child_before(name.c_str(), next) : border.append_child(name.c_str());
    // Without a style the side stays as an empty element, which clears the line that was there.
    if (const char* style = BorderStyleName(line)) {
        side.append_attribute("style") = style;
        side.append_child("color").append_attribute("indexed") = 64;
    }
}

// The apply attributes tell a spreadsheet program to use the format's own setting in place of its
// named style's.
void SetFlag(pugi::xml_node format, const char* name) {
    if (!format.attribute(name)) format.append_attribute(name);
    format.attribute(name).set_value(1);
}

void SetId(pugi::xml_node format, const char* name, int id) {
    if (!format.attribute(name)) format.append_attribute(name);
    format.attribute(name).set_value(id);
}

}  // namespace

// Both members are handles into `document`, which must outlive this object. The second is made
// from the first, so the class must declare m_root before m_cellFormats.
StyleSheet::StyleSheet(pugi::xml_document& document)
    : m_root(document.child("styleSheet")), m_cellFormats(m_root.child("cellXfs")) {}

pugi::xml_node StyleSheet::Format(int index) const { return ChildAt(m_cellFormats, "xf", index); }

int StyleSheet::NumberFormatId(const std::wstring& code) {
    // These two need no entry in the workbook. Any other code, even one with a built-in number
    // such as "0.00", is looked up or added among the workbook's own.
    if (code == L"@") return kTextFormat;
    if (code == L"General") return kGeneralFormat;
    const std::string text = WideToUtf8(code);
    pugi::xml_node formats = List(m_root, "numFmts", "fonts");
    int next = kFirstOwnFormat;
    for (const pugi::xml_node& format : formats.children("numFmt")) {
        if (text == format.attribute("formatCode").value())
            return format.attribute("numFmtId").as_int();
        // Keeps `next` above the ids in use and never below 164: ids 164 and 170 give 171, while
        // an id of 5 leaves it at 164.
        next = std::max(next, format.attribute("numFmtId").as_int() + 1);
    }
    pugi::xml_node format = formats.append_child("numFmt");
    format.append_attribute("numFmtId") = next;
    format.append_attribute("formatCode") = text.c_str();
    formats.attribute("count").set_value(
        static_cast<int>(std::distance(formats.children().begin(), formats.children().end())));
    return next;
}

int StyleSheet::Apply(int base, const CellEdit& edit) {
    // An edit that changes no formatting keeps the cell's index as it is and adds nothing to the
    // styles.
    if (!edit.numberFormat && !edit.horizontalAlignment && !edit.bold && edit.borders.empty() &&
        !edit.fill)
        return base;
    // The key holds the base as well, since the same edit on another base gives another format. A
    // new formatting field in CellEdit must go into this key and the test above, or edits that
    // differ only in it would share a format.
    FormatChange change{base,      edit.numberFormat, edit.horizontalAlignment,
                        edit.bold, edit.borders,      edit.fill};
    // Spares repeated edits the work of IndexOf, which prints each entry it compares.
    if (const auto made = m_made.find(change); made != m_made.end()) return made->second;
    const int format = Make(base, edit);
    m_made.emplace(std::move(change), format);
    return format;
}

int StyleSheet::Make(int base, const CellEdit& edit) {
    pugi::xml_document scratch;
    const pugi::xml_node old = Format(base);
    // Works on a copy, because other cells may use the base format. A base that does not exist
    // starts from an empty one.
    pugi::xml_node format = old ? scratch.append_copy(old) : scratch.append_child("xf");
    if (edit.numberFormat) {
        SetId(format, "numFmtId", NumberFormatId(*edit.numberFormat));
        SetFlag(format, "applyNumberFormat");
    }
    if (edit.horizontalAlignment) {
        pugi::xml_node alignment = format.child("alignment");
        // The alignment has to come before any protection element, so it goes first. One already
        // there is kept for its other attributes, such as wrapping.
        if (!alignment) alignment = format.prepend_child("alignment");
        alignment.remove_attribute("horizontal");
        alignment.append_attribute("horizontal") = HorizontalName(*edit.horizontalAlignment);
        SetFlag(format, "applyAlignment");
    }
    if (edit.bold) {
        pugi::xml_node fonts = List(m_root, "fonts", "fills");
        pugi::xml_document fontScratch;
        // A format without a fontId reads as 0, the first font.
        const pugi::xml_node oldFont = ChildAt(fonts, "font", format.attribute("fontId").as_int());
        pugi::xml_node font =
            oldFont ? fontScratch.append_copy(oldFont) : fontScratch.append_child("font");
        // Removed first in both cases, so turning bold on twice leaves a single element and
        // turning it off leaves none. The font's size, name and colour come along with the copy.
        font.remove_child("b");
        if (*edit.bold) font.prepend_child("b");
        SetId(format, "fontId", IndexOf(fonts, font));
        SetFlag(format, "applyFont");
    }
    if (!edit.borders.empty()) {
        pugi::xml_node borders = List(m_root, "borders", "cellStyleXfs");
        pugi::xml_document borderScratch;
        const pugi::xml_node oldBorder =
            ChildAt(borders, "border", format.attribute("borderId").as_int());
        pugi::xml_node border =
            oldBorder ? borderScratch.append_copy(oldBorder) : borderScratch.append_child("border");
        // The edges all go into one scratch border before it is looked up, so an edit of four
        // edges adds at most one entry.
        for (const auto& [edge, line] : edit.borders) SetBorderEdge(border, edge, line);
        SetId(format, "borderId", IndexOf(borders, border));
        SetFlag(format, "applyBorder");
    }
    if (edit.fill) {
        pugi::xml_node fills = List(m_root, "fills", "borders");
        pugi::xml_document fillScratch;
        // Unlike fonts and borders, a fill is built anew and keeps nothing of the old one.
        pugi::xml_node pattern = fillScratch.append_child("fill").append_child("patternFill");
        if (edit.fill->colorIndex == xl::kNone) {
            pattern.append_attribute("patternType") = "none";
        } else {
            pattern.append_attribute("patternType") =
                edit.fill->pattern == xl::kSolid ? "solid" : "gray125";
            // In a solid fill the foreground is the colour that shows, and FillColorIndex reads
            // this same attribute back.
            pattern.append_child("fgColor").append_attribute("indexed") = edit.fill->colorIndex;
            pattern.append_child("bgColor").append_attribute("indexed") =
                edit.fill->patternColorIndex == xl::kAutomatic ? 64 : edit.fill->patternColorIndex;
        }
        // Clearing the fill in a workbook from WriteBlankXlsx matches its first entry and gives
        // index 0.
        SetId(format, "fillId", IndexOf(fills, fillScratch.first_child()));
        SetFlag(format, "applyFill");
    }
    // Gives the base's own index, or that of an equal earlier format, when the edit made no
    // difference to the markup.
    return IndexOf(m_cellFormats, format);
}

bool StyleSheet::IsTextFormat(int format) const {
    // Matches the id NumberFormatId gives for "@". A format that does not exist reads as 0 and so
    // is not text.
    return Format(format).attribute("numFmtId").as_int() == kTextFormat;
}

std::optional<long> StyleSheet::FillColorIndex(int format) const {
    const pugi::xml_node fill =
        ChildAt(m_root.child("fills"), "fill", Format(format).attribute("fillId").as_int());
    const pugi::xml_node pattern = fill.child("patternFill");
    const std::string type = pattern.attribute("patternType").value();
    const pugi::xml_attribute indexed = pattern.child("fgColor").attribute("indexed");
    // A fill coloured by RGB or theme has no indexed attribute and gives none, just like no fill
    // at all.
    if (type.empty() || type == "none" || !indexed) return std::nullopt;
    return indexed.as_int();
}

}  // namespace platform::office
