/*
 * Keeps a cellar's tree of sections and unions and works out where the sections stand. They stack
 * downwards from the base point, against the perpendicular of the direction vector, so a new
 * section's place follows from the summed heights of those already in the tree. The ways of adding
 * a section end in AddToTree, which hands ownership to a node; raw pointers given back are good
 * only while that node lives. Length, GUID and direction are passed to a section as it is
 * constructed, so they must be set before sections are added.
 */
#include "dezudi/cellar/Dezudi.h"

#include <algorithm>
#include <cmath>

#include "dezudi/templates/DezudiTmpl.h"
#include "plinth/styles/BoundaryTests.h"

namespace {

constexpr int kDrawn = 2;

}  // namespace

// The string given must outlive the cellar, as only a reference to it is held. The root is set at
// once because the adding calls hang their nodes under it.
CDezudi::CDezudi(const CString& xdataMark) : m_xdataMark(xdataMark) {
    m_tree.SetRoot(DezudiItem());
}

CDezudi::CDezudi(const CString& xdataMark, const CString& guid, const AcGePoint2d& base,
                 double length, AcGeVector2d dirX)
    : m_xdataMark(xdataMark), m_guid(guid), m_basePoint(base), m_length(length), m_dirX(dirX) {
    auto rootUnion = std::make_unique<CUnion>(dirX);
    rootUnion->SetDirectX(dirX);
    m_tree.SetRoot(DezudiItem(std::move(rootUnion)));
}

void CDezudi::SetBasePnt(const AcGePoint2d& point, bool move) {
    // Must run before the base point is overwritten, as the move is the difference of the two:
    // from (0, 0) to (0, 50) it is (0, 50). Otherwise the earlier displacement stays.
    if (move && m_state == kDrawn) m_displacement = point - m_basePoint;
    m_basePoint = point;
}

void CDezudi::SetDirectX(const AcGeVector2d& dirX) {
    m_dirX = dirX;
    m_dirX.normalize();
}

// Swapping comes first so that each end is clipped against its own limit: with a length of 100,
// (120, -5) becomes (-5, 120) and then (0, 100). The length must therefore be set beforehand.
void CDezudi::SetWorkingPair(std::pair<double, double> range) {
    if (range.first > range.second) std::swap(range.first, range.second);
    range.first = std::max(range.first, 0.0);
    range.second = std::min(range.second, m_length);
    m_workingRange = range;
}

void CDezudi::SetShowDezudiUnion(bool show) {
    if (show != m_showUnions) UnfreezeAll();
    m_showUnions = show;
}

void CDezudi::SetTemplateName(const CString& name) {
    // Compared before the name is replaced; setting the same name again leaves frozen sections
    // frozen.
    if (!(name == m_templateName) && m_state == kDrawn) UnfreezeAll();
    m_templateName = name;
}

// The direction turned a quarter counterclockwise: (1, 0) gives (0, 1). It is normalised here
// because the constructor takes the direction as given, so offsets along it are true lengths.
AcGeVector2d CDezudi::Up() const { return AcGeVector2d(-m_dirX.y, m_dirX.x).normal(); }

void CDezudi::UnfreezeAll() {
    for (UTreeNode* node : m_tree) {
        if (CPart* part = node->item.GetSection()) part->SetFreezed(false);
        if (CUnion* unionOf = node->item.GetUnion()) unionOf->SetFreezed(false);
    }
}

namespace {

// Depth first, each node before its children; the starting node itself is not passed to the
// callback. The first false ends the whole walk.
bool WalkFrom(CDezudi::UTreeNode* node, CDezudi::WalkCallback callback, void* user) {
    if (!node || !callback) return false;
    // The child pointers are copied first, so a callback may add siblings without upsetting the
    // loop; the added ones are not visited. It must not destroy a sibling still to come, whose
    // pointer is already in the copy.
    std::vector<CDezudi::UTreeNode*> children;
    for (const auto& child : node->children) children.push_back(child.get());
    for (CDezudi::UTreeNode* child : children) {
        if (!callback(child, user) || !WalkFrom(child, callback, user)) return false;
    }
    return true;
}

}  // namespace

bool CDezudi::WalkTree(WalkCallback callback, void* user) {
    return m_tree.Root() && WalkFrom(m_tree.Root(), callback, user);
}

// Calls back for the starting node and each ancestor below the root, and succeeds on reaching the
// root, which is not visited itself. Starting at the root calls back once and then returns false,
// since it has no parent.
bool CDezudi::WalkTreeUp(UTreeNode*& from, WalkUpCallback callback, void* user) {
    UTreeNode* root = m_tree.Root();
    if (!root || !from || !callback) return false;
    for (UTreeNode* node = from;;) {
        if (!callback(root, node, user)) return false;
        // The parent is read after the callback, which receives the node by reference, so it must
        // leave a live node there. The caller's own pointer is not changed.
        node = node->parent;
        if (!node) return false;
        if (node == root) return true;
    }
}

CDezudi::UTreeNode* CDezudi::AddToTree(UTreeNode*& parent, std::unique_ptr<CPart> part) {
    if (!parent || !part) return nullptr;
    return Tree::AddChild(parent, DezudiItem(std::move(part)));
}

CDezudi::UTreeNode* CDezudi::AddToTree(UTreeNode*& parent, std::unique_ptr<CUnion> unionOf) {
    if (!parent || !unionOf) return nullptr;
    return Tree::AddChild(parent, DezudiItem(std::move(unionOf)));
}

// The caller receives ownership; dropping the result destroys the node and its subtree.
std::unique_ptr<CDezudi::UTreeNode> CDezudi::Delete(UTreeNode* node) { return m_tree.Unlink(node); }

void CDezudi::AddToTree(std::unique_ptr<CPart> part) {
    if (!part) return;
    // A section whose entity id a union lists goes under that union, others under the root. So
    // even a section added without a union name can end up in a union.
    CUnion* owner = GetUnionById(part->GetObjectId());
    if (owner) return AddToTree(owner, std::move(part));
    UTreeNode* root = m_tree.Root();
    AddToTree(root, std::move(part));
}

void CDezudi::AddToTree(CUnion* unionOf, std::unique_ptr<CPart> part) {
    // Finds the node by the union's address. With no such node the section is destroyed on return,
    // so callers pass a union taken from this tree.
    for (UTreeNode* node : m_tree) {
        if (node->item.GetUnion() == unionOf) {
            AddToTree(node, std::move(part));
            return;
        }
    }
}

CPart* CDezudi::AddPart(const CString& title, double height) {
    PartStyleInfo info;
    info.title = title;
    info.part.height = height;
    info.headType = dezudi::Head;
    info.part.headShow = true;
    return AddPart(CString(), CPartStyle(info));
}

CPart* CDezudi::AddPart(const CString& unionName, const CPartStyle& style) {
    // The place is worked out before the section joins the tree, so its own height is not counted.
    return AddPart(std::make_unique<CPart>(GetNewPartPoint(), m_length, m_guid, style, m_dirX),
                   unionName);
}

CPart* CDezudi::AddPart(std::unique_ptr<CPart> part, const CString& unionName) {
    // Taken before ownership moves into the tree, since the unique_ptr is empty afterwards.
    CPart* added = part.get();
    if (!part) return nullptr;
    if (unionName.IsEmpty()) {
        AddToTree(std::move(part));
        return added;
    }
    CUnion* owner = GetUnion(unionName);
    if (!owner) {
        // Named as asked, so that the next section of the name finds it.
        CUnionStyle style = m_unionStyle;
        style.SetName(unionName);
        auto made = std::make_unique<CUnion>(m_guid, style, m_dirX);
        // A union made here starts at the head of its first section.
        made->SetBasePoint(added->GetHeadBasePoint());
        owner = made.get();
        UTreeNode* root = m_tree.Root();
        AddToTree(root, std::move(made));
    }
    AddToTree(owner, std::move(part));
    return added;
}

bool CDezudi::AddPart(const PartStyleInfo* style, UTreeNode*& parent) {
    if (!style) return false;
    // Built at the origin: this overload works out no place in the stack. With a null parent the
    // section is destroyed and the result is false.
    auto part = std::make_unique<CPart>(AcGePoint2d(0.0, 0.0), m_length, m_guid, CPartStyle(*style),
                                        m_dirX);
    return AddToTree(parent, std::move(part)) != nullptr;
}

bool CDezudi::AddParts(const std::vector<PartStyleInfo>& styles, const DezudiTmpl* tmpl,
                       bool inUnion) {
    // Places are fixed for the whole list before anything is added. With an upward vector of (0,
    // 1), a base at y = 100 and heights 10, 15 and 20, the sections start at 100, 90 and 75.
    const AcGeVector2d up = Up();
    double acc = 0.0;
    std::vector<std::pair<AcGePoint2d, const PartStyleInfo*>> kept;
    for (const PartStyleInfo& style : styles) {
        const AcGePoint2d point = m_basePoint - up * std::fabs(acc);
        // Grows even when the section is then left out for a frozen one, so those below keep their
        // places.
        acc += CPartStyle(style).GetHeight();
        // Points into the caller's list, which must stay unchanged until the second loop is done.
        if (!isFreezedPart(point)) kept.emplace_back(point, &style);
    }
    const CString unionName = inUnion && tmpl ? tmpl->name : CString();
    for (const auto& [point, style] : kept) {
        auto part = std::make_unique<CPart>(point, m_length, m_guid, CPartStyle(*style), m_dirX);
        part->SetHeadType(static_cast<dezudi::Type>(style->headType));
        CPart* added = AddPart(std::move(part), unionName);
        added->SetAddData(*style);
    }
    CUnion* owner = inUnion ? GetUnion(unionName) : nullptr;
    if (!owner) return true;
    owner->SetHeight(GetPartsHeight(true));
    if (styles.empty()) return true;
    CUnionStyle current = owner->GetStyle();
    const PartStyleInfo& first = styles.front();
    // A union still on layer "0" takes the look of the first section's working cell.
    if (current.info.cell.border.layer == L"0" && current.info.object.textOpt.layer == L"0" &&
        !(first.work.border.layer == L"0") && !(first.workObject.textOpt.layer == L"0")) {
        current.info.cell.border = first.work.border;
        current.info.object = first.workObject;
        owner->SetStyle(current);
    }
    return true;
}

bool CDezudi::AddUnion(const UnionStyleInfo* style, UTreeNode*& parent) {
    if (!style) return false;
    return AddToTree(parent, std::make_unique<CUnion>(m_guid, CUnionStyle(*style), m_dirX)) !=
           nullptr;
}

CUnion* CDezudi::AddUnion(const CUnionStyle& style) {
    auto made = std::make_unique<CUnion>(m_guid, style, m_dirX);
    CUnion* added = made.get();
    UTreeNode* root = m_tree.Root();
    return AddToTree(root, std::move(made)) ? added : nullptr;
}

std::vector<CPart*> CDezudi::GetParts() const {
    std::vector<CPart*> parts;
    for (UTreeNode* node : m_tree) {
        if (node->item.IsSection()) parts.push_back(node->item.GetSection());
    }
    return parts;
}

std::vector<CUnion*> CDezudi::GetUnions() const {
    std::vector<CUnion*> unions;
    for (UTreeNode* node : m_tree) {
        if (node->item.IsUnion()) unions.push_back(node->item.GetUnion());
    }
    return unions;
}

CPart* CDezudi::GetPart(const CString& headName) const {
    // The first match in tree order wins, so a later section with the same head name is not
    // reached this way.
    for (CPart* part : GetParts()) {
        if (part && part->GetHeadName() == headName) return part;
    }
    return nullptr;
}

CUnion* CDezudi::GetUnion(const CString& name) const {
    for (CUnion* unionOf : GetUnions()) {
        if (unionOf && unionOf->GetName() == name) return unionOf;
    }
    return nullptr;
}

CUnion* CDezudi::GetUnionById(const AcDbObjectId& id) const {
    for (CUnion* unionOf : GetUnions()) {
        if (!unionOf) continue;
        // Compares against the ids the union itself reports, not its child nodes, so a section can
        // be matched before it is in the tree.
        const AcDbObjectIdArray ids = unionOf->GetPartId();
        for (int i = 0; i < ids.length(); ++i) {
            if (ids[i] == id) return unionOf;
        }
    }
    return nullptr;
}

std::vector<CDezudi::UTreeNode*> CDezudi::GetPartsInOrder(bool inFirstUnion) const {
    std::vector<UTreeNode*> nodes;
    const UTreeNode* root = m_tree.Root();
    if (!root) return nodes;
    for (const auto& child : root->children) {
        if (!inFirstUnion) {
            if (child->item.IsSection()) nodes.push_back(child.get());
            continue;
        }
        // Skips loose sections until the first union; the break after its members keeps later
        // unions out.
        if (!child->item.IsUnion()) continue;
        for (const auto& member : child->children) {
            if (member->item.IsSection()) nodes.push_back(member.get());
        }
        break;
    }
    const auto distance = [this](const UTreeNode* node) {
        return m_basePoint.distanceTo(node->item.GetSection()->GetBasePoint());
    };
    // Stable, so sections equally far from the base point keep their tree order.
    std::stable_sort(nodes.begin(), nodes.end(), [&](const UTreeNode* a, const UTreeNode* b) {
        return distance(a) < distance(b);
    });
    return nodes;
}

double CDezudi::GetPartsHeight(bool inFirstUnion) const {
    double height = 0.0;
    for (const UTreeNode* node : GetPartsInOrder(inFirstUnion)) {
        height += node->item.GetSection()->GetHeight();
    }
    return height;
}

// Counts every section the tree walk yields, in unions or not. With a base at y = 100, direction
// (1, 0) and heights 10 and 15, the next one starts at y = 75; an empty tree gives the base point.
AcGePoint2d CDezudi::GetNewPartPoint() const {
    const std::vector<CPart*> parts = GetParts();
    if (parts.empty()) return m_basePoint;
    double height = 0.0;
    for (const CPart* part : parts) height += part->GetHeight();
    return m_basePoint - Up() * std::fabs(height);
}

// The rectangle from the base point down to where the next section would start, as wide as the
// length. With no sections its lower and upper edges coincide.
void CDezudi::GetWorkingExtents(CPart::Extents& extents) const {
    const AcGeVector2d along = m_dirX.normal() * m_length;
    extents.lowerStart = GetNewPartPoint();
    extents.upperStart = m_basePoint;
    extents.upperEnd = m_basePoint + along;
    extents.lowerEnd = extents.lowerStart + along;
}

bool CDezudi::IsPointInExtents(const AcGePoint2d& point) const {
    for (UTreeNode* node : m_tree) {
        CPart::Extents extents{};
        const bool found =
            node->item.IsUnion()
                ? node->item.GetUnion() && node->item.GetUnion()->GetWorkExtents(extents)
                : node->item.GetSection() && node->item.GetSection()->GetWorkExtents(extents);
        // The extents are read only when the node reported some; nodes without a section, a union
        // or extents are passed over.
        if (found && cmnAcadDB::IsPointInPolygon(point, extents.AsArray())) return true;
    }
    return false;
}
