#pragma once
// The content records placed at one station of a cell: a text, a line, a block, a text
// beside a line across the cell, a text with short lines to both edges.

#include "dezudi/layout/content/CellObjectInfo.h"
#include "dezudi/layout/content/ContentPoint.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Scale.h"

struct CellTextInfo : CellObjectInfo {
    CellTextInfo(const CString& text, const dezudi::Point& point, const double& angle,
                 bool autoRotate);
    // At mid height, not turned.
    CellTextInfo(const CString& text, const double& x);

    void SetCellData(const CString& text, const double& angle, const dezudi::Point& point);
    const CString& GetStr() const { return text; }
    const dezudi::Point& GetPoint() const { return point; }
    double GetAngle() const { return angle; }
    bool GetAutoRotate() const { return autoRotate; }

    CString text;
    // Degrees.
    double angle;
    dezudi::Point point;
    bool autoRotate;
};

struct CellLineInfo : CellObjectInfo {
    CellLineInfo(const dezudi::Point& from, const dezudi::Point& to);

    void GetCellData(dezudi::Point& from, dezudi::Point& to) const;
    void SetCellData(const dezudi::Point& from, const dezudi::Point& to);

    dezudi::Point from;
    dezudi::Point to;
};

struct CellBlockRefInfo : CellObjectInfo {
    CellBlockRefInfo(const CString& blockName, const CString& templatePath,
                     const dezudi::Point& point, const double& angle, const AcGeScale2d& scale);

    void GetCellData(CString& blockName, CString& templatePath, dezudi::Point& point, double& angle,
                     AcGeScale2d& scale) const;
    void SetCellData(const CString& blockName, const CString& templatePath,
                     const dezudi::Point& point, const double& angle, const AcGeScale2d& scale);

    CString blockName;
    // The drawing that holds the block definition.
    CString templatePath;
    dezudi::Point point;
    // Degrees.
    double angle;
    AcGeScale2d scale;
};

struct CellLineWithTextInfo : CellObjectInfo {
    CellLineWithTextInfo(const CString& text, const double& x,
                         const dezudi::HorizontalMode& horizontalMode, const double& gap,
                         const dezudi::VerticalMode& verticalMode, const double& verticalOffset);

    void GetCellData(CString& text, double& x, dezudi::HorizontalMode& horizontalMode, double& gap,
                     dezudi::VerticalMode& verticalMode, double& verticalOffset) const;
    void SetCellData(const CString& text, const double& x,
                     const dezudi::HorizontalMode& horizontalMode, const double& gap,
                     const dezudi::VerticalMode& verticalMode, const double& verticalOffset);

    double x;
    CString text;
    // The side of the line the text is on.
    dezudi::HorizontalMode horizontalMode;
    // Between the line and the text.
    double gap;
    dezudi::VerticalMode verticalMode;
    double verticalOffset;
};

struct CellTextWithLinesInfo : CellObjectInfo {
    CellTextWithLinesInfo(const CString& text, const double& x,
                          const dezudi::VerticalMode& verticalMode, const double& verticalOffset);
    // At mid height, offset 1.
    CellTextWithLinesInfo(const CString& text, const double& x);

    void GetCellData(CString& text, double& x, dezudi::VerticalMode& verticalMode,
                     double& verticalOffset) const;
    void SetCellData(const CString& text, const double& x, const dezudi::VerticalMode& verticalMode,
                     const double& verticalOffset);

    CString text;
    double x;
    dezudi::VerticalMode verticalMode;
    double verticalOffset;
};
