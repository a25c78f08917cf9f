#pragma once
// The programs the tests run, built into the folder of the test program itself.

#include <filesystem>
#include <system_error>

namespace spec_testing {

inline std::filesystem::path Beside(const char* program) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / program;
}

}  // namespace spec_testing
