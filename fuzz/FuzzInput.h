#pragma once
// The readers under test take files: the fuzzer's bytes are written to one of the
// temporary folder, named for the target, before each run.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace kest::fuzz {

inline std::filesystem::path InputFile(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string("kest-fuzz-") + name);
}

inline std::filesystem::path WriteInput(const uint8_t* data, size_t size, const char* name) {
    const std::filesystem::path file = InputFile(name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace kest::fuzz
