/*
 * Converts 8-bit text to wide text in one pass: the arguments are checked, the whole source is
 * decoded into a temporary string, and only then is the caller's buffer considered. A length query
 * therefore does the full decoding too, and a buffer that is too small is left untouched.
 */
#include "platform/base/strings/MultiByte.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/base/strings/AnsiCodePage.h"
#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/LastError.h"

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* bytes, int length, wchar_t* wide,
                        int wideLength) {
    if (bytes == nullptr || length == 0 || length < -1 || wideLength < 0 ||
        (wide == nullptr && wideLength != 0) || (codePage != CP_UTF8 && codePage != CP_ACP)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // With -1 the terminator is part of the source and so of the returned count; an explicit
    // length adds none.
    const std::string_view source(
        bytes, length == -1 ? std::strlen(bytes) + 1 : static_cast<std::size_t>(length));
    std::wstring text;
    if (codePage == CP_ACP) {
        text = platform::AnsiToWide(source);
    } else if ((flags & MB_ERR_INVALID_CHARS) != 0) {
        // Strict decoding also refuses a sequence cut off at the end.
        platform::TextConversion<std::wstring> decoded = platform::DecodeText(source, "UTF-8");
        if (!decoded.ok()) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
        text = std::move(decoded.value);
    } else {
        text = platform::Utf8ToWide(source);
    }
    const int needed = static_cast<int>(text.size());
    if (wideLength == 0) return needed;
    if (wideLength < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(text.begin(), text.end(), wide);
    return needed;
}
