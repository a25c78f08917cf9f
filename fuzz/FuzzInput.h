#pragma once
// The readers under test take files: the fuzzer's bytes are written to a folder of this
// process's own, so workers running side by side never read each other's input.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace kest::fuzz {

// A fresh folder below the temporary one, named for the process, removed at exit.
class InputFolder {
public:
    InputFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() /
                               ("kest-fuzz-" + std::to_string(getpid()) + "-XXXXXX"))
                                  .string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::system_category());
        m_path = pattern;
    }
    InputFolder(const InputFolder&) = delete;
    InputFolder& operator=(const InputFolder&) = delete;
    ~InputFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline std::filesystem::path InputFile(const char* name) {
    static const InputFolder folder;
    return folder.path() / name;
}

inline std::filesystem::path WriteInput(const uint8_t* data, size_t size, const char* name) {
    const std::filesystem::path file = InputFile(name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

inline std::string ReadOutput(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kest::fuzz
