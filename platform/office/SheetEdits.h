#pragma once
// Changes made to the cells of an open workbook's sheet, kept apart from what was read: values,
// the formats a spreadsheet program sets by its automation constants, and merged ranges.
// Written back into the file they came from, everything else of it left as it was.

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::office {

// The program's constants for what its automation sets.
namespace xl {
inline constexpr long kNone = -4142;
inline constexpr long kAutomatic = -4105;
inline constexpr long kCenter = -4108;
inline constexpr long kLeft = -4131;
inline constexpr long kRight = -4152;
inline constexpr long kContinuous = 1;
inline constexpr long kSolid = 1;
inline constexpr long kHairline = 1;
inline constexpr long kThin = 2;
inline constexpr long kMedium = -4138;
inline constexpr long kThick = 4;
// Edge indices of a cell's borders.
inline constexpr int kEdgeLeft = 7;
inline constexpr int kEdgeTop = 8;
inline constexpr int kEdgeBottom = 9;
inline constexpr int kEdgeRight = 10;
}  // namespace xl

struct BorderLine {
    long lineStyle = xl::kNone;
    long weight = xl::kThin;
    auto operator<=>(const BorderLine&) const = default;
};

struct CellFill {
    long colorIndex = xl::kNone;
    long pattern = xl::kSolid;
    long patternColorIndex = xl::kAutomatic;
    auto operator<=>(const CellFill&) const = default;
};

struct CellEdit {
    std::optional<std::wstring> value;
    std::optional<std::wstring> numberFormat;
    std::optional<long> horizontalAlignment;
    std::optional<bool> bold;
    std::map<int, BorderLine> borders;  // by edge index
    std::optional<CellFill> fill;
};

// 0-based, first and last included.
struct CellSpan {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

struct SheetEdits {
    std::map<std::pair<int, int>, CellEdit> cells;  // by 0-based row and column
    std::vector<CellSpan> merges;
};

}  // namespace platform::office
