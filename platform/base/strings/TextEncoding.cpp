/*
 * Converts between wide text and named encodings through iconv. Both directions open a handle that
 * closes itself, run the whole input through one growing buffer, and turn the errno and offset of
 * a failure into a message. Encoding first joins surrogate pairs, since the host's wide form holds
 * one code point per character. A failed conversion carries only the error text, and its value
 * stays empty.
 */
#include "platform/base/strings/TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace platform {

namespace {

// glibc's name for the host's wchar_t form.
constexpr const char* kWide = "WCHAR_T";

struct IconvCloser {
    void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};
using Iconv = std::unique_ptr<void, IconvCloser>;

Iconv OpenIconv(const std::string& to, const std::string& from) {
    const iconv_t handle = iconv_open(to.c_str(), from.c_str());
    // iconv_open signals failure with -1, not null; mapping it to null lets callers test the
    // handle and keeps -1 away from iconv_close.
    if (handle == reinterpret_cast<iconv_t>(-1)) return nullptr;
    return Iconv(handle);
}

std::wstring Widen(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

std::wstring UnknownEncoding(std::string_view encoding) {
    return L"unknown encoding '" + Widen(encoding) + L"'";
}

// Runs the whole input through iconv. On failure returns the input offset (in bytes) at
// which conversion stopped and the errno that stopped it.
struct IconvRun {
    std::string output;
    std::size_t failedAt = 0;
    int failure = 0;
};

// Loops until the input is consumed and the final flush succeeds, or an error other than a full
// buffer occurs. iconv advances the input pointer and count itself, so each round resumes where
// the last one stopped.
IconvRun RunIconv(iconv_t handle, const char* input, std::size_t inputSize) {
    IconvRun run;
    // The extra 16 bytes keep the buffer non-empty for empty input, so doubling it can always make
    // room.
    run.output.resize(inputSize + 16);
    char* in = const_cast<char*>(input);
    std::size_t inLeft = inputSize;
    std::size_t produced = 0;
    bool flushing = false;  // the last call ends stateful encodings
    while (true) {
        // Taken afresh each round, because a resize may move the buffer.
        char* out = run.output.data() + produced;
        std::size_t outLeft = run.output.size() - produced;
        const std::size_t result = flushing ? iconv(handle, nullptr, nullptr, &out, &outLeft)
                                            : iconv(handle, &in, &inLeft, &out, &outLeft);
        // Saved at once, before a later call can change errno.
        const int error = errno;
        produced = run.output.size() - outLeft;
        // A full buffer is no failure. Ten ASCII bytes bound for four-byte characters start with
        // 26 bytes, room for six; doubling to 52 fits the other four.
        if (result == static_cast<std::size_t>(-1) && error == E2BIG) {
            run.output.resize(run.output.size() * 2);
        } else if (result == static_cast<std::size_t>(-1)) {
            run.failure = error;
            // iconv stops at the start of the offending sequence, so this offset points at its
            // first byte.
            run.failedAt = inputSize - inLeft;
            break;
        } else if (flushing) {
            break;
        } else {
            // All input is taken; one more call with null input writes any closing shift sequence,
            // and it too may need a larger buffer.
            flushing = true;
        }
    }
    run.output.resize(produced);
    return run;
}

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Text composed as UTF-16 on the way in may carry a character beyond the 16-bit range as
// a surrogate pair; it is written as that one character.
std::wstring JoinSurrogatePairs(std::wstring_view text) {
    std::wstring joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            joined +=
                static_cast<wchar_t>(0x10000 + ((text[i] - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            // A lone surrogate passes through unchanged, leaving iconv to refuse it.
            joined += text[i];
        }
    }
    return joined;
}

}  // namespace

TextConversion<std::wstring> DecodeText(std::string_view bytes, std::string_view encoding) {
    TextConversion<std::wstring> result;
    const Iconv handle = OpenIconv(kWide, std::string(encoding));
    if (!handle) {
        result.error = UnknownEncoding(encoding);
        return result;
    }
    const IconvRun run = RunIconv(static_cast<iconv_t>(handle.get()), bytes.data(), bytes.size());
    // EILSEQ marks invalid bytes; an input that stops in the middle of a character gives EINVAL
    // and takes the other branch.
    if (run.failure == EILSEQ) {
        result.error =
            L"byte " + std::to_wstring(run.failedAt) + L" is not valid " + Widen(encoding);
    } else if (run.failure != 0) {
        result.error = L"the text ends inside a " + Widen(encoding) + L" character";
    }
    if (!result.ok()) return result;
    // The buffer counts bytes, so the size is divided to get characters.
    result.value.assign(reinterpret_cast<const wchar_t*>(run.output.data()),
                        run.output.size() / sizeof(wchar_t));
    return result;
}

TextConversion<std::string> EncodeText(std::wstring_view original, std::string_view encoding) {
    const std::wstring text = JoinSurrogatePairs(original);
    TextConversion<std::string> result;
    const Iconv handle = OpenIconv(std::string(encoding), kWide);
    if (!handle) {
        result.error = UnknownEncoding(encoding);
        return result;
    }
    const IconvRun run =
        RunIconv(static_cast<iconv_t>(handle.get()), reinterpret_cast<const char*>(text.data()),
                 text.size() * sizeof(wchar_t));
    if (run.failure != 0) {
        // Byte offset to character index: with four-byte characters, offset 8 is index 2. It
        // counts in the joined text, where a pair is one character.
        const std::size_t index = run.failedAt / sizeof(wchar_t);
        wchar_t code[16];
        // The index may equal the length if the failure comes after the last character, hence the
        // check.
        std::swprintf(code, 16, L"U+%04X",
                      static_cast<unsigned>(index < text.size() ? text[index] : 0));
        result.error = L"character " + std::wstring(code) + L" at position " +
                       std::to_wstring(index) + L" cannot be written in " + Widen(encoding);
        return result;
    }
    result.value = run.output;
    return result;
}

// Opening a converter is the whole test; the temporary handle closes again at once.
bool IsKnownEncoding(std::string_view encoding) {
    return OpenIconv(kWide, std::string(encoding)) != nullptr;
}

}  // namespace platform
