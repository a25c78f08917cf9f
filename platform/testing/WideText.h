#pragma once
// Wide texts and paths at the edge of test messages, which take narrow text.

#include <filesystem>
#include <string>

#include "platform/base/strings/CString.h"
#include "platform/base/strings/Utf8.h"

namespace kest::testing {

inline std::string Narrow(const CString& text) { return platform::WideToUtf8(text.str()); }

inline std::wstring WidePath(const std::filesystem::path& path) {
    return platform::Utf8ToWide(path.string());
}

}  // namespace kest::testing
