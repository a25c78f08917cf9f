#pragma once
// The plug-in's register of placed devices as these tests stand it in: every device is
// keyed by its name and GOST and taken, none is found again, while the sink lives.

#include "bom/construction/NewDeviceNotify.h"

namespace cuttest {

class AcceptingSink : public INewDeviceNotify {
public:
    AcceptingSink() { InitSpecDLL(this); }
    ~AcceptingSink() { UnInitSpecDll(); }
    AcceptingSink(const AcceptingSink&) = delete;
    AcceptingSink& operator=(const AcceptingSink&) = delete;

    bool AddDevice(const CString&, IDevice*) override { return true; }
    bool GetDevice(const CString&, IDevice*) override { return false; }
    CString GetDeviceKey(const CString& name, const CString& gost, IDevice*) override {
        return name + L";" + gost;
    }
    CSpecConfigHolder* GetSpecConfigHolder() override { return nullptr; }
};

}  // namespace cuttest
