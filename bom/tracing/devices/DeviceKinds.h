#pragma once
// The fittings and network devices the tracing places or meets, each with the quantities its
// callers read. The pipe and the insulation cover, which check what they are given, have
// their own headers.

#include "bom/tracing/devices/DeviceKind.h"

namespace tracing {

// A node unit joining several pipes.
class PolyConnectDevice : public CDeviceKind<PolyConnectDevice> {
public:
    static const CString s_DevName;
    // The same diameter, wall, side and DN at both connections.
    bool Create(double diameter, double thickness, double side, double dn);
};

class CouplerInfo : public CNamedDeviceKind<CouplerInfo> {
public:
    static const CString s_DevName;
    double GetLength() const;
    double GetMass() const;
};

class FlangeInfo : public CNamedDeviceKind<FlangeInfo> {
public:
    static const CString s_DevName;
    double GetLength() const;
};

// A reducer.
class AdapterInfo : public CNamedDeviceKind<AdapterInfo> {
public:
    static const CString s_DevName;
    double GetLength() const;
    double GetMass() const;
    double GetMoreDiam() const;
    double GetLessDiam() const;
    double GetAxisDisplacemint() const;
    bool Create(double diameter, double thickness, double lessDiameter, double lessThickness,
                double length, double axisDisplacement, double dn, double lessDn);
};

// A bend.
class BranchInfo : public CNamedDeviceKind<BranchInfo> {
public:
    static const CString s_DevName;
    double GetSideLength() const;
    double GetMass() const;
    double GetDiam() const;
    double GetAngle() const;
    bool Create(double diameter, double thickness, double turnRadius, double angle, double dn);
};

class TeeInfo : public CNamedDeviceKind<TeeInfo> {
public:
    static const CString s_DevName;
    double GetBaseSide() const;
    double GetConnectSide() const;
    double GetBaseDiam() const;
    double GetConnectDiam() const;
    double GetMass() const;
    bool Create(double baseDiameter, double connectDiameter, double thickness,
                double connectThickness, double baseSide, double connectSide, double dn,
                double connectDn);
};

class CrossInfo : public CDeviceKind<CrossInfo> {
public:
    static const CString s_DevName;
    // The GOST and the sizes, as "ГОСТ-57.0x3.0": a cross needs no configured key.
    bool GetKey(CString& key) const override;
    double GetDN() const;
    double GetExternalDiam() const;
    double GetThickness() const;
    double GetInternalDiam() const;
    double GetShoulder() const;
};

// A cap.
class CupInfo : public CDeviceKind<CupInfo> {
public:
    static const CString s_DevName;
};

class SupportInfo : public CDeviceKind<SupportInfo> {
public:
    static const CString s_DevName;
};

class FixedSupportInfo : public CDeviceKind<FixedSupportInfo> {
public:
    static const CString s_DevName;
};

class PillowInfo : public CDeviceKind<PillowInfo> {
public:
    static const CString s_DevName;
};

// A bellows compensator.
class SCompensatorInfo : public CDeviceKind<SCompensatorInfo> {
public:
    static const CString s_DevName;
};

class ValveInfo : public CDeviceKind<ValveInfo> {
public:
    static const CString s_DevName;
};

}  // namespace tracing
