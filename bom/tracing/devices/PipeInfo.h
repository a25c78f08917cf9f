#pragma once
// The pipe of a network section. Its sizes are read once, when it takes its parameters, and
// its display entries in millimetres and kilograms are written beside them; an entry that
// already gives its number keeps its writing, so the pipe keeps the key it was registered by.
// Copies share the sizes as they share the parameters: every section of a run holds its pipe.

#include "bom/tracing/devices/DeviceKind.h"
#include "bom/tracing/devices/SharedValue.h"

namespace tracing {

class PipeInfo : public CNamedDeviceKind<PipeInfo> {
public:
    // The label the configuration gives the pipe's kind and GOST ("label").
    enum LabelType { kLabel0 = 0, kLabel1 = 1, kNoLabel = 100 };

    static const CString s_DevName;

    // Keeps no "Name" in the parameters; false for an empty map.
    bool SetInfoMap(const ParamMap& info) override;

    // The kind, GOST and sizes as keys were made before the configuration made them.
    bool GetOldKey(CString& key) const;
    // The configuration's symbol of the kind and GOST filled from the parameters; false
    // without a sink, a configuration or a record, or when a field cannot be filled.
    bool GetMarkingString(CString& marking) const;
    bool GetFormatString(CString& marking) const;
    LabelType GetInfoNoteType() const;

    // The same GOST and the same outer diameter and wall thickness.
    bool operator==(const PipeInfo& other) const;
    // Copies of one record, whose sizes are shared as well.
    bool IsCopyOf(const PipeInfo& other) const {
        return CAbstructDevice::IsCopyOf(other) && m_sizes.SharesWith(other.m_sizes);
    }

    double GetDN() const { return ReadSizes().dn; }
    double GetExternalDiam() const { return ReadSizes().externalDiam; }
    double GetInternalDiam() const { return ReadSizes().internalDiam; }
    double GetThickness() const { return ReadSizes().thickness; }
    double GetLength() const { return ReadSizes().length; }
    double GetMass() const { return ReadSizes().mass; }

private:
    struct Sizes {
        double dn = 0.0;
        double externalDiam = 0.0;
        double internalDiam = 0.0;
        double thickness = 0.0;
        double length = 0.0;
        double mass = 0.0;
    };
    static const Sizes kUnread;

    const Sizes& ReadSizes() const { return m_sizes ? *m_sizes.Get() : kUnread; }

    SharedValue<Sizes> m_sizes;  // none until the pipe takes its parameters
};

inline constexpr PipeInfo::Sizes PipeInfo::kUnread{};

}  // namespace tracing
