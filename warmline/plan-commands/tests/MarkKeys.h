/*
 * Registers itself as the device sink on construction and withdraws on destruction; in between,
 * keys are built from the name and GOST passed in and the mark read from the device's parameters.
 */
#pragma once
// The specification module's device sink for the tests: keys "<kind>;<ГОСТ>;<Марка>" while it
// lives.

#include "bom/construction/NewDeviceNotify.h"
#include "bom/specification/SpecConfig.h"

namespace cataloguetest {

class MarkKeys : public INewDeviceNotify {
public:
    MarkKeys() { InitSpecDLL(this); }
    ~MarkKeys() { UnInitSpecDll(); }
    // A copy's destructor would withdraw the registration while the first object still lives.
    MarkKeys(const MarkKeys&) = delete;
    MarkKeys& operator=(const MarkKeys&) = delete;

    bool AddDevice(const CString&, IDevice*) override { return false; }
    bool GetDevice(const CString&, IDevice*) override { return false; }
    CString GetDeviceKey(const CString& name, const CString& gost, IDevice* device) override {
        ParamMap values;
        device->GetInfoMap(values);
        return name + L";" + gost + L";" + values[L"Марка"];
    }
    CSpecConfigHolder* GetSpecConfigHolder() override { return nullptr; }
};

}  // namespace cataloguetest
