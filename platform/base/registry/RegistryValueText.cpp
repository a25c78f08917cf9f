/*
 * Translates a registry value's raw bytes to and from the words of a hive file line.
 * AppendValueData picks a readable form only if the bytes fit it exactly, and otherwise writes the
 * type number and hexadecimal bytes; ParseValueData rebuilds the bytes from either. The helpers
 * work in pairs, such as StringData with StringOf, and a change to one side must be matched in the
 * other, or stored values would no longer read back the same.
 */
#include "platform/base/registry/RegistryValueText.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/base/registry/Registry.h"

namespace platform::registry {

namespace {

std::string UnitsToBytes(std::wstring_view units) {
    return std::string(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(wchar_t));
}

// A byte count that is no multiple of the character size is refused, as dropping the rest would
// lose bytes. memcpy is used because the bytes need not be aligned for wchar_t.
std::optional<std::wstring> BytesToUnits(std::string_view bytes) {
    if (bytes.size() % sizeof(wchar_t) != 0) return std::nullopt;
    std::wstring units(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(units.data(), bytes.data(), bytes.size());
    return units;
}

std::string StringData(std::wstring_view text) { return UnitsToBytes(std::wstring(text) + L'\0'); }

// Each text gets its own terminator and the list one more: the texts a and b become the units a 0
// b 0 0, and an empty list a single 0.
std::string MultiStringData(const std::vector<std::wstring>& texts) {
    std::wstring units;
    for (const std::wstring& text : texts) units += text + L'\0';
    return UnitsToBytes(units + L'\0');
}

// The text of a string value, when its bytes are exactly what StringData makes of it.
std::optional<std::wstring> StringOf(std::string_view data) {
    std::optional<std::wstring> units = BytesToUnits(data);
    if (!units || units->empty() || units->back() != L'\0') return std::nullopt;
    units->pop_back();
    return units;
}

std::optional<std::vector<std::wstring>> MultiStringOf(std::string_view data) {
    const std::optional<std::wstring> units = BytesToUnits(data);
    if (!units || units->empty() || units->back() != L'\0') return std::nullopt;
    std::vector<std::wstring> texts;
    std::wstring_view rest(units->data(), units->size() - 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find(L'\0');
        // An empty text would read as the end of the list, and a text without its own terminator
        // does not come from MultiStringData: the units a 0 fail here, as `rest` is then just a.
        if (end == 0 || end == std::wstring_view::npos) return std::nullopt;
        texts.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    return texts;
}

template <class Number>
std::optional<Number> NumberOf(std::string_view data) {
    if (data.size() != sizeof(Number)) return std::nullopt;
    Number number;
    std::memcpy(&number, data.data(), sizeof number);
    return number;
}

// The bytes are in the machine's own order: 258 as a 32-bit number is 2 1 0 0 on a little-endian
// one.
template <class Number>
std::string NumberData(Number number) {
    return std::string(reinterpret_cast<const char*>(&number), sizeof number);
}

}  // namespace

void AppendValueData(std::wstring& out, const RegistryValue& value) {
    if (value.type == REG_SZ || value.type == REG_EXPAND_SZ) {
        if (const auto text = StringOf(value.data)) {
            out += value.type == REG_SZ ? L" sz " : L" expand_sz ";
            AppendQuoted(out, *text);
            return;
        }
    } else if (value.type == REG_MULTI_SZ) {
        if (const auto texts = MultiStringOf(value.data)) {
            out += L" multi_sz";
            for (const std::wstring& text : *texts) {
                out += L' ';
                AppendQuoted(out, text);
            }
            return;
        }
    } else if (value.type == REG_DWORD) {
        if (const auto number = NumberOf<std::uint32_t>(value.data)) {
            out += L" dword " + std::to_wstring(*number);
            return;
        }
    } else if (value.type == REG_QWORD) {
        if (const auto number = NumberOf<std::uint64_t>(value.data)) {
            out += L" qword " + std::to_wstring(*number);
            return;
        }
    } else if (value.type == REG_BINARY) {
        out += L" binary";
        AppendHex(out, value.data);
        return;
    }
    // Also reached by a known type whose bytes do not fit its form, such as a REG_DWORD of 3
    // bytes, for which NumberOf gives nothing.
    out += L" data " + std::to_wstring(value.type);
    AppendHex(out, value.data);
}

// On failure `data` is untouched but `type` may already be set, so a caller must use neither
// unless the result is true.
bool ParseValueData(const std::vector<HiveToken>& tokens, DWORD& type, std::string& data) {
    if (tokens.size() < 3 || tokens[2].quoted) return false;
    const std::wstring& kind = tokens[2].text;
    if (kind == L"sz" || kind == L"expand_sz") {
        if (tokens.size() != 4 || !tokens[3].quoted) return false;
        type = kind == L"sz" ? REG_SZ : REG_EXPAND_SZ;
        data = StringData(tokens[3].text);
        return true;
    }
    if (kind == L"multi_sz") {
        std::vector<std::wstring> texts;
        for (std::size_t i = 3; i < tokens.size(); ++i) texts.push_back(tokens[i].text);
        // An empty text is refused because MultiStringData would turn it into an early end of the
        // list.
        if (!AllQuoted(tokens, 3) || std::find(texts.begin(), texts.end(), L"") != texts.end())
            return false;
        type = REG_MULTI_SZ;
        data = MultiStringData(texts);
        return true;
    }
    if (kind == L"dword" || kind == L"qword") {
        if (tokens.size() != 4) return false;
        type = kind == L"dword" ? REG_DWORD : REG_QWORD;
        if (type == REG_DWORD) {
            const auto number = ParseNumber<std::uint32_t>(tokens[3]);
            if (number) data = NumberData(*number);
            return number.has_value();
        }
        const auto number = ParseNumber<std::uint64_t>(tokens[3]);
        if (number) data = NumberData(*number);
        return number.has_value();
    }
    // The bytes start at token 3 after binary, but at token 4 after data, where token 3 is the
    // type number.
    std::size_t hexAt = 3;
    if (kind == L"binary") {
        type = REG_BINARY;
    } else if (kind == L"data" && tokens.size() >= 4) {
        const auto number = ParseNumber<DWORD>(tokens[3]);
        if (!number) return false;
        type = *number;
        hexAt = 4;
    } else {
        return false;
    }
    const std::optional<std::string> bytes = ParseHex(tokens, hexAt);
    if (bytes) data = *bytes;
    return bytes.has_value();
}

}  // namespace platform::registry
