#pragma once
// A text style as the display draws it: the font, size, width factor and slant of a text
// style record, loaded before texts of the style are drawn and measured.

#include <string>

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/ErrorStatus.h"

class AcGiTextStyle {
public:
    AcGiTextStyle() = default;

    const std::wstring& fileName() const { return m_fileName; }
    const std::wstring& typeface() const { return m_typeface; }
    double textSize() const { return m_textSize; }
    double xScale() const { return m_xScale; }
    double obliquingAngle() const { return m_obliquingAngle; }
    bool isLoaded() const { return m_loaded; }

    void setFileName(const std::wstring& name) { m_fileName = name; }
    void setTypeface(const std::wstring& typeface) { m_typeface = typeface; }
    void setTextSize(double size) { m_textSize = size; }
    void setXScale(double scale) { m_xScale = scale; }
    void setObliquingAngle(double angle) { m_obliquingAngle = angle; }

    // Every style's font is measured with the font the project ships; 0 when it loads,
    // -1 when that font cannot be read.
    int loadStyleRec();

private:
    std::wstring m_fileName;
    std::wstring m_typeface;
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
    bool m_loaded = false;
};

// Fills the display style from the record of that name in the working drawing, or of that
// id; eKeyNotFound when there is no such style.
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const ACHAR* styleName);
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const AcDbObjectId& styleId);
