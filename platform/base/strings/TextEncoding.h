#pragma once
// Conversions between wide text and bytes in a named encoding ("utf-8", "windows-1251",
// "UTF-16LE", any name iconv knows), done explicitly: the process locale plays no part.

#include <string>
#include <string_view>

namespace platform {

// The converted value, or an error text saying why the conversion failed.
template <class T>
struct TextConversion {
    T value;
    std::wstring error;

    bool ok() const { return error.empty(); }
};

// Bytes in `encoding` to wide text. Fails on an unknown encoding, on bytes that are not
// valid in it, and on input that ends inside a multi-byte sequence. A byte-order mark is
// not removed: name the byte order ("UTF-16LE") and strip it first.
TextConversion<std::wstring> DecodeText(std::string_view bytes, std::string_view encoding);

// Wide text to bytes in `encoding`. A UTF-16 surrogate pair in the text is written as the
// one character it stands for. Fails on an unknown encoding, on a lone surrogate and on a
// character that the encoding cannot hold; nothing is substituted. Writes no byte-order
// mark.
TextConversion<std::string> EncodeText(std::wstring_view text, std::string_view encoding);

bool IsKnownEncoding(std::string_view encoding);

}  // namespace platform
