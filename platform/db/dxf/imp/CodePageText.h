#pragma once
// File text in a drawing's code page, as the versions before 2007 keep their texts: the
// writer's UTF-8 turned into the code page the header names, a character the code page
// lacks written as \U+ and four hexadecimal digits, and a backslash that would start such
// an escape written as one itself, so that it reads back as it was.

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::db {

// Whether the text can name a code page: written back as the file's own, it must be a name,
// not any bytes.
bool IsCodePageName(std::string_view text);

// The encoding of a code page as $DWGCODEPAGE names it, by its number ("ANSI_1251" is CP1251,
// "DOS866" CP866); empty where the machine has none of that number. Reading and writing take
// the same one.
std::string CodePageEncoding(std::string_view codePage);

class CodePageText {
public:
    // `codePage` as $DWGCODEPAGE names it ("ANSI_1251").
    explicit CodePageText(std::string_view codePage);

    // The UTF-8 text in the code page, onto the end of `out`.
    void append(std::string_view utf8, std::string& out);

private:
    const std::string& bytesOf(wchar_t character);

    std::string m_encoding;
    // A drawing has few distinct characters outside ASCII: each is converted once.
    std::unordered_map<wchar_t, std::string> m_converted;
};

// The whole text of a file in the code page. A reader takes a file that is valid UTF-8 as
// UTF-8 in every version, so where the code page's own bytes happen to form UTF-8, every
// character outside ASCII is written as its escape instead.
std::string CodePageFile(std::string_view utf8, std::string_view codePage);

// The escapes of such a file's text, in place: \U+XXXX and \M+NXXXX (two bytes of the
// East Asian code page N) as the characters they stand for; the rest as it stands.
void DecodeCodePageEscapes(std::string& utf8);

}  // namespace platform::db
