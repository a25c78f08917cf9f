/*
 * Each setter changes type, real and file bytes together, because Int, Text and Spells choose by
 * type which of them to read.
 */
#include "converters/start/KeyValue.h"

#include "converters/start/AnsiText.h"
#include "converters/start/NumberText.h"

namespace start {

void KeyValue::Set(int value) {
    type = kInteger;
    // A double holds every int exactly, so the casts back in Int and Text lose nothing.
    real = value;
    char buffer[kNumberTextRoom];
    fileText.AssignAscii(IntChars(value, buffer));
}

bool KeyValue::SetText(std::wstring_view text) {
    // Encoded apart, so that a refused text leaves the old bytes in place.
    ShortAnsiText bytes;
    bytes.Assign(text);
    if (!bytes.Spelled()) return false;
    type = kText;
    // Int then gives -1 for a text, as for an undefined value.
    real = -1.0;
    fileText = bytes;
    return true;
}

std::wstring KeyValue::Text() const {
    switch (type) {
        case kInteger:
            return IntToText(static_cast<int>(real));
        case kReal:
            return DoubleToText(real);
        case kText: {
            const std::string_view bytes = fileText.Bytes();
            if (fileText.Plain()) return {bytes.begin(), bytes.end()};
            return TextOfAnsi(bytes);
        }
        default:
            return L"-1";
    }
}

}  // namespace start
