#pragma once
// The element kinds the model tree shows as groups, in group order: the item text, the
// icon, the kind, and the elements of a model with their item labels.

#include <vector>

#include "converters/start/STARTModel.h"
#include "platform/base/strings/CString.h"

namespace start {

struct TreeElement {
    CBaseData* object;
    CString label;
};

struct KindGroup {
    const wchar_t* text;
    UINT icon;
    START::TYPE kind;
    std::vector<TreeElement> (*elements)(CSTARTModel& model, const wchar_t* text);
};

// The 32 element kinds.
const std::vector<KindGroup>& KindGroups();
// The 36 item texts in the order of the tree's images: the root, the three fixed items,
// then the kinds.
const std::vector<const wchar_t*>& ImageTexts();
// The icon of an item text, 0 when it has none.
UINT IconOfText(const CString& text);

}  // namespace start
