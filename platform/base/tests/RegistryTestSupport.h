/*
 * Gives registry tests a fixture that points the registry at a temporary folder through the
 * environment variable KEST_REGISTRY_DIR. The folder is built first, because the variable takes
 * its value from the folder's path. Create checks its own result and hands back the open key,
 * while the two setters return the status for the test to judge.
 */
#pragma once
// A registry store of its own in a temporary folder for each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"

namespace registrytest {

class RegistryTest : public ::testing::Test {
protected:
    std::filesystem::path HiveFile(const std::string& hive) const {
        return folder.Path() / (hive + ".hive");
    }

    // Creates (or opens) HKEY_CURRENT_USER\path with all rights.
    platform::UniqueHKey Create(const wchar_t* path, HKEY parent = HKEY_CURRENT_USER) {
        platform::UniqueHKey key;
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a
        // failure the test goes on with the key as it is.
        EXPECT_EQ(RegCreateKeyExW(parent, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  key.Receive(), nullptr),
                  ERROR_SUCCESS)
            << "creating " << platform::WideToUtf8(path);
        return key;
    }

    static LSTATUS SetString(HKEY key, const wchar_t* name, const std::wstring& text,
                             DWORD type = REG_SZ) {
        // The size is in bytes and counts the terminating null: "hello" is 6 characters, 24 bytes
        // where wchar_t has 4.
        return RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }

    static LSTATUS SetDword(HKEY key, const wchar_t* name, DWORD value) {
        return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                              sizeof value);
    }

    // Names of the sub-keys, in the order the registry gives them.
    static std::vector<std::wstring> SubkeyNames(HKEY key) {
        std::vector<std::wstring> names;
        for (DWORD index = 0;; ++index) {
            wchar_t name[256];
            // Set anew for each name: it goes in as the room in characters and comes back as the
            // length without the null.
            DWORD length = 256;
            const LSTATUS status =
                RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
            if (status != ERROR_SUCCESS) {
                // Another status than the normal end of the list fails the test, but the names
                // found so far are still returned.
                EXPECT_EQ(status, ERROR_NO_MORE_ITEMS);
                return names;
            }
            names.emplace_back(name, length);
        }
    }

    filetest::TempFolder folder;
    // Must stay below folder: members are built in the order of declaration, and this one reads
    // folder's path.
    filetest::ScopedEnv store{"KEST_REGISTRY_DIR", folder.Path().string()};
};

}  // namespace registrytest
