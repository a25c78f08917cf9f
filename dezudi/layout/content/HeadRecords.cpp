#include "dezudi/layout/content/HeadRecords.h"

CellHeadInfo::CellHeadInfo(const CString& text, const dezudi::HorizontalMode& horizontalMode,
                           const double& offset, dezudi::Type kind)
    : CellObjectInfo(kind), text(text), horizontalMode(horizontalMode), offset(offset) {}

void CellHeadInfo::GetCellData(CString& outText, dezudi::HorizontalMode& outMode,
                               double& outOffset) const {
    outText = text;
    outMode = horizontalMode;
    outOffset = offset;
}

void CellHeadInfo::SetCellData(const CString& newText, const dezudi::HorizontalMode& newMode,
                               const double& newOffset) {
    text = newText;
    horizontalMode = newMode;
    offset = newOffset;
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
    outText1 = text1;
    outText2 = text2;
    outHorizontal = horizontalOffset;
    outVertical = verticalOffset;
}

void CellHeadGradLengthInfo::SetCellData(const CString& newText1, const CString& newText2,
                                         const double& newHorizontal, const double& newVertical) {
    text1 = newText1;
    text2 = newText2;
    horizontalOffset = newHorizontal;
    verticalOffset = newVertical;
}
