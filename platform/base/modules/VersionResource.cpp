/*
 * Parses a version resource by walking its tree of nodes, each cut out as views into the caller's
 * bytes. ReadNode takes one node off the front of a view, and ForEachChild repeats that until the
 * view is empty. ReadVersionResource checks the root and its fixed record first, then descends
 * into the string tables and translations and copies what it finds into the result.
 */
#include "platform/base/modules/VersionResource.h"

#include <cstring>
#include <functional>

#include "platform/base/modules/ResourceFile.h"
#include "platform/base/strings/Utf8.h"

namespace platform {

namespace {

struct Node {
    std::wstring key;
    WORD type = 0;  // 1: the value is a text
    std::string_view value;
    std::string_view children;
};

constexpr WORD kTextValue = 1;

// The node that `bytes` starts with; `bytes` is left after it.
Node ReadNode(std::string_view& bytes) {
    ResourceReader reader(bytes, "version resource");
    const WORD length = reader.Word();
    const WORD valueLength = reader.Word();
    Node node;
    node.type = reader.Word();
    // The three words just read take 6 bytes, so a shorter length cannot be right.
    if (length < 6 || length > bytes.size()) reader.Fail("node length out of its parent");
    // Bounded to this node, so a bad key or value cannot run into the next sibling. Offsets, and
    // so the alignment, count from the node's start.
    ResourceReader inside(bytes.substr(0, length), "version resource node");
    inside.Bytes(6);
    node.key = inside.Text();
    inside.AlignToDword();
    // A text value's length counts UTF-16 units, others count bytes: a length of 5 means 10 bytes
    // for a text. The read below is clamped to what the node still holds.
    const std::size_t valueBytes =
        node.type == kTextValue ? std::size_t{valueLength} * 2 : std::size_t{valueLength};
    node.value = inside.Bytes(std::min(valueBytes, inside.Left()));
    inside.AlignToDword();
    node.children = bytes.substr(inside.Offset(), length - inside.Offset());
    // A length of 37 moves on by 40. The clamp allows a last child without padding.
    const std::size_t next = std::min<std::size_t>((length + 3u) / 4u * 4u, bytes.size());
    bytes.remove_prefix(next);
    return node;
}

// The view is taken by value, so consuming it leaves the parent node's children intact.
void ForEachChild(std::string_view children, const std::function<void(const Node&)>& visit) {
    while (!children.empty()) visit(ReadNode(children));
}

std::wstring TextOf(std::string_view value) {
    ResourceReader reader(value, "version text");
    std::u16string units;
    // Unlike ResourceReader::Text, this accepts a value without a terminator and ignores an odd
    // last byte.
    while (reader.Left() >= 2) {
        const WORD unit = reader.Word();
        if (unit == 0) break;
        units.push_back(static_cast<char16_t>(unit));
    }
    return Utf16ToWide(units);
}

}  // namespace

VersionResource ReadVersionResource(std::string_view data) {
    const Node root = ReadNode(data);
    if (root.key != L"VS_VERSION_INFO")
        throw ResourceFormatError("version resource: the root is no VS_VERSION_INFO");
    VersionResource version;
    if (root.value.size() < sizeof version.fixed)
        throw ResourceFormatError("version resource: the fixed record is cut off");
    // Copied rather than cast, since the view promises no alignment for the record.
    std::memcpy(&version.fixed, root.value.data(), sizeof version.fixed);
    if (version.fixed.dwSignature != VS_FFI_SIGNATURE)
        throw ResourceFormatError("version resource: the fixed record has no signature");
    ForEachChild(root.children, [&](const Node& block) {
        if (block.key == L"StringFileInfo") {
            ForEachChild(block.children, [&](const Node& table) {
                ForEachChild(table.children, [&](const Node& text) {
                    version.strings.push_back({table.key, text.key, TextOf(text.value)});
                });
            });
        } else if (block.key == L"VarFileInfo") {
            ForEachChild(block.children, [&](const Node& var) {
                if (var.key != L"Translation") return;
                ResourceReader pairs(var.value, "translation");
                while (pairs.Left() >= 4) {
                    // Read first on its own, as the order in which call arguments are evaluated is
                    // not fixed.
                    const WORD language = pairs.Word();
                    version.translations.emplace_back(language, pairs.Word());
                }
            });
        }
    });
    return version;
}

}  // namespace platform
