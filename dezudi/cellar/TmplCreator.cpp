/*
 * Builds a cellar's tree from a template and fits sections kept from before into it. FillTree
 * copies the template's nesting with the sections at the origin, UpdatePositions places them, and
 * only then can ReplaceCells pass those places on to the kept sections.
 */
#include "dezudi/cellar/TmplCreator.h"

bool CDezudiTmplCreator::LoadTemplate(CDezudi* dezudi, const DezudiTmpl* tmpl, bool clearFirst) {
    if (!dezudi || !tmpl || !tmpl->tree.Root()) return false;
    // Delete unfreezes and erases what the tree still holds, so sections to be kept must already
    // be detached and in m_frozen.
    if (clearFirst) dezudi->Delete();
    dezudi->SetTemplateName(tmpl->name);
    CDezudi::UTreeNode* root = dezudi->GetTree().Root();
    if (!root) return false;
    FillTree(*tmpl->tree.Root(), root, *dezudi);
    dezudi->UpdatePositions();
    CDezudi::UnionList noUnions;
    // A kept section whose height and head name match no new one is erased from the drawing here.
    // The built unions stay, as none are offered in exchange.
    dezudi->ReplaceCells(noUnions, m_frozen);
    m_frozen.clear();
    return true;
}

void CDezudiTmplCreator::FillTree(const DezudiTmplTree::UTreeNode& from, CDezudi::UTreeNode*& to,
                                  CDezudi& dezudi) {
    const bool showUnions = dezudi.GetShowDezudiUnion();
    for (const auto& child : from.children) {
        const DezudiTmplItem& item = child->item;
        if (const PartStyleInfo* style = item.GetSection()) {
            dezudi.AddToTree(to, std::make_unique<CPart>(AcGePoint2d(0.0, 0.0), dezudi.GetLength(),
                                                         dezudi.GetGUID(), CPartStyle(*style),
                                                         dezudi.GetDirectX()));
        } else if (const UnionStyleInfo* unionStyle = item.GetUnion()) {
            auto made = std::make_unique<CUnion>(dezudi.GetGUID(), CUnionStyle(*unionStyle),
                                                 dezudi.GetDirectX());
            made->SetShowUnion(showUnions);
            // The union's children go under its own new node; without one the whole branch is left
            // out.
            if (CDezudi::UTreeNode* node = dezudi.AddToTree(to, std::move(made)))
                FillTree(*child, node, dezudi);
        }
    }
}

namespace dezudi {

// Adds the template's cells to what the tree already holds, with nothing deleted first.
bool BuildDezudiByTemplate(CDezudi* dezudi, DezudiTmpl* tmpl) {
    return CDezudiTmplCreator().LoadTemplate(dezudi, tmpl, false);
}

}  // namespace dezudi
