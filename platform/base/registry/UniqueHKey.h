#pragma once
// Owns one open registry key and closes it once.

#include <utility>

#include "platform/base/registry/Registry.h"

namespace platform {

class UniqueHKey {
public:
    UniqueHKey() = default;
    explicit UniqueHKey(HKEY key) : m_key(key) {}
    UniqueHKey(UniqueHKey&& other) noexcept : m_key(std::exchange(other.m_key, nullptr)) {}
    UniqueHKey& operator=(UniqueHKey&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.m_key, nullptr));
        return *this;
    }
    UniqueHKey(const UniqueHKey&) = delete;
    UniqueHKey& operator=(const UniqueHKey&) = delete;
    ~UniqueHKey() { Reset(); }

    HKEY Get() const { return m_key; }
    bool IsValid() const { return m_key != nullptr; }
    // For the result argument of RegOpenKeyExW and RegCreateKeyExW; a key
    // held before is closed first.
    PHKEY Receive() {
        Reset();
        return &m_key;
    }
    // Closes the key; the result of RegCloseKey (ERROR_SUCCESS when there was none).
    LSTATUS Close() { return m_key != nullptr ? RegCloseKey(std::exchange(m_key, nullptr)) : 0; }

private:
    void Reset(HKEY key = nullptr) {
        if (m_key != nullptr) RegCloseKey(m_key);
        m_key = key;
    }

    HKEY m_key = nullptr;
};

}  // namespace platform
