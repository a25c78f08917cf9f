// Reading typed registry values and deleting branches, on a registry store
// of the test's own.

#include <gtest/gtest.h>

#include "DataFileSupport.h"
#include "common/system/RegistryHelpers.h"
#include "platform/base/registry/UniqueHKey.h"

namespace {

using cmnCommonFuncs::GetRegDWORDValue;
using cmnCommonFuncs::GetRegGUIDValue;
using cmnCommonFuncs::GetRegQWORDValue;
using cmnCommonFuncs::GetRegStringValue;
using cmnCommonFuncs::RegDelNode;

// Relative to HKEY_CURRENT_USER, which every test passes as the root.
constexpr const wchar_t* kKey = L"Software\\Kest\\Test";

// Creates the test key anew for each test. GoogleTest builds a fresh fixture object every time, so
// each test gets its own folder and KEST_REGISTRY_DIR setting.
class RegistryHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  key.Receive(), nullptr),
                  ERROR_SUCCESS);
    }

    // Writes the raw bytes under the given type. The size is in bytes and is not matched against
    // the type, which lets tests store values that are too short or lack their null.
    void Set(const wchar_t* name, DWORD type, const void* data, std::size_t size) {
        // A fatal assertion in a helper returns from the helper only; the calling test records the
        // failure but runs on.
        ASSERT_EQ(RegSetValueExW(key.Get(), name, 0, type, static_cast<const BYTE*>(data),
                                 static_cast<DWORD>(size)),
                  ERROR_SUCCESS);
    }
    void SetText(const wchar_t* name, const std::wstring& text, DWORD type = REG_SZ) {
        // The added character is the terminating null, which counts as part of the stored data.
        Set(name, type, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    }
    void MakeKey(const wchar_t* path) {
        platform::UniqueHKey made;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  made.Receive(), nullptr),
                  ERROR_SUCCESS);
    }
    // Any failure to open counts as absent, not only a missing key.
    bool KeyExists(const wchar_t* path) {
        platform::UniqueHKey opened;
        return RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, opened.Receive()) ==
               ERROR_SUCCESS;
    }

    // The order of these members matters. The setting below is built from this folder's path, and
    // destruction runs backwards, so the key handle goes first and the folder last.
    datatest::TempFolder folder;
    datatest::ScopedEnv store{"KEST_REGISTRY_DIR", folder.Path().string()};
    platform::UniqueHKey key;
};

TEST_F(RegistryHelpersTest, NumbersAreReadOnlyFromTheirOwnType) {
    const DWORD dword = 42;
    const ULONGLONG qword = 0x1122334455667788ULL;
    Set(L"Dword", REG_DWORD, &dword, sizeof dword);
    Set(L"Qword", REG_QWORD, &qword, sizeof qword);
    // The type is right but only two of the four bytes are stored, so the read must fail on size
    // alone.
    Set(L"Short", REG_DWORD, &dword, 2);
    SetText(L"Text", L"42");

    DWORD readDword = 7;
    ULONGLONG readQword = 9;
    EXPECT_TRUE(GetRegDWORDValue(HKEY_CURRENT_USER, KEY_READ, kKey, L"Dword", readDword));
    EXPECT_EQ(readDword, 42u);
    EXPECT_TRUE(GetRegQWORDValue(HKEY_CURRENT_USER, KEY_READ, kKey, L"Qword", readQword));
    EXPECT_EQ(readQword, qword);

    // Both outputs get marker values again, so that the checks at the end can show that none of
    // the failed reads touched them.
    readDword = 7;
    readQword = 9;
    EXPECT_FALSE(GetRegQWORDValue(HKEY_CURRENT_USER, KEY_READ, kKey, L"Dword", readQword));
    EXPECT_FALSE(GetRegDWORDValue(HKEY_CURRENT_USER, KEY_READ, kKey, L"Qword", readDword))
        << "more data than fits";
    EXPECT_FALSE(GetRegDWORDValue(HKEY_CURRENT_USER, KEY_READ, kKey, L"Short", readDword));
    EXPECT_FALSE(GetRegDWORDValue(HKEY_CURRENT_USER, KEY_READ, kKey, L"Missing", readDword));
    EXPECT_FALSE(
        GetRegDWORDValue(HKEY_CURRENT_USER, KEY_READ, L"Software\\None", L"Dword", readDword));
    EXPECT_EQ(readDword, 7u) << "a failed read leaves the output alone";
    EXPECT_EQ(readQword, 9u);
}

TEST_F(RegistryHelpersTest, GuidsAreReadFromTheirBracedText) {
    const GUID expected{
        0x12345678, 0x9abc, 0xdef0, {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef}};
    SetText(L"Braced", L"{12345678-9ABC-DEF0-0123-456789abcdef}");
    SetText(L"Expandable", L"{12345678-9ABC-DEF0-0123-456789abcdef}", REG_EXPAND_SZ);
    SetText(L"Bare", L"12345678-9ABC-DEF0-0123-456789abcdef");
    SetText(L"Garbage", L"{not a guid}");
    // 72 characters, against the 38 of a braced GUID.
    SetText(L"TooLong", L"{" + std::wstring(70, L'0') + L"}");
    const std::wstring unterminated = L"{12345678-9ABC-DEF0-0123-456789abcdef}";
    // The size leaves out the terminating null, so the value is refused although its visible text
    // is a proper GUID.
    Set(L"Unterminated", REG_SZ, unterminated.c_str(), unterminated.size() * sizeof(wchar_t));
    const DWORD number = 1;
    Set(L"Number", REG_DWORD, &number, sizeof number);

    for (const wchar_t* name : {L"Braced", L"Expandable"}) {
        GUID read{};
        EXPECT_TRUE(GetRegGUIDValue(HKEY_CURRENT_USER, KEY_READ, kKey, name, read));
        EXPECT_TRUE(read == expected);
    }
    for (const wchar_t* name :
         {L"Bare", L"Garbage", L"TooLong", L"Unterminated", L"Number", L"Missing"}) {
        // Starting from the expected GUID shows that a failed read clears the output to GUID_NULL.
        // The number and string readers differ: they leave their output alone.
        GUID read = expected;
        EXPECT_FALSE(GetRegGUIDValue(HKEY_CURRENT_USER, KEY_READ, kKey, name, read))
            << platform::WideToUtf8(name);
        EXPECT_TRUE(read == GUID_NULL) << platform::WideToUtf8(name);
    }
}

TEST_F(RegistryHelpersTest, StringsAreReadUnexpandedAndCheckedForTheirNull) {
    SetText(L"Text", L"Трубы");
    // The text comes back with %HOME% still in it; expanding it is left to the caller.
    SetText(L"Path", L"%HOME%\\kest", REG_EXPAND_SZ);
    SetText(L"Empty", L"");
    // A value without any bytes has no null either, yet it reads as empty text and is not refused
    // like "Unterminated".
    Set(L"NoBytes", REG_SZ, nullptr, 0);
    SetText(L"Long", std::wstring(1000, L'x'));
    // The longest text that can be read: 999 characters and the null make 1000. One character
    // more, as in "Long", makes the read fail and leaves the output unchanged.
    SetText(L"Longest", std::wstring(999, L'x'));
    const std::wstring unterminated = L"abc";
    Set(L"Unterminated", REG_SZ, unterminated.c_str(), unterminated.size() * sizeof(wchar_t));
    const DWORD number = 1;
    Set(L"Number", REG_DWORD, &number, sizeof number);

    const struct {
        const wchar_t* name;
        bool read;
        std::wstring text;
    } cases[] = {
        {L"Text", true, L"Трубы"},
        {L"Path", true, L"%HOME%\\kest"},
        {L"Empty", true, L""},
        {L"NoBytes", true, L""},
        {L"Longest", true, std::wstring(999, L'x')},
        {L"Long", false, L"unchanged"},
        {L"Unterminated", false, L"unchanged"},
        {L"Number", false, L"unchanged"},
        {L"Missing", false, L"unchanged"},
    };
    for (const auto& c : cases) {
        CString text = L"unchanged";
        EXPECT_EQ(GetRegStringValue(HKEY_CURRENT_USER, KEY_READ, kKey, c.name, text), c.read)
            << platform::WideToUtf8(c.name);
        EXPECT_EQ(text, CString(c.text)) << platform::WideToUtf8(c.name);
    }
}

TEST_F(RegistryHelpersTest, RightsArePassedOnWhenOpening) {
    const DWORD dword = 42;
    Set(L"Dword", REG_DWORD, &dword, sizeof dword);
    DWORD read = 0;
    // The key exists and so does the value, but a handle opened with this right alone may not
    // query values. The read succeeds only if the caller's rights include KEY_QUERY_VALUE.
    EXPECT_FALSE(GetRegDWORDValue(HKEY_CURRENT_USER, KEY_ENUMERATE_SUB_KEYS, kKey, L"Dword", read));
    EXPECT_TRUE(GetRegDWORDValue(HKEY_CURRENT_USER, KEY_QUERY_VALUE, kKey, L"Dword", read));
}

TEST_F(RegistryHelpersTest, DelNodeRemovesAWholeBranchAndNothingElse) {
    MakeKey(L"Software\\Kest\\Test\\A\\B\\C");
    MakeKey(L"Software\\Kest\\Test\\A\\D");
    MakeKey(L"Software\\Kest\\Sibling");
    SetText(L"Text", L"x");
    // Closes the fixture's own handle, so that the test holds none on the branch it is about to
    // delete.
    key.Close();

    // RegDelNode reports some outcomes on standard output, so the text is captured and compared
    // too. A successful deletion prints nothing.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(RegDelNode(HKEY_CURRENT_USER, kKey));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(KeyExists(kKey));
    EXPECT_TRUE(KeyExists(L"Software\\Kest\\Sibling"));

    testing::internal::CaptureStdout();
    // Deleting a branch that is already gone counts as success; only the printed message tells the
    // two cases apart.
    EXPECT_TRUE(RegDelNode(HKEY_CURRENT_USER, kKey));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Key not found.\n");
}

TEST_F(RegistryHelpersTest, DelNodeRefusesToNameTheParentItself) {
    platform::UniqueHKey parent;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, parent.Receive()),
              ERROR_SUCCESS);
    // An empty or null name would stand for the parent key itself, so both are refused before
    // anything is deleted.
    EXPECT_FALSE(RegDelNode(parent.Get(), L""));
    EXPECT_FALSE(RegDelNode(parent.Get(), nullptr));
    EXPECT_TRUE(KeyExists(kKey));

    testing::internal::CaptureStdout();
    // A handle that was never opened gives an error other than "not found", and that one makes the
    // call return false.
    EXPECT_FALSE(RegDelNode(reinterpret_cast<HKEY>(std::uintptr_t{0x1234}), L"Test"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error opening key.\n");
}

TEST_F(RegistryHelpersTest, DelNodeRefusesPathsBeyondItsWorkingLength) {
    // The base path has 18 characters and each level adds 41, so the loop stops after 15 levels at
    // 633. Creating such a key works; the limit lies in RegDelNode.
    std::wstring deep = kKey;
    while (deep.size() < 600) deep += L"\\" + std::wstring(40, L'k');
    MakeKey(deep.c_str());
    EXPECT_FALSE(RegDelNode(HKEY_CURRENT_USER, deep.c_str()));
    EXPECT_TRUE(KeyExists(deep.c_str()));

    testing::internal::CaptureStdout();
    // Starting from the short path fails as well, because the walk down reaches names beyond the
    // limit. The call then returns false and the deepest key survives.
    EXPECT_FALSE(RegDelNode(HKEY_CURRENT_USER, kKey)) << "the deepest keys cannot be named";
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(KeyExists(deep.c_str()));
}

}  // namespace
