/*
 * Gives a test its own registry by pointing KEST_REGISTRY_DIR at a temporary folder for as long as
 * the object lives. Set and CreateKey write through the ordinary registry calls. DeleteTree and
 * Get are static and work on whichever store is current, so they need a living TestRegistry
 * somewhere.
 */
#pragma once
// A registry store of its own in a temporary folder, with helpers that write keys.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace startup::testing {

class TestRegistry {
public:
    TestRegistry() : m_env("KEST_REGISTRY_DIR", m_folder.Path().string()) {}

    void Set(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& text,
             DWORD type = REG_SZ) const {
        platform::UniqueHKey key;
        ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  key.Receive(), nullptr),
                  ERROR_SUCCESS);
        // The size is in bytes and counts the closing null: "Kest" is stored as five characters.
        ASSERT_EQ(
            RegSetValueExW(key.Get(), name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                           static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
    }
    void CreateKey(HKEY root, const std::wstring& path) const {
        platform::UniqueHKey key;
        ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  key.Receive(), nullptr),
                  ERROR_SUCCESS);
    }
    // Deletes the key with everything below it.
    static void DeleteTree(HKEY root, const std::wstring& path) {
        {
            platform::UniqueHKey key;
            if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, key.Receive()) != ERROR_SUCCESS)
                return;
            wchar_t name[256];
            DWORD length = 256;
            // The index stays 0 because each deletion moves the next subkey to the front; counting
            // up would skip some.
            while (RegEnumKeyExW(key.Get(), 0, name, &length, nullptr, nullptr, nullptr, nullptr) ==
                   ERROR_SUCCESS) {
                DeleteTree(root, path + L"\\" + name);
                // The call replaces length with that of the name found. After "General" it would
                // be 7, too short for "Variables".
                length = 256;
            }
        }
        RegDeleteKeyW(root, path.c_str());
    }
    // A missing key, a missing value and one too long for the buffer all give nullopt, while a
    // stored empty text gives an empty string. type is written only on success.
    static std::optional<std::wstring> Get(HKEY root, const std::wstring& path, const wchar_t* name,
                                           DWORD* type = nullptr) {
        platform::UniqueHKey key;
        if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, key.Receive()) != ERROR_SUCCESS)
            return std::nullopt;
        wchar_t buffer[8192] = {};
        DWORD size = sizeof buffer;
        DWORD stored = 0;
        if (RegQueryValueExW(key.Get(), name, nullptr, &stored, reinterpret_cast<BYTE*>(buffer),
                             &size) != ERROR_SUCCESS)
            return std::nullopt;
        if (type != nullptr) *type = stored;
        return std::wstring(buffer);
    }

private:
    // Must be declared before m_env, whose initialiser takes its path.
    kest::testing::TempFolder m_folder;
    kest::testing::ScopedEnv m_env;
};

}  // namespace startup::testing
