/*
 * Works out a number's file bytes once, at construction; a near-zero value skips DoubleChars and
 * its buffer.
 */
#include "converters/start/RealText.h"

#include "converters/start/NumberText.h"

namespace start {

RealText::RealText(double value) : m_value(value) {
    if (WritesAsZero(value)) {
        m_bytes.AssignAscii("0");
    } else {
        char buffer[kNumberTextRoom];
        m_bytes.AssignAscii(DoubleChars(value, buffer));
    }
}

}  // namespace start
