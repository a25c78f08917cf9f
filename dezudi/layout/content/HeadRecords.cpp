#include "dezudi/layout/content/HeadRecords.h"

#include <tuple>

CellHeadInfo::CellHeadInfo(const CString& text, const dezudi::HorizontalMode& horizontalMode,
                           const double& offset, dezudi::Type kind)
    : CellObjectInfo(kind), text(text), horizontalMode(horizontalMode), offset(offset) {}

void CellHeadInfo::GetCellData(CString& outText, dezudi::HorizontalMode& outMode,
                               double& outOffset) const {
    std::tie(outText, outMode, outOffset) = std::tie(text, horizontalMode, offset);
}

void CellHeadInfo::SetCellData(const CString& newText, const dezudi::HorizontalMode& newMode,
                               const double& newOffset) {
    std::tie(text, horizontalMode, offset) = std::tie(newText, newMode, newOffset);
}

CellHeadGradLengthInfo::CellHeadGradLengthInfo(const CString& text1, const CString& text2,
                                               const double& horizontalOffset,
                                               const double& verticalOffset)
    : CellObjectInfo(dezudi::HeadGradLength),
      text1(text1),
      text2(text2),
      horizontalOffset(horizontalOffset),
      verticalOffset(verticalOffset) {}

void CellHeadGradLengthInfo::GetCellData(CString& outText1, CString& outText2,
                                         double& outHorizontal, double& outVertical) const {
    std::tie(outText1, outText2, outHorizontal, outVertical) =
        std::tie(text1, text2, horizontalOffset, verticalOffset);
}

void CellHeadGradLengthInfo::SetCellData(const CString& newText1, const CString& newText2,
                                         const double& newHorizontal, const double& newVertical) {
    std::tie(text1, text2, horizontalOffset, verticalOffset) =
        std::tie(newText1, newText2, newHorizontal, newVertical);
}
