#pragma once
// The one link back to the plug-in that loaded the module: its sink registers devices in the
// current drawing's device catalogue, reads them back, makes their keys and gives the
// specification configuration. The plug-in owns the sink; the module only keeps the pointer.

#include "bom/shared/DeviceInterfaces.h"

class CSpecConfigHolder;

class INewDeviceNotify {
public:
    virtual bool AddDevice(const CString& key, IDevice* device) = 0;
    virtual bool GetDevice(const CString& key, IDevice* device) = 0;
    // Empty when the device cannot be registered.
    virtual CString GetDeviceKey(const CString& name, const CString& gost, IDevice* device) = 0;
    virtual CSpecConfigHolder* GetSpecConfigHolder() = 0;

protected:
    ~INewDeviceNotify() = default;
};

// Keeps the sink, replacing the one before; null empties the slot.
void InitSpecDLL(INewDeviceNotify* sink);
// Gives the sink back and empties the slot.
INewDeviceNotify* UnInitSpecDll();
// The sink of the moment, fetched at each use; null while none is set.
INewDeviceNotify* GetNewDeviceNotify();
