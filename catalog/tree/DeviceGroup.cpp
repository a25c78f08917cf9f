/*
 * Implements a group node that owns its sub-groups by value and shares ownership of its tables.
 * Whatever enters a group gets a parent link back to it, and the upward queries climb those links
 * through LineageOf, which lists groups from this one outwards. The downward queries share one
 * recursive walk. Copying a group copies the whole subtree and has to set the links anew.
 */
#include "catalog/tree/DeviceGroup.h"

#include "catalog/tree/DeviceType.h"
#include "catalog/tree/Lineage.h"
#include "catalog/tree/ListSearch.h"

namespace kest::devices {

namespace {

// Appends what `own` gives of the group, of each of its tables, then of each
// sub-group in turn.
template <class T, class Own>
void CollectBelow(const CDeviceGroup& group, std::list<T>& props, Own own) {
    const std::list<T>& mine = own(group);
    props.insert(props.end(), mine.begin(), mine.end());
    for (const std::shared_ptr<CDeviceTable>& table : group.GetTables()) {
        const std::list<T>& theirs = own(*table);
        props.insert(props.end(), theirs.begin(), theirs.end());
    }
    for (const CDeviceGroup& child : group.GetGroups()) CollectBelow(child, props, own);
}

}  // namespace

CDeviceGroup::CDeviceGroup(const CDeviceGroup& other)
    : CDeviceContainer(other),
      CMinorProps(other),
      m_ParentType(other.m_ParentType),
      m_ParentGroup(other.m_ParentGroup) {
    CopyChildren(other);
}

// The parent links are taken over from the source, so the new owner must set them itself, as
// CopyChildren does for its own children.
CDeviceGroup& CDeviceGroup::operator=(const CDeviceGroup& other) {
    if (this == &other) return *this;
    CDeviceContainer::operator=(other);
    CMinorProps::operator=(other);
    m_ParentType = other.m_ParentType;
    m_ParentGroup = other.m_ParentGroup;
    CopyChildren(other);
    return *this;
}

void CDeviceGroup::CopyChildren(const CDeviceGroup& other) {
    // Copied first: `other` may lie inside this group's own subtree.
    std::list<CDeviceGroup> groups = other.m_Groups;
    std::list<std::shared_ptr<CDeviceTable>> tables;
    // Copying the pointers alone would leave both groups sharing tables, and a table can name only
    // one parent group.
    for (const std::shared_ptr<CDeviceTable>& table : other.m_Tables)
        tables.push_back(std::make_shared<CDeviceTable>(*table));
    // Swapping moves no elements, so links that deeper nodes hold to these groups stay valid. The
    // old children are released on return.
    m_Groups.swap(groups);
    m_Tables.swap(tables);
    // The copied children still name the parent of the originals until this point.
    for (CDeviceGroup& group : m_Groups) group.SetParentGroup(this);
    for (const std::shared_ptr<CDeviceTable>& table : m_Tables) table->SetParentGroup(this);
}

CDeviceGroup* CDeviceGroup::AddGroup() {
    CDeviceGroup& group = m_Groups.emplace_back();
    group.SetParentGroup(this);
    return &group;
}

const CDeviceGroup* CDeviceGroup::FindGroup(int id) const {
    return detail::FindFirst(m_Groups, detail::HasId<CDeviceGroup>(id));
}

bool CDeviceGroup::RemoveGroup(int id) {
    return detail::RemoveFirst(m_Groups, detail::HasId<CDeviceGroup>(id));
}

void CDeviceGroup::AddTable(std::shared_ptr<CDeviceTable> table) {
    // Must come before the move, which leaves the parameter empty. The table may not be null.
    table->SetParentGroup(this);
    m_Tables.push_back(std::move(table));
}

void CDeviceGroup::RemoveTable(int id) {
    detail::RemoveFirst(m_Tables, [id](const std::shared_ptr<CDeviceTable>& table) {
        return table->GetId() == id;
    });
}

std::shared_ptr<CDeviceTable> CDeviceGroup::CreateTableCopy(int id) {
    for (const std::shared_ptr<CDeviceTable>& table : m_Tables) {
        if (table->GetId() != id) continue;
        auto copy = std::make_shared<CDeviceTable>(*table);
        m_Tables.push_back(copy);
        return copy;
    }
    return {};
}

void CDeviceGroup::CollectBaseDeviceProps(std::list<CDeviceParameter>& props) const {
    const detail::Lineage lineage = detail::LineageOf(*this);
    std::list<CDeviceParameter> inherited;
    if (lineage.type != nullptr) inherited = lineage.type->GetBaseProps();
    // The lineage runs outwards, so it is walked in reverse to put the top group's definitions
    // right after the type's.
    for (auto group = lineage.groups.rbegin(); group != lineage.groups.rend(); ++group)
        inherited.insert(inherited.end(), (*group)->GetBaseProps().begin(),
                         (*group)->GetBaseProps().end());
    // Puts the inherited definitions in front of whatever the caller already had in the list.
    props.splice(props.begin(), inherited);
}

void CDeviceGroup::CollectMinorDeviceProps(std::list<CDeviceMinorParameter>& props) const {
    // Only the caller's entries are turned round here; the groups' values are then appended in
    // reverse, nearest group first.
    props.reverse();
    for (const CDeviceGroup* group : detail::LineageOf(*this).groups)
        props.insert(props.end(), group->GetMinorProps().rbegin(), group->GetMinorProps().rend());
}

void CDeviceGroup::CollectChildBaseDeviceProps(std::list<CDeviceParameter>& props,
                                               const CDeviceGroup* group) const {
    CollectBelow(
        group != nullptr ? *group : *this, props,
        [](const auto& node) -> const auto& { return node.GetBaseProps(); });
}

void CDeviceGroup::CollectChildMinorDeviceProps(std::list<CDeviceMinorParameter>& props,
                                                const CDeviceGroup* group) const {
    CollectBelow(
        group != nullptr ? *group : *this, props,
        [](const auto& node) -> const auto& { return node.GetMinorProps(); });
}

CString CDeviceGroup::GetShortPath() const {
    const detail::Lineage lineage = detail::LineageOf(*this);
    CString path = GetName();
    for (std::size_t i = 1; i < lineage.groups.size(); ++i)
        path += L" \\ " + lineage.groups[i]->GetName();
    return path;
}

}  // namespace kest::devices
