#pragma once
// A temporary folder for file round trips, with raw byte access to the files in it.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kest::geometry::test {

class BinaryFolder {
public:
    BinaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "geometry-lines-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~BinaryFolder() { std::filesystem::remove_all(m_path); }
    BinaryFolder(const BinaryFolder&) = delete;
    BinaryFolder& operator=(const BinaryFolder&) = delete;

    std::string path(const std::string& name) const { return (m_path / name).string(); }
    std::string bytes(const std::string& name) const {
        std::ifstream in(m_path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(m_path / name, std::ios::binary) << content;
        return path(name);
    }

private:
    std::filesystem::path m_path;
};

}  // namespace kest::geometry::test
