#pragma once
// Measurement of texts with the glyph metrics of the one font file the project ships, so
// that layouts come out the same on every machine. Every style's font maps to that file.

#include <string>

namespace platform::db {

// A line of text as drawn at a height, in drawing units from its start on the baseline.
struct LineMetrics {
    double width = 0.0;   // sum of the glyphs' advances
    double bottom = 0.0;  // lowest ink below the baseline (negative or 0)
    double top = 0.0;     // highest ink above the baseline
};

// The text height is the height of a capital letter, as in the CAD program; the width
// factor stretches the advances.
LineMetrics MeasureLine(const std::wstring& text, double height, double widthFactor = 1.0);

// The font file the measurements use.
const char* TextFontFile();

}  // namespace platform::db
