#pragma once
// The style part of an .xlsx (xl/styles.xml) as the writer changes it: a cell's changed
// format becomes a cell format of its own, made from the cell's old one, and formats, fonts,
// borders and fills already there are used again rather than added twice.

#include <optional>
#include <pugixml.hpp>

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
    pugi::xml_node Format(int index) const;
    int NumberFormatId(const std::wstring& code);

    pugi::xml_node m_root;
    pugi::xml_node m_cellFormats;
};

}  // namespace platform::office
