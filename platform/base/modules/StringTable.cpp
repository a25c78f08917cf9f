/*
 * Decodes one string table block into texts keyed by id, with ResourceReader checking each read
 * against the block's end.
 */
#include "platform/base/modules/StringTable.h"

#include "platform/base/strings/Utf8.h"

namespace platform {

void ReadStringBlock(const ResourceEntry& block, std::map<UINT, std::wstring>& strings) {
    if (!block.name.text.empty() || block.name.ordinal == 0)
        throw ResourceFormatError("string table: block named by text, not by number");
    ResourceReader reader(block.data, "string table " + std::to_string(block.name.ordinal));
    // Block 7 starts at id 96. Ordinal 0, refused above, would wrap round.
    const UINT first = (static_cast<UINT>(block.name.ordinal) - 1) * 16;
    for (UINT index = 0; index < 16; ++index) {
        const WORD count = reader.Word();
        // An empty slot still uses up its id.
        if (count == 0) continue;
        std::u16string units;
        for (WORD i = 0; i < count; ++i) units.push_back(static_cast<char16_t>(reader.Word()));
        strings[first + index] = Utf16ToWide(units);
    }
}

}  // namespace platform
