#include "dezudi/layout/content/PointRecords.h"

#include <tuple>

CellTextInfo::CellTextInfo(const CString& text, const dezudi::Point& point, const double& angle,
                           bool autoRotate)
    : CellObjectInfo(dezudi::Text),
      text(text),
      angle(angle),
      point(point),
      autoRotate(autoRotate) {}

CellTextInfo::CellTextInfo(const CString& text, const double& x)
    : CellTextInfo(text, dezudi::Point(x, dezudi::Middle, 1.0), 0.0, false) {}

void CellTextInfo::SetCellData(const CString& newText, const double& newAngle,
                               const dezudi::Point& newPoint) {
    std::tie(text, angle, point) = std::tie(newText, newAngle, newPoint);
}

CellLineInfo::CellLineInfo(const dezudi::Point& from, const dezudi::Point& to)
    : CellObjectInfo(dezudi::Line), from(from), to(to) {}

void CellLineInfo::GetCellData(dezudi::Point& start, dezudi::Point& end) const {
    std::tie(start, end) = std::tie(from, to);
}

void CellLineInfo::SetCellData(const dezudi::Point& start, const dezudi::Point& end) {
    std::tie(from, to) = std::tie(start, end);
}

CellBlockRefInfo::CellBlockRefInfo(const CString& blockName, const CString& templatePath,
                                   const dezudi::Point& point, const double& angle,
                                   const AcGeScale2d& scale)
    : CellObjectInfo(dezudi::BlockRef),
      blockName(blockName),
      templatePath(templatePath),
      point(point),
      angle(angle),
      scale(scale) {}

void CellBlockRefInfo::GetCellData(CString& name, CString& path, dezudi::Point& place,
                                   double& rotation, AcGeScale2d& factors) const {
    std::tie(name, path, place, rotation, factors) =
        std::tie(blockName, templatePath, point, angle, scale);
}

void CellBlockRefInfo::SetCellData(const CString& name, const CString& path,
                                   const dezudi::Point& place, const double& rotation,
                                   const AcGeScale2d& factors) {
    std::tie(blockName, templatePath, point, angle, scale) =
        std::tie(name, path, place, rotation, factors);
}

CellLineWithTextInfo::CellLineWithTextInfo(const CString& text, const double& x,
                                           const dezudi::HorizontalMode& horizontalMode,
                                           const double& gap,
                                           const dezudi::VerticalMode& verticalMode,
                                           const double& verticalOffset)
    : CellObjectInfo(dezudi::LineWithText),
      x(x),
      text(text),
      horizontalMode(horizontalMode),
      gap(gap),
      verticalMode(verticalMode),
      verticalOffset(verticalOffset) {}

void CellLineWithTextInfo::GetCellData(CString& outText, double& outX,
                                       dezudi::HorizontalMode& outHorizontal, double& outGap,
                                       dezudi::VerticalMode& outVertical, double& outOffset) const {
    std::tie(outText, outX, outHorizontal, outGap, outVertical, outOffset) =
        std::tie(text, x, horizontalMode, gap, verticalMode, verticalOffset);
}

void CellLineWithTextInfo::SetCellData(const CString& newText, const double& newX,
                                       const dezudi::HorizontalMode& newHorizontal,
                                       const double& newGap,
                                       const dezudi::VerticalMode& newVertical,
                                       const double& newOffset) {
    std::tie(text, x, horizontalMode, gap, verticalMode, verticalOffset) =
        std::tie(newText, newX, newHorizontal, newGap, newVertical, newOffset);
}

CellTextWithLinesInfo::CellTextWithLinesInfo(const CString& text, const double& x,
                                             const dezudi::VerticalMode& verticalMode,
                                             const double& verticalOffset)
    : CellObjectInfo(dezudi::TextWithLines),
      text(text),
      x(x),
      verticalMode(verticalMode),
      verticalOffset(verticalOffset) {}

CellTextWithLinesInfo::CellTextWithLinesInfo(const CString& text, const double& x)
    : CellTextWithLinesInfo(text, x, dezudi::Middle, 1.0) {}

void CellTextWithLinesInfo::GetCellData(CString& outText, double& outX,
                                        dezudi::VerticalMode& outMode, double& outOffset) const {
    std::tie(outText, outX, outMode, outOffset) = std::tie(text, x, verticalMode, verticalOffset);
}

void CellTextWithLinesInfo::SetCellData(const CString& newText, const double& newX,
                                        const dezudi::VerticalMode& newMode,
                                        const double& newOffset) {
    std::tie(text, x, verticalMode, verticalOffset) = std::tie(newText, newX, newMode, newOffset);
}
