#pragma once
// A pipe of the developer's device test: its parameters are whatever it is given, and its
// key is built from them, not from the specification settings.

#include <utility>

#include "bom/shared/DeviceInterfaces.h"

namespace wl {

class TestDevice : public IDevice {
public:
    TestDevice() = default;
    explicit TestDevice(ParamMap properties) : m_properties(std::move(properties)) {}
    virtual ~TestDevice() = default;

    void GetInfoMap(ParamMap& info) const override;
    bool SetInfoMap(const ParamMap& info) override;
    CString GetName() const override;
    // "Труба;", then the standard and every value in name order, each closed by ";"; false
    // with "Труба;" alone when the standard is missing.
    bool GetKey(CString& key) const override;

private:
    ParamMap m_properties;
};

}  // namespace wl
