#pragma once
// Raw bytes of test files, and the path of a module's committed test data.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kest::testing {

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

#ifdef KEST_TEST_DATA
inline std::filesystem::path DataFile(const std::string& name) {
    return std::filesystem::path(KEST_TEST_DATA) / name;
}
#endif

}  // namespace kest::testing
