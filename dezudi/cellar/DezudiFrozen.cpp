/*
 * Keeps frozen sections recognisable across a rebuild and settles read or kept cells into a
 * freshly built tree. The frozen flags travel as a text of working cell handles, which
 * GetFreezedParts writes and SetFreezedParts reads back. ReplaceCells moves matching cells from
 * the given lists into the nodes and erases from the drawing those that found no place.
 * SortSiblingItem orders siblings from top to bottom by their extents, so it needs the final cells
 * in the tree.
 */
#include <cmath>
#include <numbers>

#include "dezudi/cellar/Dezudi.h"
#include "dezudi/drawing/PartDriver.h"
#include "plinth/xdata/HandleText.h"

namespace {

constexpr double kFrozenPointTolerance = 1e-4;
// Only section heights get this slack; ReplaceCells compares union heights exactly.
constexpr double kSameHeight = 1e-6;

CString WorkingHandle(const CPart& part) {
    return utlXData::handleToStr(part.GetWorkingCell().GetObjectId().handle());
}

// The first of the list for which the test holds, taken out of it.
template <class T, class Test>
std::unique_ptr<T> TakeFirst(std::vector<std::unique_ptr<T>>& list, Test test) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it && test(**it)) {
            // Moved out before the erase, which would otherwise destroy the object. The erase also
            // invalidates the iterator, so the loop must end here.
            std::unique_ptr<T> taken = std::move(*it);
            list.erase(it);
            return taken;
        }
    }
    return nullptr;
}

// Cleared, erased from the drawing and deleted in order; a failed erase keeps the rest.
template <class Driver, class T>
bool EraseEach(std::vector<std::unique_ptr<T>>& left, const CString& mark,
               CCellCandidates& candidates, const AcGeVector2d& displacement) {
    while (!left.empty()) {
        T& object = *left.front();
        object.ClearValues();
        if (!Driver(&mark, &object, &candidates, &displacement).ApplyAction(dezudi::Erase))
            return false;
        left.erase(left.begin());
    }
    return true;
}

}  // namespace

bool CDezudi::isFreezedPart(const AcGePoint2d& point) const {
    for (const CPart* part : GetParts()) {
        // Base points are compared as shifted by m_displacement: base (0, 0) with displacement (5,
        // 0) matches a point at (5, 0), not one at (0, 0).
        if (part->IsFreezed() &&
            (part->GetBasePoint() + m_displacement).distanceTo(point) < kFrozenPointTolerance)
            return true;
    }
    return false;
}

CString CDezudi::GetFreezedParts() const {
    CString text;
    for (const CPart* part : GetParts()) {
        // Each handle is closed by its own sign, the last one too, so two frozen sections give a
        // text like 2A=2B=.
        if (part->IsFreezed()) text += WorkingHandle(*part) + L"=";
    }
    return text;
}

// Freezes the section and the unions above it, stopping short of the root. Store picks Update over
// Create by this flag.
void CDezudi::FreezeUp(UTreeNode* node) {
    node->item.GetSection()->SetFreezed(true);
    for (UTreeNode* up = node->parent; up && up != m_tree.Root(); up = up->parent) {
        if (CUnion* unionOf = up->item.GetUnion()) unionOf->SetFreezed(true);
    }
}

void CDezudi::SetFreezedParts(const CString& text) {
    for (CPart* part : GetParts()) part->SetFreezed(false);
    if (CUnion* named = GetUnion(m_templateName)) named->SetFreezed(false);
    const std::wstring all = text.str();
    // Only a piece closed by the sign counts: 2A=2B freezes 2A alone, and =2A= starts with an
    // empty piece that is skipped.
    for (std::size_t start = 0, end; (end = all.find(L'=', start)) != std::wstring::npos;
         start = end + 1) {
        const CString handle(all.substr(start, end - start).c_str());
        if (handle.IsEmpty()) continue;
        for (UTreeNode* node : m_tree) {
            if (node->item.IsSection() && WorkingHandle(*node->item.GetSection()) == handle)
                FreezeUp(node);
        }
    }
}

// The pointers are borrowed from the nodes and come in tree order, which SetTemplate later uses to
// put detached sections back in sequence.
std::vector<CPart*> CDezudi::GetFreezedPartPtrs() const {
    std::vector<CPart*> frozen;
    for (UTreeNode* node : m_tree) {
        if (!node->item.IsSection()) continue;
        CPart* part = node->item.GetSection();
        if (!part) break;
        if (part->IsFreezed()) frozen.push_back(part);
    }
    return frozen;
}

// A list entry serves one node at most, so of two equal cells the first goes to the node met first
// in the walk. A node without a match keeps what the layout built. A matched cell stays the same
// object and takes its place and measures from the built one.
bool CDezudi::ReplaceCells(UnionList& unions, PartList& parts) {
    for (UTreeNode* node : m_tree) {
        DezudiItem& item = node->item;
        if (CUnion* built = item.GetUnion()) {
            auto taken = TakeFirst(unions, [built](const CUnion& u) {
                return u.GetHeight() == built->GetHeight() && u.GetName() == built->GetName();
            });
            if (!taken) continue;
            taken->SetHeight(built->GetHeight());
            taken->SetStyle(built->GetStyle());
            // The node's cell stands where the layout put it; SetBasePoint would take the
            // point for the cell's end.
            taken->GetUnionCellM().SetBasePnt(built->GetBasePoint());
            item.ResetUnion(std::move(taken));
        } else if (CPart* built = item.GetSection()) {
            auto taken = TakeFirst(parts, [built](const CPart& p) {
                return std::fabs(p.GetHeight() - built->GetHeight()) < kSameHeight &&
                       p.GetHeadName() == built->GetHeadName();
            });
            if (!taken) continue;
            // These values are read before ResetSection, since built points to the object the item
            // then gives up.
            taken->SetBasePoint(built->GetBasePoint());
            taken->SetHeadWidth(built->GetHeadWidth());
            taken->SetHeadWorkDistance(built->GetHeadWorkDistance());
            taken->SetWorkingLength(built->GetWorkingLength());
            item.ResetSection(std::move(taken));
        }
    }
    return EraseLeftovers(unions, parts);
}

bool CDezudi::EraseLeftovers(UnionList& unions, PartList& parts) {
    CCellCandidates candidates = Candidates();
    // Unions go first; if one can't be erased, the sections are not tried and both lists keep what
    // is left.
    return EraseEach<CUnionDriver>(unions, m_xdataMark, candidates, m_displacement) &&
           EraseEach<CPartDriver>(parts, m_xdataMark, candidates, m_displacement);
}

namespace {

bool GetItemExtents(const CDezudi::DezudiItem& item, CPart::Extents& extents) {
    if (const CUnion* unionOf = item.GetUnion()) return unionOf->GetWorkExtents(extents);
    if (const CPart* part = item.GetSection()) return part->GetWorkExtents(extents);
    return false;
}

}  // namespace

// The later item stands above the earlier one: the first child is drawn on top.
bool CDezudi::SortOneLevelItem(UTreeNode* a, UTreeNode* b) const {
    CPart::Extents first{};
    CPart::Extents second{};
    GetItemExtents(a->item, first);
    GetItemExtents(b->item, second);
    const AcGeVector2d d = second.lowerStart - first.lowerStart;
    // This is m_dirX turned a quarter to the left. With m_dirX (1, 0) and starts at (0, 0) and (0,
    // 10), d is (0, 10), its angle to up is 0 and the answer is true: b lies higher. A zero d has
    // no direction, so items with the same start are not swapped.
    const AcGeVector2d up(-m_dirX.y, m_dirX.x);
    return !d.isZeroLength() && up.angleTo(d) < std::numbers::pi / 2;
}

void CDezudi::SortSiblingItem(UTreeNode* node) {
    auto& children = node->children;
    // Starts at heights 0, 20, 10 become 20, 0, 10 in the first round and 20, 10, 0 in the second.
    // Swapping moves only the owning pointers, so node addresses and the parent links of their
    // children hold.
    for (std::size_t i = 0; i < children.size(); ++i) {
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            if (SortOneLevelItem(children[i].get(), children[j].get()))
                std::swap(children[i], children[j]);
        }
        // Slot i is final here, so each subtree is sorted once.
        SortSiblingItem(children[i].get());
    }
}
