#pragma once
// Colours and transparency of entities and layers: by layer, by block, an index of the
// 256-colour palette, or red, green and blue.

#include "platform/ge/Adesk.h"
#include "platform/ge/ErrorStatus.h"

class AcCmEntityColor {
public:
    enum ColorMethod {
        kByLayer = 0xC0,
        kByBlock = 0xC1,
        kByColor = 0xC2,
        kByACI = 0xC3,
        kByPen = 0xC4,
        kForeground = 0xC5,
        kLayerOff = 0xC6,
        kLayerFrozen = 0xC7,
        kNone = 0xC8
    };
    enum ACIcolorMethod {
        kACIbyBlock = 0,
        kACIforeground = 7,
        kACIbyLayer = 256,
        kACIclear = 0,
        kACIstandard = 7,
        kACImaxColor = 255,
        kACInone = 257
    };

    AcCmEntityColor() = default;
    AcCmEntityColor(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue)
        : m_red(red), m_green(green), m_blue(blue) {}

    ColorMethod colorMethod() const { return m_method; }
    Acad::ErrorStatus setColorMethod(ColorMethod method) {
        m_method = method;
        return Acad::eOk;
    }
    // Makes the colour a true colour.
    Acad::ErrorStatus setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
        m_method = kByColor;
        m_red = red;
        m_green = green;
        m_blue = blue;
        return Acad::eOk;
    }
    Adesk::UInt8 red() const { return m_red; }
    Adesk::UInt8 green() const { return m_green; }
    Adesk::UInt8 blue() const { return m_blue; }

private:
    ColorMethod m_method = kByColor;
    Adesk::UInt8 m_red = 0;
    Adesk::UInt8 m_green = 0;
    Adesk::UInt8 m_blue = 0;
};

class AcCmColor {
public:
    AcCmColor() = default;

    AcCmEntityColor::ColorMethod colorMethod() const { return m_method; }
    Acad::ErrorStatus setColorMethod(AcCmEntityColor::ColorMethod method);

    bool isByLayer() const { return m_method == AcCmEntityColor::kByLayer; }
    bool isByBlock() const { return m_method == AcCmEntityColor::kByBlock; }
    bool isByACI() const { return m_method == AcCmEntityColor::kByACI; }
    bool isByColor() const { return m_method == AcCmEntityColor::kByColor; }
    bool isForeground() const { return m_method == AcCmEntityColor::kForeground; }
    bool isNone() const { return m_method == AcCmEntityColor::kNone; }

    // 0 by block, 256 by layer, 1 to 255 a palette index (7 for the foreground colour).
    Adesk::UInt16 colorIndex() const;
    // eInvalidInput for an index above 257; 257 means no colour.
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index);
    Acad::ErrorStatus setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);
    // The palette index a file gives beside a true colour, for readers that know only the
    // palette: the foreground colour unless a file said otherwise.
    Adesk::UInt16 companionIndex() const { return m_companion; }
    void setCompanionIndex(Adesk::UInt16 index) { m_companion = index; }
    Adesk::UInt8 red() const { return m_red; }
    Adesk::UInt8 green() const { return m_green; }
    Adesk::UInt8 blue() const { return m_blue; }
    void setByLayer() { m_method = AcCmEntityColor::kByLayer; }
    void setByBlock() { m_method = AcCmEntityColor::kByBlock; }
    // The colour as 0x00RRGGBB, as the drawing format stores a true colour.
    Adesk::UInt32 rgb() const;

    bool operator==(const AcCmColor& other) const;
    bool operator!=(const AcCmColor& other) const { return !(*this == other); }

private:
    AcCmEntityColor::ColorMethod m_method = AcCmEntityColor::kByLayer;
    Adesk::UInt16 m_index = 256;
    Adesk::UInt16 m_companion = 7;
    Adesk::UInt8 m_red = 0;
    Adesk::UInt8 m_green = 0;
    Adesk::UInt8 m_blue = 0;
};

class AcCmTransparency {
public:
    enum transparencyMethod { kByLayer = 0, kByBlock = 1, kByAlpha = 2, kErrorValue = 3 };

    AcCmTransparency() = default;
    explicit AcCmTransparency(Adesk::UInt8 alpha) { setAlpha(alpha); }
    explicit AcCmTransparency(double alphaPercent) { setAlphaPercent(alphaPercent); }

    transparencyMethod method() const { return m_method; }
    void setMethod(transparencyMethod method) { m_method = method; }
    // 255 is opaque, 0 clear.
    Adesk::UInt8 alpha() const { return m_alpha; }
    void setAlpha(Adesk::UInt8 alpha);
    double alphaPercent() const { return m_alpha / 255.0; }
    void setAlphaPercent(double percent);
    bool isByLayer() const { return m_method == kByLayer; }
    bool isByBlock() const { return m_method == kByBlock; }
    bool isByAlpha() const { return m_method == kByAlpha; }
    bool isClear() const { return isByAlpha() && m_alpha == 0; }
    bool isSolid() const { return isByAlpha() && m_alpha == 255; }

    // The drawing format's 32-bit form: the method in the high byte, the alpha low.
    Adesk::UInt32 serializeOut() const;
    void serializeIn(Adesk::UInt32 value);

    bool operator==(const AcCmTransparency& other) const {
        return m_method == other.m_method && (m_method != kByAlpha || m_alpha == other.m_alpha);
    }
    bool operator!=(const AcCmTransparency& other) const { return !(*this == other); }

private:
    transparencyMethod m_method = kByLayer;
    Adesk::UInt8 m_alpha = 255;
};
