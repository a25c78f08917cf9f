/*
 * The constructors encode the text once for all the keys that take it; Text goes back from the
 * bytes, or returns the wide text kept when they do not spell it whole.
 */
#include "converters/start/KeyText.h"

#include "converters/start/AnsiText.h"
#include "converters/start/NumberText.h"

namespace start {

KeyText::KeyText(int number) {
    char buffer[kNumberTextRoom];
    m_bytes.AssignAscii(IntChars(number, buffer));
}

KeyText::KeyText(std::wstring_view text) {
    m_bytes.Assign(text);
    if (!m_bytes.Spelled()) m_text = text;
}

std::wstring KeyText::Text() const {
    if (!m_bytes.Spelled()) return m_text;
    const std::string_view bytes = m_bytes.Bytes();
    if (m_bytes.Plain()) return {bytes.begin(), bytes.end()};
    return TextOfAnsi(bytes);
}

}  // namespace start
