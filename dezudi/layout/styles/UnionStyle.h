/*
 * Holds a union's name, data type, cell look and text look in one record, with a thin class for
 * access by name. CUnion::SetStyle takes the record apart, and CUnion::GetStyle fills a new one,
 * in which the data type is back at its default, dezudi::Text.
 */
#pragma once
// Everything a template says about one union, and the style class that wraps it.

#include "dezudi/layout/styles/CellObjectStyle.h"
#include "dezudi/layout/styles/CellStyles.h"

struct UnionStyleInfo {
    CString name;
    // A dezudi::Type, carried with the union.
    int dataType = dezudi::Text;
    UnionCellStyle cell;
    CellObjectStyle object;
};

class CUnionStyle {
public:
    CUnionStyle() = default;
    CUnionStyle(const UnionStyleInfo& style) : info(style) {}

    CString GetName() const { return info.name; }
    void SetName(const CString& name) { info.name = name; }
    // The stored int is cast without a check, so a number that is no known kind comes out
    // unchanged.
    dezudi::Type GetDataType() const { return static_cast<dezudi::Type>(info.dataType); }
    void SetDataType(dezudi::Type type) { info.dataType = type; }
    CPolyOptItem GetBorderOpt() const { return info.cell.border; }
    void SetBorderOpt(const CPolyOptItem& options) { info.cell.border = options; }
    double GetWidth() const { return info.cell.width; }
    void SetWidth(const double& width) { info.cell.width = width; }
    CPolyOptItem GetLineOpt() const { return info.object.lineOpt; }
    void SetLineOpt(const CPolyOptItem& options) { info.object.lineOpt = options; }
    CMTextOptItem GetTextOpt() const { return info.object.textOpt; }
    void SetTextOpt(const CMTextOptItem& options) { info.object.textOpt = options; }
    // Returns a copy, unlike CPartStyle::GetStyle, so changes to it take effect only through
    // SetStyle.
    UnionStyleInfo GetStyle() const { return info; }
    void SetStyle(const UnionStyleInfo& style) { info = style; }

    UnionStyleInfo info;
};
