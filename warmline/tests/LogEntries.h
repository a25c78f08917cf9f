#pragma once
// The entries of a log as they lie on disk: CP1251, each ended by CR LF CR, in UTF-8.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"

namespace warmlinetest {

inline std::vector<std::string> LogEntries(const std::string& bytes) {
    const auto text = platform::DecodeText(bytes, "windows-1251");
    EXPECT_TRUE(text.ok());
    std::vector<std::string> entries;
    size_t start = 0;
    for (size_t end; (end = text.value.find(L"\r\n\r", start)) != std::wstring::npos;
         start = end + 3)
        entries.push_back(platform::WideToUtf8(text.value.substr(start, end - start)));
    EXPECT_EQ(start, text.value.size()) << "text after the last entry end";
    return entries;
}

}  // namespace warmlinetest
