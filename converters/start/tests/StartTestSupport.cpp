/*
 * Turns saved bytes into readable lines and compares them with a golden file. The byte comparison
 * alone decides the result; Lines runs on both sides after a mismatch, to name the first line that
 * differs.
 */
#include "StartTestSupport.h"

#include "platform/base/strings/AnsiCodePage.h"
#include "platform/base/strings/Utf8.h"

namespace starttest {

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        // What follows the last CR LF is left out: "a\r\nb" gives the one line "a".
        if (end == std::string::npos) break;
        lines.push_back(
            platform::WideToUtf8(platform::AnsiToWide(bytes.substr(start, end - start))));
        start = end + 2;
    }
    return lines;
}

void ExpectGolden(const std::string& bytes, const std::string& name) {
    const std::string golden = kest::testing::ReadBytes(kest::testing::DataFile(name));
    if (bytes == golden) return;
    const auto actual = Lines(bytes);
    const auto expected = Lines(golden);
    // The count stops at the end of the shorter list, so the message shows "(end)" for a side that
    // ran out.
    std::size_t line = 0;
    while (line < actual.size() && line < expected.size() && actual[line] == expected[line]) ++line;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "start-golden";
    std::filesystem::create_directories(folder);
    kest::testing::WriteBytes(folder / name, bytes);
    ADD_FAILURE() << name << " differs at line " << line + 1 << ": "
                  << (line < actual.size() ? actual[line] : "(end)") << " instead of "
                  << (line < expected.size() ? expected[line] : "(end)");
}

}  // namespace starttest
