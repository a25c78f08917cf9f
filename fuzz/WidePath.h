#pragma once
// The product's readers take wide paths.

#include <filesystem>
#include <string>

#include "platform/base/strings/CString.h"
#include "platform/base/strings/Utf8.h"

namespace kest::fuzz {

inline CString WidePath(const std::filesystem::path& file) {
    return platform::Utf8ToWide(file.string()).c_str();
}

}  // namespace kest::fuzz
