#pragma once
// The base of the typed device kinds: a catalog device's parameter texts
// turned into typed fields, with where the device came from.

#include <list>
#include <map>
#include <vector>

#include "catalog/tree/DeviceParameter.h"
#include "catalog/tree/KeyDV.h"
#include "platform/base/strings/CString.h"

namespace kest::devices {

using PropsMap = std::map<CString, CString>;

class CDeviceInfo {
public:
    CDeviceInfo() = default;
    CDeviceInfo(const CDeviceInfo& other) = default;
    CDeviceInfo& operator=(const CDeviceInfo& other) = default;
    virtual ~CDeviceInfo() = default;

    virtual int GetId() const = 0;
    virtual const CString& GetName() const = 0;
    // Appends the kind's parameter definitions.
    virtual void GetBaseProps(std::list<CDeviceParameter>& props) = 0;
    // Fills the typed fields from a property map (property name to text).
    virtual bool SetInfoMap(const PropsMap& props) = 0;

    // The same object, or equal normative document, key and maker.
    bool operator==(const CDeviceInfo& other) const;
    bool operator!=(const CDeviceInfo& other) const { return !(*this == other); }

    // False, with out untouched, while no map was stored.
    bool GetInfoMap(PropsMap& out) const;
    const KeyDV& GetKey() const { return m_Key; }
    void SetKey(const KeyDV& key) { m_Key = key; }
    const CString& GetNDoc() const { return m_NDoc; }
    void SetNDoc(const CString& doc) { m_NDoc = doc; }
    const CString& GetManufacturer() const { return m_Manufacturer; }
    void SetManufacturer(const CString& maker) { m_Manufacturer = maker; }

    // Exact, case-sensitive name; value untouched when absent.
    static bool GetPropByName(const PropsMap& props, const CString& name, CString& value);
    static void SetParam(std::list<CDeviceParameter>& props, const CString& guid,
                         const CString& name, const CString& description, bool obligation,
                         ParameterTypes type);
    static void SetParam(std::list<CDeviceParameter>& props, const CString& guid,
                         const CString& name, const CString& description, bool obligation,
                         ParameterTypes type, const std::vector<CString>& options);
    static void SetParam(std::list<CDeviceParameter>& props, const CString& guid,
                         const CString& name, const CString& description, bool obligation,
                         ParameterTypes type, ParameterDimensions dimension, const CString& unit);

protected:
    void StoreInfoMap(const PropsMap& props);

private:
    PropsMap m_InfoMap;
    KeyDV m_Key;
    CString m_NDoc;
    CString m_Manufacturer;
};

}  // namespace kest::devices
