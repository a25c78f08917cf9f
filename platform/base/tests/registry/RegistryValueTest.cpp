// Registry values: every type keeps its bytes through the store, and queries
// answer sizes and errors as Win32 does.

#include <cstring>
#include <fstream>

#include "platform/base/tests/RegistryTestSupport.h"

namespace {

using platform::UniqueHKey;
using registrytest::RegistryTest;

// Takes the size explicitly, so null bytes inside the data are kept.
std::string Bytes(const void* data, std::size_t size) {
    return std::string(static_cast<const char*>(data), size);
}

// Adds no terminator. The callers count it in the view's length, as in 8 for "default", or leave
// it out to get data without one.
std::string WideBytes(std::wstring_view units) {
    return Bytes(units.data(), units.size() * sizeof(wchar_t));
}

// One value to set and the piece of text that must then be found in the hive file.
struct TypedValue {
    const wchar_t* name;
    DWORD type;
    std::string data;
    const char* storedAs;  // how the hive file writes it
};

std::vector<TypedValue> TypedValues() {
    // The high bit is set, so the decimal form 3735928559 also shows that the number is written
    // unsigned.
    const DWORD dword = 0xDEADBEEF;
    const ULONGLONG qword = 0x0123456789ABCDEFULL;
    // Data that has its type's form is written with a word such as sz or dword. Other data becomes
    // "data", the type's number and the bytes in hex: "Odd" is three bytes, which is no whole
    // number of wide characters, and "Short" has two of a DWORD's four. The text for
    // "Unterminated" stops before the hex, which depends on the size of wchar_t, and the line feed
    // after "Empty" shows that no hex follows.
    return {
        {L"Name", REG_SZ, WideBytes(std::wstring_view(L"Труба \"1\"\n", 11)),
         "value \"Name\" sz \"Труба \\\"1\\\"\\n\""},
        {L"Path", REG_EXPAND_SZ, WideBytes(std::wstring_view(L"%HOME%\\x", 9)),
         "value \"Path\" expand_sz \"%HOME%\\\\x\""},
        {L"List", REG_MULTI_SZ, WideBytes(std::wstring_view(L"a\0bc\0\0", 6)),
         "value \"List\" multi_sz \"a\" \"bc\""},
        {L"Count", REG_DWORD, Bytes(&dword, 4), "value \"Count\" dword 3735928559"},
        {L"Big", REG_QWORD, Bytes(&qword, 8), "value \"Big\" qword 81985529216486895"},
        {L"Blob", REG_BINARY, std::string("\x00\xff\x10", 3), "value \"Blob\" binary 00ff10"},
        {L"Empty", REG_BINARY, std::string(), "value \"Empty\" binary\n"},
        {L"", REG_SZ, WideBytes(std::wstring_view(L"default", 8)), "value \"\" sz \"default\""},
        // Bytes that are not of their type's form are kept as they are.
        {L"Unterminated", REG_SZ, WideBytes(L"ab"), "value \"Unterminated\" data 1 "},
        {L"Odd", REG_SZ, std::string("abc", 3), "value \"Odd\" data 1 616263"},
        {L"Short", REG_DWORD, std::string("\x01\x02", 2), "value \"Short\" data 4 0102"},
        {L"Big endian", REG_DWORD_BIG_ENDIAN, std::string("\0\0\0\x2a", 4),
         "value \"Big endian\" data 5 0000002a"},
    };
}

TEST_F(RegistryTest, EveryTypeKeepsItsBytesInTheStore) {
    const UniqueHKey key = Create(L"Software\\Kest\\Values");
    for (const TypedValue& value : TypedValues()) {
        ASSERT_EQ(RegSetValueExW(key.Get(), value.name, 0, value.type,
                                 reinterpret_cast<const BYTE*>(value.data.data()),
                                 static_cast<DWORD>(value.data.size())),
                  ERROR_SUCCESS);
    }
    // Read while `key` is still open, so every value must have reached the file by the time its
    // call returned.
    std::ifstream in(HiveFile("HKEY_CURRENT_USER"), std::ios::binary);
    const std::string stored(std::istreambuf_iterator<char>(in), {});

    UniqueHKey reopened;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Kest\\Values", 0, KEY_READ,
                            reopened.Receive()),
              ERROR_SUCCESS);
    for (const TypedValue& value : TypedValues()) {
        SCOPED_TRACE(platform::WideToUtf8(value.name));
        EXPECT_NE(stored.find(value.storedAs), std::string::npos) << stored;
        DWORD type = 0;
        DWORD size = 0;
        // With no buffer the call answers the type and the size needed, and still succeeds.
        ASSERT_EQ(RegQueryValueExW(reopened.Get(), value.name, nullptr, &type, nullptr, &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(type, value.type);
        // An ASSERT, because the buffer for the second query is made from this size.
        ASSERT_EQ(size, value.data.size());
        // For "Empty" this is a buffer of no bytes, but its pointer is not null, so the next call
        // is a real read and not another question for the size.
        std::string data(size, '\0');
        ASSERT_EQ(RegQueryValueExW(reopened.Get(), value.name, nullptr, nullptr,
                                   reinterpret_cast<BYTE*>(data.data()), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(data, value.data);
    }
}

TEST_F(RegistryTest, QueryAnswersMissingValuesAndSmallBuffers) {
    const UniqueHKey key = Create(L"Software\\Kest");
    ASSERT_EQ(SetString(key.Get(), L"Name", L"Pipe 1"), ERROR_SUCCESS);

    DWORD size = sizeof(DWORD);
    DWORD small = 0;
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueExW(key.Get(), L"name", nullptr, &type, reinterpret_cast<BYTE*>(&small),
                               &size),
              ERROR_MORE_DATA);
    // "Pipe 1" is six characters and its null, so seven units are needed. Size and type are
    // answered although the call fails, which lets a caller make a larger buffer and ask again.
    EXPECT_EQ(size, 7 * sizeof(wchar_t));
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(small, 0u) << "nothing is copied into a buffer too small";

    EXPECT_EQ(RegQueryValueExW(key.Get(), L"Missing", nullptr, &type, nullptr, &size),
              ERROR_FILE_NOT_FOUND);
    // A null name means the default value, the one with the empty name.
    EXPECT_EQ(RegQueryValueExW(key.Get(), nullptr, nullptr, &type, nullptr, &size),
              ERROR_FILE_NOT_FOUND)
        << "the default value is not set";
    // A buffer without a size is refused, as the call could not know how much fits.
    EXPECT_EQ(RegQueryValueExW(key.Get(), L"Name", nullptr, &type, reinterpret_cast<BYTE*>(&small),
                               nullptr),
              ERROR_INVALID_PARAMETER);
}

// Names match in any case, so "VALUE" replaces both the type and the data of "Value". The deletes
// confirm it: one removes the value and the next finds none, so no second value had been added.
TEST_F(RegistryTest, SettingAgainReplacesAndDeletingRemoves) {
    const UniqueHKey key = Create(L"Software\\Kest");
    ASSERT_EQ(SetString(key.Get(), L"Value", L"text"), ERROR_SUCCESS);
    ASSERT_EQ(SetDword(key.Get(), L"VALUE", 7), ERROR_SUCCESS);
    DWORD type = 0;
    DWORD number = 0;
    DWORD size = sizeof number;
    ASSERT_EQ(RegQueryValueExW(key.Get(), L"Value", nullptr, &type,
                               reinterpret_cast<BYTE*>(&number), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(number, 7u);

    EXPECT_EQ(RegDeleteValueW(key.Get(), L"value"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(key.Get(), L"value"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExW(key.Get(), L"Value", nullptr, &type, nullptr, &size),
              ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, ValuesEnumerateInTheOrderTheyWereFirstSet) {
    const UniqueHKey key = Create(L"Software\\Kest");
    for (const wchar_t* name : {L"zeta", L"Alpha", L"mid"})
        ASSERT_EQ(SetDword(key.Get(), name, 1), ERROR_SUCCESS);
    // Setting "zeta" again must leave it in first place and not move it to the end.
    ASSERT_EQ(SetDword(key.Get(), L"zeta", 2), ERROR_SUCCESS);

    std::vector<std::wstring> names;
    DWORD index = 0;
    for (;; ++index) {
        wchar_t name[16];
        // The room is given anew on each pass, because the call overwrites it with the length of
        // the name it found.
        DWORD length = 16;
        DWORD type = 0;
        DWORD value = 0;
        DWORD size = sizeof value;
        const LSTATUS status = RegEnumValueW(key.Get(), index, name, &length, nullptr, &type,
                                             reinterpret_cast<BYTE*>(&value), &size);
        if (status == ERROR_NO_MORE_ITEMS) break;
        ASSERT_EQ(status, ERROR_SUCCESS);
        EXPECT_EQ(type, REG_DWORD);
        // The length comes back without the null, so the name is built from exactly that many
        // characters.
        names.emplace_back(name, length);
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"zeta", L"Alpha", L"mid"}));

    wchar_t tiny[4];
    DWORD length = 4;
    // Index 1 is "Alpha", which needs six characters with its null; four are too few.
    EXPECT_EQ(RegEnumValueW(key.Get(), 1, tiny, &length, nullptr, nullptr, nullptr, nullptr),
              ERROR_MORE_DATA);
}

}  // namespace
