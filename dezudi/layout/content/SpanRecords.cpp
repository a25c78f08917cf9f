#include "dezudi/layout/content/SpanRecords.h"

#include <tuple>

CellLinesWithTextInfo::CellLinesWithTextInfo(const CString& text, const double& start,
                                             const double& end, const double& textOffset,
                                             const bool& autoRotate)
    : CellObjectInfo(dezudi::LinesWithText),
      text(text),
      textOffset(textOffset),
      start(start),
      end(end),
      autoRotate(autoRotate) {}

CellLinesWithTextInfo::CellLinesWithTextInfo(const CString& text, const double& start,
                                             const double& end)
    : CellLinesWithTextInfo(text, start, end, 0.0, false) {}

void CellLinesWithTextInfo::GetCellData(CString& outText, double& outOffset, double& outStart,
                                        double& outEnd, bool& outRotate) const {
    std::tie(outText, outOffset, outStart, outEnd, outRotate) =
        std::tie(text, textOffset, start, end, autoRotate);
}

void CellLinesWithTextInfo::SetCellData(const CString& newText, const double& newOffset,
                                        const double& newStart, const double& newEnd,
                                        const bool& newRotate) {
    std::tie(text, textOffset, start, end, autoRotate) =
        std::tie(newText, newOffset, newStart, newEnd, newRotate);
}

CellGradLengthInfo::CellGradLengthInfo(const double& start, const double& end, const CString& text1,
                                       const CString& text2, const GRAD_TYPE& direction,
                                       const double& offset1X, const double& offset1Y,
                                       const double& offset2X, const double& offset2Y)
    : CellObjectInfo(dezudi::GradLength),
      start(start),
      end(end),
      text1(text1),
      text2(text2),
      direction(direction),
      offset1X(offset1X),
      offset1Y(offset1Y),
      offset2X(offset2X),
      offset2Y(offset2Y) {}

CellGradLengthInfo::CellGradLengthInfo(const double& start, const double& end, const CString& text1,
                                       const CString& text2, const GRAD_TYPE& direction)
    : CellGradLengthInfo(start, end, text1, text2, direction, 2.0, 2.0, 2.0, 2.0) {}

void CellGradLengthInfo::GetCellData(double& outStart, double& outEnd, CString& outText1,
                                     CString& outText2, GRAD_TYPE& outDirection,
                                     double& outOffset1X, double& outOffset1Y, double& outOffset2X,
                                     double& outOffset2Y) const {
    std::tie(outStart, outEnd, outText1, outText2, outDirection, outOffset1X, outOffset1Y,
             outOffset2X, outOffset2Y) =
        std::tie(start, end, text1, text2, direction, offset1X, offset1Y, offset2X, offset2Y);
}

void CellGradLengthInfo::SetCellData(const double& newStart, const double& newEnd,
                                     const CString& newText1, const CString& newText2,
                                     const GRAD_TYPE& newDirection, const double& newOffset1X,
                                     const double& newOffset1Y, const double& newOffset2X,
                                     const double& newOffset2Y) {
    std::tie(start, end, text1, text2, direction, offset1X, offset1Y, offset2X, offset2Y) =
        std::tie(newStart, newEnd, newText1, newText2, newDirection, newOffset1X, newOffset1Y,
                 newOffset2X, newOffset2Y);
}
