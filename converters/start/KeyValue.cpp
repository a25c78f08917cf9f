#include "converters/start/KeyValue.h"

#include "converters/start/NumberText.h"

namespace start {

void KeyValue::Set(int value) {
    type = kInteger;
    real = value;
    char buffer[kNumberTextRoom];
    fileText.AssignAscii(IntChars(value, buffer));
}

std::wstring KeyValue::Text() const {
    switch (type) {
        case kInteger:
            return IntToText(static_cast<int>(real));
        case kReal:
            return DoubleToText(real);
        case kText: {
            const std::string_view bytes = fileText.Bytes();
            return {bytes.begin(), bytes.end()};
        }
        default:
            return L"-1";
    }
}

}  // namespace start
