/*
 * Implements colours that are inherited, taken from the palette or given as RGB, and transparency
 * with its packed 32-bit form. The method field decides which of the other fields count.
 */
#include "platform/db/data/Color.h"

Acad::ErrorStatus AcCmColor::setColorMethod(AcCmEntityColor::ColorMethod method) {
    if (method < AcCmEntityColor::kByLayer || method > AcCmEntityColor::kNone)
        return Acad::eInvalidInput;
    m_method = method;
    if (method == AcCmEntityColor::kForeground) m_index = 7;
    return Acad::eOk;
}

// Methods with a fixed index ignore m_index; a true colour falls to the default and reports the 7
// that setRGB stored.
Adesk::UInt16 AcCmColor::colorIndex() const {
    switch (m_method) {
        case AcCmEntityColor::kByLayer:
            return 256;
        case AcCmEntityColor::kByBlock:
            return 0;
        case AcCmEntityColor::kNone:
            return 257;
        case AcCmEntityColor::kForeground:
            return 7;
        default:
            return m_index;
    }
}

// The index also picks the method. An index of 7 becomes a palette colour, not the foreground
// method.
Acad::ErrorStatus AcCmColor::setColorIndex(Adesk::UInt16 index) {
    if (index > 257) return Acad::eInvalidInput;
    m_index = index;
    if (index == 0)
        m_method = AcCmEntityColor::kByBlock;
    else if (index == 256)
        m_method = AcCmEntityColor::kByLayer;
    else if (index == 257)
        m_method = AcCmEntityColor::kNone;
    else
        m_method = AcCmEntityColor::kByACI;
    return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
    m_method = AcCmEntityColor::kByColor;
    // Readers that know only the palette see a true colour as the foreground colour.
    m_index = 7;
    m_red = red;
    m_green = green;
    m_blue = blue;
    return Acad::eOk;
}

Adesk::UInt32 AcCmColor::rgb() const {
    return (static_cast<Adesk::UInt32>(m_red) << 16) | (static_cast<Adesk::UInt32>(m_green) << 8) |
           m_blue;
}

// Only fields the method uses are compared. Foreground and palette index 7 differ, though both
// report index 7.
bool AcCmColor::operator==(const AcCmColor& other) const {
    if (m_method != other.m_method) return false;
    if (m_method == AcCmEntityColor::kByColor) return rgb() == other.rgb();
    if (m_method == AcCmEntityColor::kByACI) return m_index == other.m_index;
    return true;
}

void AcCmTransparency::setAlpha(Adesk::UInt8 alpha) {
    m_method = kByAlpha;
    m_alpha = alpha;
}

// Takes a fraction from 0 to 1, clamped, and rounds to nearest: 0.5 gives 128.
void AcCmTransparency::setAlphaPercent(double percent) {
    if (percent < 0.0) percent = 0.0;
    if (percent > 1.0) percent = 1.0;
    setAlpha(static_cast<Adesk::UInt8>(percent * 255.0 + 0.5));
}

Adesk::UInt32 AcCmTransparency::serializeOut() const {
    switch (m_method) {
        case kByBlock:
            return 0x01000000u;
        case kByAlpha:
            // Alpha 128 is packed as 0x02000080.
            return 0x02000000u | m_alpha;
        default:
            return 0;
    }
}

void AcCmTransparency::serializeIn(Adesk::UInt32 value) {
    switch (value >> 24) {
        case 1:
            m_method = kByBlock;
            break;
        case 2:
            setAlpha(static_cast<Adesk::UInt8>(value & 0xFF));
            break;
        // An unknown method byte is read as by layer, as is 0.
        default:
            m_method = kByLayer;
            break;
    }
}
