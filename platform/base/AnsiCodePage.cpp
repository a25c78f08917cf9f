/*
 * Converts text between wide strings and Windows-1251 through iconv, putting a question mark where
 * a character cannot be converted. WideToAnsi and AnsiToWide each build a Converter for a single
 * call. Converter::Run deals only in bytes, so they pass it the unit size and a substitute already
 * in the target encoding.
 */
#include "platform/base/AnsiCodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

constexpr const char* kAnsi = "WINDOWS-1251";
constexpr const char* kWide = "WCHAR_T";

// One conversion; iconv descriptors are not shared between threads.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        // Throwing here keeps the destructor from running, so iconv_close does not get the invalid
        // descriptor.
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert to ") + to);
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `input` in units of `unit` bytes; a unit that cannot be
    // converted gives `substitute`.
    std::string Run(const char* input, std::size_t size, std::size_t unit,
                    std::string_view substitute) {
        std::string output;
        char buffer[1024];
        char* in = const_cast<char*>(input);
        std::size_t inLeft = size;
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t done = iconv(m_cd, &in, &inLeft, &out, &outLeft);
            output.append(buffer, out);
            // E2BIG means only that the buffer is full, and the loop goes on with it emptied.
            // Other errors stop at a bad unit, whose substitute follows the text converted before
            // it.
            if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
            output.append(substitute);
            // Input that ends inside a unit has fewer than `unit` bytes left; the limit keeps
            // inLeft from wrapping.
            const std::size_t skip = std::min(unit, inLeft);
            in += skip;
            inLeft -= skip;
        }
        return output;
    }

private:
    iconv_t m_cd;
};

}  // namespace

std::string WideToAnsi(std::wstring_view text) {
    return Converter(kAnsi, kWide)
        .Run(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t),
             sizeof(wchar_t), "?");
}

std::wstring AnsiToWide(std::string_view bytes) {
    static constexpr wchar_t kQuestion = L'?';
    const std::string wide =
        Converter(kWide, kAnsi)
            .Run(bytes.data(), bytes.size(), 1,
                 std::string_view(reinterpret_cast<const char*>(&kQuestion), sizeof kQuestion));
    // With a four-byte wchar_t, 12 output bytes become 3 characters.
    std::wstring result(wide.size() / sizeof(wchar_t), L'\0');
    std::memcpy(result.data(), wide.data(), result.size() * sizeof(wchar_t));
    return result;
}

}  // namespace platform
