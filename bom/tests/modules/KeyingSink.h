#pragma once
// The host's sink for the test modules: every device is registered under its name and GOST,
// and nothing is kept, so devices are never found by their keys.

#include "bom/construction/NewDeviceNotify.h"

namespace spec_testing {

class KeyingSink : public INewDeviceNotify {
public:
    bool AddDevice(const CString&, IDevice*) override { return true; }
    bool GetDevice(const CString&, IDevice*) override { return false; }
    CString GetDeviceKey(const CString& name, const CString& gost, IDevice*) override {
        return name + L"|" + gost;
    }
    CSpecConfigHolder* GetSpecConfigHolder() override { return nullptr; }
};

}  // namespace spec_testing
