/*
 * Gives a test its own current-user registry by pointing KEST_REGISTRY_DIR at a temporary folder
 * for as long as the object lives. The setters share one routine that creates the key and then
 * writes the value, or stops at the key. Create the object before the code under test reads the
 * registry.
 */
#pragma once
// A current-user registry of the test's own, with the data-folder value written as the
// installer would write it (or left out).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace warmlinetest {

class TestRegistry {
public:
    TestRegistry() : m_env("KEST_REGISTRY_DIR", (m_folder.Path() / "registry").string()) {}

    void SetString(const std::wstring& value) {
        // The size is in bytes and counts the closing null: two characters take three times
        // sizeof(wchar_t).
        Set(REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
    void SetDword(DWORD value) {
        Set(REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    }
    void SetKeyOnly() { Set(REG_NONE, nullptr, 0, false); }

private:
    void Set(DWORD type, const BYTE* data, DWORD size, bool withValue = true) {
        platform::UniqueHKey key;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Kestora\\WL", 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr),
                  ERROR_SUCCESS);
        if (!withValue) return;
        ASSERT_EQ(RegSetValueExW(key.Get(), L"DataFolderPath", 0, type, data, size), ERROR_SUCCESS);
    }

    // The folder must be declared before the variable, whose value is made from its path.
    kest::testing::TempFolder m_folder;
    kest::testing::ScopedEnv m_env;
};

}  // namespace warmlinetest
