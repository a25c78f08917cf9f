#pragma once
// The plug-in's register of placed devices as the tests stand it in: each device's parameters
// under its key in the working drawing's device catalogue, the key made of the device's name,
// its GOST and the fields of a pattern filled from its parameters. It can be told to refuse
// keys or registrations, and remembers what it was asked.

#include <set>
#include <vector>

#include "bom/construction/DwgCatalog.h"
#include "bom/construction/FormatApply.h"
#include "bom/construction/NewDeviceNotify.h"
#include "platform/db/database/HostServices.h"

class DrawingSink : public INewDeviceNotify {
public:
    // Reads the working drawing's catalogue, as the plug-in does when it sets a drawing up.
    DrawingSink() { m_catalog.Load(); }

    bool AddDevice(const CString& key, IDevice* device) override {
        addedKeys.push_back(key);
        if (!HasDrawing() || device == nullptr || key.IsEmpty()) return false;
        if (refuseEveryRegistration || refusedRegistrations.count(key) != 0) return false;
        ParamMap properties;
        device->GetInfoMap(properties);
        return m_catalog.AddDevice(key, properties);
    }

    bool GetDevice(const CString& key, IDevice* device) override {
        askedKeys.push_back(key);
        if (!HasDrawing() || device == nullptr || key.IsEmpty()) return false;
        return m_catalog.GetDevice(key, device);
    }

    // Empty for a refused name or a pattern field the device lacks.
    CString GetDeviceKey(const CString& name, const CString& gost, IDevice* device) override {
        if (refuseEveryKey || refusedKeyNames.count(name) != 0 || device == nullptr)
            return CString();
        CString key = name + L";" + gost;
        if (keyPattern.IsEmpty()) return key;
        ParamMap values;
        device->GetInfoMap(values);
        CString fields = keyPattern;
        if (!CFormatApply(values).Format(fields)) return CString();
        return key + L";" + fields;
    }

    CSpecConfigHolder* GetSpecConfigHolder() override { return nullptr; }

    const CDwgCatalog& catalog() const { return m_catalog; }

    // Filled from the device's parameters after its name and GOST; none when empty.
    CString keyPattern;
    bool refuseEveryKey = false;
    std::set<CString> refusedKeyNames;
    bool refuseEveryRegistration = false;
    std::set<CString> refusedRegistrations;

    // Every key handed to AddDevice and to GetDevice, in order, refused or not.
    std::vector<CString> addedKeys;
    std::vector<CString> askedKeys;

private:
    static bool HasDrawing() { return acdbHostApplicationServices()->workingDatabase() != nullptr; }

    CDwgCatalog m_catalog;
};

// Hands the sink to the module for the lifetime of the guard.
class SinkInstalled {
public:
    explicit SinkInstalled(INewDeviceNotify& sink) { InitSpecDLL(&sink); }
    ~SinkInstalled() { InitSpecDLL(nullptr); }
    SinkInstalled(const SinkInstalled&) = delete;
    SinkInstalled& operator=(const SinkInstalled&) = delete;
};
