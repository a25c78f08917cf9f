#pragma once
// The plug-in's side of the specification module's device sink: devices are stored in and
// read from the device catalogue of the drawing being worked on, filled from the data
// folder's device catalogue when the drawing lacks them, and keyed by the specification
// settings. It keeps nothing of its own: every call works on the draft current at that moment.

#include "bom/construction/NewDeviceNotify.h"

namespace wl {

class CApp;

class CDeviceRegister : public INewDeviceNotify {
public:
    explicit CDeviceRegister(CApp& app) : m_app(app) {}
    CDeviceRegister(const CDeviceRegister&) = delete;
    CDeviceRegister& operator=(const CDeviceRegister&) = delete;
    ~CDeviceRegister() = default;

    // Stores the device's parameters under the key and saves the drawing's catalogue; false
    // without a current draft, a device or a key, or when the store fails.
    bool AddDevice(const CString& key, IDevice* device) override;
    // From the drawing's catalogue, else from the device catalogue, the device so found being
    // stored in the drawing for the next time.
    bool GetDevice(const CString& key, IDevice* device) override;
    // The kind's key template under the standard, filled from the device's parameters; empty
    // when the kind is not configured there or a field cannot be filled.
    CString GetDeviceKey(const CString& name, const CString& gost, IDevice* device) override;
    CSpecConfigHolder* GetSpecConfigHolder() override;

private:
    CApp& m_app;
};

}  // namespace wl
