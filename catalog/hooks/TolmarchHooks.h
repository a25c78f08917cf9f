#pragma once
// The library has no windows of its own: a host plugs its catalog dialogs in
// through these interfaces. The library only stores the pointers; the host
// keeps the objects alive while they are set.

#include <map>
#include <vector>

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/CString.h"

namespace kest::devices {

class CDevice;
class CDeviceGroup;
class CDeviceInfoRequest;
class CDeviceTable;
class CDeviceType;
class CTolmarchHolder;

class ITolmarchHelp {
public:
    // Shows the help on a topic (a table's short path, a parameter name).
    virtual bool ShowHelp(HWND parent, const CString& topic) const = 0;
    virtual bool HasHelp(const CString& topic) const = 0;

protected:
    ~ITolmarchHelp() = default;
};

// The catalog editor of a host; the library only keeps it for its clients.
class ITolmarchUI {
public:
    virtual bool EditCatalog(HWND parent, CTolmarchHolder& holder) const = 0;
    virtual bool EditDeviceType(HWND parent, CDeviceType& type) const = 0;
    virtual bool EditGroup(HWND parent, CDeviceGroup& group) const = 0;
    virtual bool EditTable(HWND parent, CDeviceTable& table) const = 0;
    virtual bool EditDevice(HWND parent, CDeviceTable& table, CDevice& device) const = 0;

protected:
    ~ITolmarchUI() = default;
};

class IDeviceSelectorUI {
public:
    // Lets the user choose a device among the tables; true when one was
    // chosen and its property map put into props.
    virtual bool SelectDevice(const std::vector<CDeviceTable*>& tables, CDeviceTable* initial,
                              const CString& text, bool flag, const CDeviceInfoRequest* request,
                              HWND parent, std::map<CString, CString>& props) const = 0;
    virtual int GetSelectedDeviceId() const = 0;
    virtual int GetSelectedTableId() const = 0;
    // The short path of the table of the last choice.
    virtual CString GetSelectedTablePath() const = 0;
    virtual void SetHelp(const ITolmarchHelp* help) const = 0;

protected:
    ~IDeviceSelectorUI() = default;
};

void SetTolmarchUI(const ITolmarchUI* ui);
const ITolmarchUI* GetTolmarchUI();
void ResetTolmarchUI();

void SetDeviceSelectorUI(const IDeviceSelectorUI* selector);
const IDeviceSelectorUI* GetDeviceSelectorUI();
void ResetDeviceSelectorUI();

}  // namespace kest::devices
