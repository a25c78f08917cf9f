// The text form of a hive: what is written reads back the same, and a text
// that is not a hive is refused with the line that is wrong.

#include <gtest/gtest.h>

#include "platform/base/registry/Registry.h"
#include "platform/base/registry/RegistryHiveText.h"
#include "platform/base/strings/Utf8.h"

namespace {

using platform::registry::FormatHive;
using platform::registry::ParseHive;
using platform::registry::RegistryHive;
using platform::registry::RegistryKey;

// Value data is held as bytes, so the text is copied unit by unit with its nulls. No terminator is
// added: a caller that wants one must have it in `text`.
std::string Units(std::wstring_view text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

// Walks both trees in step, so the order of values and subkeys counts too. The size checks are
// ASSERTs because the loops index `b` by the size of `a`; a failed one leaves this call alone, and
// the callers go on with the next sibling.
void ExpectSameKey(const RegistryKey& a, const RegistryKey& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.written, b.written);
    ASSERT_EQ(a.values.size(), b.values.size());
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        EXPECT_EQ(a.values[i].name, b.values[i].name);
        EXPECT_EQ(a.values[i].type, b.values[i].type);
        EXPECT_EQ(a.values[i].data, b.values[i].data);
    }
    ASSERT_EQ(a.subkeys.size(), b.subkeys.size());
    for (std::size_t i = 0; i < a.subkeys.size(); ++i) ExpectSameKey(*a.subkeys[i], *b.subkeys[i]);
}

TEST(RegistryHiveTextTest, OddNamesAndDataReadBackExactly) {
    RegistryHive hive;
    RegistryKey& software = platform::registry::AddSubkey(hive, hive.root, L"Software", 100);
    RegistryKey& odd = platform::registry::AddSubkey(hive, software, L"tab\tquote\"slash/ ]", 200);
    platform::registry::AddSubkey(hive, hive.root, L"Ёлка", 300);
    // A null in the middle, a lone surrogate, a character above 0xFFFF and a carriage return must
    // all survive as text. The last null is the terminator that belongs to a REG_SZ.
    const std::wstring strange{
        L'a',  L'\0', L'\x7f', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x1F600),
        L'\r', L'\0'};
    platform::registry::SetValue(odd, L"", REG_SZ, Units(strange), 400);
    // A single null is a multi-string with no strings in it.
    platform::registry::SetValue(odd, L"line\nbreak", REG_MULTI_SZ, Units({L"\0", 1}), 400);
    // The length is given because the data begins with a null byte, which would otherwise end it
    // at once.
    platform::registry::SetValue(odd, L"raw", 0x12345678, std::string("\x00\x01", 2), 400);
    platform::registry::SetValue(software, L"none", REG_NONE, std::string(), 500);
    // Higher than three new keys would bring it to, so the counter has to be read from the text
    // and cannot be worked out from the keys.
    hive.nextId = 77;

    RegistryHive read;
    std::wstring error;
    const std::string text = FormatHive(hive);
    ASSERT_TRUE(ParseHive(text, read, error)) << platform::WideToUtf8(error) << "\n" << text;
    EXPECT_EQ(read.nextId, 77u);
    ExpectSameKey(hive.root, read.root);
    // Formatting what was read must give the same text again, so loading and storing a hive
    // changes nothing.
    EXPECT_EQ(FormatHive(read), text);
}

struct BadHive {
    const char* text;
    const char* line;
};

TEST(RegistryHiveTextTest, MalformedTextsAreRefusedWithTheLine) {
    // Each text breaks one rule. 4294967296 is one more than a DWORD holds, "x" and "X" are the
    // same value name, and a last line without its line feed is refused even though the words on
    // it are right.
    const BadHive cases[] = {
        {"", "no root key"},
        {"kest-registry 2\nnext-id 2\nkey 1 0\n", "line 1:"},
        {"kest-registry 1\nkey 1 0\n", "line 2:"},
        {"kest-registry 1\nnext-id 2\nkey 1 0\nkey 1 0 \"a\"\n", "line 4:"},
        {"kest-registry 1\nnext-id 5\nkey 2 0 \"a\"\n", "line 3:"},
        {"kest-registry 1\nnext-id 5\nkey 1 0\nkey 2 0 \"a\" \"b\"\n", "line 4:"},
        {"kest-registry 1\nnext-id 5\nkey 1 0\nvalue \"x\" dword 4294967296\n", "line 4:"},
        {"kest-registry 1\nnext-id 5\nkey 1 0\nvalue \"x\" binary 0g\n", "line 4:"},
        {"kest-registry 1\nnext-id 5\nkey 1 0\nvalue \"x\" sz \"open\n", "line 4:"},
        {"kest-registry 1\nnext-id 5\nkey 1 0\nvalue \"x\" sz \"\\q\"\n", "line 4:"},
        {"kest-registry 1\nnext-id 5\nkey 1 0\nvalue \"x\" dword 1\nvalue \"X\" dword 2\n",
         "line 5:"},
        {"kest-registry 1\nnext-id 5\nkey 1 0\nvalue \"x\" multi_sz \"\"\n", "line 4:"},
        {"kest-registry 1\nnext-id 5\nkey 1 0", "line 3:"},
        {"kest-registry 1\nnext-id 5\nkey 1 0\n\xff\n", "UTF-8"},
    };
    for (const BadHive& bad : cases) {
        // A new hive for each text, so nothing left by a refused one can affect the next.
        RegistryHive hive;
        std::wstring error;
        EXPECT_FALSE(ParseHive(bad.text, hive, error)) << bad.text;
        EXPECT_NE(platform::WideToUtf8(error).find(bad.line), std::string::npos)
            << bad.text << " gave " << platform::WideToUtf8(error);
    }
}

}  // namespace
