#pragma once
// A temporary folder for file round trips, with raw byte access to the files in it.

#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"

namespace kest::geometry::test {

class BinaryFolder {
public:
    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    std::string bytes(const std::string& name) const {
        return kest::testing::ReadBytes(m_folder / name);
    }
    std::string write(const std::string& name, const std::string& content) const {
        kest::testing::WriteBytes(m_folder / name, content);
        return path(name);
    }

private:
    kest::testing::TempFolder m_folder;
};

}  // namespace kest::geometry::test
