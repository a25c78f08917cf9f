#pragma once
// A text that many keys take, as a node's number is taken by the node, its element and the pipe
// ends there: its bytes in the file are worked out once, not for each key.

#include <string>
#include <string_view>

#include "converters/start/ShortAnsiText.h"

namespace start {

class KeyText {
public:
    // The decimal text of the number, as "%d" writes it.
    explicit KeyText(int number);
    explicit KeyText(std::wstring_view text);

    const ShortAnsiText& Bytes() const { return m_bytes; }
    // The text itself; a key asks for it only when its bytes do not spell it whole, or when
    // the key keeps its text already.
    std::wstring Text() const;

private:
    ShortAnsiText m_bytes;
    // Kept only when the bytes do not spell the text whole.
    std::wstring m_text;
};

}  // namespace start
