#include "platform/base/registry/RegistryHiveText.h"

#include <set>

#include "platform/base/registry/RegistryHiveTokens.h"
#include "platform/base/registry/RegistryValueText.h"
#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"

namespace platform::registry {

namespace {

constexpr std::wstring_view kHeader = L"kest-registry 1";

void AppendKey(std::wstring& out, const RegistryKey& key, std::vector<std::wstring>& path) {
    out += L"key " + std::to_wstring(key.id) + L' ' + std::to_wstring(key.written);
    for (const std::wstring& name : path) {
        out += L' ';
        AppendQuoted(out, name);
    }
    out += L'\n';
    for (const RegistryValue& value : key.values) {
        out += L"value ";
        AppendQuoted(out, value.name);
        AppendValueData(out, value);
        out += L'\n';
    }
    for (const auto& subkey : key.subkeys) {
        path.push_back(subkey->name);
        AppendKey(out, *subkey, path);
        path.pop_back();
    }
}

class HiveReader {
public:
    explicit HiveReader(RegistryHive& hive) : m_hive(hive) {}

    // False with a reason for the line.
    bool Line(std::size_t number, std::wstring_view line, std::wstring& error) {
        if (number == 1)
            return Expect(line == kHeader, L"the first line is not a hive header", error);
        if (!Tokenize(line, m_tokens, error)) return false;
        const std::wstring word =
            m_tokens.empty() || m_tokens[0].quoted ? std::wstring() : m_tokens[0].text;
        if (number == 2) {
            const auto nextId =
                m_tokens.size() == 2 ? ParseNumber<std::uint64_t>(m_tokens[1]) : std::nullopt;
            m_hive.nextId = nextId.value_or(0);
            return Expect(word == L"next-id" && m_hive.nextId > kRootKeyId,
                          L"the second line does not give the next key id", error);
        }
        if (m_tokens.empty()) return true;
        if (word == L"key") return Key(error);
        if (word == L"value") return Value(error);
        error = L"neither a key nor a value";
        return false;
    }

    bool End(std::wstring& error) const {
        return Expect(m_current != nullptr, L"the hive has no root key", error);
    }

private:
    static bool Expect(bool condition, const wchar_t* why, std::wstring& error) {
        if (!condition) error = why;
        return condition;
    }

    bool Key(std::wstring& error) {
        const auto id =
            m_tokens.size() >= 3 ? ParseNumber<std::uint64_t>(m_tokens[1]) : std::nullopt;
        const auto written =
            m_tokens.size() >= 3 ? ParseNumber<std::uint64_t>(m_tokens[2]) : std::nullopt;
        if (!id || !written || !AllQuoted(m_tokens, 3))
            return Expect(false, L"a key line needs an id, a time and quoted names", error);
        if (*id >= m_hive.nextId || !m_ids.insert(*id).second)
            return Expect(false, L"a key id is repeated or not below the next id", error);
        if (m_current == nullptr) {
            if (m_tokens.size() != 3 || *id != kRootKeyId)
                return Expect(false, L"the first key is not the root", error);
            m_hive.root.id = kRootKeyId;
            m_hive.root.written = *written;
            m_current = &m_hive.root;
            return true;
        }
        std::vector<std::wstring> path;
        for (std::size_t i = 3; i < m_tokens.size(); ++i) path.push_back(m_tokens[i].text);
        if (path.empty()) return Expect(false, L"the root key is given twice", error);
        const std::wstring name = path.back();
        path.pop_back();
        RegistryKey* parent = FindKey(m_hive, path);
        if (parent == nullptr) return Expect(false, L"a key comes before its parent", error);
        const bool validName = !name.empty() && name.size() <= kMaxKeyNameLength &&
                               name.find(L'\\') == std::wstring::npos;
        if (!validName || parent->FindSubkey(name) != nullptr)
            return Expect(false, L"a key name is invalid or repeated", error);
        // Adding must change neither the stored ids nor the parent's time.
        const std::uint64_t nextId = m_hive.nextId;
        const std::uint64_t parentWritten = parent->written;
        m_current = &AddSubkey(m_hive, *parent, name, *written);
        m_current->id = *id;
        m_hive.nextId = nextId;
        parent->written = parentWritten;
        return true;
    }

    bool Value(std::wstring& error) {
        if (m_current == nullptr) return Expect(false, L"a value comes before any key", error);
        DWORD type = 0;
        std::string data;
        if (m_tokens.size() < 2 || !m_tokens[1].quoted || !ParseValueData(m_tokens, type, data))
            return Expect(false, L"a value line is malformed", error);
        const std::wstring& name = m_tokens[1].text;
        if (name.size() > kMaxValueNameLength || m_current->FindValue(name) != nullptr)
            return Expect(false, L"a value name is too long or repeated", error);
        const std::uint64_t written = m_current->written;
        SetValue(*m_current, name, type, std::move(data), written);
        return true;
    }

    RegistryHive& m_hive;
    RegistryKey* m_current = nullptr;
    std::set<std::uint64_t> m_ids;
    std::vector<HiveToken> m_tokens;
};

}  // namespace

std::string FormatHive(const RegistryHive& hive) {
    std::wstring out(kHeader);
    out += L"\nnext-id " + std::to_wstring(hive.nextId) + L'\n';
    std::vector<std::wstring> path;
    AppendKey(out, hive.root, path);
    return WideToUtf8(out);
}

bool ParseHive(std::string_view text, RegistryHive& hive, std::wstring& error) {
    const TextConversion<std::wstring> decoded = DecodeText(text, "utf-8");
    if (!decoded.ok()) {
        error = L"the hive is not UTF-8 text: " + decoded.error;
        return false;
    }
    hive = RegistryHive();
    HiveReader reader(hive);
    std::wstring_view rest = decoded.value;
    for (std::size_t number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find(L'\n');
        if (end == std::wstring_view::npos) {
            error = L"line " + std::to_wstring(number) + L": the hive ends inside a line";
            return false;
        }
        if (!reader.Line(number, rest.substr(0, end), error)) {
            error = L"line " + std::to_wstring(number) + L": " + error;
            return false;
        }
        rest.remove_prefix(end + 1);
    }
    return reader.End(error);
}

}  // namespace platform::registry