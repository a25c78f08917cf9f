#pragma once
// One catalog row: its id and its own parameter values.

#include <list>

#include "catalog/tree/DeviceParameter.h"
#include "catalog/tree/KeyDV.h"

namespace kest::devices {

class CDeviceTable;

class CDevice {
public:
    int GetId() const { return m_Id; }
    void SetId(const int& id) { m_Id = id; }

    const std::list<CDeviceMinorParameter>& GetProps() const { return m_Props; }
    std::list<CDeviceMinorParameter>& GetProps4M() { return m_Props; }
    void SetProps(const std::list<CDeviceMinorParameter>& props) { m_Props = props; }
    const CDeviceMinorParameter* AddProp(const CDeviceMinorParameter& prop);
    void RemovePropByGuid(const CString& guid);
    void RemoveAllProps() { m_Props.clear(); }

    const CDeviceTable* GetParentTable() const { return m_ParentTable; }
    CDeviceTable* GetParentTable4M() { return m_ParentTable; }
    void SetParentTable(CDeviceTable* table) { m_ParentTable = table; }

    // The path of type, groups (top first) and table, then this device's id.
    // The path is filled from the table up and turned round passing over the
    // values of -1, so a group id of -1 may trade places with the ids after it.
    // False, with the key untouched, for a device outside a table, a table
    // outside a type, or one more than four group levels below its type.
    bool GetKey(KeyDV& key) const;

private:
    int m_Id = 0;
    std::list<CDeviceMinorParameter> m_Props;
    CDeviceTable* m_ParentTable = nullptr;
};

}  // namespace kest::devices
