#pragma once
// The content records of a head cell: its title, and the two titles of a length-and-incline
// section split by a diagonal.

#include "dezudi/layout/content/CellObjectInfo.h"
#include "platform/base/strings/CString.h"

struct CellHeadInfo : CellObjectInfo {
    // Of kind Head, or UnfoldedPlan for the head of the unfolded plan section.
    CellHeadInfo(const CString& text, const dezudi::HorizontalMode& horizontalMode,
                 const double& offset, dezudi::Type kind = dezudi::Head);

    void GetCellData(CString& text, dezudi::HorizontalMode& horizontalMode, double& offset) const;
    void SetCellData(const CString& text, const dezudi::HorizontalMode& horizontalMode,
                     const double& offset);

    CString text;
    dezudi::HorizontalMode horizontalMode;
    // Only copied with the record.
    int verticalMode = dezudi::Top;
    // From the border the text is aligned to.
    double offset;
};

struct CellHeadGradLengthInfo : CellObjectInfo {
    CellHeadGradLengthInfo(const CString& text1, const CString& text2,
                           const double& horizontalOffset, const double& verticalOffset);

    void GetCellData(CString& text1, CString& text2, double& horizontalOffset,
                     double& verticalOffset) const;
    void SetCellData(const CString& text1, const CString& text2, const double& horizontalOffset,
                     const double& verticalOffset);

    // The upper title, then the lower one.
    CString text1;
    CString text2;
    double horizontalOffset;
    double verticalOffset;
};
