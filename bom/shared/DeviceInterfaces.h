#pragma once
// How devices of every kind hand their parameters around: the drawn device, the tracing
// records and the plug-in's own. Objects are never deleted through these interfaces.

#include "bom/shared/ParamMap.h"

class IInfoSync {
public:
    IInfoSync() = default;
    IInfoSync(const IInfoSync&) = default;
    IInfoSync& operator=(const IInfoSync&) = default;

    virtual void GetInfoMap(ParamMap& info) const = 0;
    // False when the object refuses the map or cannot complete itself from it.
    virtual bool SetInfoMap(const ParamMap& info) = 0;

protected:
    ~IInfoSync() = default;
};

class IDevice : public IInfoSync {
public:
    virtual CString GetName() const = 0;
    // True only with a non-empty key, the text that names the device's catalogue entry.
    virtual bool GetKey(CString& key) const = 0;

protected:
    ~IDevice() = default;
};
