#pragma once
// UTF-8 for the whole tree: the encoder, the decoders and the checks, and the conversions
// to and from wide and UTF-16 text. Nothing else takes UTF-8 sequences apart.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A byte that goes on a sequence begun before it.
inline bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Lenient: a malformed sequence becomes U+FFFD, as text shown to people should.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
// Onto the end of `out`, which keeps its room.
void AppendUtf8ToWide(std::string_view utf8, std::wstring& out);
void AppendWideToUtf8(std::wstring_view wide, std::string& out);
// The bytes WideToUtf8 writes for the text, counted without writing them.
std::size_t Utf8Size(std::wstring_view wide);
// Utf8ToWide into `out`, which has room for utf8.size() characters; returns how many it wrote.
// The room past them may be written too.
std::size_t DecodeUtf8(std::string_view utf8, wchar_t* out);

std::wstring Utf16ToWide(std::u16string_view utf16);
std::u16string WideToUtf16(std::wstring_view wide);

// The UTF-8 form of a code point onto the end of `out`.
void AppendCodePoint(char32_t cp, std::string& out);

// What NextCodePoint gives for bytes that are no sequence.
inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;
// Strict: the code point of the sequence at text[i], i moved past it; kNotUtf8 for a
// malformed, overlong or cut-off sequence or one past U+10FFFF (i then moves by one byte).
// A surrogate decodes as written: whether it may stand is the caller's rule.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

// Characters, not bytes, of valid UTF-8.
std::size_t CountCodePoints(std::string_view utf8);
// Whether the byte is plain ASCII, a character of its own.
constexpr bool IsAsciiByte(char byte) { return static_cast<unsigned char>(byte) < 0x80; }
bool HasNonAscii(std::string_view text);

// The length of the longest start of `bytes` made of whole valid sequences (no overlong
// forms, surrogates or code points past U+10FFFF); `invalid` says that an invalid sequence
// follows it, rather than one the end cuts short.
std::size_t ValidUtf8Prefix(std::string_view bytes, bool& invalid);
bool IsValidUtf8(std::string_view bytes);

// Valid UTF-8, and whether it holds characters that text files do not: control characters
// other than tab and line breaks, U+FFFE and U+FFFF. Fast on long texts.
enum class Utf8Verdict { Clean, Disallowed, Malformed };
Utf8Verdict CheckUtf8Text(std::string_view bytes);

}  // namespace platform
