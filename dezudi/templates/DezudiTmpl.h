#pragma once
// A cellar template: a named tree of section and union styles in the layout of its version.
// Its root stands for the cellar as a whole and is never applied.

#include <vector>

#include "dezudi/layout/styles/PartStyleInfo.h"
#include "dezudi/layout/styles/UnionStyle.h"
#include "dezudi/tree/KindItem.h"
#include "dezudi/tree/UTree.h"

using DezudiTmplItem = KindItem<PartStyleInfo, UnionStyleInfo>;
using DezudiTmplTree = UTree<DezudiTmplItem>;

struct DezudiTmpl {
    // Below it, the old file layout: one flat list of sections under one union.
    static constexpr int kCurrentVersion = 3;

    DezudiTmpl() { tree.SetRoot(DezudiTmplItem()); }
    DezudiTmpl(const DezudiTmpl& other) : name(other.name), version(other.version) {
        tree.SetRoot(DezudiTmplItem());
        tree.AssignFrom(other.tree);
    }
    DezudiTmpl& operator=(const DezudiTmpl& other) {
        if (this == &other) return *this;
        tree.SetRoot(DezudiTmplItem());
        name = other.name;
        version = other.version;
        tree.AssignFrom(other.tree);
        return *this;
    }

    // The section nodes in pre-order.
    std::vector<DezudiTmplTree::UTreeNode*> GetOnlyParts() const {
        std::vector<DezudiTmplTree::UTreeNode*> parts;
        for (DezudiTmplTree::UTreeNode* node : tree) {
            if (node->item.IsSection()) parts.push_back(node);
        }
        return parts;
    }

    CString name;
    int version = kCurrentVersion;
    DezudiTmplTree tree;
};
