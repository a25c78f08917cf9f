#pragma once
// The style part of an .xlsx (xl/styles.xml) as the writer changes it: a cell's changed
// format becomes a cell format of its own, made from the cell's old one, and formats, fonts,
// borders and fills already there are used again rather than added twice.

#include <compare>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "platform/office/SheetEdits.h"

namespace platform::office {

class StyleSheet {
public:
    // The document must hold the style part; false when it has no cell formats.
    explicit StyleSheet(pugi::xml_document& document);
    bool Valid() const { return static_cast<bool>(m_cellFormats); }

    // The index of the cell format `edit` makes of format `base`; `base` itself when the edit
    // changes no format.
    int Apply(int base, const CellEdit& edit);
    // Whether the format shows its value as text ("@").
    bool IsTextFormat(int format) const;
    // The palette colour of the format's fill, when it has a pattern in one.
    std::optional<long> FillColorIndex(int format) const;

private:
    // What of an edit makes a cell's format, beside the format the cell had.
    struct FormatChange {
        int base = 0;
        std::optional<std::wstring> numberFormat;
        std::optional<long> horizontalAlignment;
        std::optional<bool> bold;
        std::map<int, BorderLine> borders;
        std::optional<CellFill> fill;
        auto operator<=>(const FormatChange&) const = default;
    };

    int Make(int base, const CellEdit& edit);
    pugi::xml_node Format(int index) const;
    int NumberFormatId(const std::wstring& code);

    pugi::xml_node m_root;
    pugi::xml_node m_cellFormats;
    // The format each change made. The lists only ever grow at their ends, so a change made
    // again would find the same entries: many cells formatted alike cost one making.
    std::map<FormatChange, int> m_made;
};

}  // namespace platform::office
