#pragma once
// What types, groups and tables share: id, name, the parameter definitions
// introduced at the node, and the catalog's process-wide id counter.

#include <list>

#include "catalog/tree/DeviceParameter.h"
#include "platform/base/strings/CString.h"

namespace kest::devices {

class CDeviceContainer {
public:
    int GetId() const { return m_Id; }
    void SetId(const int& id) { m_Id = id; }
    const CString& GetName() const { return m_Name; }
    void SetName(const CString& name) { m_Name = name; }
    bool GetShowParentBaseProps() const { return m_ShowParentBaseProps; }
    void SetShowParentBaseProps(bool show) { m_ShowParentBaseProps = show; }

    const std::list<CDeviceParameter>& GetBaseProps() const { return m_BaseProps; }
    std::list<CDeviceParameter>& GetBaseProps4M() { return m_BaseProps; }
    void SetBaseProps(const std::list<CDeviceParameter>& props) { m_BaseProps = props; }
    const CDeviceParameter* AddBaseProp(const CDeviceParameter& prop);
    void RemoveBasePropByGuid(const CString& guid);
    void RemoveAllBaseProps() { m_BaseProps.clear(); }

    // The largest id given out so far; set when a catalog file is loaded.
    static int GetMaxid() { return m_MaxId; }
    static void SetMaxid(const int& id) { m_MaxId = id; }

private:
    int m_Id = 0;
    CString m_Name;
    std::list<CDeviceParameter> m_BaseProps;
    bool m_ShowParentBaseProps = false;

    static int m_MaxId;
};

}  // namespace kest::devices
