#pragma once
// The pipe of a network section. Its sizes are read once, when it takes its parameters, and
// its display entries in millimetres and kilograms are written beside them; an entry that
// already gives its number keeps its writing, so the pipe keeps the key it was registered by.

#include "bom/tracing/devices/DeviceKind.h"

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

    double GetDN() const { return m_dn; }
    double GetExternalDiam() const { return m_externalDiam; }
    double GetInternalDiam() const { return m_internalDiam; }
    double GetThickness() const { return m_thickness; }
    double GetLength() const { return m_length; }
    double GetMass() const { return m_mass; }

private:
    double m_dn = 0.0;
    double m_externalDiam = 0.0;
    double m_internalDiam = 0.0;
    double m_thickness = 0.0;
    double m_length = 0.0;
    double m_mass = 0.0;
};

}  // namespace tracing
