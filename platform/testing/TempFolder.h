#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends.

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/base/strings/Utf8.h"

namespace kest::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kest-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
        const std::lock_guard lock(HeldLock());
        Held().emplace(m_path, ::getpid());
    }
    ~TempFolder() {
        {
            const std::lock_guard lock(HeldLock());
            Held().erase(m_path);
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    // Removes every folder this process made and still holds: a process that ends by _exit
    // runs no destructor.
    static void RemoveHeld() {
        const std::lock_guard lock(HeldLock());
        for (const auto& [path, maker] : Held()) {
            if (maker != ::getpid()) continue;
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    // `name` inside the folder as a wide path, written with the given separator.
    std::wstring Wide(const std::string& name, wchar_t separator = L'/') const {
        std::wstring path = platform::Utf8ToWide(m_path.string()) + separator;
        for (const wchar_t ch : platform::Utf8ToWide(name)) path += ch == L'/' ? separator : ch;
        return path;
    }

private:
    // With the process that made each: a forked child holds its parent's too. Never destroyed:
    // a folder held by a static made later than the first folder goes after the statics made
    // before it.
    static std::map<std::filesystem::path, pid_t>& Held() {
        static auto* const held = new std::map<std::filesystem::path, pid_t>;
        return *held;
    }
    static std::mutex& HeldLock() {
        static auto* const lock = new std::mutex;
        return *lock;
    }

    std::filesystem::path m_path;
};

}  // namespace kest::testing
