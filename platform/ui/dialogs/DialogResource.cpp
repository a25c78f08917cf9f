/*
 * Decodes the bytes of a dialog resource in one forward pass: the header, the optional font, then
 * the counted items. The first two words decide between the extended and the older layout, and
 * that choice is carried into each item because field order and widths differ. Since the reader
 * has no index of the items, each field must be consumed in its exact order and size or everything
 * after it is misread.
 */
#include "platform/ui/dialogs/DialogResource.h"

namespace {

constexpr WORD kExtendedSignature = 0xFFFF;

// The classes of the predefined controls, by the ordinal a template gives them.
std::wstring ClassOf(const platform::ResourceId& id) {
    if (!id.text.empty()) return id.text;
    static constexpr const wchar_t* kClasses[] = {L"Button",  L"Edit",      L"Static",
                                                  L"ListBox", L"ScrollBar", L"ComboBox"};
    // Ordinal 0x81 gives index 1, Edit. One outside the table keeps its number as a name, such as
    // "#200".
    if (id.ordinal >= 0x80 && id.ordinal < 0x80 + std::size(kClasses))
        return kClasses[id.ordinal - 0x80];
    return L"#" + std::to_wstring(id.ordinal);
}

// A text, or a resource named by its ordinal ("#n", as an icon of a static control).
std::wstring TextOf(const platform::ResourceId& id) {
    return id.text.empty() && id.ordinal != 0 ? L"#" + std::to_wstring(id.ordinal) : id.text;
}

RECT ReadRect(platform::ResourceReader& reader) {
    // The resource stores a position and a size, while RECT wants edges: 10, 20, 50, 14 becomes
    // 10, 20, 60, 34.
    const int x = reader.Short();
    const int y = reader.Short();
    const int width = reader.Short();
    const int height = reader.Short();
    return RECT{x, y, x + width, y + height};
}

platform::ui::DialogItem ReadItem(platform::ResourceReader& reader, bool extended) {
    // The texts of the item before can end at any offset, so the padding is skipped before the
    // first field.
    reader.AlignToDword();
    platform::ui::DialogItem item;
    // The two layouts hold the style and the extended style in opposite order.
    if (extended) {
        item.helpId = reader.Dword();
        item.exStyle = reader.Dword();
        item.style = reader.Dword();
    } else {
        item.style = reader.Dword();
        item.exStyle = reader.Dword();
    }
    item.rect = ReadRect(reader);
    item.id = extended ? reader.Dword() : reader.Word();
    item.className = ClassOf(reader.Id());
    item.text = TextOf(reader.Id());
    reader.Bytes(reader.Word());  // creation data
    return item;
}

}  // namespace

namespace platform::ui {

DialogTemplate ReadDialogTemplate(std::string_view data) {
    ResourceReader reader(data, "dialog template");
    DialogTemplate dialog;
    const WORD version = reader.Word();
    dialog.extended = reader.Word() == kExtendedSignature && version == 1;
    if (dialog.extended) {
        dialog.helpId = reader.Dword();
        dialog.exStyle = reader.Dword();
        dialog.style = reader.Dword();
    } else {
        // The older layout has no signature: the two words just read were its style, so reading
        // starts again from the first byte.
        reader = ResourceReader(data, "dialog template");
        dialog.style = reader.Dword();
        dialog.exStyle = reader.Dword();
    }
    const WORD count = reader.Word();
    dialog.rect = ReadRect(reader);
    dialog.menu = reader.Id();
    dialog.windowClass = reader.Id();
    dialog.caption = reader.Text();
    // Without this style the font fields are absent from the data, and the point size stays 0.
    if ((dialog.style & DS_SETFONT) != 0) {
        dialog.pointSize = reader.Word();
        if (dialog.extended) {
            dialog.weight = reader.Word();
            dialog.italic = reader.Byte() != 0;
            dialog.charset = reader.Byte();
        }
        dialog.font = reader.Text();
    }
    for (WORD index = 0; index < count; ++index)
        dialog.items.push_back(ReadItem(reader, dialog.extended));
    return dialog;
}

}  // namespace platform::ui
