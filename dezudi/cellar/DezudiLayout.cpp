/*
 * Empties the cellar's tree and lays its sections and unions out again. Sections are stacked
 * downwards from m_basePoint; unions take their place and height from their members, so the
 * sections have to be placed first. Deletion runs in two passes: DeleteOld erases the drawn
 * entities while the nodes still exist, and ClearTree then drops the nodes, handing frozen
 * sections to a caller that asks for them.
 */
#include <cmath>

#include "dezudi/cellar/Dezudi.h"
#include "dezudi/drawing/PartDriver.h"

CCellCandidates CDezudi::Candidates() {
    return CCellCandidates(&m_objCache[45], &m_objCache[46], &m_objCache[47], &m_objCache[54]);
}

bool CDezudi::Delete() {
    // With the flags gone DeleteOld skips no section, so there is nothing to keep and no list is
    // passed.
    UnfreezeAll();
    return DeleteOld(nullptr);
}

bool CDezudi::DeleteOld(PartList* frozenKept) {
    const AcGeVector2d none(0.0, 0.0);
    CCellCandidates candidates = Candidates();
    for (UTreeNode* node : m_tree) {
        if (node->item.IsUnion()) {
            CUnion* unionOf = node->item.GetUnion();
            if (!unionOf) return false;
            unionOf->ClearValues();
            if (!CUnionDriver(&m_xdataMark, unionOf, &candidates, &none).ApplyAction(dezudi::Erase))
                return false;
            continue;
        }
        CPart* part = node->item.GetSection();
        if (!part) return false;
        // Frozen sections stay in the drawing; unions are erased whether frozen or not.
        if (part->IsFreezed()) continue;
        part->ClearValues();
        if (!CPartDriver(&m_xdataMark, part, &candidates, &none).ApplyAction(dezudi::Erase))
            return false;
    }
    // Reached only when every erase succeeded; a failure above leaves the nodes in the tree.
    return ClearTree(frozenKept);
}

bool CDezudi::ClearAll() {
    for (CPart* part : GetParts()) part->ClearValues();
    return true;
}

namespace {

// Children from the last; frozen sections leave their nodes alive for the caller.
bool ClearChildren(CDezudi::UTreeNode* node, CDezudi::PartList* frozenKept) {
    auto& children = node->children;
    while (!children.empty()) {
        CDezudi::UTreeNode* child = children.back().get();
        if (!child) return false;
        // The members are taken out before the pop below, which would destroy frozen ones along
        // with the union.
        if (child->item.IsUnion() && !ClearChildren(child, frozenKept)) return false;
        CPart* part = child->item.GetSection();
        // Walking from the back fills the list in reverse: frozen A, B, C arrive as C, B, A, and
        // InOrder turns them round. Without a list they go down with their nodes.
        if (part && part->IsFreezed() && frozenKept)
            frozenKept->push_back(child->item.ReleaseSection());
        children.pop_back();
    }
    return true;
}

}  // namespace

bool CDezudi::ClearTree(PartList* frozenKept) {
    UTreeNode* root = m_tree.Root();
    if (!root) return false;
    return ClearChildren(root, frozenKept);
}

bool CDezudi::UpdatePos() {
    AcGePoint2d point = m_basePoint;
    const AcGeVector2d up = Up();
    for (CPart* part : GetParts()) {
        if (!part) return false;
        part->SetBasePoint(point);
        // Heights count by size whatever their sign: from 0 with up (0, 1), heights 10, -5 and 20
        // put the sections at 0, -10 and -15.
        point = point - up * std::fabs(part->GetHeight());
    }
    return true;
}

bool CDezudi::UpdatePositions() {
    if (!UpdatePos()) return false;
    double height = 0.0;
    return UpdatePosition(m_tree.Root(), height);
}

// Works from the leaves up: height returns the sum over the children, and the node's union is
// placed at its first child. Sections of 10 and 5 give their union 15, and a section of 20 beside
// that union gives the outer one 35. A union without children gets height 0 and the origin.
bool CDezudi::UpdatePosition(UTreeNode* node, double& height) {
    if (!node) return false;
    const bool isRoot = node == m_tree.Root();
    if (!isRoot && !node->item.IsUnion()) return false;
    AcGePoint2d anchor(0.0, 0.0);
    double sum = 0.0;
    bool first = true;
    for (const auto& child : node->children) {
        if (child->item.IsUnion()) {
            CUnion* unionOf = child->item.GetUnion();
            double childHeight = 0.0;
            if (!unionOf || !UpdatePosition(child.get(), childHeight)) return false;
            unionOf->SetHeight(childHeight);
            if (first) anchor = unionOf->GetBasePoint();
            sum += childHeight;
        } else if (!isRoot) {
            CPart* part = child->item.GetSection();
            if (!part) return false;
            if (first) anchor = part->GetHeadBasePoint();
            sum += part->GetHeight();
        }
        first = false;
    }
    height = sum;
    CUnion* own = node->item.GetUnion();
    if (!own) return false;
    own->SetBasePoint(anchor);
    return true;
}

// Only sections directly under the root take the cellar's guid as key here; Store keys those
// inside a shown union by the union's handle.
bool CDezudi::UpdateKey() {
    for (const auto& child : m_tree.Root()->children) {
        if (CPart* part = child->item.GetSection()) {
            part->SetDezudiGuid(m_guid);
            part->SetKey(m_guid);
        }
    }
    return true;
}

void CDezudi::InsertItem(std::unique_ptr<UTreeNode> node, UTreeNode* parent, UTreeNode* after) {
    if (!node) return;
    UTreeNode* owner = parent ? parent : m_tree.Root();
    // An owner outside this tree is refused, and the node, owned by this call, is destroyed.
    if (owner != m_tree.Root() && !m_tree.Contains(owner)) return;
    // Without after the node goes to the front. With children A, B, an after of A gives A, new, B;
    // the check against the end keeps the step from running past it.
    auto at = after ? owner->Position(after) : owner->children.begin();
    if (after && at != owner->children.end()) ++at;
    node->parent = owner;
    owner->children.insert(at, std::move(node));
    UpdatePos();
}
