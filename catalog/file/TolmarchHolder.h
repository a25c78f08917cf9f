#pragma once
// One whole device catalog: a device type per registered kind with its
// groups, tables and devices; its file; and the clients' queries.

#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "catalog/hooks/TolmarchHooks.h"
#include "catalog/kinds/DeviceRegister.h"
#include "catalog/request/DeviceInfoRequest.h"
#include "catalog/tree/DeviceType.h"
#include "catalog/tree/KeyDV.h"

namespace kest::devices {

class CTolmarchHolder {
public:
    CTolmarchHolder();

    // Rebuilds the registered types, then adds what the file holds. False
    // when the file does not load or is no catalog; the types stay, empty,
    // and GetLoadError says why.
    bool Load(const CString& path);
    // Why the last Load failed; empty after one that worked.
    const CString& GetLoadError() const { return m_LoadError; }
    // False, with the file as it was, when it cannot be written.
    bool Save(const CString& path) const;

    // The property map of the device the key names.
    bool Find(const KeyDV& key, std::map<CString, CString>& props) const;

    const std::list<CDeviceType>& GetAllDeviceType() const { return m_Types; }
    std::list<CDeviceType>& GetAllDeviceType4M() { return m_Types; }
    // The first type with that id; null when none has it.
    const CDeviceType* GetDeviceTypeById(int id) const;
    CDeviceType* GetDeviceTypeById4M(int id);

    // The short paths of the type's tables; true when there is one.
    bool GetTablesPathSetByType(int typeId, std::set<CString>& paths) const;
    // The normative documents of the type's devices; true when there is one.
    bool GetRegDocsSet(int typeId, std::set<CString>& docs) const;
    // Appends the maps of the devices that pass the request, in table and
    // device order; true when maps holds any.
    bool GetDevicePropsMapsByRequest(const CDeviceInfoRequest& request,
                                     std::vector<std::map<CString, CString>>& maps) const;
    // Lets the host's selector choose a device; false without a selector.
    // When tablePath is given it names the table to show first and receives
    // the table of the choice.
    bool GetDevicePropsMapsByUser(HWND parent, int typeId, const CString& text,
                                  std::map<CString, CString>& props, CString& unusedText,
                                  CString* tablePath, bool flag,
                                  const CDeviceInfoRequest* request) const;

    const ITolmarchHelp* GetTolmarchHelp() const { return m_pHelp; }
    void SetTolmarchHelp(const ITolmarchHelp* help) { m_pHelp = help; }

private:
    void Create();

    std::list<CDeviceType> m_Types;
    const ITolmarchHelp* m_pHelp = nullptr;
    std::shared_ptr<DeviceRegister> m_Register;
    CString m_LoadError;
};

}  // namespace kest::devices
