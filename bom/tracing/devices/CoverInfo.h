#pragma once
// The insulation cover of a network section: a cover without a GOST or an insulation
// thickness is refused.

#include "bom/tracing/devices/DeviceKind.h"

namespace tracing {

class CoverInfo : public CDeviceKind<CoverInfo> {
public:
    static const CString s_DevName;

    // False for an empty map, and for a map without a GOST or an insulation thickness, which
    // the cover keeps all the same. A map without "Name" gets the kind's name.
    bool SetInfoMap(const ParamMap& info) override;

    double GetLength() const;
    double GetWidth() const;
    double GetThickness() const;
    double GetCompressionK() const;
    CString GetCoverMark() const;
    CString GetTypeStr() const;

    // Equal parameters, every pair and nothing more on either side.
    bool operator==(const CoverInfo& other) const { return Params() == other.Params(); }
};

}  // namespace tracing
