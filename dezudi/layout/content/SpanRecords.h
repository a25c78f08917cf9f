#pragma once
// The content records that cover a range of a cell: a text between two lines across the
// cell, the same with half lines or with strokes to the centre, and the length-and-incline
// diagonal with its two texts.

#include <tuple>

#include "dezudi/layout/content/CellObjectInfo.h"
#include "platform/base/strings/CString.h"

struct CellLinesWithTextInfo : CellObjectInfo {
    CellLinesWithTextInfo(const CString& text, const double& start, const double& end,
                          const double& textOffset, const bool& autoRotate);
    // The text at no offset, not turned on its own.
    CellLinesWithTextInfo(const CString& text, const double& start, const double& end);

    void GetCellData(CString& text, double& textOffset, double& start, double& end,
                     bool& autoRotate) const;
    void SetCellData(const CString& text, const double& textOffset, const double& start,
                     const double& end, const bool& autoRotate);

    CString text;
    // From the edge the object style names.
    double textOffset;
    double start;
    double end;
    // Handed to the text object as its own-rotation flag.
    bool autoRotate;
};

// The two range kinds whose lines are shortened to a length: half lines up from the bottom
// edge (SemiLinesWithText), slanted strokes towards the centre (SemiCrossLinesWithText).
template <dezudi::Type Kind>
struct CellShortLinesWithTextInfo : CellObjectInfo {
    CellShortLinesWithTextInfo(const CString& text, const double& start, const double& end,
                               const double& textOffset, const double& lineLength,
                               const bool& autoRotate)
        : CellObjectInfo(Kind),
          text(text),
          textOffset(textOffset),
          start(start),
          end(end),
          lineLength(lineLength),
          autoRotate(autoRotate) {}

    void GetCellData(CString& outText, double& outOffset, double& outStart, double& outEnd,
                     double& outLength, bool& outRotate) const {
        std::tie(outText, outOffset, outStart, outEnd, outLength, outRotate) =
            std::tie(text, textOffset, start, end, lineLength, autoRotate);
    }
    void SetCellData(const CString& newText, const double& newOffset, const double& newStart,
                     const double& newEnd, const double& newLength, const bool& newRotate) {
        std::tie(text, textOffset, start, end, lineLength, autoRotate) =
            std::tie(newText, newOffset, newStart, newEnd, newLength, newRotate);
    }

    CString text;
    double textOffset;
    double start;
    double end;
    double lineLength;
    bool autoRotate;
};

using CellSemiLinesWithTextInfo = CellShortLinesWithTextInfo<dezudi::SemiLinesWithText>;
using CellSemiCrossLinesWithTextInfo = CellShortLinesWithTextInfo<dezudi::SemiCrossLinesWithText>;

struct CellGradLengthInfo : CellObjectInfo {
    // Seen with the stations growing along the cell.
    enum GRAD_TYPE : int { Rising = 0, Falling = 1, Level = 2 };

    CellGradLengthInfo(const double& start, const double& end, const CString& text1,
                       const CString& text2, const GRAD_TYPE& direction, const double& offset1X,
                       const double& offset1Y, const double& offset2X, const double& offset2Y);
    // Every offset 2.
    CellGradLengthInfo(const double& start, const double& end, const CString& text1,
                       const CString& text2, const GRAD_TYPE& direction);

    void GetCellData(double& start, double& end, CString& text1, CString& text2,
                     GRAD_TYPE& direction, double& offset1X, double& offset1Y, double& offset2X,
                     double& offset2Y) const;
    void SetCellData(const double& start, const double& end, const CString& text1,
                     const CString& text2, const GRAD_TYPE& direction, const double& offset1X,
                     const double& offset1Y, const double& offset2X, const double& offset2Y);

    double start;
    double end;
    // The upper text, then the lower one.
    CString text1;
    CString text2;
    GRAD_TYPE direction;
    double offset1X;
    double offset1Y;
    double offset2X;
    double offset2Y;
};
