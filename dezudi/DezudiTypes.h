#pragma once
// The kinds of cell contents and cell objects, the placement modes inside a cell and the
// pending drawing actions. Templates and extended data keep the numbers, so they are fixed.

#include "platform/base/strings/CString.h"

namespace dezudi {

enum Type : int {
    Text = 0,
    Line = 1,
    BlockRef = 2,
    LineWithText = 3,
    TextWithLines = 4,
    LinesWithText = 5,
    GradLength = 6,
    Head = 7,
    HeadGradLength = 8,
    // Only the kind of a note cell object: no content record of its own.
    Note = 9,
    SemiCrossLinesWithText = 10,
    SemiLinesWithText = 11,
    UnfoldedPlan = 12,
    // The names the model records use for the same kinds.
    Block = BlockRef,
    UnrolledPlan = UnfoldedPlan
};

enum VerticalMode : int { Top = 0, Middle = 1, Bottom = 2 };

enum HorizontalMode : int { Left = 0, Center = 1, Right = 2 };

enum Action : int { None = 0, Create = 1, Update = 2, Erase = 3 };

// "Текст" for the kinds without a name of their own and for unknown values.
CString GetTypeStr(Type type);
// "По верху" for unknown values.
CString GetVerticalModeStr(VerticalMode mode);

}  // namespace dezudi
