#include "StartTestSupport.h"

#include "platform/base/AnsiCodePage.h"
#include "platform/base/Utf8.h"

namespace starttest {

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(
            platform::WideToUtf8(platform::AnsiToWide(bytes.substr(start, end - start))));
        start = end + 2;
    }
    return lines;
}

}  // namespace starttest
