#pragma once
// A device kind: a record named by its kind, whose name stands in its rules, instructions and
// configuration. The named kinds also hand their name out with their parameters.

#include "bom/tracing/devices/AbstructDevice.h"

namespace tracing {

template <class Kind>
class CDeviceKind : public CAbstructDevice {
public:
    CString GetName() const override { return Kind::s_DevName; }
    // One text for every record of the kind.
    static const SharedText& KindNameText() {
        static const SharedText name(Kind::s_DevName);
        return name;
    }
    SharedText GetNameText() const override { return KindNameText(); }
};

template <class Kind>
class CNamedDeviceKind : public CDeviceKind<Kind> {
public:
    void GetInfoMap(ParamMap& info) const override { this->GetNamedInfoMap(info); }
};

}  // namespace tracing
