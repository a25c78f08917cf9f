#pragma once
// A group of the catalog: sub-groups and tables, the definitions it
// introduces and the values it shares with everything below.

#include <list>
#include <memory>

#include "catalog/tree/DeviceContainer.h"
#include "catalog/tree/DeviceTable.h"
#include "catalog/tree/MinorProps.h"

namespace kest::devices {

class CDeviceType;

class CDeviceGroup : public CDeviceContainer, public CMinorProps {
public:
    CDeviceGroup() = default;
    // A copy owns copies of the tables and sub-groups, whose links name the
    // copy; the copy's own parent links are the source's.
    CDeviceGroup(const CDeviceGroup& other);
    CDeviceGroup& operator=(const CDeviceGroup& other);
    ~CDeviceGroup() = default;

    CDeviceGroup* AddGroup();
    const CDeviceGroup* FindGroup(int id) const;
    bool RemoveGroup(int id);
    const std::list<CDeviceGroup>& GetGroups() const { return m_Groups; }
    std::list<CDeviceGroup>& GetGroups4M() { return m_Groups; }

    void AddTable(std::shared_ptr<CDeviceTable> table);
    void RemoveTable(int id);
    // A copy of the first table with that id, appended to this group; empty
    // when there is none.
    std::shared_ptr<CDeviceTable> CreateTableCopy(int id);
    const std::list<std::shared_ptr<CDeviceTable>>& GetTables() const { return m_Tables; }
    std::list<std::shared_ptr<CDeviceTable>>& GetTables4M() { return m_Tables; }

    const CDeviceType* GetParentType() const { return m_ParentType; }
    CDeviceType* GetParentType4M() { return m_ParentType; }
    void SetParentType(CDeviceType* type) { m_ParentType = type; }
    const CDeviceGroup* GetParentGroup() const { return m_ParentGroup; }
    CDeviceGroup* GetParentGroup4M() { return m_ParentGroup; }
    void SetParentGroup(CDeviceGroup* group) { m_ParentGroup = group; }

    // The type's definitions, then the top group's and so on down to this
    // group's, then what the list held.
    void CollectBaseDeviceProps(std::list<CDeviceParameter>& props) const;
    // The list's former content reversed, then this group's values last to
    // first, then its parent's, up to the top group.
    void CollectMinorDeviceProps(std::list<CDeviceMinorParameter>& props) const;
    // Everything defined below a group (null: this one), depth first, each
    // group before its tables and sub-groups.
    void CollectChildBaseDeviceProps(std::list<CDeviceParameter>& props,
                                     const CDeviceGroup* group) const;
    void CollectChildMinorDeviceProps(std::list<CDeviceMinorParameter>& props,
                                      const CDeviceGroup* group) const;

    // "group \ parent \ ... \ top group"; the type's name is not part of it.
    CString GetShortPath() const;

private:
    void CopyChildren(const CDeviceGroup& other);

    std::list<CDeviceGroup> m_Groups;
    std::list<std::shared_ptr<CDeviceTable>> m_Tables;
    CDeviceType* m_ParentType = nullptr;
    CDeviceGroup* m_ParentGroup = nullptr;
};

}  // namespace kest::devices
