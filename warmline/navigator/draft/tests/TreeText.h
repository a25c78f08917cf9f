#pragma once
// A navigator tree as text, one item a line: its caption and the kind of its binder ("-" for
// an item without one), indented by its depth below `parent`.

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "warmline/navigator/draft/TreeItems.h"

namespace navigatortest {

inline std::string TreeText(const CTreeCtrl& tree, HTREEITEM parent, int depth = 0) {
    std::string text;
    for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr;
         item = tree.GetNextSiblingItem(item)) {
        wl::CObjPropBinder* binder = wl::ItemBinder(&tree, item);
        text += std::string(2 * depth, ' ') +
                platform::WideToUtf8(tree.GetItemText(item).GetString()) + " (" +
                (binder != nullptr
                     ? platform::WideToUtf8(binder->GetTreeFiller()->GetTypeName().GetString())
                     : std::string("-")) +
                ")\n";
        text += TreeText(tree, item, depth + 1);
    }
    return text;
}

}  // namespace navigatortest
