/*
 * Reads one application's tagged items straight from the object's own group values. The readers
 * all rest on forEachItem, which walks the values and hands over each tag with the value behind
 * it; valueOf stops that walk at the first match, while joinStrings lets it run to the end. The
 * views and pointers passed around lead into the object's storage, so they hold only while it
 * stays unchanged.
 */
#include "plinth/xdata/AppXdataView.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/db/objects/XDataApps.h"

namespace {

using platform::db::GroupValue;

// A stored text ends at its first null, as a result buffer's does.
std::wstring_view TextOf(const GroupValue& item) {
    const auto* text = std::get_if<std::wstring>(&item.value);
    return text != nullptr ? std::wstring_view(text->c_str()) : std::wstring_view();
}

// A brace is one character, told without measuring the text: every item walked is asked.
bool IsControl(const GroupValue& item, wchar_t brace) {
    if (item.code != 1002) return false;
    const auto* text = std::get_if<std::wstring>(&item.value);
    return text != nullptr && !text->empty() && text->front() == brace &&
           (text->size() == 1 || (*text)[1] == L'\0');
}

}  // namespace

ArxDbgAppXdataView::ArxDbgAppXdataView(const AcDbObject& object, const wchar_t* appName)
    : m_items(platform::db::XDataItems(object, appName)) {}

// Only a 16-bit integer outside every list counts as a tag. In 1070 5, 1070 9, 1070 7, 1002 {,
// 1070 8, 1002 } the visits are 5 with 9 and 7 with the brace: 9 is skipped as a value and 8 lies
// at depth 1.
template <class Visit>
void ArxDbgAppXdataView::forEachItem(Visit visit) const {
    if (m_items == nullptr) return;
    const std::vector<GroupValue>& items = *m_items;
    int depth = 0;
    for (std::size_t at = 0; at < items.size(); ++at) {
        const GroupValue& item = items[at];
        if (IsControl(item, L'{')) {
            ++depth;
        } else if (IsControl(item, L'}')) {
            --depth;
        } else if (const auto* tag = std::get_if<Adesk::Int16>(&item.value);
                   tag != nullptr && item.code == 1070 && depth == 0) {
            const GroupValue* value = at + 1 < items.size() ? &items[at + 1] : nullptr;
            if (!visit(int(*tag), value)) return;
            // The value after a tag is never a tag, and a list value is walked by depth.
            if (value != nullptr && value->code != 1002) ++at;
        }
    }
}

const GroupValue* ArxDbgAppXdataView::valueOf(int tag, int code) const {
    const GroupValue* found = nullptr;
    forEachItem([&](int at, const GroupValue* item) {
        if (at != tag) return true;
        // The first item decides, even when it is of another kind; a later item with the same tag
        // is not looked at.
        if (item != nullptr && item->code == code) found = item;
        return false;
    });
    return found;
}

bool ArxDbgAppXdataView::getInteger(int tag, int& value) const {
    const GroupValue* item = valueOf(tag, 1070);
    const auto* number = item != nullptr ? std::get_if<Adesk::Int16>(&item->value) : nullptr;
    if (number != nullptr) value = *number;
    return number != nullptr;
}

bool ArxDbgAppXdataView::getString(int tag, CString& value) const {
    const GroupValue* item = valueOf(tag, 1000);
    if (item != nullptr) value = CString(TextOf(*item));
    return item != nullptr;
}

std::wstring_view ArxDbgAppXdataView::stringAt(int tag) const {
    const GroupValue* item = valueOf(tag, 1000);
    return item != nullptr ? TextOf(*item) : std::wstring_view();
}

bool ArxDbgAppXdataView::getHandle(int tag, AcDbHandle& value) const {
    const GroupValue* item = valueOf(tag, 1005);
    // The handle is set from a null-terminated string, which the temporary supplies until the
    // assignment ends.
    if (item != nullptr) value = std::wstring(TextOf(*item)).c_str();
    return item != nullptr;
}

CString ArxDbgAppXdataView::joinStrings(int first, int count) const {
    // A count of zero or less ends here, before it is turned into an unsigned size.
    if (count <= 0) return CString();
    struct Piece {
        std::wstring_view text;
        bool seen = false;
    };
    // Most maps are a piece or two: their pieces are noted without an allocation.
    constexpr std::size_t kLocal = 8;
    std::array<Piece, kLocal> local;
    std::vector<Piece> many;
    if (static_cast<std::size_t>(count) > kLocal) many.resize(static_cast<std::size_t>(count));
    // Nine pieces or more go to the vector; up to eight, the span covers just the first count
    // places of the array.
    const std::span<Piece> pieces =
        many.empty() ? std::span<Piece>(local.data(), static_cast<std::size_t>(count))
                     : std::span<Piece>(many);
    std::size_t length = 0;
    forEachItem([&](int tag, const GroupValue* item) {
        if (tag < first || tag - first >= count) return true;
        Piece& piece = pieces[static_cast<std::size_t>(tag - first)];
        // Items may come in any order and a tag may repeat. The first one claims the place even
        // when it is no string, as in valueOf; with first 2000, tag 2003 fills place 3.
        if (piece.seen) return true;
        piece.seen = true;
        if (item != nullptr && item->code == 1000) {
            piece.text = TextOf(*item);
            length += piece.text.size();
        }
        return true;
    });
    CString text;
    text.Preallocate(static_cast<int>(length));
    for (const Piece& piece : pieces)
        text.Append(piece.text.data(), static_cast<int>(piece.text.size()));
    return text;
}
