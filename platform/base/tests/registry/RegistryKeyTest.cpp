// Registry keys: creating, opening, enumerating and deleting as Win32 does,
// kept in the store's folder.

#include <sys/stat.h>

#include <fstream>

#include "platform/base/registry/RegistryStore.h"
#include "platform/base/tests/RegistryTestSupport.h"

namespace {

using platform::UniqueHKey;
using registrytest::RegistryTest;

// One call makes every missing key of the path. The second call spells it in another case and with
// a trailing backslash, and must still open the same key.
TEST_F(RegistryTest, CreateReportsNewThenExistingAndTheKeyIsStored) {
    DWORD disposition = 0;
    UniqueHKey key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Kest\\Warmline", 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, key.Receive(),
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    // The file has to be there while `key` is still open: storing waits for neither a flush nor a
    // close.
    EXPECT_TRUE(std::filesystem::exists(HiveFile("HKEY_CURRENT_USER")));

    UniqueHKey again;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\kest\\warmline\\", 0, nullptr, 0,
                              KEY_READ, nullptr, again.Receive(), &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    // The temporary handle lives until the end of the full expression, so the names are read
    // through an open key.
    EXPECT_EQ(SubkeyNames(Create(L"Software\\Kest").Get()), std::vector<std::wstring>{L"Warmline"});
}

TEST_F(RegistryTest, OpenFindsKeysWhateverTheCaseAndRefusesMissingOnes) {
    Create(L"Software\\Kest");
    UniqueHKey key;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"software\\KEST", 0, KEY_READ, key.Receive()),
              ERROR_SUCCESS);
    UniqueHKey same;
    // An empty path opens the key of the handle itself, through a second handle that is closed on
    // its own.
    EXPECT_EQ(RegOpenKeyExW(key.Get(), L"", 0, KEY_READ, same.Receive()), ERROR_SUCCESS);
    EXPECT_TRUE(same.IsValid());

    // Starts as a real handle, so the null seen below proves that the failed open cleared it.
    HKEY missing = HKEY_CURRENT_USER;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Other", 0, KEY_READ, &missing),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Kest", 0, KEY_READ, &missing),
              ERROR_FILE_NOT_FOUND)
        << "the hives are separate";
}

// A leading backslash and an empty part between two backslashes make a path malformed, which is a
// different error from a key that is missing.
TEST_F(RegistryTest, MalformedPathsAndHandlesAreRefused) {
    UniqueHKey key;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"\\Software", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, key.Receive(), nullptr),
              ERROR_BAD_PATHNAME);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"a\\\\b", 0, KEY_READ, key.Receive()),
              ERROR_BAD_PATHNAME);
    // A key name may have 255 characters; this one has 256.
    const std::wstring tooLong(256, L'x');
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, tooLong.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, key.Receive(), nullptr),
              ERROR_INVALID_PARAMETER);

    // A plain HKEY, because the test closes it by hand and then uses the stale value again; a
    // UniqueHKey would want to close it as well.
    HKEY made = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &made, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(made), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(made), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueExW(made, L"x", 0, REG_BINARY, nullptr, 0), ERROR_INVALID_HANDLE);
    // A predefined key may be closed without error, unlike the handle above when it is closed
    // twice.
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
}

TEST_F(RegistryTest, SubkeysEnumerateInNameOrderIgnoringCase) {
    const UniqueHKey parent = Create(L"Software\\Kest");
    // Made out of order on purpose. Comparing plain character codes would give Alpha, Delta, beta,
    // gamma, since capitals come first; ignoring case puts beta before Delta.
    for (const wchar_t* name : {L"beta", L"Alpha", L"gamma", L"Delta"}) Create(name, parent.Get());
    EXPECT_EQ(SubkeyNames(parent.Get()),
              (std::vector<std::wstring>{L"Alpha", L"beta", L"Delta", L"gamma"}));

    wchar_t name[5];
    // The length goes in as the room in characters with the null, and comes out as the name's
    // length without it: 5 is too little for "Alpha", 6 is enough and comes back as 5.
    DWORD length = 5;
    EXPECT_EQ(RegEnumKeyExW(parent.Get(), 0, name, &length, nullptr, nullptr, nullptr, nullptr),
              ERROR_MORE_DATA)
        << "Alpha and its null need six characters";
    length = 6;
    wchar_t wide[6];
    FILETIME written{};
    EXPECT_EQ(RegEnumKeyExW(parent.Get(), 0, wide, &length, nullptr, nullptr, nullptr, &written),
              ERROR_SUCCESS);
    EXPECT_EQ(length, 5u);
    // The high half of a FILETIME grows by one about every 429 seconds counted from 1601, so zero
    // would mean that no time was filled in.
    EXPECT_NE(written.dwHighDateTime, 0u);
}

TEST_F(RegistryTest, DeleteRemovesLeafKeysOnly) {
    const UniqueHKey parent = Create(L"Software\\Kest");
    Create(L"Branch\\Leaf", parent.Get());
    // Branch is refused while it has a subkey. Once Leaf is gone the same request succeeds, here
    // in another case.
    EXPECT_EQ(RegDeleteKeyW(parent.Get(), L"Branch"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyW(parent.Get(), L"Branch\\Leaf"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyW(parent.Get(), L"Branch\\Leaf"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyW(parent.Get(), L"branch"), ERROR_SUCCESS);
    EXPECT_TRUE(SubkeyNames(parent.Get()).empty());
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L""), ERROR_ACCESS_DENIED) << "a hive's root stays";
    // Null is not taken as the empty path, which would mean the key itself.
    EXPECT_EQ(RegDeleteKeyW(parent.Get(), nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, EmptySubkeyDeletesTheOpenKeyItself) {
    UniqueHKey key = Create(L"Software\\Kest\\Gone");
    EXPECT_EQ(RegDeleteKeyW(key.Get(), L""), ERROR_SUCCESS);
    // Create opens the parent that is still there; it must have no subkeys left.
    EXPECT_TRUE(SubkeyNames(Create(L"Software\\Kest").Get()).empty());
}

// A handle belongs to the one key it was opened on and not to its path. If it were looked up by
// path again, the write through `old` would land in the new key of the same name.
TEST_F(RegistryTest, HandleOfADeletedKeyStaysStaleWhenTheNameIsMadeAgain) {
    const UniqueHKey parent = Create(L"Software");
    const UniqueHKey old = Create(L"Kest", parent.Get());
    ASSERT_EQ(RegDeleteKeyW(parent.Get(), L"Kest"), ERROR_SUCCESS);
    Create(L"Kest", parent.Get());
    EXPECT_EQ(SetDword(old.Get(), L"n", 1), ERROR_KEY_DELETED);
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueExW(old.Get(), L"n", nullptr, &type, nullptr, nullptr),
              ERROR_KEY_DELETED);
}

// KEY_READ holds the rights to query values and to enumerate subkeys, but not to set values or
// create subkeys.
TEST_F(RegistryTest, RightsOfTheHandleAreEnforced) {
    Create(L"Software\\Kest");
    UniqueHKey reader;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, reader.Receive()),
              ERROR_SUCCESS);
    EXPECT_EQ(SetDword(reader.Get(), L"n", 1), ERROR_ACCESS_DENIED);
    // No value "n" exists, so this answer also shows that the right is checked before the value is
    // looked for.
    EXPECT_EQ(RegDeleteValueW(reader.Get(), L"n"), ERROR_ACCESS_DENIED);
    UniqueHKey created;
    EXPECT_EQ(RegCreateKeyExW(reader.Get(), L"New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              created.Receive(), nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCreateKeyExW(reader.Get(), L"Kest", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              created.Receive(), nullptr),
              ERROR_SUCCESS)
        << "opening an existing key needs no right to create";

    // KEY_QUERY_VALUE alone lacks the right to enumerate subkeys that KEY_READ brings along.
    UniqueHKey queryOnly;
    ASSERT_EQ(
        RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_QUERY_VALUE, queryOnly.Receive()),
        ERROR_SUCCESS);
    wchar_t name[16];
    DWORD length = 16;
    EXPECT_EQ(RegEnumKeyExW(queryOnly.Get(), 0, name, &length, nullptr, nullptr, nullptr, nullptr),
              ERROR_ACCESS_DENIED);
}

TEST_F(RegistryTest, CorruptHiveIsReportedAndNeverOverwritten) {
    // The folder is made by hand because the bad file has to be in place before the first registry
    // call.
    std::filesystem::create_directories(folder.Path());
    const std::string garbage = "not a hive\n";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the hive is read.
    std::ofstream(HiveFile("HKEY_CURRENT_USER"), std::ios::binary) << garbage;
    UniqueHKey key;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"", 0, KEY_READ, key.Receive()), ERROR_BADDB);
    EXPECT_EQ(SetDword(HKEY_CURRENT_USER, L"n", 1), ERROR_BADDB);
    // Read back from disk: the refused change must have left the bytes as they were, so that a
    // damaged hive can still be examined or repaired.
    std::ifstream in(HiveFile("HKEY_CURRENT_USER"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    EXPECT_EQ(SetDword(HKEY_LOCAL_MACHINE, L"n", 1), ERROR_SUCCESS) << "other hives still work";
}

TEST_F(RegistryTest, StoreThatMayNotBeWrittenDeniesChanges) {
    // Has to come before the folder is closed to writing, or there would be no key to open below.
    Create(L"Software");
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    EXPECT_EQ(SetDword(HKEY_CURRENT_USER, L"n", 1), ERROR_ACCESS_DENIED);
    UniqueHKey key;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, key.Receive()),
              ERROR_SUCCESS);
    // Goes through the creating call, but with nothing to create it needs no change to the store
    // and succeeds.
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software", 0, nullptr, 0, KEY_READ, nullptr,
                              key.Receive(), nullptr),
              ERROR_SUCCESS)
        << "an existing key opens";
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\New", 0, nullptr, 0, KEY_READ, nullptr,
                              key.Receive(), nullptr),
              ERROR_ACCESS_DENIED);
    ::chmod(folder.Path().c_str(), 0755);
}

// The sources are tried in order: KEST_REGISTRY_DIR is taken as it stands, XDG_CONFIG_HOME gets
// "kest/registry" added, and HOME gets ".config/kest/registry".
TEST(RegistryFolderTest, FollowsTheEnvironment) {
    {
        filetest::ScopedEnv store("KEST_REGISTRY_DIR", "/tmp/kest-store");
        EXPECT_EQ(platform::registry::RegistryFolder(), "/tmp/kest-store");
    }
    // Stays unset for the rest of the test, since a value here would win over the two sources
    // checked next.
    filetest::ScopedEnv store("KEST_REGISTRY_DIR", std::nullopt);
    {
        filetest::ScopedEnv config("XDG_CONFIG_HOME", "/tmp/config");
        EXPECT_EQ(platform::registry::RegistryFolder(), "/tmp/config/kest/registry");
    }
    filetest::ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    filetest::ScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(platform::registry::RegistryFolder(), "/home/someone/.config/kest/registry");
}

}  // namespace
