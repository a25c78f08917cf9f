#pragma once
// A device table: its rows, its picture and specification texts, the values
// shared by its rows and the parameters excluded from it.

#include <list>
#include <map>
#include <vector>

#include "catalog/tree/Device.h"
#include "catalog/tree/DeviceContainer.h"
#include "catalog/tree/MinorProps.h"

namespace kest::devices {

class CDeviceGroup;

class CDeviceTable : public CDeviceContainer, public CMinorProps {
public:
    CDeviceTable() = default;
    // The copy's devices name the copy as their table; its own group link is
    // the source's.
    CDeviceTable(const CDeviceTable& other);
    CDeviceTable& operator=(const CDeviceTable& other);
    ~CDeviceTable() = default;

    const CDevice* AddDevice(CDevice& device);
    const CDevice* FindDevice(int id) const;
    bool RemoveDevice(int id);
    void RemoveAllDevices() { m_Devices.clear(); }
    const std::list<CDevice>& Get() const { return m_Devices; }
    std::list<CDevice>& Get4M() { return m_Devices; }

    void AddExcludedParam(const CString& guid) { m_ExcludedParams.push_back(guid); }
    bool RemoveExcludedParamByGuid(const CString& guid);
    const std::vector<CString>& GetExcludedParams() const { return m_ExcludedParams; }
    std::vector<CString>& GetExcludedParams4M() { return m_ExcludedParams; }

    CString GetImageUrl() const { return m_ImageUrl; }
    void SetImageUrl(const CString& url) { m_ImageUrl = url; }
    CString GetSpecification() const { return m_Specification; }
    void SetSpecification(const CString& text) { m_Specification = text; }

    const CDeviceGroup* GetParentGroup() const { return m_ParentGroup; }
    void SetParentGroup(CDeviceGroup* group) { m_ParentGroup = group; }

    // Type, top group, ..., parent group, then the table's own, after what
    // the list held.
    void CollectBaseDeviceProps(std::list<CDeviceParameter>& props) const;
    // The groups' values (nearest first) after the list's former content, then
    // the table's own.
    void CollectMinorDeviceProps(std::list<CDeviceMinorParameter>& props) const;
    // The device's values by property name; false, with props untouched, when
    // nothing is defined or no device has the id.
    bool GetDevicePropsMap(int id, std::map<CString, CString>& props) const;
    // "group \ parent group \ ... \ table"; the name alone outside a group.
    CString GetShortPath() const;

private:
    void AdoptDevices();

    CString m_ImageUrl;
    CString m_Specification;
    CDeviceGroup* m_ParentGroup = nullptr;
    std::list<CDevice> m_Devices;
    std::vector<CString> m_ExcludedParams;
};

}  // namespace kest::devices
